#pragma once

// What the tests look up, named once: picker positions of the ailments and
// goals whose windows show what a test needs, and the catalogues' texts as
// the source text (never translated: the tests compare with what the
// catalogue itself holds). Qt Core only, so the core library's tests share
// it too.

#include <QString>

#include <string_view>

// Ailment picker positions (reflexology).
inline constexpr int kUlcer = 0;     // one reflex-point label
inline constexpr int kHernia = 7;    // labels 3 and 6 ("(41) Rectum") hidden with the hand chart
inline constexpr int kAnxiety = 11;  // all eight labels: the fullest result window and sheet
inline constexpr int kNeckPain = 16; // points "(5) Neck", "(33) Sacral", "(15) Spine"

// Goal picker positions (shiatsu self massage).
inline constexpr int kConcentration = 0; // two techniques; preselected
inline constexpr int kMemory = 1;
inline constexpr int kDecisionMaking = 3;
inline constexpr int kHeadaches = 9; // one technique

// A catalogue literal (Latin-1) as the text it holds.
inline QString toQString(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
