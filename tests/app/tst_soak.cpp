// Thousands of random user actions on the real windows - clicks, keys,
// pointer moves, picker changes, tab selections, menu entries, Back, About,
// closing - and after each, what must always hold. Seeded and reproducible:
// a failure names its seed and step; ZANTOR_SOAK_SEED and ZANTOR_SOAK_STEPS
// replay or lengthen a run.

#define QTEST_QPA_MOUSE_HANDLING // moves and clicks travel the real route

#include "Browser.h"
#include "Controls.h"
#include "ProgramTest.h"
#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/windows/FarewellWindow.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <random>


namespace {

// The areas whose pointer moves clear every spot.
const QSet<QString> kClearingAreas{"clientArea", "Frame2", "Frame4", "frmFootChart", "frmHandChart",
                                   "Picture2", "Picture3", "Picture6"};

} // namespace

// Each test row starts one session and reuses it across many steps. Before every step, Session
// records what the program should show. After the step, check() compares the real windows with
// that record. The seeded generator makes every random choice, so one seed always replays the same
// run.
class TestSoak : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActions_data();
    void randomActions();

private:
    // One run of the program, from start-up to its exit window.
    struct Session {
        // Declared before navigator, so the navigator is destroyed first when a Session goes away;
        // start() builds the navigator from these services.
        std::unique_ptr<TestServices> fakes;
        std::unique_ptr<Navigator> navigator;
        // Set by the close actions before the close happens, so that check() then expects the exit
        // window, and act() drives that window next.
        bool closed = false;
        // Cleared by each new lookup and by pointer moves over the clearing areas, filled by moves
        // onto a reflex-point label; check() compares it, as a set, with litSpots().
        QSet<QString> lit;       // the spots that should be lit now
        // Stays -1 until the first lookup is opened; checkLookup() fails while it is negative, and
        // otherwise uses it as the catalogue index.
        int lookupPosition = -1; // picker position of the lookup on screen
        // Chooses the catalogue checkLookup() reads: the ailments when true, the shiatsu goals
        // when false.
        bool reflexologyShown = false;
    };

    void start();
    QString act();
    QString actOnMain(MainWindow *main);
    QString actOnResult(ResultWindow *result);
    void check(const QString &where);
    void checkLookup(ResultWindow *result);
    void moveTo(ResultWindow *result, QPoint point);
    // Uniform over 0 to count-1, both ends included, so count must be at least one; pick(6) yields
    // 0 to 5.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    Browser m_browser;
    // Seeded once per data row in randomActions(); every choice below, the fake random draw in
    // start() included, comes from it in order.
    std::mt19937 m_random;
    Session m_session;
};

// Installs the filter once for the whole test program, before any row runs.
void TestSoak::initTestCase()
{
    // Menus opened by access keys, and windows brought forward, ask the
    // headless platform for what it does not offer; that is no fault of the
    // program, and thousands of such lines would bury a real message.
    static QtMessageHandler previous = nullptr;
    // The lambda captures nothing so that it converts to a QtMessageHandler pointer; it reaches
    // the handler it replaced through the static variable instead.
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, text);
    });
}

void TestSoak::start()
{
    // A fresh model: not closed, nothing lit, no lookup. The old fakes and navigator are released
    // by this assignment.
    m_session = Session();
    m_session.fakes = std::make_unique<TestServices>();
    // One draw in [0, 1) for the fake random source, taken from m_random so that each start
    // follows the seed.
    m_session.fakes->random.draws = {std::uniform_real_distribution<double>(0, 1)(m_random)};
    m_session.navigator = std::make_unique<Navigator>(m_session.fakes->services);
    // After start() the main window is the current one, which act() detects through mainWindow().
    m_session.navigator->start();
}

void TestSoak::randomActions_data()
{
    // A set ZANTOR_SOAK_SEED gives a single row with that seed; text that is not a number reads as
    // seed 0.
    QTest::addColumn<unsigned>("seed");
    const QByteArray fixed = qgetenv("ZANTOR_SOAK_SEED");
    if (!fixed.isEmpty()) {
        QTest::addRow("seed %s", fixed.constData()) << fixed.toUInt();
        return;
    }
    // Without the variable, three fixed seeds run as three rows.
    for (unsigned seed : {20261212u, 1u, 95u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestSoak::randomActions()
{
    QFETCH(unsigned, seed);
    m_random.seed(seed);
    // A variable that is unset, zero, negative or not a number falls back to 2000 steps.
    const int steps = qEnvironmentVariableIntValue("ZANTOR_SOAK_STEPS") > 0
        ? qEnvironmentVariableIntValue("ZANTOR_SOAK_STEPS")
        : 2000;
    QElapsedTimer clock;
    clock.start();

    start();
    // Each run is also capped at 90 seconds of wall time. A slow machine stops early without
    // failing, so the step count is an upper bound.
    for (int step = 0; step < steps && clock.elapsed() < 90'000; ++step) {
        const QString action = act();
        // Lets queued events, deferred deletions and timers run, so that check() sees the state
        // the action leads to.
        ProgramTest::settle();
        check(QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(action));
        // The run stops at the first failing step, so the failure names that seed and step rather
        // than a later state built on it.
        if (QTest::currentTestFailed())
            return;
    }
    // Discards the last run's windows inside this row, so that the next seed starts with nothing
    // left over.
    m_session.navigator.reset();
    ProgramTest::settle();
}

QString TestSoak::act()
{
    Session &s = m_session;
    // After a close, only the exit window is acted on until it is closed and a new session starts.
    if (s.closed) {
        // The exit window: sometimes a link or the form first, then leave.
        FarewellWindow *farewell = s.navigator->farewellWindow();
        // Cases 0 and 1 each come one time in six and leave the exit window open; the other four
        // in six fall through to closing it.
        switch (pick(6)) {
        case 0:
            QTest::mouseClick(control(farewell, "lblGoToHome"), Qt::LeftButton);
            return QStringLiteral("exit window: other software link");
        case 1:
            QTest::mouseClick(control(farewell, "cmdSubmit"), Qt::LeftButton);
            return QStringLiteral("exit window: refer a friend");
        default:
            break;
        }
        // Closing the exit window ends the run; settle() lets the windows go before the check that
        // none is visible.
        QTest::mouseClick(control(farewell, "cmdClose"), Qt::LeftButton);
        ProgramTest::settle();
        // EndApplication has discarded every window; the next run starts.
        const bool allGone = std::none_of(QApplication::topLevelWidgets().cbegin(),
                                          QApplication::topLevelWidgets().cend(),
                                          [](QWidget *w) { return w->isVisible(); });
        // Records the failure without returning, so the next start still happens and this step
        // reports the survivor.
        if (!allGone)
            QTest::qFail("a window survived the exit", __FILE__, __LINE__);
        // The next session continues the same seeded sequence, so one row covers several runs of
        // the program.
        start();
        return QStringLiteral("exit window: exit, then a new start");
    }
    // A main window from the navigator means the main window is current; otherwise the result
    // window is.
    if (MainWindow *main = s.navigator->mainWindow())
        return actOnMain(main);
    return actOnResult(s.navigator->resultWindow());
}

QString TestSoak::actOnMain(MainWindow *main)
{
    Session &s = m_session;
    // The roll bands are: 0–1 close (2%), 2–5 About (4%), 6–11 a link entry (6%), 12–19 the File
    // menu's first entry (8%), and 20–39 arrow keys when a picker is visible. Everything else, and
    // 20–39 with no picker visible, is a click.
    const int roll = pick(100);
    if (roll < 2) {
        // Set before the close so that check() expects the exit window afterwards. Either route,
        // the Exit entry or close(), is taken half the time.
        s.closed = true;
        if (pick(2))
            control<QAction>(main, "mnuExit")->trigger();
        else
            main->close();
        return QStringLiteral("close the main window");
    }
    if (roll < 6) {
        // The About window is modal and trigger() waits in its loop, so the Esc is queued first
        // with a zero timer that fires inside that loop.
        QTimer::singleShot(0, [] {
            if (QWidget *about = QApplication::activeModalWidget())
                QTest::keyClick(about, Qt::Key_Escape);
        });
        control<QAction>(main, "mnuAbout")->trigger();
        return QStringLiteral("About, then Esc");
    }
    if (roll < 12) {
        const char *links[] = {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate"};
        const char *link = links[pick(4)];
        control<QAction>(main, link)->trigger();
        return QStringLiteral("menu %1").arg(QLatin1String(link));
    }
    if (roll < 20) {
        // The File menu's first entry runs what its caption names.
        auto *proceed = control<QAction>(main, "mnuProceed");
        const QString caption = proceed->text();
        // "&Proceed" keeps the main window and opens no lookup, so the model is left alone. Any
        // other caption opens one. "Show Reflexology Points" means an ailment, and every other
        // caption is treated as a shiatsu goal, each taken from its picker's current position.
        if (caption != QLatin1String("&Proceed")) {
            s.reflexologyShown = caption == QLatin1String("Show Reflexology Points");
            s.lookupPosition = s.reflexologyShown ? control<QComboBox>(main, "cmbDiseaseName")->currentIndex()
                                                  : control<QComboBox>(main, "cmbShiatsuList")->currentIndex();
            s.lit.clear();
        }
        proceed->trigger();
        return QStringLiteral("menu %1").arg(caption);
    }
    auto *ailments = control<QComboBox>(main, "cmbDiseaseName");
    auto *goals = control<QComboBox>(main, "cmbShiatsuList");
    // The ailment picker when it is on screen, else the goal picker; when neither is visible, this
    // band falls through to a click.
    QComboBox *combo = ailments->isVisible() ? ailments : goals;
    if (roll < 40 && combo->isVisible()) {
        combo->setFocus();
        // Between one and eight presses; Down is chosen two times in three, Up one time in three.
        const int presses = 1 + pick(8);
        const Qt::Key key = pick(3) ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(combo, key);
        return QStringLiteral("%1 x%2 on %3").arg(key == Qt::Key_Down ? "Down" : "Up").arg(presses).arg(combo->objectName());
    }

    // A click on one of the controls on screen.
    QList<QWidget *> shown;
    // Only the controls on screen are candidates; pick() draws among them with equal chance.
    for (const char *name : {"optReflexology", "OptShiatsuSelfMassage", "cmdProceed", "cmdReflexologyBack",
                             "cmdShiatsuBack", "cmdEffectedPart", "cmdGetMessageTechnique", "Label61"}) {
        if (QWidget *w = control(main, name); w->isVisible())
            shown << w;
    }
    QWidget *widget = shown[pick(int(shown.size()))];
    // These two buttons open a lookup, so the model is set from the matching picker before the
    // click, just as for the menu entry.
    if (widget->objectName() == QLatin1String("cmdEffectedPart")
        || widget->objectName() == QLatin1String("cmdGetMessageTechnique")) {
        s.reflexologyShown = widget->objectName() == QLatin1String("cmdEffectedPart");
        s.lookupPosition = s.reflexologyShown ? ailments->currentIndex() : goals->currentIndex();
        s.lit.clear();
    }
    // Copied before the click, because the widget may be gone afterwards.
    const QString name = widget->objectName(); // the click may discard the window
    QTest::mouseClick(widget, Qt::LeftButton);
    return QStringLiteral("click %1").arg(name);
}

QString TestSoak::actOnResult(ResultWindow *result)
{
    Session &s = m_session;
    const int roll = pick(100);
    // The roll bands are: 0–39 a random move, 40–64 a move onto a captioned label, 65–72 a chart
    // button, 73–80 a tab, 81–85 a key, 86–87 About, 88–89 the brand link, 90–96 Back, and 97–99
    // close.
    if (roll < 40) {
        // Any pixel of the window, frame areas included; moveTo() models what that pixel does.
        const QPoint point(pick(result->width()), pick(result->height()));
        moveTo(result, point);
        return QStringLiteral("move to %1,%2").arg(point.x()).arg(point.y());
    }
    if (roll < 65) {
        // Straight onto a reflex-point label that shows a caption.
        QList<QLabel *> offered;
        // The anchored pattern matches exactly lblReflexPoints1 to lblReflexPoints8, which
        // moveTo() relies on when it reads the last character as the number.
        for (QLabel *label : result->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^lblReflexPoints[1-8]$")))) {
            if (label->isVisible() && !label->text().isEmpty())
                offered << label;
        }
        // A step that does nothing still counts and is still checked.
        if (offered.isEmpty())
            return QStringLiteral("nothing (no label offered)");
        QLabel *label = offered[pick(int(offered.size()))];
        // Keeps two pixels inside each edge so that childAt() in moveTo() finds the label itself;
        // for example, a 60×16 label yields x from 2 to 57.
        moveTo(result, label->mapTo(result, QPoint(2 + pick(label->width() - 4), 2 + pick(label->height() - 4))));
        return QStringLiteral("move onto %1").arg(label->objectName());
    }
    if (roll < 73) {
        // Only the foot button's visibility is tested; the pair is treated as shown or hidden
        // together.
        if (!control(result, "cmdFootChart")->isVisible())
            return QStringLiteral("nothing (no chart buttons)");
        QTest::mouseClick(control(result, pick(2) ? "cmdFootChart" : "cmdHandChart"), Qt::LeftButton);
        return QStringLiteral("chart button");
    }
    if (roll < 81) {
        const char *all[] = {"sstabMain", "sstabTech", "sstabEffects"};
        auto *tabs = control<QTabWidget>(result, all[pick(3)]);
        // A hidden tab widget is skipped, so clicks land only on tabs the user could see.
        if (!tabs->isVisible())
            return QStringLiteral("nothing (tabs hidden)");
        const int index = pick(tabs->count());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        return QStringLiteral("tab %1 of %2").arg(index).arg(tabs->objectName());
    }
    if (roll < 86) {
        // The wait result is ignored; the key is sent either way.
        result->activateWindow();
        (void)QTest::qWaitForWindowActive(result);
        const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F, Qt::Key_H};
        const int key = keys[pick(4)];
        // F and H go with Alt as access keys, while Return and Escape go bare; for example Alt+F
        // prints as "Alt+F" in the step name.
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_F || key == Qt::Key_H ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyClick(result, Qt::Key(key), modifiers);
        // Gives the access key's button time to finish its press before the next step.
        QTest::qWait(120); // an access key presses its button with a short animation
        // A menu left open by an access key is closed, so that the next step starts without a
        // popup.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
    }
    if (roll < 88) {
        QTimer::singleShot(0, [] {
            if (QWidget *about = QApplication::activeModalWidget())
                QTest::keyClick(about, Qt::Key_Escape);
        });
        control<QAction>(result, "mnuAbout")->trigger();
        return QStringLiteral("About, then Esc");
    }
    if (roll < 90) {
        QTest::mouseClick(control(result, "lblFullBrand"), Qt::LeftButton);
        return QStringLiteral("full brand link");
    }
    if (roll < 97) {
        // Back from the File menu or from the button, half the time each; both are expected to
        // return to the main window.
        if (pick(2))
            control<QAction>(result, "mnuFileBack")->trigger();
        else
            QTest::mouseClick(control(result, "CmdBaCk"), Qt::LeftButton);
        return QStringLiteral("Back");
    }
    // As for the main window, the model expects the exit window before the close is made.
    s.closed = true;
    if (pick(2))
        control<QAction>(result, "mnuExit")->trigger();
    else
        result->close();
    return QStringLiteral("close the result window");
}

// Updates the model from the deepest widget under the point before the real move. Clearing areas
// empty it. A reflex-point label adds the spots of the catalogue point matching its number and
// caption. Anything else leaves the model as it was.
void TestSoak::moveTo(ResultWindow *result, QPoint point)
{
    // The model: what the widget under the pointer does with a move.
    QWidget *under = result->childAt(point);
    if (!under) {
        // the window's own frame: nothing
    } else if (kClearingAreas.contains(under->objectName())) {
        m_session.lit.clear();
    } else if (under->objectName().startsWith(QLatin1String("lblReflexPoints"))) {
        const auto *label = static_cast<QLabel *>(under);
        // Only the last character is read, which holds because the names end in a single digit 1
        // to 8; for example, "lblReflexPoints3" gives 3.
        const int number = under->objectName().right(1).toInt();
        const std::string caption = label->text().toStdString();
        // When no catalogue point matches the number and caption, nothing is added, and the spots
        // already lit stay in the model.
        if (const auto *point = reflexology::findReflexPoint(number, caption)) {
            // Hand spots are named by index, as "shpHand(4)"; foot spots carry their own names.
            for (int index : point->handSpots)
                m_session.lit.insert(QStringLiteral("shpHand(%1)").arg(index));
            // Spots are added to the model; lighting a point never removes earlier ones here.
            for (std::string_view name : point->footSpots)
                m_session.lit.insert(toQString(name));
        }
    }
    // Sent last, so the model holds the prediction before the program reacts.
    QTest::mouseMove(result, point);
}

void TestSoak::check(const QString &where)
{
    Session &s = m_session;
    // Only one of the main and result windows is expected to be current; the result window is read
    // only when there is no main window.
    MainWindow *main = s.navigator->mainWindow();
    // A QPointer, so a result window deleted during the step reads as null rather than dangling.
    QPointer<ResultWindow> result = main ? nullptr : s.navigator->resultWindow();
    FarewellWindow *farewell = s.navigator->farewellWindow();
    const bool mainShown = main && main->isVisible();
    const bool resultShown = result && result->isVisible();

    // After a close, the exit window must be visible and neither of the other windows may be.
    if (s.closed) {
        // The exit window appears after a close, and is then the only window.
        QVERIFY2(farewell && farewell->isVisible(), qPrintable(where));
        QVERIFY2(!mainShown && !resultShown, qPrintable(where));
        return;
    }
    // Without a close, no exit window may exist, and exactly one of the main and result windows is
    // shown.
    QVERIFY2(!farewell, qPrintable(where + QStringLiteral(": exit window without a close")));
    QVERIFY2(mainShown != resultShown, qPrintable(where + QStringLiteral(": not exactly one window shown")));
    // Lookup contents and lit spots are checked only while the result window is on screen.
    if (resultShown) {
        checkLookup(result);
        // QVERIFY and QCOMPARE in checkLookup() return only from checkLookup(), so the failure is
        // detected here, the step is printed, and the lit-spot check is skipped.
        if (QTest::currentTestFailed()) {
            qWarning("%s", qPrintable(where));
            return;
        }
        const QStringList lit = litSpots(result);
        // Compared as sets, so order and repeats in litSpots() do not matter.
        QVERIFY2(QSet<QString>(lit.cbegin(), lit.cend()) == s.lit, qPrintable(where + QStringLiteral(": lit spots differ")));
    }
}

void TestSoak::checkLookup(ResultWindow *result)
{
    // The window shows the lookup it was opened for, and nothing of another.
    const Session &s = m_session;
    // A result window shown before any lookup was recorded fails here.
    QVERIFY(s.lookupPosition >= 0);
    // The stacked widget's current page tells which kind of lookup the window shows.
    QWidget *panel = control<QStackedWidget>(result, "resultStack")->currentWidget();
    if (s.reflexologyShown) {
        QCOMPARE(panel, control(result, "fraReflexologyResult"));
        // The picker position is taken as the index into the ailment catalogue.
        const reflexology::Ailment &ailment = reflexology::kAilments[size_t(s.lookupPosition)];
        QCOMPARE(control<QLineEdit>(result, "txtDiseaseRelatedTo")->text(), toQString(ailment.bodySystem));
        for (size_t i = 0; i < 8; ++i) {
            // All eight labels are checked: labels past the ailment's point count must show
            // nothing, so text left from an earlier lookup fails.
            const QString expected = i < ailment.reflexPoints.size() ? toQString(ailment.reflexPoints[i]) : QString();
            QCOMPARE(control<QLabel>(result, QStringLiteral("lblReflexPoints%1").arg(i + 1))->text(), expected);
        }
    } else {
        QCOMPARE(panel, control(result, "fraShiatsuResult"));
        const shiatsu::ShiatsuGoal &goal = shiatsu::kGoals[size_t(s.lookupPosition)];
        const QString firstStep = toQString(goal.techniques[0].steps[0]);
        // With two techniques, the first one's label and a visible technique tab widget are
        // expected. Otherwise the single-technique label is expected and the tabs are hidden. In
        // both cases only the start of the text is compared with the first step.
        if (goal.techniques.size() == 2) {
            QVERIFY(control<QLabel>(result, "lblMssageTechnique1")->text().startsWith(firstStep));
            QVERIFY(!control(result, "sstabTech")->isHidden());
        } else {
            QVERIFY(control<QLabel>(result, "lblMassageTechnique")->text().startsWith(firstStep));
            QVERIFY(control(result, "sstabTech")->isHidden());
        }
    }
}

ZANTOR_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
