/*
 * Cuts text into words and folds each one, so that search compares forms without accents, with
 * case folded and doubled letters collapsed. wordsOf keeps each word's place in the original text
 * so that marks can point back into it.
 */
#include "search/SearchText.h"

#include <QChar>

namespace search {

namespace {

// The code point at `i` and how many UTF-16 units it takes.
char32_t codePointAt(QStringView text, qsizetype i, qsizetype *units)
{
    // A high surrogate with no low surrogate after it is returned as one unit, so a broken pair
    // does not stop the scan.
    const QChar c = text[i];
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1]);
    }
    *units = 1;
    return c.unicode();
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Letters and digits make words; a combining mark belongs to the letter
// before it.
bool isWordCharacter(char32_t c)
{
    return QChar::isLetterOrNumber(c) || isMark(c);
}

} // namespace

QString fold(QStringView word)
{
    // Decomposing splits "É" into "E" and a combining accent; the loop keeps only letters and
    // digits, so the accent drops: "Épaule" gives "epaule".
    const QString decomposed = word.toString().normalized(QString::NormalizationForm_D);
    QString bare;
    bare.reserve(decomposed.size());
    for (qsizetype i = 0; i < decomposed.size();) {
        qsizetype units = 1;
        const char32_t c = codePointAt(decomposed, i, &units);
        if (QChar::isLetterOrNumber(c))
            bare.append(QStringView(decomposed).mid(i, units));
        i += units;
    }
    const QString folded = bare.toCaseFolded();
    QString single;
    single.reserve(folded.size());
    for (QChar c : folded) {
        // Only repeated letters collapse, compared per UTF-16 unit after folding: "INFLAMMATION"
        // gives "inflamation", while "100" keeps both zeros.
        if (single.isEmpty() || single.back() != c || !c.isLetter())
            single.append(c);
    }
    return single;
}

QList<Word> wordsOf(QStringView text)
{
    QList<Word> words;
    qsizetype start = -1;
    // Runs one step past the end so that a word reaching the end of the text is closed too.
    for (qsizetype i = 0; i <= text.size();) {
        qsizetype units = 1;
        const bool inWord = i < text.size() && isWordCharacter(codePointAt(text, i, &units));
        if (inWord && start < 0) {
            start = i;
        } else if (!inWord && start >= 0) {
            Word word{start, i - start, fold(text.mid(start, i - start))};
            // A run of combining marks alone folds to nothing and is skipped; start and length are
            // in UTF-16 units of the original text.
            if (!word.folded.isEmpty())
                words << word;
            start = -1;
        }
        i += units;
    }
    return words;
}

} // namespace search
