// The character shift applied to every key and value of the settings store.

#include "links/SettingEncoding.h"

#include <QTest>

using links::decodeSetting;
using links::encodeSetting;

namespace {

// Builds a string from raw UTF-16 code units so that expected encodings can be written as numbers;
// for example, {150, 151} gives a two-character string with the codes 150 and 151.
QString codes(std::initializer_list<int> list)
{
    QString text;
    for (int code : list)
        text.append(QChar(char16_t(code)));
    return text;
}

} // namespace

class TestEncoding : public QObject
{
    Q_OBJECT

private slots:
    void knownKey();
    void roundTrip_data();
    void roundTrip();
    void dropRule_data();
    void dropRule();
};

// 'D' is 68 and 68 + 85 = 153; 'u' is 117 and 117 + 85 = 202. Decoding subtracts 85 and gives the
// key back.
void TestEncoding::knownKey()
{
    // Each code moves up by 85: "Duration" -> 153 202 199 182 201 190 196 195.
    QCOMPARE(encodeSetting(QStringLiteral("Duration")), codes({153, 202, 199, 182, 201, 190, 196, 195}));
    QCOMPARE(decodeSetting(codes({153, 202, 199, 182, 201, 190, 196, 195})), QStringLiteral("Duration"));
}

void TestEncoding::roundTrip_data()
{
    QTest::addColumn<QString>("text");

    QString everyKeptCode;
    // Codes 0 to 170 are exactly those whose shifted code, at most 170 + 85 = 255, stays within 0
    // to 255, so the whole range must survive a round trip.
    for (int code = 0; code <= 170; ++code)
        everyKeptCode.append(QChar(char16_t(code)));
    QTest::newRow("empty") << QString();
    QTest::newRow("a short date") << "12/5/26";
    QTest::newRow("a dotted date") << "05.12.26";
    QTest::newRow("an ISO date") << "2026-12-12";
    QTest::newRow("every code from 0 to 170") << everyKeptCode;
    QTest::newRow("code 170, the last kept") << codes({170});
}

void TestEncoding::roundTrip()
{
    QFETCH(QString, text);
    QCOMPARE(decodeSetting(encodeSetting(text)), text);
    // No kept character is dropped, so the encoded text has as many characters as the input.
    QCOMPARE(encodeSetting(text).size(), text.size());
}

void TestEncoding::dropRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encode");
    QTest::addColumn<QString>("result");

    // A character whose shifted code leaves 0 to 255 is left out; the rest go on.
    QTest::newRow("encode drops 171") << codes({65, 171, 66}) << true << codes({150, 151});
    QTest::newRow("encode drops 255") << codes({255}) << true << QString();
    // The euro sign's code lies far above 255, so it is dropped; 'a' (97) and 'b' (98) become 182
    // and 183.
    QTest::newRow("encode drops a letter outside Latin-1") << QStringLiteral("a\u20acb") << true << codes({182, 183});
    QTest::newRow("decode drops 84") << codes({84, 150}) << false << codes({65});
    QTest::newRow("decode keeps 85") << codes({85}) << false << codes({0});
    QTest::newRow("decode drops a letter outside Latin-1") << QStringLiteral("\u0416\u0096") << false << codes({65});
}

void TestEncoding::dropRule()
{
    QFETCH(QString, text);
    QFETCH(bool, encode);
    QFETCH(QString, result);
    // The encode column picks the direction, so one table covers both encodeSetting and
    // decodeSetting.
    QCOMPARE(encode ? encodeSetting(text) : decodeSetting(text), result);
}

QTEST_GUILESS_MAIN(TestEncoding)
#include "tst_encoding.moc"
