#include "reflexology/ChartLayout.h"

#include <algorithm>

namespace reflexology {

TwipsRect pictureBox(ChartPicture picture)
{
    // Places in the chart panels (the foot chart's three pictures side by
    // side, the hand chart's one), which are 9555 x 6225 twips.
    switch (picture) {
    case ChartPicture::RightSole:
        return {120, 660, 2835, 5235};
    case ChartPicture::LeftSole:
        return {2985, 660, 3105, 5235};
    case ChartPicture::FootSides:
        return {6120, 660, 3405, 5235};
    case ChartPicture::Hands:
        break;
    }
    return {120, 480, 9300, 5610};
}

const std::vector<ChartSpotPlace> &spotsOn(ChartPicture picture)
{
    static const auto places = [] {
        std::array<std::vector<ChartSpotPlace>, 4> all;
        for (const FootSpotPlace &spot : kFootSpots)
            all[size_t(spot.picture)].push_back({spot.name, -1, spot.rect});
        for (int i = 0; i < kHandSpotCount; ++i)
            all[size_t(ChartPicture::Hands)].push_back({"shpHand", i, kHandSpots[size_t(i)]});
        return all;
    }();
    return places[size_t(picture)];
}

const std::vector<ChartLabelPlace> &labelsOn(ChartPicture picture)
{
    // Each in a corner the drawing leaves free, clear of spots and callouts.
    static const std::array<std::vector<ChartLabelPlace>, 4> labels{{
        // Sole of the right foot: under the heel, on the outer side.
        {{ChartLabel::Right, {60, 5010, 720, 165}}},
        // Sole of the left foot: likewise, mirrored.
        {{ChartLabel::Left, {2325, 5010, 720, 165}}},
        // Side views: above each drawing, on the toes' side.
        {{ChartLabel::InnerSide, {60, 60, 1200, 165}}, {ChartLabel::OuterSide, {60, 2715, 1200, 165}}},
        // Hands: under each palm, and beside each back, whose thumbs point
        // the other way.
        {{ChartLabel::Left, {1800, 2880, 1200, 165}},
         {ChartLabel::Right, {6300, 2880, 1200, 165}},
         {ChartLabel::Right, {120, 3330, 1050, 165}},
         {ChartLabel::Left, {8130, 3330, 1050, 165}}},
    }};
    return labels[size_t(picture)];
}

int footSpotIndex(std::string_view name)
{
    const auto it = std::find_if(kFootSpots.begin(), kFootSpots.end(),
                                 [name](const FootSpotPlace &spot) { return spot.name == name; });
    return it == kFootSpots.end() ? -1 : int(it - kFootSpots.begin());
}

} // namespace reflexology
