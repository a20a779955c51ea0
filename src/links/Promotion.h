#pragma once

// Which of the two overlapping promotional labels of the main window's
// bottom band lies in front. Chosen once per run, at start-up.

namespace links {

enum class Promotion {
    CoBrand,     // the co-branding offer in front
    FullBrand,   // the re-branding offer in front
    DesignOrder, // the order of the window design stands
};

// n = r x 6 + 1 rounded to the nearest integer, halves to even: 1 to 7 for a
// draw r from [0, 1).
int promotionNumber(double r);

// n = 1, 3, 5: co-brand; 2, 4, 6: full brand; 7: the design order.
Promotion promotionFor(double r);

} // namespace links
