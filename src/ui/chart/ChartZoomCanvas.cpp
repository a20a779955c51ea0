/*
 * Lays the given charts side by side on a page in page units, keeps a zoom and a centre page
 * point, and maps between page and widget through scale(). Moves go through zoomAbout() or pan(),
 * which keep the centre on the page and ask for a repaint. A paint shows the kept image as it is,
 * after redrawing stale spots into it, or transformed to the new view while the timer restarts;
 * when the timer fires, sharpen() redraws the whole image for the view of that moment.
 */
#include "ui/chart/ChartZoomCanvas.h"

#include "ui/chart/ChartSpot.h"
#include "ui/chart/ChartView.h"

#include <QApplication>
#include <QGestureEvent>
#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// The gap between pictures, as in the result window's foot chart.
constexpr qreal kPictureGap = 2;
// The free border around the page at zoom 1, in widget pixels.
constexpr qreal kBorder = 12;
// How long the view rests before it is drawn sharp again, in milliseconds.
constexpr int kRestBeforeSharpening = 120;

} // namespace

ChartZoomCanvas::ChartZoomCanvas(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint fills its whole rectangle, with the drawing or with the dark background first,
    // so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(200, 150);
    // Each moved paint restarts the timer, so sharpen() runs only once paints have stopped for
    // kRestBeforeSharpening milliseconds.
    m_sharpenTimer.setSingleShot(true);
    m_sharpenTimer.setInterval(kRestBeforeSharpening);
    connect(&m_sharpenTimer, &QTimer::timeout, this, &ChartZoomCanvas::sharpen);
}

ChartZoomCanvas::~ChartZoomCanvas() = default;

void ChartZoomCanvas::setCharts(const QList<ChartView *> &charts)
{
    for (const QPointer<ChartView> &chart : std::as_const(m_charts)) {
        if (chart)
            disconnect(chart, nullptr, this, nullptr);
    }
    m_charts.clear();
    m_places.clear();
    qreal x = 0;
    qreal height = 0;
    for (ChartView *chart : charts) {
        const QSizeF box = chart->sizeHint();
        // Pictures lie left to right with kPictureGap between them: boxes of 300x400 and 300x380
        // get places at x 0 and 302, and the page is 602x400.
        if (!m_places.isEmpty())
            x += kPictureGap;
        m_places << QRectF(QPointF(x, 0), box);
        m_charts << chart;
        x += box.width();
        height = std::max(height, box.height());
        connect(chart, &ChartView::spotLitChanged, this,
                [this, chart](const ChartSpot *spot) { spotLitChanged(chart, spot); });
    }
    m_pageSize = QSizeF(x, height);
    m_centre = QPointF(x / 2, height / 2);
    m_zoom = kMinimumZoom;
    m_drawing = QImage(); // another page: nothing to show moved
    update();
    emit zoomChanged(m_zoom);
}

QList<ChartView *> ChartZoomCanvas::charts() const
{
    QList<ChartView *> list;
    for (const QPointer<ChartView> &chart : m_charts)
        list << chart.data();
    return list;
}

qreal ChartZoomCanvas::scale() const
{
    if (m_pageSize.isEmpty())
        return 1;
    // Zoom 1 is the largest scale at which the page fits inside the border: a 424x324 widget
    // leaves 400x300, so an 800x300 page gets min(0.5, 1) = 0.5, and zoom 2 makes it 1. The 0.01
    // floor keeps a tiny widget from a zero or negative scale.
    const qreal fit = std::min((width() - 2 * kBorder) / m_pageSize.width(),
                               (height() - 2 * kBorder) / m_pageSize.height());
    return std::max<qreal>(fit, 0.01) * m_zoom;
}

QPointF ChartZoomCanvas::toWidget(QPointF pagePoint) const
{
    // The centre page point lands on the widget's centre: with centre (400,150), scale 1 and a
    // 424x324 widget, page point (500,150) shows at (312,162); toPage() undoes this.
    return (pagePoint - m_centre) * scale() + QRectF(rect()).center();
}

QPointF ChartZoomCanvas::toPage(QPointF widgetPoint) const
{
    return (widgetPoint - QRectF(rect()).center()) / scale() + m_centre;
}

QRectF ChartZoomCanvas::chartRect(const ChartView *chart) const
{
    for (qsizetype i = 0; i < m_charts.size(); ++i) {
        if (m_charts[i] == chart)
            return QRectF(toWidget(m_places[i].topLeft()), toWidget(m_places[i].bottomRight()));
    }
    return {};
}

void ChartZoomCanvas::setZoom(qreal zoom)
{
    zoomAbout(zoom, QRectF(rect()).center());
}

void ChartZoomCanvas::zoomIn()
{
    setZoom(m_zoom * kZoomStep);
}

void ChartZoomCanvas::zoomOut()
{
    setZoom(m_zoom / kZoomStep);
}

void ChartZoomCanvas::fitToWindow()
{
    m_centre = QPointF(m_pageSize.width() / 2, m_pageSize.height() / 2);
    // If the zoom is already 1, setZoom() returns at once, so the update below is what shows the
    // new centre.
    setZoom(kMinimumZoom);
    update();
}

void ChartZoomCanvas::zoomAbout(qreal zoom, QPointF anchor)
{
    zoom = std::clamp(zoom, kMinimumZoom, kMaximumZoom);
    // A zoom that ends up unchanged after the clamp, as at either limit, does nothing and emits
    // nothing.
    if (qFuzzyCompare(zoom, m_zoom))
        return;
    // From scale 0.5 to 1 with centre (400,150) and the anchor at (312,162) in a 424x324 widget:
    // the anchor's page point is (600,150), the new centre becomes (500,150), and (600,150) shows
    // at (312,162) again.
    const QPointF pagePoint = toPage(anchor);
    m_zoom = zoom;
    // The same page point stays under the anchor.
    m_centre = pagePoint - (anchor - QRectF(rect()).center()) / scale();
    keepCentreOnPage();
    update();
    emit zoomChanged(m_zoom);
}

void ChartZoomCanvas::pan(QPointF distance)
{
    m_centre -= distance / scale();
    keepCentreOnPage();
    update();
}

void ChartZoomCanvas::keepCentreOnPage()
{
    // An axis that fits is centred; one that does not is kept from showing
    // more than the border beyond the page's edges.
    const qreal s = scale();
    const auto clampAxis = [](qreal centre, qreal page, qreal view) {
        const qreal half = view / 2 - kBorder;
        // At scale 1 a 424-pixel wide view gives half 200, so an 800-wide page keeps its centre
        // between 200 and 600; a 300-high page in a 324-pixel view (half 150) is simply centred at
        // 150.
        if (page <= 2 * half)
            return page / 2;
        return std::clamp(centre, half, page - half);
    };
    m_centre.setX(clampAxis(m_centre.x(), m_pageSize.width(), width() / s));
    m_centre.setY(clampAxis(m_centre.y(), m_pageSize.height(), height() / s));
}

void ChartZoomCanvas::spotLitChanged(const ChartView *chart, const ChartSpot *spot)
{
    // The circle is found in the chart's place on the canvas and grown by 2 pixels each way; the
    // area gathers in m_staleSpots until a paint redraws it.
    const QRect area = chart->spotCircle(spot, chartRect(chart)).toAlignedRect().adjusted(-2, -2, 2, 2);
    m_staleSpots += area;
    update(area);
}

ChartZoomCanvas::View ChartZoomCanvas::currentView() const
{
    return {scale(), m_centre, size()};
}

bool ChartZoomCanvas::isSharp() const
{
    // A pending spot change counts as not sharp, as does a drawing of another scale, centre or
    // size.
    return !m_drawing.isNull() && m_drawingView == currentView() && m_staleSpots.isEmpty();
}

void ChartZoomCanvas::drawSharp(const QRegion &region)
{
    QPainter painter(&m_drawing);
    painter.setClipRegion(region);
    painter.fillRect(rect(), palette().color(QPalette::Dark));
    for (const QPointer<ChartView> &chart : std::as_const(m_charts)) {
        const QRectF target = chartRect(chart);
        if (!chart || !region.intersects(target.toAlignedRect()))
            continue;
        painter.fillRect(target, Qt::white);
        chart->chartPainter().paint(painter, target, chart->litSpots(), chart->style());
    }
}

void ChartZoomCanvas::sharpen()
{
    if (isSharp() || size().isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    // The image is sized in device pixels and made anew only when that size changes.
    if (m_drawing.size() != size() * ratio) {
        m_drawing = QImage(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_drawing.setDevicePixelRatio(ratio);
    }
    m_drawingView = currentView();
    m_staleSpots = QRegion();
    drawSharp(rect());
    update();
}

void ChartZoomCanvas::paintEvent(QPaintEvent *event)
{
    // Drawing at once makes m_drawingView the present view, so this paint takes the sharp path
    // below.
    if (m_drawing.isNull())
        sharpen(); // the first paint is sharp at once
    QPainter painter(this);
    const View now = currentView();
    if (m_drawingView == now) {
        if (!m_staleSpots.isEmpty()) {
            drawSharp(m_staleSpots);
            m_staleSpots = QRegion();
        }
        // The event rectangle is in logical pixels; multiplying by the ratio reads the same part
        // of the image.
        painter.drawImage(event->rect(), m_drawing,
                          QRectF(QPointF(event->rect().topLeft()) * m_drawing.devicePixelRatio(),
                                 QSizeF(event->rect().size()) * m_drawing.devicePixelRatio()));
        return;
    }
    // The last sharp drawing, moved and scaled to the present view; the
    // sharp one follows once the view rests.
    const View &then = m_drawingView;
    const qreal k = now.scale / then.scale;
    const QPointF thenCentre = QRectF(QPointF(0, 0), QSizeF(then.size)).center();
    // k scales the old image, and offset puts its old centre where the old centre page point now
    // shows. From scale 1 to 2 at the same centre in a 424x324 widget: k = 2 and offset =
    // (212,162) - (424,324) = (-212,-162), so image point (212,162) stays put.
    const QPointF offset = (then.centre - now.centre) * now.scale + QRectF(rect()).center() - thenCentre * k;
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    painter.setTransform(QTransform(k, 0, 0, k, offset.x(), offset.y()));
    painter.drawImage(QPointF(0, 0), m_drawing);
    m_sharpenTimer.start();
}

void ChartZoomCanvas::resizeEvent(QResizeEvent *)
{
    keepCentreOnPage();
}

void ChartZoomCanvas::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() & Qt::ControlModifier) {
        const qreal steps = event->angleDelta().y() / 120.0;
        // One notch is 120: a notch up multiplies the zoom by 1.25, two by 1.5625, and a notch
        // down divides by 1.25.
        zoomAbout(m_zoom * std::pow(kZoomStep, steps), event->position());
    } else if (!event->pixelDelta().isNull()) {
        pan(event->pixelDelta());
    } else {
        pan(QPointF(event->angleDelta()) / 120.0 * 40);
    }
    event->accept();
}

ChartSpot *ChartZoomCanvas::spotAt(QPoint position) const
{
    for (const QPointer<ChartView> &chart : m_charts) {
        if (!chart)
            continue;
        const QRectF place = chartRect(chart);
        if (!place.contains(position))
            continue;
        return chart->spots().value(chart->chartPainter().zoneAt(position, place), nullptr);
    }
    return nullptr;
}

void ChartZoomCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_dragging = true;
    m_dragFrom = event->position().toPoint();
    m_pressedAt = m_dragFrom;
    setCursor(Qt::ClosedHandCursor);
}

void ChartZoomCanvas::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return QWidget::mouseMoveEvent(event);
    const QPoint now = event->position().toPoint();
    pan(now - m_dragFrom);
    m_dragFrom = now;
}

void ChartZoomCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_dragging) {
        m_dragging = false;
        setCursor(Qt::OpenHandCursor);
        const QPoint at = event->position().toPoint();
        // Press and release closer than the start-drag distance, measured as |dx| + |dy|, count as
        // a click, though the page may have panned those few pixels.
        if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            emit spotClicked(spotAt(at), at);
    }
    QWidget::mouseReleaseEvent(event);
}

void ChartZoomCanvas::keyPressEvent(QKeyEvent *event)
{
    // A tenth of the view per press.
    const qreal dx = width() / 10.0;
    const qreal dy = height() / 10.0;
    switch (event->key()) {
    case Qt::Key_Left:
        // Left pans the page right, bringing its left part into view; a 400-pixel wide widget
        // moves 40 pixels per press.
        pan({dx, 0});
        break;
    case Qt::Key_Right:
        pan({-dx, 0});
        break;
    case Qt::Key_Up:
        pan({0, dy});
        break;
    case Qt::Key_Down:
        pan({0, -dy});
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    event->accept();
}

bool ChartZoomCanvas::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        auto *gesture = static_cast<QNativeGestureEvent *>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            // The native zoom value is a change: 0.1 multiplies the zoom by 1.1, about the
            // gesture's point.
            zoomAbout(m_zoom * (1 + gesture->value()), gesture->position());
            return true;
        }
    } else if (event->type() == QEvent::Gesture) {
        auto *gestures = static_cast<QGestureEvent *>(event);
        if (auto *pinch = static_cast<QPinchGesture *>(gestures->gesture(Qt::PinchGesture))) {
            if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged)
                zoomAbout(m_zoom * pinch->scaleFactor(), mapFromGlobal(pinch->centerPoint()));
            return true;
        }
    }
    return QWidget::event(event);
}
