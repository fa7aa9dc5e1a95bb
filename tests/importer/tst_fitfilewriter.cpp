/*
 * Encodes small rides in memory with the FIT writer and checks the resulting bytes field by field.
 * A ride passes through encoded(), messagesOf() cuts the bytes into messages, dataOf() picks the
 * data messages of one global number, and value() reads a field as an unsigned integer. The
 * reading helpers and the bitwise checksum do their own decoding, so a mistake in the writer is
 * not repeated on the checking side. The summary and checksum tests also call the writer's static
 * functions directly and compare them with figures worked out by hand.
 */
#include "activityfixtures.h"

#include "importer/fitfilewriter.h"

#include <QBuffer>
#include <QTest>

#include <algorithm>
#include <map>

using velorin::importer::FitFieldDefinition;
using velorin::importer::FitFileWriter;
using velorin::importer::FitSummary;
using velorin::model::ActivitySample;
using velorin::test::activityOf;
using velorin::test::movingActivity;
using velorin::test::movingSample;
using velorin::test::referenceSample;
using velorin::test::rideStart;

namespace {

// The messages of a file as the bytes say, read here without the program's own decoder:
// only what the writer produces (little-endian, normal headers) is understood.
struct Message {
    // True for a message that only describes a layout; its fields map then stays empty.
    bool definition = false;
    int localType = 0;
    // A data message does not carry this number itself: it is taken from the latest definition
    // with the same local type.
    int global = -1;
    qsizetype offset = 0;
    // Counts the header byte too, so offset plus size is where the next message begins.
    qsizetype size = 0;
    // Raw bytes by field number, still little-endian and without any scaling or sign applied.
    std::map<int, QByteArray> fields;
};

// Starts at the highest byte and shifts the rest in below it: the bytes 5C 08 give 0x08, then
// 0x085C, which is 2140. The cast keeps a byte above 0x7F from being sign-extended into the higher
// bits. The range must lie within the bytes, and size may be at most 8.
std::uint64_t littleEndian(const QByteArray& bytes, qsizetype position, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[position + i]);
    return value;
}

// Definitions are remembered by local type while walking, because a data message has no layout of
// its own. A data message whose local type was not defined earlier makes at() throw. Empty input
// gives an empty list, since the end then lies before the start.
std::vector<Message> messagesOf(const QByteArray& file)
{
    std::vector<Message> messages;
    std::map<int, std::pair<int, std::vector<FitFieldDefinition>>> definitions;
    // The messages lie between the 14-byte file header and the two bytes of the closing checksum.
    qsizetype position = 14;
    const qsizetype end = file.size() - 2;
    while (position < end) {
        Message message;
        message.offset = position;
        // The low four bits are the local type and 0x40 marks a definition, so 0x41 would define
        // local type 1.
        const auto header = std::uint8_t(file[position]);
        message.localType = header & 0x0F;
        if (header & 0x40) {
            message.definition = true;
            // The global number sits behind the header, a reserved byte and the byte-order byte;
            // the field count follows it at offset 5.
            message.global = int(littleEndian(file, position + 3, 2));
            const int count = std::uint8_t(file[position + 5]);
            std::vector<FitFieldDefinition> fields;
            for (int i = 0; i < count; ++i) {
                // Each field takes three bytes: number, size and base type. The second one
                // therefore starts at offset 9 of the message.
                const qsizetype at = position + 6 + 3 * i;
                fields.push_back({std::uint8_t(file[at]), std::uint8_t(file[at + 1]), std::uint8_t(file[at + 2])});
            }
            // Assigning replaces an earlier layout, so a local type may be defined again for
            // another message.
            definitions[message.localType] = {message.global, fields};
            message.size = 6 + 3 * count;
        } else {
            // These are references into the map, which stays unchanged in this branch.
            const auto& [global, fields] = definitions.at(message.localType);
            message.global = global;
            qsizetype at = position + 1;
            for (const FitFieldDefinition& field : fields) {
                // Fields lie back to back without padding, so the sizes alone tell where each one
                // starts; the base type is not needed.
                message.fields[field.number] = file.mid(at, field.size);
                at += field.size;
            }
            message.size = at - position;
        }
        messages.push_back(message);
        position += message.size;
    }
    return messages;
}

// Keeps the file order, which the tests rely on when they index events and laps. Definitions share
// the global number of their data and have to be left out.
std::vector<Message> dataOf(const std::vector<Message>& messages, int global)
{
    std::vector<Message> found;
    for (const Message& message : messages) {
        if (!message.definition && message.global == global)
            found.push_back(message);
    }
    return found;
}

// Throws if the message lacks the field. The result is unsigned, so coordinates need a cast to 32
// signed bits, and a field holding an array has to be read element by element with littleEndian()
// instead.
std::uint64_t value(const Message& message, int field)
{
    const QByteArray bytes = message.fields.at(field);
    return littleEndian(bytes, 0, int(bytes.size()));
}

// CRC-16/ARC bit by bit, as the textbooks give it.
std::uint16_t referenceCrc(const QByteArray& bytes)
{
    std::uint16_t crc = 0;
    for (const char c : bytes) {
        // Without the cast a negative char would be sign-extended and disturb the upper byte of
        // the sum as well.
        crc ^= std::uint8_t(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0xA001) : std::uint16_t(crc >> 1);
    }
    return crc;
}

// A failed write yields no bytes, which messagesOf() turns into no messages, so the count checks
// in the tests fail rather than pass.
QByteArray encoded(const ActivityFile& activity)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!FitFileWriter::writeFit(activity, &buffer))
        return QByteArray();
    return bytes;
}

ActivityFile oneSampleActivity(const ActivitySample& sample)
{
    // The outer braces list the segments, the inner ones the samples of a segment.
    return activityOf({{sample}});
}

} // namespace

// Qt Test runs a slot ending in _data first and then the slot of the same name once for each row
// it added.
class FitFileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void oneSampleFile();
    void recordFields_data();
    void recordFields();
    void structure_data();
    void structure();
    void nothingToWrite();
    void failedWriteIsReported();
    void summaryFigures();
    void sessionBalance_data();
    void sessionBalance();
    void crcIsTheFitCrc();
};

void FitFileWriterTest::oneSampleFile()
{
    ActivitySample sample = referenceSample();
    const QByteArray file = encoded(oneSampleActivity(sample));

    // Header, file id, start event, record, stop event, lap, session and activity; the
    // record is 26 bytes.
    QCOMPARE(file.size(), 379);
    QCOMPARE(std::uint8_t(file[0]), 14);
    QCOMPARE(std::uint8_t(file[1]), 0x20);
    QCOMPARE(littleEndian(file, 2, 2), 2140u);
    // The header states the size of the messages alone, without the 14 header bytes and the 2
    // checksum bytes: 379 - 16 = 363.
    QCOMPARE(littleEndian(file, 4, 4), std::uint64_t(file.size() - 16));
    QCOMPARE(file.mid(8, 4), QByteArray(".FIT"));
    // The header's own checksum covers the 12 bytes before it, while the one at the end of the
    // file covers everything before it, header included.
    QCOMPARE(littleEndian(file, 12, 2), referenceCrc(file.left(12)));
    QCOMPARE(littleEndian(file, file.size() - 2, 2), referenceCrc(file.left(file.size() - 2)));

    const std::vector<Message> messages = messagesOf(file);
    std::vector<std::pair<bool, int>> order;
    for (const Message& message : messages)
        order.emplace_back(message.definition, message.global);
    // Pairs of definition flag and global number. The stop event (the second 21) has no definition
    // before it because the one written for the start event still applies.
    const std::vector<std::pair<bool, int>> expectedOrder = {
        {true, 0}, {false, 0}, {true, 21}, {false, 21}, {true, 20}, {false, 20}, {false, 21},
        {true, 19}, {false, 19}, {true, 18}, {false, 18}, {true, 34}, {false, 34}};
    QCOMPARE(order, expectedOrder);

    const Message fileId = dataOf(messages, 0).front();
    QCOMPARE(value(fileId, 0), 4u);
    QCOMPARE(value(fileId, 1), 255u);
    // FIT counts seconds from 1989-12-31T00:00:00Z, which is 631065600 in Unix time: 1714557600 -
    // 631065600 = 1083492000.
    QCOMPARE(value(fileId, 4), 1083492000u); // 2024-05-01T10:00:00Z

    const Message record = dataOf(messages, 20).front();
    // One header byte, then 4 + 4 + 4 for time and position, 2 for altitude, 1 + 1 for heart rate
    // and cadence, 4 for distance, 2 + 2 for speed and power, and 1 for balance.
    QCOMPARE(record.size, 26);
    QCOMPARE(value(record, 253), 1083492000u);
    // Coordinates are stored as degrees * 2^31 / 180, so 47.5 degrees gives 566697074 and -122.25
    // gives the negative value below.
    QCOMPARE(std::int32_t(value(record, 0)), 566697074);
    QCOMPARE(std::int32_t(value(record, 1)), -1458499311);
    // Altitude has an offset of 500 m and steps of 0.2 m: (123.4 + 500) * 5 = 3117.
    QCOMPARE(value(record, 2), 3117u);
    QCOMPARE(value(record, 3), 142u);
    QCOMPARE(value(record, 4), 91u);
    QCOMPARE(value(record, 5), 1234u);
    QCOMPARE(value(record, 6), 9876u);
    QCOMPARE(value(record, 7), 250u);
    // The bit 0x80 says that the share is the right leg's: 0xB4 is 0x80 + 52, so the left leg
    // gives 48 %.
    QCOMPARE(value(record, 30), 0xB4u);

    const std::vector<Message> events = dataOf(messages, 21);
    QCOMPARE(value(events[0], 1), 0u); // start
    QCOMPARE(value(events[1], 1), 4u); // stop all
}

void FitFileWriterTest::recordFields_data()
{
    QTest::addColumn<ActivitySample>("sample");
    QTest::addColumn<int>("field");
    QTest::addColumn<qulonglong>("expected");

    // Each call makes a fresh sample at the ride's start, so a row sets only the reading it is
    // about.
    const auto base = [] { return ActivitySample::atTime(0); };
    QTest::newRow("altitude 0 m") << base().setAltitude(0.0) << 2 << 2500ull;
    // Out-of-range altitudes are limited instead of wrapping: (-612 + 500) * 5 is below 0 and
    // becomes 0. The upper limit is 65534, reached exactly by 12606.8 m, because 65535 means no
    // value.
    QTest::newRow("altitude below -500 m") << base().setAltitude(-612.0) << 2 << 0ull;
    QTest::newRow("altitude above the range") << base().setAltitude(12606.8) << 2 << 65534ull;
    QTest::newRow("altitude far above") << base().setAltitude(20000.0) << 2 << 65534ull;
    QTest::newRow("no coordinate: latitude") << base() << 0 << 0x7FFFFFFFull;
    QTest::newRow("no coordinate: longitude") << base() << 1 << 0x7FFFFFFFull;
    // Zero is treated differently by the two sensors: a heart rate of 0 means no reading, but a
    // cadence of 0 is a rider who is not pedalling.
    QTest::newRow("heart rate 0 is no value") << base().setHeartRate(0) << 3 << 255ull;
    QTest::newRow("heart rate -1 is no value") << base().setHeartRate(-1) << 3 << 255ull;
    QTest::newRow("heart rate 300 is limited") << base().setHeartRate(300) << 3 << 254ull;
    QTest::newRow("cadence 0 is a value") << base().setCadence(0) << 4 << 0ull;
    QTest::newRow("cadence -1 is no value") << base().setCadence(-1) << 4 << 255ull;
    QTest::newRow("cadence 300 is limited") << base().setCadence(300) << 4 << 254ull;
    QTest::newRow("power -5 is no value") << base().setPower(-5) << 7 << 0xFFFFull;
    QTest::newRow("power beyond 16 bits") << base().setPower(70000) << 7 << 65534ull;
    // In centimetres this is 123456.7, which rounds up.
    QTest::newRow("distance rounds") << base().setDistanceTravelled(1234.567) << 5 << 123457ull;
    QTest::newRow("negative distance") << base().setDistanceTravelled(-3.0) << 5 << 0ull;
    QTest::newRow("speed truncates") << base().setSpeed(8.12349) << 6 << 8123ull;
    QTest::newRow("speed beyond 16 bits") << base().setSpeed(70.0) << 6 << 65534ull;
    QTest::newRow("no pedal balance") << base() << 30 << 255ull;
    // The right leg's share is 0 here, so only the flag bit remains.
    QTest::newRow("all on the left leg") << base().setPedalBalance(100) << 30 << 0x80ull;
    QTest::newRow("pedal balance above 100") << base().setPedalBalance(101) << 30 << 255ull;
    QTest::newRow("1.999 s after the start is 1 s")
        << ActivitySample::atTime(1999) << 253 << 1083492001ull;
}

void FitFileWriterTest::recordFields()
{
    QFETCH(ActivitySample, sample);
    QFETCH(int, field);
    QFETCH(qulonglong, expected);
    const std::vector<Message> records = dataOf(messagesOf(encoded(oneSampleActivity(sample))), 20);
    // Checked before front(), which must not be called on an empty list.
    QCOMPARE(records.size(), 1u);
    QCOMPARE(value(records.front(), field), expected);
}

void FitFileWriterTest::structure_data()
{
    QTest::addColumn<std::vector<int>>("segmentSizes");
    QTest::addColumn<int>("rrIntervals");
    QTest::addColumn<int>("records");
    QTest::addColumn<int>("laps");
    QTest::addColumn<int>("hrvMessages");

    // A segment without samples yields no lap. RR intervals go five to a message, rounded up, so 6
    // need two messages and 11 need three; without intervals there is none.
    QTest::newRow("one lap") << std::vector<int>{4} << 0 << 4 << 1 << 0;
    QTest::newRow("empty middle segment") << std::vector<int>{3, 0, 2} << 0 << 5 << 2 << 0;
    QTest::newRow("empty first and last") << std::vector<int>{0, 3, 0} << 0 << 3 << 1 << 0;
    QTest::newRow("five RR intervals") << std::vector<int>{2} << 5 << 2 << 1 << 1;
    QTest::newRow("six RR intervals") << std::vector<int>{2} << 6 << 2 << 1 << 2;
    QTest::newRow("eleven RR intervals") << std::vector<int>{2} << 11 << 2 << 1 << 3;
}

void FitFileWriterTest::structure()
{
    QFETCH(std::vector<int>, segmentSizes);
    QFETCH(int, rrIntervals);
    QFETCH(int, records);
    QFETCH(int, laps);
    QFETCH(int, hrvMessages);

    ActivityFile activity = movingActivity(segmentSizes);
    // Rising values make a swapped or lost interval visible.
    for (int i = 0; i < rrIntervals; ++i)
        activity.addRrInterval(800 + i);
    const std::vector<Message> messages = messagesOf(encoded(activity));

    QCOMPARE(int(dataOf(messages, 20).size()), records);
    QCOMPARE(int(dataOf(messages, 19).size()), laps);
    const std::vector<Message> sessions = dataOf(messages, 18);
    QCOMPARE(sessions.size(), 1u);
    QCOMPARE(int(value(sessions.front(), 26)), laps);

    const std::vector<Message> hrv = dataOf(messages, 78);
    QCOMPARE(int(hrv.size()), hrvMessages);
    // Without intervals even the definition has to be absent, not just the data.
    const bool hrvDefined = std::any_of(messages.begin(), messages.end(),
                                        [](const Message& m) { return m.definition && m.global == 78; });
    QCOMPARE(hrvDefined, rrIntervals > 0);
    // Visits every slot of every message, including the unused ones at the end: with 6 intervals,
    // slots 6 to 9 must hold 0xFFFF. Slot 7 is found in message 1 at byte 4.
    for (int i = 0; i < hrvMessages * 5; ++i) {
        const QByteArray intervals = hrv[std::size_t(i / 5)].fields.at(0);
        const std::uint64_t expected = i < rrIntervals ? std::uint64_t(800 + i) : 0xFFFFu;
        QCOMPARE(littleEndian(intervals, 2 * (i % 5), 2), expected);
    }

    // Each lap starts at its segment's first sample and ends where the next lap starts,
    // the last one with the ride; so the laps add up to the session.
    std::vector<const ActivitySample*> lapStarts;
    // The list holds pointers, so the segments must stay in place until the laps have been
    // compared.
    for (const ActivitySegment& segment : activity.segments()) {
        if (!segment.samples.empty())
            lapStarts.push_back(&segment.samples.front());
    }
    const ActivitySample lastSample = activity.allSamples().back();
    const std::vector<Message> lapMessages = dataOf(messages, 19);
    QCOMPARE(lapMessages.size(), lapStarts.size());
    std::uint64_t elapsedSum = 0;
    std::uint64_t distanceSum = 0;
    for (std::size_t lap = 0; lap < lapMessages.size(); ++lap) {
        const ActivitySample& first = *lapStarts[lap];
        // For segments of 3, 0 and 2 samples, the first lap ends at the first sample of the third
        // segment.
        const ActivitySample& end = lap + 1 < lapStarts.size() ? *lapStarts[lap + 1] : lastSample;
        QCOMPARE(value(lapMessages[lap], 2), FitFileWriter::toFitTimestamp(rideStart().addMSecs(first.timeMs())));
        QCOMPARE(value(lapMessages[lap], 253), FitFileWriter::toFitTimestamp(rideStart().addMSecs(end.timeMs())));
        QCOMPARE(value(lapMessages[lap], 7), std::uint64_t(end.timeMs() - first.timeMs()));
        QCOMPARE(value(lapMessages[lap], 9),
                 std::uint64_t(std::llround((end.distanceTravelled() - first.distanceTravelled()) * 100)));
        elapsedSum += value(lapMessages[lap], 7);
        distanceSum += value(lapMessages[lap], 9);
    }
    // Works out only because each lap's end is the next one's start; the stretch between two
    // segments would otherwise be missing from the sum.
    QCOMPARE(elapsedSum, value(sessions.front(), 7));
    QCOMPARE(distanceSum, value(sessions.front(), 9));
}

void FitFileWriterTest::nothingToWrite()
{
    // Covers both an activity without content and one whose segments are all empty. The device
    // must stay untouched, so no lone header is left behind.
    for (const ActivityFile& activity : {ActivityFile(), movingActivity({0, 0})}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(!FitFileWriter::writeFit(activity, &buffer));
        QVERIFY(bytes.isEmpty());
    }
}

void FitFileWriterTest::failedWriteIsReported()
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    // Has to be registered before the write that triggers it; Qt Test also fails the test if the
    // warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!FitFileWriter::writeFit(movingActivity({3}), &readOnly));
    QVERIFY(!FitFileWriter::writeFit(movingActivity({3}), nullptr));
}

void FitFileWriterTest::summaryFigures()
{
    std::vector<ActivitySample> samples;
    const std::vector<double> altitudes = {100, 105, 103, 103, 110};
    const std::vector<int> powers = {200, -5, 301, 250, 100};
    const std::vector<int> heartRates = {0, 140, 150, -1, 145};
    const std::vector<int> cadences = {80, -1, 90, 90, 91};
    const std::vector<int> balances = {-1, 48, 49, 48, -1};
    for (int i = 0; i < 5; ++i) {
        // Starting 10 s into the ride shows that timestamps are counted from the ride's start, not
        // from the first sample.
        samples.push_back(ActivitySample::atTime(10'000 + i * 1000)
                              .setAltitude(altitudes[i])
                              .setPower(powers[i])
                              .setHeartRate(heartRates[i])
                              .setCadence(cadences[i])
                              .setPedalBalance(balances[i])
                              .setSpeed(i == 2 ? 12.3456 : 9.0)
                              .setDistanceTravelled(100.0 + i * 9.0));
    }
    const FitSummary summary = FitFileWriter::summarize(rideStart(), samples);
    QCOMPARE(summary.startTimestamp, 1083492010u);
    QCOMPARE(summary.endTimestamp, 1083492014u);
    QCOMPARE(summary.elapsedMs, 4000u);
    QCOMPARE(summary.distance, 3600u);
    // Distance over time, 36 m in 4 s, and not the mean of the speed readings, which would be
    // about 9669.
    QCOMPARE(summary.averageSpeed, 9000);
    // 12345.6 mm/s is cut off, not rounded.
    QCOMPARE(summary.maximumSpeed, 12345);
    // (200 + 0 + 301 + 250 + 100) / 5 = 170.2.
    QCOMPARE(summary.averagePower, 170); // the negative reading counts as 0
    QCOMPARE(summary.maximumPower, 301);
    // The climbs 100 to 105 and 103 to 110 give 5 + 7; the drop from 105 to 103 is counted
    // separately.
    QCOMPARE(summary.totalAscent, 12);
    QCOMPARE(summary.totalDescent, 2);
    QCOMPARE(summary.averageHeartRate, 145); // only readings above 0
    QCOMPARE(summary.maximumHeartRate, 150);
    QCOMPARE(summary.averageCadence, 70); // 351 / 5 rounded, -1 as 0
    QCOMPARE(summary.maximumCadence, 91);
    // Samples without a balance are left out: (48 + 49 + 48) / 3 is 48.3.
    QCOMPARE(summary.averagePedalBalance, 48);

    // A lap that ends at the next lap's first sample: time, distance and climbing run up to
    // it, the averages and maxima stay those of the lap's own samples.
    const ActivitySample nextLap =
        ActivitySample::atTime(15'000).setAltitude(114.0).setDistanceTravelled(145.0).setPower(999).setHeartRate(199);
    // The extra sample adds one second, 9 m and 4 m of climbing, while its power of 999 and heart
    // rate of 199 must not show up.
    const FitSummary lap = FitFileWriter::summarize(rideStart(), samples, &nextLap);
    QCOMPARE(lap.startTimestamp, 1083492010u);
    QCOMPARE(lap.endTimestamp, 1083492015u);
    QCOMPARE(lap.elapsedMs, 5000u);
    QCOMPARE(lap.distance, 4500u);
    QCOMPARE(lap.averageSpeed, 9000);
    QCOMPARE(lap.totalAscent, 16);
    QCOMPARE(lap.totalDescent, 2);
    QCOMPARE(lap.maximumPower, 301);
    QCOMPARE(lap.maximumHeartRate, 150);

    // Distances are those of the records, to the centimetre, so laps sum to the session.
    std::vector<ActivitySample> fractions{ActivitySample::atTime(0).setDistanceTravelled(0.004),
                                          ActivitySample::atTime(1000).setDistanceTravelled(1.006)};
    // Each distance is rounded before subtracting: 101 - 0 = 101, whereas rounding the difference
    // of 1.002 m would give 100.
    QCOMPARE(FitFileWriter::summarize(rideStart(), fractions).distance, 101u);

    std::vector<ActivitySample> noSensors(3, ActivitySample::atTime(0).setHeartRate(0));
    const FitSummary bare = FitFileWriter::summarize(rideStart(), noSensors);
    QCOMPARE(bare.averageHeartRate, 255);
    QCOMPARE(bare.maximumHeartRate, 255);
    QCOMPARE(bare.averagePedalBalance, -1);
    QCOMPARE(bare.averageSpeed, 0); // no time elapsed
}

void FitFileWriterTest::sessionBalance_data()
{
    QTest::addColumn<int>("leftShare");
    QTest::addColumn<qulonglong>("expected");
    // The top bit marks the right leg's share, given here in hundredths of a percent: 100 - 48 =
    // 52 % is 5200 or 0x1450, and with 0x8000 that makes 0x9450.
    QTest::newRow("48 % left") << 48 << 0x9450ull;
    QTest::newRow("all left") << 100 << 0x8000ull;
    QTest::newRow("no balance") << -1 << 0xFFFFull;
}

void FitFileWriterTest::sessionBalance()
{
    QFETCH(int, leftShare);
    QFETCH(qulonglong, expected);
    ActivityFile activity = movingActivity({3});
    // This is a copy, so the changed samples reach the activity only through setSegments().
    auto segments = activity.segments();
    for (ActivitySample& sample : segments.front().samples)
        sample.setPedalBalance(leftShare);
    activity.setSegments(segments);
    const std::vector<Message> sessions = dataOf(messagesOf(encoded(activity)), 18);
    QCOMPARE(value(sessions.front(), 37), expected);
    // Field 30 of a session is a bounding-box longitude: the balance must not land there.
    QVERIFY(!sessions.front().fields.count(30));
}

void FitFileWriterTest::crcIsTheFitCrc()
{
    // 0xBB3D is the well-known check value of CRC-16/ARC for these nine digits.
    QCOMPARE(FitFileWriter::crc16(QByteArray("123456789"), 0, 9), 0xBB3D);
    const QByteArray file = encoded(movingActivity({40, 20}));
    // Starting inside the file shows that the position is respected, not just the length.
    QCOMPARE(FitFileWriter::crc16(file, 3, 500), referenceCrc(file.mid(3, 500)));
    // Ranges reaching past the bytes are cut at their end.
    QCOMPARE(FitFileWriter::crc16(file, file.size() - 10, 100), referenceCrc(file.right(10)));
    QCOMPARE(FitFileWriter::crc16(file, -5, 0), 0);
}

QTEST_GUILESS_MAIN(FitFileWriterTest)
#include "tst_fitfilewriter.moc"
