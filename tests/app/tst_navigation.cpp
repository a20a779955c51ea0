// Moving between the windows and panels: every transition of the program's
// states, with real clicks, driven from one table; then the lifetime rules
// behind it (fresh windows after Back, the exit window only after a close)
// and the second copy at start-up.

#include "ProgramTest.h"
#include "TestMain.h"

#include "app/Program.h"
#include "app/SingleInstanceGuard.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The program's windows on screen.
QList<QWidget *> shownWindows()
{
    QList<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // Only visible top-level widgets whose object name starts with "frm" count, so other
        // top-levels without that prefix are left out of every check.
        if (w->isVisible() && w->objectName().startsWith(QLatin1String("frm")))
            shown << w;
    }
    return shown;
}

QWidget *theShownWindow()
{
    const QList<QWidget *> shown = shownWindows();
    // Null when no program window or more than one is on screen, which perform treats as a failed
    // precondition.
    return shown.size() == 1 ? shown.first() : nullptr;
}

// Runs one scripted user action on the window on screen.
void perform(const QString &step)
{
    QWidget *window = theShownWindow();
    // QVERIFY2 and QFAIL return only from this helper, not from the test, so every caller checks
    // QTest::currentTestFailed after each call to stop a script that has failed.
    QVERIFY2(window, qPrintable(QStringLiteral("no single window on screen before: ") + step));
    // A step is a verb, then arguments separated by single spaces: "pick cmbDiseaseName 16" gives
    // verb pick, object name cmbDiseaseName and index 16.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString verb = words.value(0);
    if (verb == QLatin1String("click")) {
        auto *widget = window->findChild<QWidget *>(words.value(1));
        QVERIFY2(widget && widget->isVisible(), qPrintable(step));
        QTest::mouseClick(widget, Qt::LeftButton);
    } else if (verb == QLatin1String("menu")) {
        auto *action = window->findChild<QAction *>(words.value(1));
        QVERIFY2(action, qPrintable(step));
        // Fires the action directly, without opening its menu.
        action->trigger();
    } else if (verb == QLatin1String("pick")) {
        auto *combo = window->findChild<QComboBox *>(words.value(1));
        QVERIFY2(combo && combo->isVisible(), qPrintable(step));
        // A missing or non-numeric index word converts to 0.
        combo->setCurrentIndex(words.value(2).toInt());
    } else if (verb == QLatin1String("close")) {
        window->close(); // as the close box does
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step: ") + step));
    }
    // Runs after every action, so the next step and the final checks look at the screen only once
    // ProgramTest::settle has returned.
    ProgramTest::settle();
}

} // namespace

class TestNavigation : public ProgramTest
{
    Q_OBJECT

private slots:
    void transitions_data();
    void transitions();
    void backGivesFreshWindows();
    void lookupHandlerRunsToItsEnd();
    void exitWindowEndsTheProgram();
    void secondCopyEndsWithoutAWindow();
};

void TestNavigation::transitions_data()
{
    // Each row is a script run from start-up plus the end state expected; empty strings and -1
    // fill the columns of rows that end on another window than the main window, where those
    // columns are not checked.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("window");  // the one window on screen, "" for none
    QTest::addColumn<QString>("front");   // the panel in front
    QTest::addColumn<QString>("proceed"); // caption of the File menu's first entry
    QTest::addColumn<QString>("method");  // the option selected
    QTest::addColumn<int>("ailment");     // picked positions
    QTest::addColumn<int>("goal");

    const QString main = QStringLiteral("frmMain");
    const QString result = QStringLiteral("frmDisplay");
    const QString farewell = QStringLiteral("frmFarewell");
    const QString shiatsu = QStringLiteral("OptShiatsuSelfMassage");
    const QString reflexology = QStringLiteral("optReflexology");
    // toAilments switches to reflexology and proceeds to the ailment panel; toGoals proceeds with
    // the option checked at start-up, shiatsu.
    const QStringList toAilments{"click optReflexology", "click cmdProceed"};
    const QStringList toGoals{"click cmdProceed"};
    const QString none;

    // An empty script checks the state straight after start-up.
    QTest::newRow("start-up: method choice")
        << QStringList{} << main << "fraMain" << "&Proceed" << shiatsu << 0 << 0;
    QTest::newRow("proceed with the preselected shiatsu")
        << toGoals << main << "fraShiatsu" << "Show Massage Technique" << shiatsu << 0 << 0;
    QTest::newRow("proceed with reflexology")
        << toAilments << main << "fraReflexology" << "Show Reflexology Points" << reflexology << 0 << 0;
    QTest::newRow("back from the ailment panel")
        << toAilments + QStringList{"click cmdReflexologyBack"} << main << "fraMain" << "&Proceed"
        << reflexology << 0 << 0;
    QTest::newRow("back from the goal panel")
        << toGoals + QStringList{"click cmdShiatsuBack"} << main << "fraMain" << "&Proceed"
        << shiatsu << 0 << 0;
    // The pick comes before Back, and the expected index 16 shows the combo keeps its position
    // when the panel comes back.
    QTest::newRow("picked ailment kept across back and proceed")
        << toAilments + QStringList{"pick cmbDiseaseName 16", "click cmdReflexologyBack", "click cmdProceed"}
        << main << "fraReflexology" << "Show Reflexology Points" << reflexology << 16 << 0;
    QTest::newRow("picked goal kept across back and proceed")
        << toGoals + QStringList{"pick cmbShiatsuList 7", "click cmdShiatsuBack", "click cmdProceed"}
        << main << "fraShiatsu" << "Show Massage Technique" << shiatsu << 0 << 7;
    QTest::newRow("menu entry proceeds on the method panel")
        << QStringList{"menu mnuProceed"} << main << "fraShiatsu" << "Show Massage Technique"
        << shiatsu << 0 << 0;
    QTest::newRow("menu entry proceeds to ailments")
        << QStringList{"click optReflexology", "menu mnuProceed"} << main << "fraReflexology"
        << "Show Reflexology Points" << reflexology << 0 << 0;
    // After proceeding and going back, the menu entry proceeds again rather than running the
    // lookup.
    QTest::newRow("menu entry reads proceed again after back")
        << toGoals + QStringList{"click cmdShiatsuBack", "click optReflexology", "menu mnuProceed"}
        << main << "fraReflexology" << "Show Reflexology Points" << reflexology << 0 << 0;
    QTest::newRow("menu entry runs the ailment lookup")
        << toAilments + QStringList{"menu mnuProceed"} << result << "fraReflexologyResult" << none
        << none << -1 << -1;
    QTest::newRow("menu entry runs the goal lookup")
        << toGoals + QStringList{"menu mnuProceed"} << result << "fraShiatsuResult" << none << none
        << -1 << -1;
    QTest::newRow("ailment lookup hands over")
        << toAilments + QStringList{"click cmdEffectedPart"} << result << "fraReflexologyResult"
        << none << none << -1 << -1;
    QTest::newRow("goal lookup hands over")
        << toGoals + QStringList{"click cmdGetMessageTechnique"} << result << "fraShiatsuResult"
        << none << none << -1 << -1;
    // Although 16 was picked before the lookup, Back from the result leads to the start state:
    // shiatsu checked and both combos at 0.
    QTest::newRow("back from the reflexology result: start state")
        << toAilments + QStringList{"pick cmbDiseaseName 16", "click cmdEffectedPart", "click CmdBaCk"}
        << main << "fraMain" << "&Proceed" << shiatsu << 0 << 0;
    QTest::newRow("back from the shiatsu result by the menu: start state")
        << toGoals + QStringList{"pick cmbShiatsuList 5", "click cmdGetMessageTechnique", "menu mnuFileBack"}
        << main << "fraMain" << "&Proceed" << shiatsu << 0 << 0;
    // Every close or exit, from either window and from any panel, must end on the exit window.
    QTest::newRow("close the main window on the method panel")
        << QStringList{"close"} << farewell << none << none << none << -1 << -1;
    QTest::newRow("close the main window on the ailment panel")
        << toAilments + QStringList{"close"} << farewell << none << none << none << -1 << -1;
    QTest::newRow("close the main window on the goal panel")
        << toGoals + QStringList{"close"} << farewell << none << none << none << -1 << -1;
    QTest::newRow("exit from the main window's menu")
        << toGoals + QStringList{"menu mnuExit"} << farewell << none << none << none << -1 << -1;
    QTest::newRow("close the result window")
        << toGoals + QStringList{"click cmdGetMessageTechnique", "close"} << farewell << none << none
        << none << -1 << -1;
    QTest::newRow("exit from the result window's menu")
        << toAilments + QStringList{"click cmdEffectedPart", "menu mnuExit"} << farewell << none
        << none << none << -1 << -1;
    // No expected window: after the exit window's close button no program window stays on screen.
    QTest::newRow("leaving the exit window ends the program")
        << QStringList{"close", "click cmdClose"} << none << none << none << none << -1 << -1;
}

void TestNavigation::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, window);
    QFETCH(QString, front);
    QFETCH(QString, proceed);
    QFETCH(QString, method);
    QFETCH(int, ailment);
    QFETCH(int, goal);

    start();
    // Waits until the main window is exposed, so the first click lands on a widget that is really
    // shown.
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    for (const QString &step : steps) {
        perform(step);
        // A failed step has already recorded its failure inside perform; returning here keeps the
        // later checks from running on a broken state.
        if (QTest::currentTestFailed())
            return;
    }

    const QList<QWidget *> shown = shownWindows();
    // The empty window column means nothing may be left on screen, and there is nothing more to
    // compare.
    if (window.isEmpty()) {
        QVERIFY(shown.isEmpty());
        return;
    }
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->objectName(), window);
    // The exit window appears after a close, and only then.
    QCOMPARE(navigator().farewellWindow() != nullptr, window == QLatin1String("frmFarewell"));

    // The kind of window shown decides the checks: the panel, menu caption, option and combo
    // columns apply only to the main window.
    if (auto *main = qobject_cast<MainWindow *>(shown.first())) {
        QCOMPARE(control<QStackedWidget>(main, "panelStack")->currentWidget()->objectName(), front);
        QCOMPARE(control<QAction>(main, "mnuProceed")->text(), proceed);
        QVERIFY(control<QRadioButton>(main, method)->isChecked());
        QCOMPARE(control<QComboBox>(main, "cmbDiseaseName")->currentIndex(), ailment);
        QCOMPARE(control<QComboBox>(main, "cmbShiatsuList")->currentIndex(), goal);
        // Behind the main window waits a hidden result window.
        QVERIFY(resultWindow()->isHidden());
    } else if (auto *result = qobject_cast<ResultWindow *>(shown.first())) {
        QCOMPARE(control<QStackedWidget>(result, "resultStack")->currentWidget()->objectName(), front);
        // The hand-over leaves no main window behind the result window.
        QVERIFY(!mainWindow());
    } else {
        // With the exit window shown, no main window is left either.
        QVERIFY(!mainWindow());
    }
}

void TestNavigation::backGivesFreshWindows()
{
    start();
    // QPointer turns null once its object is deleted, which is how this test sees a window
    // discarded.
    QPointer<MainWindow> firstMain = mainWindow();
    QPointer<ResultWindow> firstResult = resultWindow();

    perform(QStringLiteral("click optReflexology"));
    perform(QStringLiteral("click cmdProceed"));
    perform(QStringLiteral("pick cmbDiseaseName 11")); // ANXIETY fills all eight labels
    perform(QStringLiteral("click cmdEffectedPart"));
    QVERIFY(!firstMain); // discarded by the hand-over
    ResultWindow *result = resultWindow();
    // The hand-over shows the result window that the first main window's load made, not a new one.
    QCOMPARE(result, firstResult.data());
    QVERIFY(!control<QLabel>(result, "lblReflexPoints8")->text().isEmpty());
    perform(QStringLiteral("click cmdFootChart"));
    // Switching to the foot chart gives the old result window a state that the fresh window must
    // not carry over.
    QCOMPARE(control<QStackedWidget>(result, "chartStack")->currentWidget(), control(result, "frmFootChart"));

    perform(QStringLiteral("click CmdBaCk"));
    QVERIFY(!firstResult); // discarded by Back
    QVERIFY(mainWindow());

    // The new main window's load made a new hidden result window, in its
    // initial state: nothing of the earlier lookup shows.
    ResultWindow *fresh = resultWindow();
    QVERIFY(fresh->isHidden());
    // All eight point labels start empty but not hidden.
    for (int i = 1; i <= 8; ++i) {
        auto *label = control<QLabel>(fresh, QStringLiteral("lblReflexPoints%1").arg(i));
        QVERIFY(label->text().isEmpty());
        QVERIFY(!label->isHidden());
    }
    QVERIFY(control<QLineEdit>(fresh, "txtDiseaseRelatedTo")->text().isEmpty());
    QVERIFY(control<QPlainTextEdit>(fresh, "txtEffectedArea")->toPlainText().isEmpty());
    QCOMPARE(control<QStackedWidget>(fresh, "chartStack")->currentWidget(), control(fresh, "frmHandChart"));
    // The massage technique label starts with the text "tech".
    QCOMPARE(control<QLabel>(fresh, "lblMassageTechnique")->text(), QStringLiteral("tech"));
    QVERIFY(control(fresh, "sstabTech")->isHidden());
    QVERIFY(control(fresh, "sstabEffects")->isHidden());
    QVERIFY(!control(fresh, "lblMeridianOne")->isHidden());
    QVERIFY(!control(fresh, "shpColorTwo")->isHidden());
}

void TestNavigation::lookupHandlerRunsToItsEnd()
{
    // The lookup's handler belongs to the window it discards: that window
    // is gone from the screen at once but still usable until the handler
    // returns.
    start();
    QPointer<MainWindow> main = mainWindow();
    // click() runs the handler at once, with no event processing afterwards; the window is hidden
    // by then, but its object and its combo with 15 entries still exist until settle lets pending
    // events run.
    control<QPushButton>(main, "cmdGetMessageTechnique")->click();
    QVERIFY(main);
    QVERIFY(main->isHidden());
    QCOMPARE(control<QComboBox>(main, "cmbShiatsuList")->count(), 15);
    settle();
    QVERIFY(!main);
    QVERIFY(resultWindow()->isVisible());
    // Looking up does not count as a close, so no exit window is made.
    QVERIFY(!navigator().farewellWindow());
}

void TestNavigation::exitWindowEndsTheProgram()
{
    start();
    perform(QStringLiteral("close"));
    QPointer<FarewellWindow> farewell = navigator().farewellWindow();
    QVERIFY(farewell);

    // Leaving the exit window ends the event loop with exit code 0.
    QTimer::singleShot(0, farewell, [farewell] {
        QTest::mouseClick(control<QPushButton>(farewell, "cmdClose"), Qt::LeftButton);
    });
    // If the click does not end the loop within five seconds, exit code 99 makes the comparison
    // fail instead of hanging the test.
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
    settle();
    // The exit window is deleted once its events have been processed.
    QVERIFY(!farewell);
    QVERIFY(shownWindows().isEmpty());
}

void TestNavigation::secondCopyEndsWithoutAWindow()
{
    QTemporaryDir folder;
    const QString lockPath = folder.filePath(QStringLiteral("copy.lock"));
    SingleInstanceGuard firstCopy(lockPath);
    // The first guard holds the lock in this process, so the second guard below on the same path
    // is refused.
    QVERIFY(firstCopy.tryAcquire());

    // Watches for any window of the program being shown, however briefly.
    struct ShowWatcher : QObject {
        QStringList shown;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->isWindow())
                shown << watched->objectName();
            // Returns false so that every event still reaches its target.
            return false;
        }
    } watcher;
    // Installed on the application, so it sees the Show events of every window, including one
    // shown and hidden at once.
    qApp->installEventFilter(&watcher);

    // TestServices provides fake message boxes that record each box instead of showing it.
    TestServices fakes;
    SingleInstanceGuard secondCopy(lockPath);
    // The refused copy still ends with exit code 0.
    QCOMPARE(app::runProgram(fakes.services, secondCopy), 0);
    qApp->removeEventFilter(&watcher);
    QCOMPARE(watcher.shown, QStringList());
    // Exactly one information box, and no window, is all the second copy shows.
    QCOMPARE(fakes.boxes.shown.size(), 1);
    QCOMPARE(fakes.boxes.shown.first().kind, QStringLiteral("information"));
    QCOMPARE(fakes.boxes.shown.first().text, QStringLiteral("Application is already running"));
}

ZANTOR_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
