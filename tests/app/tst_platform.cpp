// The program on the desktop's own platform: a Wayland client where the
// desktop is Wayland, X11 where it is not or where Wayland cannot start.
// Run by run_platform_roads.py under a headless Wayland compositor and in a
// virtual X server; it names the platform it expects in
// ZANTOR_EXPECTED_PLATFORM.
//
// One road on that platform: the main window, a lookup with a lit spot, and
// closing to the exit window. No window is placed by the program on Wayland,
// and nothing depends on where the compositor puts it.

#include "ProgramTest.h"

#include "app/Appearance.h"
#include "app/Platform.h"
#include "app/Translation.h"
#include "ui/windows/FarewellWindow.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

class TestPlatform : public ProgramTest
{
    Q_OBJECT

private slots:
    void runsOnTheDesktopsPlatform();
    void lookUpAndCloseToTheExitWindow();
};

void TestPlatform::runsOnTheDesktopsPlatform()
{
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("ZANTOR_EXPECTED_PLATFORM"));
}

void TestPlatform::lookUpAndCloseToTheExitWindow()
{
    start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    QVERIFY(mainWindow()->isVisible());

    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    QVERIFY(!mainWindow());
    auto *neck = control<QLabel>(result, "lblReflexPoints1");
    QCOMPARE(neck->text(), QStringLiteral("(5) Neck"));
    // A Wayland client cannot move the pointer (QTest::mouseMove does), so
    // the move over the label is delivered to it as an event.
    const QPoint centre = neck->rect().center();
    QMouseEvent move(QEvent::MouseMove, centre, neck->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(neck, &move);
    QTRY_VERIFY(litSpots(result).contains(QStringLiteral("shpHand(33)")));

    result->close();
    settle();
    FarewellWindow *farewell = navigator().farewellWindow();
    QVERIFY(farewell);
    QVERIFY(QTest::qWaitForWindowExposed(farewell));
    QVERIFY(!navigator().mainWindow());
}

int main(int argc, char *argv[])
{
    app::choosePlatform();
    QApplication application(argc, argv);
    app::applyAppearance();
    app::installTranslation();
    TestPlatform test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platform.moc"
