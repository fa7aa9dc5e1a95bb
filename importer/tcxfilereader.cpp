#include "importer/tcxfilereader.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/stationarylaps.h"
#include "importer/trackbuilder.h"
#include "importer/xmlhelpers.h"
#include "model/readingbounds.h"

#include <QBuffer>
#include <QFile>
#include <QGeoCoordinate>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velorin::importer {

using model::ActivitySample;

namespace {

// What one activity's reading carries from trackpoint to trackpoint.
struct TcxReading {
    QXmlStreamReader& reader;
    double startDistance = 0.0;
    // The first valid trackpoint time of the activity; sample times count from it.
    QDateTime reference;
    // Readings no rider gives, told once for the document: the first of them, and how many.
    QString firstRefused;
    int refused = 0;
    // Whether the trackpoint being read gave its distance.
    bool distanceGiven = false;
    // The last trackpoint kept that gave its distance: its time and distance.
    std::optional<std::pair<std::int64_t, double>> lastDistance;

    // The reading when a rider gives it; otherwise none, noted.
    int bounded(model::Reading kind, int value, int none, const char* name)
    {
        if (model::withinReadingBound(kind, value))
            return value;
        note(name, value);
        return none;
    }
    void note(const char* name, double value)
    {
        if (refused++ == 0)
            firstRefused = QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(value);
    }

    // Whether the trackpoint is one a ride passes: at a height within reason, and at a
    // distance from 0 on that no ride reaches faster than any ground speed, since the start
    // or since the last trackpoint kept. A damaged distance far ahead is left out alone, and
    // the ride goes on behind it, as a damaged height is; the next trackpoints are not
    // judged by it.
    bool withinReason(const ActivitySample& sample)
    {
        if (std::abs(sample.altitude()) > track::maximumAltitudeMetres) {
            note("altitude", sample.altitude());
            return false;
        }
        if (!distanceGiven)
            return true;
        const double distance = sample.distanceTravelled();
        double farthest = farthestRide;
        if (lastDistance) {
            const double seconds = double(sample.timeMs() - lastDistance->first) / 1000.0;
            farthest = std::min(farthest, lastDistance->second + track::maximumGroundSpeed * seconds);
        }
        if (distance < 0.0 || distance > farthest) {
            note("distance", distance);
            return false;
        }
        lastDistance = {sample.timeMs(), distance};
        return true;
    }

    // The farthest a ride goes: the longest ride at the highest ground speed.
    static constexpr double farthestRide =
        track::maximumGroundSpeed * double(track::maximumTrackSpanMilliseconds) / 1000.0;
};

// Text that is not a number, "nan" and "inf" among it, reads as 0.
double decimal(const QString& text)
{
    return util::numberFromText(text).value_or(0.0);
}

// Only whole numbers: "85.0" reads as 0 like any other text that is not one.
int integer(const QString& text)
{
    return util::wholeNumberFromText<int>(text).value_or(0);
}

QString elementText(QXmlStreamReader& reader)
{
    return reader.readElementText();
}

void readTcxPosition(QXmlStreamReader& reader, ActivitySample& sample)
{
    double latitude = 0.0;
    double longitude = 0.0;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("LatitudeDegrees"))
            latitude = decimal(elementText(reader));
        else if (reader.name() == QLatin1String("LongitudeDegrees"))
            longitude = decimal(elementText(reader));
        else
            reader.skipCurrentElement();
    }
    sample.setGeoPosition(GeoPosition(0.0, GeoPosition::noBearing, QGeoCoordinate(latitude, longitude)));
}

void readTcxHeartRate(TcxReading& reading, ActivitySample& sample)
{
    QXmlStreamReader& reader = reading.reader;
    while (reader.readNextStartElement()) {
        // Files of earlier versions wrote -1 for a ride without a strap: no reading.
        if (reader.name() == QLatin1String("Value"))
            sample.setHeartRate(reading.bounded(model::Reading::HeartRate, std::max(0, integer(elementText(reader))), 0,
                                                "heart rate"));
        else
            reader.skipCurrentElement();
    }
}

void readTcxExtensions(TcxReading& reading, ActivitySample& sample)
{
    QXmlStreamReader& reader = reading.reader;
    sample.setSpeed(0.0);
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("TPX")) {
            reader.skipCurrentElement();
            continue;
        }
        while (reader.readNextStartElement()) {
            if (reader.name() == QLatin1String("Speed")) {
                const double speed = decimal(elementText(reader));
                if (speed >= 0.0 && speed <= track::maximumGroundSpeed)
                    sample.setSpeed(speed);
                else
                    reading.note("speed", speed);
            } else if (reader.name() == QLatin1String("Watts")) {
                sample.setPower(reading.bounded(model::Reading::Power, integer(elementText(reader)), -1, "power"));
            } else {
                reader.skipCurrentElement();
            }
        }
    }
}

ActivitySample readTcxTrackpoint(TcxReading& reading)
{
    QXmlStreamReader& reader = reading.reader;
    // A trackpoint without cadence or watts had no reading of them, as the ride records it.
    ActivitySample sample;
    sample.setCadence(-1).setPower(-1);
    reading.distanceGiven = false;
    while (reader.readNextStartElement()) {
        const QStringView name = reader.name();
        if (name == QLatin1String("Time")) {
            const QDateTime time = parseTcxTime(reader);
            if (reading.reference.isValid()) {
                sample.setTimeMs(time.isValid() ? reading.reference.msecsTo(time) : 0);
            } else {
                reading.reference = time;
                sample.setTimeMs(0);
            }
        } else if (name == QLatin1String("AltitudeMeters")) {
            sample.setAltitude(decimal(elementText(reader)));
        } else if (name == QLatin1String("DistanceMeters")) {
            const double distance = decimal(elementText(reader));
            sample.setDistanceTravelled(distance).setDistanceOnTrack(distance + reading.startDistance);
            reading.distanceGiven = true;
        } else if (name == QLatin1String("Cadence")) {
            sample.setCadence(reading.bounded(model::Reading::Cadence, integer(elementText(reader)), -1, "cadence"));
        } else if (name == QLatin1String("HeartRateBpm")) {
            readTcxHeartRate(reading, sample);
        } else if (name == QLatin1String("Extensions")) {
            readTcxExtensions(reading, sample);
        } else if (name == QLatin1String("Position")) {
            readTcxPosition(reader, sample);
        } else {
            reader.skipCurrentElement();
        }
    }
    return sample;
}

// The lap's start tag is recognised in any letter case, so its end is matched by the name
// the file opened it with: waiting for "Lap" exactly would run every later trackpoint of a
// file that writes "lap" into this one lap.
ActivitySegment readTcxLap(TcxReading& reading)
{
    QXmlStreamReader& reader = reading.reader;
    const QString lapTag = reader.name().toString();
    ActivitySegment segment;
    segment.trigger = ActivitySegment::LOCATION;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (isXmlEndElementExactly(token, reader, lapTag))
            break;
        if (isXmlElementNamed(token, reader, QStringLiteral("TriggerMethod"))) {
            if (elementText(reader).toLower() == QLatin1String("manual"))
                segment.trigger = ActivitySegment::MANUAL;
        } else if (isXmlElementNamed(token, reader, QStringLiteral("Trackpoint"))) {
            ActivitySample sample = readTcxTrackpoint(reading);
            // A repeated or backward time would break the order every user of a lap relies on.
            if ((segment.samples.empty() || sample.timeMs() > segment.samples.back().timeMs())
                && reading.withinReason(sample))
                segment.samples.push_back(std::move(sample));
        }
    }
    return segment;
}

ActivityFile readTcxActivityBody(TcxReading& reading)
{
    QXmlStreamReader& reader = reading.reader;
    // Like a lap's, the activity's end is the end tag of the name its start tag was written with.
    const QString activityTag = reader.name().toString();
    QDateTime startTime;
    std::vector<ActivitySegment> laps;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (isXmlEndElementExactly(token, reader, activityTag))
            break;
        if (isXmlElementNamed(token, reader, QStringLiteral("Id"))) {
            startTime = QDateTime::fromString(elementText(reader), Qt::ISODate);
        } else if (isXmlElementNamed(token, reader, QStringLiteral("Lap"))) {
            ActivitySegment lap = readTcxLap(reading);
            if (!lap.samples.empty())
                laps.push_back(std::move(lap));
        }
    }
    if (laps.empty()) {
        qCWarning(lcRide, "Activity file for activity %s does not contain any data",
                  qPrintable(startTime.toString(Qt::ISODate)));
    }
    classifyStationaryLaps(laps);
    ActivityFile activity(QString(), QString(), startTime, true);
    activity.setSegments(std::move(laps));
    return activity;
}

// UTF-8 unless the file begins with a UTF-16 or UTF-32 byte-order mark; the declaration's
// encoding is not trusted.
QString documentText(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding && *encoding != QStringConverter::Latin1 ? *encoding : QStringConverter::Utf8);
    return decoder.decode(bytes);
}

} // namespace

QDateTime parseTcxTime(QXmlStreamReader& reader)
{
    const QString text = reader.readElementText();
    if (const std::optional<QDateTime> plain = plainUtcTime(text))
        return *plain;
    // Date and time are parsed apart and joined as UTC, so the local zone's gaps and
    // repeats never bend a time.
    const qsizetype separator = text.indexOf(QLatin1Char('T'));
    if (separator < 0)
        return QDateTime();
    const QDate date = QDate::fromString(text.left(separator), QStringLiteral("yyyy-MM-dd"));
    const QString clock = text.mid(separator + 1);
    QTime time = QTime::fromString(clock, QStringLiteral("HH:mm:ss.zzz'Z'"));
    if (!time.isValid())
        time = QTime::fromString(clock, QStringLiteral("HH:mm:ss'Z'"));
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    return QDateTime(date, time, Qt::UTC);
}

namespace {

ActivityFile readTcxActivityFrom(QXmlStreamReader& reader, double startDistance)
{
    reader.readNext();
    if (reader.atEnd()) {
        qCWarning(lcRide, "TCX at end when openend. Error is %s", qPrintable(reader.errorString()));
        return ActivityFile();
    }
    while (!isXmlElementNamed(reader.tokenType(), reader, QStringLiteral("Activity"))) {
        if (reader.atEnd()) {
            qCWarning(lcRide) << "Could not find Activity in xml file.";
            return ActivityFile();
        }
        reader.readNext();
    }
    TcxReading reading{reader, startDistance, QDateTime(), QString(), 0, false, std::nullopt};
    ActivityFile activity = readTcxActivityBody(reading);
    // A competitor's 2^31 - 1 W would stand in the ranking as written.
    if (reading.refused > 0)
        qCWarning(lcRide).noquote() << QStringLiteral("TCX activity: %1 readings no rider gives refused, the first a %2")
                                           .arg(reading.refused)
                                           .arg(reading.firstRefused);
    return activity;
}

} // namespace

ActivityFile readTcxActivityElement(const QString& text, double startDistance)
{
    QXmlStreamReader reader(text);
    return readTcxActivityFrom(reader, startDistance);
}

ActivityFile readTcxActivityBytes(const QByteArray& bytes, double startDistance)
{
    // Bytes the XML reader decodes just as documentText would are handed to it as they are,
    // through a device, so it decodes them piece by piece rather than all at once.
    if (xmlReadsBytesAsDecodedUtf8(bytes)) {
        QBuffer device;
        device.setData(bytes);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&device);
        return readTcxActivityFrom(reader, startDistance);
    }
    return readTcxActivityElement(documentText(bytes), startDistance);
}

ActivityFile readTcxActivity(const ActivitySummary& summary)
{
    const QString& path = summary.activityFilePath();
    qCDebug(lcRide) << "Trying to open TCX file" << path;
    QFile file(path);
    if (!file.exists()) {
        qCWarning(lcRide, "TCX file [%s] does not exist.", path.toLocal8Bit().constData());
        return ActivityFile();
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRide, "Cannot open TCX file [%s] for reading.", path.toLocal8Bit().constData());
        return ActivityFile();
    }
    ActivityFile activity = readTcxActivityBytes(file.readAll(), summary.startDistance());
    activity.setName(summary.rideName());
    activity.setDescription(summary.courseName());
    return activity;
}

RideFileSamples readTcxRideFile(const QString& path, double startDistance)
{
    ActivitySummary summary;
    summary.setActivityFilePath(path).setStartDistance(startDistance);
    const ActivityFile activity = readTcxActivity(summary);
    return RideFileSamples{activity.startTime(), activity.allSamples()};
}

} // namespace velorin::importer
