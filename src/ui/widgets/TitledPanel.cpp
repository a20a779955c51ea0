/*
 * Paints the panel itself: an etched rectangle with its top edge through the middle of the title's
 * line, and the title on a patch of background near its left end. The setters only store a value
 * and repaint. The title's font is worked out at each paint from titleFont over the panel's font,
 * with titlePointSizeF taking over the size when it is above zero.
 */
#include "ui/widgets/TitledPanel.h"

#include <QPainter>

TitledPanel::TitledPanel(QWidget *parent)
    : QFrame(parent)
{
    // An empty font: only what the design sets differs from the panel's font.
    m_titleFont = QFont();
    // With no attribute marked as set, resolve() in paintEvent takes every attribute from the
    // panel's font.
    m_titleFont.setResolveMask(0);
}

void TitledPanel::setTitle(const QString &title)
{
    m_title = title;
    update();
}

void TitledPanel::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    update();
}

void TitledPanel::setTitleFont(const QFont &font)
{
    m_titleFont = font;
    update();
}

void TitledPanel::setTitlePointSizeF(qreal size)
{
    m_titlePointSize = size;
    update();
}

void TitledPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QFont font = m_titleFont.resolve(this->font());
    if (m_titlePointSize > 0)
        font.setPointSizeF(m_titlePointSize);
    const QFontMetrics metrics(font);
    const int textTop = 0;
    const int lineY = textTop + metrics.height() / 2;

    // Etched border: a dark line with a light one just inside it.
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    const QColor dark = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    p.setPen(light);
    // The light rect is drawn first, one pixel right and down, so the dark line stays on top where
    // the two cross.
    p.drawRect(box.translated(1, 1).adjusted(0, 0, -1, -1));
    p.setPen(dark);
    p.drawRect(box.adjusted(0, 0, -1, -1));

    if (m_title.isEmpty())
        return;
    const int textLeft = 8;
    const int textWidth = metrics.horizontalAdvance(m_title);
    const QRect textRect(textLeft, textTop, textWidth + 4, metrics.height());
    // The background patch breaks the border under the title. It is 4 pixels wider than the text,
    // leaving 2 pixels on each side.
    p.fillRect(textRect, palette().color(backgroundRole()));
    p.setFont(font);
    p.setPen(m_titleColor);
    p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               m_title);
}
