/*
 * Turns a uniform draw into the promotion in front: a number from 1 to 7 by rounding half to even,
 * then odd, even or 7 picks the case.
 */
#include "links/Promotion.h"

#include <cmath>

namespace links {

int promotionNumber(double r)
{
    const double x = r * 6 + 1;
    const double below = std::floor(x);
    const double fraction = x - below;
    if (fraction > 0.5)
        return int(below) + 1;
    if (fraction < 0.5)
        return int(below);
    // An exact half goes to the even neighbour: x = 2.5 gives 2, and 3.5 gives 4.
    return int(below) % 2 == 0 ? int(below) : int(below) + 1;
}

Promotion promotionFor(double r)
{
    const int n = promotionNumber(r);
    if (n == 7)
        return Promotion::DesignOrder;
    return n % 2 == 1 ? Promotion::CoBrand : Promotion::FullBrand;
}

} // namespace links
