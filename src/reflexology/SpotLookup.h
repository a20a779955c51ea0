#pragma once

// From a chart back to its ailments: the reflex points a spot belongs to
// (several points share some spots, "(8) Ear" and "(9) Eyes" for one), and
// the ailments whose reflex points include any of them.

#include "reflexology/SpotCatalogue.h"

#include <vector>

namespace reflexology {

// The points that light this spot, in catalogue order.
std::vector<const ReflexPoint *> pointsAtSpot(SpotRef spot);

// The picker positions of the ailments that list one of these points among
// their reflex points, in picker order.
std::vector<int> ailmentsWithPoints(const std::vector<const ReflexPoint *> &points);

} // namespace reflexology
