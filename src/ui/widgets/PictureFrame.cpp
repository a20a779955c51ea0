/*
 * Keeps one picture and draws it from the top-left of the contents, clipped, at pictureScale times
 * its natural size. Each setter stores its value and then calls fitToPicture, which resizes the
 * frame only while autoSize is on.
 */
#include "ui/widgets/PictureFrame.h"

#include <QPainter>

PictureFrame::PictureFrame(QWidget *parent)
    : QFrame(parent)
{
}

void PictureFrame::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    fitToPicture();
    update();
}

void PictureFrame::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

void PictureFrame::setPictureScale(qreal scale)
{
    m_pictureScale = scale;
    fitToPicture();
    update();
}

void PictureFrame::fitToPicture()
{
    // An empty picture leaves the frame at whatever size it has.
    if (!m_autoSize || m_picture.isNull())
        return;
    // The border is all the frame takes outside its contents: a 2x2 border and a 32x32 picture at
    // scale 0.5 give an 18x18 frame.
    const QSize border = size() - contentsRect().size();
    resize((m_picture.deviceIndependentSize() * m_pictureScale).toSize() + border);
}

void PictureFrame::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    // At scale 1 the pixmap is copied pixel for pixel. Any other scale draws into a rect of the
    // scaled size, with smoothing.
    if (m_pictureScale == 1) {
        p.drawPixmap(contentsRect().topLeft(), m_picture);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(QRectF(contentsRect().topLeft(), m_picture.deviceIndependentSize() * m_pictureScale),
                     m_picture, QRectF(m_picture.rect()));
    }
}
