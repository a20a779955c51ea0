// The zoom window: which chart page it shows, lighting shared with the result
// window, zooming and panning by keys, where a lit spot lands at two zoom
// levels, and its life beside the result window.

#define QTEST_QPA_MOUSE_HANDLING

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/ChartLayout.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ChartZoomCanvas.h"
#include "ui/windows/ChartZoomWindow.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>

using reflexology::ChartPicture;

namespace {

// Returns null when the result window has not opened a zoom window yet, since findChild finds the
// zoom window only among the result window's children.
ChartZoomWindow *zoomWindowOf(const ResultWindow *result)
{
    return result->findChild<ChartZoomWindow *>();
}

QListWidgetItem *listed(ChartZoomWindow *zoom, const QString &caption)
{
    // Captions must match exactly, so the point's number in brackets is part of the search; when
    // several items match, the first is used.
    const auto items = control<QListWidget>(zoom, "lstReflexPoints")->findItems(caption, Qt::MatchExactly);
    return items.isEmpty() ? nullptr : items.constFirst();
}

void restPointerOn(ChartZoomWindow *zoom, const QString &caption)
{
    auto *list = control<QListWidget>(zoom, "lstReflexPoints");
    QListWidgetItem *item = listed(zoom, caption);
    // A failed check here returns from this helper only: the calling test goes on, with the
    // failure already recorded.
    QVERIFY2(item, qPrintable(caption));
    // From outside the list, so that the pointer surely moves.
    QTest::mouseMove(control<QWidget>(zoom, "lblZoomReflexPoints"));
    // visualItemRect is in viewport coordinates, so the move goes to the viewport and not to the
    // list itself.
    QTest::mouseMove(list->viewport(), list->visualItemRect(item).center());
}

// The centre of the red pixels within `area` of the picture; nothing when
// none is red.
std::optional<QPointF> redCentre(const QImage &image, const QRect &area)
{
    qreal x = 0, y = 0;
    int count = 0;
    // Only the part of `area` that lies on the image is searched, so pixelColor never reads
    // outside it, and an area wholly off the image yields nothing.
    const QRect clipped = area.intersected(image.rect());
    for (int j = clipped.top(); j <= clipped.bottom(); ++j) {
        for (int i = clipped.left(); i <= clipped.right(); ++i) {
            const QColor c = image.pixelColor(i, j);
            // Only near-pure red counts, so edge pixels blended with the page's colours mostly
            // drop out of the average.
            if (c.red() > 220 && c.green() < 50 && c.blue() < 50) {
                x += i;
                y += j;
                ++count;
            }
        }
    }
    if (count == 0)
        return std::nullopt;
    // Pixel i covers i to i+1, hence the half: red pixels in columns 10 and 11 average 10.5, which
    // gives 11.0, the border between them.
    return QPointF(x / count + 0.5, y / count + 0.5);
}

} // namespace

class TestChartZoom : public ProgramTest
{
    Q_OBJECT

private slots:
    void opensInFrontWithTheChartInFront_data();
    void opensInFrontWithTheChartInFront();
    void onlyChartsZoom();
    void lightsAndClearsWithTheResultWindow();
    void zoomsAndPansByKeys();
    void litSpotStaysOnItsPlaceAtEveryZoom_data();
    void litSpotStaysOnItsPlaceAtEveryZoom();
    void closesWithTheResultWindow_data();
    void closesWithTheResultWindow();
    void remembersItsSizeAndPlace();
    void clickedSpotListsItsAilments();
};

void TestChartZoom::opensInFrontWithTheChartInFront_data()
{
    QTest::addColumn<bool>("footChart");
    QTest::addColumn<bool>("byDoubleClick");
    QTest::addColumn<QStringList>("pictures");
    QTest::addColumn<QStringList>("points");

    // The pictures are the object names of the canvas's chart views, in order; the points are the
    // list's captions, in order.
    const QStringList hand{"Picture6"};
    const QStringList feet{"Picture1", "Picture2", "Picture3"};
    QTest::newRow("hand chart, menu") << false << false << hand << QStringList{"(5) Neck"};
    QTest::newRow("hand chart, double-click") << false << true << hand << QStringList{"(5) Neck"};
    QTest::newRow("foot chart, menu") << true << false << feet
                                      << QStringList{"(5) Neck", "(33) Sacral", "(15) Spine"};
    QTest::newRow("foot chart, double-click") << true << true << feet
                                              << QStringList{"(5) Neck", "(33) Sacral", "(15) Spine"};
}

void TestChartZoom::opensInFrontWithTheChartInFront()
{
    QFETCH(bool, footChart);
    QFETCH(bool, byDoubleClick);
    QFETCH(QStringList, pictures);
    QFETCH(QStringList, points);

    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    if (footChart)
        QTest::mouseClick(control<QPushButton>(result, "cmdFootChart"), Qt::LeftButton);
    if (byDoubleClick) {
        // For the foot chart, cmdFootChart was clicked first, so Picture2 lies on the page in view
        // when it is double-clicked.
        auto *chart = control<ChartView>(result, footChart ? "Picture2" : "Picture6");
        QTest::mouseDClick(chart, Qt::LeftButton, {}, chart->rect().center());
    } else {
        control<QAction>(result, "mnuZoomChart")->trigger();
    }

    ChartZoomWindow *zoom = zoomWindowOf(result);
    QVERIFY(zoom);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    // Activation arrives through the window system after the window is shown, so it is polled
    // rather than checked once.
    QTRY_VERIFY(zoom->isActiveWindow());
    QVERIFY(zoom->isWindow());
    QStringList shown;
    for (const ChartView *chart : zoom->canvas()->charts())
        shown << chart->objectName();
    QCOMPARE(shown, pictures);
    QStringList listedPoints;
    auto *list = control<QListWidget>(zoom, "lstReflexPoints");
    for (int i = 0; i < list->count(); ++i)
        listedPoints << list->item(i)->text();
    QCOMPARE(listedPoints, points);

    // Switching the chart in the result window switches the page.
    QTest::mouseClick(control<QPushButton>(result, footChart ? "cmdHandChart" : "cmdFootChart"), Qt::LeftButton);
    // The other chart's page is now shown: one view after switching to the hand chart, three after
    // switching to the foot chart, as in the data rows.
    QCOMPARE(zoom->canvas()->charts().size(), footChart ? 1 : 3);
}

void TestChartZoom::onlyChartsZoom()
{
    start();
    // A goal's result window has no chart, so its zoom action is disabled.
    ResultWindow *result = lookUpGoal(0);
    QVERIFY(result);
    auto *action = control<QAction>(result, "mnuZoomChart");
    QVERIFY(!action->isEnabled());
    // Calling the slot directly gets round the disabled action, so the window itself has to refuse
    // to open a zoom window.
    result->openChartZoom();
    QVERIFY(!zoomWindowOf(result));
}

void TestChartZoom::lightsAndClearsWithTheResultWindow()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    QTest::mouseClick(control<QPushButton>(result, "cmdFootChart"), Qt::LeftButton);
    control<QAction>(result, "mnuZoomChart")->trigger();
    ChartZoomWindow *zoom = zoomWindowOf(result);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));

    // Resting on a point of the zoom window lights it in both windows.
    restPointerOn(zoom, "(33) Sacral");
    // Lighting follows hover events, so the comparison is polled.
    QTRY_COMPARE(litSpots(result), (QStringList{"shpSacrl1Of2", "shpSacrl2Of2"}));
    // The next point takes its place.
    restPointerOn(zoom, "(15) Spine");
    QTRY_COMPARE(litSpots(result), (QStringList{"shpSpine1Of3", "shpSpine2Of3", "shpSpine3Of3"}));
    // Off the points, over the list: dark.
    auto *list = control<QListWidget>(zoom, "lstReflexPoints");
    // Five pixels in and three above the viewport's bottom, which relies on the three items not
    // reaching the bottom of the list.
    QTest::mouseMove(list->viewport(), QPoint(5, list->viewport()->height() - 3));
    QTRY_COMPARE(litSpots(result), QStringList());

    // Focusing a point by keyboard lights it too.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_End);
    QTRY_COMPARE(litSpots(result), (QStringList{"shpSpine1Of3", "shpSpine2Of3", "shpSpine3Of3"}));
    QTest::keyClick(list, Qt::Key_Home);
    // Home moves to "(5) Neck", the first item.
    QTRY_COMPARE(litSpots(result).size(), 9); // neck: four hand spots and five foot spots

    // Lighting in the result window shows in the zoom window's page: the
    // canvas repaints the spot.
    result->clearReflexSpots();
    QCOMPARE(litSpots(result), QStringList());
    auto *spot = control<ChartSpot>(result, "shpSacrl1Of2");
    const auto *chart = qobject_cast<const ChartView *>(spot->parent()); // the view that owns it
    // Given the chart's rectangle on the canvas, spotCircle places the spot's circle in canvas
    // coordinates, where the grabbed image is sampled.
    const QRectF circle = chart->spotCircle(spot, zoom->canvas()->chartRect(chart));
    QVERIFY(zoom->canvas()->rect().contains(circle.center().toPoint()));
    const QColor before = zoom->canvas()->grab().toImage().pixelColor(circle.center().toPoint());
    QVERIFY(before != QColor(255, 0, 0));
    // Hovering over the result window's own label, and not the zoom window's list, shows that
    // lighting reaches the zoom window's page from the result window.
    QTest::mouseMove(control<QWidget>(result, "lblReflexPoints2")); // "(33) Sacral"
    QTRY_COMPARE(litSpots(result), (QStringList{"shpSacrl1Of2", "shpSacrl2Of2"}));
    QTRY_COMPARE(zoom->canvas()->grab().toImage().pixelColor(circle.center().toPoint()), QColor(255, 0, 0));
}

void TestChartZoom::zoomsAndPansByKeys()
{
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    control<QAction>(result, "mnuZoomChart")->trigger();
    ChartZoomWindow *zoom = zoomWindowOf(result);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    ChartZoomCanvas *canvas = zoom->canvas();
    canvas->setFocus();
    QCOMPARE(canvas->zoom(), 1.0);
    const QSizeF fitted = canvas->chartRect(canvas->charts().constFirst()).size();
    // Fitted: the page fills the canvas in one direction.
    QVERIFY(qAbs(fitted.width() - (canvas->width() - 24)) < 1 || qAbs(fitted.height() - (canvas->height() - 24)) < 1);

    // Ctrl with Plus and Ctrl with Equal both zoom in, and each press multiplies the zoom by
    // kZoomStep.
    QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(canvas->zoom(), ChartZoomCanvas::kZoomStep);
    QTest::keyClick(canvas, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(canvas->zoom(), ChartZoomCanvas::kZoomStep * ChartZoomCanvas::kZoomStep);
    // The page's width scales in proportion to the zoom: at kZoomStep squared, it is the fitted
    // width times that factor.
    QCOMPARE(canvas->chartRect(canvas->charts().constFirst()).width(),
             fitted.width() * canvas->zoom());

    // Arrows move the page once it is larger than the window.
    canvas->setZoom(4);
    const QPointF centre = canvas->centre();
    QTest::keyClick(canvas, Qt::Key_Right);
    QVERIFY(canvas->centre().x() > centre.x());
    QTest::keyClick(canvas, Qt::Key_Down);
    QVERIFY(canvas->centre().y() > centre.y());

    QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
    // Zooming out divides by the step, starting from 4 and not from the earlier zoom.
    QCOMPARE(canvas->zoom(), 4 / ChartZoomCanvas::kZoomStep);
    QTest::keyClick(canvas, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(canvas->zoom(), 1.0);
    QCOMPARE(canvas->chartRect(canvas->charts().constFirst()).size(), fitted);
    // Never smaller than the fit, never beyond the largest zoom.
    QTest::keyClick(canvas, Qt::Key_Minus, Qt::ControlModifier);
    // Already at the fit, zooming out leaves the zoom at 1 rather than going below it.
    QCOMPARE(canvas->zoom(), 1.0);
    // Thirty steps are taken to be enough to pass kMaximumZoom, so this checks that the zoom stops
    // at that value instead of overshooting it.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(canvas, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(canvas->zoom(), ChartZoomCanvas::kMaximumZoom);

    // Ctrl with the wheel zooms about the pointer.
    canvas->fitToWindow();
    const QPoint pointer = canvas->rect().center() + QPoint(40, 20);
    // An angle delta of 120 is one notch of a standard wheel, and it gives exactly one zoom step.
    QWheelEvent wheel(pointer, canvas->mapToGlobal(pointer), {}, QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(canvas, &wheel);
    QCOMPARE(canvas->zoom(), ChartZoomCanvas::kZoomStep);

    // Escape closes it, and only it: the result window's Escape (its Foot
    // Chart button) is not pressed.
    QTest::keyClick(canvas, Qt::Key_Escape);
    QTRY_VERIFY(!zoom->isVisible());
    QVERIFY(result->isVisible());
    // The hand chart page is still current, so the Escape press did not reach the result window's
    // Foot Chart button.
    QCOMPARE(control<QStackedWidget>(result, "chartStack")->currentWidget(),
             control<QWidget>(result, "frmHandChart"));
}

void TestChartZoom::litSpotStaysOnItsPlaceAtEveryZoom_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<QSize>("windowSize");
    // Two rows keep the fit at different window sizes; the other two rows zoom in.
    QTest::newRow("fitted, small window") << 1.0 << QSize(700, 500);
    QTest::newRow("fitted, large window") << 1.0 << QSize(1400, 1000);
    QTest::newRow("zoom 2.5") << 2.5 << QSize(900, 700);
    QTest::newRow("zoom 6") << 6.0 << QSize(900, 700);
}

void TestChartZoom::litSpotStaysOnItsPlaceAtEveryZoom()
{
    QFETCH(qreal, zoom);
    QFETCH(QSize, windowSize);

    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    control<QAction>(result, "mnuZoomChart")->trigger();
    ChartZoomWindow *window = zoomWindowOf(result);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->resize(windowSize);
    // The resize settles through the window system, so the size is polled.
    QTRY_COMPARE(window->size(), windowSize);
    ChartZoomCanvas *canvas = window->canvas();
    // The result window names this spot "shpHand(33)", which is checked after lighting.
    const int handIndex = 33; // one of the neck's hand spots
    const TwipsRect place = reflexology::kHandSpots[handIndex];
    const TwipsRect box = reflexology::pictureBox(ChartPicture::Hands);
    // The spot's centre as a fraction of the picture box in twips: a spot at left 1000 and 200
    // wide, in a box 4000 wide, gives x = 1100 / 4000 = 0.275.
    const QPointF placeCentre((place.left + place.width / 2.0) / box.width,
                              (place.top + place.height / 2.0) / box.height);
    // Centre the zoom on the spot, so that it stays in view.
    canvas->setZoom(zoom);
    // Read after setZoom, because the zoom changes where the page lies.
    const QRectF chartRect = canvas->chartRect(canvas->charts().constFirst());
    const QPointF spotInWidget(chartRect.left() + placeCentre.x() * chartRect.width(),
                               chartRect.top() + placeCentre.y() * chartRect.height());
    // Panning by the gap between the canvas centre and the spot's position brings the spot to the
    // middle of the canvas.
    canvas->pan(QRectF(canvas->rect()).center() - spotInWidget);

    restPointerOn(window, "(5) Neck");
    QTRY_VERIFY(litSpots(result).contains("shpHand(33)"));
    // Once the view rests, it is drawn sharp.
    QTRY_VERIFY(canvas->isSharp());
    // Read again after the view has settled, so that the expected point comes from the page as it
    // is drawn.
    const QRectF page = canvas->chartRect(canvas->charts().constFirst());
    const QPointF expected(page.left() + placeCentre.x() * page.width(),
                           page.top() + placeCentre.y() * page.height());
    // Half the smaller side of the spot's box, in canvas pixels: a box 200 twips wide, in a
    // picture 4000 twips wide drawn 800 px wide, is 40 px, which gives a radius of 20 if it is the
    // smaller side.
    const qreal radius = std::min(place.width * page.width() / box.width,
                                  place.height * page.height() / box.height) / 2;
    const QImage image = canvas->grab().toImage();
    const QRect around = QRectF(expected - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius))
                             .toAlignedRect();
    const auto found = redCentre(image, around);
    QVERIFY2(found, "no red at the spot's place");
    // The allowed gap is the larger of 1.5 px and a fifth of the radius: with a radius of 20 it is
    // 4 px, and with small spots at the fit it is 1.5 px.
    QVERIFY2(QLineF(*found, expected).length() < std::max<qreal>(1.5, radius * 0.2),
             qPrintable(QStringLiteral("red centre at %1,%2, expected %3,%4")
                            .arg(found->x()).arg(found->y()).arg(expected.x()).arg(expected.y())));
    // Solid red at the centre.
    QCOMPARE(image.pixelColor(expected.toPoint()), QColor(255, 0, 0));
}

void TestChartZoom::closesWithTheResultWindow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Back") << "back";
    QTest::newRow("close box") << "close";
}

void TestChartZoom::closesWithTheResultWindow()
{
    QFETCH(QString, how);
    start();
    ResultWindow *result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    control<QAction>(result, "mnuZoomChart")->trigger();
    // A QPointer turns null once the window is deleted, so the checks below can tell deletion from
    // hiding.
    QPointer<ChartZoomWindow> zoom = zoomWindowOf(result);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));

    if (how == QLatin1String("back")) {
        QTest::mouseClick(control<QPushButton>(result, "CmdBaCk"), Qt::LeftButton);
        settle();
        QVERIFY(mainWindow());
        // Back returns to the main window without a farewell, while closing the result window
        // leads to the farewell window.
        QVERIFY(!navigator().farewellWindow());
    } else {
        result->close();
        settle();
        QVERIFY(navigator().farewellWindow());
    }
    // Right after the result window goes, the zoom window may be hidden but not yet deleted; after
    // the next settle it must be gone.
    QVERIFY(!zoom || !zoom->isVisible());
    settle();
    QVERIFY(!zoom);
}

void TestChartZoom::remembersItsSizeAndPlace()
{
    QRect placed;
    {
        // Inside its own scope, so the first window is destroyed before the second is made; both
        // read the same fake settings, which carry the geometry between them.
        ChartZoomWindow first(*fakes().settings);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        first.setGeometry(QRect(60, 70, 820, 610));
        QTRY_COMPARE(first.size(), QSize(820, 610));
        placed = first.geometry();
        first.close();
    }
    ChartZoomWindow second(*fakes().settings);
    second.show();
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    QCOMPARE(second.size(), placed.size());
    // The place, give or take the window frame.
    QVERIFY((second.pos() - placed.topLeft()).manhattanLength() <= 6);
}

void TestChartZoom::clickedSpotListsItsAilments()
{
    start();
    // Watched: once deleted, its address may be the next window's.
    const QPointer<ResultWindow> result = lookUpAilment(kNeckPain);
    QVERIFY(result);
    control<QAction>(result, "mnuZoomChart")->trigger();
    ChartZoomWindow *zoom = zoomWindowOf(result);
    QVERIFY(zoom);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    ChartZoomCanvas *canvas = zoom->canvas();
    // Zoomed in once, so clicks are tested away from the fitted page.
    canvas->zoomIn(); // the card answers at any zoom
    canvas->sharpen();
    auto *chart = control<ChartView>(result, "Picture6");
    const auto shoulderAt = [&] {
        // Worked out each time from the canvas's current chart rectangle, so the click lands on
        // the spot as it is drawn.
        return chart->spotCircle(chart->spots().at(16), canvas->chartRect(chart)).center().toPoint();
    };
    auto *list = control<QListWidget>(zoom, "lstChartPointAilments");

    // The shoulder: FROZEN SHOULDER only. A click in the open puts the card away.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, shoulderAt());
    QTRY_VERIFY(list->isVisible());
    QCOMPARE(control<QLabel>(zoom, "lblChartPoint")->text(), QStringLiteral("(11) Shoulder"));
    QCOMPARE(list->count(), 1);
    QCOMPARE(list->item(0)->text(), QStringLiteral("FROZEN SHOULDER"));
    // The card's frame has to lie wholly within the canvas.
    QVERIFY(canvas->geometry().contains(control<QWidget>(zoom, "fraChartPoint")->geometry()));
    // The top-left corner is taken to be off every spot, so the click lands in the open.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(!list->isVisible());

    // Chosen, it shows in the result window, which the zoom window leaves with.
    QTest::mouseClick(canvas, Qt::LeftButton, {}, shoulderAt());
    QTRY_VERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    settle();
    ResultWindow *shown = resultWindow();
    // By now the watched window may have been deleted, and then result.data() is null; the check
    // still asks for a window other than the first one.
    QVERIFY(shown && shown != result.data());
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    QCOMPARE(control<QLabel>(shown, "lblReflexPoints6")->text(), QStringLiteral("(11) Shoulder"));
}

ZANTOR_TEST_MAIN(TestChartZoom)
#include "tst_chartzoom.moc"
