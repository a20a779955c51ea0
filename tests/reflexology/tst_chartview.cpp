// The chart view of the result window: its set-up, the chart buttons, and
// which pointer moves clear the lit spots - real moves, window first, as the
// pointer travels on a screen.

#define QTEST_QPA_MOUSE_HANDLING

#include "TestMain.h"
#include "TestServices.h"

#include "app/Navigator.h"
#include "ui/ChartSpot.h"
#include "ui/frmDisplay.h"
#include "ui/frmMain.h"

#include <QSignalSpy>

namespace {

// Counts by isHidden, which tracks each spot's own show/hide state and ignores its ancestors, so a
// lit spot on the chart behind the one in front still counts.
int litCount(const frmDisplay *display)
{
    int lit = 0;
    for (ChartSpot *spot : display->allSpots())
        lit += !spot->isHidden();
    return lit;
}

// A point of the window where `widget` itself (not a child) is under the pointer.
std::optional<QPoint> exposedPoint(QWidget *window, QWidget *widget)
{
    // The widget's rectangle in window coordinates, so each sampled point can be passed straight
    // to the window's childAt.
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Samples every second pixel in rows from the top and returns the first point where childAt
    // gives exactly this widget, skipping points covered by a child or outside the window. For
    // example, a 10x6 widget at (100, 40) is tried at (100, 40), (102, 40) … (108, 40), then (100,
    // 42).
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (window->rect().contains(x, y) && window->childAt(x, y) == widget)
                return QPoint(x, y);
        }
    }
    // Reached when children cover every sampled pixel or the widget lies outside the window;
    // callers turn this into a test failure.
    return std::nullopt;
}

} // namespace

class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowSetUp();
    void pointerMoves_data();
    void pointerMoves();
    void labelToLabelKeepsBoth();
    void spotsOnTheChartBehindShowWhenItComesForward();
    void chartButtonToolTips();
    void accessKeys_data();
    void accessKeys();
    void enterAndEscapePressFootChart_data();
    void enterAndEscapePressFootChart();

private:
    frmDisplay *neckPain();

    // Declared before m_navigator, so on destruction the navigator, built from these services,
    // goes first.
    std::unique_ptr<TestServices> m_fakes;
    std::unique_ptr<Navigator> m_navigator;
};

// Runs before each test function, so every test starts from a fresh navigator on fresh fake
// services; the fakes must exist first because the navigator is built from them.
void TestChartView::init()
{
    m_fakes = std::make_unique<TestServices>();
    m_navigator = std::make_unique<Navigator>(m_fakes->services);
    m_navigator->start();
}

// Drops the navigator, then delivers pending deferred deletions so objects queued with deleteLater
// are destroyed before the next test's init.
void TestChartView::cleanup()
{
    m_navigator.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Drives the main window as a user would: picks the reflexology option, proceeds, chooses picker
// entry 16 and presses the affected-part button. It returns the navigator's result window once it
// is exposed, or nullptr if that wait fails, which every caller checks with QVERIFY.
frmDisplay *TestChartView::neckPain()
{
    frmMain *main = m_navigator->mainWindow();
    main->optReflexology->setChecked(true);
    main->cmdProceed_Click();
    main->cmbDiseaseName->setCurrentIndex(16);
    main->cmdEffectedPart_Click();
    // Deferred deletions are flushed so objects queued for deletion by the navigation steps are
    // gone before the result window is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmDisplay *display = m_navigator->resultWindow();
    return QTest::qWaitForWindowExposed(display) ? display : nullptr;
}

void TestChartView::windowSetUp()
{
    frmDisplay *display = neckPain();
    QVERIFY(display);
    // All three tab widgets open on their first page, the hand chart is in front and no spot is
    // lit yet.
    QCOMPARE(display->sstabMain->currentIndex(), 0);
    QCOMPARE(display->sstabTech->currentIndex(), 0);
    QCOMPARE(display->sstabEffects->currentIndex(), 0);
    QCOMPARE(display->chartStack->currentWidget(), display->frmHandChart);
    QCOMPARE(litCount(display), 0);
    // The Hand Chart button is first in the tab order: it has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), display->cmdHandChart);
    QCOMPARE(display->cmdHandChart->nextInFocusChain(), display->cmdFootChart);
    // Only "(5) Neck" is offered while the hand chart is in front.
    QVERIFY(display->lblReflexPoints1->isVisible());
    QVERIFY(!display->lblReflexPoints2->isVisible());
    QVERIFY(!display->lblReflexPoints3->isVisible());
}

// area is an objectName looked up with findChild. chartInFrontIsFoot makes the test press Foot
// Chart first. clears says whether a move onto the area must leave no spot lit or leave the count
// unchanged.
void TestChartView::pointerMoves_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<bool>("chartInFrontIsFoot");
    QTest::addColumn<bool>("clears");

    // The areas that clear every spot.
    QTest::newRow("window background") << "clientArea" << false << true;
    QTest::newRow("top banner Frame2") << "Frame2" << false << true;
    QTest::newRow("reflex point panel Frame4") << "Frame4" << false << true;
    QTest::newRow("hand chart panel") << "frmHandChart" << false << true;
    QTest::newRow("foot chart panel") << "frmFootChart" << true << true;
    QTest::newRow("Picture2") << "Picture2" << true << true;
    QTest::newRow("Picture3") << "Picture3" << true << true;
    QTest::newRow("Picture6") << "Picture6" << false << true;
    // Everything else keeps the spots lit: a move never bubbles up to a
    // parent that clears.
    QTest::newRow("Picture1") << "Picture1" << true << false;
    QTest::newRow("button strip Picture5") << "Picture5" << false << false;
    QTest::newRow("result panel") << "fraReflexologyResult" << false << false;
    QTest::newRow("bottom band Frame5") << "Frame5" << false << false;
    QTest::newRow("banner label in Frame2") << "Label61" << false << false;
    QTest::newRow("full brand label") << "lblFullBrand" << false << false;
    QTest::newRow("Back button") << "CmdBaCk" << false << false;
    QTest::newRow("Foot Chart button") << "cmdFootChart" << false << false;
    QTest::newRow("Hand Chart button") << "cmdHandChart" << false << false;
    QTest::newRow("hint above the charts") << "Label62" << false << false;
    QTest::newRow("hint in Frame4") << "Label63" << false << false;
    QTest::newRow("heading Disease Related To") << "Label5" << false << false;
    QTest::newRow("heading Affected Areas") << "Label4" << false << false;
    QTest::newRow("text box body system") << "txtDiseaseRelatedTo" << false << false;
    QTest::newRow("text box affected areas") << "txtEffectedArea" << false << false;
    QTest::newRow("an empty reflex point label") << "lblReflexPoints4" << false << false;
}

void TestChartView::pointerMoves()
{
    QFETCH(QString, area);
    QFETCH(bool, chartInFrontIsFoot);
    QFETCH(bool, clears);

    frmDisplay *display = neckPain();
    QVERIFY(display);
    if (chartInFrontIsFoot)
        QTest::mouseClick(display->cmdFootChart, Qt::LeftButton);

    // The pointer lands on label 1 and moves within it; that must light the nine spots of its
    // caption.
    QTest::mouseMove(display->lblReflexPoints1, QPoint(5, 8));
    QTest::mouseMove(display->lblReflexPoints1, QPoint(8, 8));
    const int lit = litCount(display);
    QCOMPARE(lit, 9); // four hand spots, five foot spots

    QWidget *target = display->findChild<QWidget *>(area);
    QVERIFY(target);
    // A QPlainTextEdit's viewport is a child that covers its text area, so childAt yields the
    // viewport there and the search must look for the viewport instead.
    QWidget *targetChild = area == QLatin1String("txtEffectedArea")
        ? static_cast<QPlainTextEdit *>(target)->viewport() // what lies under the pointer
        : target;
    const std::optional<QPoint> point = exposedPoint(display, targetChild);
    QVERIFY2(point, "no point of the area is under the pointer");
    // The move goes to the window at a window point, so it is delivered to whatever widget lies
    // under that point, as a real pointer move would be.
    QTest::mouseMove(display, *point);
    QCOMPARE(litCount(display), clears ? 0 : lit);
}

// Pointer moves from label 1 straight onto label 2: the first label's nine spots stay lit and
// label 2 adds its two sacral spots, 9 + 2 = 11. A move over Frame4 then clears all of them.
void TestChartView::labelToLabelKeepsBoth()
{
    frmDisplay *display = neckPain();
    QVERIFY(display);
    QTest::mouseClick(display->cmdFootChart, Qt::LeftButton); // shows labels 2 and 3
    QTest::mouseMove(display->lblReflexPoints1, QPoint(8, 8));
    QCOMPARE(litCount(display), 9);
    // Straight onto the next label, with no move over the panel in between.
    QTest::mouseMove(display->lblReflexPoints2, QPoint(8, 8));
    QCOMPARE(litCount(display), 9 + 2); // and the sacral spots
    QVERIFY(!display->footSpot(u"shpNeck1Of5")->isHidden());
    QVERIFY(!display->footSpot(u"shpSacrl2Of2")->isHidden());
    // Moving on over the panel clears both.
    const std::optional<QPoint> panel = exposedPoint(display, display->Frame4);
    QVERIFY(panel);
    QTest::mouseMove(display, *panel);
    QCOMPARE(litCount(display), 0);
}

// A spot lit while its foot picture is behind the hand chart must stay lit when Foot Chart brings
// that picture forward. Hand spot 33 stays lit too, even though its own picture is now the hidden
// one.
void TestChartView::spotsOnTheChartBehindShowWhenItComesForward()
{
    frmDisplay *display = neckPain();
    QVERIFY(display);
    QTest::mouseMove(display->lblReflexPoints1, QPoint(8, 8));
    ChartSpot *neck = display->footSpot(u"shpNeck1Of5");
    QVERIFY(neck->isVisible());            // lit,
    QVERIFY(!neck->picture()->isVisible()); // behind the hand chart
    // Straight onto the button (the strip does not clear) and press it.
    QTest::mouseClick(display->cmdFootChart, Qt::LeftButton);
    QVERIFY(neck->picture()->isVisible());
    QVERIFY(neck->isVisible());
    QVERIFY(display->shpHand(33)->isVisible());
    QVERIFY(!display->shpHand(33)->picture()->isVisible());
}

// Checks each chart button's toolTip text after hovering it; the test reads the property and does
// not wait for a tooltip popup.
void TestChartView::chartButtonToolTips()
{
    frmDisplay *display = neckPain();
    QVERIFY(display);
    QTest::mouseMove(display->cmdFootChart, QPoint(10, 10));
    QTest::mouseMove(display->cmdFootChart, QPoint(12, 10));
    QCOMPARE(display->cmdFootChart->toolTip(),
             QStringLiteral("Click here to see the reflex points on Foot Chart"));
    QTest::mouseMove(display->cmdHandChart, QPoint(10, 10));
    QTest::mouseMove(display->cmdHandChart, QPoint(12, 10));
    QCOMPARE(display->cmdHandChart->toolTip(),
             QStringLiteral("Click here to see the reflex points on Hand Chart"));
}

// The key is stored as an int and cast back to Qt::Key when sent. Each row names the widget that
// holds the focus and whether the shiatsu panel is shown first.
void TestChartView::enterAndEscapePressFootChart_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("shiatsuPanel");

    QTest::newRow("Enter on the Hand Chart button") << int(Qt::Key_Return) << "cmdHandChart" << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "cmdHandChart" << false;
    QTest::newRow("Esc on the Back button") << int(Qt::Key_Escape) << "CmdBaCk" << false;
    QTest::newRow("Enter in the affected areas") << int(Qt::Key_Return) << "txtEffectedArea" << false;
    QTest::newRow("Esc while the shiatsu panel shows") << int(Qt::Key_Escape) << "CmdBaCk" << true;
}

// Whichever widget has the focus, Enter or Escape must press Foot Chart exactly once. The test
// then checks the foot chart is in front and the result window is still current and shown.
void TestChartView::enterAndEscapePressFootChart()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(bool, shiatsuPanel);

    frmDisplay *display = neckPain();
    QVERIFY(display);
    if (shiatsuPanel)
        display->showResultPanel(display->fraShiatsuResult);
    QWidget *focused = display->findChild<QWidget *>(focus);
    focused->setFocus();
    QSignalSpy pressed(display->cmdFootChart, &QPushButton::clicked);
    QTest::keyClick(focused, Qt::Key(key));
    // QTRY_COMPARE keeps polling until the press is seen or its timeout runs out.
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(display->chartStack->currentWidget(), display->frmFootChart);
    QVERIFY(m_navigator->resultWindow() == display && display->isVisible()); // not Back
}

void TestChartView::accessKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shiatsuPanel");
    QTest::addColumn<QString>("outcome");

    // The chart buttons take Alt+F and Alt+H from the menu bar's File and Help.
    QTest::newRow("Alt+F presses Foot Chart") << int(Qt::Key_F) << false << "foot chart";
    QTest::newRow("Alt+F twice, still Foot Chart") << int(Qt::Key_F) << false << "foot chart twice";
    QTest::newRow("Alt+H presses Hand Chart") << int(Qt::Key_H) << false << "hand chart";
    QTest::newRow("Alt+B goes back") << int(Qt::Key_B) << false << "back";
    // With the charts out of sight the menu bar has its keys back.
    QTest::newRow("Alt+F on the shiatsu panel opens File") << int(Qt::Key_F) << true << "mnuFile";
    QTest::newRow("Alt+H on the shiatsu panel opens Help") << int(Qt::Key_H) << true << "mnuHelp";
}

// outcome picks the check: a chart in front, going back, or the objectName of the menu popup that
// must open. The window is activated and awaited first because Alt shortcuts are only delivered to
// the active window.
void TestChartView::accessKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shiatsuPanel);
    QFETCH(QString, outcome);

    frmDisplay *display = neckPain();
    QVERIFY(display);
    if (shiatsuPanel)
        display->showResultPanel(display->fraShiatsuResult);
    display->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(display));
    QSignalSpy foot(display->cmdFootChart, &QPushButton::clicked);
    QSignalSpy hand(display->cmdHandChart, &QPushButton::clicked);

    // Hand Chart needs the foot chart in front first, so that Alt+H has something to switch back
    // from. This click also counts in the foot spy, which that branch never reads.
    if (outcome == QLatin1String("hand chart"))
        QTest::mouseClick(display->cmdFootChart, Qt::LeftButton);
    QTest::keyClick(display, Qt::Key(key), Qt::AltModifier);
    // The second Alt+F is sent only after the first press is seen. It must press Foot Chart again
    // rather than open the File menu.
    if (outcome == QLatin1String("foot chart twice")) {
        QTRY_COMPARE(foot.count(), 1);
        QTest::keyClick(display, Qt::Key(key), Qt::AltModifier);
    }

    if (outcome.startsWith(QLatin1String("foot chart"))) {
        QTRY_COMPARE(foot.count(), outcome.endsWith(QLatin1String("twice")) ? 2 : 1);
        QCOMPARE(display->chartStack->currentWidget(), display->frmFootChart);
        QVERIFY(!QApplication::activePopupWidget());
    } else if (outcome == QLatin1String("hand chart")) {
        QTRY_COMPARE(hand.count(), 1);
        QCOMPARE(display->chartStack->currentWidget(), display->frmHandChart);
        QVERIFY(!QApplication::activePopupWidget());
    } else if (outcome == QLatin1String("back")) {
        QTRY_VERIFY(m_navigator->mainWindow());
    } else {
        // The popup must be the menu named by outcome, with no chart button pressed. It is closed
        // so it does not outlive this row.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), outcome);
        QApplication::activePopupWidget()->close();
        QCOMPARE(foot.count() + hand.count(), 0);
    }
}

ZANTOR_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
