#pragma once

// Search over both catalogues
// ---------------------------
// Every ailment and every goal is one entry, found by the words of its texts:
// an ailment by its name, body system, affected areas and reflex points; a
// goal by its name and the steps and effects of its techniques. The words of
// a query are folded as in SearchText.h; an entry matches when each query
// word begins some word of its texts, in any order ("shoul" finds "(11)
// Shoulder", "pain neck" finds "NECK PAIN").
//
// Results are scored by where their words matched: the name weighs most,
// then a reflex point or an affected area, the body system, an effect and
// last a step; a whole word of a name weighs a little more than its
// beginning. Each
// result names the texts that matched, with the matched words marked.
//
// The index is made once, at its first use, from the texts as the user reads
// them (translated); when the language changes it is dropped and made again
// at the next use.

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace search {

struct Word;

enum class Method { Reflexology, Shiatsu };

enum class Field { Name, ReflexPoint, AffectedArea, BodySystem, Effect, Step };

// Marked words of a text: start and length in it.
struct Mark {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Mark &, const Mark &) = default;
};

struct MatchedText {
    Field field;
    QString text;
    QList<Mark> marks;
};

struct Result {
    Method method;
    int position; // in the ailment or the goal picker
    QString name;
    QList<Mark> nameMarks;
    // Texts other than the name that matched, the weightiest first (at
    // most two; a reflex point stands for the affected area of its name).
    QList<MatchedText> reasons;
    int score = 0;
};

class SearchIndex
{
public:
    // The index of the program's catalogues, made at the first call.
    static const SearchIndex &catalogue();
    // Drops that index (the language changed); the next use makes it anew.
    static void dropCatalogue();

    SearchIndex();
    ~SearchIndex();

    // The entries that match, grouped by method: the group holding the best
    // result first, and in each group the best first, then in picker order.
    // An empty list when nothing matches or the query holds no word.
    QList<Result> find(QStringView query) const;

private:
    struct Text;
    struct Entry;
    std::vector<Entry> m_entries;
};

// A long text cut to about `length` characters around its first mark, with
// an ellipsis where it was cut; the marks follow.
MatchedText excerpt(const MatchedText &text, qsizetype length);

} // namespace search
