#pragma once

// Where every reflex spot sits on the chart pictures of the result window.
//
// The foot chart is three pictures side by side, the hand chart one. The
// chart artwork (assets/charts) and these tables are drawn together: each
// spot lies on the zone of its reflex point in the picture that holds it.
// Places are in chart units (twips, see core/Twips.h), relative to the
// top-left corner of the picture's box, so that a chart can be drawn at any
// size: on screen, zoomed, printed.

#include "core/Twips.h"

#include <QObject>

#include <array>
#include <string_view>
#include <vector>

namespace reflexology {

Q_NAMESPACE

enum class ChartPicture : unsigned char {
    RightSole, // foot chart, left: sole of the right foot, big toe on the right
    LeftSole,  // foot chart, middle: sole of the left foot, big toe on the left
    FootSides, // foot chart, right: inner side (upper half) and outer side (lower half)
    Hands,     // hand chart: palms above, backs below
};
Q_ENUM_NS(ChartPicture)

struct FootSpotPlace {
    std::string_view name; // the spot's object name, e.g. "shpNeck1Of5"
    ChartPicture picture;
    TwipsRect rect;
};

inline constexpr int kFootSpotCount = 73;
inline constexpr int kHandSpotCount = 59;

// All foot spots, grouped by picture.
extern const std::array<FootSpotPlace, kFootSpotCount> kFootSpots;

// The hand spots, indexed by their shpHand index (0 to 58).
extern const std::array<TwipsRect, kHandSpotCount> kHandSpots;

// The box of each picture in its chart panel; the artwork is drawn from the
// box's top-left corner and clipped to it.
TwipsRect pictureBox(ChartPicture picture);

// One spot of a chart picture.
struct ChartSpotPlace {
    std::string_view name; // its object name; "shpHand" for every hand spot
    int handIndex;         // its shpHand index; -1 for a foot spot
    TwipsRect rect;        // relative to the picture's box
};

// The spots of one picture, in the order of the tables above.
const std::vector<ChartSpotPlace> &spotsOn(ChartPicture picture);

// The index of a foot spot in kFootSpots, or -1.
int footSpotIndex(std::string_view name);

// The words printed on the charts that say which foot or hand, or which side
// of the foot, a drawing shows. The chart draws them in the reader's
// language; the artwork carries only numbers.
enum class ChartLabel : unsigned char {
    Left,      // under a left sole, palm or back of the hand
    Right,     // under a right one
    InnerSide, // on the side view of the foot from the big-toe side
    OuterSide, // on the side view from the little-toe side
};

struct ChartLabelPlace {
    ChartLabel label;
    TwipsRect rect; // the text is centred in it, one line as high as the rectangle
};

// The labels of one picture.
const std::vector<ChartLabelPlace> &labelsOn(ChartPicture picture);

} // namespace reflexology
