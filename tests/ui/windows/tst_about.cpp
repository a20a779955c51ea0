// The about window: opened modally from either window's Help menu, closed by
// its OK button, Enter or Esc; its links leave it open.

#define QTEST_QPA_MOUSE_HANDLING // clicks travel the real route, so modality applies

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/windows/AboutDialog.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>


class TestAbout : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void opensModallyWithoutOwner_data();
    void opensModallyWithoutOwner();
    void closes_data();
    void closes();
    void linksLeaveItOpen();
    void windowBehindTakesNoInput();
    void reopenedInItsDesignState();

private:
    QMainWindow *windowNamed(const QString &name);
    // Opens the about window from `window`'s Help menu and runs `whileOpen`
    // on it; returns once it has closed.
    void withAboutOpen(QMainWindow *window, const std::function<void(AboutDialog *)> &whileOpen);

    Browser m_browser;
};

// Cleared first, so every case counts only the pages its own steps send to the browser.
void TestAbout::init()
{
    m_browser.opened.clear();
    ProgramTest::init();
    start();
}

// "frmMain" returns the main window as it is; any other name clicks cmdEffectedPart and settles
// first, so the result window is on screen before it is returned.
QMainWindow *TestAbout::windowNamed(const QString &name)
{
    if (name == QLatin1String("frmMain"))
        return mainWindow();
    control<QPushButton>(mainWindow(), "cmdEffectedPart")->click();
    settle();
    return resultWindow();
}

// The about window is modal, so trigger() below does not return until it closes; the body
// therefore runs from a zero-delay timer queued before the trigger, which fires inside the modal
// loop.
void TestAbout::withAboutOpen(QMainWindow *window, const std::function<void(AboutDialog *)> &whileOpen)
{
    QVERIFY(QTest::qWaitForWindowExposed(window));
    bool ran = false;
    QTimer::singleShot(0, window, [&] {
        auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
        ran = true;
        // Any other modal window is closed so the trigger can return and the case does not wait
        // forever.
        if (!about) {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal)
                modal->close();
            return;
        }
        about->activateWindow();
        // The key cases need the about window focused; failing to activate only warns, and the
        // case's own checks decide.
        if (!QTest::qWaitForWindowActive(about))
            qWarning("the about window did not become active");
        whileOpen(about);
        if (about->isVisible()) // the case left it open: close it
            control<QPushButton>(about, "cmdOK")->click();
    });
    // Blocks here until the about window has closed.
    window->findChild<QAction *>(QStringLiteral("mnuAbout"))->trigger();
    // Set only inside the timer, so this proves the timer fired before the trigger returned.
    QVERIFY(ran);
}

void TestAbout::opensModallyWithoutOwner_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::newRow("from the main window") << "frmMain";
    QTest::newRow("from the result window") << "frmDisplay";
}

void TestAbout::opensModallyWithoutOwner()
{
    QFETCH(QString, windowName);
    QPointer<AboutDialog> seen;
    bool modal = false;
    bool ownerless = false;
    withAboutOpen(windowNamed(windowName), [&](AboutDialog *about) {
        seen = about;
        // Both must hold: modal, and modal to the whole application rather than only to one
        // window.
        modal = about->isModal() && about->windowModality() == Qt::ApplicationModal;
        ownerless = about->parentWidget() == nullptr;
        QVERIFY(about->isVisible());
        QVERIFY(!about->findChild<QMenuBar *>()); // no menu
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(about->minimumSize(), about->maximumSize());
    });
    QVERIFY(modal);
    QVERIFY(ownerless);
    // A QPointer becomes null once its object is deleted, so the dialog was destroyed before
    // withAboutOpen returned.
    QVERIFY(!seen); // closed and gone: the handler has resumed
}

void TestAbout::closes_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("OK button") << "click";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Return") << "return";
    QTest::newRow("Esc") << "escape";
    QTest::newRow("Alt+O") << "alt-o";
}

void TestAbout::closes()
{
    QFETCH(QString, how);
    bool closed = false;
    withAboutOpen(mainWindow(), [&](AboutDialog *about) {
        if (how == QLatin1String("click"))
            QTest::mouseClick(control(about, "cmdOK"), Qt::LeftButton);
        else if (how == QLatin1String("enter"))
            QTest::keyClick(about, Qt::Key_Enter);
        else if (how == QLatin1String("return"))
            QTest::keyClick(about, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(about, Qt::Key_Escape);
        else
            QTest::keyClick(about, Qt::Key_O, Qt::AltModifier);
        // An access key presses its button the way a click does, shown for a moment.
        QTRY_VERIFY(!about->isVisible());
        // A failing QTRY_VERIFY returns only from this lambda, so `closed` stays false and the
        // check after it fails in the test itself.
        closed = true;
    });
    QVERIFY(closed);
    // Closing in any of the five ways sends no page to the browser.
    QCOMPARE(m_browser.opened.size(), 0);
}

void TestAbout::linksLeaveItOpen()
{
    QStringList pages;
    withAboutOpen(mainWindow(), [&](AboutDialog *about) {
        // Each link is clicked in turn; after each click the about window must still be shown and
        // still be the active modal window.
        for (QWidget *link : {control(about, "lblHomePage"), control(about, "Label3"), control(about, "lblCobrand")}) {
            QTest::mouseClick(link, Qt::LeftButton);
            QVERIFY(about->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), about);
        }
        QVERIFY(control<QLabel>(about, "lblHomePage")->text().contains(QStringLiteral(ZANTOR_WEB_HOST)));
    });
    // One page per click, in click order, each told apart by its URL query.
    QCOMPARE(m_browser.opened.size(), 3);
    QCOMPARE(m_browser.opened[0].query(), QStringLiteral("page=home-page"));
    QCOMPARE(m_browser.opened[1].query(), QStringLiteral("page=fully-branded"));
    QCOMPARE(m_browser.opened[2].query(), QStringLiteral("page=co-brand"));
}

void TestAbout::windowBehindTakesNoInput()
{
    MainWindow *main = mainWindow();
    // With the about window open, both clicks must be swallowed by modality, so the checks after
    // it see nothing changed.
    withAboutOpen(main, [&](AboutDialog *) {
        QTest::mouseClick(control(main, "cmdProceed"), Qt::LeftButton);
        QTest::mouseClick(control(main, "Label61"), Qt::LeftButton);
    });
    auto *panels = control<QStackedWidget>(main, "panelStack");
    // Still on the first panel, so the click on cmdProceed did nothing; and no page opened, so the
    // click on Label61 did nothing.
    QCOMPARE(panels->currentWidget(), control(main, "fraMain"));
    QCOMPARE(m_browser.opened.size(), 0);
    // Once it has closed, the main window acts again.
    QTest::mouseClick(control(main, "cmdProceed"), Qt::LeftButton);
    QCOMPARE(panels->currentWidget(), control(main, "fraShiatsu"));
}

// Changes made during the first opening must not survive into the second, so each opening builds a
// new dialog.
void TestAbout::reopenedInItsDesignState()
{
    withAboutOpen(mainWindow(), [&](AboutDialog *about) {
        about->setProperty("seenBefore", true);
        control<QLabel>(about, "Label1")->setText(QStringLiteral("changed"));
    });
    withAboutOpen(mainWindow(), [&](AboutDialog *about) {
        // The dynamic property set during the first opening is absent here.
        QVERIFY(!about->property("seenBefore").isValid());
        QVERIFY(control<QLabel>(about, "Label1")->text().startsWith(QLatin1String("Zantor Reflexology is an educational tool")));
        auto *ok = control<QPushButton>(about, "cmdOK");
        // Either one lets Enter reach OK at once.
        QVERIFY(ok->hasFocus() || ok->isDefault());
    });
}

ZANTOR_TEST_MAIN(TestAbout)
#include "tst_about.moc"
