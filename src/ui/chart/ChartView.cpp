/*
 * Owns one ChartSpot per spot of the current picture, in the painter's order, so a spot's place in
 * m_spots is its index for the painter and the catalogue. A spot's lit change repaints only its
 * circle and is passed on; painting hands the lit spots and the style to the painter.
 */
#include "ui/chart/ChartView.h"

#include "reflexology/SpotCatalogue.h"
#include "ui/artwork/Artwork.h"
#include "ui/chart/ChartSpot.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

using reflexology::ChartPicture;

ChartView::ChartView(QWidget *parent)
    : QWidget(parent)
{
}

ChartView::~ChartView() = default;

void ChartView::setPicture(ChartPicture picture)
{
    // The spots of the previous picture go first: their indices mean nothing on the new one.
    qDeleteAll(m_spots);
    m_spots.clear();
    m_painter = ChartPainter(picture);
    const int count = int(m_painter.spots().size());
    for (int i = 0; i < count; ++i) {
        auto *spot = new ChartSpot({picture, i}, this);
        connect(spot, &ChartSpot::litChanged, this, [this, spot] { spotChanged(spot); });
        m_spots << spot;
    }
    // Rendered once the main window is up, or when first painted.
    artwork::request(m_painter.artwork());
    update();
}

QSize ChartView::sizeHint() const
{
    return m_painter.boxSize();
}

QList<LitSpot> ChartView::litSpots() const
{
    QList<LitSpot> lit;
    for (qsizetype i = 0; i < m_spots.size(); ++i) {
        if (m_spots[i]->isLit())
            lit.append({int(i), m_spots[i]->colour()});
    }
    return lit;
}

void ChartView::lightReflexPoint(const reflexology::ReflexPoint &point)
{
    for (const reflexology::SpotRef &spot : reflexology::spotsOf(point)) {
        // A point may have spots on several pictures; only those on this one light here.
        if (spot.picture == picture())
            m_spots[spot.index]->setLit(true);
    }
}

void ChartView::clearReflexSpots()
{
    for (ChartSpot *spot : std::as_const(m_spots))
        spot->setLit(false);
}

void ChartView::spotChanged(ChartSpot *spot)
{
    // Just this spot's circle, at the widget's own size, is repainted.
    update(spotCircle(spot, rect()).toAlignedRect());
    emit spotLitChanged(spot);
}

void ChartView::setSpotOutline(const QColor &outline)
{
    if (m_style.outline == outline)
        return;
    m_style.outline = outline;
    update();
}

QRectF ChartView::spotCircle(const ChartSpot *spot, const QRectF &target) const
{
    if (!spot || spot->ref().picture != picture())
        return {};
    return m_painter.spotCircle(spot->ref().index, target);
}

ChartSpot *ChartView::spotAt(const QPointF &position) const
{
    // QList::value turns any index the list does not hold, a negative one included, into nullptr.
    return m_spots.value(m_painter.spotAt(position, rect()), nullptr);
}

ChartSpot *ChartView::zoneAt(const QPointF &position) const
{
    return m_spots.value(m_painter.zoneAt(position, rect()), nullptr);
}

void ChartView::paint(QPainter &painter, const QRectF &target) const
{
    m_painter.paint(painter, target, litSpots(), m_style);
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    // Accepting the left press keeps its release in this widget; other buttons pass on to the
    // parent.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    // A release after the pointer has left the widget is no click.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    emit spotClicked(zoneAt(event->position()), event->position().toPoint());
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}
