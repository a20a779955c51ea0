// The spot catalogue and the chart layout, without a window: which label
// recognises which caption, which labels the hand chart hides, which spots a
// point lights, and where the spots lie.

#include "Fixtures.h"

#include "reflexology/AilmentCatalogue.h"
#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"
#include "shiatsu/GoalCatalogue.h"

#include <QSet>
#include <QTest>

using namespace reflexology;

// Runs without a GUI (QTEST_GUILESS_MAIN) and checks only catalogue and layout data, with no
// widget created.
class TestSpotCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void handChartLabelRule_data();
    void handChartLabelRule();
    void captionsCompareExactly_data();
    void captionsCompareExactly();
    void everyFootSpotBelongsToACaption();
    void handSpots37And55NeverLight();
    void captionsOfTheLookupAreTheCatalogue();
    void pointsLightTheSpotsTheyName();
    void everySpotInsideItsPicture();
    void pickerPositions_data();
    void pickerPositions();
};

// Each row lists the captions that the hand-chart rule hides on that label number; labels 5 and 8
// hide none.
void TestSpotCatalogue::handChartLabelRule_data()
{
    QTest::addColumn<int>("label");
    QTest::addColumn<QStringList>("hiddenCaptions");

    QTest::newRow("label 1") << 1 << QStringList{"(4) Nose - front and temporal areas", "(36) Appendix"};
    QTest::newRow("label 2") << 2 << QStringList{"(33) Sacral", "(15) Spine", "(4) Temporal areas", "(36) Appendix"};
    QTest::newRow("label 3") << 3 << QStringList{"(15) Spine", "(52) Tonsil", "(41) Rectum"};
    QTest::newRow("label 4") << 4 << QStringList{"(41) Rectum"};
    QTest::newRow("label 5") << 5 << QStringList{};
    QTest::newRow("label 6") << 6 << QStringList{"(41) Rectum"};
    QTest::newRow("label 7") << 7 << QStringList{"(41) Rectum"};
    QTest::newRow("label 8") << 8 << QStringList{};
}

void TestSpotCatalogue::handChartLabelRule()
{
    QFETCH(int, label);
    QFETCH(QStringList, hiddenCaptions);

    // The rule hides exactly the listed captions on this label, and nothing else.
    for (const ReflexPoint &point : kReflexPoints) {
        const QString caption = toQString(point.caption);
        // Whatever findReflexPoint returns for a caption on this label, including null,
        // hiddenOnHandChart must answer true exactly for the listed captions.
        QCOMPARE(hiddenOnHandChart(findReflexPoint(label, point.caption)), hiddenCaptions.contains(caption));
    }
}

// Captions match byte for byte: no trimming, no case folding, no prefix match, and an empty
// caption finds nothing.
void TestSpotCatalogue::captionsCompareExactly_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("found");

    QTest::newRow("the caption") << "(36) Appendix" << true;
    QTest::newRow("trailing blank") << "(36) Appendix " << false;
    QTest::newRow("leading blank") << " (36) Appendix" << false;
    QTest::newRow("lower case") << "(36) appendix" << false;
    QTest::newRow("another number") << "(35) Appendix" << false;
    QTest::newRow("part of a caption") << "(36) Append" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSpotCatalogue::captionsCompareExactly()
{
    QFETCH(QString, caption);
    QFETCH(bool, found);
    const std::string text = caption.toStdString();
    QCOMPARE(findReflexPoint(1, text) != nullptr, found);
}

// Every foot spot name must resolve and every point must light at least one foot spot. Since every
// name is valid, the distinct names reaching kFootSpotCount means every foot spot is lit by some
// point.
void TestSpotCatalogue::everyFootSpotBelongsToACaption()
{
    QSet<QString> used;
    for (const ReflexPoint &point : kReflexPoints) {
        for (std::string_view name : point.footSpots) {
            QVERIFY2(footSpotIndex(name) >= 0, name.data());
            used.insert(toQString(name));
        }
        QVERIFY(!point.footSpots.empty());
    }
    QCOMPARE(used.size(), kFootSpotCount);
}

// All hand indices must be in range, and the indices no point uses must be exactly 37 and 55.
void TestSpotCatalogue::handSpots37And55NeverLight()
{
    QSet<int> used;
    for (const ReflexPoint &point : kReflexPoints) {
        for (int index : point.handSpots) {
            QVERIFY(index >= 0 && index < kHandSpotCount);
            used.insert(index);
        }
    }
    QSet<int> unused;
    for (int i = 0; i < kHandSpotCount; ++i) {
        if (!used.contains(i))
            unused.insert(i);
    }
    QCOMPARE(unused, (QSet<int>{37, 55}));
}

void TestSpotCatalogue::captionsOfTheLookupAreTheCatalogue()
{
    // Every caption the ailment lookup writes, on the label it writes it to,
    // is recognised there: the lookup never offers a point that lights nothing.
    QSet<QString> written;
    for (const Ailment &ailment : kAilments) {
        const auto points = labelPoints(ailment);
        // labelPoints gives one entry per caption of the ailment, in the same order, so index i
        // pairs each caption with the point found for it.
        for (size_t i = 0; i < ailment.reflexPoints.size(); ++i) {
            const QString caption = toQString(ailment.reflexPoints[i]);
            QVERIFY2(points[i], qPrintable(caption));
            QCOMPARE(points[i]->caption, ailment.reflexPoints[i]);
            written.insert(caption);
        }
    }
    // Distinct captions across all ailments must number kReflexPointCount, so the lookups together
    // name as many captions as the catalogue holds.
    QCOMPARE(written.size(), kReflexPointCount);
}

// Expected names list hand spots first, then foot spots, in catalogue order. Comparing lists
// rather than sets also catches a spot repeated, missing or out of order.
void TestSpotCatalogue::pointsLightTheSpotsTheyName()
{
    // The spots a point lights, as its chart finds them, are the ones the
    // catalogue names, each once.
    for (const ReflexPoint &point : kReflexPoints) {
        QStringList expected;
        for (int index : point.handSpots)
            expected << QStringLiteral("shpHand(%1)").arg(index);
        for (std::string_view name : point.footSpots)
            expected << toQString(name);
        QStringList lit;
        for (const SpotRef &spot : spotsOf(point)) {
            const ChartSpotPlace &place = spotsOn(spot.picture).at(size_t(spot.index));
            lit << (place.handIndex >= 0 ? QStringLiteral("shpHand(%1)").arg(place.handIndex)
                                         : toQString(place.name));
            // A place carries a hand index (>= 0) exactly when it lies on the Hands picture.
            QCOMPARE(spot.picture == ChartPicture::Hands, place.handIndex >= 0);
        }
        QCOMPARE(lit, expected);
    }
}

void TestSpotCatalogue::everySpotInsideItsPicture()
{
    int spots = 0;
    for (ChartPicture picture : {ChartPicture::RightSole, ChartPicture::LeftSole, ChartPicture::FootSides,
                                 ChartPicture::Hands}) {
        const TwipsRect box = pictureBox(picture);
        for (const ChartSpotPlace &spot : spotsOn(picture)) {
            const TwipsRect &r = spot.rect;
            // Bounds are checked in twips against the picture box. For example, a box 1000 wide
            // allows left 900 with width 100, but not width 101.
            QVERIFY2(r.left >= 0 && r.top >= 0 && r.left + r.width <= box.width
                         && r.top + r.height <= box.height,
                     qPrintable(toQString(spot.name) + QString::number(spot.handIndex)));
            ++spots;
        }
    }
    // The four pictures together must hold exactly one place per foot spot and per hand spot.
    QCOMPARE(spots, kFootSpotCount + kHandSpotCount);
}

// One picker position is read both as an ailment and as a shiatsu goal: goals run from 0 to 14,
// ailments from 0 to 28. Beyond these ranges, and at -1, each lookup gives null.
void TestSpotCatalogue::pickerPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("ailment"); // "" for none
    QTest::addColumn<QString>("goal");

    QTest::newRow("nothing picked") << -1 << "" << "";
    QTest::newRow("first") << 0 << "ULCER" << "Concentration";
    QTest::newRow("last goal") << 14 << "INSOMNIA" << "Energy Flow";
    QTest::newRow("past the goals") << 15 << "BACKACHE" << "";
    QTest::newRow("last ailment") << 28 << "GROWTH" << "";
    QTest::newRow("past the ailments") << 29 << "" << "";
    QTest::newRow("far out") << 32767 << "" << "";
}

void TestSpotCatalogue::pickerPositions()
{
    QFETCH(int, position);
    QFETCH(QString, ailment);
    QFETCH(QString, goal);

    const Ailment *a = ailmentAt(position);
    // A null lookup maps to an empty string, which matches the row's "".
    QCOMPARE(a ? toQString(a->pickerEntry) : QString(), ailment);
    const shiatsu::ShiatsuGoal *g = shiatsu::goalAt(position);
    QCOMPARE(g ? toQString(g->caption) : QString(), goal);
}

QTEST_GUILESS_MAIN(TestSpotCatalogue)
#include "tst_spotcatalogue.moc"
