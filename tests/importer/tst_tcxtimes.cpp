/*
 * Checks TCX trackpoint times in both directions, each against a second way of getting the same
 * answer. For writing, a one-sample activity goes through writeTcx into memory, and the time found
 * in the XML is compared with formatTime for the same instant. For reading, parseTcxTime is
 * compared with formatParserTime on the same text. The data rows therefore hold inputs only;
 * expected values are computed in the test bodies.
 */
#include "activityfixtures.h"

#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using velorin::importer::parseTcxTime;
using velorin::importer::RideFileWriter;
using velorin::model::ActivitySample;

// Trackpoint times are written and read without the date format parser; these pin them to
// what the format parser gives, where a slip of a day or a millisecond would go unseen.
class TcxTimesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a function with its rows by the _data suffix, so both names must change
    // together.
    void writtenTimes_data();
    void writtenTimes();
    void readTimes_data();
    void readTimes();
};

void TcxTimesTest::writtenTimes_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<qint64>("offset");

    const QDateTime ride(QDate(2024, 5, 1), QTime(6, 0), Qt::UTC);
    QTest::newRow("ride start") << ride << qint64(0);
    // 3,723,456 ms is 1 h 2 min 3.456 s, so the expected time is 07:02:03.456.
    QTest::newRow("milliseconds") << ride << qint64(3'723'456);
    QTest::newRow("next day") << ride << qint64(18LL * 3600 * 1000 + 1);
    QTest::newRow("leap day") << QDateTime(QDate(2024, 2, 28), QTime(23, 59, 59, 500), Qt::UTC) << qint64(86'400'000);
    // 2100 is divisible by 100 but not by 400, so one hour after 23:00 on 28 February is midnight
    // on 1 March.
    QTest::newRow("no leap day in 2100") << QDateTime(QDate(2100, 2, 28), QTime(23, 0), Qt::UTC) << qint64(3'600'000);
    QTest::newRow("leap day of 2000") << QDateTime(QDate(2000, 2, 29), QTime(12, 0), Qt::UTC) << qint64(0);
    // The start is 1000 ms before the epoch and the sum is -1 ms, so date and time of day must be
    // split correctly for negative counts.
    QTest::newRow("before 1970") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC) << qint64(999);
    QTest::newRow("far before 1970") << QDateTime(QDate(1601, 3, 1), QTime(0, 0), Qt::UTC) << qint64(-1);
    // 01:30 at +02:00 is 23:30 UTC on 30 March; adding 90 minutes gives 01:00 UTC on 31 March.
    QTest::newRow("local start time") << QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::OffsetFromUTC, 7200)
                                      << qint64(5'400'000);
    QTest::newRow("last year written plainly") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC)
                                               << qint64(0);
    QTest::newRow("year 999") << QDateTime(QDate(999, 12, 31), QTime(12, 0), Qt::UTC) << qint64(0);
    QTest::newRow("year 10000") << QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC) << qint64(1);
    QTest::newRow("no start time") << QDateTime() << qint64(1000);
}

void TcxTimesTest::writtenTimes()
{
    QFETCH(QDateTime, start);
    QFETCH(qint64, offset);
    ActivitySample sample = ActivitySample::atTime(offset);
    sample.setSpeed(8.0).setDistanceTravelled(10.0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(RideFileWriter::writeTcx(velorin::test::activityOf({{sample}}, start), &buffer));
    // Only a Time directly after the Trackpoint tag matches, so times elsewhere in the file are
    // passed over. The group may be empty.
    const QRegularExpressionMatch time = QRegularExpression(QStringLiteral("<Trackpoint>\\s*<Time>([^<]*)</Time>"))
                                             .match(QString::fromUtf8(bytes));
    // Needed before the comparison: a failed match captures a null string, which QCOMPARE treats
    // as equal to an empty one.
    QVERIFY(time.hasMatch());
    QCOMPARE(time.captured(1), RideFileWriter::formatTime(start.addMSecs(offset), true));
}

void TcxTimesTest::readTimes_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("seconds") << "2024-05-01T06:00:00Z";
    QTest::newRow("milliseconds") << "2024-05-01T06:00:00.123Z";
    QTest::newRow("leap day") << "2024-02-29T23:59:59.999Z";
    QTest::newRow("no leap day") << "2023-02-29T00:00:00Z";
    QTest::newRow("hour 24") << "2024-05-01T24:00:00Z";
    QTest::newRow("month 13") << "2024-13-01T00:00:00Z";
    QTest::newRow("day 0") << "2024-05-00T00:00:00Z";
    QTest::newRow("year 999") << "0999-05-01T06:00:00Z";
    QTest::newRow("tenths") << "2024-05-01T06:00:00.5Z";
    QTest::newRow("no zone") << "2024-05-01T06:00:00.000";
    QTest::newRow("blank for T") << "2024-05-01 06:00:00.000Z";
    QTest::newRow("sign in the year") << "+024-05-01T06:00:00Z";
    // These are full-width digits: Unicode counts them as digits, but they lie outside ASCII 0 to
    // 9.
    QTest::newRow("other digits") << QString::fromUtf8("２０２４-05-01T06:00:00Z");
    QTest::newRow("offset") << "2024-05-01T06:00:00+02:00";
}

// The format parser's reading of the text, date and time apart, joined as UTC.
QDateTime formatParserTime(const QString& text)
{
    const qsizetype separator = text.indexOf(QLatin1Char('T'));
    if (separator < 0)
        return QDateTime();
    const QDate date = QDate::fromString(text.left(separator), QStringLiteral("yyyy-MM-dd"));
    QTime time = QTime::fromString(text.mid(separator + 1), QStringLiteral("HH:mm:ss.zzz'Z'"));
    // The first pattern demands a fraction, so 06:00:00Z is only read by this second one. Both
    // require a literal Z, which makes a missing zone or +02:00 invalid.
    if (!time.isValid())
        time = QTime::fromString(text.mid(separator + 1), QStringLiteral("HH:mm:ss'Z'"));
    return date.isValid() && time.isValid() ? QDateTime(date, time, Qt::UTC) : QDateTime();
}

void TcxTimesTest::readTimes()
{
    QFETCH(QString, text);
    // The text goes in unescaped, so a row must not contain markup characters.
    QXmlStreamReader reader(QStringLiteral("<Time>") + text + QStringLiteral("</Time>"));
    reader.readNextStartElement();
    const QDateTime read = parseTcxTime(reader);
    const QDateTime expected = formatParserTime(text);
    // Rejected text must give an invalid QDateTime; checking validity first makes a wrong
    // acceptance or rejection show up as such.
    QCOMPARE(read.isValid(), expected.isValid());
    QCOMPARE(read, expected);
}

QTEST_GUILESS_MAIN(TcxTimesTest)
#include "tst_tcxtimes.moc"
