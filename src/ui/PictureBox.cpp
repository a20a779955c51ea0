/*
 * Draws its pixmap at the top-left of the frame's contents. When autoSize is on, the box resizes
 * to the picture plus its border.
 */
#include "ui/PictureBox.h"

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

void PictureBox::setAutoSize(bool on)
{
    m_autoSize = on;
    fitToPicture();
}

void PictureBox::fitToPicture()
{
    if (!m_autoSize || m_picture.isNull())
        return;
    // The border is the outer size minus the contents. A 100 x 80 picture in a frame with a
    // 1-pixel border gives 102 x 82. A null picture leaves the size alone.
    const QSize border = size() - contentsRect().size();
    resize(m_picture.deviceIndependentSize().toSize() + border);
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.drawPixmap(contentsRect().topLeft(), m_picture);
}
