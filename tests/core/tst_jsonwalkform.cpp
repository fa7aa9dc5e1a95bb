/*
 * Compares jsonWalkFormOf() with Qt's own JSON parser. Texts of the first table go through both,
 * and the two results are turned into text by walkText() and compared. Texts of the second table
 * must give no form at all. The two tables meet at the limits: 1024 nested arrays are read and
 * 1025 are not, and the same goes for number ranges and UTF-8.
 */
#include "core/jsonwalk.h"
#include "core/jsonwalkform.h"
#include "tests/support/jsonwalktext.h"

#include <QJsonDocument>
#include <QTest>

using velorin::test::walkText;
using velorin::util::JsonWalk;
using velorin::util::jsonWalkFormOf;

// The reader stands in for the library's parser on stored answers: whatever it takes must
// read as the library's document of the same text does, and whatever it cannot carry so it
// must leave to the library.
class JsonWalkFormTest : public QObject {
    Q_OBJECT

private slots:
    void readsAsTheLibrary_data();
    void readsAsTheLibrary();
    void largeContainersAndTexts();
    void leavesToTheLibrary_data();
    void leavesToTheLibrary();
};

namespace {

// Arrays inside one another, the innermost empty: a depth of 3 gives [[[]]].
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The library's document of the text, as a walk text; nothing when it does not parse.
std::optional<QByteArray> libraryWalkText(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A parse error becomes nullopt and not the text of an empty document, so a failed parse
    // cannot pass for a result.
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return walkText(JsonWalk::cborOf(document));
}

} // namespace

void JsonWalkFormTest::readsAsTheLibrary_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("empty object, spaces around") << QByteArray(" \t\r\n{ \n} \n");
    QTest::newRow("literals") << QByteArray("[true,false,null]");
    QTest::newRow("nested") << QByteArray(R"({"a":[{"b":{}},[[]],{"c":[1,{"d":"e"}]}],"f":{}})");
    // The result holds "b" as {"x":3} and "a" as "z", each key once.
    QTest::newRow("repeated keys, the last wins") << QByteArray(R"({"b":1,"a":2,"b":{"x":3},"a":"z"})");
    // The values sit in pairs on both sides of the CBOR size steps: up to 23 a number fits in the
    // first byte, then it takes one, two, four or eight more bytes.
    QTest::newRow("small integers") << QByteArray("[0,1,23,24,255,256,65535,65536,4294967295,4294967296]");
    // CBOR stores a negative n as -1 - n, so the steps shift by one: -24 is stored as 23 and still
    // fits in the first byte, while -25 is stored as 24 and does not.
    QTest::newRow("negative integers and zero") << QByteArray("[-0,-1,-24,-25,-256,-257,-65537,-4294967297]");
    QTest::newRow("64-bit ends") << QByteArray("[9223372036854775807,-9223372036854775808]");
    // The first two are one past either end of the 64-bit range in the row above, where integers
    // give way to doubles.
    QTest::newRow("past 64 bits, doubles") << QByteArray(
        "[9223372036854775808,-9223372036854775809,18446744073709551616,123456789012345678901234567890]");
    QTest::newRow("fractions and exponents") << QByteArray("[1.0,1.5,-2.5e-3,1E10,1e+2,0.1,3599.9,4.7,29.97,-0.0,0e0]");
    QTest::newRow("double ends") << QByteArray("[1.7976931348623157e308,2.2250738585072014e-308,5e-324]");
    // More digits than a double can carry. The second number lies just below the midpoint between
    // 1 and the next double, so it must round to 1.
    QTest::newRow("many digits") << QByteArray("[0.30000000000000000000000000000001,1.00000000000000011102230246251565]");
    QTest::newRow("escapes") << QByteArray(R"(["\"\\\/\b\f\n\r\t","a\u0000b","\u00e9\u20AC\uffff"])");
    QTest::newRow("escaped surrogate pair") << QByteArray(R"(["\ud83d\ude00 \uD834\uDD1E"])");
    // The last two sequences are U+FFFE and U+10FFFF. Both are valid, the latter being the highest
    // code point there is.
    QTest::newRow("raw UTF-8") << QByteArray("[\"Côte d’Azur 🚲 \xef\xbf\xbe \xf4\x8f\xbf\xbf\"]");
    QTest::newRow("escapes and UTF-8 mixed") << QByteArray("{\"k\\u00e9y\":\"\xc3\xa9\\n\xe2\x82\xac\"}");
    // Question marks and U+FFFD that really stand in the text must be kept, not taken as a sign of
    // broken input.
    QTest::newRow("what stands for a stray") << QByteArray(R"(["?", "\ufffd", "a?b"])");
    QTest::newRow("deepest nesting the library takes") << nested(1024);
    QTest::newRow("a ride record") << QByteArray(R"([{"rideID":12,"name":"Col du Galibier","rideLocation":{"country":"FR"},
        "releaseDate":"2024-05-06","rideData":{"vlDifficulty":4,"estimatedRideTime":3599.9},"rating":4.7,
        "controlFileURL":"https://media.invalid/c.rlv?sig=a%2Fb&t=1","videoFiles":[{"fileID":1,"size":"2048"}]}])");
}

void JsonWalkFormTest::readsAsTheLibrary()
{
    QFETCH(QByteArray, json);
    const std::optional<QByteArray> expected = libraryWalkText(json);
    // Guards the table itself: a row the library cannot parse has nothing to be compared with.
    QVERIFY2(expected, "the library does not read the case");
    const std::optional<QByteArray> form = jsonWalkFormOf(json);
    QVERIFY2(form, "the reader left the text to the library");
    // A form that cannot be walked turns into "broken", which fails the comparison with a readable
    // value.
    QCOMPARE(walkText(*form).value_or("broken"), *expected);
}

void JsonWalkFormTest::largeContainersAndTexts()
{
    // Counts and lengths past what one head byte after the type holds, in all sizes of head.
    QByteArray json = "{\"long\":\"" + QByteArray(70000, 'x') + "\",\"short\":\"" + QByteArray(300, 'y')
                    + "\",\"escaped\":\"" + QByteArray(1000, 'z') + "\\t\",\"many\":[";
    // Multiples of 3 are negative and multiples of 7 get a fraction: 0 gives 0.5, 3 gives -3, 7
    // gives 7.5 and 21 gives -21.5. Each number ends with a comma, so the empty object added below
    // is needed to close the list validly.
    for (int i = 0; i < 70000; ++i)
        json += QByteArray::number(i % 3 ? i : -i) + (i % 7 ? "," : ".5,");
    json += "{}]}";
    const std::optional<QByteArray> form = jsonWalkFormOf(json);
    QVERIFY(form);
    QVERIFY(walkText(*form) == libraryWalkText(json));
    JsonWalk walk(*form, JsonWalk::Texts::Whole);
    const JsonWalk::Item top = walk.next();
    QCOMPARE(top.kind, JsonWalk::Kind::Object);
    // An object counts its key and value pairs: long, short, escaped and many.
    QCOMPARE(top.count, 4);
}

void JsonWalkFormTest::leavesToTheLibrary_data()
{
    QTest::addColumn<QByteArray>("json");

    QTest::newRow("nothing") << QByteArray("");
    QTest::newRow("spaces") << QByteArray("  \n");
    // Valid JSON, yet left to the library, as is the text below: the reader takes an array or an
    // object at the top.
    QTest::newRow("a number at the top") << QByteArray("5");
    QTest::newRow("a text at the top") << QByteArray(R"("x")");
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[]");
    QTest::newRow("garbage after") << QByteArray("[] x");
    QTest::newRow("two values") << QByteArray("[][]");
    QTest::newRow("cut short") << QByteArray(R"([{"rideID": 1,)");
    QTest::newRow("cut in a text") << QByteArray(R"(["abc)");
    QTest::newRow("cut in an escape") << QByteArray(R"(["\u00)");
    QTest::newRow("trailing comma") << QByteArray("[1,]");
    QTest::newRow("missing comma") << QByteArray("[1 2]");
    QTest::newRow("key without text") << QByteArray("{1:2}");
    QTest::newRow("key without value") << QByteArray(R"({"a"})");
    QTest::newRow("mismatched closer") << QByteArray("[}");
    QTest::newRow("single quotes") << QByteArray("['a']");
    QTest::newRow("lone high surrogate") << QByteArray(R"(["Col \ud800 du"])");
    QTest::newRow("lone low surrogate") << QByteArray(R"(["\udc00"])");
    QTest::newRow("high surrogate then no low") << QByteArray(R"(["\ud800\u0041"])");
    QTest::newRow("unknown escape") << QByteArray(R"(["\q"])");
    QTest::newRow("short unicode escape") << QByteArray(R"(["\u12g4"])");
    QTest::newRow("control character") << QByteArray("[\"a\tb\"]");
    QTest::newRow("invalid UTF-8") << QByteArray("[\"\xff\"]");
    QTest::newRow("cut UTF-8") << QByteArray("[\"\xe2\x82\"]");
    // C0 AF would be a slash written in two bytes instead of one, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8") << QByteArray("[\"\xc0\xaf\"]");
    // These three bytes would decode to U+D800, a surrogate, which has no place in UTF-8.
    QTest::newRow("UTF-8 surrogate") << QByteArray("[\"\xed\xa0\x80\"]");
    QTest::newRow("past U+10FFFF") << QByteArray("[\"\xf4\x90\x80\x80\"]");
    QTest::newRow("leading zero") << QByteArray("[01]");
    QTest::newRow("plus sign") << QByteArray("[+1]");
    QTest::newRow("bare minus") << QByteArray("[-]");
    QTest::newRow("point without digits") << QByteArray("[1.]");
    QTest::newRow("exponent without digits") << QByteArray("[1e]");
    QTest::newRow("out of range") << QByteArray("[1e400]");
    // Smaller than the smallest double, 5e-324 in the other table, so it is not quietly read as
    // zero.
    QTest::newRow("below range") << QByteArray("[1e-400]");
    QTest::newRow("not a number") << QByteArray("[NaN]");
    QTest::newRow("misspelt literal") << QByteArray("[nul]");
    QTest::newRow("nested deeper than the library takes") << nested(1025);
}

void JsonWalkFormTest::leavesToTheLibrary()
{
    QFETCH(QByteArray, json);
    // No value means "let the library read it", which covers both broken texts and valid ones the
    // reader does not carry.
    QCOMPARE(jsonWalkFormOf(json), std::nullopt);
}

QTEST_GUILESS_MAIN(JsonWalkFormTest)
#include "tst_jsonwalkform.moc"
