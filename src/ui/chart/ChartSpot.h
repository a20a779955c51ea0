#pragma once

#include "core/Twips.h"

#include <QColor>
#include <QObject>

class ChartView;

namespace reflexology {
struct ChartSpotPlace;
}

// One reflex spot of a chart: a red circle of diameter min(width, height),
// centred in its place, that its chart draws while the spot is lit. Spots
// carry their designed names ("shpNeck1Of5"; every hand spot "shpHand",
// told apart by its index). Lighting or clearing one only marks its place
// for repainting, so pointer moves stay cheap.
class ChartSpot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit WRITE setLit NOTIFY litChanged)
    Q_PROPERTY(int index READ index CONSTANT) // shpHand index; -1 for a foot spot

public:
    ChartSpot(const reflexology::ChartSpotPlace &place, ChartView *chart);

    bool isLit() const { return m_lit; }
    void setLit(bool lit);

    int index() const { return m_index; }
    // The colour it is drawn in: pure red on screen; a sheet gives each
    // reflex point a colour of its own.
    QColor colour() const { return m_colour; }
    void setColour(const QColor &colour) { m_colour = colour; }
    // Its place in chart units, relative to the picture's box.
    TwipsRect place() const { return m_place; }
    ChartView *chart() const;

signals:
    void litChanged(bool lit);

private:
    TwipsRect m_place;
    int m_index;
    bool m_lit = false;
    QColor m_colour{255, 0, 0};
};
