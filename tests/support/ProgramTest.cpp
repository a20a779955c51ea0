/*
 * Drives the program through its windows for tests. init builds fake services and a Navigator on
 * them, and cleanup destroys them in reverse order with queued deletions flushed between. A lookup
 * picks a method radio button, proceeds, sets a picker position and presses the panel's button,
 * then waits until the result window is on screen. Free helpers read lit chart spots, reflex-point
 * labels and the chart in front.
 */
#include "ProgramTest.h"

#include "ui/chart/ChartSpot.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

void ProgramTest::init()
{
    m_fakes = std::make_unique<TestServices>();
    // The Navigator is built on the fakes' services, so the fakes must outlive it (see cleanup).
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
}

void ProgramTest::cleanup()
{
    // The Navigator goes first, then settle deletes windows queued with deleteLater, and the fakes
    // go last, since those windows may still use the services until deleted.
    m_navigator.reset();
    settle();
    m_fakes.reset();
}

void ProgramTest::settle()
{
    // Only DeferredDelete events are delivered; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindow *ProgramTest::mainWindow() const
{
    return m_navigator->mainWindow();
}

ResultWindow *ProgramTest::resultWindow() const
{
    return m_navigator->resultWindow();
}

ResultWindow *ProgramTest::lookUp(const char *method, const char *picker, int position, const char *button)
{
    MainWindow *main = mainWindow();
    QTest::mouseClick(control<QRadioButton>(main, method), Qt::LeftButton);
    QTest::mouseClick(control<QPushButton>(main, "cmdProceed"), Qt::LeftButton);
    // The picker index is set directly, not by clicking through the combo box.
    control<QComboBox>(main, picker)->setCurrentIndex(position);
    QTest::mouseClick(control<QPushButton>(main, button), Qt::LeftButton);
    settle();
    ResultWindow *result = resultWindow();
    // Waits until the window is exposed, up to QTest's default timeout; a window that never shows
    // gives nullptr.
    return QTest::qWaitForWindowExposed(result) ? result : nullptr;
}

ResultWindow *ProgramTest::lookUpAilment(int position)
{
    return lookUp("optReflexology", "cmbDiseaseName", position, "cmdEffectedPart");
}

ResultWindow *ProgramTest::lookUpGoal(int position)
{
    return lookUp("OptShiatsuSelfMassage", "cmbShiatsuList", position, "cmdGetMessageTechnique");
}

QStringList litSpots(const QWidget *window)
{
    QStringList lit;
    for (const ChartSpot *spot : window->findChildren<ChartSpot *>()) {
        if (spot->isLit())
            lit << (spot->index() >= 0 ? QStringLiteral("shpHand(%1)").arg(spot->index()) : spot->objectName());
    }
    // Sorting makes the list independent of child order.
    lit.sort();
    return lit;
}

QLabel *reflexPointLabel(const QWidget *result, int number)
{
    return control<QLabel>(result, QStringLiteral("lblReflexPoints%1").arg(number));
}

QWidget *chartInFront(const QWidget *result)
{
    return control<QStackedWidget>(result, "chartStack")->currentWidget();
}
