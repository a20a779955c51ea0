#pragma once

// Words as the search compares them. A text is cut into words at every
// character that is neither a letter nor a digit (blanks, punctuation,
// control characters, direction marks, emoji); each word is then folded:
// accents removed (canonical decomposition without its marks), case folded,
// and a letter written twice in a row counted once, so that "Épaule" and
// "epaule", or "inflammation" and the catalogue's "INFLAMATION", fold alike.
// User text is only ever compared, never read as a pattern.

#include <QList>
#include <QString>
#include <QStringView>

namespace search {

struct Word {
    qsizetype start = 0;  // where the word begins in the text it was cut from
    qsizetype length = 0; // its length there
    QString folded;       // the word as compared
};

// The words of a text, in order, with their places in it.
QList<Word> wordsOf(QStringView text);

// One word folded; empty if it holds no letter or digit.
QString fold(QStringView word);

} // namespace search
