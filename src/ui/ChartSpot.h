#pragma once

#include <QObject>
#include <QRect>

class PictureBox;

// One reflex spot of a chart: a red circle of diameter min(width, height),
// centred in its rectangle, that the picture box draws over its picture
// while the spot is lit. Lighting or clearing a spot only marks its rectangle
// for repainting, so pointer moves stay cheap.
class ChartSpot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible)

public:
    ChartSpot(PictureBox *picture, const QString &name, const QRect &geometry);

    // Lit.
    bool isVisible() const { return m_visible; }
    bool isHidden() const { return !m_visible; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    // The rectangle in the picture box, in pixels.
    QRect geometry() const { return m_geometry; }
    QSize size() const { return m_geometry.size(); }
    PictureBox *picture() const;

private:
    QRect m_geometry;
    bool m_visible = false;
};
