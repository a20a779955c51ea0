#include "reflexology/AilmentCatalogue.h"

namespace reflexology {

namespace {

// ULCER
constexpr std::string_view kUlcerAreas[] = {
    "* Stomach and Duodenum",
};
constexpr std::string_view kUlcerPoints[] = {
    "(18) Stomach and Duodenum",
};

// FLATULANCE
constexpr std::string_view kFlatulanceAreas[] = {
    "* Stomach and Duodenum",
    "* Appendix",
};
constexpr std::string_view kFlatulancePoints[] = {
    "(18) Stomach and Duodenum",
    "(36) Appendix",
};

// DIABETES
constexpr std::string_view kDiabetesAreas[] = {
    "* Stomach and Duodenum",
    "* Pancreas",
};
constexpr std::string_view kDiabetesPoints[] = {
    "(18) Stomach and Duodenum",
    "(16) Pancreas",
};

// APENDICITIS
constexpr std::string_view kApendicitisAreas[] = {
    "* Appendix",
    "* Lymph areas",
};
constexpr std::string_view kApendicitisPoints[] = {
    "(36) Appendix",
    "(6) Lymph areas",
};

// CONSTIPATION
constexpr std::string_view kConstipationAreas[] = {
    "* Stomach and Duodenum",
    "* Small intestine",
    "* Colon areas",
    "* Rectum",
};
constexpr std::string_view kConstipationPoints[] = {
    "(18) Stomach and Duodenum",
    "(32) Small intestine",
    "(29),(30) Colon areas",
    "(41) Rectum",
};

// HEMORRHOIDS
constexpr std::string_view kHemorrhoidsAreas[] = {
    "* Kidneys",
    "*Gall bladder",
    "* Uterus",
    "* Adrenal glands",
};
constexpr std::string_view kHemorrhoidsPoints[] = {
    "(25) Kidneys",
    "(22) Gall bladder",
    "(42) Uterus",
    "(23) Adrenal glands",
};

// DIARRHEA
constexpr std::string_view kDiarrheaAreas[] = {
    "* Stomach and Duodenum",
    "* Small intestine",
    "* Rectum",
    "* Lymph areas",
};
constexpr std::string_view kDiarrheaPoints[] = {
    "(18) Stomach and Duodenum",
    "(32) Small intestine",
    "(41) Rectum",
    "(6) Lymph areas",
};

// HERNIA
constexpr std::string_view kHerniaAreas[] = {
    "* Stomach and Duodenum",
    "* Small intestine",
    "* Rectum",
    "* Liver",
    "* Pancreas",
    "* Rectum",
};
constexpr std::string_view kHerniaPoints[] = {
    "(18) Stomach and Duodenum",
    "(32) Small intestine",
    "(41) Rectum",
    "(19) Liver",
    "(16) Pancreas",
    "(41) Rectum",
};

// HAY FEVER
constexpr std::string_view kHayFeverAreas[] = {
    "* Nose - front and temporal areas",
    "* Lungs and Bronchi",
    "* Parathyroid glands",
    "* Gall bladder",
    "* Uterus",
    "* Adrenal glands",
};
constexpr std::string_view kHayFeverPoints[] = {
    "(4) Nose - front and temporal areas",
    "(12) Lungs and Bronchi",
    "(7) Parathyroid glands",
    "(22) Gall bladder",
    "(42) Uterus",
    "(23) Adrenal glands",
};

// TUMOR/ CANCER
constexpr std::string_view kTumorCancerAreas[] = {
    "* Spleen",
    "* Lymph areas",
    "* Tonsil",
};
constexpr std::string_view kTumorCancerPoints[] = {
    "(20) Spleen",
    "(6) Lymph areas",
    "(52) Tonsil",
};

// INFLAMATION
constexpr std::string_view kInflamationAreas[] = {
    "* Parathyroid glands",
    "* Lymph areas",
};
constexpr std::string_view kInflamationPoints[] = {
    "(7) Parathyroid glands",
    "(6) Lymph areas",
};

// ANXIETY
constexpr std::string_view kAnxietyAreas[] = {
    "* Head",
    "* Kidneys",
    "* Gall bladder",
    "* Uterus",
    "* Adrenal glands",
    "* Duodenum",
    "* Rectum",
    "* Small intestine",
};
constexpr std::string_view kAnxietyPoints[] = {
    "(1) Head",
    "(25) Kidneys",
    "(22) Gall bladder",
    "(42) Uterus",
    "(23) Adrenal glands",
    "(18) Duodenum",
    "(41) Rectum",
    "(32) Small intestine",
};

// EPILEPSY
constexpr std::string_view kEpilepsyAreas[] = {
    "* Head",
    "* Lymph areas",
};
constexpr std::string_view kEpilepsyPoints[] = {
    "(1) Head",
    "(6) Lymph areas",
};

// MIGRAINE
constexpr std::string_view kMigraineAreas[] = {
    "* Head - frontal",
    "* Temporal areas",
};
constexpr std::string_view kMigrainePoints[] = {
    "(1) Head - frontal",
    "(4) Temporal areas",
};

// INSOMNIA
constexpr std::string_view kInsomniaAreas[] = {
    "* Head",
    "* Liver",
};
constexpr std::string_view kInsomniaPoints[] = {
    "(1) Head",
    "(19) Liver",
};

// BACKACHE
constexpr std::string_view kBackacheAreas[] = {
    "* Hip and lower back",
    "* Spine",
};
constexpr std::string_view kBackachePoints[] = {
    "(38) Hip and lower back",
    "(15) Spine",
};

// NECK PAIN
constexpr std::string_view kNeckPainAreas[] = {
    "* Neck",
    "* Sacral",
    "* Spine",
};
constexpr std::string_view kNeckPainPoints[] = {
    "(5) Neck",
    "(33) Sacral",
    "(15) Spine",
};

// ANEMIA
constexpr std::string_view kAnemiaAreas[] = {
    "* Small intestine",
    "* Stomach and Duodenum",
    "* Liver",
    "* Pancreas",
    "* Spleen",
};
constexpr std::string_view kAnemiaPoints[] = {
    "(32) Small intestine",
    "(18) Stomach and Duodenum",
    "(19) Liver",
    "(16) Pancreas",
    "(20) Spleen",
};

// HYPERTENSION
constexpr std::string_view kHypertensionAreas[] = {
    "* Head",
    "* Kidneys",
    "* Ear",
    "* Uterus",
    "* Bladder",
};
constexpr std::string_view kHypertensionPoints[] = {
    "(1) Head",
    "(25) Kidneys",
    "(8) Ear",
    "(42) Uterus",
    "(34) Bladder",
};

// SWOLLEN LYMPH GLANDS
constexpr std::string_view kSwollenLymphGlandsAreas[] = {
    "* Lymph areas",
};
constexpr std::string_view kSwollenLymphGlandsPoints[] = {
    "(6) Lymph areas",
};

// HEART PROBLEMS
constexpr std::string_view kHeartProblemsAreas[] = {
    "* Heart",
    "* Stomach and Duodenum",
    "* Small intestine",
};
constexpr std::string_view kHeartProblemsPoints[] = {
    "(14) Heart",
    "(18) Stomach and Duodenum",
    "(32) Small intestine",
};

// IRON DEFFICIENCY
constexpr std::string_view kIronDefficiencyAreas[] = {
    "* Spleen",
};
constexpr std::string_view kIronDefficiencyPoints[] = {
    "(20) Spleen",
};

// BLOOD CIRCULATION PROBLEMS
constexpr std::string_view kBloodCirculationProblemsAreas[] = {
    "* Parathyroid glands",
    "* Uterus",
    "* Adrenal glands",
    "* Kidneys",
    "* Heart",
};
constexpr std::string_view kBloodCirculationProblemsPoints[] = {
    "(7) Parathyroid glands",
    "(42) Uterus",
    "(23) Adrenal glands",
    "(25) Kidneys",
    "(14) Heart",
};

// EARACHE
constexpr std::string_view kEaracheAreas[] = {
    "* Eyes",
    "* Ears",
    "* Neck",
    "* Kidneys",
    "* Bladder",
};
constexpr std::string_view kEarachePoints[] = {
    "(9) Eyes",
    "(8) Ears",
    "(5) Neck",
    "(25) Kidneys",
    "(34) Bladder",
};

// FEMALE DISORDERS
constexpr std::string_view kFemaleDisordersAreas[] = {
    "* Waist",
    "* Ovaries",
    "* Uterus",
};
constexpr std::string_view kFemaleDisordersPoints[] = {
    "(27) Waist",
    "(49) Ovaries",
    "(42) Uterus",
};

// FROZEN SHOULDER
constexpr std::string_view kFrozenShoulderAreas[] = {
    "* Waist",
    "* Ovaries",
    "* Uterus",
    "* Testes",
    "* Prostrate glands",
    "* Shoulder",
};
constexpr std::string_view kFrozenShoulderPoints[] = {
    "(27) Waist",
    "(49) Ovaries",
    "(42) Uterus",
    "(49) Testes",
    "(43) Prostrate glands",
    "(11) Shoulder",
};

// HICCOUGH
constexpr std::string_view kHiccoughAreas[] = {
    "* Solar plexus",
};
constexpr std::string_view kHiccoughPoints[] = {
    "(17) Solar plexus",
};

// HIGH BP
constexpr std::string_view kHighBpAreas[] = {
    "* Waist",
    "* Adrenal glands",
};
constexpr std::string_view kHighBpPoints[] = {
    "(27) Waist",
    "(23) Adrenal glands",
};

// GROWTH
constexpr std::string_view kGrowthAreas[] = {
    "* Thyroid glands",
    "* Pituitary glands",
};
constexpr std::string_view kGrowthPoints[] = {
    "(10) Thyroid glands",
    "(3) Pituitary glands",
};

} // namespace

const std::array<Ailment, kAilmentCount> kAilments{{
    {"ULCER", "Digestive System", kUlcerAreas, kUlcerPoints},
    {"FLATULANCE", "Digestive System", kFlatulanceAreas, kFlatulancePoints},
    {"DIABETES", "Digestive System", kDiabetesAreas, kDiabetesPoints},
    {"APENDICITIS", "Digestive System", kApendicitisAreas, kApendicitisPoints},
    {"CONSTIPATION", "Digestive System", kConstipationAreas, kConstipationPoints},
    {"HEMORRHOIDS", "Digestive System", kHemorrhoidsAreas, kHemorrhoidsPoints},
    {"DIARRHEA", "Digestive System", kDiarrheaAreas, kDiarrheaPoints},
    {"HERNIA", "Digestive System", kHerniaAreas, kHerniaPoints},
    {"HAY FEVER", "Immune System", kHayFeverAreas, kHayFeverPoints},
    {"TUMOR/ CANCER", "Immune System", kTumorCancerAreas, kTumorCancerPoints},
    {"INFLAMATION", "Immune System", kInflamationAreas, kInflamationPoints},
    {"ANXIETY", "Nervous System", kAnxietyAreas, kAnxietyPoints},
    {"EPILEPSY", "Nervous System", kEpilepsyAreas, kEpilepsyPoints},
    {"MIGRAINE", "Nervous System", kMigraineAreas, kMigrainePoints},
    {"INSOMNIA", "Nervous System", kInsomniaAreas, kInsomniaPoints},
    {"BACKACHE", "Nervous System", kBackacheAreas, kBackachePoints},
    {"NECK PAIN", "Nervous System", kNeckPainAreas, kNeckPainPoints},
    {"ANEMIA", "Circulatory System", kAnemiaAreas, kAnemiaPoints},
    {"HYPERTENSION", "Circulatory System", kHypertensionAreas, kHypertensionPoints},
    {"SWOLLEN LYMPH GLANDS", "Circulatory System", kSwollenLymphGlandsAreas, kSwollenLymphGlandsPoints},
    {"HEART PROBLEMS", "Circulatory System", kHeartProblemsAreas, kHeartProblemsPoints},
    {"IRON DEFFICIENCY", "Circulatory System", kIronDefficiencyAreas, kIronDefficiencyPoints},
    {"BLOOD CIRCULATION PROBLEMS", "Circulatory System", kBloodCirculationProblemsAreas, kBloodCirculationProblemsPoints},
    {"EARACHE", "Miscellaneous", kEaracheAreas, kEarachePoints},
    {"FEMALE DISORDERS", "Miscellaneous", kFemaleDisordersAreas, kFemaleDisordersPoints},
    {"FROZEN SHOULDER", "Miscellaneous", kFrozenShoulderAreas, kFrozenShoulderPoints},
    {"HICCOUGH", "Miscellaneous", kHiccoughAreas, kHiccoughPoints},
    {"HIGH BP", "Miscellaneous", kHighBpAreas, kHighBpPoints},
    {"GROWTH", "Miscellaneous", kGrowthAreas, kGrowthPoints},
}};

} // namespace reflexology
