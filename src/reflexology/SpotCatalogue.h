#pragma once

// Which chart spots belong to each reflex point, and which of the eight
// reflex-point labels of the result window recognise it. Plain constant data;
// the spots' places are in ChartLayout.h.

#include "reflexology/ChartLayout.h"

#include <array>
#include <span>
#include <string_view>

namespace reflexology {

struct Ailment;

struct ReflexPoint {
    std::string_view caption;                    // "(5) Neck"; compared whole and case-sensitively
    std::span<const int> labels;                 // label numbers 1 to 8 that recognise it
    std::span<const int> handSpots;              // shpHand indices, in lighting order
    std::span<const std::string_view> footSpots; // foot spot names, in lighting order
};

inline constexpr int kReflexPointCount = 38;
inline constexpr int kReflexPointLabelCount = 8;

extern const std::array<ReflexPoint, kReflexPointCount> kReflexPoints;

// The point whose caption equals `caption` exactly and that label
// `labelNumber` recognises; nullptr when there is none (an empty caption
// never matches).
const ReflexPoint *findReflexPoint(int labelNumber, std::string_view caption);

// The points an ailment's reflex-point labels show, label 1 first: the
// point each caption names where that label recognises it, else nullptr.
std::array<const ReflexPoint *, kReflexPointLabelCount> labelPoints(const Ailment &ailment);

// Whether a label showing this point is hidden while the hand chart is in
// front: the point has no spot on the hand chart. (A label that recognises
// no point is never hidden.)
bool hiddenOnHandChart(const ReflexPoint *labelPoint);

// A spot by its picture and its place among that picture's spots (spotsOn).
struct SpotRef {
    ChartPicture picture;
    int index;
};

// The spots a point lights, hand spots first, in lighting order. The point
// must be one of kReflexPoints.
std::span<const SpotRef> spotsOf(const ReflexPoint &point);

} // namespace reflexology
