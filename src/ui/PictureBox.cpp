#include "ui/PictureBox.h"

#include "ui/Artwork.h"
#include "ui/ChartSpot.h"

#include <QPaintEvent>
#include <QPainter>

PictureBox::PictureBox(QWidget *parent)
    : QFrame(parent)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void PictureBox::setArtwork(const QStringList &layers)
{
    // Rendered once the main window is up, or when first painted.
    m_artwork = layers;
    m_picture = QPixmap();
    Artwork::request(layers);
    update();
}

QPixmap PictureBox::picture() const
{
    if (m_picture.isNull() && !m_artwork.isEmpty())
        m_picture = Artwork::picture(m_artwork);
    return m_picture;
}

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

void PictureBox::fitToPicture()
{
    if (!m_autoSize || m_picture.isNull())
        return;
    const QSize border = size() - contentsRect().size();
    resize(m_picture.deviceIndependentSize().toSize() + border);
}

void PictureBox::addSpot(ChartSpot *spot)
{
    m_spots.append(spot);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setClipRect(contentsRect());
    if (const QPixmap shown = picture(); !shown.isNull())
        p.drawPixmap(contentsRect().topLeft(), shown);

    // Lit spots: opaque pure red circles, diameter min(width, height),
    // centred in their rectangles.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    for (const ChartSpot *spot : std::as_const(m_spots)) {
        if (!spot->isVisible() || !event->rect().intersects(spot->geometry()))
            continue;
        const QRectF r = spot->geometry();
        const qreal d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    }
}
