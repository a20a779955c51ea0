#pragma once

// Where every reflex spot sits on the chart pictures of the result window.
//
// The chart artwork (assets/charts) and these rectangles are drawn together:
// each spot lies on the zone of its reflex point in the picture that holds it.
// The tables are plain constant data with no Qt dependency, so tests and the
// artwork preview tool can read them without a window.

#include <array>
#include <string_view>

namespace reflexology {

// A rectangle in twips (1/1440 inch; 15 twips make one pixel at 96 dpi),
// relative to the top-left corner of the picture box that holds the spot.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

// The three foot pictures of the foot chart, left to right.
enum class FootPicture : unsigned char {
    Picture1, // sole of the right foot, big toe on the right of the picture
    Picture2, // sole of the left foot, big toe on the left of the picture
    Picture3, // the foot from the inner side (upper half) and the outer side (lower half)
};

struct FootSpotPlace {
    std::string_view name; // the spot's object name, e.g. "shpNeck1Of5"
    FootPicture picture;
    TwipsRect rect;
};

inline constexpr int kFootSpotCount = 73;
inline constexpr int kHandSpotCount = 59;

// All foot spots, grouped by picture.
extern const std::array<FootSpotPlace, kFootSpotCount> kFootSpots;

// The hand spots on Picture6, indexed by their shpHand index (0 to 58).
extern const std::array<TwipsRect, kHandSpotCount> kHandSpots;

// Picture boxes in twips; the artwork is drawn to fit inside them.
inline constexpr TwipsRect kPicture1Box{120, 660, 2835, 5235};
inline constexpr TwipsRect kPicture2Box{2985, 660, 3105, 5235};
inline constexpr TwipsRect kPicture3Box{6120, 660, 3405, 5235};
inline constexpr TwipsRect kPicture6Box{120, 480, 9300, 5610};

} // namespace reflexology
