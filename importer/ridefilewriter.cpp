#include "importer/ridefilewriter.h"

#include "buildsettings.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "core/logging.h"
#include "core/numberwriting.h"
#include "core/urlfilename.h"
#include "core/velorinsettings.h"
#include "importer/activitylaps.h"
#include "importer/xmlbyteswriter.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QtNumeric>

#include <algorithm>
#include <cmath>
#include <optional>

namespace velorin::importer {

using model::ActivitySample;
using namespace Qt::StringLiterals;

namespace {

constexpr QLatin1StringView tcxNamespace("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
constexpr QLatin1StringView schemaLocation("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2 "
                                           "http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd");
constexpr QLatin1StringView schemaInstanceNamespace("http://www.w3.org/2001/XMLSchema-instance");
constexpr QLatin1StringView activityExtensionNamespace("http://www.garmin.com/xmlschemas/ActivityExtension/v2");
constexpr QLatin1StringView deviceId("42");
// The author's part number follows the schema's pattern "XXX-XXXXX-XX" of capitals and digits.
constexpr QLatin1StringView authorPartNumber("VLX-00001-00");
constexpr QLatin1StringView authorLanguage("en");
// A trackpoint with every value takes about 1,000 bytes, most of them indentation. A
// generous guess costs little: the room beyond the document is never written.
constexpr qsizetype bytesPerTrackpoint = 1100;
constexpr qsizetype bytesBesideTrackpoints = 4096;

// The value ranges of the schema: a heart rate of 1 to 255 bpm, a cadence up to 254 rpm,
// power as an unsigned 16-bit number. Below them a sensor was missing and the element is
// left out, as the FIT file leaves the field invalid; above them a reading is limited.
constexpr int maximumHeartRate = 255;
constexpr int maximumCadence = 254;
constexpr int maximumWatts = 65535;
constexpr int maximumCalories = 65535;

void writeNumberElement(XmlBytesWriter& writer, QLatin1StringView element, double value)
{
    writer.writeStartElement(element);
    writer.writePlainCharacters(util::NumberText(value, 'g', 6).view());
    writer.writeEndElement();
}

void writeNumberElement(XmlBytesWriter& writer, QLatin1StringView element, std::int64_t value)
{
    writer.writeStartElement(element);
    writer.writePlainCharacters(util::NumberText(value).view());
    writer.writeEndElement();
}

void writeDegreesElement(XmlBytesWriter& writer, QLatin1StringView element, double degrees)
{
    writer.writeStartElement(element);
    writer.writePlainCharacters(util::NumberText(degrees, 'f', 6).view());
    writer.writeEndElement();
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
void writeTotalTimeSeconds(XmlBytesWriter& writer, const ActivityLap& lap)
{
    const std::int64_t hundredths =
        std::max<std::int64_t>(0, hundredthsOf(lap.end().timeMs()) - hundredthsOf(lap.first().timeMs()));
    const char fraction[] = {'.', char('0' + hundredths % 100 / 10), char('0' + hundredths % 10)};
    writer.writeStartElement("TotalTimeSeconds"_L1);
    writer.writePlainCharacters(util::NumberText(hundredths / 100).view());
    writer.writePlainCharacters(QByteArrayView(fraction, sizeof(fraction)));
    writer.writeEndElement();
}

// At the gross efficiency of cycling, about a quarter, the food energy burnt in kcal is
// close to the work done in kJ, the rule riders and the training services go by.
std::int64_t calories(const ActivityLap& lap)
{
    const double kilojoules = lap.workJoules() / 1000.0;
    return std::min<std::int64_t>(std::llround(kilojoules), maximumCalories);
}

// The element of a heart rate with its value, carrying the schema type when one is given;
// nothing when no heart rate was measured.
void writeHeartRate(XmlBytesWriter& writer, QLatin1StringView element, int heartRate,
                    QLatin1StringView xsiType = {})
{
    if (heartRate < 1)
        return;
    writer.writeStartElement(element);
    if (!xsiType.isEmpty())
        writer.writeAttribute("xsi:type"_L1, xsiType);
    writeNumberElement(writer, "Value"_L1, std::int64_t(std::min(heartRate, maximumHeartRate)));
    writer.writeEndElement();
}

void writeVersion(XmlBytesWriter& writer)
{
    const BuildVersion& version = BuildVersion::current();
    writer.writeStartElement("Version"_L1);
    writeNumberElement(writer, "VersionMajor"_L1, std::int64_t(version.major()));
    writeNumberElement(writer, "VersionMinor"_L1, std::int64_t(version.minor()));
    writeNumberElement(writer, "BuildMajor"_L1, std::int64_t(version.patch()));
    writeNumberElement(writer, "BuildMinor"_L1, std::int64_t(version.build()));
    writer.writeEndElement();
}

// A trackpoint's time, as formatTime(.., true) writes it, made without the date format parser
// that would otherwise take most of the writing of a long ride; false outside the years
// 1000 to 9999, which formatTime then writes.
bool trackpointTime(std::int64_t msecsSinceEpoch, char (&text)[24])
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
        return false;
    const int milliseconds = int(rest % 1000);
    const int seconds = int(rest / 1000);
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
    return true;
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
    name = util::boundedFileNamePart(name);
    const QString fileName = QStringLiteral("Velorinox-%1-%2.tcx")
                                 .arg(name, startTime.toString(QStringLiteral("yyyy_MM_dd_HH_mm_ss")));
    return dir.filePath(fileName);
}

util::SaveOutcome RideFileWriter::saveWhole(const QString& path, const QByteArray& bytes, QString* errorText)
{
    return util::saveWholeAside(path, bytes, QLatin1String(unfinishedSaveSuffix), errorText);
}

QStringList RideFileWriter::removeUnfinishedSaves()
{
    QDir folder(VelorinSettings().tcxSaveFolder());
    const QString unfinished = QLatin1String(unfinishedSaveSuffix);
    // Only the names this writer gives its files.
    const QStringList names = folder.entryList(
        {QStringLiteral("Velorinox-*.tcx") + unfinished, QStringLiteral("Velorinox-*.fit") + unfinished}, QDir::Files);
    QStringList removed;
    for (const QString& name : names) {
        if (folder.remove(name))
            removed.append(name);
        else
            qCWarning(lcRide) << "Unable to remove the unfinished save" << folder.filePath(name);
    }
    if (!removed.isEmpty())
        qCInfo(lcRide) << "Removed" << removed.size() << "ride files whose save never ended:" << removed;
    return removed;
}

bool RideFileWriter::writeTcx(const ActivityFile& activity, QIODevice* device)
{
    if (!device)
        return false;
    XmlBytesWriter writer(device);
    writeDocument(writer, activity);
    return !writer.hasError();
}

std::optional<QByteArray> RideFileWriter::tcxBytes(const ActivityFile& activity)
{
    qsizetype samples = 0;
    for (const ActivitySegment& segment : activity.segments())
        samples += qsizetype(segment.samples.size());
    XmlBytesWriter writer(samples * bytesPerTrackpoint + bytesBesideTrackpoints);
    writeDocument(writer, activity);
    if (writer.hasError())
        return std::nullopt;
    return writer.takeBytes();
}

void RideFileWriter::writeDocument(XmlBytesWriter& writer, const ActivityFile& activity)
{
    writer.writeStartDocument();

    writer.writeStartElement("TrainingCenterDatabase"_L1);
    writer.writeAttribute("xmlns"_L1, tcxNamespace);
    writer.writeAttribute("xmlns:xsi"_L1, schemaInstanceNamespace);
    writer.writeAttribute("xsi:schemaLocation"_L1, schemaLocation);
    writer.writeStartElement("Activities"_L1);
    writer.writeStartElement("Activity"_L1);
    writer.writeAttribute("Sport"_L1, "Biking"_L1);
    writer.writeTextElement("Id"_L1, formatTime(activity.startTime(), false));

    for (const ActivityLap& lap : activityLaps(activity))
        writeLap(writer, activity, lap);

    writeCreator(writer);
    writer.writeEndElement(); // Activity
    writer.writeEndElement(); // Activities
    writeAuthor(writer);
    writer.writeEndElement(); // TrainingCenterDatabase
    writer.writeEndDocument();
}

void RideFileWriter::writeLap(XmlBytesWriter& writer, const ActivityFile& activity, const ActivityLap& lap)
{
    const ActivitySegment& segment = activity.segments()[static_cast<std::size_t>(lap.segment)];
    writer.writeStartElement("Lap"_L1);
    writer.writeAttribute("StartTime"_L1, formatTime(activity.segmentStartTime(lap.segment), false));
    writeTotalTimeSeconds(writer, lap);
    writeNumberElement(writer, "DistanceMeters"_L1, lap.distance());
    writeNumberElement(writer, "MaximumSpeed"_L1, activity.segmentMaximumSpeed(lap.segment));
    writeNumberElement(writer, "Calories"_L1, calories(lap));
    writeHeartRate(writer, "MaximumHeartRateBpm"_L1, activity.segmentMaximumHeartRate(lap.segment));
    writer.writeTextElement("Intensity"_L1, "Active"_L1);
    writer.writeTextElement("TriggerMethod"_L1,
                            segment.trigger == ActivitySegment::LOCATION ? "Location"_L1 : "Manual"_L1);
    writer.writeStartElement("Track"_L1);
    for (const ActivitySample& sample : segment.samples)
        writeTrackpoint(writer, activity.startTime(), sample);
    writer.writeEndElement(); // Track
    writer.writeEndElement(); // Lap
}

void RideFileWriter::writeTrackpoint(XmlBytesWriter& writer, const QDateTime& startTime, const ActivitySample& sample)
{
    writer.writeStartElement("Trackpoint"_L1);
    qint64 msecsSinceEpoch = 0;
    char time[24];
    if (startTime.isValid() && !qAddOverflow<qint64>(startTime.toMSecsSinceEpoch(), sample.timeMs(), &msecsSinceEpoch)
        && trackpointTime(msecsSinceEpoch, time))
        writer.writeTextElement("Time"_L1, QLatin1StringView(time, sizeof(time)));
    else
        writer.writeTextElement("Time"_L1, formatTime(startTime.addMSecs(sample.timeMs()), true));
    if (sample.geoPosition().isValid()) {
        writer.writeStartElement("Position"_L1);
        writeDegreesElement(writer, "LatitudeDegrees"_L1, sample.geoPosition().latitude());
        writeDegreesElement(writer, "LongitudeDegrees"_L1, sample.geoPosition().longitude());
        writer.writeEndElement();
    }
    writeNumberElement(writer, "AltitudeMeters"_L1, sample.altitude());
    writeNumberElement(writer, "DistanceMeters"_L1, sample.distanceTravelled());
    writeHeartRate(writer, "HeartRateBpm"_L1, sample.heartRate(), "HeartRateInBeatsPerMinute_t"_L1);
    if (sample.cadence() >= 0)
        writeNumberElement(writer, "Cadence"_L1, std::int64_t(std::min(sample.cadence(), maximumCadence)));
    writer.writeStartElement("Extensions"_L1);
    writer.writeStartElement("TPX"_L1);
    writer.writeAttribute("xmlns"_L1, activityExtensionNamespace);
    writeNumberElement(writer, "Speed"_L1, sample.speed());
    if (sample.power() >= 0)
        writeNumberElement(writer, "Watts"_L1, std::int64_t(std::min(sample.power(), maximumWatts)));
    writer.writeEndElement(); // TPX
    writer.writeEndElement(); // Extensions
    writer.writeEndElement(); // Trackpoint
}

void RideFileWriter::writeCreator(XmlBytesWriter& writer)
{
    writer.writeStartElement("Creator"_L1);
    writer.writeAttribute("xsi:type"_L1, "Device_t"_L1);
    writer.writeTextElement("Name"_L1, productName());
    writer.writeTextElement("UnitId"_L1, deviceId);
    writer.writeTextElement("ProductID"_L1, deviceId);
    writeVersion(writer);
    writer.writeEndElement();
}

void RideFileWriter::writeAuthor(XmlBytesWriter& writer)
{
    writer.writeStartElement("Author"_L1);
    writer.writeAttribute("xsi:type"_L1, "Application_t"_L1);
    const QString product = productName();
    writer.writeTextElement("Name"_L1, product);
    writer.writeStartElement("Build"_L1);
    writeVersion(writer);
    writer.writeTextElement("Type"_L1, "Release"_L1);
    writer.writeTextElement("Builder"_L1, product);
    writer.writeEndElement(); // Build
    writer.writeTextElement("LangID"_L1, authorLanguage);
    writer.writeTextElement("PartNumber"_L1, authorPartNumber);
    writer.writeEndElement(); // Author
}

} // namespace velorin::importer

#include "moc_ridefilewriter.cpp"
