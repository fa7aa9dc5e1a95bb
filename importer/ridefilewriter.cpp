#include "importer/ridefilewriter.h"

#include "buildsettings.h"
#include "core/appidentity.h"
#include "core/buildversion.h"
#include "core/logging.h"
#include "core/velorinsettings.h"

#include <QDir>
#include <QIODevice>
#include <QXmlStreamWriter>

namespace velorin::importer {

using model::ActivitySample;

namespace {

const QString tcxNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2");
const QString schemaInstanceNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString tcxSchemaDocument = QStringLiteral("http://www.garmin.com/xmlschemas/TrainingCenterDatabasev2.xsd");
const QString activityExtensionNamespace = QStringLiteral("http://www.garmin.com/xmlschemas/ActivityExtension/v2");
const QString deviceId = QStringLiteral("42");

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

QString productName()
{
    return QString::fromLatin1(config::applicationName) + QLatin1Char(' ') + QString::fromUtf8(build::website);
}

// Whole seconds, a point and hundredths: 3723456 ms is "3723.45".
QString totalTimeSeconds(std::int64_t milliseconds)
{
    const std::int64_t ms = std::max<std::int64_t>(0, milliseconds);
    return QStringLiteral("%1.%2").arg(ms / 1000).arg((ms % 1000) / 10, 2, 10, QLatin1Char('0'));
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

    for (int i = 0; i < activity.segmentCount(); ++i) {
        if (activity.segments()[static_cast<std::size_t>(i)].samples.empty())
            continue;
        writeLap(writer, activity, i);
    }

    writeCreator(writer);
    writer.writeEndElement(); // Activity
    writer.writeEndElement(); // Activities
    writeAuthor(writer);
    writer.writeEndElement(); // TrainingCenterDatabase
    writer.writeEndDocument();
    return !writer.hasError();
}

void RideFileWriter::writeLap(QXmlStreamWriter& writer, const ActivityFile& activity, int index)
{
    const ActivitySegment& segment = activity.segments()[static_cast<std::size_t>(index)];
    writer.writeStartElement(QStringLiteral("Lap"));
    writer.writeAttribute(QStringLiteral("StartTime"), formatTime(activity.segmentStartTime(index), false));
    writer.writeTextElement(QStringLiteral("TotalTimeSeconds"), totalTimeSeconds(activity.segmentDuration(index)));
    writer.writeTextElement(QStringLiteral("DistanceMeters"), number(activity.segmentDistance(index)));
    writer.writeTextElement(QStringLiteral("MaximumSpeed"), number(activity.segmentMaximumSpeed(index)));
    writer.writeStartElement(QStringLiteral("MaximumHeartRateBpm"));
    writer.writeTextElement(QStringLiteral("Value"), QString::number(activity.segmentMaximumHeartRate(index)));
    writer.writeEndElement();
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
    writer.writeTextElement(QStringLiteral("Time"), formatTime(startTime.addMSecs(sample.timeMs()), true));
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
    writer.writeTextElement(QStringLiteral("Cadence"), QString::number(sample.cadence()));
    writer.writeStartElement(QStringLiteral("HeartRateBpm"));
    writer.writeAttribute(QStringLiteral("xsi:type"), QStringLiteral("HeartRateInBeatsPerMinute_t"));
    writer.writeTextElement(QStringLiteral("Value"), QString::number(sample.heartRate()));
    writer.writeEndElement();
    writer.writeStartElement(QStringLiteral("Extensions"));
    writer.writeStartElement(QStringLiteral("TPX"));
    writer.writeAttribute(QStringLiteral("xmlns"), activityExtensionNamespace);
    writer.writeTextElement(QStringLiteral("Speed"), number(sample.speed()));
    writer.writeTextElement(QStringLiteral("Watts"), QString::number(sample.power()));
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
    writer.writeTextElement(QStringLiteral("ProductId"), deviceId);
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
    writer.writeEndElement(); // Author
}

} // namespace velorin::importer

#include "moc_ridefilewriter.cpp"
