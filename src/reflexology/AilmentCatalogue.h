#pragma once

// The built-in catalogue of ailments: for each, the body system it belongs
// to, the affected areas and the captions of its reflex points. Plain
// constant data; its texts are English, marked for translation under the
// contexts "Ailments" (names, body systems, areas) and "ReflexPoints"
// (captions), see core/CatalogueText.h.

#include <array>
#include <span>
#include <string_view>

namespace reflexology {

struct Ailment {
    std::string_view pickerEntry; // the ailment picker's entry
    std::string_view bodySystem;
    std::span<const std::string_view> affectedAreas; // one line each
    // One caption per reflex-point label, label 1 first ("(25) Kidneys").
    std::span<const std::string_view> reflexPoints;
};

inline constexpr int kAilmentCount = 29;

// Indexed by the ailment's position in the ailment picker.
extern const std::array<Ailment, kAilmentCount> kAilments;

// The ailment at a picker position; nullptr outside the catalogue.
const Ailment *ailmentAt(int position);

} // namespace reflexology
