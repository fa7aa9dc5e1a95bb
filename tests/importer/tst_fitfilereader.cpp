/*
 * Checks how FIT bytes turn into records, segments and samples, using files from FitFileWriter,
 * files put together message by message in FitBuilder, and damaged copies of a written one.
 * decodeFit gives the decoded records, while fromBytes takes the same bytes on to a whole
 * activity, so a test can check both stages. FitBuilder remembers the layout of each local type,
 * so a definition has to come before the data that uses it, and file() puts the header around the
 * messages at the end. The lap classification is tested on activities built in memory, without any
 * file bytes.
 */
#include "activityfixtures.h"

#include "importer/fitfilereader.h"
#include "importer/fitfilewriter.h"
#include "importer/stationarylaps.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <QTest>

#include <map>
#include <optional>

using velorin::importer::decodeFit;
using velorin::importer::FitDecodeResult;
using velorin::importer::FitFileWriter;
using velorin::importer::fitActivityFromBytes;
using velorin::importer::readActivityFile;
using velorin::importer::readFitActivity;
using velorin::importer::readFitRideFile;
using velorin::importer::readFitValue;
using velorin::importer::classifyStationaryLaps;
using velorin::importer::isStationarySegment;
using velorin::model::ActivitySample;
using velorin::test::activityOf;
using velorin::test::LogCapture;
using velorin::test::movingActivity;
using velorin::test::movingSample;
using velorin::test::rideStart;
using velorin::test::sampleCounts;
using velorin::test::sampleTimes;
using velorin::test::sampleTypes;
using velorin::test::standingSample;
using velorin::test::TempEnvironment;

namespace {

// FIT counts seconds from 1989-12-31T00:00:00Z, which is 631065600 in Unix time: 631065600 +
// 1083492000 = 1714557600. It has to stay the same moment as rideStart(), with which the start
// times read are compared.
constexpr std::uint32_t fitStart = 1083492000; // 2024-05-01T10:00:00Z

// FIT files of any shape for the reader, made byte by byte.
class FitBuilder {
public:
    struct Field {
        int number;
        int size;
    };

    // Appends a definition message and keeps its layout for the data messages that follow. An
    // empty developerSizes list still sets the developer flag and writes a count of 0; leaving the
    // argument out writes neither.
    FitBuilder& definition(int local, int global, std::vector<Field> fields, bool bigEndian = false,
                           std::optional<std::vector<int>> developerSizes = std::nullopt)
    {
        // Bit 0x40 marks a definition and 0x20 announces developer fields, so local type 0 gives
        // 0x40 or 0x60. The local type has only the low four bits; a value above 15 would spill
        // into the flags.
        m_messages.append(char(0x40 | (developerSizes ? 0x20 : 0) | local));
        m_messages.append('\0');
        m_messages.append(char(bigEndian ? 1 : 0));
        // The global number already follows the byte order announced one byte earlier: 20 is
        // written as 14 00 in little-endian and as 00 14 in big-endian.
        append(std::uint64_t(global), 2, bigEndian);
        m_messages.append(char(fields.size()));
        for (const Field& field : fields) {
            m_messages.append(char(field.number));
            m_messages.append(char(field.size));
            // The base type is the same whatever the field's size, so the size byte alone tells
            // how long a value is.
            m_messages.append(char(0x86));
        }
        int developerSize = 0;
        if (developerSizes) {
            m_messages.append(char(developerSizes->size()));
            for (const int size : *developerSizes) {
                m_messages.append(char(0));
                m_messages.append(char(size));
                m_messages.append(char(0));
                developerSize += size;
            }
        }
        // A second definition of the same local type replaces the first, but only for data added
        // afterwards; bytes already appended keep the old layout.
        m_definitions[local] = {fields, bigEndian, developerSize};
        return *this;
    }

    // Values in the order of the local type's definition; developer bytes are filled in.
    FitBuilder& data(int local, const std::vector<std::uint64_t>& values)
    {
        // A plain data header is just the local type, with no flag bits. The type must have been
        // defined through definition() before, or the lookup in appendValues throws
        // std::out_of_range.
        m_messages.append(char(local));
        appendValues(local, values);
        return *this;
    }

    // Appends a data message with a compressed time stamp header. The values still follow the full
    // definition, so a time stamp field in it is written as well.
    FitBuilder& compressed(int local, int timeOffset, const std::vector<std::uint64_t>& values)
    {
        // Two bits are left for the local type, so only 0 to 3 fit, and five for the offset, 0 to
        // 31. Local type 0 with offset 3 gives 0x83.
        m_messages.append(char(0x80 | (local << 5) | (timeOffset & 0x1F)));
        appendValues(local, values);
        return *this;
    }

    // Adds bytes unchecked and without noting any definition, for messages the other methods
    // cannot form. They count towards the data size like the rest.
    FitBuilder& raw(const QByteArray& bytes)
    {
        m_messages.append(bytes);
        return *this;
    }

    // Builds the file from the messages so far and leaves the builder unchanged. Only header sizes
    // 12 and 14 match the bytes written; dataSize replaces the true size to make a header that
    // disagrees with its content.
    QByteArray file(int headerSize = 14, std::optional<std::uint32_t> dataSize = std::nullopt) const
    {
        QByteArray bytes;
        bytes.append(char(headerSize));
        bytes.append(char(0x20));
        bytes.append(char(0x5C));
        bytes.append(char(0x08));
        // Without an override this is the length of the messages alone: neither the header nor the
        // two closing bytes are counted.
        const std::uint32_t size = dataSize.value_or(std::uint32_t(m_messages.size()));
        for (int i = 0; i < 4; ++i)
            bytes.append(char((size >> (8 * i)) & 0xFF));
        bytes.append(".FIT");
        // The longer header ends in a checksum of its own, left at zero here.
        if (headerSize == 14)
            bytes.append(2, '\0');
        bytes.append(m_messages);
        bytes.append(2, '\0'); // the reader checks no CRC
        return bytes;
    }

private:
    struct Definition {
        std::vector<Field> fields;
        bool bigEndian = false;
        int developerSize = 0;
    };

    void append(std::uint64_t value, int size, bool bigEndian)
    {
        for (int i = 0; i < size; ++i) {
            // Little-endian starts with the lowest byte, big-endian with the highest: for size 4
            // the shifts run 0, 8, 16, 24 or the other way round.
            const int shift = 8 * (bigEndian ? size - 1 - i : i);
            // Fields may be wider than the 64-bit value. Shifting by 64 or more is undefined in
            // C++, so the surplus bytes are written as 0. A value too large for its field loses
            // its upper bytes.
            m_messages.append(char(shift < 64 ? (value >> shift) & 0xFF : 0));
        }
    }

    // Writes one value for each defined field, in the definition's byte order. Missing values
    // become 0 and surplus ones are ignored, so the message length always fits the definition.
    void appendValues(int local, const std::vector<std::uint64_t>& values)
    {
        const Definition& definition = m_definitions.at(local);
        for (std::size_t i = 0; i < definition.fields.size(); ++i)
            append(i < values.size() ? values[i] : 0, definition.fields[i].size, definition.bigEndian);
        // The filler is not zero, so a reader that failed to step over the developer bytes would
        // take them for a header or a value.
        m_messages.append(definition.developerSize, '\x5A');
    }

    // Only the messages, without header and closing bytes.
    QByteArray m_messages;
    std::map<int, Definition> m_definitions;
};

// Records of timestamp, heart rate and distance in 1/100 m.
const std::vector<FitBuilder::Field> recordFields = {{253, 4}, {3, 1}, {5, 4}};

// Returns the builder, not the bytes, so that callers can add laps or further messages. Each
// second is 5 m of distance (500 hundredths). The heart rate is 100 plus the second, cut to one
// byte: second 156 would give 256 and be stored as 0.
FitBuilder recordsOnly(const std::vector<std::uint32_t>& seconds)
{
    FitBuilder builder;
    builder.definition(0, 20, recordFields);
    for (const std::uint32_t second : seconds)
        builder.data(0, {fitStart + second, 100 + second, second * 500ull});
    return builder;
}

// Records at the given seconds after the start, then laps of (start, end) seconds; -1 leaves
// a bound out.
QByteArray recordsAndLaps(const std::vector<std::uint32_t>& seconds, const std::vector<std::pair<int, int>>& laps)
{
    FitBuilder builder = recordsOnly(seconds);
    // Lap messages get local type 1, so that the record definition under type 0 stays valid beside
    // them.
    builder.definition(1, 19, {{253, 4}, {2, 4}});
    for (const auto& [start, end] : laps) {
        // The end goes first because field 253, the message's own time stamp, leads the definition
        // and closes the lap; field 2 holds its start. All ones is the FIT mark for a 32-bit value
        // that is not set.
        builder.data(1, {end < 0 ? 0xFFFFFFFFull : fitStart + std::uint32_t(end),
                         start < 0 ? 0xFFFFFFFFull : fitStart + std::uint32_t(start)});
    }
    return builder.file();
}

// Reads without a ride name or description. The name test.fit is the one that robustness() looks
// for in the warning.
ActivityFile fromBytes(const QByteArray& bytes, double startDistance = 0.0)
{
    return fitActivityFromBytes(bytes, QStringLiteral("test.fit"), startDistance, QString(), QString());
}

// What the reader gives when nothing can be read: one segment without samples, not zero segments.
// The segment count is checked first because front() needs a segment.
bool isEmptyActivity(const ActivityFile& activity)
{
    return activity.segmentCount() == 1 && activity.segments().front().samples.empty()
        && activity.name().isEmpty();
}

} // namespace

// QtTest runs each slot once, or once for each row when a slot of the same name ending in _data
// fills a table. A failed QCOMPARE or QVERIFY returns from the function it stands in, so later
// lines may rely on earlier checks.
class FitFileReaderTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void roundTripValues();
    void lapsBecomeSegments_data();
    void lapsBecomeSegments();
    void overlappingLapsAreBounded();
    void robustness_data();
    void robustness();
    void randomBytesNeverCrash();
    void startTime();
    void stationaryLaps_data();
    void stationaryLaps();
    void filesOnDisk();
    void readFitValueOrder_data();
    void readFitValueOrder();
    void recordBalanceFollowsTheRightFlag_data();
    void recordBalanceFollowsTheRightFlag();
    void readingsBeyondAnyRiderAreNone_data();
    void readingsBeyondAnyRiderAreNone();
};

// The counts are those expected after reading, not those written. Types are 0 for warm-up, 1 for
// riding and 2 for cool-down.
void FitFileReaderTest::roundTrip_data()
{
    QTest::addColumn<ActivityFile>("activity");
    QTest::addColumn<std::vector<int>>("counts");
    QTest::addColumn<std::vector<int>>("types");

    QTest::newRow("one lap") << movingActivity({4}) << std::vector<int>{4} << std::vector<int>(4, 1);
    // Three segments go in and two come back, since the one without samples leaves nothing to
    // read. The order of the others stays.
    QTest::newRow("empty middle segment, manual laps")
        << movingActivity({3, 0, 2}, {0, 0, 0}) << std::vector<int>{3, 2} << std::vector<int>(5, 1);
    QTest::newRow("single sample") << movingActivity({1}) << std::vector<int>{1} << std::vector<int>{1};

    std::vector<ActivitySample> warmUp, riding, coolDown;
    int second = 0;
    for (int i = 0; i < 3; ++i)
        warmUp.push_back(standingSample(second++));
    for (int i = 0; i < 4; ++i)
        riding.push_back(movingSample(second++));
    for (int i = 0; i < 2; ++i)
        coolDown.push_back(standingSample(second++));
    // The seconds run on through all three parts, 0 to 8, so the laps follow one another without a
    // gap.
    QTest::newRow("warm-up and cool-down come back") << activityOf({warmUp, riding, coolDown})
                                                      << std::vector<int>{3, 4, 2}
                                                      << std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2};
}

void FitFileReaderTest::roundTrip()
{
    QFETCH(ActivityFile, activity);
    QFETCH(std::vector<int>, counts);
    QFETCH(std::vector<int>, types);

    const ActivityFile read = fromBytes(FitFileWriter::encode(activity));
    QCOMPARE(sampleCounts(read), counts);
    QCOMPARE(sampleTypes(read), types);
    // The trigger is expected to be LOCATION whatever the written activity had, also in the row
    // with manual laps.
    for (const ActivitySegment& segment : read.segments())
        QCOMPARE(segment.trigger, int(ActivitySegment::LOCATION));
    QCOMPARE(read.startTime(), activity.startTime());
    QCOMPARE(sampleTimes(read), sampleTimes(activity));
}

// Compares each reading after a round trip, with tolerances that follow from the steps in which
// the file stores it. Samples 1 to 3 are changed first to cover a heart rate of 0, missing
// readings and a missing position.
void FitFileReaderTest::roundTripValues()
{
    ActivityFile activity = movingActivity({5});
    // The segments are edited in a copy, which setSegments then puts back before encoding.
    auto segments = activity.segments();
    segments.front().samples[1].setHeartRate(0);
    segments.front().samples[2].setHeartRate(-1).setPower(-3).setCadence(-1).setPedalBalance(-1);
    segments.front().samples[3].setGeoPosition(GeoPosition());
    activity.setSegments(segments);

    const QByteArray bytes = FitFileWriter::encode(activity);
    const ActivityFile read =
        fitActivityFromBytes(bytes, QStringLiteral("ride.fit"), 1500.0, QStringLiteral("Alpe"), QStringLiteral("Top"));
    QCOMPARE(read.name(), QStringLiteral("Alpe"));
    QCOMPARE(read.description(), QStringLiteral("Top"));
    const auto written = activity.allSamples();
    const auto samples = read.allSamples();
    // The sizes must agree before the loop, which uses one index for both lists.
    QCOMPARE(samples.size(), written.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const ActivitySample& in = written[i];
        const ActivitySample& out = samples[i];
        // Unlike power and cadence, a heart rate of -1 comes back as 0, so no reading and a
        // reading of 0 cannot be told apart afterwards.
        QCOMPARE(out.heartRate(), std::max(0, in.heartRate()));
        // Power and cadence without a reading come back without one, not as a reading of 0.
        QCOMPARE(out.power(), in.power() < 0 ? -1 : in.power());
        QCOMPARE(out.cadence(), in.cadence() < 0 ? -1 : in.cadence());
        QCOMPARE(out.pedalBalance(), in.pedalBalance());
        QVERIFY(qAbs(out.altitude() - in.altitude()) <= 0.1 + 1e-9); // 0.2 m steps
        QVERIFY(qAbs(out.speed() - in.speed()) <= 0.001);
        // Half a centimetre is the largest rounding error of a distance stored in whole
        // centimetres.
        QVERIFY(qAbs(out.distanceTravelled() - in.distanceTravelled()) <= 0.005);
        // The start distance moves only the place on the track. With 1500 m, a sample 8 m into the
        // ride lies at 1508 m, while its distance travelled stays 8 m.
        QVERIFY(qAbs(out.distanceOnTrack() - (1500.0 + in.distanceTravelled())) <= 0.005);
        QCOMPARE(out.geoPosition().isValid(), in.geoPosition().isValid());
        if (in.geoPosition().isValid()) {
            // The file holds angles in steps of 180 / 2^31 degrees, about 8.4e-8, well inside this
            // tolerance.
            QVERIFY(qAbs(out.geoPosition().latitude() - in.geoPosition().latitude()) < 1e-6);
            QVERIFY(qAbs(out.geoPosition().longitude() - in.geoPosition().longitude()) < 1e-6);
            // The bearing does not survive the file and is read as -1.
            QCOMPARE(out.geoPosition().bearing(), -1.0);
        }
        QCOMPARE(out.type(), int(ActivitySample::RIDING));
    }
}

// Times are in milliseconds after the start, listed segment by segment, so the same record can
// appear twice and the list need not rise.
void FitFileReaderTest::lapsBecomeSegments_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::vector<int>>("counts");
    QTest::addColumn<std::vector<std::int64_t>>("times");

    const std::vector<std::uint32_t> tenSeconds = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QTest::newRow("no laps: one segment") << recordsOnly(tenSeconds).file() << std::vector<int>{10}
                                          << std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000, 5000, 6000,
                                                                       7000, 8000, 9000};
    // A lap ends where the next starts; the record on that bound starts the next lap.
    QTest::newRow("a shared bound starts the next lap")
        << recordsAndLaps({0, 1, 2, 3, 4}, {{0, 2}, {2, 4}}) << std::vector<int>{2, 3}
        << std::vector<std::int64_t>{0, 1000, 2000, 3000, 4000};
    // Segments keep the order of the laps in the file. The first lap ends at 4 s and the next
    // starts at 0 s, so no bound is handed on, and the record at 2 s counts in both.
    QTest::newRow("a bound shared out of order is in both laps")
        << recordsAndLaps({0, 1, 2, 3, 4}, {{2, 4}, {0, 2}}) << std::vector<int>{3, 3}
        << std::vector<std::int64_t>{2000, 3000, 4000, 0, 1000, 2000};
    // A missing start reaches back to the first record, a missing end on to the last. The record
    // at 1 s goes to the second lap, which starts there.
    QTest::newRow("laps without bounds take all")
        << recordsAndLaps({0, 1, 2}, {{-1, 1}, {1, -1}}) << std::vector<int>{1, 2}
        << std::vector<std::int64_t>{0, 1000, 2000};
    // The lap from 50 s to 60 s yields no segment, and the laps around it keep their own records.
    QTest::newRow("a lap with no records is dropped")
        << recordsAndLaps({0, 1, 2, 3}, {{0, 1}, {50, 60}, {2, 3}}) << std::vector<int>{2, 2}
        << std::vector<std::int64_t>{0, 1000, 2000, 3000};
    // When no lap covers a record, the laps are ignored rather than the ride lost.
    QTest::newRow("laps covering no record: one segment")
        << recordsAndLaps({0, 1, 2}, {{100, 200}}) << std::vector<int>{3}
        << std::vector<std::int64_t>{0, 1000, 2000};
    QTest::newRow("a repeated second is dropped")
        << recordsAndLaps({0, 1, 1, 2}, {{0, 2}}) << std::vector<int>{3} << std::vector<std::int64_t>{0, 1000, 2000};
    // The first record sets the start at 5 s. The one at 3 s would lie before it and is dropped;
    // the one at 6 s comes out at 1000 ms.
    QTest::newRow("a record before the first is left out")
        << recordsOnly({5, 3, 6}).file() << std::vector<int>{2} << std::vector<std::int64_t>{0, 1000};
    // The record at 2 s follows the one at 3 s and is left out, so the times that remain still
    // rise.
    QTest::newRow("records out of order keep the file's order in a lap")
        << recordsAndLaps({0, 3, 2, 4}, {{0, 4}}) << std::vector<int>{3} << std::vector<std::int64_t>{0, 3000, 4000};
}

void FitFileReaderTest::lapsBecomeSegments()
{
    QFETCH(QByteArray, file);
    QFETCH(std::vector<int>, counts);
    QFETCH(std::vector<std::int64_t>, times);
    const ActivityFile activity = fromBytes(file);
    QCOMPARE(sampleCounts(activity), counts);
    QCOMPARE(sampleTimes(activity), times);
}

// Unbounded, 1000 records in 1000 laps would make a million samples. The result may hold at most
// three times the records, and a warning must tell that laps overlap.
void FitFileReaderTest::overlappingLapsAreBounded()
{
    // Every lap spans the whole ride: an honest file never does this, a hostile one could
    // ask for records times laps samples.
    std::vector<std::uint32_t> seconds(1000);
    for (std::uint32_t i = 0; i < seconds.size(); ++i)
        seconds[i] = i;
    const std::vector<std::pair<int, int>> laps(1000, {-1, -1});
    LogCapture log;
    const ActivityFile activity = fromBytes(recordsAndLaps(seconds, laps));
    QVERIFY(activity.segmentCount() >= 1);
    QVERIFY(activity.allSamples().size() <= 3000);
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"), QStringLiteral("laps overlap")));
}

// Each row gives the number of records decodeFit must find. An empty warning means that
// decodeFit's log is not checked, not that it has to be silent.
void FitFileReaderTest::robustness_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("warning");

    const QByteArray three = recordsOnly({0, 1, 2}).file();
    QTest::newRow("intact") << three << 3 << QString();
    QTest::newRow("empty") << QByteArray() << 0 << QString();
    // One byte short of the 14 that the header announces.
    QTest::newRow("header cut short") << three.left(13) << 0 << QString();
    QByteArray noSignature = three;
    // The signature stands at bytes 8 to 11, after the header size, two version fields and the
    // data size. The replacement has the same length, so nothing else moves.
    noSignature.replace(8, 4, ".FTI");
    QTest::newRow("no .FIT signature") << noSignature << 0 << QStringLiteral("FIT file missing .FIT signature");
    QTest::newRow("12-byte header") << recordsOnly({0, 1}).file(12) << 2 << QString();
    // The definition takes 15 bytes after the header, each record 10.
    QTest::newRow("cut inside the third record") << three.left(14 + 15 + 20 + 4) << 2 << QString();
    // The fixed part of a definition is six bytes long; four of them remain here. The next row
    // keeps all six and two of the three bytes of the first field.
    QTest::newRow("cut inside a definition") << three.left(14 + 4) << 0 << QString();
    QTest::newRow("cut inside a field definition") << three.left(14 + 8) << 0 << QString();
    // The announced size reaches far past the end, so the real length of the bytes has to limit
    // the reading.
    QTest::newRow("data size beyond the file") << recordsOnly({0, 1}).file(14, 100000) << 2 << QString();
    // Here the announced size is the limit: 15 bytes of definition and 10 for one record. The
    // other two records are present but lie outside it.
    QTest::newRow("data size stops early") << recordsOnly({0, 1, 2}).file(14, 15 + 10) << 1 << QString();
    // Without a definition the length of a message is unknown, so the reader cannot find the next
    // one. The three records before the 0x05 count, the one after it does not.
    QTest::newRow("undefined local type ends the reading")
        << recordsOnly({0, 1}).data(0, {fitStart + 2, 1, 1}).raw(QByteArray(1, '\x05')).data(0, {fitStart + 3, 1, 1}).file()
        << 3 << QString();
    // The length is known from the definition of local type 0, so the reader can step over this
    // message and still find the record behind it.
    QTest::newRow("compressed time stamp is skipped")
        << recordsOnly({0}).compressed(0, 3, {fitStart + 3, 1, 1}).data(0, {fitStart + 4, 1, 1}).file() << 2 << QString();
    // 0xE0 is the compressed flag with local type 3, which has no definition.
    QTest::newRow("compressed header without definition ends the reading")
        << FitBuilder().raw(QByteArray(1, '\xE0')).file() << 0 << QString();
    // Each record carries 3 + 7 extra bytes. If they were not skipped, the second record would be
    // read from the wrong place.
    QTest::newRow("developer fields are skipped")
        << FitBuilder()
               .definition(0, 20, recordFields, false, std::vector<int>{3, 7})
               .data(0, {fitStart, 90, 0})
               .data(0, {fitStart + 1, 91, 100})
               .file()
        << 2 << QString();
    // The hex is a definition with the developer flag and no fields. Taking off the two closing
    // bytes ends the file just where the number of developer fields would stand.
    QTest::newRow("developer count past the end")
        << FitBuilder().raw(QByteArray::fromHex("600000140000")).file().chopped(2) << 0 << QString();
    QTest::newRow("big-endian definition")
        << FitBuilder().definition(0, 20, recordFields, true).data(0, {fitStart, 90, 0}).data(0, {fitStart + 1, 91, 5}).file()
        << 2 << QString();
    // The definition claims 255 fields, but only one complete entry and the first byte of a second
    // follow.
    QTest::newRow("field definitions past the end")
        << FitBuilder().raw(QByteArray::fromHex("4000000014ff" "fd0486" "03")).file().chopped(2) << 0 << QString();
    // The record is complete and counts, but its coordinate is a single byte, the last in the
    // file. Reading four bytes there would run past the end.
    QTest::newRow("coordinate read past the end")
        << FitBuilder().definition(0, 20, {{253, 4}, {0, 1}}).data(0, {fitStart, 1}).file().chopped(2) << 1 << QString();
    // Sizes of 9, 12 and 200 bytes are wider than any integer the reader can return. A record with
    // such fields still counts, and its full length must be skipped to reach the next.
    QTest::newRow("oversized fields")
        << FitBuilder().definition(0, 20, {{253, 9}, {3, 12}, {7, 200}}).data(0, {~0ull, 5, 5}).data(0, {fitStart, 5, 5}).file()
        << 2 << QString();
    // The 20-byte messages of another kind stand before and between the record messages, and only
    // their definition tells how far to skip.
    QTest::newRow("other messages are skipped")
        << FitBuilder()
               .definition(3, 23, {{0, 16}, {1, 4}})
               .data(3, {1, 2})
               .definition(0, 20, recordFields)
               .data(0, {fitStart, 1, 1})
               .data(3, {3, 4})
               .file()
        << 1 << QString();
}

void FitFileReaderTest::robustness()
{
    QFETCH(QByteArray, file);
    QFETCH(int, records);
    QFETCH(QString, warning);

    // Captures the log of both readings below, so a warning expected from decodeFit may also come
    // from fromBytes.
    LogCapture log;
    const FitDecodeResult decoded = decodeFit(file);
    QCOMPARE(int(decoded.records.size()), records);
    if (!warning.isEmpty())
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"), warning));

    const ActivityFile activity = fromBytes(file);
    // With no records the activity is the empty one and the warning names the file, whatever the
    // reason for the lack was.
    if (records == 0) {
        QVERIFY(isEmptyActivity(activity));
        QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"),
                             QStringLiteral("FIT file [test.fit] contained no records.")));
    } else {
        QVERIFY(!activity.allSamples().empty());
    }
}

void FitFileReaderTest::randomBytesNeverCrash()
{
    // Damaged copies of a real file: whatever survives must read without a fault (the
    // sanitizers of the test build watch every byte read).
    const QByteArray original = FitFileWriter::encode(movingActivity({20, 10}));
    // The fixed seed gives the same 300 files on each run, so a failure can be repeated.
    QRandomGenerator random(1234);
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.ride.warning=false"));
    // A failing QVERIFY leaves the function early. The guard clears the rule even then; otherwise
    // later tests that wait for warnings of this category would miss them.
    const auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    for (int round = 0; round < 300; ++round) {
        // Between 1 byte and the whole file is kept. It is never empty, because bounded() below
        // needs a positive limit to pick a position.
        QByteArray damaged = original.left(random.bounded(int(original.size())) + 1);
        for (int flips = random.bounded(8); flips > 0; --flips)
            damaged[random.bounded(int(damaged.size()))] = char(random.bounded(256));
        const FitDecodeResult decoded = decodeFit(damaged);
        // A record takes at least its header byte, so there can never be more records than bytes.
        QVERIFY(decoded.records.size() <= std::size_t(damaged.size()));
        fromBytes(damaged);
    }
}

void FitFileReaderTest::startTime()
{
    // Time created wins; without it (or with 0) the first record's time is the start.
    FitBuilder withCreated;
    // The first message kind, global number 0, holds the time created in field 4. It lies 60 s
    // before the first record here, so the two sources give different starts.
    withCreated.definition(1, 0, {{4, 4}}).data(1, {fitStart - 60});
    withCreated.definition(0, 20, recordFields).data(0, {fitStart, 1, 1});
    QCOMPARE(fromBytes(withCreated.file()).startTime(), rideStart().addSecs(-60));

    FitBuilder zeroCreated;
    zeroCreated.definition(1, 0, {{4, 4}}).data(1, {0});
    zeroCreated.definition(0, 20, recordFields).data(0, {fitStart + 5, 1, 1});
    const ActivityFile activity = fromBytes(zeroCreated.file());
    QCOMPARE(activity.startTime(), rideStart().addSecs(5));
    // Comparing two QDateTime values compares moments, so a start in local time would pass the
    // line above; the time zone needs its own check.
    QCOMPARE(activity.startTime().timeSpec(), Qt::UTC);
}

// Leading stationary laps are warm-up and trailing ones cool-down. Those between ridden laps count
// as riding, and the rows cover what makes a lap stationary.
void FitFileReaderTest::stationaryLaps_data()
{
    QTest::addColumn<ActivityFile>("activity");
    QTest::addColumn<std::vector<int>>("types");

    const auto standing = [](int from, int count) {
        std::vector<ActivitySample> samples;
        for (int i = 0; i < count; ++i)
            samples.push_back(standingSample(from + i));
        return samples;
    };
    const auto moving = [](int from, int count) {
        std::vector<ActivitySample> samples;
        for (int i = 0; i < count; ++i)
            samples.push_back(movingSample(from + i));
        return samples;
    };
    // Only the first of two standing laps is warm-up; the last one becomes cool-down although no
    // riding lies between them.
    QTest::newRow("two stationary laps") << activityOf({standing(0, 2), standing(2, 2)})
                                         << std::vector<int>{0, 0, 2, 2};
    QTest::newRow("one stationary lap is warming up") << activityOf({standing(0, 3)}) << std::vector<int>{0, 0, 0};
    QTest::newRow("stationary laps at the end") << activityOf({moving(0, 2), standing(2, 2), standing(4, 2)})
                                                << std::vector<int>{1, 1, 2, 2, 2, 2};
    // A stop amid the ride, at a traffic light for instance, stays part of it.
    QTest::newRow("a stationary lap in the middle rides")
        << activityOf({moving(0, 2), standing(2, 2), moving(4, 2)}) << std::vector<int>{1, 1, 1, 1, 1, 1};
    // A single sample shows no standstill, since there is nothing to compare it with, so both ends
    // count as riding.
    QTest::newRow("one sample is not stationary") << activityOf({standing(0, 1), moving(1, 2), standing(3, 1)})
                                                  << std::vector<int>{1, 1, 1, 1};

    auto samePlace = standing(0, 3);
    for (ActivitySample& sample : samePlace)
        sample.setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(46.1, 7.2)));
    auto moved = samePlace;
    // A ten-millionth of a degree is less than a centimetre on the ground, yet one such step at
    // the last sample makes the whole lap a ridden one.
    moved.back().setGeoPosition(GeoPosition(0.0, -1.0, QGeoCoordinate(46.1, 7.2000001)));
    QTest::newRow("same coordinate") << activityOf({moving(10, 2), samePlace}) << std::vector<int>{1, 1, 2, 2, 2};
    QTest::newRow("a coordinate moved a little") << activityOf({moving(10, 2), moved})
                                                 << std::vector<int>{1, 1, 1, 1, 1};
    // Pedalling through the warm-up covers distance at the start's position.
    auto pedalled = samePlace;
    for (std::size_t i = 0; i < pedalled.size(); ++i)
        pedalled[i].setDistanceTravelled(double(i) * 30.0);
    // The distance grows to 60 m, but the valid position never changes, so the lap is still
    // warm-up. Distance decides only where there is no position.
    QTest::newRow("distance at a known position") << activityOf({pedalled, moving(10, 2)})
                                                  << std::vector<int>{0, 0, 0, 1, 1};

    // A route without coordinates: every sample at the empty position, the distance alone
    // tells riding from standing.
    const auto unplaced = [&standing](int from, int count, double startMetres, double metresPerSecond) {
        std::vector<ActivitySample> samples = standing(from, count);
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i].setDistanceTravelled(startMetres + double(i) * metresPerSecond);
        return samples;
    };
    QTest::newRow("no coordinates, riding") << activityOf({unplaced(0, 3, 0.0, 8.0)}) << std::vector<int>{1, 1, 1};
    // The middle lap ends at 2 * 8 = 16 m, and the last one stands at that distance.
    QTest::newRow("no coordinates, standing at both ends")
        << activityOf({unplaced(0, 2, 0.0, 0.0), unplaced(2, 3, 0.0, 8.0), unplaced(5, 2, 16.0, 0.0)})
        << std::vector<int>{0, 0, 1, 1, 1, 2, 2};

    // A route without coordinates: only the distance tells riding from standing.
    const auto unmapped = [&moving](int from, int count, bool stopped) {
        auto samples = moving(from, count);
        const double stoppedAt = samples.front().distanceTravelled();
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i].setGeoPosition(GeoPosition());
            // Standing, the distance only wavers below the files' centimetre.
            if (stopped)
                samples[i].setDistanceTravelled(stoppedAt + (i % 2) * 0.004);
        }
        return samples;
    };
    QTest::newRow("laps ridden without coordinates")
        << activityOf({unmapped(0, 3, false), unmapped(3, 2, false)}) << std::vector<int>{1, 1, 1, 1, 1};
    QTest::newRow("a stop without coordinates") << activityOf({unmapped(0, 2, false), unmapped(2, 3, true)})
                                                << std::vector<int>{1, 1, 2, 2, 2};
}

void FitFileReaderTest::stationaryLaps()
{
    QFETCH(ActivityFile, activity);
    QFETCH(std::vector<int>, types);
    QCOMPARE(sampleTypes(classifyStationaryLaps(activity)), types);

    // Neither an activity without segments nor a segment without samples may break the
    // classification: the first stays empty and the second is not stationary.
    ActivityFile none;
    none.setSegments({});
    QCOMPARE(classifyStationaryLaps(none).segmentCount(), 0);
    QVERIFY(!isStationarySegment(ActivitySegment()));
}

void FitFileReaderTest::filesOnDisk()
{
    TempEnvironment environment;
    const ActivityFile activity = movingActivity({3, 2});
    const QString fitPath = environment.writeFile(QStringLiteral("Rides/ride.fit"), FitFileWriter::encode(activity));

    ActivitySummary summary;
    // The summary names a .TCX file that was never written. The ride is found all the same, in the
    // .fit file of the same base name beside it.
    summary.setActivityFilePath(environment.filePath(QStringLiteral("Rides/ride.TCX")))
        .setRideName(QStringLiteral("Col du Test"))
        .setCourseName(QStringLiteral("Full"))
        .setStartDistance(250.0);
    const ActivityFile stored = readActivityFile(summary);
    QCOMPARE(sampleCounts(stored), (std::vector<int>{3, 2}));
    QCOMPARE(stored.name(), QStringLiteral("Col du Test"));
    QCOMPARE(stored.description(), QStringLiteral("Full"));
    QCOMPARE(stored.allSamples().front().distanceOnTrack(), 250.0);

    const velorin::importer::RideFileSamples ride = readFitRideFile(fitPath, 10.0);
    QCOMPARE(ride.startTime, rideStart());
    QCOMPARE(ride.samples.size(), 5u);
    // The fifth sample is 4 s into the ride at 8 m each second: 10 + 32 = 42 m.
    QCOMPARE(ride.samples.back().distanceOnTrack(), 10.0 + 4 * 8.0);

    LogCapture log;
    const QString missing = environment.filePath(QStringLiteral("Rides/missing.fit"));
    // The name n is passed in, yet the result has none: a failed reading returns the empty
    // activity without the given texts.
    QVERIFY(isEmptyActivity(readFitActivity(missing, 0.0, QStringLiteral("n"), QStringLiteral("d"))));
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"),
                         QStringLiteral("FIT file [%1] does not exist.").arg(missing)));

    // The folder exists, since ride.fit was written into it, but cannot be opened as a file, which
    // leads to the second warning instead of the first.
    const QString folder = environment.filePath(QStringLiteral("Rides"));
    QVERIFY(isEmptyActivity(readFitActivity(folder, 0.0, QString(), QString())));
    QVERIFY(log.contains(QtWarningMsg, QStringLiteral("velorinox.ride"),
                         QStringLiteral("Cannot open FIT file [%1] for reading.").arg(folder)));
}

// All rows read from the bytes 01 to 09. A size of zero or less gives 0.
void FitFileReaderTest::readFitValueOrder_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("littleEndian");
    QTest::addColumn<qulonglong>("expected");

    QTest::newRow("little-endian") << 1 << 2 << true << 0x0302ull;
    QTest::newRow("big-endian") << 1 << 2 << false << 0x0203ull;
    QTest::newRow("size 0") << 0 << 0 << true << 0ull;
    QTest::newRow("negative size") << 0 << -2 << true << 0ull;
    // Only one byte is left at position 8. The result is 0, not the part that could still be read.
    QTest::newRow("past the end") << 8 << 4 << true << 0ull;
    // Both nine-byte rows keep the low 64 bits. In little-endian the last byte, 09, is the highest
    // and falls away; in big-endian it is the first, 01.
    QTest::newRow("nine bytes, little-endian") << 0 << 9 << true << 0x0807060504030201ull;
    QTest::newRow("nine bytes, big-endian") << 0 << 9 << false << 0x0203040506070809ull;
}

void FitFileReaderTest::readFitValueOrder()
{
    QFETCH(int, position);
    QFETCH(int, size);
    QFETCH(bool, littleEndian);
    QFETCH(qulonglong, expected);
    const QByteArray bytes = QByteArray::fromHex("010203040506070809");
    QCOMPARE(readFitValue(bytes, position, size, littleEndian), expected);
}

// The top bit of the stored byte says that the share belongs to the right leg; the lower seven
// bits are the percentage. The reader gives the left share, or -1 for none.
void FitFileReaderTest::recordBalanceFollowsTheRightFlag_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("leftShare");

    // 0xB4 is 0x80 + 52, so the right leg has 52 % and the left 100 - 52 = 48 %.
    QTest::newRow("right 52 % is left 48 %") << 0xB4 << 48;
    QTest::newRow("right 0 %") << 0x80 << 100;
    QTest::newRow("right 100 %") << 0x80 + 100 << 0;
    QTest::newRow("without the right flag, 52 % stays the left share") << 52 << 52;
    QTest::newRow("without the right flag, 0 %") << 0 << 0;
    QTest::newRow("share above 100 % is no balance") << 0x80 + 101 << -1;
    QTest::newRow("share above 100 % without flag is no balance") << 127 << -1;
    // All bits set would be a right share of 127 %, so it fails the same limit as the two rows
    // above.
    QTest::newRow("invalid") << 0xFF << -1;
}

void FitFileReaderTest::recordBalanceFollowsTheRightFlag()
{
    QFETCH(int, stored);
    QFETCH(int, leftShare);

    const QByteArray file =
        FitBuilder().definition(0, 20, {{253, 4}, {30, 1}}).data(0, {fitStart, std::uint64_t(stored)}).file();
    const FitDecodeResult decoded = decodeFit(file);
    QCOMPARE(decoded.records.size(), std::size_t(1));
    // Checked at both stages, since the value could also change on its way from the record to the
    // sample.
    QCOMPARE(decoded.records.front().pedalBalance, leftShare);
    QCOMPARE(fromBytes(file).allSamples().front().pedalBalance(), leftShare);
}

void FitFileReaderTest::readingsBeyondAnyRiderAreNone_data()
{
    QTest::addColumn<int>("fieldSize"); // bytes of each of the three fields
    QTest::addColumn<QList<quint64>>("stored"); // heart rate, cadence, power
    QTest::addColumn<QList<int>>("read");
    QTest::newRow("a rider's") << 2 << QList<quint64>{151, 85, 312} << QList<int>{151, 85, 312};
    // The bounds themselves are still readings: 256 for heart rate and cadence, 2048 for power.
    QTest::newRow("at the bounds") << 2 << QList<quint64>{256, 256, 2048} << QList<int>{256, 256, 2048};
    // What no rider gives is no reading, as a missing one: a competitor's 65,534 W would
    // stand in the ranking as written.
    QTest::newRow("just beyond") << 2 << QList<quint64>{257, 257, 2049} << QList<int>{0, -1, -1};
    QTest::newRow("all a power field holds") << 2 << QList<quint64>{0xfffe, 0xfffe, 0xfffe} << QList<int>{0, -1, -1};
    // A definition may give a field any size: no value of eight bytes becomes an int by a cut.
    QTest::newRow("eight bytes") << 8 << QList<quint64>{0x100000097ull, 0x100000055ull, 0x100000138ull}
                                 << QList<int>{0, -1, -1};
}

void FitFileReaderTest::readingsBeyondAnyRiderAreNone()
{
    QFETCH(int, fieldSize);
    QFETCH(QList<quint64>, stored);
    QFETCH(QList<int>, read);
    // Fields 3, 4 and 7 are heart rate, cadence and power, in the order of the stored column.
    const QByteArray file = FitBuilder()
                                .definition(0, 20, {{253, 4}, {3, fieldSize}, {4, fieldSize}, {7, fieldSize}})
                                .data(0, {fitStart, stored[0], stored[1], stored[2]})
                                .file();
    const auto samples = fromBytes(file).allSamples();
    QCOMPARE(samples.size(), std::size_t(1));
    QCOMPARE(samples.front().heartRate(), read[0]);
    QCOMPARE(samples.front().cadence(), read[1]);
    QCOMPARE(samples.front().power(), read[2]);
}

// No test needs a window, so this main makes only a QCoreApplication. The class is declared in a
// source file, which is why the moc output has to be included below it.
QTEST_GUILESS_MAIN(FitFileReaderTest)
#include "tst_fitfilereader.moc"
