/*
 * Holds the bytes RideFileWriter gives for a ride against a document written for the same ride
 * through QXmlStreamWriter. Data rows supply the rides, from none or one sample up to four hours,
 * and one test runs both writers over each row. The reference takes its time texts from formatTime
 * and its laps from activityLaps, so what it pins down independently is element order,
 * indentation, number forms, upper limits and left-out elements. A second test writes a ride to a
 * device, compares that with the in-memory bytes, and expects failure from a read-only device and
 * from a null one.
 */
#include "activityfixtures.h"

#include "buildsettings.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "importer/activitylaps.h"
#include "importer/ridefilewriter.h"

#include <QBuffer>
#include <QTest>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

using velorin::importer::ActivityLap;
using velorin::importer::RideFileWriter;
using velorin::model::ActivitySample;

// The TCX writer builds its document as bytes. Stored rides, the services' uploads and
// the files riders keep must not change by a byte against the document the framework's
// XML writer gave for the same ride; that writer is kept here as the reference.
class TcxDocumentBytesTest : public QObject {
    Q_OBJECT

private slots:
    void equalsTheFrameworkWritersDocument_data();
    void equalsTheFrameworkWritersDocument();
    void bytesEqualWhatTheDeviceGets();
};

namespace {

// The document as the framework's writer wrote it, call for call.
class ReferenceTcxWriter {
public:
    // Call order is document order here, so moving a call changes the bytes. Laps and Creator
    // stand inside Activity, while Author follows Activities directly under the root. An error in
    // the writer gives an empty array, which the test rules out before it compares anything.
    static QByteArray document(const ActivityFile& activity)
    {
        QByteArray bytes;
        // QBuffer keeps a pointer to bytes and writes into it, so bytes is declared first and
        // outlives the buffer.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QXmlStreamWriter writer(&buffer);
        // Puts each element on its own line, four spaces deeper per level. This white space is
        // part of the comparison.
        writer.setAutoFormatting(true);
        writer.writeStartDocument();
        writer.writeStartElement(QStringLiteral("TrainingCenterDatabase"));
        // The namespace goes in as a plain attribute and the elements get unqualified names, so
        // the writer has no prefixes of its own to add.
        writer.writeAttribute(QStringLiteral("xmlns"), tcxNamespace());
        writer.writeAttribute(QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"));
        writer.writeAttribute(QStringLiteral("xsi:schemaLocation"),
                              tcxNamespace()
                                  + QStringLiteral(" http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd"));
        writer.writeStartElement(QStringLiteral("Activities"));
        writer.writeStartElement(QStringLiteral("Activity"));
        writer.writeAttribute(QStringLiteral("Sport"), QStringLiteral("Biking"));
        // false leaves out the milliseconds: the Id and the lap starts are whole seconds, while
        // trackpoint times pass true.
        writer.writeTextElement(QStringLiteral("Id"), RideFileWriter::formatTime(activity.startTime(), false));
        for (const ActivityLap& lap : velorin::importer::activityLaps(activity))
            writeLap(writer, activity, lap);
        writer.writeStartElement(QStringLiteral("Creator"));
        writer.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("Device_t"));
        writer.writeTextElement(QStringLiteral("Name"), productName());
        writer.writeTextElement(QStringLiteral("UnitId"), QStringLiteral("42"));
        writer.writeTextElement(QStringLiteral("ProductID"), QStringLiteral("42"));
        writeVersion(writer);
        // Closes Creator; the next two calls close Activity and Activities, which is what makes
        // Author a sibling of Activities.
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeStartElement(QStringLiteral("Author"));
        writer.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("Application_t"));
        writer.writeTextElement(QStringLiteral("Name"), productName());
        writer.writeStartElement(QStringLiteral("Build"));
        writeVersion(writer);
        writer.writeTextElement(QStringLiteral("Type"), QStringLiteral("Release"));
        writer.writeTextElement(QStringLiteral("Builder"), productName());
        writer.writeEndElement();
        writer.writeTextElement(QStringLiteral("LangID"), QStringLiteral("en"));
        writer.writeTextElement(QStringLiteral("PartNumber"), QStringLiteral("VLX-00001-00"));
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndDocument();
        return writer.hasError() ? QByteArray() : bytes;
    }

private:
    static QString tcxNamespace()
    {
        return QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
    }
    // Six significant digits with trailing zeros dropped: 20.0 gives "20", 123456.7 gives
    // "123457", and 1234567.0 turns to "1.23457e+06".
    static QString number(double value) { return QString::number(value, 'g', 6); }
    static QString productName()
    {
        return QString::fromLatin1(velorin::config::applicationName) + QLatin1Char(' ')
             + QString::fromUtf8(velorin::build::website);
    }
    // Rounds down on both sides of zero, where plain division would round towards it: 1509 gives
    // 150, -1 gives -1 rather than 0, -10 gives -1 and -11 gives -2.
    static std::int64_t hundredthsOf(std::int64_t ms) { return ms >= 0 ? ms / 10 : -((9 - ms) / 10); }

    // A rate below 1 means no reading and writes no element at all; one above 255 is written as
    // 255. The type attribute is for trackpoints only, as the lap's maximum is written without it.
    static void writeHeartRate(QXmlStreamWriter& writer, const QString& element, int heartRate,
                               const QString& xsiType = {})
    {
        if (heartRate < 1)
            return;
        writer.writeStartElement(element);
        if (!xsiType.isEmpty())
            writer.writeAttribute(QStringLiteral("xsi:type"), xsiType);
        writer.writeTextElement(QStringLiteral("Value"), QString::number(std::min(heartRate, 255)));
        writer.writeEndElement();
    }

    // Used for both Creator and the author's Build, which differ only in depth. The patch number
    // goes out as BuildMajor and the build number as BuildMinor.
    static void writeVersion(QXmlStreamWriter& writer)
    {
        const BuildVersion& version = BuildVersion::current();
        writer.writeStartElement(QStringLiteral("Version"));
        writer.writeTextElement(QStringLiteral("VersionMajor"), QString::number(version.major()));
        writer.writeTextElement(QStringLiteral("VersionMinor"), QString::number(version.minor()));
        writer.writeTextElement(QStringLiteral("BuildMajor"), QString::number(version.patch()));
        writer.writeTextElement(QStringLiteral("BuildMinor"), QString::number(version.build()));
        writer.writeEndElement();
    }

    // Time, distance and work come from the lap, while the maxima, the trigger and the trackpoints
    // come from the segment it points to.
    static void writeLap(QXmlStreamWriter& writer, const ActivityFile& activity, const ActivityLap& lap)
    {
        // The index is used unchecked, so lap.segment must lie within the activity's segments.
        const ActivitySegment& segment = activity.segments()[std::size_t(lap.segment)];
        writer.writeStartElement(QStringLiteral("Lap"));
        writer.writeAttribute(QStringLiteral("StartTime"),
                              RideFileWriter::formatTime(activity.segmentStartTime(lap.segment), false));
        // Both ends are cut to hundredths before they are subtracted. From 1009 to 2000 ms that is
        // 200 - 100 = 100, or "1.00", where cutting the difference of 991 ms would give "0.99". A
        // negative span becomes 0.
        const std::int64_t hundredths =
            std::max<std::int64_t>(0, hundredthsOf(lap.end().timeMs()) - hundredthsOf(lap.first().timeMs()));
        // The remainder is padded to two digits, so 5 hundredths read "0.05" and not "0.5".
        writer.writeTextElement(QStringLiteral("TotalTimeSeconds"), QStringLiteral("%1.%2")
                                                                        .arg(hundredths / 100)
                                                                        .arg(hundredths % 100, 2, 10, QLatin1Char('0')));
        writer.writeTextElement(QStringLiteral("DistanceMeters"), number(lap.distance()));
        writer.writeTextElement(QStringLiteral("MaximumSpeed"), number(activity.segmentMaximumSpeed(lap.segment)));
        // Work in whole kilojoules stands in for the calories, rounded to nearest (1499 J gives 1,
        // 1500 J gives 2) and held to 65535.
        writer.writeTextElement(QStringLiteral("Calories"),
                                QString::number(std::min<std::int64_t>(std::llround(lap.workJoules() / 1000.0), 65535)));
        writeHeartRate(writer, QStringLiteral("MaximumHeartRateBpm"), activity.segmentMaximumHeartRate(lap.segment));
        writer.writeTextElement(QStringLiteral("Intensity"), QStringLiteral("Active"));
        // A trigger other than LOCATION is written as Manual, whatever its value.
        writer.writeTextElement(QStringLiteral("TriggerMethod"), segment.trigger == ActivitySegment::LOCATION
                                                                      ? QStringLiteral("Location")
                                                                      : QStringLiteral("Manual"));
        writer.writeStartElement(QStringLiteral("Track"));
        for (const ActivitySample& sample : segment.samples)
            writeTrackpoint(writer, activity.startTime(), sample);
        writer.writeEndElement();
        writer.writeEndElement();
    }

    // Altitude, distance and speed are written for each sample; position, heart rate, cadence and
    // watts only when there is a reading. Cadence and power count 0 as a reading and a negative
    // value as none, unlike heart rate, where 0 is none too.
    static void writeTrackpoint(QXmlStreamWriter& writer, const QDateTime& startTime, const ActivitySample& sample)
    {
        writer.writeStartElement(QStringLiteral("Trackpoint"));
        writer.writeTextElement(QStringLiteral("Time"), RideFileWriter::formatTime(startTime.addMSecs(sample.timeMs()), true));
        if (sample.geoPosition().isValid()) {
            writer.writeStartElement(QStringLiteral("Position"));
            // Coordinates have six fixed decimals, so 47.5 becomes "47.500000" and a tiny value
            // cannot slip into exponent form.
            writer.writeTextElement(QStringLiteral("LatitudeDegrees"),
                                    QString::number(sample.geoPosition().latitude(), 'f', 6));
            writer.writeTextElement(QStringLiteral("LongitudeDegrees"),
                                    QString::number(sample.geoPosition().longitude(), 'f', 6));
            writer.writeEndElement();
        }
        writer.writeTextElement(QStringLiteral("AltitudeMeters"), number(sample.altitude()));
        writer.writeTextElement(QStringLiteral("DistanceMeters"), number(sample.distanceTravelled()));
        writeHeartRate(writer, QStringLiteral("HeartRateBpm"), sample.heartRate(),
                       QStringLiteral("HeartRateInBeatsPerMinute_t"));
        // The limit is 254, one less than for heart rate: a cadence of 255 is written as 254.
        if (sample.cadence() >= 0)
            writer.writeTextElement(QStringLiteral("Cadence"), QString::number(std::min(sample.cadence(), 254)));
        writer.writeStartElement(QStringLiteral("Extensions"));
        writer.writeStartElement(QStringLiteral("TPX"));
        writer.writeAttribute(QStringLiteral("xmlns"), QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2"));
        writer.writeTextElement(QStringLiteral("Speed"), number(sample.speed()));
        if (sample.power() >= 0)
            writer.writeTextElement(QStringLiteral("Watts"), QString::number(std::min(sample.power(), 65535)));
        writer.writeEndElement();
        writer.writeEndElement();
        writer.writeEndElement();
    }
};

ActivitySample sampleAt(std::int64_t ms)
{
    return ActivitySample::atTime(ms);
}

// Values on the edges of their forms: halfway cases of six digits and of six decimals,
// exponent forms, zero of both signs, readings beyond the schema's ranges and missing ones.
std::vector<ActivitySample> awkwardSamples()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    std::vector<ActivitySample> samples;
    // 122390.5 and 12345.25 are exact in binary and lie halfway between two numbers of six digits,
    // so both writers must break the tie alike.
    samples.push_back(sampleAt(0).setDistanceTravelled(122390.5).setAltitude(-0.0).setSpeed(12345.25).setPower(0));
    // 1234565.0 is a tie within the exponent form and 0.00001234 is small enough to need that
    // form. Heart rate, cadence and power each exceed their limit and must come out as 255, 254
    // and 65535.
    samples.push_back(sampleAt(1001)
                          .setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(45.0078125, -0.0000005)))
                          .setAltitude(-12.75)
                          .setDistanceTravelled(1234565.0)
                          .setSpeed(0.00001234)
                          .setHeartRate(300)
                          .setCadence(255)
                          .setPower(70000));
    // 999999.5 carries into a seventh digit and so changes form, to "1e+06". Heart rate 1 and
    // cadence 0 are the lowest values still written; power -1 is left out.
    samples.push_back(sampleAt(2002)
                          .setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(-89.9999995, 179.9999995, 8848.0)))
                          .setAltitude(1e21)
                          .setDistanceTravelled(999999.5)
                          .setSpeed(nan)
                          .setHeartRate(1)
                          .setCadence(0)
                          .setPower(-1));
    samples.push_back(sampleAt(3999).setAltitude(infinity).setDistanceTravelled(-infinity).setSpeed(1e-300).setHeartRate(0).setCadence(-1));
    // The double just below 100000 rounds up to "100000" without turning to exponent form, and
    // 5e-324 is the smallest positive double.
    samples.push_back(sampleAt(4000).setAltitude(0.1 + 0.2).setDistanceTravelled(std::nextafter(100000.0, 0.0)).setSpeed(5e-324));
    return samples;
}

} // namespace

void TcxDocumentBytesTest::equalsTheFrameworkWritersDocument_data()
{
    QTest::addColumn<ActivityFile>("activity");

    using namespace velorin::test;
    QTest::newRow("one sample with every value") << activityOf({{referenceSample()}});
    QTest::newRow("hour with a manual lap and the strap off") << hourRideWithLap();
    QTest::newRow("warming up without positions")
        << activityOf({{standingSample(0), standingSample(1), standingSample(2)}, {movingSample(3), movingSample(4)}});
    QTest::newRow("awkward values") << activityOf({awkwardSamples()});
    // The filled segments stand at indices 1 and 3, so a writer that counted laps instead of using
    // lap.segment would pick the wrong ones.
    QTest::newRow("empty segments between laps") << activityOf({{}, {movingSample(0)}, {}, {movingSample(1)}});
    QTest::newRow("no samples") << activityOf({});
    QTest::newRow("no start time") << activityOf({{movingSample(0), movingSample(1)}}, QDateTime());
    QTest::newRow("start before the year 1000")
        << activityOf({{movingSample(0)}}, QDateTime(QDate(999, 12, 31), QTime(23, 59, 59), Qt::UTC));
    // 01:30 two hours east of UTC is 23:30 on 30 March, so the date changes along with the hour.
    QTest::newRow("start in another zone")
        << activityOf({{movingSample(0)}}, QDateTime(QDate(2024, 3, 31), QTime(1, 30), Qt::OffsetFromUTC, 7200));
    // A long ride in steps of 8.5 m: a halfway case of six digits every other sample.
    std::vector<ActivitySample> long_;
    // Below 100000 m the half metre still fits into six digits, as in 8.5 for i = 1. From i =
    // 11765, at 100002.5 m, each odd i is a tie.
    for (int i = 0; i < 14'400; ++i)
        long_.push_back(sampleAt(std::int64_t(i) * 1000)
                            .setDistanceTravelled(i * 8.5)
                            .setSpeed(8.5)
                            .setPower(180 + i % 60)
                            .setCadence(85 + i % 10)
                            .setHeartRate(130 + i % 30));
    QTest::newRow("four hours") << activityOf({long_});
}

void TcxDocumentBytesTest::equalsTheFrameworkWritersDocument()
{
    QFETCH(ActivityFile, activity);
    const QByteArray expected = ReferenceTcxWriter::document(activity);
    // An error in the reference would otherwise look like a difference in the writer under test.
    QVERIFY(!expected.isEmpty());
    const std::optional<QByteArray> bytes = RideFileWriter::tcxBytes(activity);
    QVERIFY(bytes.has_value());
    // Compared by hand so that the failure can name the first differing byte and show up to 60
    // bytes on either side of it. Where one document is the beginning of the other, at stops at
    // the shorter one's size.
    if (*bytes != expected) {
        qsizetype at = 0;
        while (at < bytes->size() && at < expected.size() && bytes->at(at) == expected.at(at))
            ++at;
        QFAIL(qPrintable(QStringLiteral("differs at byte %1: \"%2\", the reference has \"%3\"")
                             .arg(at)
                             .arg(QString::fromUtf8(bytes->mid(std::max<qsizetype>(0, at - 60), 120)),
                                  QString::fromUtf8(expected.mid(std::max<qsizetype>(0, at - 60), 120)))));
    }
}

void TcxDocumentBytesTest::bytesEqualWhatTheDeviceGets()
{
    const ActivityFile activity = velorin::test::hourRideWithLap();
    QByteArray written;
    QBuffer buffer(&written);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(RideFileWriter::writeTcx(activity, &buffer));
    // value_or turns a missing result into an empty array, which cannot equal the document just
    // written.
    QCOMPARE(written, RideFileWriter::tcxBytes(activity).value_or(QByteArray()));

    QBuffer readOnly(&written);
    readOnly.open(QIODevice::ReadOnly);
    // Announced before the write, because the test fails if the expected warning does not come,
    // which shows that the device was really tried.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!RideFileWriter::writeTcx(activity, &readOnly));
    QVERIFY(!RideFileWriter::writeTcx(activity, nullptr));
}

QTEST_GUILESS_MAIN(TcxDocumentBytesTest)
#include "tst_tcxdocumentbytes.moc"
