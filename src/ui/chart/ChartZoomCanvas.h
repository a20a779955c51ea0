#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRegion>
#include <QTimer>
#include <QWidget>

class ChartSpot;
class ChartView;

// A chart page drawn as large as the widget allows and zoomed from there.
// The page is the chart in front of the result window: its pictures side by
// side, each drawn by the ChartPainter of its ChartView with that view's lit
// spots, so the page lights exactly as the result window does.
//
// Zoom 1 fits the whole page into the widget; larger zooms enlarge it around
// the page point at the centre, which dragging, the arrow keys and the wheel
// move. Ctrl with the wheel, and pinching, zoom about the pointer.
//
// Drawing a large chart from its vectors takes longer than a frame, so the
// canvas keeps its last sharp drawing: a zoom step, a resize or a pan shows
// that drawing moved and scaled at once, and the sharp drawing for the new
// view follows as soon as the view rests for a moment. A spot that lights or
// darkens is redrawn sharp in its own small rectangle.
class ChartZoomCanvas : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal zoom READ zoom WRITE setZoom NOTIFY zoomChanged)

public:
    static constexpr qreal kMinimumZoom = 1.0;
    static constexpr qreal kMaximumZoom = 16.0;
    static constexpr qreal kZoomStep = 1.25;

    explicit ChartZoomCanvas(QWidget *parent = nullptr);
    ~ChartZoomCanvas() override;

    // The pictures of the page, left to right. They stay the result
    // window's: the canvas only draws them.
    void setCharts(const QList<ChartView *> &charts);
    QList<ChartView *> charts() const;

    qreal zoom() const { return m_zoom; }
    // The page point shown at the centre of the widget, in page units
    // (pixels of the designed size).
    QPointF centre() const { return m_centre; }
    QSizeF pageSize() const { return m_pageSize; }

    // Where a chart's picture lies in the widget at the present zoom and pan.
    QRectF chartRect(const ChartView *chart) const;
    // The spot of the zone under this point of the widget (see
    // ChartView::zoneAt); nullptr in the open.
    ChartSpot *spotAt(QPoint position) const;
    // Whether what is on screen is the sharp drawing of the present view.
    bool isSharp() const;

public slots:
    void setZoom(qreal zoom);
    void zoomIn();
    void zoomOut();
    void fitToWindow();
    // Moves the view by a distance in widget pixels.
    void pan(QPointF distance);
    // Draws the present view sharp now, as it is once the view rests.
    void sharpen();

signals:
    void zoomChanged(qreal zoom);
    // A click of the left button that did not drag the page: on a spot or
    // its zone (ChartView::zoneAt), or in the open (`spot` nullptr).
    // `position` is in the canvas's pixels.
    void spotClicked(ChartSpot *spot, QPoint position);

protected:
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Widget pixels per page unit.
    qreal scale() const;
    QPointF toWidget(QPointF pagePoint) const;
    QPointF toPage(QPointF widgetPoint) const;
    // Zooms to `zoom` keeping the page point under `anchor` (widget pixels) in place.
    void zoomAbout(qreal zoom, QPointF anchor);
    void keepCentreOnPage();
    void spotLitChanged(const ChartView *chart, const ChartSpot *spot);
    // The view a drawing belongs to.
    struct View {
        qreal scale = 0;
        QPointF centre;
        QSize size;
        bool operator==(const View &) const = default;
    };
    View currentView() const;
    // Draws the page sharp into the kept drawing, within `region`.
    void drawSharp(const QRegion &region);

    QList<QPointer<ChartView>> m_charts;
    QList<QRectF> m_places; // each chart's box on the page, page units
    QSizeF m_pageSize;
    qreal m_zoom = 1.0;
    QPointF m_centre;
    QPoint m_dragFrom;
    QPoint m_pressedAt;
    bool m_dragging = false;

    QImage m_drawing;        // the last sharp drawing
    View m_drawingView;      // the view it shows
    QRegion m_staleSpots;    // spots changed since, in widget pixels
    QTimer m_sharpenTimer;
};
