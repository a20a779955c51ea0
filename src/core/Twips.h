#pragma once

// Twips: the unit the window designs and the chart layouts are measured in,
// 1/1440 inch, so that 15 twips make one pixel at 96 dots per inch.

#include <QRect>

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// Pixels at 96 dots per inch, rounded to the nearest (halves away from zero).
constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips * 2 + 15) / 30 : -((-twips * 2 + 15) / 30);
}

constexpr QRect toPixels(const TwipsRect &r)
{
    return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
}
