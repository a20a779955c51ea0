/*
 * Builds one searchable entry per ailment and per shiatsu goal from their translated texts, and
 * answers queries by matching folded word beginnings. The constructor fills m_entries in picker
 * order, ailments then goals, with each entry's name text first. find scores every entry, marks
 * its matched words and picks up to two reasons; excerpt can then trim a long reason around its
 * first mark. One shared index lives behind catalogue(), built at the first call and discarded by
 * dropCatalogue.
 */
#include "search/SearchIndex.h"

#include "core/CatalogueText.h"
#include "reflexology/AilmentCatalogue.h"
#include "search/SearchText.h"
#include "shiatsu/GoalCatalogue.h"

#include <algorithm>
#include <memory>

namespace search {

struct SearchIndex::Text {
    Field field;
    QString text;
    QList<Word> words;
};

struct SearchIndex::Entry {
    Method method;
    int position;
    std::vector<Text> texts; // the name first
};

namespace {

// Field weights for scoring and for ordering reasons; Step, and any value not listed, fall through
// to 2.
int weight(Field field)
{
    switch (field) {
    case Field::Name:
        return 8;
    case Field::ReflexPoint:
    case Field::AffectedArea:
        return 6;
    case Field::BodySystem:
        return 4;
    case Field::Effect:
        return 3;
    case Field::Step:
        break;
    }
    return 2;
}

// How well a query word matches a word of a text: 0 when it does not begin
// it, a little more for a whole word of a name.
int matchScore(const QString &queryWord, const Word &word, Field field)
{
    if (!word.folded.startsWith(queryWord))
        return 0;
    // Query "neck" scores 9 on a name word "neck", 8 on a name word "necklace", and 2 on a step
    // word that begins with it.
    const bool wholeName = field == Field::Name && word.folded.size() == queryWord.size();
    return weight(field) + (wholeName ? 1 : 0);
}

// The folded query words, each once.
QStringList queryWords(QStringView query)
{
    QStringList words;
    // Duplicates are dropped so that "neck neck" scores like "neck" rather than counting twice.
    for (const Word &word : wordsOf(query)) {
        if (!words.contains(word.folded))
            words << word.folded;
    }
    return words;
}

} // namespace

namespace {

std::unique_ptr<SearchIndex> &catalogueIndex()
{
    // Owns the shared index; catalogue() hands out a reference into it, so a reference taken
    // before dropCatalogue must not be used after it.
    static std::unique_ptr<SearchIndex> index;
    return index;
}

} // namespace

const SearchIndex &SearchIndex::catalogue()
{
    std::unique_ptr<SearchIndex> &index = catalogueIndex();
    if (!index)
        index = std::make_unique<SearchIndex>();
    return *index;
}

void SearchIndex::dropCatalogue()
{
    catalogueIndex().reset();
}

SearchIndex::SearchIndex()
{
    auto add = [](Entry &entry, Field field, const QString &text) {
        entry.texts.push_back({field, text, wordsOf(text)});
    };
    m_entries.reserve(reflexology::kAilmentCount + shiatsu::kGoalCount);
    for (int i = 0; i < reflexology::kAilmentCount; ++i) {
        const reflexology::Ailment &ailment = reflexology::kAilments[size_t(i)];
        // The position is the ailment's index in kAilments; goals below use their index in kGoals.
        Entry entry{Method::Reflexology, i, {}};
        add(entry, Field::Name, catalogueText("Ailments", ailment.pickerEntry));
        for (std::string_view point : ailment.reflexPoints)
            add(entry, Field::ReflexPoint, catalogueText("ReflexPoints", point));
        for (std::string_view area : ailment.affectedAreas)
            add(entry, Field::AffectedArea, catalogueText("Ailments", area));
        add(entry, Field::BodySystem, catalogueText("Ailments", ailment.bodySystem));
        m_entries.push_back(std::move(entry));
    }
    for (int i = 0; i < shiatsu::kGoalCount; ++i) {
        const shiatsu::ShiatsuGoal &goal = shiatsu::kGoals[size_t(i)];
        Entry entry{Method::Shiatsu, i, {}};
        add(entry, Field::Name, catalogueText("Goals", goal.caption));
        // Every technique's effects are added before any step, and identical texts are all kept,
        // so two techniques' equal steps both stay in the entry.
        for (const shiatsu::MassageTechnique &technique : goal.techniques) {
            for (std::string_view effect : technique.effects)
                add(entry, Field::Effect, catalogueText("Goals", effect));
        }
        for (const shiatsu::MassageTechnique &technique : goal.techniques) {
            for (std::string_view step : technique.steps)
                add(entry, Field::Step, catalogueText("Goals", step));
        }
        m_entries.push_back(std::move(entry));
    }
}

SearchIndex::~SearchIndex() = default;

QList<Result> SearchIndex::find(QStringView query) const
{
    const QStringList words = queryWords(query);
    if (words.isEmpty())
        return {};

    QList<Result> found;
    for (const Entry &entry : m_entries) {
        // Every query word must begin a word of the entry; it counts where
        // it matches best.
        int score = 0;
        // Each query word adds only its best match over all texts: "pain neck" against the name
        // "NECK PAIN" scores 9 for each word, 18 in all.
        for (const QString &queryWord : words) {
            int best = 0;
            for (const Text &text : entry.texts) {
                for (const Word &word : text.words)
                    best = std::max(best, matchScore(queryWord, word, text.field));
            }
            // One query word that begins no word rules the entry out, however well the others
            // matched.
            if (best == 0) {
                score = 0;
                break;
            }
            score += best;
        }
        if (score == 0)
            continue;

        Result result{entry.method, entry.position, entry.texts.front().text, {}, {}, score};
        QList<MatchedText> matched;
        for (const Text &text : entry.texts) {
            QList<Mark> marks;
            for (const Word &word : text.words) {
                // Marking is looser than scoring: a word is marked if any query word begins it,
                // even in a text that did not give that query word its best score.
                const bool hit = std::any_of(words.begin(), words.end(), [&](const QString &q) {
                    return word.folded.startsWith(q);
                });
                if (hit)
                    marks << Mark{word.start, word.length};
            }
            if (marks.isEmpty())
                continue;
            if (text.field == Field::Name)
                result.nameMarks = marks;
            else
                matched << MatchedText{text.field, text.text, marks};
        }
        // The weightiest texts first, each text once; an affected area only
        // where no reflex point matched (the point names the same area).
        std::stable_sort(matched.begin(), matched.end(), [](const MatchedText &a, const MatchedText &b) {
            return weight(a.field) > weight(b.field);
        });
        // Checked over every matched text, so one matching reflex point keeps all affected areas
        // of the entry out of the reasons.
        const bool pointMatched = std::any_of(matched.begin(), matched.end(), [](const MatchedText &m) {
            return m.field == Field::ReflexPoint;
        });
        for (const MatchedText &text : std::as_const(matched)) {
            if (result.reasons.size() == 2)
                break;
            if (text.field == Field::AffectedArea && pointMatched)
                continue;
            // Matched texts with the same text count as one reason, such as a step repeated word
            // for word in two techniques of a goal.
            const bool seen = std::any_of(result.reasons.begin(), result.reasons.end(),
                                          [&](const MatchedText &r) { return r.text == text.text; });
            if (!seen)
                result.reasons << text;
        }
        found << result;
    }

    // In each method the best first (stable: picker order among equals);
    // the method with the best result first, reflexology when both tie.
    std::stable_sort(found.begin(), found.end(), [](const Result &a, const Result &b) {
        // Reflexology sorts before Shiatsu by enum order; within a method higher scores come
        // first, and stability keeps picker order among equal scores.
        if (a.method != b.method)
            return a.method < b.method;
        return a.score > b.score;
    });
    const auto shiatsu = std::find_if(found.begin(), found.end(),
                                      [](const Result &r) { return r.method == Method::Shiatsu; });
    // Rotates only when both groups exist and the best goal strictly beats the best ailment:
    // ailment best 9 and goal best 17 put all goals first; a tie keeps ailments first.
    if (shiatsu != found.begin() && shiatsu != found.end() && shiatsu->score > found.front().score)
        std::rotate(found.begin(), shiatsu, found.end());
    return found;
}

// A 100-character text cut to length 30, with its first mark at 40 and length 5: start is 40 − 10
// = 30, moved past a blank at, say, 33 to 34; end is 64, pulled back to a blank at, say, 60. The
// result is an ellipsis, characters 34 to 59 and an ellipsis, with the mark at 7.
MatchedText excerpt(const MatchedText &text, qsizetype length)
{
    if (text.text.size() <= length || text.marks.isEmpty())
        return text;
    const Mark first = text.marks.front();
    // Start a few words before the first mark, at a blank.
    qsizetype start = std::max<qsizetype>(0, first.start - length / 3);
    if (start > 0) {
        const qsizetype blank = text.text.indexOf(QLatin1Char(' '), start);
        // With no blank between the tentative start and the mark, the cut starts at the mark
        // itself, not mid-word.
        start = (blank >= 0 && blank < first.start) ? blank + 1 : first.start;
    }
    qsizetype end = std::min(text.text.size(), std::max(start + length, first.start + first.length));
    if (end < text.text.size()) {
        const qsizetype blank = text.text.lastIndexOf(QLatin1Char(' '), end);
        // Moves back to a blank only if the whole first mark stays inside; otherwise the cut may
        // end mid-word.
        if (blank > first.start + first.length)
            end = blank;
    }
    const QString ellipsis(QChar(0x2026));
    MatchedText cut{text.field, {}, {}};
    qsizetype shift = -start;
    if (start > 0) {
        cut.text = ellipsis;
        shift += ellipsis.size();
    }
    cut.text += text.text.mid(start, end - start);
    if (end < text.text.size())
        cut.text += ellipsis;
    for (const Mark &mark : text.marks) {
        // Only marks wholly inside the cut are kept; the rest are dropped, not clipped.
        if (mark.start >= start && mark.start + mark.length <= end)
            cut.marks << Mark{mark.start + shift, mark.length};
    }
    return cut;
}

} // namespace search
