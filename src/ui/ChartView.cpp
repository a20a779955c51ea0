/*
 * Draws one reflexology chart picture with its lit spots and finds the spot under a position.
 * setPicture() replaces the spots with those the catalogue places on that picture and records the
 * picture's box size. Painting and hit-testing both use that box size to scale spot rectangles
 * from box pixels onto the target. Lighting goes through the catalogue's spot references and
 * touches only spots on the current picture.
 */
#include "ui/ChartView.h"

#include "reflexology/SpotCatalogue.h"
#include "ui/Artwork.h"
#include "ui/ChartSpot.h"

#include <QPaintEvent>
#include <QPainter>

using reflexology::ChartPicture;

namespace {

// Hands need two layers. Hands and any value not listed both fall through to the same return.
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
    // The old spots are deleted rather than reused, since each picture has its own set.
    qDeleteAll(m_spots);
    m_spots.clear();
    m_picture = picture;
    m_artwork = artworkOf(picture);
    m_boxSize = toPixels(reflexology::pictureBox(picture)).size();
    for (const reflexology::ChartSpotPlace &place : reflexology::spotsOn(picture))
        m_spots << new ChartSpot(place, this);
    // Rendered once the main window is up, or when first painted.
    Artwork::request(m_artwork);
    update();
}

QSize ChartView::sizeHint() const
{
    return m_boxSize;
}

void ChartView::lightReflexPoint(const reflexology::ReflexPoint &point)
{
    for (const reflexology::SpotRef &spot : reflexology::spotsOf(point)) {
        // Spots of the point that lie on other pictures are ignored. spot.index is taken as a
        // position in m_spots, in the order setPicture() built it.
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
    // Before any picture is set the box size is empty, and returning an empty rectangle avoids
    // dividing by zero.
    if (m_boxSize.isEmpty())
        return {};
    // Example: a 400 x 300 box painted into 800 x 300 gives sx 2 and sy 1. A spot at (100, 50)
    // sized 20 x 10 gets d = 10 and the circle (105, 50, 10, 10), which ends up as a 20 x 10
    // ellipse at (210, 50).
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
    // Each spot is tested against its ellipse as painted at widget size. Where spots overlap, the
    // first in list order wins, and a spot of zero width or height never matches.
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

void ChartView::paint(QPainter &painter, const QRectF &target) const
{
    // The outer save and restore keep the clip, hint, pen and brush from leaking into the caller's
    // painter.
    painter.save();
    painter.setClipRect(target, Qt::IntersectClip);
    // At natural size, with no more than a translation, the cached pixmap is drawn directly.
    // Otherwise the artwork is rendered through a box-to-target scale, and nothing is drawn while
    // the box size is empty.
    if (target.size() == QSizeF(m_boxSize) && painter.transform().type() <= QTransform::TxTranslate) {
        painter.drawPixmap(target.topLeft(), Artwork::picture(m_artwork));
    } else if (!m_boxSize.isEmpty()) {
        painter.save();
        painter.translate(target.topLeft());
        painter.scale(target.width() / m_boxSize.width(), target.height() / m_boxSize.height());
        Artwork::render(painter, m_artwork);
        painter.restore();
    }

    // Lit spots: opaque circles, pure red unless a sheet colours them.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Spots are drawn after the picture so that they cover it; unlit spots are not drawn at all.
    for (const ChartSpot *spot : m_spots) {
        if (spot->isLit()) {
            painter.setBrush(spot->colour());
            painter.drawEllipse(spotCircle(spot, target));
        }
    }
    painter.restore();
}

void ChartView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, rect());
}
