/*
 * Ties each reflex-point caption to the chart spots it lights: the label numbers at which the
 * caption may stand, its hand spots by kHandSpots index and its foot spots by object name.
 * labelPoints takes an ailment's captions and asks findReflexPoint for each one at its label
 * number. The points it finds feed two functions: hiddenOnHandChart, which tells whether a label's
 * point has no hand spot, and spotsOf, which turns a point's indices and names into
 * picture-and-place references. The tables are constant; spotsOf builds its references once, on
 * its first call, from spotsOn.
 */
#include "reflexology/SpotCatalogue.h"

#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ChartLayout.h"

#include <algorithm>

namespace reflexology {

namespace {

// (1) Head
constexpr int kHeadLabels[] = {1};
// Hand arrays hold kHandSpots indices: 5, 6, 44 and 45 sit in the palm half (y 600 and 262), 7 and
// 8 in the back half (y 3502).
constexpr int kHeadHand[] = {5, 6, 7, 8, 44, 45};
// Foot names must equal a FootSpotPlace name exactly; spotsOf finds no place for any other name
// and adds nothing for it.
constexpr std::string_view kHeadFoot[] = {"shpHead1Of2", "shpHead2Of2"};
// (1) Head - frontal
constexpr int kHeadFrontalLabels[] = {1};
// The same spots as "(1) Head"; which of the two entries a label gets depends only on the caption
// text in the ailment catalogue.
constexpr int kHeadFrontalHand[] = {5, 6, 7, 8, 44, 45};
constexpr std::string_view kHeadFrontalFoot[] = {"shpHead1Of2", "shpHead2Of2"};
// (3) Pituitary glands
constexpr int kPituitaryGlandsLabels[] = {2};
// Labels arrays list the label numbers, counted from 1, at which findReflexPoint accepts the
// caption; at any other label it returns nullptr.
constexpr int kPituitaryGlandsHand[] = {3, 46};
constexpr std::string_view kPituitaryGlandsFoot[] = {"shpPituitaryGlands1Of2", "shpPituitaryGlands2Of2"};
// (4) Nose - front and temporal areas
constexpr int kNoseFrontAndTemporalAreasLabels[] = {1};
// No hand array: the table entry passes {} for the hand spots, so hiddenOnHandChart is true for a
// label showing this point.
constexpr std::string_view kNoseFrontAndTemporalAreasFoot[] = {"shpNosefrontTemporalArea1Of2", "shpNosefrontTemporalArea2Of2"};
// (4) Temporal areas
constexpr int kTemporalAreasLabels[] = {2};
// The nose spots again, but accepted only at label 2, where the nose entry is accepted only at
// label 1.
constexpr std::string_view kTemporalAreasFoot[] = {"shpNosefrontTemporalArea1Of2", "shpNosefrontTemporalArea2Of2"};
// (5) Neck
constexpr int kNeckLabels[] = {1, 3};
constexpr int kNeckHand[] = {33, 34, 42, 43};
// Neck is accepted at labels 1 and 3: as an ailment's second caption, "(5) Neck" finds no point.
constexpr std::string_view kNeckFoot[] = {"shpNeck1Of5", "shpNeck2Of5", "shpNeck3Of5", "shpNeck4Of5", "shpNeck5Of5"};
// (6) Lymph areas
constexpr int kLymphAreasLabels[] = {1, 2, 4};
// Hand spot 58 is shared with the prostrate glands, so either point lights it.
constexpr int kLymphAreasHand[] = {38, 58};
constexpr std::string_view kLymphAreasFoot[] = {"shpLymphArea1Of2", "shpLymphArea2Of2"};
// (7) Parathyroid glands
constexpr int kParathyroidGlandsLabels[] = {1, 3};
// Spots 40 and 41 also belong to the thyroid glands.
constexpr int kParathyroidGlandsHand[] = {15, 40, 41, 50};
constexpr std::string_view kParathyroidGlandsFoot[] = {"shpParathyroidGlands1Of2", "shpParathyroidGlands2Of2"};
// (8) Ear
constexpr int kEarLabels[] = {3};
constexpr int kEarHand[] = {4, 18, 19, 31};
// Ear and Ears light the same spots and differ only in the label numbers that accept them, 3 and
// 2.
constexpr std::string_view kEarFoot[] = {"shpEar1Of2", "shpEar2Of2"};
// (8) Ears
constexpr int kEarsLabels[] = {2};
constexpr int kEarsHand[] = {4, 18, 19, 31};
constexpr std::string_view kEarsFoot[] = {"shpEar1Of2", "shpEar2Of2"};
// (9) Eyes
constexpr int kEyesLabels[] = {1};
constexpr int kEyesHand[] = {4, 18, 19, 35};
// Spots 4, 18 and 19 are shared with the ears; 35 is the eyes' own.
constexpr std::string_view kEyesFoot[] = {"shpEye1Of2", "shpEye2Of2"};
// (10) Thyroid glands
constexpr int kThyroidGlandsLabels[] = {1};
constexpr int kThyroidGlandsHand[] = {40, 41};
constexpr std::string_view kThyroidGlandsFoot[] = {"shpThyroidGlands1Of2", "shpThyroidGlands2Of2"};
// (11) Shoulder
constexpr int kShoulderLabels[] = {6};
constexpr int kShoulderHand[] = {16, 47};
constexpr std::string_view kShoulderFoot[] = {"shpShoulder1Of5", "shpShoulder2Of5", "shpShoulder3Of5", "shpShoulder4Of5", "shpShoulder5Of5"};
// (12) Lungs and Bronchi
constexpr int kLungsAndBronchiLabels[] = {2};
constexpr int kLungsAndBronchiHand[] = {17, 32};
constexpr std::string_view kLungsAndBronchiFoot[] = {"shpLungsAndBronchi1Of4", "shpLungsAndBronchi2Of4", "shpLungsAndBronchi3Of4", "shpLungsAndBronchi4Of4"};
// (14) Heart
constexpr int kHeartLabels[] = {1, 5};
// Spot 17 is the lungs' spot as well.
constexpr int kHeartHand[] = {17};
constexpr std::string_view kHeartFoot[] = {"shpHeart"};
// (15) Spine
constexpr int kSpineLabels[] = {2, 3};
// No hand spots, like the other entries given {} in the table below.
constexpr std::string_view kSpineFoot[] = {"shpSpine1Of3", "shpSpine2Of3", "shpSpine3Of3"};
// (16) Pancreas
constexpr int kPancreasLabels[] = {2, 4, 5};
constexpr int kPancreasHand[] = {0, 2};
constexpr std::string_view kPancreasFoot[] = {"shpPancrease"};
// (17) Solar plexus
constexpr int kSolarPlexusLabels[] = {1};
constexpr int kSolarPlexusHand[] = {13, 28, 29, 53};
constexpr std::string_view kSolarPlexusFoot[] = {"shpSolarplexus1Of2", "shpSolarplexus2Of2"};
// (18) Duodenum
constexpr int kDuodenumLabels[] = {6};
constexpr int kDuodenumHand[] = {1};
// The duodenum lights the stomach's spots, hand and foot, as the next entry does.
constexpr std::string_view kDuodenumFoot[] = {"shpStomach1Of2", "shpStomach2Of2"};
// (18) Stomach and Duodenum
constexpr int kStomachAndDuodenumLabels[] = {1, 2};
constexpr int kStomachAndDuodenumHand[] = {1};
constexpr std::string_view kStomachAndDuodenumFoot[] = {"shpStomach1Of2", "shpStomach2Of2"};
// (19) Liver
constexpr int kLiverLabels[] = {2, 3, 4};
constexpr int kLiverHand[] = {48};
constexpr std::string_view kLiverFoot[] = {"shpLiver"};
// (20) Spleen
constexpr int kSpleenLabels[] = {1, 5};
constexpr int kSpleenHand[] = {30};
constexpr std::string_view kSpleenFoot[] = {"shpSpleen"};
// (22) Gall bladder
constexpr int kGallBladderLabels[] = {2, 3, 4};
constexpr int kGallBladderHand[] = {27};
constexpr std::string_view kGallBladderFoot[] = {"shpGallbladder"};
// (23) Adrenal glands
constexpr int kAdrenalGlandsLabels[] = {2, 3, 4, 5, 6};
constexpr int kAdrenalGlandsHand[] = {14, 49};
constexpr std::string_view kAdrenalGlandsFoot[] = {"shpAdrenalGland1Of2", "shpAdrenalGland2Of2"};
// (25) Kidneys
constexpr int kKidneysLabels[] = {1, 2, 4};
constexpr int kKidneysHand[] = {20, 21};
constexpr std::string_view kKidneysFoot[] = {"shpKidney1Of2", "shpKidney2Of2"};
// (27) Waist
constexpr int kWaistLabels[] = {1};
constexpr int kWaistHand[] = {36, 51};
constexpr std::string_view kWaistFoot[] = {"shpWaist1Of2", "shpWaist2Of2"};
// (29),(30) Colon areas
constexpr int kColonAreasLabels[] = {3};
constexpr int kColonAreasHand[] = {22, 25, 26};
// As with every foot name, each one is looked up on all three foot pictures.
constexpr std::string_view kColonAreasFoot[] = {"shpColonArea1of", "shpColonArea2Of2"};
// (32) Small intestine
constexpr int kSmallIntestineLabels[] = {1, 2, 3, 8};
constexpr int kSmallIntestineHand[] = {23, 24};
// Label 8 means the caption is accepted only as an ailment's eighth caption or at labels 1 to 3.
constexpr std::string_view kSmallIntestineFoot[] = {"shpSmallIntestine1of2", "shpSmallIntestine2of2"};
// (33) Sacral
constexpr int kSacralLabels[] = {2};
constexpr std::string_view kSacralFoot[] = {"shpSacrl1Of2", "shpSacrl2Of2"};
// (34) Bladder
constexpr int kBladderLabels[] = {5};
constexpr int kBladderHand[] = {52};
constexpr std::string_view kBladderFoot[] = {"shpBladder1Of3", "shpBladder2Of3", "shpBladder3Of3"};
// (36) Appendix
constexpr int kAppendixLabels[] = {1, 2};
constexpr std::string_view kAppendixFoot[] = {"shpAppendix"};
// (38) Hip and lower back
constexpr int kHipAndLowerBackLabels[] = {1};
constexpr int kHipAndLowerBackHand[] = {11, 12, 54, 56};
constexpr std::string_view kHipAndLowerBackFoot[] = {"shpHeapAndLowerBack1Of4", "shpHeapAndLowerBack2Of4", "shpHeapAndLowerBack3Of4", "shpHeapAndLowerBack4Of4"};
// (41) Rectum
constexpr int kRectumLabels[] = {3, 4, 6, 7};
constexpr std::string_view kRectumFoot[] = {"shpRectum1Of2", "shpRectum2Of2"};
// (42) Uterus
constexpr int kUterusLabels[] = {2, 3, 4, 5};
constexpr int kUterusHand[] = {9, 39};
// Spot 9 is shared with the prostrate glands.
constexpr std::string_view kUterusFoot[] = {"shpUterus1Of3", "shpUterus2Of3", "shpUterus3Of3"};
// (43) Prostrate glands
constexpr int kProstrateGlandsLabels[] = {5};
constexpr int kProstrateGlandsHand[] = {9, 58};
constexpr std::string_view kProstrateGlandsFoot[] = {"shpProstrateGlands1Of3", "shpProstrateGlands2Of3", "shpProstrateGlands3Of3"};
// (49) Ovaries
constexpr int kOvariesLabels[] = {2};
constexpr int kOvariesHand[] = {10, 57};
constexpr std::string_view kOvariesFoot[] = {"shpOvaries"};
// (49) Testes
constexpr int kTestesLabels[] = {4};
constexpr int kTestesHand[] = {10, 57};
// Testes reuse the ovaries' foot spot and hand spots; only the caption and the accepted label
// differ.
constexpr std::string_view kTestesFoot[] = {"shpOvaries"};
// (52) Tonsil
constexpr int kTonsilLabels[] = {3};
constexpr std::string_view kTonsilFoot[] = {"shpTonsil1Of2", "shpTonsil2Of2"};

} // namespace

// Each entry gives the caption, the label numbers, the hand indices and the foot names, in that
// order. Captions are distinct, so findReflexPoint's first match is the only one. spotsOf keys its
// cache by position in this array.
const std::array<ReflexPoint, kReflexPointCount> kReflexPoints{{
    {"(1) Head", kHeadLabels, kHeadHand, kHeadFoot},
    {"(1) Head - frontal", kHeadFrontalLabels, kHeadFrontalHand, kHeadFrontalFoot},
    {"(3) Pituitary glands", kPituitaryGlandsLabels, kPituitaryGlandsHand, kPituitaryGlandsFoot},
    {"(4) Nose - front and temporal areas", kNoseFrontAndTemporalAreasLabels, {}, kNoseFrontAndTemporalAreasFoot},
    {"(4) Temporal areas", kTemporalAreasLabels, {}, kTemporalAreasFoot},
    {"(5) Neck", kNeckLabels, kNeckHand, kNeckFoot},
    {"(6) Lymph areas", kLymphAreasLabels, kLymphAreasHand, kLymphAreasFoot},
    {"(7) Parathyroid glands", kParathyroidGlandsLabels, kParathyroidGlandsHand, kParathyroidGlandsFoot},
    {"(8) Ear", kEarLabels, kEarHand, kEarFoot},
    {"(8) Ears", kEarsLabels, kEarsHand, kEarsFoot},
    {"(9) Eyes", kEyesLabels, kEyesHand, kEyesFoot},
    {"(10) Thyroid glands", kThyroidGlandsLabels, kThyroidGlandsHand, kThyroidGlandsFoot},
    {"(11) Shoulder", kShoulderLabels, kShoulderHand, kShoulderFoot},
    {"(12) Lungs and Bronchi", kLungsAndBronchiLabels, kLungsAndBronchiHand, kLungsAndBronchiFoot},
    {"(14) Heart", kHeartLabels, kHeartHand, kHeartFoot},
    {"(15) Spine", kSpineLabels, {}, kSpineFoot},
    {"(16) Pancreas", kPancreasLabels, kPancreasHand, kPancreasFoot},
    {"(17) Solar plexus", kSolarPlexusLabels, kSolarPlexusHand, kSolarPlexusFoot},
    {"(18) Duodenum", kDuodenumLabels, kDuodenumHand, kDuodenumFoot},
    {"(18) Stomach and Duodenum", kStomachAndDuodenumLabels, kStomachAndDuodenumHand, kStomachAndDuodenumFoot},
    {"(19) Liver", kLiverLabels, kLiverHand, kLiverFoot},
    {"(20) Spleen", kSpleenLabels, kSpleenHand, kSpleenFoot},
    {"(22) Gall bladder", kGallBladderLabels, kGallBladderHand, kGallBladderFoot},
    {"(23) Adrenal glands", kAdrenalGlandsLabels, kAdrenalGlandsHand, kAdrenalGlandsFoot},
    {"(25) Kidneys", kKidneysLabels, kKidneysHand, kKidneysFoot},
    {"(27) Waist", kWaistLabels, kWaistHand, kWaistFoot},
    {"(29),(30) Colon areas", kColonAreasLabels, kColonAreasHand, kColonAreasFoot},
    {"(32) Small intestine", kSmallIntestineLabels, kSmallIntestineHand, kSmallIntestineFoot},
    {"(33) Sacral", kSacralLabels, {}, kSacralFoot},
    {"(34) Bladder", kBladderLabels, kBladderHand, kBladderFoot},
    {"(36) Appendix", kAppendixLabels, {}, kAppendixFoot},
    {"(38) Hip and lower back", kHipAndLowerBackLabels, kHipAndLowerBackHand, kHipAndLowerBackFoot},
    {"(41) Rectum", kRectumLabels, {}, kRectumFoot},
    {"(42) Uterus", kUterusLabels, kUterusHand, kUterusFoot},
    {"(43) Prostrate glands", kProstrateGlandsLabels, kProstrateGlandsHand, kProstrateGlandsFoot},
    {"(49) Ovaries", kOvariesLabels, kOvariesHand, kOvariesFoot},
    {"(49) Testes", kTestesLabels, kTestesHand, kTestesFoot},
    {"(52) Tonsil", kTonsilLabels, {}, kTonsilFoot},
}};

// Matches the caption exactly, then checks the label. For example, "(25) Kidneys" at label 4
// returns the kidneys entry; at label 3 it returns nullptr, as does any caption not spelled as in
// this table.
const ReflexPoint *findReflexPoint(int labelNumber, std::string_view caption)
{
    const auto point = std::find_if(kReflexPoints.begin(), kReflexPoints.end(),
                                    [caption](const ReflexPoint &p) { return p.caption == caption; });
    if (point == kReflexPoints.end())
        return nullptr;
    const auto &labels = point->labels;
    return std::find(labels.begin(), labels.end(), labelNumber) != labels.end() ? &*point : nullptr;
}

// Only a point that was found and has no hand spots counts as hidden; a nullptr point, from an
// unmatched caption, stays shown.
bool hiddenOnHandChart(const ReflexPoint *labelPoint)
{
    return labelPoint && labelPoint->handSpots.empty();
}

// The result refers into a cache that lives for the whole run.
std::span<const SpotRef> spotsOf(const ReflexPoint &point)
{
    // Built on the first call; the spot lists from spotsOn are themselves built on first use.
    static const auto spots = [] {
        std::array<std::vector<SpotRef>, kReflexPointCount> all;
        for (size_t i = 0; i < kReflexPoints.size(); ++i) {
            const ReflexPoint &p = kReflexPoints[i];
            // A hand index is used unchanged as the place, because spotsOn(Hands) lists the hand
            // spots in index order 0 to 58.
            for (int index : p.handSpots)
                all[i].push_back({ChartPicture::Hands, index});
            // A foot spot by its place among the spots of its own picture.
            for (std::string_view name : p.footSpots) {
                // The place is counted within the picture's own list from spotsOn, not in
                // kFootSpots. A name found on several pictures gives one reference per picture; a
                // name found on none gives nothing.
                for (ChartPicture picture : {ChartPicture::RightSole, ChartPicture::LeftSole,
                                             ChartPicture::FootSides}) {
                    const auto &onPicture = spotsOn(picture);
                    const auto place = std::find_if(onPicture.begin(), onPicture.end(),
                                                    [name](const ChartSpotPlace &s) { return s.name == name; });
                    if (place != onPicture.end())
                        all[i].push_back({picture, int(place - onPicture.begin())});
                }
            }
        }
        return all;
    }();
    // The index comes from the address, so the argument must be an element of kReflexPoints
    // itself, as findReflexPoint and labelPoints return.
    const auto index = &point - kReflexPoints.data();
    Q_ASSERT(index >= 0 && index < kReflexPointCount); // points come from the catalogue
    // Release builds, which skip Q_ASSERT, answer an address outside the catalogue with an empty
    // span.
    if (index < 0 || index >= kReflexPointCount)
        return {};
    return spots[size_t(index)];
}

// Entry i holds the point for label i + 1. Captions beyond kReflexPointLabelCount are ignored, and
// labels without a caption or with an unmatched caption stay nullptr, since the array starts
// zero-initialised.
std::array<const ReflexPoint *, kReflexPointLabelCount> labelPoints(const Ailment &ailment)
{
    std::array<const ReflexPoint *, kReflexPointLabelCount> points{};
    for (size_t i = 0; i < ailment.reflexPoints.size() && i < points.size(); ++i)
        points[i] = findReflexPoint(int(i) + 1, ailment.reflexPoints[i]);
    return points;
}

} // namespace reflexology
