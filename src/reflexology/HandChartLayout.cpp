#include "reflexology/ChartLayout.h"

namespace reflexology {

// The hand spots (assets/charts/hands.svg): palms above, backs below.
// Each rectangle sits on the zone of its reflex point; the callout numbers in
// hands-callouts.svg point at them.
const std::array<TwipsRect, kHandSpotCount> kHandSpots{{
    /*  0 */ {6880, 2400, 135, 255}, // 16 pancreas
    /*  1 */ {2160, 1680, 375, 255}, // 18 stomach
    /*  2 */ {1882, 1830, 135, 255}, // 16 pancreas
    /*  3 */ {1012, 1432, 135, 255}, // 3 pituitary
    /*  4 */ {2987, 1097, 135, 255}, // 8 ears / 9 eyes
    /*  5 */ {3083, 600, 135, 255},  // 1 head
    /*  6 */ {5617, 600, 135, 255},  // 1 head
    /*  7 */ {2947, 3502, 135, 255}, // 1 head
    /*  8 */ {5888, 3502, 135, 255}, // 1 head
    /*  9 */ {1868, 5122, 135, 255}, // 42 uterus / 43 prostate
    /* 10 */ {1642, 5014, 135, 255}, // 49 ovaries or testes
    /* 11 */ {3052, 4432, 135, 255}, // 38 hip and lower back
    /* 12 */ {5932, 4552, 135, 255}, // 38 hip and lower back
    /* 13 */ {2588, 1778, 135, 255}, // 17 solar plexus
    /* 14 */ {2182, 1988, 135, 255}, // 23 adrenal glands
    /* 15 */ {1418, 2348, 135, 255}, // 7 parathyroid
    /* 16 */ {3160, 1440, 135, 255}, // 11 shoulder
    /* 17 */ {2160, 1200, 255, 135}, // 12 lungs / 14 heart
    /* 18 */ {6898, 1006, 135, 255}, // 8 ears / 9 eyes
    /* 19 */ {6497, 915, 135, 255},  // 8 ears / 9 eyes
    /* 20 */ {2212, 2190, 135, 255}, // 25 kidneys
    /* 21 */ {6488, 2190, 135, 255}, // 25 kidneys
    /* 22 */ {3068, 2452, 135, 255}, // 29/30 colon
    /* 23 */ {2722, 2258, 135, 255}, // 32 small intestine
    /* 24 */ {5978, 2258, 135, 255}, // 32 small intestine
    /* 25 */ {5632, 2370, 135, 255}, // 29/30 colon
    /* 26 */ {6382, 2482, 135, 255}, // 29/30 colon
    /* 27 */ {5782, 1912, 135, 255}, // 22 gall bladder
    /* 28 */ {6112, 1762, 135, 255}, // 17 solar plexus
    /* 29 */ {2738, 1890, 135, 255}, // 17 solar plexus
    /* 30 */ {3052, 1650, 135, 255}, // 20 spleen
    /* 31 */ {5713, 1097, 135, 255}, // 8 ears
    /* 32 */ {5842, 1358, 135, 255}, // 12 lungs
    /* 33 */ {1256, 1854, 135, 255}, // 5 neck
    /* 34 */ {7444, 1854, 135, 255}, // 5 neck
    /* 35 */ {1802, 1006, 135, 255}, // 9 eyes
    /* 36 */ {3250, 2115, 135, 255}, // 27 waist
    /* 37 */ {5858, 5288, 135, 255}, // no point (lymph band, never lit)
    /* 38 */ {2978, 5288, 135, 255}, // 6 lymph
    /* 39 */ {5888, 5002, 135, 255}, // 42 uterus
    /* 40 */ {1538, 2475, 135, 255}, // 7 parathyroid / 10 thyroid
    /* 41 */ {7162, 2475, 135, 255}, // 7 parathyroid / 10 thyroid
    /* 42 */ {1294, 4248, 135, 255}, // 5 neck
    /* 43 */ {7541, 4248, 135, 255}, // 5 neck
    /* 44 */ {2667, 262, 135, 255},  // 1 head
    /* 45 */ {6033, 262, 135, 255},  // 1 head
    /* 46 */ {7688, 1432, 135, 255}, // 3 pituitary
    /* 47 */ {5540, 1440, 135, 255}, // 11 shoulder
    /* 48 */ {5558, 1628, 135, 255}, // 19 liver
    /* 49 */ {6518, 1988, 135, 255}, // 23 adrenal glands
    /* 50 */ {7282, 2348, 135, 255}, // 7 parathyroid
    /* 51 */ {5450, 2115, 135, 255}, // 27 waist
    /* 52 */ {1822, 2550, 135, 255}, // 34 bladder
    /* 53 */ {6142, 1935, 135, 255}, // 17 solar plexus
    /* 54 */ {2828, 4688, 135, 255}, // 38 hip and lower back
    /* 55 */ {5948, 4328, 135, 255}, // no point (hip, never lit)
    /* 56 */ {6008, 4688, 135, 255}, // 38 hip and lower back
    /* 57 */ {7192, 5018, 135, 255}, // 49 ovaries or testes
    /* 58 */ {7058, 5235, 135, 255}, // 6 lymph / 43 prostate
}};

} // namespace reflexology
