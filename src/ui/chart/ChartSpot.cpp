#include "ui/chart/ChartSpot.h"

#include "reflexology/ChartLayout.h"
#include "ui/chart/ChartView.h"

ChartSpot::ChartSpot(const reflexology::ChartSpotPlace &place, ChartView *chart)
    : QObject(chart)
    , m_place(place.rect)
    , m_index(place.handIndex)
{
    setObjectName(QLatin1String(place.name.data(), qsizetype(place.name.size())));
}

ChartView *ChartSpot::chart() const
{
    return static_cast<ChartView *>(parent());
}

void ChartSpot::setLit(bool lit)
{
    if (m_lit == lit)
        return;
    m_lit = lit;
    chart()->update(chart()->spotCircle(this, chart()->rect()).toAlignedRect());
    emit litChanged(lit);
}
