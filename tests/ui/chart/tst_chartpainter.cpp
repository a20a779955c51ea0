// One painter draws every chart: the result window's chart, the zoom
// window's page (at two zoom levels) and the treatment sheet put a lit spot
// in the same place of its picture, the place the chart layout gives it, and
// draw it the same size.

#define QTEST_QPA_MOUSE_HANDLING

#include "ProgramTest.h"
#include "TestMain.h"

#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"
#include "ui/chart/ChartZoomCanvas.h"
#include "ui/print/TreatmentSheet.h"
#include "ui/windows/ChartZoomWindow.h"

#include <QImage>
#include <QPainter>
#include <QPushButton>

#include <cmath>
#include <optional>

using reflexology::ChartPicture;

Q_DECLARE_METATYPE(ChartPicture)

namespace {

// A spot as one surface drew it: its centre as a share of the picture's box
// (0 to 1 across and down), and its diameter in pixels of the designed size.
struct DrawnSpot {
    QPointF centre;
    qreal diameter;
};

// The spot of `colour` drawn over `layoutCentre` (a point of `image`): the
// pixels of that colour connected to it, within twice the expected
// diameter. Nothing when the pixel there is not of that colour.
std::optional<DrawnSpot> spotDrawnAt(const QImage &image, const QRectF &chart, QPoint layoutCentre,
                                     qreal expectedDiameter, const QColor &colour)
{
    const auto matches = [&](QPoint p) {
        const QColor c = image.pixelColor(p);
        return std::abs(c.red() - colour.red()) <= 2 && std::abs(c.green() - colour.green()) <= 2
               && std::abs(c.blue() - colour.blue()) <= 2 && c.alpha() == 255;
    };
    if (!image.rect().contains(layoutCentre) || !matches(layoutCentre))
        return std::nullopt;
    const int reach = int(std::ceil(expectedDiameter * 2));
    const QRect area = QRect(layoutCentre - QPoint(reach, reach), QSize(2 * reach, 2 * reach)) & image.rect();
    QList<QPoint> todo{layoutCentre};
    QSet<quint64> seen{(quint64(layoutCentre.x()) << 32) | quint64(layoutCentre.y())};
    qreal sumX = 0, sumY = 0;
    int left = layoutCentre.x(), right = left;
    while (!todo.isEmpty()) {
        const QPoint p = todo.takeLast();
        sumX += p.x() + 0.5;
        sumY += p.y() + 0.5;
        left = std::min(left, p.x());
        right = std::max(right, p.x());
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = p + step;
            const quint64 key = (quint64(next.x()) << 32) | quint64(next.y());
            if (area.contains(next) && !seen.contains(key) && matches(next)) {
                seen.insert(key);
                todo.append(next);
            }
        }
    }
    const qreal count = seen.size();
    const QPointF centre(sumX / count, sumY / count);
    return DrawnSpot{QPointF((centre.x() - chart.left()) / chart.width(), (centre.y() - chart.top()) / chart.height()),
                     std::sqrt(4 * count / M_PI)};
}

// Where the layout puts a spot: the centre of its place as a share of the
// picture's box, and the design's diameter in pixels.
DrawnSpot layoutOf(const reflexology::SpotRef &ref)
{
    const QRectF place = toPixels(reflexology::spotsOn(ref.picture).at(size_t(ref.index)).rect);
    const QSizeF box = toPixels(reflexology::pictureBox(ref.picture)).size();
    return {QPointF(place.center().x() / box.width(), place.center().y() / box.height()),
            std::min(place.width(), place.height())};
}

QPoint pixelOf(const QPointF &share, const QRectF &chart)
{
    return QPointF(chart.left() + share.x() * chart.width(), chart.top() + share.y() * chart.height()).toPoint();
}

} // namespace

class TestChartPainter : public ProgramTest
{
    Q_OBJECT

private slots:
    void litSpotSitsInOnePlaceEverywhere_data();
    void litSpotSitsInOnePlaceEverywhere();
};

void TestChartPainter::litSpotSitsInOnePlaceEverywhere_data()
{
    QTest::addColumn<QString>("chartName");
    QTest::addColumn<ChartPicture>("picture");
    QTest::addColumn<int>("label"); // of NECK PAIN's reflex points

    QTest::newRow("neck on the hands") << "Picture6" << ChartPicture::Hands << 1;
    QTest::newRow("neck on the right sole") << "Picture1" << ChartPicture::RightSole << 1;
    QTest::newRow("sacral on the left sole") << "Picture2" << ChartPicture::LeftSole << 2;
    QTest::newRow("spine on the sides of the foot") << "Picture3" << ChartPicture::FootSides << 3;
}

void TestChartPainter::litSpotSitsInOnePlaceEverywhere()
{
    QFETCH(QString, chartName);
    QFETCH(ChartPicture, picture);
    QFETCH(int, label);

    start();
    ResultWindow *result = neckPain();
    QVERIFY(result);
    if (picture != ChartPicture::Hands)
        QTest::mouseClick(control<QPushButton>(result, "cmdFootChart"), Qt::LeftButton);
    QTest::mouseMove(control<QWidget>(result, qPrintable(QStringLiteral("lblReflexPoints%1").arg(label))));

    const reflexology::Ailment &ailment = *reflexology::ailmentAt(kNeckPain);
    const reflexology::ReflexPoint *point = reflexology::labelPoints(ailment)[size_t(label - 1)];
    QVERIFY(point);
    std::optional<reflexology::SpotRef> ref;
    for (const reflexology::SpotRef &spot : reflexology::spotsOf(*point)) {
        if (spot.picture == picture && !ref)
            ref = spot;
    }
    QVERIFY(ref);
    auto *chart = control<ChartView>(result, qPrintable(chartName));
    QTRY_VERIFY(chart->spots().at(ref->index)->isLit());
    QVERIFY2(!chart->chartPainter().isOrganArea(ref->index), "a solid spot is measured the same everywhere");
    const DrawnSpot layout = layoutOf(*ref);
    const QSizeF box = chart->chartPainter().boxSize();

    struct Surface {
        QString name;
        QImage image;
        QRectF chart;
        QColor colour;
    };
    QList<Surface> surfaces;
    surfaces.append({QStringLiteral("result window"), chart->grab().toImage(), QRectF(chart->rect()),
                     QColor(255, 0, 0)});

    QTest::keyClick(result, Qt::Key_M, Qt::ControlModifier);
    auto *zoom = result->findChild<ChartZoomWindow *>();
    QVERIFY(zoom);
    QVERIFY(QTest::qWaitForWindowExposed(zoom));
    ChartZoomCanvas *canvas = zoom->canvas();
    for (const qreal level : {1.0, 2.5}) {
        canvas->setZoom(level);
        // The page point under the spot at the centre, so that it is on
        // screen at any zoom.
        const QRectF page = canvas->chartRect(chart);
        canvas->pan(QRectF(canvas->rect()).center() - QPointF(pixelOf(layout.centre, page)));
        canvas->sharpen();
        surfaces.append({QStringLiteral("zoom window at %1x").arg(level), canvas->grab().toImage(),
                         canvas->chartRect(chart), QColor(255, 0, 0)});
    }

    // The sheet at 150 dots per inch, its page the whole image.
    QImage sheetImage(1240, 1754, QImage::Format_ARGB32_Premultiplied);
    sheetImage.setDotsPerMeterX(int(150 / 0.0254));
    sheetImage.setDotsPerMeterY(int(150 / 0.0254));
    sheetImage.fill(Qt::white);
    const TreatmentSheet sheet(ailment, fakes().clock.day);
    const QRectF page(QPointF(0, 0), sheetImage.size());
    {
        QPainter painter(&sheetImage);
        sheet.paint(painter, page);
    }
    QRectF sheetChart;
    for (const auto &[shown, place] : sheet.chartPlaces(&sheetImage, page)) {
        if (shown == picture)
            sheetChart = place;
    }
    QVERIFY(!sheetChart.isEmpty());
    // The first point that lights a spot gives it its colour.
    int first = label - 1;
    for (int n = 0; n < label - 1; ++n) {
        const reflexology::ReflexPoint *earlier = reflexology::labelPoints(ailment)[size_t(n)];
        for (const reflexology::SpotRef &spot : earlier ? reflexology::spotsOf(*earlier) : std::span<const reflexology::SpotRef>{}) {
            if (spot.picture == ref->picture && spot.index == ref->index)
                first = std::min(first, n);
        }
    }
    surfaces.append({QStringLiteral("treatment sheet"), sheetImage, sheetChart, TreatmentSheet::pointColour(first)});

    for (const Surface &surface : std::as_const(surfaces)) {
        const qreal scale = surface.chart.width() / box.width(); // surface pixels per designed pixel
        const auto drawn = spotDrawnAt(surface.image, surface.chart, pixelOf(layout.centre, surface.chart),
                                       layout.diameter * scale, surface.colour);
        QVERIFY2(drawn, qPrintable(surface.name + QStringLiteral(": no lit spot where the layout puts it")));
        // Within a pixel of the designed size of the layout's place, and so
        // within two of each other.
        const QPointF offset((drawn->centre.x() - layout.centre.x()) * box.width(),
                             (drawn->centre.y() - layout.centre.y()) * box.height());
        QVERIFY2(std::hypot(offset.x(), offset.y()) <= 1.0,
                 qPrintable(QStringLiteral("%1: the spot is %2, %3 pixels off its place")
                                .arg(surface.name).arg(offset.x()).arg(offset.y())));
        QVERIFY2(std::abs(drawn->diameter / scale - layout.diameter) <= 1.5,
                 qPrintable(QStringLiteral("%1: a spot of %2 pixels across, not %3")
                                .arg(surface.name).arg(drawn->diameter / scale).arg(layout.diameter)));
    }
}

ZANTOR_TEST_MAIN(TestChartPainter)
#include "tst_chartpainter.moc"
