#pragma once

#include "core/Twips.h"
#include "reflexology/SpotCatalogue.h"

#include <QColor>
#include <QObject>

// One reflex spot of a chart view: data, lit or not, in its colour. It
// carries its designed name ("shpNeck1Of5"; every hand spot "shpHand", told
// apart by its index) and its place on the picture. It knows nothing of the
// view that shows it: the view repaints the spot's circle when litChanged()
// says so, which keeps pointer moves cheap.
class ChartSpot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool lit READ isLit WRITE setLit NOTIFY litChanged)
    Q_PROPERTY(int index READ index CONSTANT) // shpHand index; -1 for a foot spot

public:
    // The spot at `ref.index` among the places of `ref.picture`.
    ChartSpot(reflexology::SpotRef ref, QObject *parent = nullptr);

    bool isLit() const { return m_lit; }
    void setLit(bool lit);

    int index() const { return m_index; }
    // The picture it lies on and its place among that picture's spots.
    reflexology::SpotRef ref() const { return m_ref; }
    // Its place in chart units, relative to the picture's box.
    TwipsRect place() const { return m_place; }
    // The colour it lights in: pure red, as on every chart of the program.
    QColor colour() const { return m_colour; }

signals:
    void litChanged(bool lit);

private:
    reflexology::SpotRef m_ref;
    TwipsRect m_place;
    int m_index;
    bool m_lit = false;
    QColor m_colour{255, 0, 0};
};
