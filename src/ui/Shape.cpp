/*
 * A filled circle that ignores the mouse, so clicks reach whatever lies beneath it.
 */
#include "ui/Shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFillColor(const QColor &color)
{
    if (m_fillColor == color)
        return;
    m_fillColor = color;
    update();
}

void Shape::paintEvent(QPaintEvent *)
{
    // The diameter is the shorter side, centred on the longer one: a 40 x 20 widget gets a
    // 20-pixel circle at (10, 0).
    const qreal d = std::min(width(), height());
    const QRectF circle((width() - d) / 2, (height() - d) / 2, d, d);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_fillColor);
    p.drawEllipse(circle);
}
