/*
 * Holds the four appeal texts of the exit window and maps a uniform draw to one of them. For a
 * draw from [0, 1), each appeal gets an equal share of the range.
 */
#include "links/FarewellAppeals.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace links {

// These are plain literals marked under the context FarewellAppeals, and catalogueText turns one
// into the shown text. Each must stay a literal, so that its data ends with a zero.
const std::array<std::string_view, 4> kFarewellAppeals{{
    QT_TRANSLATE_NOOP("FarewellAppeals",
                      "Please visit our discussion board regularly and tell us what you think. Your ideas and "
                      "questions help us keep Zantor Reflexology free and up to date."),
    QT_TRANSLATE_NOOP("FarewellAppeals",
                      "Enjoyed Zantor Reflexology? Drop by our discussion board now and then to share your "
                      "experience and help other users. Every visit helps us maintain this software."),
    QT_TRANSLATE_NOOP("FarewellAppeals",
                      "Our discussion board is where Zantor Reflexology grows. Visit it regularly, ask questions "
                      "and suggest improvements, so that we can keep the software maintained."),
    QT_TRANSLATE_NOOP("FarewellAppeals",
                      "Zantor Reflexology stays free thanks to users like you. Take part in our discussion board "
                      "regularly: your feedback keeps the software alive and maintained."),
}};

int appealNumber(double r)
{
    // The draw is multiplied by 4 and floored: r = 0.3 gives 1.2, so appeal 1. The clamp keeps a
    // draw outside [0, 1) in 0 to 3, so r = 1.0 gives 3.
    return std::clamp(int(std::floor(r * 4)), 0, 3);
}

} // namespace links
