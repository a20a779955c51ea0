/*
 * A reflex spot owned by its picture box, which registers it on construction. Toggling a spot
 * repaints only that spot's rectangle.
 */
#include "ui/ChartSpot.h"

#include "ui/PictureBox.h"

ChartSpot::ChartSpot(PictureBox *picture, const QString &name, const QRect &geometry)
    : QObject(picture)
    , m_geometry(geometry)
{
    setObjectName(name);
    picture->addSpot(this);
}

PictureBox *ChartSpot::picture() const
{
    return static_cast<PictureBox *>(parent());
}

void ChartSpot::setVisible(bool visible)
{
    // An unchanged state schedules no repaint.
    if (m_visible == visible)
        return;
    m_visible = visible;
    picture()->update(m_geometry);
}
