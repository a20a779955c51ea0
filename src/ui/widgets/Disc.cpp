/*
 * Repaints only when a setter gets a colour different from the one held, and draws the circle
 * antialiased, with a 2-pixel ring while the outline colour is valid.
 */
#include "ui/widgets/Disc.h"

#include <QPainter>

Disc::Disc(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Disc::setFillColor(const QColor &color)
{
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    update();
}

void Disc::setOutlineColor(const QColor &color)
{
    if (m_outlineColor == color)
        return;
    m_outlineColor = color;
    update();
}

void Disc::paintEvent(QPaintEvent *)
{
    const qreal d = std::min(width(), height());
    QRectF circle((width() - d) / 2, (height() - d) / 2, d, d);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (m_outlineColor.isValid()) {
        p.setPen(QPen(m_outlineColor, 2));
        // The 2-pixel pen is centred on the circle's edge, so shrinking it by 1 on each side keeps
        // the ring inside the widget.
        circle.adjust(1, 1, -1, -1);
    }
    p.setBrush(m_fillColor);
    p.drawEllipse(circle);
}
