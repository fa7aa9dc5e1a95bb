/*
 * Turns a recorded ride into the bytes of a FIT file. Each message is built as a fixed-size array
 * of FieldValue, from which definitionsOf takes the layout and appendData the bytes, so a
 * definition has to be written before the first data message of its local type. encode gathers all
 * messages in one buffer, with summarize supplying the figures of the whole ride and then of each
 * lap. The header is built after that, because it states the length of the messages, and crc16
 * seals first the header and then the whole file.
 */
#include "importer/fitfilewriter.h"

#include "importer/activitylaps.h"
#include "importer/fitprotocol.h"

#include <QIODevice>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace velorin::importer {

using model::ActivitySample;

namespace {

// Local message types as the file uses them.
enum LocalType : std::uint8_t {
    // Each kind of message keeps a number of its own, so its definition stays in force to the end
    // of the file; the stop event reuses the one written for the start event. The numbers have to
    // fit the four bits of localTypeMask.
    localFileId = 0,
    localEvent = 1,
    localRecord = 2,
    localLap = 3,
    localSession = 4,
    localActivity = 5,
    localHrv = 6,
};

constexpr std::uint8_t fileTypeActivity = 4;
constexpr std::uint16_t manufacturerDevelopment = 255;
constexpr std::uint8_t eventTimer = 0;
constexpr std::uint8_t eventActivity = 26;
constexpr std::uint8_t eventTypeStart = 0;
constexpr std::uint8_t eventTypeStop = 1;
constexpr std::uint8_t eventTypeStopAll = 4;
constexpr std::uint8_t sportCycling = 2;
constexpr std::uint8_t subSportGeneric = 0;
constexpr std::uint8_t activityTypeManual = 0;
constexpr int rrIntervalsPerHrvMessage = 5;
// One header byte plus the 25 bytes of recordFields: 4+4+4+2+1+1+4+2+2+1. It only sizes the
// reservation in encode and has no effect on the output.
constexpr int recordSize = 26;

// A field of a data message together with its value; a message is written from these so
// that its definition and its data can never disagree.
struct FieldValue {
    FitFieldDefinition definition;
    std::uint64_t value = 0;
};

constexpr FieldValue field(std::uint8_t number, std::uint8_t size, std::uint8_t baseType, std::uint64_t value)
{
    return FieldValue{FitFieldDefinition{number, size, baseType}, value};
}

// Lowest byte first on any machine, matching the byte order writeDefinition announces: 300 in two
// bytes comes out as 0x2C 0x01. Bytes above size are dropped, so callers limit the value
// beforehand.
void appendLittleEndian(QByteArray& buffer, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        buffer.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Keeps the order of the fields, because a data message carries no field numbers and a reader
// assigns its bytes by the definition's order alone.
template <typename Fields>
std::vector<FitFieldDefinition> definitionsOf(const Fields& fields)
{
    std::vector<FitFieldDefinition> definitions;
    definitions.reserve(fields.size());
    for (const FieldValue& value : fields)
        definitions.push_back(value.definition);
    return definitions;
}

// The fields need the same order and sizes as the definition last written for this local type; the
// values follow the header byte without padding.
template <typename Fields>
void appendData(QByteArray& buffer, std::uint8_t localType, const Fields& fields)
{
    buffer.append(static_cast<char>(localType & fit::localTypeMask));
    for (const FieldValue& value : fields)
        appendLittleEndian(buffer, value.value, value.definition.size);
}

// Stops at 254, since 255 means "no value": a heart rate of 300 is written as 254. Negative input
// becomes 0, so callers that treat it as missing test for that first.
std::uint8_t limitToUint8(std::int64_t value)
{
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(value, 0, fit::maximumUint8));
}

std::uint16_t limitToUint16(std::int64_t value)
{
    return static_cast<std::uint16_t>(std::clamp<std::int64_t>(value, 0, fit::maximumUint16));
}

// The negated comparison also sends NaN to 0. The upper bound is tested before rounding, so the
// cast stays in range and the result never equals the invalid pattern. In between it rounds to
// nearest: 1234.6 gives 1235.
std::uint32_t limitToUint32(double value)
{
    constexpr double maximum = std::numeric_limits<std::uint32_t>::max() - 1;
    if (!(value > 0.0))
        return 0;
    return value >= maximum ? static_cast<std::uint32_t>(maximum) : static_cast<std::uint32_t>(std::llround(value));
}

// The count must not be zero; summarize guards each call. Halves round away from zero, so a sum of
// 5 over 2 gives 3.
std::int64_t roundedMean(double sum, std::int64_t count)
{
    return std::llround(sum / static_cast<double>(count));
}

// Adds the offset before the fraction is dropped: a start 600 ms into a second and a sample at 500
// ms fall in the next second, which two separate truncations would miss.
std::uint32_t sampleTimestamp(std::int64_t startMsecs, const ActivitySample& sample)
{
    return fit::toTimestamp(startMsecs + sample.timeMs());
}

// The fields, their order and their sizes are the same for each sample, and a missing reading is
// written as the field's invalid value instead of being left out. encode depends on this when it
// defines the message once from an empty sample.
std::array<FieldValue, 10> recordFields(std::int64_t startMsecs, const ActivitySample& sample)
{
    // Without a valid position both stay invalid, so the record shows no point instead of one at
    // 0, 0. The casts to unsigned keep the bit pattern of negative semicircles.
    std::uint32_t latitude = static_cast<std::uint32_t>(fit::invalidSint32);
    std::uint32_t longitude = static_cast<std::uint32_t>(fit::invalidSint32);
    if (sample.geoPosition().isValid()) {
        latitude = static_cast<std::uint32_t>(fit::toSemicircles(sample.geoPosition().latitude()));
        longitude = static_cast<std::uint32_t>(fit::toSemicircles(sample.geoPosition().longitude()));
    }
    // A heart rate of 0 counts as no reading, while 0 is a real value for cadence and power, as
    // when coasting; there only negative values are missing.
    const int heartRate = sample.heartRate();
    const int cadence = sample.cadence();
    const int power = sample.power();
    // The left share in percent, turned round for the file: 48 becomes 0x80 + 52 = 180.
    const int balance = sample.pedalBalance();
    return {
        field(fit::timestampField, 4, fit::baseUint32, sampleTimestamp(startMsecs, sample)),
        field(fit::recordField::positionLatitude, 4, fit::baseSint32, latitude),
        field(fit::recordField::positionLongitude, 4, fit::baseSint32, longitude),
        field(fit::recordField::altitude, 2, fit::baseUint16, fit::encodeAltitude(sample.altitude())),
        field(fit::recordField::heartRate, 1, fit::baseUint8,
              heartRate < 1 ? fit::invalidUint8 : limitToUint8(heartRate)),
        field(fit::recordField::cadence, 1, fit::baseUint8, cadence < 0 ? fit::invalidUint8 : limitToUint8(cadence)),
        field(fit::recordField::distance, 4, fit::baseUint32,
              limitToUint32(sample.distanceTravelled() * fit::distanceScale)),
        field(fit::recordField::speed, 2, fit::baseUint16, fit::clampToUint16(sample.speed() * fit::speedScale)),
        field(fit::recordField::power, 2, fit::baseUint16, power < 0 ? fit::invalidUint16 : limitToUint16(power)),
        // The record carries the right leg's share, flagged as the right one.
        field(fit::recordField::leftRightBalance, 1, fit::baseUint8,
              balance >= 0 && balance <= 100 ? fit::balanceRightFlag + (100 - balance) : fit::invalidUint8),
    };
}

// The serial number has the type uint32z, whose invalid value is 0, so it carries 1.
std::array<FieldValue, 5> fileIdFields(std::uint32_t timeCreated)
{
    return {
        field(fit::fileIdField::type, 1, fit::baseEnum, fileTypeActivity),
        field(fit::fileIdField::manufacturer, 2, fit::baseUint16, manufacturerDevelopment),
        field(fit::fileIdField::product, 2, fit::baseUint16, 0),
        field(fit::fileIdField::serialNumber, 4, fit::baseUint32z, 1),
        field(fit::fileIdField::timeCreated, 4, fit::baseUint32, timeCreated),
    };
}

std::array<FieldValue, 3> eventFields(std::uint32_t timestamp, std::uint8_t eventType)
{
    return {
        field(fit::timestampField, 4, fit::baseUint32, timestamp),
        field(fit::eventField::event, 1, fit::baseEnum, eventTimer),
        field(fit::eventField::eventType, 1, fit::baseEnum, eventType),
    };
}

// Copies figures that summarize has already scaled and limited. Elapsed and timer time carry the
// same figure, so a pause between two samples counts in both. The session numbers several of these
// fields differently (average speed is 13 here, 14 there), so the two lists cannot be shared.
std::array<FieldValue, 15> lapFields(const FitSummary& summary)
{
    return {
        field(fit::timestampField, 4, fit::baseUint32, summary.endTimestamp),
        field(fit::lapField::startTime, 4, fit::baseUint32, summary.startTimestamp),
        field(fit::lapField::totalElapsedTime, 4, fit::baseUint32, summary.elapsedMs),
        field(fit::lapField::totalTimerTime, 4, fit::baseUint32, summary.elapsedMs),
        field(fit::lapField::totalDistance, 4, fit::baseUint32, summary.distance),
        field(fit::lapField::averageSpeed, 2, fit::baseUint16, summary.averageSpeed),
        field(fit::lapField::maximumSpeed, 2, fit::baseUint16, summary.maximumSpeed),
        field(fit::lapField::averagePower, 2, fit::baseUint16, summary.averagePower),
        field(fit::lapField::maximumPower, 2, fit::baseUint16, summary.maximumPower),
        field(fit::lapField::averageHeartRate, 1, fit::baseUint8, summary.averageHeartRate),
        field(fit::lapField::maximumHeartRate, 1, fit::baseUint8, summary.maximumHeartRate),
        field(fit::lapField::averageCadence, 1, fit::baseUint8, summary.averageCadence),
        field(fit::lapField::maximumCadence, 1, fit::baseUint8, summary.maximumCadence),
        field(fit::lapField::totalAscent, 2, fit::baseUint16, summary.totalAscent),
        field(fit::lapField::totalDescent, 2, fit::baseUint16, summary.totalDescent),
    };
}

// In hundredths of a percent with the flag in bit 15: a left share of 48 gives 52 * 100 = 5200, or
// 0x1450, and 0x9450 with the flag. A negative average means that no sample had a balance.
std::uint16_t sessionBalance(int averagePedalBalance)
{
    if (averagePedalBalance < 0)
        return fit::invalidUint16;
    const auto rightShare = static_cast<std::uint16_t>((100 - averagePedalBalance) * 100);
    return static_cast<std::uint16_t>((rightShare & fit::balance100Mask) | fit::balance100RightFlag);
}

std::array<FieldValue, 20> sessionFields(const FitSummary& summary, std::uint16_t lapCount)
{
    return {
        field(fit::timestampField, 4, fit::baseUint32, summary.endTimestamp),
        field(fit::sessionField::startTime, 4, fit::baseUint32, summary.startTimestamp),
        field(fit::sessionField::sport, 1, fit::baseEnum, sportCycling),
        field(fit::sessionField::subSport, 1, fit::baseEnum, subSportGeneric),
        field(fit::sessionField::totalElapsedTime, 4, fit::baseUint32, summary.elapsedMs),
        field(fit::sessionField::totalTimerTime, 4, fit::baseUint32, summary.elapsedMs),
        field(fit::sessionField::totalDistance, 4, fit::baseUint32, summary.distance),
        field(fit::sessionField::averageSpeed, 2, fit::baseUint16, summary.averageSpeed),
        field(fit::sessionField::maximumSpeed, 2, fit::baseUint16, summary.maximumSpeed),
        field(fit::sessionField::averagePower, 2, fit::baseUint16, summary.averagePower),
        field(fit::sessionField::maximumPower, 2, fit::baseUint16, summary.maximumPower),
        field(fit::sessionField::averageHeartRate, 1, fit::baseUint8, summary.averageHeartRate),
        field(fit::sessionField::maximumHeartRate, 1, fit::baseUint8, summary.maximumHeartRate),
        field(fit::sessionField::averageCadence, 1, fit::baseUint8, summary.averageCadence),
        field(fit::sessionField::maximumCadence, 1, fit::baseUint8, summary.maximumCadence),
        field(fit::sessionField::totalAscent, 2, fit::baseUint16, summary.totalAscent),
        field(fit::sessionField::totalDescent, 2, fit::baseUint16, summary.totalDescent),
        // Not the record's field 30: in a session that is the longitude of its bounding box,
        // which the services would read as a coordinate.
        field(fit::sessionField::leftRightBalance, 2, fit::baseUint16, sessionBalance(summary.averagePedalBalance)),
        field(fit::sessionField::numberOfLaps, 2, fit::baseUint16, lapCount),
        field(fit::sessionField::firstLapIndex, 2, fit::baseUint16, 0),
    };
}

std::array<FieldValue, 6> activityFields(const FitSummary& summary)
{
    return {
        field(fit::timestampField, 4, fit::baseUint32, summary.endTimestamp),
        field(fit::activityField::totalTimerTime, 4, fit::baseUint32, summary.elapsedMs),
        field(fit::activityField::numberOfSessions, 2, fit::baseUint16, 1),
        field(fit::activityField::type, 1, fit::baseEnum, activityTypeManual),
        field(fit::activityField::event, 1, fit::baseEnum, eventActivity),
        field(fit::activityField::eventType, 1, fit::baseEnum, eventTypeStop),
    };
}

void appendHrvMessages(QByteArray& buffer, const std::vector<std::uint16_t>& rrIntervals)
{
    FitFileWriter::writeDefinition(
        buffer, localHrv, fit::hrvMessage,
        {FitFieldDefinition{fit::hrvField::time, 2 * rrIntervalsPerHrvMessage, fit::baseUint16}});
    // Seven intervals make two messages: the first holds five, the second two followed by three
    // 0xFFFF, because the definition fixes the size at ten bytes and the gap has to read as "no
    // value".
    for (std::size_t i = 0; i < rrIntervals.size(); i += rrIntervalsPerHrvMessage) {
        buffer.append(static_cast<char>(localHrv));
        for (std::size_t k = i; k < i + rrIntervalsPerHrvMessage; ++k)
            appendLittleEndian(buffer, k < rrIntervals.size() ? rrIntervals[k] : fit::invalidUint16, 2);
    }
}

constexpr std::array<std::uint16_t, 16> crcTable = {
    0x0000, 0xCC01, 0xD801, 0x1400, 0xF001, 0x3C00, 0x2800, 0xE401,
    0xA001, 0x6C00, 0x7800, 0xB401, 0x5000, 0x9C01, 0x8801, 0x4400,
};

// Takes in the low nibble first, then the high one, each time shifting the sum down four bits and
// folding in the table entries of the nibble shifted out and of the data nibble.
constexpr std::uint16_t crcStep(std::uint16_t crc, std::uint8_t byte)
{
    std::uint16_t tmp = crcTable[crc & 0xF];
    crc = (crc >> 4) & 0x0FFF;
    crc = crc ^ tmp ^ crcTable[byte & 0xF];
    tmp = crcTable[crc & 0xF];
    crc = (crc >> 4) & 0x0FFF;
    return crc ^ tmp ^ crcTable[(byte >> 4) & 0xF];
}

// The same checksum a byte at a time: the nibble steps took half of encoding a long ride.
// The checksum is linear and reflected, so one byte's step is the byte folded into the low
// half of the sum, looked up, and the high half shifted down.
constexpr std::array<std::uint16_t, 256> crcByteTable = [] {
    // Starting from a sum of zero gives the contribution of the byte alone. Byte 1 gives 0xCC01
    // after its low nibble and 0x0CC0 ^ 0xCC01 = 0xC0C1 after the high one.
    std::array<std::uint16_t, 256> table{};
    for (int byte = 0; byte < 256; ++byte)
        table[std::size_t(byte)] = crcStep(0, std::uint8_t(byte));
    return table;
}();

} // namespace

std::uint32_t FitFileWriter::toFitTimestamp(const QDateTime& dateTime)
{
    return fit::toTimestamp(dateTime.toMSecsSinceEpoch());
}

// Clamps the range to the array: first = 10 and count = 100 over 20 bytes covers bytes 10 to 19,
// and a negative count covers none. An empty range returns 0.
std::uint16_t FitFileWriter::crc16(const QByteArray& bytes, qsizetype first, qsizetype count)
{
    const qsizetype begin = std::clamp<qsizetype>(first, 0, bytes.size());
    const qsizetype end = begin + std::clamp<qsizetype>(count, 0, bytes.size() - begin);
    std::uint16_t crc = 0;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    for (qsizetype i = begin; i < end; ++i)
        crc = std::uint16_t((crc >> 8) ^ crcByteTable[(crc ^ data[i]) & 0xFF]);
    return crc;
}

// Appends 6 + 3 * n bytes for n fields, 36 for the ten of a record. The layout holds for this
// local type until another definition takes the number.
void FitFileWriter::writeDefinition(QByteArray& buffer, std::uint8_t localType, std::uint16_t globalMessage,
                                    const std::vector<FitFieldDefinition>& fields)
{
    buffer.append(static_cast<char>(fit::definitionHeader | (localType & fit::localTypeMask)));
    buffer.append('\0'); // reserved
    buffer.append('\0'); // little-endian
    appendLittleEndian(buffer, globalMessage, 2);
    buffer.append(static_cast<char>(fields.size()));
    for (const FitFieldDefinition& definition : fields) {
        buffer.append(static_cast<char>(definition.number));
        buffer.append(static_cast<char>(definition.size));
        buffer.append(static_cast<char>(definition.baseType));
    }
}

// Time, distance, average speed and climbing reach up to end. The maxima and the averages of
// power, heart rate, cadence and balance come from samples alone, since end belongs to the next
// lap and is counted there.
FitSummary FitFileWriter::summarize(const QDateTime& startTime, const std::vector<ActivitySample>& samples,
                                    const ActivitySample* end)
{
    FitSummary summary;
    // Leaves before front(), back() and the division by the count, none of which is defined for an
    // empty run.
    if (samples.empty()) {
        summary.averageHeartRate = fit::invalidUint8;
        summary.maximumHeartRate = fit::invalidUint8;
        summary.averageCadence = fit::invalidUint8;
        return summary;
    }
    const std::int64_t startMsecs = startTime.toMSecsSinceEpoch();
    const ActivitySample& first = samples.front();
    const ActivitySample& last = end ? *end : samples.back();
    summary.startTimestamp = sampleTimestamp(startMsecs, first);
    summary.endTimestamp = sampleTimestamp(startMsecs, last);

    // Samples out of order give 0 rather than a negative span that would turn into a huge unsigned
    // one. The cap keeps the stored time below the invalid pattern.
    const std::int64_t elapsedMs = std::max<std::int64_t>(0, last.timeMs() - first.timeMs());
    summary.elapsedMs = static_cast<std::uint32_t>(std::min<std::int64_t>(elapsedMs, fit::invalidUint32 - 1));
    // The difference of the records' distances as they stand in the file, each rounded
    // to the centimetre, so that the laps' distances sum to the session's exactly.
    const std::uint32_t firstDistance = limitToUint32(first.distanceTravelled() * fit::distanceScale);
    const std::uint32_t lastDistance = limitToUint32(last.distanceTravelled() * fit::distanceScale);
    summary.distance = lastDistance > firstDistance ? lastDistance - firstDistance : 0;
    const double distance = static_cast<double>(summary.distance) / fit::distanceScale;
    const double elapsedSeconds = static_cast<double>(elapsedMs) / 1000.0;
    // 250 m in 20 s is 12.5 m/s, stored as 12500. A single sample without an end has no duration
    // and gives 0 instead of a division by zero.
    summary.averageSpeed = elapsedSeconds > 0.0 ? fit::clampToUint16(distance / elapsedSeconds * fit::speedScale) : 0;

    double maximumSpeed = 0.0;
    double powerSum = 0.0;
    int maximumPower = 0;
    double ascent = 0.0;
    double descent = 0.0;
    // Heights of 100, 103 and 101 m give an ascent of 3 and a descent of 2. The totals are rounded
    // only after the loop, so that small steps still add up.
    const auto climb = [&ascent, &descent](const ActivitySample& from, const ActivitySample& to) {
        const double change = to.altitude() - from.altitude();
        if (change > 0.0)
            ascent += change;
        else if (change < 0.0)
            descent -= change;
    };
    double heartRateSum = 0.0;
    std::int64_t heartRateCount = 0;
    int maximumHeartRate = 0;
    double cadenceSum = 0.0;
    int maximumCadence = 0;
    double balanceSum = 0.0;
    std::int64_t balanceCount = 0;
    const ActivitySample* previous = nullptr;
    for (const ActivitySample& sample : samples) {
        maximumSpeed = std::max(maximumSpeed, sample.speed());
        // Missing power counts as 0 and the sample still divides: 200, -1 and 100 W average 100.
        // Cadence is handled the same way below.
        powerSum += std::max(0, sample.power());
        maximumPower = std::max(maximumPower, sample.power());
        // Heart rate averages only the samples with a reading, so 120, 0 and 140 give 130;
        // dropouts would otherwise pull the figure down.
        if (sample.heartRate() > 0) {
            heartRateSum += sample.heartRate();
            ++heartRateCount;
            maximumHeartRate = std::max(maximumHeartRate, sample.heartRate());
        }
        cadenceSum += std::max(0, sample.cadence());
        maximumCadence = std::max(maximumCadence, sample.cadence());
        if (sample.pedalBalance() >= 0) {
            balanceSum += sample.pedalBalance();
            ++balanceCount;
        }
        if (previous)
            climb(*previous, sample);
        previous = &sample;
    }
    // The climb from a lap's last sample up to where the next lap starts is ridden in
    // this lap.
    if (end)
        climb(samples.back(), *end);
    const auto count = static_cast<std::int64_t>(samples.size());
    summary.maximumSpeed = fit::clampToUint16(maximumSpeed * fit::speedScale);
    // A glitching power meter can report more than 16 bits hold; the average is limited
    // like the maximum rather than wrapping round to a small figure.
    summary.averagePower = limitToUint16(roundedMean(powerSum, count));
    summary.maximumPower = limitToUint16(maximumPower);
    summary.totalAscent = fit::clampToUint16(std::round(ascent));
    summary.totalDescent = fit::clampToUint16(std::round(descent));
    summary.averageHeartRate =
        heartRateCount > 0 ? limitToUint8(roundedMean(heartRateSum, heartRateCount)) : fit::invalidUint8;
    summary.maximumHeartRate = heartRateCount > 0 ? limitToUint8(maximumHeartRate) : fit::invalidUint8;
    summary.averageCadence = limitToUint8(roundedMean(cadenceSum, count));
    summary.maximumCadence = limitToUint8(maximumCadence);
    summary.averagePedalBalance =
        balanceCount > 0 ? static_cast<int>(roundedMean(balanceSum, balanceCount)) : -1;
    return summary;
}

QByteArray FitFileWriter::encode(const ActivityFile& activity)
{
    const std::vector<ActivitySample> samples = activity.allSamples();
    if (samples.empty())
        return QByteArray();

    const QDateTime& startTime = activity.startTime();
    const std::int64_t startMsecs = startTime.toMSecsSinceEpoch();
    const FitSummary summary = summarize(startTime, samples);

    QByteArray messages;
    // HRV messages take 11 bytes for five intervals, so 3 bytes for each interval covers them; the
    // 1024 leaves room for definitions and summaries. The buffer still grows if this falls short.
    messages.reserve(static_cast<qsizetype>(samples.size()) * recordSize + 1024
                     + static_cast<qsizetype>(activity.rrIntervals().size()) * 3);

    const auto fileId = fileIdFields(toFitTimestamp(startTime));
    writeDefinition(messages, localFileId, fit::fileIdMessage, definitionsOf(fileId));
    appendData(messages, localFileId, fileId);

    const auto start = eventFields(summary.startTimestamp, eventTypeStart);
    writeDefinition(messages, localEvent, fit::eventMessage, definitionsOf(start));
    appendData(messages, localEvent, start);

    writeDefinition(messages, localRecord, fit::recordMessage, definitionsOf(recordFields(0, ActivitySample())));
    for (const ActivitySample& sample : samples)
        appendData(messages, localRecord, recordFields(startMsecs, sample));

    appendData(messages, localEvent, eventFields(summary.endTimestamp, eventTypeStopAll));

    if (!activity.rrIntervals().empty())
        appendHrvMessages(messages, activity.rrIntervals());

    // The ride's summary lends only its layout here; the values come from each lap in the loop.
    writeDefinition(messages, localLap, fit::lapMessage, definitionsOf(lapFields(summary)));
    std::uint16_t lapCount = 0;
    for (const ActivityLap& lap : activityLaps(activity)) {
        // With lap.next as its end, a lap whose last sample is at 9.9 km gets 10 km if the next
        // lap starts there.
        appendData(messages, localLap, lapFields(summarize(startTime, *lap.samples, lap.next)));
        ++lapCount;
    }

    const auto session = sessionFields(summary, std::max<std::uint16_t>(lapCount, 1));
    writeDefinition(messages, localSession, fit::sessionMessage, definitionsOf(session));
    appendData(messages, localSession, session);

    const auto closing = activityFields(summary);
    writeDefinition(messages, localActivity, fit::activityMessage, definitionsOf(closing));
    appendData(messages, localActivity, closing);

    QByteArray file;
    file.reserve(fit::headerSize + messages.size() + fit::crcSize);
    file.append(static_cast<char>(fit::headerSize));
    file.append(static_cast<char>(fit::protocolVersion));
    appendLittleEndian(file, fit::profileVersion, 2);
    // The length of the messages alone, without the header and the closing checksum; a reader
    // finds the end of the data by it.
    appendLittleEndian(file, static_cast<std::uint64_t>(messages.size()), 4);
    file.append(".FIT", 4);
    // Covers the 12 bytes written so far, 1 + 1 + 2 + 4 + 4, and is computed before its own two
    // bytes are appended.
    appendLittleEndian(file, crc16(file, 0, 12), 2);
    file.append(messages);
    // Runs from the first header byte to the last message, the header's own checksum included, so
    // nothing before it may change afterwards.
    appendLittleEndian(file, crc16(file, 0, file.size()), 2);
    return file;
}

// A null device gives false as well. An error makes write return -1, which never equals the size.
// The device is neither opened, flushed nor closed here.
bool FitFileWriter::writeFit(const ActivityFile& activity, QIODevice* device)
{
    if (!device)
        return false;
    const QByteArray bytes = encode(activity);
    if (bytes.isEmpty())
        return false;
    return device->write(bytes) == bytes.size();
}

} // namespace velorin::importer
