// Search over both catalogues, without a window: which entries a query
// lists and in which order, why each matched, and that no text a user can
// type or paste is more than words to compare.

#include "search/SearchIndex.h"
#include "search/SearchText.h"

#include <QTest>

using search::Field;
using search::Mark;
using search::Method;
using search::Result;
using search::SearchIndex;

namespace {

// A result as the list shows it: its name.
QStringList names(const QList<Result> &results)
{
    // Keeps the results in their found order, so comparing its list also checks the ranking.
    QStringList list;
    for (const Result &r : results)
        list << r.name;
    return list;
}

// Cuts each mark's span out of text, in mark order. For "(11) Shoulder", a mark at start 5 with
// length 8 gives "Shoulder".
QStringList marked(const QString &text, const QList<Mark> &marks)
{
    QStringList words;
    for (const Mark &m : marks)
        words << text.mid(m.start, m.length);
    return words;
}

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

private slots:
    void queries_data();
    void queries();
    void groupedByMethod();
    void matchedWordsAreMarked();
    void foldingOfWords_data();
    void foldingOfWords();
    void anyTextIsOnlyWords_data();
    void anyTextIsOnlyWords();
    void excerptKeepsTheMark();
};

void TestSearch::queries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one word names an ailment") << "insomnia" << QStringList{"INSOMNIA"};
    QTest::newRow("word beginning finds the shoulder point")
        << "shoul" << QStringList{"FROZEN SHOULDER", "Memory"};
    // Tags containing "first" mark rows where only the leading results are fixed; queries looks
    // for that word in the tag.
    QTest::newRow("word beginning finds both headache goals first")
        << "headache" << QStringList{"Headaches", "Fresh Energy"};
    QTest::newRow("two words") << "neck pain" << QStringList{"NECK PAIN"};
    QTest::newRow("two words the other way round") << "pain neck" << QStringList{"NECK PAIN"};
    QTest::newRow("case and accents do not count") << QString::fromUtf8("NÉCK Páin") << QStringList{"NECK PAIN"};
    QTest::newRow("blanks and punctuation around words") << "  neck,   pain!  " << QStringList{"NECK PAIN"};
    QTest::newRow("a body system lists its ailments in picker order")
        << "nervous"
        << QStringList{"ANXIETY", "EPILEPSY", "MIGRAINE", "INSOMNIA", "BACKACHE", "NECK PAIN"};
    QTest::newRow("a reflex point's name lists every ailment it helps")
        << "kidneys"
        << QStringList{"HEMORRHOIDS", "ANXIETY", "HYPERTENSION", "BLOOD CIRCULATION PROBLEMS", "EARACHE"};
    QTest::newRow("a reflex point's number") << "49" << QStringList{"FEMALE DISORDERS", "FROZEN SHOULDER"};
    QTest::newRow("a word of a goal's effects") << "tension" << QStringList{"Memory", "Circulation"};
    QTest::newRow("a name outranks a reflex point")
        << "ear" << QStringList{"EARACHE", "HYPERTENSION", "Fresh Energy", "Friendship"};
    // Folding collapses doubled letters, so "inflammation" and the catalogue's "INFLAMATION" fold
    // to the same word.
    QTest::newRow("doubled letters count once") << "inflammation" << QStringList{"INFLAMATION"};
    QTest::newRow("every word must match") << "neck zebra" << QStringList{};
    QTest::newRow("nothing found") << "zebra" << QStringList{};
    QTest::newRow("no word at all") << "(), -!" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestSearch::queries()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    const QStringList found = names(SearchIndex::catalogue().find(query));
    // When the tag contains "first" and more results are found than expected, only the first
    // expected.size() names must match. For "headache", Headaches and Fresh Energy must lead, and
    // anything after them is allowed. Renaming such a row without "first" makes the full list
    // required.
    if (expected.size() < found.size() && QByteArray(QTest::currentDataTag()).contains("first"))
        QCOMPARE(found.mid(0, expected.size()), expected);
    else
        QCOMPARE(found, expected);
}

void TestSearch::groupedByMethod()
{
    // "head" is a reflex point of five ailments and the beginning of a
    // goal's name: the goals come first, since their best is a name.
    const QList<Result> results = SearchIndex::catalogue().find(u"head");
    QVERIFY(!results.isEmpty());
    QCOMPARE(results.front().name, QStringLiteral("Headaches"));
    // Counts neighbouring results whose methods differ. Methods ordered goal, goal, reflexology,
    // reflexology give one switch, which means two unbroken groups.
    qsizetype switches = 0;
    for (qsizetype i = 1; i < results.size(); ++i)
        switches += results[i].method != results[i - 1].method ? 1 : 0;
    QCOMPARE(switches, 1);
    // With exactly one switch and a reflexology result last, every goal result comes before every
    // reflexology one.
    QCOMPARE(results.back().method, Method::Reflexology);
    const QStringList found = names(results);
    // indexOf returns -1 when a name is absent, so > 0 means Fresh Energy is present but not
    // first.
    QVERIFY(found.indexOf("Fresh Energy") > 0);
    QVERIFY(found.indexOf("MIGRAINE") > found.indexOf("Fresh Energy"));
}

void TestSearch::matchedWordsAreMarked()
{
    const QList<Result> results = SearchIndex::catalogue().find(u"shoul");
    QVERIFY(results.size() >= 2);
    // results[0] is FROZEN SHOULDER, as the "shoul" row of queries_data orders it.
    const Result &frozen = results[0];
    QCOMPARE(marked(frozen.name, frozen.nameMarks), QStringList{"SHOULDER"});
    QCOMPARE(frozen.reasons.size(), 1); // the point, not also its affected area
    QCOMPARE(frozen.reasons[0].field, Field::ReflexPoint);
    QCOMPARE(frozen.reasons[0].text, QStringLiteral("(11) Shoulder"));
    QCOMPARE(marked(frozen.reasons[0].text, frozen.reasons[0].marks), QStringList{"Shoulder"});

    // A goal found by its steps: the step is the reason, the name unmarked.
    const Result &memory = results[1];
    QVERIFY(memory.nameMarks.isEmpty());
    QVERIFY(!memory.reasons.isEmpty());
    for (const search::MatchedText &reason : memory.reasons) {
        QCOMPARE(reason.field, Field::Step);
        QCOMPARE(marked(reason.text, reason.marks), QStringList{"shoulder"});
    }
}

void TestSearch::foldingOfWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("folded");

    QTest::newRow("accents and capitals") << QString::fromUtf8("Épaule DOULEUR") << QStringList{"epaule", "douleur"};
    QTest::newRow("decomposed accent") << QString::fromUtf8("Cafe\u0301") << QStringList{"cafe"};
    // Parentheses cut words and are dropped, while digits stay part of a word.
    QTest::newRow("doubled letters once, digits kept") << "Bladder (11)" << QStringList{"blader", "11"};
    // The umlaut is stripped, but ß is kept as it is rather than expanded.
    QTest::newRow("german sharp s and umlaut") << QString::fromUtf8("Füße") << QStringList{"fuße"};
    QTest::newRow("direction marks and controls cut words")
        << QString::fromUtf8("neck\u200Fpain\tback\x01" "ache") << QStringList{"neck", "pain", "back", "ache"};
    QTest::newRow("emoji cut words") << QString::fromUtf8("neck😀pain") << QStringList{"neck", "pain"};
    QTest::newRow("hebrew letters are letters") << QString::fromUtf8("\u05E6\u05D5\u05D5\u05D0\u05E8")
                                                << QStringList{QString::fromUtf8("\u05E6\u05D5\u05D0\u05E8")};
}

void TestSearch::foldingOfWords()
{
    QFETCH(QString, text);
    QFETCH(QStringList, folded);
    QStringList words;
    for (const search::Word &w : search::wordsOf(text))
        words << w.folded;
    QCOMPARE(words, folded);
}

void TestSearch::anyTextIsOnlyWords_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("pattern characters") << ".*" << QStringList{};
    // Anchors and other punctuation are only separators, so "^neck$" finds what plain "neck"
    // finds.
    QTest::newRow("pattern around a word") << "^neck$" << QStringList{"NECK PAIN", "EARACHE", "Tolerance"};
    QTest::newRow("brackets") << "[a-z]+" << QStringList{};
    QTest::newRow("right-to-left marks") << QString::fromUtf8("\u202Eneck\u202C") << QStringList{"NECK PAIN", "EARACHE", "Tolerance"};
    // The explicit length keeps the bytes after the embedded zero: 8 covers the seven written
    // bytes plus the literal's own terminating zero.
    QTest::newRow("zero and control characters") << QString::fromUtf8("neck\0\x07\x1b", 8) << QStringList{"NECK PAIN", "EARACHE", "Tolerance"};
    QTest::newRow("emoji only") << QString::fromUtf8("😀🦶") << QStringList{};
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + "neck" << QStringList{"NECK PAIN", "EARACHE", "Tolerance"};
    // 20000 copies make 100000 characters of one repeated word, and the search still finds the
    // three "neck" results.
    QTest::newRow("very long pasted text") << QString("neck ").repeated(20000) << QStringList{"NECK PAIN", "EARACHE", "Tolerance"};
    // Every 16-character group includes "zebra", and every word must match, so these 80001
    // characters find nothing.
    QTest::newRow("very long text of many words") << QString("neck pain zebra ").repeated(5000) + "x" << QStringList{};
    // 100000 characters with no separator form one single word, which matches nothing.
    QTest::newRow("one enormous word") << QStringLiteral("zq").repeated(50000) << QStringList{};
}

void TestSearch::anyTextIsOnlyWords()
{
    QFETCH(QString, query);
    QFETCH(QStringList, expected);
    QCOMPARE(names(SearchIndex::catalogue().find(query)), expected);
}

void TestSearch::excerptKeepsTheMark()
{
    const QString text = QStringLiteral("a. Reach over to your back and place your fingers against your shoulder blades.");
    const qsizetype at = text.indexOf(QLatin1String("shoulder"));
    // Mark{at, 8} spans "shoulder" in the full text. Cutting to 40 characters must shift the mark
    // so it still spans the same word in the shorter text, which begins with an ellipsis, U+2026.
    const search::MatchedText cut = search::excerpt({Field::Step, text, {Mark{at, 8}}}, 40);
    QVERIFY(cut.text.size() < text.size());
    QVERIFY(cut.text.startsWith(QChar(0x2026)));
    QCOMPARE(cut.marks.size(), 1);
    QCOMPARE(cut.text.mid(cut.marks[0].start, cut.marks[0].length), QStringLiteral("shoulder"));
}

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
