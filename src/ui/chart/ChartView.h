#pragma once

// The reflexology charts
// ----------------------
// The result window's foot chart is three ChartViews side by side (the
// designed Picture1, Picture2 and Picture3), its hand chart one (Picture6).
// A ChartView shows one chart picture: its artwork, rendered from SVG, and
// its reflex spots (ChartSpot), placed in chart units (see
// reflexology/ChartLayout.h). Everything is drawn by one routine, paint(),
// for a target of any size: the widget on screen, an image, a printer.
//
// Spots light by reflex point: lightReflexPoint() lights the point's spots
// that lie on this picture, clearReflexSpots() darkens all of them. The
// result window calls both as the pointer moves over reflex-point labels and
// clearing areas.

#include "reflexology/ChartLayout.h"
#include "ui/chart/ChartSpot.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QPainter;

namespace reflexology {
struct ReflexPoint;
}

class ChartView : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(reflexology::ChartPicture picture READ picture WRITE setPicture)

public:
    explicit ChartView(QWidget *parent = nullptr);
    ~ChartView() override;

    reflexology::ChartPicture picture() const { return m_picture; }
    // Takes this picture's artwork and spots (all dark).
    void setPicture(reflexology::ChartPicture picture);

    // In layout order.
    const QList<ChartSpot *> &spots() const { return m_spots; }
    // The spot whose circle holds this point of the widget, lit or not;
    // nullptr where there is none.
    ChartSpot *spotAt(const QPointF &position) const;
    // The spot of the zone under this point: the spot whose circle holds it,
    // else whose designed place holds it, else the nearest spot within a
    // few of its radii; nullptr in the open.
    ChartSpot *zoneAt(const QPointF &position) const;

    // Draws the picture, clipped to its box, and its lit spots so that the
    // box fills `target`. At the designed size on screen it draws the
    // picture rendered once for the screen; at any other size, or scaled,
    // it draws the artwork itself, sharp at any resolution.
    // On screen an organ area lets its zone show through; on a printed
    // sheet, read beside its legend, every spot is solid in its colour.
    enum class OrganAreas { SeeThrough, Solid };
    void paint(QPainter &painter, const QRectF &target, OrganAreas areas = OrganAreas::SeeThrough) const;
    // Where the circle of a spot lies when the box fills `target`.
    QRectF spotCircle(const ChartSpot *spot, const QRectF &target) const;

    QSize sizeHint() const override;

signals:
    // A click of the left button on a spot or its zone (see zoneAt); `spot`
    // is nullptr for a click in the open.
    void spotClicked(ChartSpot *spot, QPoint position);

public slots:
    void lightReflexPoint(const reflexology::ReflexPoint &point);
    void clearReflexSpots();

    // The word a chart label shows, in the reader's language.
    static QString labelText(reflexology::ChartLabel label);
    // Whether a lit spot is drawn as an organ area (a ring over a light
    // fill) rather than a solid circle.
    static bool isOrganArea(const ChartSpot *spot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Spots up to this diameter (twips) light solid red: the small points
    // and the stomach, kidney and heart.
    static constexpr int kLargestSolidSpot = 255;

    void paintLabels(QPainter &painter, const QRectF &target) const;

    reflexology::ChartPicture m_picture = reflexology::ChartPicture::Hands;
    QStringList m_artwork; // the SVG layers, bottom first
    QSize m_boxSize;       // pixels at the designed size
    QList<ChartSpot *> m_spots;
};
