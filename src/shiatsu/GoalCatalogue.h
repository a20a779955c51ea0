#pragma once

// The built-in shiatsu self massage catalogue: fifteen goals, each with one or
// two massage techniques. Plain constant data; the result window reads it,
// tests check it without a window. Its texts are English, marked for
// translation under the contexts "Goals" (names, steps, effects) and
// "Meridians", see core/CatalogueText.h.

#include <array>
#include <span>
#include <string_view>

namespace shiatsu {

struct Meridian {
    std::string_view name; // the text shown beside the circle
    unsigned rgb;          // circle colour, 0xRRGGBB
};

struct MassageTechnique {
    // Lines in order, each carrying its own letter prefix ("a. ", "b. ", ...).
    std::span<const std::string_view> steps;
    // Lettered lines ("a. " to "d. "), or a single unlettered paragraph.
    std::span<const std::string_view> effects;
    // 1-based position of the technique's picture in the technique image list.
    int picture;
    // Zero, one or two meridians in display order (row one, row two).
    std::span<const Meridian *const> meridians;
};

struct ShiatsuGoal {
    std::string_view caption; // the goal picker's entry
    std::span<const MassageTechnique> techniques; // one or two
};

inline constexpr int kGoalCount = 15;
inline constexpr int kTechniquePictureCount = 18;

// Indexed by the goal's position in the goal picker.
extern const std::array<ShiatsuGoal, kGoalCount> kGoals;

// The goal at a picker position; nullptr outside the catalogue.
const ShiatsuGoal *goalAt(int position);

// Keys that name the positions 1 to 18 of the technique image list. Pictures
// are always taken by position; the keys only name them.
extern const std::array<std::string_view, kTechniquePictureCount> kTechniquePictureKeys;

} // namespace shiatsu
