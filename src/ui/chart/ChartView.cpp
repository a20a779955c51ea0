#include "ui/chart/ChartView.h"

#include "reflexology/SpotCatalogue.h"
#include "ui/artwork/Artwork.h"
#include "ui/chart/ChartSpot.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using reflexology::ChartPicture;

namespace {

QStringList artworkOf(ChartPicture picture)
{
    switch (picture) {
    case ChartPicture::RightSole:
        return {QStringLiteral(":/charts/foot-right-sole.svg")};
    case ChartPicture::LeftSole:
        return {QStringLiteral(":/charts/foot-left-sole.svg")};
    case ChartPicture::FootSides:
        return {QStringLiteral(":/charts/foot-sides.svg")};
    case ChartPicture::Hands:
        break;
    }
    // The callout numbers and their leader lines lie over the hands.
    return {QStringLiteral(":/charts/hands.svg"), QStringLiteral(":/charts/hands-callouts.svg")};
}

} // namespace

ChartView::ChartView(QWidget *parent)
    : QWidget(parent)
{
}

ChartView::~ChartView() = default;

void ChartView::setPicture(ChartPicture picture)
{
    qDeleteAll(m_spots);
    m_spots.clear();
    m_picture = picture;
    m_artwork = artworkOf(picture);
    m_boxSize = toPixels(reflexology::pictureBox(picture)).size();
    for (const reflexology::ChartSpotPlace &place : reflexology::spotsOn(picture))
        m_spots << new ChartSpot(place, this);
    // Rendered once the main window is up, or when first painted.
    artwork::request(m_artwork);
    update();
}

QSize ChartView::sizeHint() const
{
    return m_boxSize;
}

void ChartView::lightReflexPoint(const reflexology::ReflexPoint &point)
{
    for (const reflexology::SpotRef &spot : reflexology::spotsOf(point)) {
        if (spot.picture == m_picture)
            m_spots[spot.index]->setLit(true);
    }
}

void ChartView::clearReflexSpots()
{
    for (ChartSpot *spot : std::as_const(m_spots))
        spot->setLit(false);
}

QRectF ChartView::spotCircle(const ChartSpot *spot, const QRectF &target) const
{
    if (m_boxSize.isEmpty())
        return {};
    const qreal sx = target.width() / m_boxSize.width();
    const qreal sy = target.height() / m_boxSize.height();
    // The circle of the design: diameter min(width, height) of the spot's
    // rectangle in pixels, centred in it.
    const QRectF r = toPixels(spot->place());
    const qreal d = std::min(r.width(), r.height());
    const QRectF circle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    return {target.left() + circle.left() * sx, target.top() + circle.top() * sy,
            circle.width() * sx, circle.height() * sy};
}

ChartSpot *ChartView::spotAt(const QPointF &position) const
{
    for (ChartSpot *spot : m_spots) {
        const QRectF circle = spotCircle(spot, rect());
        const QPointF offset = position - circle.center();
        const qreal rx = circle.width() / 2;
        const qreal ry = circle.height() / 2;
        if (rx > 0 && ry > 0
            && (offset.x() * offset.x()) / (rx * rx) + (offset.y() * offset.y()) / (ry * ry) <= 1)
            return spot;
    }
    return nullptr;
}

ChartSpot *ChartView::zoneAt(const QPointF &position) const
{
    if (ChartSpot *spot = spotAt(position))
        return spot;
    const qreal sx = m_boxSize.isEmpty() ? 1.0 : width() / qreal(m_boxSize.width());
    const qreal sy = m_boxSize.isEmpty() ? 1.0 : height() / qreal(m_boxSize.height());
    ChartSpot *nearest = nullptr;
    qreal nearestDistance = 0;
    for (ChartSpot *spot : m_spots) {
        const QRectF r = toPixels(spot->place());
        const QRectF place(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy);
        if (place.contains(position))
            return spot;
        const QRectF circle = spotCircle(spot, rect());
        const QPointF offset = position - circle.center();
        const qreal distance = std::hypot(offset.x(), offset.y());
        if (distance <= 2.5 * circle.width() && (!nearest || distance < nearestDistance)) {
            nearest = spot;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    event->setAccepted(event->button() == Qt::LeftButton);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    emit spotClicked(zoneAt(event->position()), event->position().toPoint());
}

void ChartView::paint(QPainter &painter, const QRectF &target, OrganAreas areas) const
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    if (target.size() == QSizeF(m_boxSize) && painter.transform().type() <= QTransform::TxTranslate) {
        painter.drawPixmap(target.topLeft(), artwork::picture(m_artwork));
    } else if (!m_boxSize.isEmpty()) {
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / m_boxSize.width(), target.height() / m_boxSize.height());
        artwork::render(painter, m_artwork);
        painter.restore();
    }

    paintLabels(painter, target);

    // Lit spots: pure red circles (a sheet may colour them). A small one is solid; a large one, an
    // organ area, is a red ring over a lighter red, so that the zone it
    // lights still shows through. In High Contrast a ring inside the circle
    // sets the spot off from the artwork.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = m_boxSize.isEmpty() ? 1.0 : target.width() / m_boxSize.width();
    const QVariant outline = property("spotOutline");
    for (const ChartSpot *spot : m_spots) {
        if (!spot->isLit())
            continue;
        const QRectF circle = spotCircle(spot, target);
        if (areas == OrganAreas::SeeThrough && isOrganArea(spot)) {
            const qreal ring = 2.0 * scale;
            QColor fill = spot->colour();
            painter.setPen(QPen(fill, ring));
            fill.setAlpha(120);
            painter.setBrush(fill);
            painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(spot->colour());
            painter.drawEllipse(circle);
        }
        if (outline.isValid()) {
            // Inside the circle, which is all a spot repaints.
            painter.setPen(QPen(outline.value<QColor>(), 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        }
    }
    painter.restore();
}

bool ChartView::isOrganArea(const ChartSpot *spot)
{
    const TwipsRect r = spot->place();
    return std::min(r.width, r.height) > kLargestSolidSpot;
}

QString ChartView::labelText(reflexology::ChartLabel label)
{
    switch (label) {
    case reflexology::ChartLabel::Left:
        return tr("Left");
    case reflexology::ChartLabel::Right:
        return tr("Right");
    case reflexology::ChartLabel::InnerSide:
        return tr("inner side");
    case reflexology::ChartLabel::OuterSide:
        break;
    }
    return tr("outer side");
}

void ChartView::paintLabels(QPainter &painter, const QRectF &target) const
{
    const std::vector<reflexology::ChartLabelPlace> &labels = reflexology::labelsOn(m_picture);
    if (labels.empty() || m_boxSize.isEmpty())
        return;
    // Drawn at the designed size and scaled with the painter, like the
    // artwork, so the words keep their place at any size.
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / m_boxSize.width(), target.height() / m_boxSize.height());
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setItalic(true);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    for (const reflexology::ChartLabelPlace &place : labels) {
        const QRectF box = toPixels(place.rect);
        font.setPixelSize(std::max(1, int(box.height())));
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, labelText(place.label));
    }
    painter.restore();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}
