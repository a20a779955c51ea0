/*
 * Fills a spot from the catalogue place its ref points at, and tells of each real change of its
 * lit state.
 */
#include "ui/chart/ChartSpot.h"

#include "reflexology/ChartLayout.h"

ChartSpot::ChartSpot(reflexology::SpotRef ref, QObject *parent)
    : QObject(parent)
    , m_ref(ref)
{
    const reflexology::ChartSpotPlace &place = reflexology::spotsOn(ref.picture).at(size_t(ref.index));
    m_place = place.rect;
    m_index = place.handIndex;
    setObjectName(QLatin1String(place.name.data(), qsizetype(place.name.size())));
}

void ChartSpot::setLit(bool lit)
{
    // Setting the same state again emits nothing, so no repaint follows.
    if (m_lit == lit)
        return;
    m_lit = lit;
    emit litChanged(lit);
}
