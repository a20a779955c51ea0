// The chart artwork and the spot layout tell the same story: every spot sits
// on the zone of its reflex point, and every callout's leader line ends on
// the zone of the point it numbers.
//
// Zones, callout numbers and leader lines are found by their element ids in
// the SVG files: "zone-<point>", "callout-<point>", "leader-<point>" (a <line>
// whose first end lies on the zone). <point> is the point's number, or its
// numbers joined by '-' ("29-30"); a further element of the same point adds a
// letter ("zone-1-b"). Nothing here copies a coordinate from the artwork.

#include "Fixtures.h"
#include "TestMain.h"

#include "reflexology/ChartLayout.h"
#include "reflexology/SpotCatalogue.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>

using reflexology::ChartPicture;

namespace {

// How finely zones are rendered to test a point against them.
constexpr int kZoneScale = 4;

struct Leader {
    QString id;
    QString point;
    QPointF onZone; // the end on the zone; the other end is at the number
};

struct ChartArt {
    QString zonesFile;                  // the SVG that draws the zones
    QString calloutsFile;               // the SVG that draws the numbers and leaders
    QMultiHash<QString, QString> zones; // point -> zone element ids
    QList<Leader> leaders;
    QStringList callouts; // points that have a number on the chart
};

// "zone-29-30" -> "29-30", "zone-1-b" -> "1".
QString pointOfId(const QString &id)
{
    static const QRegularExpression pattern(QStringLiteral("^[a-z]+-(\\d+(?:-\\d+)*)(?:-[a-z])?$"));
    const QRegularExpressionMatch match = pattern.match(id);
    return match.hasMatch() ? match.captured(1) : QString();
}

// "(29),(30) Colon areas" -> "29-30", "(8) Ears" -> "8".
QString pointOfCaption(std::string_view caption)
{
    static const QRegularExpression number(QStringLiteral("\\((\\d+)\\)"));
    QStringList numbers;
    for (const QRegularExpressionMatch &match : number.globalMatch(QString::fromUtf8(caption.data(), qsizetype(caption.size()))))
        numbers << match.captured(1);
    return numbers.join(QLatin1Char('-'));
}

void readIds(const QString &file, ChartArt &art)
{
    QFile svg(file);
    QVERIFY2(svg.open(QIODevice::ReadOnly), qPrintable(file));
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString id = attributes.value(QLatin1String("id")).toString();
        const QString point = pointOfId(id);
        if (point.isEmpty())
            continue;
        if (id.startsWith(QLatin1String("zone-"))) {
            // A zone of two points ("29-30") is the zone of each of them.
            art.zones.insert(point, id);
            if (point.contains(QLatin1Char('-'))) {
                for (const QString &one : point.split(QLatin1Char('-')))
                    art.zones.insert(one, id);
            }
        } else if (id.startsWith(QLatin1String("leader-"))) {
            QCOMPARE(xml.name(), QLatin1String("line"));
            art.leaders << Leader{id, point,
                                  {attributes.value(QLatin1String("x1")).toDouble(),
                                   attributes.value(QLatin1String("y1")).toDouble()}};
        } else if (id.startsWith(QLatin1String("callout-"))) {
            art.callouts << point;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(file + QLatin1String(": ") + xml.errorString()));
}

const ChartArt &artOf(ChartPicture picture)
{
    static QHash<ChartPicture, ChartArt> charts;
    if (!charts.contains(picture)) {
        ChartArt art;
        switch (picture) {
        case ChartPicture::RightSole:
            art.zonesFile = art.calloutsFile = QStringLiteral(":/charts/foot-right-sole.svg");
            break;
        case ChartPicture::LeftSole:
            art.zonesFile = art.calloutsFile = QStringLiteral(":/charts/foot-left-sole.svg");
            break;
        case ChartPicture::FootSides:
            art.zonesFile = art.calloutsFile = QStringLiteral(":/charts/foot-sides.svg");
            break;
        case ChartPicture::Hands:
            art.zonesFile = QStringLiteral(":/charts/hands.svg");
            art.calloutsFile = QStringLiteral(":/charts/hands-callouts.svg");
            break;
        }
        readIds(art.zonesFile, art);
        if (art.calloutsFile != art.zonesFile)
            readIds(art.calloutsFile, art);
        charts.insert(picture, art);
    }
    return charts[picture];
}

// The zones of one point, drawn alone where the artwork draws them.
QImage zoneImage(const ChartArt &art, const QString &point)
{
    static QHash<QString, QImage> images;
    const QString key = art.zonesFile + QLatin1Char('#') + point;
    if (const auto it = images.constFind(key); it != images.constEnd())
        return *it;
    QSvgRenderer renderer(art.zonesFile);
    QImage image(renderer.defaultSize() * kZoneScale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(kZoneScale, kZoneScale);
    for (const QString &id : art.zones.values(point))
        renderer.render(&painter, id, renderer.boundsOnElement(id));
    painter.end();
    return *images.insert(key, image);
}

bool onZone(const ChartArt &art, const QString &point, QPointF position)
{
    const QImage image = zoneImage(art, point);
    const QPoint pixel = (position * kZoneScale).toPoint();
    return image.rect().contains(pixel) && qAlpha(image.pixel(pixel)) > 0;
}

QString pictureName(ChartPicture picture)
{
    switch (picture) {
    case ChartPicture::RightSole:
        return QStringLiteral("right sole");
    case ChartPicture::LeftSole:
        return QStringLiteral("left sole");
    case ChartPicture::FootSides:
        return QStringLiteral("sides");
    case ChartPicture::Hands:
        break;
    }
    return QStringLiteral("hands");
}

constexpr ChartPicture kPictures[] = {ChartPicture::RightSole, ChartPicture::LeftSole, ChartPicture::FootSides,
                                      ChartPicture::Hands};

} // namespace

class TestChartZones : public QObject
{
    Q_OBJECT

private slots:
    void everyCalloutHasItsLeaderAndZone_data();
    void everyCalloutHasItsLeaderAndZone();
    void leaderEndsOnTheZoneOfItsPoint_data();
    void leaderEndsOnTheZoneOfItsPoint();
    void spotLiesOnTheZoneOfItsPoint_data();
    void spotLiesOnTheZoneOfItsPoint();
};

void TestChartZones::everyCalloutHasItsLeaderAndZone_data()
{
    QTest::addColumn<ChartPicture>("picture");
    for (ChartPicture picture : kPictures)
        QTest::newRow(qPrintable(pictureName(picture))) << picture;
}

void TestChartZones::everyCalloutHasItsLeaderAndZone()
{
    QFETCH(ChartPicture, picture);

    const ChartArt &art = artOf(picture);
    QVERIFY(!art.callouts.isEmpty());
    for (const QString &point : art.callouts) {
        QVERIFY2(art.zones.contains(point), qPrintable(QStringLiteral("no zone for callout %1").arg(point)));
        QVERIFY2(std::any_of(art.leaders.begin(), art.leaders.end(),
                             [&](const Leader &leader) { return leader.point == point; }),
                 qPrintable(QStringLiteral("no leader for callout %1").arg(point)));
    }
    for (const Leader &leader : art.leaders)
        QVERIFY2(art.callouts.contains(leader.point), qPrintable(leader.id + QStringLiteral(" numbers nothing")));
}

void TestChartZones::leaderEndsOnTheZoneOfItsPoint_data()
{
    QTest::addColumn<ChartPicture>("picture");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QPointF>("end");
    for (ChartPicture picture : kPictures) {
        for (const Leader &leader : artOf(picture).leaders)
            QTest::addRow("%s, %s", qPrintable(pictureName(picture)), qPrintable(leader.id))
                << picture << leader.point << leader.onZone;
    }
}

void TestChartZones::leaderEndsOnTheZoneOfItsPoint()
{
    QFETCH(ChartPicture, picture);
    QFETCH(QString, point);
    QFETCH(QPointF, end);

    QVERIFY(onZone(artOf(picture), point, end));
}

void TestChartZones::spotLiesOnTheZoneOfItsPoint_data()
{
    QTest::addColumn<ChartPicture>("picture");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QPointF>("centre");
    QTest::addColumn<QString>("sharedWith");
    for (const reflexology::ReflexPoint &entry : reflexology::kReflexPoints) {
        const QString point = pointOfCaption(entry.caption);
        const QString caption = QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
        for (const reflexology::SpotRef &spot : reflexology::spotsOf(entry)) {
            const reflexology::ChartSpotPlace &place = reflexology::spotsOn(spot.picture)[size_t(spot.index)];
            const QString name = place.handIndex >= 0 ? QStringLiteral("shpHand(%1)").arg(place.handIndex)
                                                      : toQString(place.name);
            // Hand spots 4, 18 and 19 light for the ears and for the eyes.
            const bool earsAndEyes = spot.picture == ChartPicture::Hands
                                     && (place.handIndex == 4 || place.handIndex == 18 || place.handIndex == 19);
            QTest::addRow("%s, %s", qPrintable(caption), qPrintable(name))
                << spot.picture << point << QRectF(toPixels(place.rect)).center()
                << (earsAndEyes ? QString::fromLatin1(point == QLatin1String("8") ? "9" : "8") : QString());
        }
    }
}

void TestChartZones::spotLiesOnTheZoneOfItsPoint()
{
    QFETCH(ChartPicture, picture);
    QFETCH(QString, point);
    QFETCH(QPointF, centre);
    QFETCH(QString, sharedWith);

    const ChartArt &art = artOf(picture);
    if (!sharedWith.isEmpty() && !onZone(art, point, centre)) {
        // The eye zone (index and middle finger) and the ear zone (ring and
        // little finger) do not meet, so a spot that serves both lies on
        // one of them only.
        QVERIFY(onZone(art, sharedWith, centre));
        QEXPECT_FAIL("", "a spot shared by the ears and the eyes lies on one of their zones", Continue);
    }
    QVERIFY(onZone(art, point, centre));
}

ZANTOR_TEST_MAIN(TestChartZones)
#include "tst_chartzones.moc"
