#pragma once

// Which chart spots belong to each reflex-point caption, and which of the
// eight reflex-point labels recognise it. Plain constant data with no Qt
// dependency; the spots' places are in ChartLayout.h.

#include <array>
#include <span>
#include <string_view>

namespace reflexology {

struct SpotEntry {
    std::string_view caption;                     // compared whole and case-sensitively
    std::span<const int> labels;                  // label numbers 1 to 8 that recognise it
    std::span<const int> handSpots;               // shpHand indices, in lighting order
    std::span<const std::string_view> footSpots;  // foot spot names, in lighting order
};

inline constexpr int kSpotEntryCount = 38;

extern const std::array<SpotEntry, kSpotEntryCount> kSpotEntries;

// The entry whose caption equals `caption` exactly and that label
// `labelNumber` recognises; nullptr when there is none (an empty caption
// never matches).
const SpotEntry *findSpotEntry(int labelNumber, std::u16string_view caption);

// Whether the label hides this caption while the hand chart is in front: the
// label recognises it and the point has no spot on the hand chart.
bool hiddenOnHandChart(int labelNumber, std::u16string_view caption);

// The index of a foot spot in kFootSpots, or -1.
int footSpotIndex(std::string_view name);

} // namespace reflexology
