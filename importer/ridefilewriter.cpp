#include "importer/ridefilewriter.h"

#include "buildsettings.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "core/logging.h"
#include "core/velorinsettings.h"
#include "importer/activitylaps.h"

#include <QDir>
#include <QIODevice>
#include <QtNumeric>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velorin::importer {

using model::ActivitySample;

namespace {

const QString tcxNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
const QString schemaInstanceNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString tcxSchemaDocument = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd");
const QString activityExtensionNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2");
const QString deviceId = QStringLiteral("42");
// The author's part number follows the schema's pattern "XXX-XXXXX-XX" of capitals and digits.
const QString authorPartNumber = QStringLiteral("VLX-00001-00");
const QString authorLanguage = QStringLiteral("en");

// The value ranges of the schema: a heart rate of 1 to 255 bpm, a cadence up to 254 rpm,
// power as an unsigned 16-bit number. Below them a sensor was missing and the element is
// left out, as the FIT file leaves the field invalid; above them a reading is limited.
constexpr int maximumHeartRate = 255;
constexpr int maximumCadence = 254;
constexpr int maximumWatts = 65535;
constexpr int maximumCalories = 65535;

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString productName()
{
    return QString::fromLatin1(config::applicationName) + QLatin1Char(' ') + QString::fromUtf8(build::website);
}

// Rounded down, before the start as well.
std::int64_t hundredthsOf(std::int64_t milliseconds)
{
    return milliseconds >= 0 ? milliseconds / 10 : -((9 - milliseconds) / 10);
}

// Whole seconds, a point and hundredths: a lap from 0 to 3723456 ms is "3723.45". The
// hundredths are those of the lap's ends, not of its length, so the laps' times add up to
// the ride's to the hundredth.
QString totalTimeSeconds(const ActivityLap& lap)
{
    const std::int64_t hundredths =
        std::max<std::int64_t>(0, hundredthsOf(lap.end().timeMs()) - hundredthsOf(lap.first().timeMs()));
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// At the gross efficiency of cycling, about a quarter, the food energy burnt in kcal is
// close to the work done in kJ, the rule riders and the training services go by.
QString calories(const ActivityLap& lap)
{
    const double kilojoules = lap.workJoules() / 1000.0;
    return QString::number(std::min<std::int64_t>(std::llround(kilojoules), maximumCalories));
}

// The element of a heart rate with its value, carrying the schema type when one is given;
// nothing when no heart rate was measured.
void writeHeartRate(QXmlStreamWriter& writer, const QString& element, int heartRate, const QString& xsiType = {})
{
    if (heartRate < 1)
        return;
    writer.writeStartElement(element);
    if (!xsiType.isEmpty())
        writer.writeAttribute(QStringLiteral("xsi:type"), xsiType);
    writer.writeTextElement(QStringLiteral("Value"), QString::number(std::min(heartRate, maximumHeartRate)));
    writer.writeEndElement();
}

void writeVersion(QXmlStreamWriter& writer)
{
    const BuildVersion& version = BuildVersion::current();
    writer.writeStartElement(QStringLiteral("Version"));
    writer.writeTextElement(QStringLiteral("VersionMajor"), QString::number(version.major()));
    writer.writeTextElement(QStringLiteral("VersionMinor"), QString::number(version.minor()));
    writer.writeTextElement(QStringLiteral("BuildMajor"), QString::number(version.patch()));
    writer.writeTextElement(QStringLiteral("BuildMinor"), QString::number(version.build()));
    writer.writeEndElement();
}

// A trackpoint's time, as formatTime(.., true) writes it, made without the date format parser
// that would otherwise take most of the writing of a long ride; nothing outside the years
// 1000 to 9999, which formatTime then writes.
std::optional<QString> trackpointTime(std::int64_t msecsSinceEpoch)
{
    constexpr std::int64_t millisecondsPerDay = 86'400'000;
    std::int64_t days = msecsSinceEpoch / millisecondsPerDay;
    std::int64_t rest = msecsSinceEpoch % millisecondsPerDay;
    if (rest < 0) {
        rest += millisecondsPerDay;
        --days;
    }
    // Days since 1970-01-01 to the proleptic Gregorian date, counting in 400-year eras from
    // 0000-03-01 so that the leap day falls at the end of each year.
    const std::int64_t shifted = days + 719'468;
    const std::int64_t era = (shifted >= 0 ? shifted : shifted - 146'096) / 146'097;
    const std::int64_t dayOfEra = shifted - era * 146'097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = int(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    if (year < 1000 || year > 9999)
        return std::nullopt;
    const int milliseconds = int(rest % 1000);
    const int seconds = int(rest / 1000);
    char text[24];
    const auto put = [&text](int at, int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10)
            text[at + i] = char('0' + value % 10);
    };
    put(0, int(year), 4);
    text[4] = '-';
    put(5, month, 2);
    text[7] = '-';
    put(8, day, 2);
    text[10] = 'T';
    put(11, seconds / 3600, 2);
    text[13] = ':';
    put(14, seconds / 60 % 60, 2);
    text[16] = ':';
    put(17, seconds % 60, 2);
    text[19] = '.';
    put(20, milliseconds, 3);
    text[23] = 'Z';
    return QString::fromLatin1(text, sizeof(text));
}

// Characters that may not stand in a file name on any system the file may travel to,
// path separators among them, and control characters.
bool isUnsafeInFileName(QChar c)
{
    static const QString unsafe = QStringLiteral("<>:\"/\\|?*");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || unsafe.contains(c);
}

} // namespace

RideFileWriter::RideFileWriter(QObject* parent) : QObject(parent) {}

QString RideFileWriter::formatTime(const QDateTime& dateTime, bool withMilliseconds)
{
    const QString format =
        withMilliseconds ? QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz") : QStringLiteral("yyyy-MM-dd'T'HH:mm:ss");
    return dateTime.toUTC().toString(format) + QLatin1Char('Z');
}

QString RideFileWriter::tcxFileName(const QString& rideName, const QDateTime& startTime)
{
    const VelorinSettings settings;
    const QString folder = settings.tcxSaveFolder();
    const QDir dir(folder);
    if (!dir.exists() && !QDir().mkpath(folder))
        qCDebug(lcRide) << "Unable to create directory" << dir.absolutePath();

    QString name = rideName.simplified();
    for (QChar& c : name) {
        if (c == QLatin1Char(' ') || isUnsafeInFileName(c))
            c = QLatin1Char('_');
    }
    const QString fileName = QStringLiteral("Velorinox-%1-%2.tcx")
                                 .arg(name, startTime.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")));
    return dir.filePath(fileName);
}

bool RideFileWriter::writeTcx(const ActivityFile& activity, QIODevice* device)
{
    if (!device)
        return false;
    QXmlStreamWriter writer(device);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();

    writer.writeStartElement(QStringLiteral("TrainingCenterDatabase"));
    writer.writeAttribute(QStringLiteral("xmlns"), tcxNamespace);
    writer.writeAttribute(QStringLiteral("xmlns:xsi"), schemaInstanceNamespace);
    writer.writeAttribute(QStringLiteral("xsi:schemaLocation"), tcxNamespace + QLatin1Char(' ') + tcxSchemaDocument);
    writer.writeStartElement(QStringLiteral("Activities"));
    writer.writeStartElement(QStringLiteral("Activity"));
    writer.writeAttribute(QStringLiteral("Sport"), QStringLiteral("Biking"));
    writer.writeTextElement(QStringLiteral("Id"), formatTime(activity.startTime(), false));

    for (const ActivityLap& lap : activityLaps(activity))
        writeLap(writer, activity, lap);

    writeCreator(writer);
    writer.writeEndElement(); // Activity
    writer.writeEndElement(); // Activities
    writeAuthor(writer);
    writer.writeEndElement(); // TrainingCenterDatabase
    writer.writeEndDocument();
    return !writer.hasError();
}

void RideFileWriter::writeLap(QXmlStreamWriter& writer, const ActivityFile& activity, const ActivityLap& lap)
{
    const ActivitySegment& segment = activity.segments()[static_cast<std::size_t>(lap.segment)];
    writer.writeStartElement(QStringLiteral("Lap"));
    writer.writeAttribute(QStringLiteral("StartTime"), formatTime(activity.segmentStartTime(lap.segment), false));
    writer.writeTextElement(QStringLiteral("TotalTimeSeconds"), totalTimeSeconds(lap));
    writer.writeTextElement(QStringLiteral("DistanceMeters"), number(lap.distance()));
    writer.writeTextElement(QStringLiteral("MaximumSpeed"), number(activity.segmentMaximumSpeed(lap.segment)));
    writer.writeTextElement(QStringLiteral("Calories"), calories(lap));
    writeHeartRate(writer, QStringLiteral("MaximumHeartRateBpm"), activity.segmentMaximumHeartRate(lap.segment));
    writer.writeTextElement(QStringLiteral("Intensity"), QStringLiteral("Active"));
    writer.writeTextElement(QStringLiteral("TriggerMethod"), segment.trigger == ActivitySegment::LOCATION
                                                                  ? QStringLiteral("Location")
                                                                  : QStringLiteral("Manual"));
    writer.writeStartElement(QStringLiteral("Track"));
    for (const ActivitySample& sample : segment.samples)
        writeTrackpoint(writer, activity.startTime(), sample);
    writer.writeEndElement(); // Track
    writer.writeEndElement(); // Lap
}

void RideFileWriter::writeTrackpoint(QXmlStreamWriter& writer, const QDateTime& startTime,
                                     const ActivitySample& sample)
{
    writer.writeStartElement(QStringLiteral("Trackpoint"));
    qint64 msecsSinceEpoch = 0;
    const std::optional<QString> time =
        startTime.isValid() && !qAddOverflow<qint64>(startTime.toMSecsSinceEpoch(), sample.timeMs(), &msecsSinceEpoch)
        ? trackpointTime(msecsSinceEpoch)
        : std::nullopt;
    writer.writeTextElement(QStringLiteral("Time"), time ? *time : formatTime(startTime.addMSecs(sample.timeMs()), true));
    if (sample.geoPosition().isValid()) {
        writer.writeStartElement(QStringLiteral("Position"));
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
    if (sample.cadence() >= 0)
        writer.writeTextElement(QStringLiteral("Cadence"), QString::number(std::min(sample.cadence(), maximumCadence)));
    writer.writeStartElement(QStringLiteral("Extensions"));
    writer.writeStartElement(QStringLiteral("TPX"));
    writer.writeAttribute(QStringLiteral("xmlns"), activityExtensionNamespace);
    writer.writeTextElement(QStringLiteral("Speed"), number(sample.speed()));
    if (sample.power() >= 0)
        writer.writeTextElement(QStringLiteral("Watts"), QString::number(std::min(sample.power(), maximumWatts)));
    writer.writeEndElement(); // TPX
    writer.writeEndElement(); // Extensions
    writer.writeEndElement(); // Trackpoint
}

void RideFileWriter::writeCreator(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("Creator"));
    writer.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("Device_t"));
    writer.writeTextElement(QStringLiteral("Name"), productName());
    writer.writeTextElement(QStringLiteral("UnitId"), deviceId);
    writer.writeTextElement(QStringLiteral("ProductID"), deviceId);
    writeVersion(writer);
    writer.writeEndElement();
}

void RideFileWriter::writeAuthor(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("Author"));
    writer.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("Application_t"));
    writer.writeTextElement(QStringLiteral("Name"), productName());
    writer.writeStartElement(QStringLiteral("Build"));
    writeVersion(writer);
    writer.writeTextElement(QStringLiteral("Type"), QStringLiteral("Release"));
    writer.writeTextElement(QStringLiteral("Builder"), productName());
    writer.writeEndElement(); // Build
    writer.writeTextElement(QStringLiteral("LangID"), authorLanguage);
    writer.writeTextElement(QStringLiteral("PartNumber"), authorPartNumber);
    writer.writeEndElement(); // Author
}

} // namespace velorin::importer

#include "moc_ridefilewriter.cpp"
