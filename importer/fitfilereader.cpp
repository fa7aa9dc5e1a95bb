/*
 * Decodes the bytes of a FIT file and builds a ride from them. decodeFit walks the messages in
 * order and remembers the latest definition for each local type, since a data message can be read
 * only with the definition before it. The records, laps and creation time it collects go to
 * segmentsOf, which divides the records among the laps and turns them into samples. The
 * file-reading entry points all lead through fitActivityFromBytes, which logs refused readings and
 * sets the start time. Damage ends the decoding early but keeps what was read until then.
 */
#include "importer/fitfilereader.h"

#include "core/logging.h"
#include "importer/fitprotocol.h"
#include "importer/stationarylaps.h"
#include "model/readingbounds.h"

#include <QFile>
#include <QGeoCoordinate>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

namespace velorin::importer {

using model::ActivitySample;

namespace {

// The header byte, a reserved byte, the byte order, two bytes of message number and the field
// count.
constexpr int definitionHeaderSize = 6;
// Number, size and base type of a field; the type byte is stepped over, not read.
constexpr int fieldDefinitionSize = 3;
constexpr int coordinateSize = 4;
// One below the marker for an invalid value, so the marker itself is refused as a time too.
constexpr std::uint64_t largestTimestamp = fit::invalidUint32 - 1;

// Without the cast a byte of 0x80 or more could become negative where char is signed, and would
// spoil the value it is combined into. The position is not checked here; callers must have done
// so.
std::uint8_t byteAt(const QByteArray& bytes, qsizetype position)
{
    return static_cast<std::uint8_t>(bytes[position]);
}

std::uint64_t unsignedValue(const QByteArray& bytes, qsizetype position, int size, bool littleEndian)
{
    // Comparing the size with the bytes left, rather than adding it to the position, keeps the sum
    // from overflowing.
    if (size <= 0 || position < 0 || size > bytes.size() - position)
        return 0;
    std::uint64_t value = 0;
    if (littleEndian) {
        // Starts at the most significant byte and works down: the bytes E8 03 give 0x03E8, which
        // is 1000. At most the first eight bytes count.
        for (int i = std::min(size, 8) - 1; i >= 0; --i)
            value = (value << 8) | byteAt(bytes, position + i);
    } else {
        // Here the most significant byte comes first: 03 E8 gives 1000. In a field longer than
        // eight bytes the leading ones are shifted out, so the last eight remain.
        for (int i = 0; i < size; ++i)
            value = (value << 8) | byteAt(bytes, position + i);
    }
    return value;
}

// A value whose bytes would reach past the end of the file is absent.
std::optional<std::uint64_t> valueAt(const QByteArray& bytes, qsizetype position, int size, bool littleEndian)
{
    if (position < 0 || size > bytes.size() - position)
        return std::nullopt;
    return unsignedValue(bytes, position, size, littleEndian);
}

// FIT times are 32-bit. A wider field holding more is no time at all, and would let the
// arithmetic on times run out of range.
std::optional<std::int64_t> timeAt(const QByteArray& bytes, qsizetype position, int size, bool littleEndian)
{
    const auto value = valueAt(bytes, position, size, littleEndian);
    if (!value || *value > largestTimestamp)
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

// The rider's left share in percent of a record's balance byte. The low seven bits are one
// leg's share: the right leg's when the right flag is set (as this program writes it),
// otherwise the left leg's as it stands. A share above 100 % is no balance at all.
int leftShareOfBalance(std::uint64_t value)
{
    const int share = static_cast<int>(value & fit::balancePercentMask);
    // -1 is also the starting value in the record, so an impossible share looks the same as an
    // absent one.
    if (share > 100)
        return -1;
    // A share of 48 gives 52 for the left leg when the right flag is set, and 48 when it is clear.
    return (value & fit::balanceRightFlag) ? 100 - share : share;
}

// Stores one field of a record message. The offset is the field's first byte, and a value that is
// absent or invalid leaves the record's starting value in place.
void readRecordField(const QByteArray& bytes, qsizetype offset, const FitMessageDefinition::Field& field,
                     bool littleEndian, FitRecordValues& record, int& refused)
{
    // A reading no rider gives (a definition may make a field of any size) is none, as
    // an absent one: a competitor's 65,534 W would stand in the ranking as written.
    const auto reading = [&refused](model::Reading kind, std::uint64_t value, int& target) {
        // Compared as 64-bit unsigned before narrowing, so a huge value cannot wrap into a small
        // or negative int and pass the bound.
        if (value <= std::uint64_t(model::readingBound(kind)))
            target = static_cast<int>(value);
        else
            ++refused;
    };
    if (field.number == fit::recordField::positionLatitude || field.number == fit::recordField::positionLongitude) {
        const auto value = valueAt(bytes, offset, coordinateSize, littleEndian);
        // The value was read as unsigned, so the signed marker is cast to the same 32-bit pattern
        // before they are compared.
        if (!value || *value == static_cast<std::uint32_t>(fit::invalidSint32))
            return;
        // Going through 32 bits restores the sign, which southern latitudes and western longitudes
        // need: 0xC0000000 becomes -1073741824 semicircles, or -90 degrees.
        const double degrees = fit::fromSemicircles(static_cast<std::int32_t>(static_cast<std::uint32_t>(*value)));
        if (field.number == fit::recordField::positionLatitude) {
            record.latitude = degrees;
            record.hasPosition = true;
        } else {
            record.longitude = degrees;
        }
        return;
    }
    // Handled apart from the switch because times have their own upper limit and stay 64-bit.
    if (field.number == fit::timestampField) {
        if (const auto time = timeAt(bytes, offset, field.size, littleEndian))
            record.timestamp = *time;
        return;
    }
    const auto value = valueAt(bytes, offset, field.size, littleEndian);
    if (!value)
        return;
    const std::uint64_t v = *value;
    switch (field.number) {
    case fit::recordField::altitude:
        // The invalid marker must be tested on the raw value; once scaled it would look like an
        // ordinary altitude. The same holds for distance and speed below.
        if (v != fit::invalidUint16)
            record.altitude = fit::decodeAltitude(v);
        break;
    case fit::recordField::heartRate:
        // The marker is filtered out before the bound is applied, so a sensor that reports nothing
        // is not counted as a refused reading.
        if (v != fit::invalidUint8)
            reading(model::Reading::HeartRate, v, record.heartRate);
        break;
    case fit::recordField::cadence:
        if (v != fit::invalidUint8)
            reading(model::Reading::Cadence, v, record.cadence);
        break;
    case fit::recordField::distance:
        if (v != fit::invalidUint32)
            record.distance = static_cast<double>(v) / fit::distanceScale;
        break;
    case fit::recordField::speed:
        if (v != fit::invalidUint16)
            record.speed = static_cast<double>(v) / fit::speedScale;
        break;
    case fit::recordField::power:
        if (v != fit::invalidUint16)
            reading(model::Reading::Power, v, record.power);
        break;
    case fit::recordField::leftRightBalance:
        if (v != fit::invalidUint8)
            record.pedalBalance = leftShareOfBalance(v);
        break;
    default:
        break;
    }
}

// Reads the message whose header byte is at position. The caller has already checked that the
// whole body lies within the file. Messages other than records, laps and file ids are ignored
// here, and the caller steps over them by their size.
void readDataMessage(const QByteArray& bytes, qsizetype position, const FitMessageDefinition& definition,
                     FitDecodeResult& result)
{
    const bool little = definition.littleEndian;
    qsizetype offset = position + 1;
    switch (definition.globalMessageNumber) {
    case fit::recordMessage: {
        FitRecordValues record;
        for (const auto& field : definition.fields) {
            readRecordField(bytes, offset, field, little, record, result.refusedReadings);
            // Fields carry no position of their own, so the offset must move past unknown and
            // invalid ones too; otherwise every later field would be read from the wrong place.
            offset += field.size;
        }
        result.records.push_back(record);
        break;
    }
    // Both bounds are optional: one that is missing stays -1, and segmentsOf then leaves the lap
    // open on that side.
    case fit::lapMessage: {
        FitLapBounds lap;
        for (const auto& field : definition.fields) {
            if (field.number == fit::lapField::startTime) {
                if (const auto time = timeAt(bytes, offset, field.size, little))
                    lap.startTime = *time;
            } else if (field.number == fit::timestampField) {
                if (const auto time = timeAt(bytes, offset, field.size, little))
                    lap.timestamp = *time;
            }
            offset += field.size;
        }
        result.laps.push_back(lap);
        break;
    }
    case fit::fileIdMessage:
        for (const auto& field : definition.fields) {
            if (field.number == fit::fileIdField::timeCreated) {
                // With several file id messages the last valid creation time stands.
                if (const auto time = timeAt(bytes, offset, field.size, little))
                    result.timeCreated = *time;
            }
            offset += field.size;
        }
        break;
    default:
        break;
    }
}

// Reads the definition message at position; the position of the next message, or nothing
// when the definition runs past the end of the file.
std::optional<qsizetype> readDefinition(const QByteArray& bytes, qsizetype position,
                                        FitMessageDefinition& definition)
{
    const qsizetype size = bytes.size();
    // Covers the fixed part, so the reads up to position + 5 below need no check of their own.
    if (definitionHeaderSize > size - position)
        return std::nullopt;
    const std::uint8_t header = byteAt(bytes, position);
    // Must come before the message number, which is stored in the byte order given here.
    definition.littleEndian = byteAt(bytes, position + 2) == 0;
    definition.globalMessageNumber = static_cast<int>(unsignedValue(bytes, position + 3, 2, definition.littleEndian));
    const int fieldCount = byteAt(bytes, position + 5);
    qsizetype next = position + definitionHeaderSize;
    // A field count larger than the rest of the file can hold ends the loop early, before a read
    // past the end.
    for (int i = 0; i < fieldCount && fieldDefinitionSize <= size - next; ++i) {
        const FitMessageDefinition::Field field{byteAt(bytes, next), byteAt(bytes, next + 1)};
        definition.fields.push_back(field);
        // Adds to the sizes already there, so the definition passed in must be a fresh one. Fields
        // of 4, 2 and 1 bytes and a developer field of 2 make a data size of 9.
        definition.dataSize += field.size;
        next += fieldDefinitionSize;
    }
    // Developer fields are not decoded, but their sizes must be counted, or the next message would
    // be looked for in the middle of this one.
    if (header & fit::developerDataFlag) {
        if (next >= size)
            return std::nullopt;
        const int developerFieldCount = byteAt(bytes, next);
        ++next;
        for (int i = 0; i < developerFieldCount && fieldDefinitionSize <= size - next; ++i) {
            // The second byte of an entry is the size, as with the ordinary fields.
            definition.dataSize += byteAt(bytes, next + 1);
            next += fieldDefinitionSize;
        }
    }
    return next;
}

ActivityFile emptyActivity()
{
    return ActivityFile();
}

// The records of one segment, in file order, that become samples: each must be later than
// the one before it.
ActivitySegment segmentOf(std::span<const std::size_t> recordIndices, const FitDecodeResult& decoded,
                          std::int64_t first, double startDistance, const ActivitySample& prototype)
{
    ActivitySegment segment;
    segment.trigger = ActivitySegment::LOCATION;
    // Room for the largest possible number of samples, so that adding them does not move those
    // already built.
    segment.samples.reserve(recordIndices.size());
    std::int64_t previousTime = std::numeric_limits<std::int64_t>::min();
    for (const std::size_t index : recordIndices) {
        const FitRecordValues& record = decoded.records[index];
        // Times 10, 11, 11, 9, 12 leave samples at 10, 11 and 12. The first record is taken
        // whatever its time.
        if (!segment.samples.empty() && record.timestamp <= previousTime)
            continue;
        previousTime = record.timestamp;
        // Built where it stays: a sample holds a shared coordinate, and every copy or
        // temporary of it costs a reference count.
        ActivitySample& sample = segment.samples.emplace_back(prototype);
        // Times count from the first record of the ride, not of the segment, so all segments share
        // one time axis: with a first time of 1000, a record at 1005 stands at 5000 ms.
        sample.setTimeMs((record.timestamp - first) * 1000)
            .setAltitude(record.altitude)
            .setSpeed(record.speed)
            .setCadence(record.cadence)
            .setHeartRate(record.heartRate)
            .setPower(record.power)
            .setPedalBalance(record.pedalBalance)
            .setDistanceTravelled(record.distance)
            .setDistanceOnTrack(startDistance + record.distance);
        // A record without a position leaves the sample with the prototype's, rather than placing
        // it at 0, 0.
        if (record.hasPosition)
            sample.setGeoPosition(GeoPosition(0.0, GeoPosition::noBearing,
                                              QGeoCoordinate(record.latitude, record.longitude)));
    }
    return segment;
}

// Divides the records among the laps, or puts them in one segment when no lap holds any. The
// decoded records must not be empty, as the first one sets the zero of the time axis.
std::vector<ActivitySegment> segmentsOf(const FitDecodeResult& decoded, const QString& path, double startDistance)
{
    const std::int64_t first = decoded.records.front().timestamp;
    // One reading moment for every sample, as if they were all made at once.
    const ActivitySample prototype;

    // Indices into the records, in file order; sorting and dividing them moves no record.
    std::vector<std::size_t> inTime;
    inTime.reserve(decoded.records.size());
    for (std::size_t i = 0; i < decoded.records.size(); ++i) {
        // An earlier record would get a negative time in the ride, so it is left out.
        if (decoded.records[i].timestamp >= first)
            inTime.push_back(i);
    }

    std::vector<ActivitySegment> segments;
    if (!decoded.laps.empty()) {
        // Laps are matched against the records in time order, so that a file of many laps
        // costs a search per lap rather than a pass over all records.
        const auto earlier = [&](std::size_t a, std::size_t b) {
            return decoded.records[a].timestamp < decoded.records[b].timestamp;
        };
        // Nearly every file records in time order: then the file order is the time order,
        // and a lap's records, a stretch of it, need no sorting either.
        const bool inOrder = std::is_sorted(inTime.begin(), inTime.end(), earlier);
        std::vector<std::size_t> sorted;
        if (!inOrder) {
            sorted = inTime;
            // Stable, so records with the same time keep their file order.
            std::stable_sort(sorted.begin(), sorted.end(), earlier);
        }
        // Refers to one of two vectors that both outlive the loop; the copy is made just for files
        // that are out of order.
        const std::vector<std::size_t>& byTime = inOrder ? inTime : sorted;
        const auto timeOf = [&](std::size_t index) { return decoded.records[index].timestamp; };
        // Honest laps share at most their bounds, so all laps together hold hardly more
        // records than the file. Laps overlapping beyond that would multiply the samples
        // without end.
        const std::size_t budget = 2 * inTime.size() + decoded.laps.size();
        std::size_t used = 0;
        for (std::size_t lapIndex = 0; lapIndex < decoded.laps.size(); ++lapIndex) {
            const FitLapBounds& lap = decoded.laps[lapIndex];
            // A lap ends where the next one starts: the record on that common bound is the
            // next lap's first, and would otherwise stand twice in the ride.
            const bool nextStartsAtEnd = lap.timestamp >= 0 && lapIndex + 1 < decoded.laps.size()
                && decoded.laps[lapIndex + 1].startTime == lap.timestamp;
            // A lap without a start begins at the first record, and one without an end runs to the
            // last.
            auto begin = byTime.begin();
            auto end = byTime.end();
            // A binary search, which is why byTime has to be in ascending order.
            if (lap.startTime >= 0)
                begin = std::partition_point(begin, end, [&](std::size_t i) { return timeOf(i) < lap.startTime; });
            if (lap.timestamp >= 0) {
                // Searching from begin keeps end from falling before it, so a lap that ends before
                // it starts is empty and the count below is not negative. For laps 100 to 200 and
                // 200 to 300, the record at 200 goes to the second.
                end = std::partition_point(begin, end, [&](std::size_t i) {
                    return nextStartsAtEnd ? timeOf(i) < lap.timestamp : timeOf(i) <= lap.timestamp;
                });
            }
            const auto count = static_cast<std::size_t>(end - begin);
            // used stays at or below budget, so the unsigned subtraction cannot wrap.
            if (count > budget - used) {
                qCWarning(lcRide, "FIT file [%s]: laps overlap; lap %d and the ones after it ignored.",
                          path.toLocal8Bit().constData(), int(lapIndex) + 1);
                break;
            }
            used += count;
            std::span<const std::size_t> members(begin, end);
            std::vector<std::size_t> inFileOrder;
            if (!inOrder) {
                // The indices are positions in the file, so sorting them by value restores file
                // order, which segmentOf expects when it drops records that step back in time.
                inFileOrder.assign(begin, end);
                std::sort(inFileOrder.begin(), inFileOrder.end());
                // The span now points into inFileOrder, which must live until segmentOf has
                // returned.
                members = inFileOrder;
            }
            ActivitySegment segment = segmentOf(members, decoded, first, startDistance, prototype);
            // A lap with no records makes no segment.
            if (!segment.samples.empty())
                segments.push_back(std::move(segment));
        }
    }
    // Reached without laps and also when no lap held a record, for instance when lap times and
    // record times do not meet; the ride is then kept whole.
    if (segments.empty())
        segments.push_back(segmentOf(inTime, decoded, first, startDistance, prototype));
    return segments;
}

} // namespace

std::uint64_t readFitValue(const QByteArray& bytes, int position, int size, bool littleEndian)
{
    return unsignedValue(bytes, position, size, littleEndian);
}

FitDecodeResult decodeFit(const QByteArray& bytes)
{
    FitDecodeResult result;
    const qsizetype size = bytes.size();
    // Makes the header reads below stay within the bytes; an empty file ends here as well.
    if (size < fit::headerSize)
        return result;
    if (bytes.mid(8, 4) != QByteArrayLiteral(".FIT")) {
        qCWarning(lcRide) << "FIT file missing .FIT signature";
        return result;
    }
    // The first byte states the header's length; anything but the long form is taken as the short
    // one.
    const qsizetype headerSize = byteAt(bytes, 0) == fit::headerSize ? fit::headerSize : fit::shortHeaderSize;
    // The length in the file header is little-endian, whatever order the messages use.
    const auto dataSize = static_cast<qsizetype>(unsignedValue(bytes, 4, 4, true));
    // The stated length may be wrong, so the file's real size is the upper limit. Bytes after the
    // data, such as the closing checksum, are not taken for messages.
    const qsizetype end = std::min(headerSize + dataSize, size);

    // One slot per local type, 0 to 15, empty until a definition message fills it.
    std::array<std::optional<FitMessageDefinition>, 16> definitions;
    qsizetype position = headerSize;
    while (position < end) {
        const std::uint8_t header = byteAt(bytes, position);
        // Must be tested first, because in this form the other header bits hold a local type and a
        // time offset, not flags. The message is stepped over without being decoded.
        if (header & fit::compressedTimestampHeader) {
            // Bits 5 and 6 hold the local type, so only the slots 0 to 3 can be named: 0xA0
            // shifted by 5 is 5, and masked with 3 gives slot 1.
            const auto& definition = definitions[(header >> 5) & 0x3];
            // Without a definition the length of the message is unknown, and with it the start of
            // everything after, so decoding stops.
            if (!definition)
                break;
            position += 1 + definition->dataSize;
            continue;
        }
        if (header & fit::definitionHeader) {
            FitMessageDefinition definition;
            const auto next = readDefinition(bytes, position, definition);
            if (!next)
                break;
            // Replaces an earlier definition of the same local type; data messages from here on
            // follow the new one.
            definitions[header & fit::localTypeMask] = std::move(definition);
            position = *next;
            continue;
        }
        const auto& definition = definitions[header & fit::localTypeMask];
        if (!definition)
            break;
        const qsizetype next = position + 1 + definition->dataSize;
        // A message cut off by the end of the file is dropped whole. This check is what lets
        // readDataMessage step through the fields without one.
        if (next > size)
            break;
        readDataMessage(bytes, position, *definition, result);
        position = next;
    }
    return result;
}

ActivityFile fitActivityFromBytes(const QByteArray& bytes, const QString& path, double startDistance,
                                  const QString& name, const QString& description)
{
    const FitDecodeResult decoded = decodeFit(bytes);
    // Also protects the uses of the first record below and in segmentsOf.
    if (decoded.records.empty()) {
        qCWarning(lcRide, "FIT file [%s] contained no records.", path.toLocal8Bit().constData());
        return emptyActivity();
    }
    if (decoded.refusedReadings > 0)
        qCWarning(lcRide, "FIT file [%s]: %d readings no rider gives refused.", path.toLocal8Bit().constData(),
                  decoded.refusedReadings);
    const std::int64_t first = decoded.records.front().timestamp;
    // The creation time in the file id comes first and the first record's time stands in for it.
    // Sample times count from the first record in either case.
    const QDateTime startTime = fit::fromTimestamp(decoded.timeCreated > 0 ? decoded.timeCreated : first);
    std::vector<ActivitySegment> segments = segmentsOf(decoded, path, startDistance);
    // Needs the finished list of segments, so it runs after the division into laps and before the
    // list is moved into the activity.
    classifyStationaryLaps(segments);
    ActivityFile activity(name, description, startTime, true);
    activity.setSegments(std::move(segments));
    return activity;
}

ActivityFile readFitActivity(const QString& path, double startDistance, const QString& name,
                             const QString& description)
{
    qCDebug(lcRide) << "Trying to open FIT file" << path;
    QFile file(path);
    if (!file.exists()) {
        qCWarning(lcRide, "FIT file [%s] does not exist.", path.toLocal8Bit().constData());
        return emptyActivity();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRide, "Cannot open FIT file [%s] for reading.", path.toLocal8Bit().constData());
        return emptyActivity();
    }
    return fitActivityFromBytes(file.readAll(), path, startDistance, name, description);
}

ActivityFile readActivityFile(const ActivitySummary& summary)
{
    QString path = summary.activityFilePath();
    // Both endings have four characters, so "ride.TCX" becomes "ride.fit".
    if (path.endsWith(QLatin1String(".tcx"), Qt::CaseInsensitive))
        path = path.chopped(4) + QLatin1String(".fit");
    return readFitActivity(path, summary.startDistance(), summary.rideName(), summary.courseName());
}

RideFileSamples readFitRideFile(const QString& path, double startDistance)
{
    // Name and description stay empty because just the start time and the samples are passed on.
    const ActivityFile activity = readFitActivity(path, startDistance, QString(), QString());
    return RideFileSamples{activity.startTime(), activity.allSamples()};
}

} // namespace velorin::importer
