// From a chart back to its ailments: clicking a spot of the result window's
// charts names the reflex point there and lists exactly the ailments whose
// reflex points include it, as the catalogue says (worked out here from the
// data); choosing one shows it in the window's place. Pointer moves keep
// their designed meaning.

#define QTEST_QPA_MOUSE_HANDLING

#include "ProgramTest.h"
#include "TestMain.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "reflexology/SpotCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/windows/ResultWindow.h"

#include <QLabel>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>

using namespace reflexology;

namespace {

// Maps a picture to the object name of its `ChartView`; `Hands`, or any value outside the switch,
// ends up as "Picture6".
const char *chartOf(ChartPicture picture)
{
    switch (picture) {
    case ChartPicture::RightSole:
        return "Picture1";
    case ChartPicture::LeftSole:
        return "Picture2";
    case ChartPicture::FootSides:
        return "Picture3";
    case ChartPicture::Hands:
        break;
    }
    return "Picture6";
}

// Linear search of `kReflexPoints`. The caption is a `std::string_view`, so its size is passed
// explicitly. An unknown caption stops the whole run through `qFatal` instead of returning.
const ReflexPoint &pointNamed(const QString &caption)
{
    for (const ReflexPoint &p : kReflexPoints) {
        if (QLatin1String(p.caption.data(), qsizetype(p.caption.size())) == caption)
            return p;
    }
    qFatal("no point %s", qPrintable(caption));
}

// Two spots are the same when they share picture and index; nothing else is compared.
bool sameSpot(const SpotRef &a, const SpotRef &b)
{
    return a.picture == b.picture && a.index == b.index;
}

// What the catalogue says of a spot: the captions of every point that
// lights it, and the names of every ailment that lists one of them.
struct Expected {
    QStringList points;
    QStringList ailments;
};

// Two passes. The first collects every point having at least one spot equal to `spot`, in
// catalogue order; the break keeps a point from being added twice. The second adds each ailment
// once, in `kAilments` order, when any of its reflex point captions is among those collected.
Expected fromCatalogue(const SpotRef &spot)
{
    Expected expected;
    QList<std::string_view> captions;
    for (const ReflexPoint &p : kReflexPoints) {
        for (const SpotRef &s : spotsOf(p)) {
            if (sameSpot(s, spot)) {
                captions << p.caption;
                expected.points << toQString(p.caption);
                break;
            }
        }
    }
    for (const Ailment &a : kAilments) {
        for (std::string_view caption : a.reflexPoints) {
            // Compares caption contents as `string_view`s, not addresses.
            if (captions.contains(caption)) {
                expected.ailments << toQString(a.pickerEntry);
                break;
            }
        }
    }
    return expected;
}

// Item texts in row order, so comparisons check order as well as content.
QStringList listed(const QListWidget *list)
{
    QStringList names;
    for (int r = 0; r < list->count(); ++r)
        names << list->item(r)->text();
    return names;
}

} // namespace

class TestChartLookup : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
    void clickedSpotListsItsAilments_data();
    void clickedSpotListsItsAilments();
    void zoneAroundASpotCounts();
    void clickInTheOpenHidesTheCard();
    void choosingAnAilmentShowsIt();
    void hoverStaysAsDesigned();

private:
    // Hands come forward with `cmdHandChart`; all three foot pictures share `cmdFootChart`.
    void bringChartForward(ResultWindow *result, ChartPicture picture)
    {
        const char *button = picture == ChartPicture::Hands ? "cmdHandChart" : "cmdFootChart";
        QTest::mouseClick(control<QPushButton>(result, button), Qt::LeftButton);
    }
};

// Each test starts from a freshly started program.
void TestChartLookup::init()
{
    ProgramTest::init();
    start();
}

void TestChartLookup::clickedSpotListsItsAilments_data()
{
    QTest::addColumn<QString>("point");
    QTest::newRow("neck: five foot spots, four hand spots") << "(5) Neck";
    QTest::newRow("stomach and duodenum, shared with duodenum") << "(18) Stomach and Duodenum";
    QTest::newRow("ears, whose hand spots eyes share") << "(8) Ears";
    QTest::newRow("ovaries, one spot with testes") << "(49) Ovaries";
    QTest::newRow("rectum: foot chart only") << "(41) Rectum";
    QTest::newRow("shoulder: one ailment") << "(11) Shoulder";
    QTest::newRow("lymph areas: five ailments") << "(6) Lymph areas";
    QTest::newRow("uterus, whose hand spot the prostate shares") << "(42) Uterus";
}

void TestChartLookup::clickedSpotListsItsAilments()
{
    QFETCH(QString, point);
    // The neck pain window shows every chart; the point under test need not be one of neck pain's,
    // since any spot can be clicked.
    ResultWindow *result = neckPain();
    QVERIFY(result);
    auto *card = control(result, "fraChartPoint");
    int clicked = 0;
    for (const SpotRef &spot : spotsOf(pointNamed(point))) {
        bringChartForward(result, spot.picture);
        auto *chart = control<ChartView>(result, chartOf(spot.picture));
        // `spot.index` from the catalogue indexes the view's `spots()`, so both must keep the same
        // order.
        const ChartSpot *target = chart->spots().at(spot.index);
        const QPoint centre = chart->spotCircle(target, chart->rect()).center().toPoint();
        // `spotAt` returns the topmost spot, so a covered spot cannot be reached by clicking its
        // centre and is skipped.
        if (chart->spotAt(centre) != target)
            continue; // another spot lies over this one's centre
        QTest::mouseClick(chart, Qt::LeftButton, {}, centre);
        ++clicked;
        const Expected expected = fromCatalogue(spot);
        // Retried, because the card may appear only after queued events are processed.
        QTRY_VERIFY(card->isVisible());
        // The label holds one caption per line, in catalogue order.
        QCOMPARE(control<QLabel>(card, "lblChartPoint")->text().split(QLatin1Char('\n')), expected.points);
        QCOMPARE(listed(control<QListWidget>(card, "lstChartPointAilments")), expected.ailments);
        // Beside the chart in front, not over the reflex-point labels.
        const QWidget *panel = control<QStackedWidget>(result, "chartStack")->currentWidget();
        // The panel's rectangle, mapped into window coordinates, must hold the card's geometry.
        QVERIFY(QRect(panel->mapTo(result, QPoint(0, 0)), panel->size()).contains(card->geometry()));
    }
    // Fails when every spot of the point was skipped, which would otherwise pass with nothing
    // tested.
    QVERIFY(clicked > 0);
}

void TestChartLookup::zoneAroundASpotCounts()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    auto *chart = control<ChartView>(result, "Picture6");
    // The stomach's place, shpHand(1), is 25 x 17 pixels, its circle 17
    // across: beside the circle, still on the place.
    const QRectF circle = chart->spotCircle(chart->spots().at(1), chart->rect());
    // The circle is 17 across (radius 8.5), so 10 pixels right of its centre lies outside it. The
    // place is 25 wide (half 12.5), so that point is still on the place.
    const QPoint beside = (circle.center() + QPointF(10, 0)).toPoint();
    // No spot circle is there, yet the click below must still open the stomach's card: clicks
    // count the whole place.
    QVERIFY(!chart->spotAt(beside));
    QTest::mouseClick(chart, Qt::LeftButton, {}, beside);
    auto *card = control(result, "fraChartPoint");
    QTRY_VERIFY(card->isVisible());
    QVERIFY(control<QLabel>(card, "lblChartPoint")->text().contains(QLatin1String("(18) Stomach and Duodenum")));
}

void TestChartLookup::clickInTheOpenHidesTheCard()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    auto *chart = control<ChartView>(result, "Picture6");
    const QRectF neck = chart->spotCircle(chart->spots().at(33), chart->rect());
    QTest::mouseClick(chart, Qt::LeftButton, {}, neck.center().toPoint());
    auto *card = control(result, "fraChartPoint");
    QTRY_VERIFY(card->isVisible());
    // A click at (2, 2), where no place lies, must hide the card.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(!card->isVisible());
    // And the card goes when its chart goes to the back.
    QTest::mouseClick(chart, Qt::LeftButton, {}, neck.center().toPoint());
    QTRY_VERIFY(card->isVisible());
    QTest::mouseClick(control<QPushButton>(result, "cmdFootChart"), Qt::LeftButton);
    // No retry: the card is already hidden once the foot chart button's click returns.
    QVERIFY(!card->isVisible());
}

void TestChartLookup::choosingAnAilmentShowsIt()
{
    // Watched: once deleted, its address may be the next window's.
    const QPointer<ResultWindow> result = neckPain();
    QVERIFY(result);
    // Recorded so the ailment's window can be checked to open at the same position.
    const QPoint place = result->pos();
    auto *chart = control<ChartView>(result, "Picture6");
    // The shoulder: FROZEN SHOULDER only.
    const QRectF shoulder = chart->spotCircle(chart->spots().at(16), chart->rect());
    QTest::mouseClick(chart, Qt::LeftButton, {}, shoulder.center().toPoint());
    auto *list = control<QListWidget>(result, "lstChartPointAilments");
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(listed(list), QStringList{"FROZEN SHOULDER"});
    // `visualItemRect` is in viewport coordinates, so the click goes to the viewport.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();

    ResultWindow *shown = resultWindow();
    // The `QPointer` reads null if the old window was deleted, and a new window must be a
    // different object.
    QVERIFY(shown && shown != result.data());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(shown->pos(), place);
    // Choosing an ailment goes straight to its result window, without passing through the main
    // window.
    QVERIFY(!mainWindow());
    QCOMPARE(control<QLabel>(shown, "lblReflexPoints6")->text(), QStringLiteral("(11) Shoulder"));
    QCOMPARE(control<QLabel>(shown, "lblReflexPoints1")->text(), QStringLiteral("(27) Waist"));
    // The new window opens with the hand chart in front.
    QCOMPARE(control<QStackedWidget>(shown, "chartStack")->currentWidget(), control(shown, "frmHandChart"));
}

void TestChartLookup::hoverStaysAsDesigned()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    auto *chart = control<ChartView>(result, "Picture6");
    const QRectF neck = chart->spotCircle(chart->spots().at(33), chart->rect());
    QTest::mouseClick(chart, Qt::LeftButton, {}, neck.center().toPoint());
    QTRY_VERIFY(control(result, "fraChartPoint")->isVisible());
    // Resting on the label lights its spots; the hand chart clears them.
    auto *label = control<QLabel>(result, "lblReflexPoints1");
    // Hovering a reflex point label lights that point's spots, including the neck's hand spot 33.
    QTest::mouseMove(label, label->rect().center());
    QTRY_VERIFY(!litSpots(result).isEmpty());
    QVERIFY(litSpots(result).contains(QStringLiteral("shpHand(33)")));
    // A move onto the hand chart itself clears every lit spot.
    QTest::mouseMove(chart, QPoint(3, 3));
    QTRY_VERIFY(litSpots(result).isEmpty());
}

ZANTOR_TEST_MAIN(TestChartLookup)
#include "tst_chartlookup.moc"
