#pragma once

#include <array>
#include <string_view>

namespace links {

// The four appeals of the exit window, asking the user to visit and take
// part in the project's discussion board. Marked for translation under the
// context "FarewellAppeals".
extern const std::array<std::string_view, 4> kFarewellAppeals;

// The appeal for a draw r from [0, 1): the integer part of r x 4.
int appealNumber(double r);

} // namespace links
