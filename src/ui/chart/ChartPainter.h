#pragma once

// The reflexology charts
// ----------------------
// A chart picture is drawn in one place, ChartPainter::paint(): its artwork
// (assets/charts, rendered from SVG), the words that say which foot or hand
// it shows, and its lit spots, to fill any rectangle of any painter. Three
// callers share it, so they agree on where every spot lies:
//
// - ChartView, a widget of the result window: the foot chart is three views
//   side by side (the designed Picture1, Picture2 and Picture3), the hand
//   chart one (Picture6). Its spots (ChartSpot) are data, lit or not; the
//   view repaints a spot's circle when the spot says it changed.
// - ChartZoomCanvas, the zoom window's page: the result window's own views,
//   drawn as large as the window allows and lit as they are.
// - TreatmentSheet (ui/print): the four pictures with each reflex point of an
//   ailment lit in its legend colour, on a printer's page or in a PDF.
//
// Places are in chart units (twips, see reflexology/ChartLayout.h) relative
// to the picture's box; the painter scales them to its target. Spots are
// told apart by their place in the picture's layout (reflexology::spotsOn).

#include "reflexology/ChartLayout.h"

#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QRectF>
#include <QSize>
#include <QStringList>

#include <vector>

class QPainter;

// A spot to draw lit: its place among the picture's spots, and its colour
// (pure red on screen; a sheet gives each reflex point a colour of its own).
struct LitSpot {
    int index;
    QColor colour;
};

class ChartPainter
{
    Q_DECLARE_TR_FUNCTIONS(ChartPainter)

public:
    explicit ChartPainter(reflexology::ChartPicture picture);

    reflexology::ChartPicture picture() const { return m_picture; }
    // The SVG layers of the artwork, bottom first.
    const QStringList &artwork() const { return m_artwork; }
    // The picture's box at the designed size, in pixels.
    QSize boxSize() const { return m_boxSize; }
    // The picture's spots, in layout order.
    const std::vector<reflexology::ChartSpotPlace> &spots() const;

    // Where the circle of spot `index` lies when the box fills `target`: the
    // design's circle, of diameter min(width, height) of the spot's
    // rectangle, centred in it.
    QRectF spotCircle(int index, const QRectF &target) const;
    // The spot whose circle holds `position` when the box fills `target`;
    // -1 where there is none.
    int spotAt(const QPointF &position, const QRectF &target) const;
    // The spot of the zone under `position`: the spot whose circle holds it,
    // else whose designed place holds it, else the nearest spot within a few
    // of its radii; -1 in the open.
    int zoneAt(const QPointF &position, const QRectF &target) const;
    // Whether a lit spot is drawn as an organ area (see paint()) rather than
    // a small solid circle.
    bool isOrganArea(int index) const;

    // On screen an organ area lets its zone show through; on a printed
    // sheet, read beside its legend, every spot is solid in its colour.
    enum class OrganAreas { SeeThrough, Solid };
    struct Style {
        OrganAreas organAreas = OrganAreas::SeeThrough;
        // A ring inside every lit spot, setting it off from the artwork
        // (High Contrast); none while invalid.
        QColor outline;
    };

    // Draws the picture clipped to its box, its labels and the `lit` spots
    // so that the box fills `target`. At the designed size, unscaled, it
    // draws the picture rendered once for the screen; at any other size it
    // draws the artwork itself, sharp at any resolution.
    void paint(QPainter &painter, const QRectF &target, const QList<LitSpot> &lit,
               const Style &style) const;
    // As on screen: organ areas see-through, no outline.
    void paint(QPainter &painter, const QRectF &target, const QList<LitSpot> &lit) const;

    // The word a chart label shows, in the reader's language.
    static QString labelText(reflexology::ChartLabel label);

private:
    // Spots up to this diameter (twips) light solid: the small points and
    // the stomach, kidney and heart.
    static constexpr int kLargestSolidSpot = 255;

    void paintLabels(QPainter &painter, const QRectF &target) const;

    reflexology::ChartPicture m_picture;
    QStringList m_artwork;
    QSize m_boxSize;
};
