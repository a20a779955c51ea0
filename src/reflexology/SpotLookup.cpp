/*
 * Reverse lookups over the reflexology catalogues: from one chart spot to the reflex points that
 * light it, and from those points to the ailments that list them. Both scan each catalogue in
 * order, so results keep catalogue and picker order.
 */
#include "reflexology/SpotLookup.h"

#include "reflexology/AilmentCatalogue.h"

#include <algorithm>

namespace reflexology {

// A point is added once however many of its spots match; a spot no point lights gives an empty
// list.
std::vector<const ReflexPoint *> pointsAtSpot(SpotRef spot)
{
    std::vector<const ReflexPoint *> points;
    for (const ReflexPoint &point : kReflexPoints) {
        const auto spots = spotsOf(point);
        if (std::any_of(spots.begin(), spots.end(), [spot](const SpotRef &s) {
                return s.picture == spot.picture && s.index == spot.index;
            }))
            points.push_back(&point);
    }
    return points;
}

// Captions are compared by content, so an empty list of points gives no positions.
std::vector<int> ailmentsWithPoints(const std::vector<const ReflexPoint *> &points)
{
    std::vector<int> positions;
    for (int i = 0; i < kAilmentCount; ++i) {
        const auto captions = kAilments[size_t(i)].reflexPoints;
        if (std::any_of(points.begin(), points.end(), [captions](const ReflexPoint *point) {
                return std::find(captions.begin(), captions.end(), point->caption) != captions.end();
            }))
            positions.push_back(i);
    }
    return positions;
}

} // namespace reflexology
