// The charts of the result window: its set-up, the chart buttons, which
// pointer moves clear the lit spots - real moves, window first, as the
// pointer travels on a screen - and the chart's drawing, on screen and at
// any size.

#define QTEST_QPA_MOUSE_HANDLING

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/windows/MainWindow.h"
#include "ui/windows/ResultWindow.h"

#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QTabWidget>

using reflexology::ChartPicture;

namespace {

qsizetype litCount(const QWidget *result)
{
    return litSpots(result).size();
}

ChartSpot *spotNamed(const QWidget *result, const char *name)
{
    return control<ChartSpot>(result, name);
}

// The chart a spot lies on: the view that owns it.
const ChartView *chartOf(const ChartSpot *spot)
{
    return qobject_cast<const ChartView *>(spot->parent());
}

ChartSpot *handSpot(const QWidget *result, int index)
{
    return control<ChartView>(result, "Picture6")->spots().at(index);
}

// A point of the window where `widget` itself (not a child) is under the pointer.
std::optional<QPoint> exposedPoint(QWidget *window, QWidget *widget)
{
    const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            if (window->rect().contains(x, y) && window->childAt(x, y) == widget)
                return QPoint(x, y);
        }
    }
    return std::nullopt;
}

} // namespace

class TestChartView : public ProgramTest
{
    Q_OBJECT

private slots:
    void init();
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
    void paintsWhatTheScreenShows_data();
    void paintsWhatTheScreenShows();
    void paintsAtAnySize();
    void everySpotLiesOnThePaintedChart_data();
    void everySpotLiesOnThePaintedChart();
    void spotUnderAPosition();
};

void TestChartView::init()
{
    ProgramTest::init();
    start();
}

void TestChartView::windowSetUp()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QCOMPARE(control<QTabWidget>(result, "sstabMain")->currentIndex(), 0);
    QCOMPARE(control<QTabWidget>(result, "sstabTech")->currentIndex(), 0);
    QCOMPARE(control<QTabWidget>(result, "sstabEffects")->currentIndex(), 0);
    QCOMPARE(chartInFront(result), control(result, "frmHandChart"));
    QCOMPARE(litCount(result), 0);
    // The Hand Chart button is first in the tab order: it has the focus.
    QTRY_COMPARE(QApplication::focusWidget(), control(result, "cmdHandChart"));
    QCOMPARE(control(result, "cmdHandChart")->nextInFocusChain(), control(result, "cmdFootChart"));
    // Only "(5) Neck" is offered while the hand chart is in front.
    QVERIFY(control(result, "lblReflexPoints1")->isVisible());
    QVERIFY(!control(result, "lblReflexPoints2")->isVisible());
    QVERIFY(!control(result, "lblReflexPoints3")->isVisible());
}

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

    ResultWindow *result = neckPain();
    QVERIFY(result);
    if (chartInFrontIsFoot)
        QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);

    QWidget *neck = control(result, "lblReflexPoints1");
    QTest::mouseMove(neck, QPoint(5, 8));
    QTest::mouseMove(neck, QPoint(8, 8));
    const int lit = litCount(result);
    QCOMPARE(lit, 9); // four hand spots, five foot spots

    QWidget *target = control(result, area);
    QWidget *targetChild = area == QLatin1String("txtEffectedArea")
        ? static_cast<QPlainTextEdit *>(target)->viewport() // what lies under the pointer
        : target;
    const std::optional<QPoint> point = exposedPoint(result, targetChild);
    QVERIFY2(point, "no point of the area is under the pointer");
    QTest::mouseMove(result, *point);
    QCOMPARE(litCount(result), clears ? 0 : lit);
}

void TestChartView::labelToLabelKeepsBoth()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton); // shows labels 2 and 3
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(8, 8));
    QCOMPARE(litCount(result), 9);
    // Straight onto the next label, with no move over the panel in between.
    QTest::mouseMove(control(result, "lblReflexPoints2"), QPoint(8, 8));
    QCOMPARE(litCount(result), 9 + 2); // and the sacral spots
    QVERIFY(spotNamed(result, "shpNeck1Of5")->isLit());
    QVERIFY(spotNamed(result, "shpSacrl2Of2")->isLit());
    // Moving on over the panel clears both.
    const std::optional<QPoint> panel = exposedPoint(result, control(result, "Frame4"));
    QVERIFY(panel);
    QTest::mouseMove(result, *panel);
    QCOMPARE(litCount(result), 0);
}

void TestChartView::spotsOnTheChartBehindShowWhenItComesForward()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(8, 8));
    ChartSpot *neck = spotNamed(result, "shpNeck1Of5");
    QVERIFY(neck->isLit());                // lit,
    QVERIFY(!chartOf(neck)->isVisible()); // behind the hand chart
    // Straight onto the button (the strip does not clear) and press it.
    QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);
    QVERIFY(chartOf(neck)->isVisible());
    QVERIFY(neck->isLit());
    QVERIFY(handSpot(result, 33)->isLit());
    QVERIFY(!chartOf(handSpot(result, 33))->isVisible());
}

void TestChartView::chartButtonToolTips()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QWidget *foot = control(result, "cmdFootChart");
    QWidget *hand = control(result, "cmdHandChart");
    QTest::mouseMove(foot, QPoint(10, 10));
    QTest::mouseMove(foot, QPoint(12, 10));
    QCOMPARE(foot->toolTip(), QStringLiteral("Click here to see the reflex points on Foot Chart"));
    QTest::mouseMove(hand, QPoint(10, 10));
    QTest::mouseMove(hand, QPoint(12, 10));
    QCOMPARE(hand->toolTip(), QStringLiteral("Click here to see the reflex points on Hand Chart"));
}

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

void TestChartView::enterAndEscapePressFootChart()
{
    QFETCH(int, key);
    QFETCH(QString, focus);
    QFETCH(bool, shiatsuPanel);

    ResultWindow *result = neckPain();
    QVERIFY(result);
    if (shiatsuPanel) // as a goal's result shows it
        control<QStackedWidget>(result, "resultStack")->setCurrentWidget(control(result, "fraShiatsuResult"));
    QWidget *focused = control(result, focus);
    focused->setFocus();
    QSignalSpy pressed(control<QPushButton>(result, "cmdFootChart"), &QPushButton::clicked);
    QTest::keyClick(focused, Qt::Key(key));
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(chartInFront(result), control(result, "frmFootChart"));
    QVERIFY(resultWindow() == result && result->isVisible()); // not Back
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

void TestChartView::accessKeys()
{
    QFETCH(int, key);
    QFETCH(bool, shiatsuPanel);
    QFETCH(QString, outcome);

    ResultWindow *result = neckPain();
    QVERIFY(result);
    if (shiatsuPanel) // as a goal's result shows it
        control<QStackedWidget>(result, "resultStack")->setCurrentWidget(control(result, "fraShiatsuResult"));
    result->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(result));
    QSignalSpy foot(control<QPushButton>(result, "cmdFootChart"), &QPushButton::clicked);
    QSignalSpy hand(control<QPushButton>(result, "cmdHandChart"), &QPushButton::clicked);

    if (outcome == QLatin1String("hand chart"))
        QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);
    QTest::keyClick(result, Qt::Key(key), Qt::AltModifier);
    if (outcome == QLatin1String("foot chart twice")) {
        QTRY_COMPARE(foot.count(), 1);
        QTest::keyClick(result, Qt::Key(key), Qt::AltModifier);
    }

    if (outcome.startsWith(QLatin1String("foot chart"))) {
        QTRY_COMPARE(foot.count(), outcome.endsWith(QLatin1String("twice")) ? 2 : 1);
        QCOMPARE(chartInFront(result), control(result, "frmFootChart"));
        QVERIFY(!QApplication::activePopupWidget());
    } else if (outcome == QLatin1String("hand chart")) {
        QTRY_COMPARE(hand.count(), 1);
        QCOMPARE(chartInFront(result), control(result, "frmHandChart"));
        QVERIFY(!QApplication::activePopupWidget());
    } else if (outcome == QLatin1String("back")) {
        QTRY_VERIFY(mainWindow());
    } else {
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), outcome);
        QApplication::activePopupWidget()->close();
        QCOMPARE(foot.count() + hand.count(), 0);
    }
}

// The chart as the screen shows it: the artwork, drawn at its natural size
// from the box's top-left corner and clipped to the box, with the lit spots
// as opaque red circles of diameter min(width, height) in their rectangles.
// Made here from the SVG files and the layout, independently of the chart.
static QImage referenceChart(ChartPicture picture, const QStringList &layers, const QList<ChartSpot *> &lit)
{
    const QSize box = toPixels(reflexology::pictureBox(picture)).size();
    QImage layersImage;
    for (const QString &layer : layers) {
        QSvgRenderer renderer(layer);
        if (layersImage.isNull()) {
            layersImage = QImage(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
            layersImage.fill(Qt::transparent);
        }
        QPainter p(&layersImage);
        renderer.render(&p, QRectF(QPointF(0, 0), renderer.defaultSize()));
    }
    QImage image(box, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.drawImage(0, 0, layersImage);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    for (const ChartSpot *spot : lit) {
        const QRectF r = toPixels(spot->place());
        const qreal d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    }
    return image;
}

static QImage painted(const ChartView *chart, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    chart->paint(p, QRectF(QPointF(0, 0), size));
    return image;
}

void TestChartView::paintsWhatTheScreenShows_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QStringList>("layers");
    QTest::addColumn<bool>("footChart");

    QTest::newRow("sole of the right foot") << "Picture1" << QStringList{":/charts/foot-right-sole.svg"} << true;
    QTest::newRow("sole of the left foot") << "Picture2" << QStringList{":/charts/foot-left-sole.svg"} << true;
    QTest::newRow("sides of the foot") << "Picture3" << QStringList{":/charts/foot-sides.svg"} << true;
    QTest::newRow("hands") << "Picture6"
                           << QStringList{":/charts/hands.svg", ":/charts/hands-callouts.svg"} << false;
}

void TestChartView::paintsWhatTheScreenShows()
{
    QFETCH(QString, picture);
    QFETCH(QStringList, layers);
    QFETCH(bool, footChart);

    // "(5) Neck" has spots on every picture.
    ResultWindow *result = neckPain();
    QVERIFY(result);
    if (footChart)
        QTest::mouseClick(control(result, "cmdFootChart"), Qt::LeftButton);
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(5, 8));
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(8, 8));
    auto *chart = control<ChartView>(result, picture);
    QList<ChartSpot *> lit;
    for (ChartSpot *spot : chart->spots()) {
        if (spot->isLit())
            lit << spot;
    }
    QVERIFY(!lit.isEmpty());

    const QImage onScreen = chart->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At the designed size the routine draws what the widget shows ...
    QImage drawn(chart->size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(chart->palette().color(chart->backgroundRole()));
    {
        QPainter p(&drawn);
        chart->paint(p, chart->rect());
    }
    QCOMPARE(drawn, onScreen);
    // ... and what the chart has always looked like.
    QImage reference(chart->size(), QImage::Format_ARGB32_Premultiplied);
    reference.fill(chart->palette().color(chart->backgroundRole()));
    {
        QPainter p(&reference);
        p.drawImage(0, 0, referenceChart(chart->picture(), layers, lit));
    }
    // The labels ("Left", "inner side", ...) are written over it, each in
    // its place.
    for (const reflexology::ChartLabelPlace &label : reflexology::labelsOn(chart->picture())) {
        const QRect box = toPixels(label.rect).adjusted(-30, -4, 30, 4) & reference.rect();
        QVERIFY(onScreen.copy(box) != reference.copy(box));
        QPainter(&reference).drawImage(box.topLeft(), onScreen.copy(box));
    }
    QCOMPARE(onScreen, reference);
}

void TestChartView::paintsAtAnySize()
{
    ResultWindow *result = neckPain();
    QVERIFY(result);
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(5, 8));
    QTest::mouseMove(control(result, "lblReflexPoints1"), QPoint(8, 8));
    auto *chart = control<ChartView>(result, "Picture6");
    QVERIFY(chart->spots().at(33)->isLit());
    const QSize designed = chart->size();

    for (const QSize size : {designed * 3, QSize(designed.width() / 2, designed.height() / 2), QSize(900, 300)}) {
        const QImage image = painted(chart, size);
        const QRectF target(QPointF(0, 0), size);
        for (const ChartSpot *spot : chart->spots()) {
            const QRectF circle = chart->spotCircle(spot, target);
            const QColor centre = image.pixelColor(circle.center().toPoint());
            if (spot->isLit())
                QCOMPARE(centre, QColor(255, 0, 0));
            else
                QVERIFY2(centre.alpha() == 255 && centre != QColor(255, 0, 0),
                         qPrintable(QStringLiteral("shpHand(%1)").arg(spot->index())));
        }
        // The whole box is drawn, to its far corner.
        QVERIFY(image.pixelColor(size.width() - 1, size.height() - 1).alpha() > 0);
    }
    // Three times as large, the artwork is drawn sharp, not enlarged: an
    // enlarged picture would be made of 3 x 3 blocks of one colour.
    const QImage large = painted(chart, designed * 3);
    qsizetype finer = 0;
    for (int y = 0; y < large.height(); ++y) {
        for (int x = 0; x < large.width(); ++x)
            finer += large.pixel(x, y) != large.pixel(x - x % 3, y - y % 3);
    }
    QVERIFY2(finer > qsizetype(large.width()) * large.height() / 100, qPrintable(QString::number(finer)));
}

void TestChartView::everySpotLiesOnThePaintedChart_data()
{
    QTest::addColumn<QString>("picture");
    QTest::newRow("sole of the right foot") << "Picture1";
    QTest::newRow("sole of the left foot") << "Picture2";
    QTest::newRow("sides of the foot") << "Picture3";
    QTest::newRow("hands") << "Picture6";
}

void TestChartView::everySpotLiesOnThePaintedChart()
{
    QFETCH(QString, picture);

    // With every spot dark, the centre of each lies on the drawn foot or
    // hand: neither on the white around it nor off the artwork.
    auto *chart = control<ChartView>(resultWindow(), picture);
    const QImage image = painted(chart, chart->size() * 2);
    const QRectF target(QPointF(0, 0), chart->size() * 2);
    for (const ChartSpot *spot : chart->spots()) {
        const QColor colour = image.pixelColor(chart->spotCircle(spot, target).center().toPoint());
        const QString name = spot->index() >= 0 ? QStringLiteral("shpHand(%1)").arg(spot->index()) : spot->objectName();
        QVERIFY2(colour.alpha() == 255, qPrintable(name + QStringLiteral(" lies off the artwork")));
        QVERIFY2(colour != QColor(Qt::white), qPrintable(name + QStringLiteral(" lies on the white background")));
    }
}

void TestChartView::spotUnderAPosition()
{
    auto *chart = control<ChartView>(resultWindow(), "Picture6");
    for (const ChartSpot *spot : chart->spots()) {
        const QRectF circle = chart->spotCircle(spot, chart->rect());
        // Its centre finds it (or a spot drawn over it that shares the place).
        const ChartSpot *found = chart->spotAt(circle.center());
        QVERIFY(found);
        QVERIFY(chart->spotCircle(found, chart->rect()).contains(circle.center()));
    }
    // Stomach and duodenum, shpHand(1): 25 x 17 pixels, a circle of 17.
    const QRectF stomach = chart->spotCircle(chart->spots().at(1), chart->rect());
    QCOMPARE(stomach.size(), QSizeF(17, 17));
    QCOMPARE(chart->spotAt(stomach.center()), chart->spots().at(1));
    QCOMPARE(chart->spotAt(stomach.center() + QPointF(8, 0)), chart->spots().at(1));
    QCOMPARE(chart->spotAt(stomach.topLeft()), nullptr); // the corner lies outside the circle
    QCOMPARE(chart->spotAt(QPointF(1, 1)), nullptr);
}

ZANTOR_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
