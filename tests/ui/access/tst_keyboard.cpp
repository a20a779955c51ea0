// Everything the pointer does, by keyboard: the reflex-point names, the
// links, the menu bars, Enter on the main window's panels, the exit window's
// first focus, and a focus ring that can be seen on every background.

#define QTEST_QPA_MOUSE_HANDLING

#include "Browser.h"
#include "ProgramTest.h"
#include "TestMain.h"

#include "ui/access/FocusRing.h"
#include "ui/access/HighContrast.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/windows/FarewellWindow.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>

namespace {

// Returns the number of the first of reflex-point labels 1 to 8 that holds the keyboard focus, or
// 0 when none of them does, so 0 also means "focus is outside the list".
int focusedLabelNumber(const QWidget *result)
{
    for (int n = 1; n <= 8; ++n) {
        if (reflexPointLabel(result, n)->hasFocus())
            return n;
    }
    return 0;
}

// Presses Tab until `wanted` says the focus is where it should be; false
// when a whole round of the window passes without it.
template<typename Wanted>
bool tabUntil(QWidget *window, Wanted wanted)
{
    // At most 60 presses. Each press goes to whatever widget has the focus, or to the window when
    // nothing does, and `wanted` is checked only after a press, so a focus already in place
    // beforehand is never reported without moving on.
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Tab);
        if (wanted())
            return true;
    }
    return false;
}

// The spots the pointer lights resting on label `number` alone.
QStringList spotsOfLabel(ResultWindow *result, int number)
{
    // Clearing first makes the list hold label `number`'s spots alone, and clearing again
    // afterwards leaves nothing lit for the step that follows.
    result->clearReflexSpots();
    result->lightReflexPoint(number);
    const QStringList lit = litSpots(result);
    result->clearReflexSpots();
    return lit;
}

} // namespace

// Keyboard tests. Each case starts the program through start() and reaches its windows through the
// ProgramTest helpers before sending keys with QTest.
class TestKeyboard : public ProgramTest
{
    Q_OBJECT

private slots:
    void reflexPointsByKeyboard_data();
    void reflexPointsByKeyboard();
    void hiddenNamesAreSkipped();
    void escapeAndLeavingTheListClear();
    void clickLightsWithoutClearing();
    void linksOpenByKey_data();
    void linksOpenByKey();
    void coveredPromotionIsNotReached();
    void f10OpensTheMenuBar_data();
    void f10OpensTheMenuBar();
    void loneAltHighlightsTheMenuBar();
    void chartButtonsKeepTheirAccessKeys();
    void enterRunsThePanelsDefault_data();
    void enterRunsThePanelsDefault();
    void exitWindowComesUpActiveInItsFirstBox();
    void focusRingContrasts_data();
    void focusRingContrasts();

private:
    ResultWindow *ailmentWithFootChart(int position);
};

// Starts the program, opens the ailment at `position` and switches to the foot chart with Alt+F.
// Returns nullptr if the chart stack never shows frmFootChart within the wait, and also when
// lookUpAilment gave none, so every caller must QVERIFY the result.
ResultWindow *TestKeyboard::ailmentWithFootChart(int position)
{
    start();
    ResultWindow *result = lookUpAilment(position);
    if (result) {
        QTest::keyClick(result, Qt::Key_F, Qt::AltModifier);
        auto *charts = control<QStackedWidget>(result, "chartStack");
        if (!QTest::qWaitFor([&] { return charts->currentWidget() == control(result, "frmFootChart"); }))
            return nullptr;
    }
    return result;
}

// Keys are stored as int and cast back to Qt::Key when sent. The rows assume the neck-pain list
// reaches label 3 as its last name: End from 1 lands on 3, and Down from 3 wraps to 1.
void TestKeyboard::reflexPointsByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("Down to the next name") << int(Qt::Key_Down) << 1 << 2;
    QTest::newRow("Up to the one before") << int(Qt::Key_Up) << 3 << 2;
    QTest::newRow("Home to the first") << int(Qt::Key_Home) << 3 << 1;
    QTest::newRow("End to the last") << int(Qt::Key_End) << 1 << 3;
    QTest::newRow("Down from the last wraps") << int(Qt::Key_Down) << 3 << 1;
    QTest::newRow("Tab to the next name") << int(Qt::Key_Tab) << 1 << 2;
}

void TestKeyboard::reflexPointsByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, to);
    ResultWindow *result = ailmentWithFootChart(kNeckPain);
    QVERIFY(result);
    const QStringList firstSpots = spotsOfLabel(result, 1);
    const QStringList fromSpots = spotsOfLabel(result, from);
    const QStringList toSpots = spotsOfLabel(result, to);
    // The move must be observable: both labels light something and light different spots, so
    // landing on the wrong label would also show in the spot comparison.
    QVERIFY(!fromSpots.isEmpty() && !toSpots.isEmpty() && fromSpots != toSpots);

    // Tab into the list: the first name takes the focus and lights its spots.
    QVERIFY(tabUntil(result, [&] { return focusedLabelNumber(result) != 0; }));
    QCOMPARE(focusedLabelNumber(result), 1);
    QCOMPARE(litSpots(result), firstSpots);
    if (from != 1) {
        // End is the only way used to reach `from`, which works because every row starts from 1 or
        // from the last label, 3. For example, "Up to the one before" goes End to 3, then Up to 2.
        QTest::keyClick(reflexPointLabel(result, 1), Qt::Key_End);
        QCOMPARE(focusedLabelNumber(result), from);
    }
    QCOMPARE(litSpots(result), fromSpots);

    // The key goes straight to label `from`, the one just checked to hold the focus.
    QTest::keyClick(reflexPointLabel(result, from), Qt::Key(key));
    QCOMPARE(focusedLabelNumber(result), to);
    // Exactly the new name's spots, as if the pointer had moved across.
    QCOMPARE(litSpots(result), toSpots);
}

void TestKeyboard::hiddenNamesAreSkipped()
{
    start();
    ResultWindow *result = lookUpAilment(kHernia);
    QVERIFY(result);
    // For this ailment label 3 is hidden, which is what the expected order below relies on.
    QVERIFY(!reflexPointLabel(result, 3)->isVisible());
    QVERIFY(tabUntil(result, [&] { return focusedLabelNumber(result) != 0; }));
    QCOMPARE(focusedLabelNumber(result), 1);
    QList<int> order{1};
    // Four Down presses from label 1 record 2, 4 and 5, then wrap back to 1, proving both the
    // skipping and the wrap past the hidden and empty labels.
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        order << focusedLabelNumber(result);
    }
    // 3 and 6 are hidden with the hand chart, 7 and 8 are empty.
    QCOMPARE(order, (QList<int>{1, 2, 4, 5, 1}));
}

void TestKeyboard::escapeAndLeavingTheListClear()
{
    ResultWindow *result = ailmentWithFootChart(kNeckPain);
    QVERIFY(result);
    // Recorded so it can be shown afterwards that Escape left the chart in front unchanged.
    QWidget *chartInFront = control<QStackedWidget>(result, "chartStack")->currentWidget();
    QVERIFY(tabUntil(result, [&] { return focusedLabelNumber(result) == 2; }));
    QVERIFY(!litSpots(result).isEmpty());

    // Escape clears, and is not taken for the window's Esc (Foot Chart).
    QTest::keyClick(reflexPointLabel(result, 2), Qt::Key_Escape);
    QVERIFY(litSpots(result).isEmpty());
    QCOMPARE(focusedLabelNumber(result), 2);
    QCOMPARE(control<QStackedWidget>(result, "chartStack")->currentWidget(), chartInFront);

    // Lit again by moving on, then cleared by leaving the list.
    QTest::keyClick(reflexPointLabel(result, 2), Qt::Key_Down);
    QVERIFY(!litSpots(result).isEmpty());
    // After Down from 2 the focus is on label 3, the last reachable name, so Tab leaves the list
    // here instead of moving to another name as it does from label 1.
    QTest::keyClick(reflexPointLabel(result, 3), Qt::Key_Tab);
    QCOMPARE(focusedLabelNumber(result), 0);
    QVERIFY(litSpots(result).isEmpty());
}

void TestKeyboard::clickLightsWithoutClearing()
{
    ResultWindow *result = ailmentWithFootChart(kNeckPain);
    QVERIFY(result);
    // Lit by the pointer over label 1, then a click on label 2: the pointer's
    // rules stand, so nothing is cleared on the way.
    result->lightReflexPoint(1);
    const QStringList one = litSpots(result);
    const QStringList two = spotsOfLabel(result, 2);
    result->lightReflexPoint(1);
    QLabel *label = reflexPointLabel(result, 2);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(label->hasFocus());
    // The expected value is the union of both labels' spots, with duplicates removed and sorted,
    // which is the form the comparison requires litSpots to report.
    QStringList both = one + two;
    both.removeDuplicates();
    both.sort();
    QCOMPARE(litSpots(result), both);
}

void TestKeyboard::linksOpenByKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("page");
    // `page` is only checked as a substring of the single URL opened, so each row shares the same
    // "page=" check.
    QTest::newRow("main banner, Enter") << "frmMain" << "Label61" << int(Qt::Key_Return) << "page=";
    QTest::newRow("main promotion, Space") << "frmMain" << "lblFullBrand" << int(Qt::Key_Space) << "page=";
    QTest::newRow("result banner, Enter") << "frmDisplay" << "Label61" << int(Qt::Key_Return) << "page=";
    QTest::newRow("result promotion, keypad Enter") << "frmDisplay" << "lblFullBrand" << int(Qt::Key_Enter)
                                                    << "page=";
    QTest::newRow("exit window, Enter") << "frmFarewell" << "lblGoToHome" << int(Qt::Key_Return) << "page=";
}

void TestKeyboard::linksOpenByKey()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(int, key);
    QFETCH(QString, page);
    // Browser lives for the whole test; after the key press its `opened` list must hold exactly
    // one URL.
    Browser browser;
    start();
    QWidget *shown = mainWindow();
    if (window == QLatin1String("frmDisplay")) {
        shown = lookUpAilment(kNeckPain);
    } else if (window == QLatin1String("frmFarewell")) {
        // Closing the main window and letting events settle is what brings up the farewell window,
        // which is then fetched from the navigator.
        mainWindow()->close();
        settle();
        shown = navigator().farewellWindow();
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto *label = control<LinkLabel>(shown, link);
    label->raise(); // the promotion in front, whichever the start-up chose
    QVERIFY(tabUntil(shown, [&] { return label->hasFocus(); }));
    QTest::keyClick(label, Qt::Key(key));
    QCOMPARE(browser.opened.size(), 1);
    QVERIFY(browser.opened.first().toString().contains(page));
    // The window stays as it was, the link keeps the focus.
    QVERIFY(label->hasFocus());
}

// lblFullBrand and lblCobrand sit on top of each other on the main window. Whichever is lowered
// must stay out of the Tab order for all 60 presses, and it becomes reachable again once raised.
void TestKeyboard::coveredPromotionIsNotReached()
{
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    auto *front = control<LinkLabel>(main, "lblFullBrand");
    auto *behind = control<LinkLabel>(main, "lblCobrand");
    front->raise();
    QVERIFY(behind->isCovered());
    QVERIFY(!tabUntil(main, [&] { return behind->hasFocus(); }));
    behind->raise();
    QVERIFY(front->isCovered());
    QVERIFY(tabUntil(main, [&] { return behind->hasFocus(); }));
}

void TestKeyboard::f10OpensTheMenuBar_data()
{
    // True runs the case on the result window of neck pain, false on the main window.
    QTest::addColumn<bool>("result");
    QTest::newRow("main window") << false;
    QTest::newRow("result window") << true;
}

void TestKeyboard::f10OpensTheMenuBar()
{
    QFETCH(bool, result);
    start();
    QMainWindow *window = mainWindow();
    if (result)
        window = lookUpAilment(kNeckPain);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::keyClick(window, Qt::Key_F10);
    // The popup opens through the event loop, so it is waited for with QTRY before it is read.
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(menu->objectName(), QStringLiteral("mnuFile"));
    // The keyboard walks on to View, into its Language submenu, then on to Help.
    QTest::keyClick(menu, Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuView"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuLanguage"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuHelp"));
    // Escape closes the open popup so that no menu stays up after the case ends.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void TestKeyboard::loneAltHighlightsTheMenuBar()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    // Alt is pressed and released on its own, with no other key, on whatever widget has the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTRY_VERIFY(result->menuBar()->hasFocus());
    // Exactly the menu bar's first action must be highlighted, the one that Enter then opens as
    // mnuFile.
    QCOMPARE(result->menuBar()->activeAction(), result->menuBar()->actions().first());
    // Enter then opens the highlighted menu.
    QTest::keyClick(result->menuBar(), Qt::Key_Return);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("mnuFile"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

void TestKeyboard::chartButtonsKeepTheirAccessKeys()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    auto *charts = control<QStackedWidget>(result, "chartStack");
    // Alt+F and Alt+H must switch charts. The closing check that no popup is open shows that
    // neither key was taken by the menu bar as a menu's access key.
    QTest::keyClick(result, Qt::Key_F, Qt::AltModifier);
    QTRY_COMPARE(charts->currentWidget(), control(result, "frmFootChart"));
    QTest::keyClick(result, Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(charts->currentWidget(), control(result, "frmHandChart"));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestKeyboard::enterRunsThePanelsDefault_data()
{
    QTest::addColumn<QString>("method");  // option chosen first ("" for none)
    QTest::addColumn<QString>("focus");   // control with the focus when Enter is pressed
    QTest::addColumn<QString>("outcome"); // panel in front afterwards, or "result"
    // The first row has no option set beforehand; its focus name starts with "Opt", so Proceed is
    // not clicked and Enter is pressed on the method panel itself.
    QTest::newRow("method panel: Proceed") << "" << "OptShiatsuSelfMassage" << "fraShiatsu";
    QTest::newRow("method panel, Reflexology: Proceed") << "optReflexology" << "optReflexology"
                                                        << "fraReflexology";
    QTest::newRow("ailment panel: Show Reflexology Points") << "optReflexology" << "cmbDiseaseName"
                                                            << "result";
    QTest::newRow("goal panel: Show Massage Technique") << "OptShiatsuSelfMassage" << "cmbShiatsuList"
                                                        << "result";
    QTest::newRow("ailment panel, Back focused: Back") << "optReflexology" << "cmdReflexologyBack"
                                                       << "fraMain";
}

void TestKeyboard::enterRunsThePanelsDefault()
{
    QFETCH(QString, method);
    QFETCH(QString, focus);
    QFETCH(QString, outcome);
    start();
    MainWindow *main = mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(main));
    // Checking an option chooses the method before any panel changes.
    if (!method.isEmpty())
        control<QAbstractButton>(main, method)->setChecked(true);
    // Proceed is clicked only when the focused control lives on a later panel. "cmbDiseaseName"
    // differs from "optReflexology" and does not start with "Opt", so it is clicked.
    // "optReflexology" (lower case o) is skipped only because it equals `method`.
    if (focus != method && !focus.startsWith(QLatin1String("Opt")))
        control<QAbstractButton>(main, "cmdProceed")->click();
    QWidget *focused = control(main, focus);
    // The focus is given as by Tab, the way a keyboard user reaches the control.
    focused->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused, Qt::Key_Return);
    settle();
    if (outcome == QLatin1String("result")) {
        QVERIFY(resultWindow());
        QTRY_VERIFY(resultWindow()->isVisible());
        // When the result window is shown, the main window must be gone.
        QVERIFY(!mainWindow());
    } else {
        QCOMPARE(control<QStackedWidget>(main, "panelStack")->currentWidget()->objectName(), outcome);
    }
}

void TestKeyboard::exitWindowComesUpActiveInItsFirstBox()
{
    start();
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    mainWindow()->close();
    settle();
    FarewellWindow *farewell = navigator().farewellWindow();
    QVERIFY(farewell);
    QVERIFY(QTest::qWaitForWindowActive(farewell));
    auto *name = control<QLineEdit>(farewell, "txtName");
    QTRY_VERIFY(name->hasFocus());
    // Ready for typing: the designed text is selected and gives way.
    QCOMPARE(name->selectedText(), QStringLiteral("Your Name"));
    QTest::keyClicks(name, "Ann");
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    // Emptied, the box shows its field's name as a hint.
    name->clear();
    // Once emptied, the box keeps the same words as its placeholder.
    QCOMPARE(name->placeholderText(), QStringLiteral("Your Name"));
}

void TestKeyboard::focusRingContrasts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    // A control on each background of the designs.
    QTest::newRow("option on dark red") << "frmMain" << "OptShiatsuSelfMassage";
    QTest::newRow("banner link on dark red") << "frmMain" << "Label61";
    QTest::newRow("button on white") << "frmMain" << "cmdProceed";
    QTest::newRow("promotion link") << "frmMain" << "lblFullBrand";
    QTest::newRow("result banner link") << "frmDisplay" << "Label61";
    QTest::newRow("reflex point on white") << "frmDisplay" << "lblReflexPoints1";
    QTest::newRow("chart button") << "frmDisplay" << "cmdHandChart";
    QTest::newRow("text box with scroll bar") << "frmDisplay" << "txtEffectedArea";
    QTest::newRow("back on dark red") << "frmDisplay" << "CmdBaCk";
    QTest::newRow("exit link on dark blue") << "frmFarewell" << "lblGoToHome";
    QTest::newRow("exit form box") << "frmFarewell" << "txtEmail";
    QTest::newRow("check box") << "frmFarewell" << "Check1";
    QTest::newRow("zoom window button") << "ChartZoomWindow" << "cmdZoomIn";
}

void TestKeyboard::focusRingContrasts()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    start();
    QWidget *shown = mainWindow();
    if (window == QLatin1String("frmDisplay")) {
        shown = lookUpAilment(kNeckPain);
    } else if (window == QLatin1String("frmFarewell")) {
        mainWindow()->close();
        settle();
        shown = navigator().farewellWindow();
    } else if (window == QLatin1String("ChartZoomWindow")) {
        QWidget *result = lookUpAilment(kNeckPain);
        QVERIFY(result);
        settle(); // the hand-over from the main window done
        ::control<QAction>(result, "mnuZoomChart")->trigger();
        // The zoom window is looked up as a child of the result window by the object name in the
        // `window` column.
        shown = result->findChild<QWidget *>(window);
        // The offscreen platform leaves the keyboard with the result window
        // when one of its own windows opens; a desktop hands it over.
        QVERIFY(shown);
        QApplication::setActiveWindow(shown);
    }
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QWidget *target = ::control(shown, control);

    // The window before and after the control takes the focus by Tab.
    QWidget *away = shown->focusWidget() == target ? nullptr : shown->focusWidget();
    if (!away) {
        QTest::keyClick(target, Qt::Key_Tab);
        away = shown->focusWidget();
    }
    // Proves the target is reachable by Tab at all before the ring is measured.
    QVERIFY(tabUntil(shown, [&] { return target->hasFocus(); }));
    away->setFocus(Qt::MouseFocusReason); // no ring
    QApplication::processEvents();
    // The "before" image has the focus away from the target, given by mouse, so it shows the
    // background with no ring.
    const QImage before = shown->grab().toImage();
    target->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // The first FocusRing child found must be the one tracking the target, and it must be showing.
    auto *ring = shown->findChild<FocusRing *>();
    QVERIFY(ring);
    QCOMPARE(ring->control(), target);
    QVERIFY(ring->isVisible());
    const QImage after = shown->grab().toImage();
    // Grabbed images are in device pixels, so logical points are scaled by this ratio before
    // pixels are read.
    const qreal dpr = after.devicePixelRatio();

    // All round the ring, one of its bands stands out 3:1 from what was there.
    const QRect box(ring->mapTo(shown, QPoint(0, 0)), ring->size());
    const int b = FocusRing::kBandWidth;
    const int thickness = FocusRing::kBands * b;
    // Both sides must exceed twice the ring's thickness so that a non-empty stretch is left
    // between the corners to sample. The ring must also lie wholly inside the window so every
    // sample falls inside both images.
    QVERIFY(box.width() > 2 * thickness && box.height() > 2 * thickness);
    QVERIFY(shown->rect().contains(box));
    const auto contrastAt = [&](QPoint p) {
        const QPoint px = (QPointF(p) * dpr).toPoint();
        return ui::contrastRatio(before.pixelColor(px), after.pixelColor(px));
    };
    // Across each side (inward steps), at points clear of the corners.
    QList<QPair<QPoint, QPoint>> across; // first band's point, step inwards
    for (int i = 0; i <= 6; ++i) {
        // Seven points per side, spread between the corner zones. i = 0 gives box.left() +
        // thickness, and i = 6 gives box.left() + box.width() - thickness - 1, which is
        // box.right() - thickness, so both ends stay `thickness` clear of a corner.
        const int x = box.left() + thickness + (box.width() - 2 * thickness - 1) * i / 6;
        const int y = box.top() + thickness + (box.height() - 2 * thickness - 1) * i / 6;
        // Each sample starts on the outer edge and steps inward by one band width, so band k is
        // read at start + k * step, one point in each band.
        across << qMakePair(QPoint(x, box.top()), QPoint(0, b));
        across << qMakePair(QPoint(x, box.bottom()), QPoint(0, -b));
        across << qMakePair(QPoint(box.left(), y), QPoint(b, 0));
        across << qMakePair(QPoint(box.right(), y), QPoint(-b, 0));
    }
    // Only the best band at each point must reach 3:1, so a ring can contrast through either its
    // outer or inner band depending on the background.
    for (const auto &[start, step] : across) {
        double best = 0;
        for (int band = 0; band < FocusRing::kBands; ++band)
            best = std::max(best, contrastAt(start + band * step));
        // The failure names the sampled point and its best ratio to two decimals, so it is clear
        // which side fell short.
        if (best < 3.0)
            QFAIL(qPrintable(QStringLiteral("ring at %1,%2 contrasts only %3:1")
                                 .arg(start.x()).arg(start.y()).arg(best, 0, 'f', 2)));
    }
}

// TestKeyboard is declared in this .cpp, so its moc output is included after it for Q_OBJECT to
// link.
ZANTOR_TEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
