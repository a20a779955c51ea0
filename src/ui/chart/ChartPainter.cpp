/*
 * Draws one chart picture and says where its spots lie, scaling the layout's twip rectangles from
 * the picture's designed box onto a caller's target rectangle. The constructor fixes the picture's
 * SVG layers and its box size in pixels. spotCircle() is the single mapping from a spot to the
 * target; spotAt(), zoneAt() and paint() all go through it. paint() draws the artwork, then the
 * labels, then the lit spots, so the spots lie over the words and the drawing.
 */
#include "ui/chart/ChartPainter.h"

#include "ui/artwork/Artwork.h"

#include <QPainter>

#include <algorithm>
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

ChartPainter::ChartPainter(ChartPicture picture)
    : m_picture(picture)
    , m_artwork(artworkOf(picture))
    , m_boxSize(toPixels(reflexology::pictureBox(picture)).size())
{
}

const std::vector<reflexology::ChartSpotPlace> &ChartPainter::spots() const
{
    return reflexology::spotsOn(m_picture);
}

QRectF ChartPainter::spotCircle(int index, const QRectF &target) const
{
    const auto &places = spots();
    // An empty box or an index outside the layout gives an empty rectangle, which spotAt() and
    // paint() pass over.
    if (m_boxSize.isEmpty() || index < 0 || size_t(index) >= places.size())
        return {};
    // Each axis scales on its own, so a stretched target turns the circle into an ellipse.
    // Example: a 20 x 30 spot at (100, 50) has diameter 20 and circle (100, 55, 20, 20); with sx =
    // sy = 2 and the target at the origin it becomes (200, 110, 40, 40).
    const qreal sx = target.width() / m_boxSize.width();
    const qreal sy = target.height() / m_boxSize.height();
    const QRectF r = toPixels(places[size_t(index)].rect);
    const qreal d = std::min(r.width(), r.height());
    const QRectF circle(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    return {target.left() + circle.left() * sx, target.top() + circle.top() * sy,
            circle.width() * sx, circle.height() * sy};
}

int ChartPainter::spotAt(const QPointF &position, const QRectF &target) const
{
    const int count = int(spots().size());
    for (int i = 0; i < count; ++i) {
        const QRectF circle = spotCircle(i, target);
        const QPointF offset = position - circle.center();
        const qreal rx = circle.width() / 2;
        const qreal ry = circle.height() / 2;
        // An ellipse test, since the circle may be stretched; a zero radius, as from an empty
        // circle, never matches. Where circles overlap, the first spot in layout order wins.
        if (rx > 0 && ry > 0
            && (offset.x() * offset.x()) / (rx * rx) + (offset.y() * offset.y()) / (ry * ry) <= 1)
            return i;
    }
    return -1;
}

int ChartPainter::zoneAt(const QPointF &position, const QRectF &target) const
{
    if (const int spot = spotAt(position, target); spot >= 0)
        return spot;
    // With no box the scale falls back to 1, so places still map, though every circle is then
    // empty.
    const qreal sx = m_boxSize.isEmpty() ? 1.0 : target.width() / m_boxSize.width();
    const qreal sy = m_boxSize.isEmpty() ? 1.0 : target.height() / m_boxSize.height();
    const auto &places = spots();
    int nearest = -1;
    qreal nearestDistance = 0;
    for (int i = 0; i < int(places.size()); ++i) {
        const QRectF r = toPixels(places[size_t(i)].rect);
        const QRectF place(target.left() + r.left() * sx, target.top() + r.top() * sy, r.width() * sx,
                           r.height() * sy);
        if (place.contains(position))
            return i;
        const QRectF circle = spotCircle(i, target);
        const QPointF offset = position - circle.center();
        const qreal distance = std::hypot(offset.x(), offset.y());
        // Within 2.5 circle widths, that is five radii, of the centre: a circle 20 px wide catches
        // clicks up to 50 px away, and the closest such spot wins.
        if (distance <= 2.5 * circle.width() && (nearest < 0 || distance < nearestDistance)) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool ChartPainter::isOrganArea(int index) const
{
    const auto &places = spots();
    if (index < 0 || size_t(index) >= places.size())
        return false;
    const TwipsRect r = places[size_t(index)].rect;
    // Compared in twips on the smaller side, as the circle's diameter is.
    return std::min(r.width, r.height) > kLargestSolidSpot;
}

void ChartPainter::paint(QPainter &painter, const QRectF &target, const QList<LitSpot> &lit,
                         const Style &style) const
{
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // The cached pixmap is used only at exactly the designed size, with at most a translation on
    // the painter; any scale, rotation or other size draws the SVG as vectors.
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

    // A small spot is a solid circle; a large one, an organ area, is a ring
    // over a lighter fill, so that the zone it lights still shows through.
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal scale = m_boxSize.isEmpty() ? 1.0 : target.width() / m_boxSize.width();
    for (const LitSpot &spot : lit) {
        const QRectF circle = spotCircle(spot.index, target);
        if (circle.isEmpty())
            continue;
        if (style.organAreas == OrganAreas::SeeThrough && isOrganArea(spot.index)) {
            // Two designed pixels, following the horizontal scale only: 4 px in a target twice the
            // box's width.
            const qreal ring = 2.0 * scale;
            QColor fill = spot.colour;
            painter.setPen(QPen(fill, ring));
            // The fill at alpha 120 of 255 lets the artwork show through under the ring.
            fill.setAlpha(120);
            painter.setBrush(fill);
            // Shrunk by half the pen width, so the ring's stroke stays inside the spot's circle.
            painter.drawEllipse(circle.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(spot.colour);
            painter.drawEllipse(circle);
        }
        if (style.outline.isValid()) {
            // Inside the circle, which is all a spot repaints.
            painter.setPen(QPen(style.outline, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
        }
    }
    painter.restore();
}

void ChartPainter::paint(QPainter &painter, const QRectF &target, const QList<LitSpot> &lit) const
{
    paint(painter, target, lit, Style());
}

QString ChartPainter::labelText(reflexology::ChartLabel label)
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
    // OuterSide, and any value outside the enum, reach this return.
    return tr("outer side");
}

void ChartPainter::paintLabels(QPainter &painter, const QRectF &target) const
{
    const std::vector<reflexology::ChartLabelPlace> &labels = reflexology::labelsOn(m_picture);
    // A picture without labels, or an empty box that could not be scaled, draws none.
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
        // The label's font is as tall in pixels as its box, and at least 1; TextDontClip lets
        // longer words run past the box instead of being cut.
        font.setPixelSize(std::max(1, int(box.height())));
        painter.setFont(font);
        painter.drawText(box, Qt::AlignCenter | Qt::TextDontClip, labelText(place.label));
    }
    painter.restore();
}
