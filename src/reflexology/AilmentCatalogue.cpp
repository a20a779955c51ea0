/*
 * Holds the ailment catalogue: for each ailment a title, a body-system heading, a list of areas
 * and a list of numbered points. All of them are literals marked for translation. Area lines sit
 * under the context Ailments and point lines under ReflexPoints, so a line repeated across
 * ailments needs one translation per context. kAilments ties the arrays into entries listed group
 * by group, and ailmentAt returns an entry by position, or null outside the range. The arrays hold
 * string_views of literals, so each view's data ends with a zero, as catalogueText needs.
 */
#include "reflexology/AilmentCatalogue.h"

#include <QtGlobal>

namespace reflexology {

namespace {

// ULCER
constexpr std::string_view kUlcerAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
};
// Points of ULCER, entry 0 of kAilments: one line, like its area list. Each point line carries an
// area's text behind a bracketed number in place of "* ".
constexpr std::string_view kUlcerPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
};

// FLATULANCE
constexpr std::string_view kFlatulanceAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Appendix"),
};
// Points of FLATULANCE (entry 1). Through catalogueLines, its two lines become one text with a
// single separator between them and none after.
constexpr std::string_view kFlatulancePoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(36) Appendix"),
};

// DIABETES
constexpr std::string_view kDiabetesAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Pancreas"),
};
// Points of DIABETES (entry 2): point lines follow the area lines one to one and in the same
// order, here Stomach and Duodenum, then Pancreas.
constexpr std::string_view kDiabetesPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(16) Pancreas"),
};

// APENDICITIS
constexpr std::string_view kApendicitisAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Appendix"),
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
};
// Points of APENDICITIS (entry 3). "(6) Lymph areas" is the same literal as in other lists, so
// under ReflexPoints it is translated once.
constexpr std::string_view kApendicitisPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(36) Appendix"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
};

// CONSTIPATION
constexpr std::string_view kConstipationAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
    QT_TRANSLATE_NOOP("Ailments", "* Colon areas"),
    QT_TRANSLATE_NOOP("Ailments", "* Rectum"),
};
// Points of CONSTIPATION (entry 4): four lines. "(29),(30) Colon areas" is a single literal, so it
// stands opposite the one Colon areas line.
constexpr std::string_view kConstipationPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(29),(30) Colon areas"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(41) Rectum"),
};

// HEMORRHOIDS
constexpr std::string_view kHemorrhoidsAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Kidneys"),
    QT_TRANSLATE_NOOP("Ailments", "*Gall bladder"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Adrenal glands"),
};
// Points of HEMORRHOIDS (entry 5): four point lines for four area lines, the same count every pair
// in this file keeps.
constexpr std::string_view kHemorrhoidsPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(25) Kidneys"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(22) Gall bladder"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(23) Adrenal glands"),
};

// DIARRHEA
constexpr std::string_view kDiarrheaAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
    QT_TRANSLATE_NOOP("Ailments", "* Rectum"),
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
};
// Points of DIARRHEA (entry 6): four lines, sharing its first two with CONSTIPATION.
constexpr std::string_view kDiarrheaPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(41) Rectum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
};

// HERNIA
constexpr std::string_view kHerniaAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
    QT_TRANSLATE_NOOP("Ailments", "* Rectum"),
    QT_TRANSLATE_NOOP("Ailments", "* Liver"),
    QT_TRANSLATE_NOOP("Ailments", "* Pancreas"),
    QT_TRANSLATE_NOOP("Ailments", "* Rectum"),
};
// Points of HERNIA (entry 7), the last Digestive System entry and, at six lines, the longest list
// of that group.
constexpr std::string_view kHerniaPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(41) Rectum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(19) Liver"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(16) Pancreas"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(41) Rectum"),
};

// HAY FEVER
constexpr std::string_view kHayFeverAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Nose - front and temporal areas"),
    QT_TRANSLATE_NOOP("Ailments", "* Lungs and Bronchi"),
    QT_TRANSLATE_NOOP("Ailments", "* Parathyroid glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Gall bladder"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Adrenal glands"),
};
// Points of HAY FEVER (entry 8), which opens the Immune System group with six lines, the most of
// any entry in that group.
constexpr std::string_view kHayFeverPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(4) Nose - front and temporal areas"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(12) Lungs and Bronchi"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(7) Parathyroid glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(22) Gall bladder"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(23) Adrenal glands"),
};

// TUMOR/ CANCER
constexpr std::string_view kTumorCancerAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Spleen"),
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
    QT_TRANSLATE_NOOP("Ailments", "* Tonsil"),
};
// Points of TUMOR/ CANCER (entry 9): three lines in the order Spleen, Lymph areas, Tonsil,
// matching its area list.
constexpr std::string_view kTumorCancerPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(20) Spleen"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(52) Tonsil"),
};

// INFLAMATION
constexpr std::string_view kInflamationAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Parathyroid glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
};
// Points of INFLAMATION (entry 10), the last of the Immune System group; the next entry starts the
// Nervous System group.
constexpr std::string_view kInflamationPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(7) Parathyroid glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
};

// ANXIETY
constexpr std::string_view kAnxietyAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Head"),
    QT_TRANSLATE_NOOP("Ailments", "* Kidneys"),
    QT_TRANSLATE_NOOP("Ailments", "* Gall bladder"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Adrenal glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Rectum"),
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
};
// Points of ANXIETY (entry 11): eight lines, the longest list in the catalogue, which
// catalogueLines joins with seven separators.
constexpr std::string_view kAnxietyPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(1) Head"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(25) Kidneys"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(22) Gall bladder"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(23) Adrenal glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(41) Rectum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
};

// EPILEPSY
constexpr std::string_view kEpilepsyAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Head"),
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
};
// Points of EPILEPSY (entry 12): two lines. "(1) Head" is shared with ANXIETY, INSOMNIA and
// HYPERTENSION.
constexpr std::string_view kEpilepsyPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(1) Head"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
};

// MIGRAINE
constexpr std::string_view kMigraineAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Head - frontal"),
    QT_TRANSLATE_NOOP("Ailments", "* Temporal areas"),
};
// Points of MIGRAINE (entry 13): "(1) Head - frontal" differs from "(1) Head", so the two are
// separate texts to translate.
constexpr std::string_view kMigrainePoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(1) Head - frontal"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(4) Temporal areas"),
};

// INSOMNIA
constexpr std::string_view kInsomniaAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Head"),
    QT_TRANSLATE_NOOP("Ailments", "* Liver"),
};
// Points of INSOMNIA (entry 14): two lines, Head then Liver, as in its area list.
constexpr std::string_view kInsomniaPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(1) Head"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(19) Liver"),
};

// BACKACHE
constexpr std::string_view kBackacheAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Hip and lower back"),
    QT_TRANSLATE_NOOP("Ailments", "* Spine"),
};
// Points of BACKACHE (entry 15). "(15) Spine" recurs under NECK PAIN as the identical literal.
constexpr std::string_view kBackachePoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(38) Hip and lower back"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(15) Spine"),
};

// NECK PAIN
constexpr std::string_view kNeckPainAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Neck"),
    QT_TRANSLATE_NOOP("Ailments", "* Sacral"),
    QT_TRANSLATE_NOOP("Ailments", "* Spine"),
};
// Points of NECK PAIN (entry 16), the last of the Nervous System group, with three lines.
constexpr std::string_view kNeckPainPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(5) Neck"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(33) Sacral"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(15) Spine"),
};

// ANEMIA
constexpr std::string_view kAnemiaAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Liver"),
    QT_TRANSLATE_NOOP("Ailments", "* Pancreas"),
    QT_TRANSLATE_NOOP("Ailments", "* Spleen"),
};
// Points of ANEMIA (entry 17), which opens the Circulatory System group with five lines, Small
// intestine first.
constexpr std::string_view kAnemiaPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(19) Liver"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(16) Pancreas"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(20) Spleen"),
};

// HYPERTENSION
constexpr std::string_view kHypertensionAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Head"),
    QT_TRANSLATE_NOOP("Ailments", "* Kidneys"),
    QT_TRANSLATE_NOOP("Ailments", "* Ear"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Bladder"),
};
// Points of HYPERTENSION (entry 18): five lines. Its list says Ear where EARACHE's says Ears, so
// "(8) Ear" and "(8) Ears" are distinct literals.
constexpr std::string_view kHypertensionPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(1) Head"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(25) Kidneys"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(8) Ear"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(34) Bladder"),
};

// SWOLLEN LYMPH GLANDS
constexpr std::string_view kSwollenLymphGlandsAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Lymph areas"),
};
// Points of SWOLLEN LYMPH GLANDS (entry 19): a single line, so catalogueLines returns it with no
// separator at all.
constexpr std::string_view kSwollenLymphGlandsPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(6) Lymph areas"),
};

// HEART PROBLEMS
constexpr std::string_view kHeartProblemsAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Heart"),
    QT_TRANSLATE_NOOP("Ailments", "* Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("Ailments", "* Small intestine"),
};
// Points of HEART PROBLEMS (entry 20): three lines. "(14) Heart" appears again under BLOOD
// CIRCULATION PROBLEMS.
constexpr std::string_view kHeartProblemsPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(14) Heart"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(18) Stomach and Duodenum"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(32) Small intestine"),
};

// IRON DEFFICIENCY
constexpr std::string_view kIronDefficiencyAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Spleen"),
};
// Points of IRON DEFFICIENCY (entry 21): one line, "(20) Spleen", the same literal as under TUMOR/
// CANCER and ANEMIA.
constexpr std::string_view kIronDefficiencyPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(20) Spleen"),
};

// BLOOD CIRCULATION PROBLEMS
constexpr std::string_view kBloodCirculationProblemsAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Parathyroid glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Adrenal glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Kidneys"),
    QT_TRANSLATE_NOOP("Ailments", "* Heart"),
};
// Points of BLOOD CIRCULATION PROBLEMS (entry 22), the last of the Circulatory System group, with
// five lines in area order.
constexpr std::string_view kBloodCirculationProblemsPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(7) Parathyroid glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(23) Adrenal glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(25) Kidneys"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(14) Heart"),
};

// EARACHE
constexpr std::string_view kEaracheAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Eyes"),
    QT_TRANSLATE_NOOP("Ailments", "* Ears"),
    QT_TRANSLATE_NOOP("Ailments", "* Neck"),
    QT_TRANSLATE_NOOP("Ailments", "* Kidneys"),
    QT_TRANSLATE_NOOP("Ailments", "* Bladder"),
};
// Points of EARACHE (entry 23), which opens the Miscellaneous group with five lines, Eyes first.
constexpr std::string_view kEarachePoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(9) Eyes"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(8) Ears"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(5) Neck"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(25) Kidneys"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(34) Bladder"),
};

// FEMALE DISORDERS
constexpr std::string_view kFemaleDisordersAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Waist"),
    QT_TRANSLATE_NOOP("Ailments", "* Ovaries"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
};
// Points of FEMALE DISORDERS (entry 24): three lines that also begin FROZEN SHOULDER's list, in
// the same order.
constexpr std::string_view kFemaleDisordersPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(27) Waist"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(49) Ovaries"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
};

// FROZEN SHOULDER
constexpr std::string_view kFrozenShoulderAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Waist"),
    QT_TRANSLATE_NOOP("Ailments", "* Ovaries"),
    QT_TRANSLATE_NOOP("Ailments", "* Uterus"),
    QT_TRANSLATE_NOOP("Ailments", "* Testes"),
    QT_TRANSLATE_NOOP("Ailments", "* Prostrate glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Shoulder"),
};
// Points of FROZEN SHOULDER (entry 25): six lines, the first three matching FEMALE DISORDERS
// literal for literal.
constexpr std::string_view kFrozenShoulderPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(27) Waist"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(49) Ovaries"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(42) Uterus"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(49) Testes"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(43) Prostrate glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(11) Shoulder"),
};

// HICCOUGH
constexpr std::string_view kHiccoughAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Solar plexus"),
};
// Points of HICCOUGH (entry 26): one line, "(17) Solar plexus", which appears in no other list.
constexpr std::string_view kHiccoughPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(17) Solar plexus"),
};

// HIGH BP
constexpr std::string_view kHighBpAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Waist"),
    QT_TRANSLATE_NOOP("Ailments", "* Adrenal glands"),
};
// Points of HIGH BP (entry 27): two lines, Waist and Adrenal glands.
constexpr std::string_view kHighBpPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(27) Waist"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(23) Adrenal glands"),
};

// GROWTH
constexpr std::string_view kGrowthAreas[] = {
    QT_TRANSLATE_NOOP("Ailments", "* Thyroid glands"),
    QT_TRANSLATE_NOOP("Ailments", "* Pituitary glands"),
};
// Points of GROWTH (entry 28), the last entry listed, so ailmentAt(28) returns it.
constexpr std::string_view kGrowthPoints[] = {
    QT_TRANSLATE_NOOP("ReflexPoints", "(10) Thyroid glands"),
    QT_TRANSLATE_NOOP("ReflexPoints", "(3) Pituitary glands"),
};

} // namespace

// Twenty-nine entries, listed group by group: Digestive System (8), Immune System (3), Nervous
// System (6), Circulatory System (6) and Miscellaneous (6). Each entry gives its title and group
// literals, then its area array and its point array. The position of an entry here is the one
// ailmentAt takes.
const std::array<Ailment, kAilmentCount> kAilments{{
    {QT_TRANSLATE_NOOP("Ailments", "ULCER"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kUlcerAreas, kUlcerPoints},
    {QT_TRANSLATE_NOOP("Ailments", "FLATULANCE"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kFlatulanceAreas, kFlatulancePoints},
    {QT_TRANSLATE_NOOP("Ailments", "DIABETES"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kDiabetesAreas, kDiabetesPoints},
    {QT_TRANSLATE_NOOP("Ailments", "APENDICITIS"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kApendicitisAreas, kApendicitisPoints},
    {QT_TRANSLATE_NOOP("Ailments", "CONSTIPATION"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kConstipationAreas, kConstipationPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HEMORRHOIDS"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kHemorrhoidsAreas, kHemorrhoidsPoints},
    {QT_TRANSLATE_NOOP("Ailments", "DIARRHEA"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kDiarrheaAreas, kDiarrheaPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HERNIA"), QT_TRANSLATE_NOOP("Ailments", "Digestive System"),
     kHerniaAreas, kHerniaPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HAY FEVER"), QT_TRANSLATE_NOOP("Ailments", "Immune System"),
     kHayFeverAreas, kHayFeverPoints},
    {QT_TRANSLATE_NOOP("Ailments", "TUMOR/ CANCER"), QT_TRANSLATE_NOOP("Ailments", "Immune System"),
     kTumorCancerAreas, kTumorCancerPoints},
    {QT_TRANSLATE_NOOP("Ailments", "INFLAMATION"), QT_TRANSLATE_NOOP("Ailments", "Immune System"),
     kInflamationAreas, kInflamationPoints},
    {QT_TRANSLATE_NOOP("Ailments", "ANXIETY"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kAnxietyAreas, kAnxietyPoints},
    {QT_TRANSLATE_NOOP("Ailments", "EPILEPSY"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kEpilepsyAreas, kEpilepsyPoints},
    {QT_TRANSLATE_NOOP("Ailments", "MIGRAINE"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kMigraineAreas, kMigrainePoints},
    {QT_TRANSLATE_NOOP("Ailments", "INSOMNIA"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kInsomniaAreas, kInsomniaPoints},
    {QT_TRANSLATE_NOOP("Ailments", "BACKACHE"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kBackacheAreas, kBackachePoints},
    {QT_TRANSLATE_NOOP("Ailments", "NECK PAIN"), QT_TRANSLATE_NOOP("Ailments", "Nervous System"),
     kNeckPainAreas, kNeckPainPoints},
    {QT_TRANSLATE_NOOP("Ailments", "ANEMIA"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kAnemiaAreas, kAnemiaPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HYPERTENSION"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kHypertensionAreas, kHypertensionPoints},
    {QT_TRANSLATE_NOOP("Ailments", "SWOLLEN LYMPH GLANDS"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kSwollenLymphGlandsAreas, kSwollenLymphGlandsPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HEART PROBLEMS"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kHeartProblemsAreas, kHeartProblemsPoints},
    {QT_TRANSLATE_NOOP("Ailments", "IRON DEFFICIENCY"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kIronDefficiencyAreas, kIronDefficiencyPoints},
    {QT_TRANSLATE_NOOP("Ailments", "BLOOD CIRCULATION PROBLEMS"), QT_TRANSLATE_NOOP("Ailments", "Circulatory System"),
     kBloodCirculationProblemsAreas, kBloodCirculationProblemsPoints},
    {QT_TRANSLATE_NOOP("Ailments", "EARACHE"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kEaracheAreas, kEarachePoints},
    {QT_TRANSLATE_NOOP("Ailments", "FEMALE DISORDERS"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kFemaleDisordersAreas, kFemaleDisordersPoints},
    {QT_TRANSLATE_NOOP("Ailments", "FROZEN SHOULDER"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kFrozenShoulderAreas, kFrozenShoulderPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HICCOUGH"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kHiccoughAreas, kHiccoughPoints},
    {QT_TRANSLATE_NOOP("Ailments", "HIGH BP"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kHighBpAreas, kHighBpPoints},
    {QT_TRANSLATE_NOOP("Ailments", "GROWTH"), QT_TRANSLATE_NOOP("Ailments", "Miscellaneous"),
     kGrowthAreas, kGrowthPoints},
}};

// Positions outside the range return null, so -1 and kAilmentCount both give nullptr, while 0
// gives ULCER. The pointer refers to the static table and stays valid for the whole run.
const Ailment *ailmentAt(int position)
{
    return position >= 0 && position < kAilmentCount ? &kAilments[size_t(position)] : nullptr;
}

} // namespace reflexology
