/*
 * Compares compactJson with QJsonDocument::toJson(Compact) byte by byte, taking the library's
 * output as the expected value instead of fixed strings. Documents come from three sources: parsed
 * text, values put in through the API, and a large generated catalogue. Separate tests go through
 * the UTF-16 code units and surrogate orders, and write similar documents one after the other so
 * that a result kept from an earlier call would show.
 */
#include "core/compactjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTest>

#include <cmath>
#include <initializer_list>
#include <limits>

using velorin::util::compactJson;

// The writer has to give exactly the library's bytes, since the files it writes are read
// and compared by older builds as well; every case compares the two.
class CompactJsonTest : public QObject {
    Q_OBJECT

private slots:
    void sameBytesAsTheLibrary_data();
    void sameBytesAsTheLibrary();
    void everyUtf16CodeUnit();
    void surrogatePairsAndStrays();
    void numbersBuiltInCode();
    void generatedCatalogue();
    void changedCopiesWrittenInOneTurn();
    void nullDocumentIsEmpty();
};

void CompactJsonTest::sameBytesAsTheLibrary_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("empty array") << QByteArray("[]");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("nested empties") << QByteArray(R"([{}, [], {"a": {}, "b": []}, [[]]])");
    // QJsonDocument settles the key order and the duplicate while parsing, before either writer
    // runs, so both write the same settled object.
    QTest::newRow("keys out of order, duplicate") << QByteArray(R"({"b": 1, "a": 2, "c": {"z": 1, "y": 2}, "a": 3})");
    QTest::newRow("literals") << QByteArray(R"([true, false, null, {"t": true, "n": null}])");
    // The edges are 9007199254740993, which is 2^53 + 1 and has no exact double, and
    // 9223372036854775808, one more than a qint64 can hold.
    QTest::newRow("whole numbers") << QByteArray(R"([0, -0, 1, -1, 2000000, 9007199254740993, -9223372036854775808,
                                                    9223372036854775807, 9223372036854775808, 1e6, 1E3, 100e-2])");
    // Includes the largest finite double, the smallest one above zero (5e-324), and
    // 0.30000000000000004, which needs all 17 digits to read back as the same value.
    QTest::newRow("fractions") << QByteArray(R"([0.1, -2.5, 29.97, 3600.5, 1e-7, 1.7976931348623157e308, 5e-324,
                                                 123456789012345.678, 0.30000000000000004, -0.0, 1e21, 1.5e300])");
    QTest::newRow("escapes") << QByteArray(R"(["quote \" backslash \\ slash \/ tab \t nl \n cr \r ff \f bs \b",
                                               "\u0000\u0001\u001f\u007f", {"ke\"y\n": "v"}])");
    QTest::newRow("non-ASCII") << QByteArray(R"(["Zürich", "Ελλάδα", "東京", "😀", "\ud83d\ude00", "\uffff\ufffe\ufeff"])");
    // A surrogate without its partner has no valid UTF-8 form, so the writer has to make the same
    // replacement as the library.
    QTest::newRow("stray surrogates") << QByteArray(R"(["\ud800", "a\udc00b", "\ud800\ud800", "\udfff\ud800"])");
    QTest::newRow("deep") << QByteArray(R"([[[[[[[[[[{"a": [[[[1]]]]}]]]]]]]]]])");
}

void CompactJsonTest::sameBytesAsTheLibrary()
{
    QFETCH(QByteArray, json);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Without this check a typing error in a row would give a null document, for which both sides
    // are empty, and the row would pass without testing anything.
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(compactJson(document), document.toJson(QJsonDocument::Compact));
}

void CompactJsonTest::everyUtf16CodeUnit()
{
    QJsonArray strings;
    QJsonObject keys;
    // The counter is an int because a 16-bit one would wrap from 0xffff to 0 and the loop would
    // not end. A code unit is tried between two letters, alone in a string, and as part of an
    // object key; the keys differ, so none replaces another.
    for (int unit = 0; unit <= 0xffff; ++unit) {
        const QString text = QStringLiteral("x") + QChar(char16_t(unit)) + QStringLiteral("y");
        strings.append(text);
        strings.append(QString(QChar(char16_t(unit))));
        keys.insert(text, unit);
    }
    const QJsonDocument array(strings);
    QCOMPARE(compactJson(array), array.toJson(QJsonDocument::Compact));
    const QJsonDocument object(keys);
    QCOMPARE(compactJson(object), object.toJson(QJsonDocument::Compact));
}

void CompactJsonTest::surrogatePairsAndStrays()
{
    QJsonArray strings;
    // First, one inner and last value of the high range d800 to dbff; the next line does the same
    // for the low range dc00 to dfff.
    const char16_t high[] = {0xd800, 0xd83d, 0xdbff};
    const char16_t low[] = {0xdc00, 0xde00, 0xdfff};
    const auto text = [](std::initializer_list<char16_t> units) {
        return QString(reinterpret_cast<const QChar*>(units.begin()), qsizetype(units.size()));
    };
    for (char16_t h : high) {
        // In order: a proper pair, a pair the wrong way round, a stray high before a pair, two
        // halves kept apart by a letter, and a pair followed by a stray low.
        for (char16_t l : low) {
            strings.append(text({h, l}));
            strings.append(text({l, h}));
            strings.append(text({h, h, l}));
            strings.append(text({h, u'a', l}));
            strings.append(text({h, l, l}));
        }
        // Here the high half is the last unit, so a writer that looks ahead for the low half meets
        // the end of the string.
        strings.append(text({u'a', h}));
    }
    const QJsonDocument document(strings);
    QCOMPARE(compactJson(document), document.toJson(QJsonDocument::Compact));
}

void CompactJsonTest::numbersBuiltInCode()
{
    // Values put in through the API rather than parsed: doubles that happen to be whole,
    // integers past 2^53, and what JSON cannot hold.
    QJsonArray numbers{1.0, 2000000.0, 1e15, 1e16, -3.0, 0.5, qint64(1) << 60, -(qint64(1) << 62), 42,
                       std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min(),
                       std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()};
    numbers.append(QJsonValue(QJsonValue::Undefined));
    numbers.append(QJsonValue(QJsonValue::Null));
    // The same numbers are written once more as an object member, beside 7.0, a double without a
    // fraction.
    QJsonObject object{{QStringLiteral("numbers"), numbers}, {QStringLiteral("whole"), 7.0}};
    for (const QJsonDocument& document : {QJsonDocument(numbers), QJsonDocument(object)})
        QCOMPARE(compactJson(document), document.toJson(QJsonDocument::Compact));
}

void CompactJsonTest::generatedCatalogue()
{
    // A few megabytes of records with random numbers of every kind, so the buffer grows
    // many times and the shortest forms of many doubles are compared.
    QRandomGenerator random(20261217);
    QJsonArray records;
    for (int i = 0; i < 4000; ++i) {
        // bounded(-12, 16) gives -12 to 15, so the fractions range from tiny values up to just
        // below 1e15. The generator has a fixed seed, so a failing run can be repeated with the
        // same records.
        const double fraction = random.generateDouble() * std::pow(10.0, random.bounded(-12, 16));
        QJsonArray files;
        // The sizes are shifted right by 1 to 62 bits, which spreads them from 63-bit numbers down
        // to 0 to 3. A shift of at least 1 clears the top bit, so the cast to qint64 stays
        // non-negative.
        for (int f = 0; f < 3; ++f)
            files.append(QJsonObject{{QStringLiteral("size"), qint64(random.generate64() >> random.bounded(1, 63))},
                                     {QStringLiteral("name"), QStringLiteral("file %1 – №%2").arg(i).arg(f)}});
        records.append(QJsonObject{{QStringLiteral("id"), i},
                                   {QStringLiteral("fraction"), i % 2 ? fraction : -fraction},
                                   {QStringLiteral("whole"), double(random.bounded(1, 1 << 30)) * 1000.0},
                                   {QStringLiteral("text"), QStringLiteral("ride \"%1\"\t\\ %2").arg(i).arg(fraction)},
                                   {QStringLiteral("flag"), i % 3 == 0},
                                   {QStringLiteral("files"), files}});
    }
    const QJsonDocument built(records);
    const QByteArray expected = built.toJson(QJsonDocument::Compact);
    QCOMPARE(compactJson(built), expected);
    // Parsing may store a whole number in another form than the double it was built from, so the
    // document read back is compared as well.
    const QJsonDocument parsed = QJsonDocument::fromJson(expected);
    QCOMPARE(compactJson(parsed), parsed.toJson(QJsonDocument::Compact));
}

void CompactJsonTest::changedCopiesWrittenInOneTurn()
{
    // A stored answer is changed in one record and written again before the event loop turns,
    // as the cache's flag slots do: each document's own bytes, never the one written before.
    QJsonArray records;
    for (int i = 0; i < 300; ++i)
        records.append(QJsonObject{{QStringLiteral("rideID"), i}, {QStringLiteral("favorite"), 0}});
    QJsonArray changed = records;
    QJsonObject last = changed.last().toObject();
    last.insert(QStringLiteral("favorite"), 1);
    // Only record 299 differs, and 0 becomes 1, so the two texts have the same number of records
    // and the same length in bytes. Neither count nor length can tell them apart.
    changed.replace(changed.size() - 1, last);
    QJsonArray shorter = records;
    shorter.removeLast();
    // The order matters: it goes back to earlier content after something else was written, and
    // puts in an array that is only the beginning of another.
    for (const QJsonArray& array : {records, changed, records, shorter, changed}) {
        const QJsonDocument document(array);
        QCOMPARE(compactJson(document), document.toJson(QJsonDocument::Compact));
    }
}

void CompactJsonTest::nullDocumentIsEmpty()
{
    QVERIFY(compactJson(QJsonDocument()).isEmpty());
    // Text that fails to parse gives a null document, the same case as the line above.
    QVERIFY(compactJson(QJsonDocument::fromJson("not json")).isEmpty());
}

QTEST_GUILESS_MAIN(CompactJsonTest)
#include "tst_compactjson.moc"
