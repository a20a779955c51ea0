// Thousands of random user actions on the real windows - clicks, keys,
// pointer moves, picker changes, tab selections, menu entries, Back, About,
// closing - and after each, what must always hold. Seeded and reproducible:
// a failure names its seed and step; ZANTOR_SOAK_SEED and ZANTOR_SOAK_STEPS
// replay or lengthen a run.

#define QTEST_QPA_MOUSE_HANDLING // moves and clicks travel the real route

#include "TestMain.h"
#include "Browser.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/ChartSpot.h"
#include "ui/frmDisplay.h"
#include "ui/frmFarewell.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QSet>
#include <QTabBar>
#include <QTimer>

#include <random>


namespace {

QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The areas whose pointer moves clear every spot.
const QSet<QString> kClearingAreas{"clientArea", "Frame2", "Frame4", "frmFootChart", "frmHandChart",
                                   "Picture2", "Picture3", "Picture6"};

} // namespace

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
        std::unique_ptr<TestServices> fakes;
        std::unique_ptr<Navigator> navigator;
        bool closed = false;
        QSet<QString> lit;       // the spots that should be lit now
        int lookupPosition = -1; // picker position of the lookup on screen
        bool reflexologyShown = false;
    };

    void start();
    QString act();
    QString actOnMain(frmMain *main);
    QString actOnResult(frmDisplay *display);
    void check(const QString &where);
    void checkLookup(frmDisplay *display);
    QSet<QString> litSpots(frmDisplay *display) const;
    void moveTo(frmDisplay *display, QPoint point);
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    Browser m_browser;
    std::mt19937 m_random;
    Session m_session;
};

void TestSoak::initTestCase()
{
    // Menus opened by access keys, and windows brought forward, ask the
    // headless platform for what it does not offer; that is no fault of the
    // program, and thousands of such lines would bury a real message.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
        if (!text.startsWith(QLatin1String("This plugin does not support")))
            previous(type, context, text);
    });
}

void TestSoak::start()
{
    m_session = Session();
    m_session.fakes = std::make_unique<TestServices>();
    m_session.fakes->random.draws = {std::uniform_real_distribution<double>(0, 1)(m_random)};
    m_session.navigator = std::make_unique<Navigator>(m_session.fakes->services);
    m_session.navigator->start();
}

void TestSoak::randomActions_data()
{
    QTest::addColumn<unsigned>("seed");
    const QByteArray fixed = qgetenv("ZANTOR_SOAK_SEED");
    if (!fixed.isEmpty()) {
        QTest::addRow("seed %s", fixed.constData()) << fixed.toUInt();
        return;
    }
    for (unsigned seed : {20261212u, 1u, 95u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestSoak::randomActions()
{
    QFETCH(unsigned, seed);
    m_random.seed(seed);
    const int steps = qEnvironmentVariableIntValue("ZANTOR_SOAK_STEPS") > 0
        ? qEnvironmentVariableIntValue("ZANTOR_SOAK_STEPS")
        : 2000;
    QElapsedTimer clock;
    clock.start();

    start();
    for (int step = 0; step < steps && clock.elapsed() < 90'000; ++step) {
        const QString action = act();
        settle();
        check(QStringLiteral("seed %1, step %2, after %3").arg(seed).arg(step).arg(action));
        if (QTest::currentTestFailed())
            return;
    }
    m_session.navigator.reset();
    settle();
}

QString TestSoak::act()
{
    Session &s = m_session;
    if (s.closed) {
        // The exit window: sometimes a link or the form first, then leave.
        frmFarewell *farewell = s.navigator->farewellWindow();
        switch (pick(6)) {
        case 0:
            QTest::mouseClick(farewell->lblGoToHome, Qt::LeftButton);
            return QStringLiteral("exit window: other software link");
        case 1:
            QTest::mouseClick(farewell->cmdSubmit, Qt::LeftButton);
            return QStringLiteral("exit window: refer a friend");
        default:
            break;
        }
        QTest::mouseClick(farewell->cmdClose, Qt::LeftButton);
        settle();
        // EndApplication has discarded every window; the next run starts.
        const bool allGone = std::none_of(QApplication::topLevelWidgets().cbegin(),
                                          QApplication::topLevelWidgets().cend(),
                                          [](QWidget *w) { return w->isVisible(); });
        if (!allGone)
            QTest::qFail("a window survived the exit", __FILE__, __LINE__);
        start();
        return QStringLiteral("exit window: exit, then a new start");
    }
    if (frmMain *main = s.navigator->mainWindow())
        return actOnMain(main);
    return actOnResult(s.navigator->resultWindow());
}

QString TestSoak::actOnMain(frmMain *main)
{
    Session &s = m_session;
    const int roll = pick(100);
    if (roll < 2) {
        s.closed = true;
        if (pick(2))
            main->mnuExit->trigger();
        else
            main->close();
        return QStringLiteral("close the main window");
    }
    if (roll < 6) {
        QTimer::singleShot(0, [] {
            if (QWidget *about = QApplication::activeModalWidget())
                QTest::keyClick(about, Qt::Key_Escape);
        });
        main->mnuAbout->trigger();
        return QStringLiteral("About, then Esc");
    }
    if (roll < 12) {
        const char *links[] = {"mnuOnline", "mnuVisit", "mnuUpdate", "mnuDonate", "mm"};
        const char *link = links[pick(5)];
        main->findChild<QAction *>(QLatin1String(link))->trigger();
        return QStringLiteral("menu %1").arg(QLatin1String(link));
    }
    if (roll < 20) {
        // The File menu's first entry runs what its caption names.
        const QString caption = main->mnuProceed->text();
        if (caption != QLatin1String("&Proceed")) {
            s.reflexologyShown = caption == QLatin1String("Show Reflexology Points");
            s.lookupPosition = s.reflexologyShown ? main->cmbDiseaseName->currentIndex()
                                                  : main->cmbShiatsuList->currentIndex();
            s.lit.clear();
        }
        main->mnuProceed->trigger();
        return QStringLiteral("menu %1").arg(caption);
    }
    QComboBox *combo = main->cmbDiseaseName->isVisible() ? main->cmbDiseaseName : main->cmbShiatsuList;
    if (roll < 40 && combo->isVisible()) {
        combo->setFocus();
        const int presses = 1 + pick(8);
        const Qt::Key key = pick(3) ? Qt::Key_Down : Qt::Key_Up;
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(combo, key);
        return QStringLiteral("%1 x%2 on %3").arg(key == Qt::Key_Down ? "Down" : "Up").arg(presses).arg(combo->objectName());
    }

    // A click on one of the controls on screen.
    QList<QWidget *> shown;
    for (QWidget *w : {static_cast<QWidget *>(main->optReflexology), static_cast<QWidget *>(main->OptShiatsuSelfMassage),
                       static_cast<QWidget *>(main->cmdProceed), static_cast<QWidget *>(main->cmdReflexologyBack),
                       static_cast<QWidget *>(main->cmdShiatsuBack), static_cast<QWidget *>(main->cmdEffectedPart),
                       static_cast<QWidget *>(main->cmdGetMessageTechnique), static_cast<QWidget *>(main->Label61)}) {
        if (w->isVisible())
            shown << w;
    }
    QWidget *widget = shown[pick(int(shown.size()))];
    if (widget == main->cmdEffectedPart || widget == main->cmdGetMessageTechnique) {
        s.reflexologyShown = widget == main->cmdEffectedPart;
        s.lookupPosition = s.reflexologyShown ? main->cmbDiseaseName->currentIndex()
                                              : main->cmbShiatsuList->currentIndex();
        s.lit.clear();
    }
    const QString name = widget->objectName(); // the click may discard the window
    QTest::mouseClick(widget, Qt::LeftButton);
    return QStringLiteral("click %1").arg(name);
}

QString TestSoak::actOnResult(frmDisplay *display)
{
    Session &s = m_session;
    const int roll = pick(100);
    if (roll < 40) {
        const QPoint point(pick(display->width()), pick(display->height()));
        moveTo(display, point);
        return QStringLiteral("move to %1,%2").arg(point.x()).arg(point.y());
    }
    if (roll < 65) {
        // Straight onto a reflex-point label that shows a caption.
        QList<QLabel *> offered;
        for (QLabel *label : display->reflexPointLabels()) {
            if (label->isVisible() && !label->text().isEmpty())
                offered << label;
        }
        if (offered.isEmpty())
            return QStringLiteral("nothing (no label offered)");
        QLabel *label = offered[pick(int(offered.size()))];
        moveTo(display, label->mapTo(display, QPoint(2 + pick(label->width() - 4), 2 + pick(label->height() - 4))));
        return QStringLiteral("move onto %1").arg(label->objectName());
    }
    if (roll < 73) {
        if (!display->cmdFootChart->isVisible())
            return QStringLiteral("nothing (no chart buttons)");
        QTest::mouseClick(pick(2) ? display->cmdFootChart : display->cmdHandChart, Qt::LeftButton);
        return QStringLiteral("chart button");
    }
    if (roll < 81) {
        QTabWidget *all[] = {display->sstabMain, display->sstabTech, display->sstabEffects};
        QTabWidget *tabs = all[pick(3)];
        if (!tabs->isVisible())
            return QStringLiteral("nothing (tabs hidden)");
        const int index = pick(tabs->count());
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(index).center());
        return QStringLiteral("tab %1 of %2").arg(index).arg(tabs->objectName());
    }
    if (roll < 86) {
        display->activateWindow();
        (void)QTest::qWaitForWindowActive(display);
        const int keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_F, Qt::Key_H};
        const int key = keys[pick(4)];
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_F || key == Qt::Key_H ? Qt::AltModifier : Qt::NoModifier;
        QTest::keyClick(display, Qt::Key(key), modifiers);
        QTest::qWait(120); // an access key presses its button with a short animation
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        return QStringLiteral("key %1").arg(QKeySequence(key | modifiers).toString());
    }
    if (roll < 88) {
        QTimer::singleShot(0, [] {
            if (QWidget *about = QApplication::activeModalWidget())
                QTest::keyClick(about, Qt::Key_Escape);
        });
        display->mnuAbout->trigger();
        return QStringLiteral("About, then Esc");
    }
    if (roll < 90) {
        QTest::mouseClick(display->lblFullBrand, Qt::LeftButton);
        return QStringLiteral("full brand link");
    }
    if (roll < 97) {
        if (pick(2))
            display->mnuFileBack->trigger();
        else
            QTest::mouseClick(display->CmdBaCk, Qt::LeftButton);
        return QStringLiteral("Back");
    }
    s.closed = true;
    if (pick(2))
        display->mnuExit->trigger();
    else
        display->close();
    return QStringLiteral("close the result window");
}

void TestSoak::moveTo(frmDisplay *display, QPoint point)
{
    // The model: what the widget under the pointer does with a move.
    QWidget *under = display->childAt(point);
    if (!under) {
        // the window's own frame: nothing
    } else if (kClearingAreas.contains(under->objectName())) {
        m_session.lit.clear();
    } else if (under->objectName().startsWith(QLatin1String("lblReflexPoints"))) {
        const auto *label = static_cast<QLabel *>(under);
        const int number = under->objectName().right(1).toInt();
        const QString caption = label->text();
        const std::u16string text(reinterpret_cast<const char16_t *>(caption.utf16()), size_t(caption.size()));
        if (const auto *entry = reflexology::findSpotEntry(number, text)) {
            for (int index : entry->handSpots)
                m_session.lit.insert(QStringLiteral("shpHand(%1)").arg(index));
            for (std::string_view name : entry->footSpots)
                m_session.lit.insert(toQString(name));
        }
    }
    QTest::mouseMove(display, point);
}

QSet<QString> TestSoak::litSpots(frmDisplay *display) const
{
    QSet<QString> lit;
    for (ChartSpot *spot : display->allSpots()) {
        if (spot->isVisible())
            lit.insert(spot->objectName() == QLatin1String("shpHand")
                           ? QStringLiteral("shpHand(%1)").arg(spot->property("index").toInt())
                           : spot->objectName());
    }
    return lit;
}

void TestSoak::check(const QString &where)
{
    Session &s = m_session;
    frmMain *main = s.navigator->mainWindow();
    QPointer<frmDisplay> display = main ? nullptr : s.navigator->resultWindow();
    frmFarewell *farewell = s.navigator->farewellWindow();
    const bool mainShown = main && main->isVisible();
    const bool resultShown = display && display->isVisible();

    if (s.closed) {
        // The exit window appears after a close, and is then the only window.
        QVERIFY2(farewell && farewell->isVisible(), qPrintable(where));
        QVERIFY2(!mainShown && !resultShown, qPrintable(where));
        return;
    }
    QVERIFY2(!farewell, qPrintable(where + QStringLiteral(": exit window without a close")));
    QVERIFY2(mainShown != resultShown, qPrintable(where + QStringLiteral(": not exactly one window shown")));
    if (resultShown) {
        checkLookup(display);
        if (QTest::currentTestFailed()) {
            qWarning("%s", qPrintable(where));
            return;
        }
        QVERIFY2(litSpots(display) == s.lit, qPrintable(where + QStringLiteral(": lit spots differ")));
    }
}

void TestSoak::checkLookup(frmDisplay *display)
{
    // The window shows the lookup it was opened for, and nothing of another.
    const Session &s = m_session;
    QVERIFY(s.lookupPosition >= 0);
    if (s.reflexologyShown) {
        QCOMPARE(display->resultStack->currentWidget(), display->fraReflexologyResult);
        const reflexology::Ailment &ailment = reflexology::kAilments[size_t(s.lookupPosition)];
        QCOMPARE(display->txtDiseaseRelatedTo->text(), toQString(ailment.bodySystem));
        for (size_t i = 0; i < 8; ++i) {
            const QString expected = i < ailment.reflexPoints.size() ? toQString(ailment.reflexPoints[i]) : QString();
            QCOMPARE(display->reflexPointLabels()[i]->text(), expected);
        }
    } else {
        QCOMPARE(display->resultStack->currentWidget(), display->fraShiatsuResult);
        const shiatsu::ShiatsuGoal &goal = shiatsu::kGoals[size_t(s.lookupPosition)];
        const QString firstStep = toQString(goal.techniques[0].steps[0]);
        if (goal.techniques.size() == 2) {
            QVERIFY(display->lblMssageTechnique1->text().startsWith(firstStep));
            QVERIFY(!display->sstabTech->isHidden());
        } else {
            QVERIFY(display->lblMassageTechnique->text().startsWith(firstStep));
            QVERIFY(display->sstabTech->isHidden());
        }
    }
}

ZANTOR_TEST_MAIN(TestSoak)
#include "tst_soak.moc"
