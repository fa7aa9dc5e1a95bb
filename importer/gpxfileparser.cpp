/*
 * Reads a GPX track and joins it with the video of the same name into a RealLifeVideo. parse first
 * settles the video file and the means to read its information, then opens the GPX file and runs
 * one forward pass over its XML. In that pass each reading method consumes tokens up to the
 * closing tag of its own element and hands the reader back to its caller, except
 * readSurfaceSection, which only looks at attributes. The points, ground speeds and surface
 * sections gathered on the way go to track::buildRealLifeVideo, which makes the route.
 */
#include "importer/gpxfileparser.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "core/refusedvalues.h"
#include "importer/companionfiles.h"
#include "importer/xmlhelpers.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QXmlStreamReader>

namespace velorin::importer {

using util::numberFromText;

namespace {

// Text that plainUtcTime does not take goes to Qt's ISO parser. If that fails too the result is an
// invalid QDateTime, and the track point is kept with it.
QDateTime timeFromText(QStringView text)
{
    if (std::optional<QDateTime> plain = plainUtcTime(text))
        return *std::move(plain);
    return QDateTime::fromString(text, Qt::ISODate);
}

} // namespace


GpxFileParser::GpxFileParser(std::vector<QUrl> videoFiles, VideoInformationFunction videoInformationReader,
                             QObject* parent)
    : QObject(parent), m_videoFiles(std::move(videoFiles)), m_videoInformationReader(std::move(videoInformationReader))
{
}

GpxFileParser::~GpxFileParser() = default;

// Each failure before the reading starts logs a warning and returns a default RealLifeVideo.
// Faults inside the XML do not: what was read up to there is still built into a video.
RealLifeVideo GpxFileParser::parse(const QUrl& gpxFile)
{
    const QUrl videoFile = findVideoFile(gpxFile);
    if (videoFile.isEmpty()) {
        qCWarning(lcImporter, "No video file found for GPX file [%s]", qUtf8Printable(gpxFile.fileName()));
        return RealLifeVideo();
    }
    if (!m_videoInformationReader) {
        qCWarning(lcImporter, "GPX parse failed -- no way to read the video information of [%s]",
                  qUtf8Printable(videoFile.fileName()));
        return RealLifeVideo();
    }

    QFile file(gpxFile.toLocalFile());
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcImporter) << "GPX parse failed -- cannot open" << file.fileName() << ":" << file.errorString();
        return RealLifeVideo();
    }
    const RideInformation information(gpxFile.fileName(QUrl::FullyDecoded), QFileInfo(file.fileName()).baseName(),
                                      QString(), RideTypeGpx);
    const std::vector<VideoInformation> videoInformations{m_videoInformationReader(videoFile)};
    // Declared outside the block below so that the track outlives the bytes it was read from.
    GpxTrack gpx;
    {
        // The file's bytes and the reader's buffers are gone before the route is built.
        const QByteArray bytes = file.readAll();
        file.close();
        // The text is read as decoded for the XML reader, so an encoding named in the file's
        // declaration plays no part: UTF-8 unless a byte-order mark says otherwise. Most files
        // are UTF-8 that the reader would decode the same way itself; it reads their bytes
        // through a device, piece by piece, rather than decoding a copy of the whole file at once.
        if (xmlReadsBytesAsDecodedUtf8(bytes)) {
            // The buffer is declared before the reader that pulls from it, so it is also destroyed
            // after it.
            QBuffer device;
            device.setData(bytes);
            device.open(QIODevice::ReadOnly);
            QXmlStreamReader reader(&device);
            gpx = readGpxDocument(reader, information);
        } else {
            QTextStream stream(bytes);
            QXmlStreamReader reader(stream.readAll());
            gpx = readGpxDocument(reader, information);
        }
    }
    // Also reached when the document held no track point, with empty lists. The ground speeds
    // belong to the points by index.
    return track::buildRealLifeVideo(information, gpx.points, gpx.groundSpeeds, gpx.surfaceSections, videoInformations);
}

RealLifeVideo GpxFileParser::buildRealLifeVideo(const RideInformation& information,
                                                const track::TrackPoints& trackPoints,
                                                const std::vector<RoadSurfaceSection>& surfaceSections,
                                                const std::vector<VideoInformation>& videoInformations) const
{
    return track::buildRealLifeVideo(information, trackPoints, surfaceSections, videoInformations);
}

std::vector<GeoPosition> GpxFileParser::prunePositions(const track::TrackPoints& points)
{
    return track::prunePositions(points);
}

// An empty URL means no match, which parse reports as a failure. Names are compared with their
// case, so "alpe.mp4" does not belong to "Alpe.gpx".
QUrl GpxFileParser::findVideoFile(const QUrl& gpxFile) const
{
    if (!gpxFile.isLocalFile())
        return QUrl();
    // "Alpe.d.Huez.gpx" belongs to "Alpe.mp4": both names are cut at their first dot.
    const QString baseName = QFileInfo(gpxFile.toLocalFile()).baseName();
    return nearestMatchingFile(gpxFile, m_videoFiles, [&baseName](const QUrl& candidate) {
        return QFileInfo(candidate.fileName(QUrl::FullyDecoded)).baseName() == baseName;
    });
}

// A vlnx element is picked up here only outside a trk, because readTrackPoints consumes everything
// up to the closing trk. If there are several, the last one's sections stand.
GpxFileParser::GpxTrack GpxFileParser::readGpxDocument(QXmlStreamReader& reader,
                                                       const RideInformation& information) const
{
    GpxTrack track;
    // A file cut off or broken in the middle still gives what was read before the fault.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("trk"))) {
            // The last track wins: after tracks of 100 and 40 points the 40 remain. Both lists are
            // emptied together to keep their indexes in step.
            track.points.clear();
            track.groundSpeeds.clear();
            readTrackPoints(reader, track);
        } else if (isXmlElementNamed(token, reader, QStringLiteral("vlnx"))) {
            track.surfaceSections = readSurfaceExtension(reader, information);
        }
    }
    return track;
}

// Passes over the trkseg tags without acting on them, so the segments of a track join into one
// list of points. The one text buffer serves all points.
void GpxFileParser::readTrackPoints(QXmlStreamReader& reader, GpxTrack& track) const
{
    QString text;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("trkpt")))
            readTrackPoint(reader, track, text);
        else if (isXmlEndElementExactly(token, reader, u"trk"))
            break;
    }
}

void GpxFileParser::readTrackPoint(QXmlStreamReader& reader, GpxTrack& track, QString& text) const
{
    // Taken before the first readNext, which moves the reader off the start tag and its
    // attributes.
    const QXmlStreamAttributes attributes = reader.attributes();
    const double latitude = numberAttributeCaseInsensitive(attributes, QStringLiteral("lat")).value_or(0.0);
    const double longitude = numberAttributeCaseInsensitive(attributes, QStringLiteral("lon")).value_or(0.0);
    double altitude = 0.0;
    double speed = 0.0;
    QDateTime time;
    // The elements count at any depth, so a speed inside the point's extensions is read too.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("ele")))
            altitude = numberFromText(readXmlElementText(reader, text)).value_or(0.0);
        else if (isXmlElementNamed(token, reader, QStringLiteral("time")))
            time = timeFromText(readXmlElementText(reader, text));
        else if (isXmlElementNamed(token, reader, QStringLiteral("speed")))
            speed = numberFromText(readXmlElementText(reader, text)).value_or(0.0);
        else if (isXmlEndElementExactly(token, reader, u"trkpt"))
            break;
    }
    // Runs for each trkpt, even one without elevation or time, and adds exactly one entry to each
    // list. A speed that is missing, unreadable, zero or negative becomes nullopt, so it cannot be
    // mistaken for a measured standstill.
    track.points.emplace_back(QGeoCoordinate(latitude, longitude, altitude), time);
    track.groundSpeeds.push_back(speed > 0.0 ? std::optional<double>(speed) : std::nullopt);
}

std::vector<RoadSurfaceSection> GpxFileParser::readSurfaceExtension(QXmlStreamReader& reader,
                                                                    const RideInformation& information) const
{
    std::vector<RoadSurfaceSection> sections;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("surface")))
            sections.push_back(readSurfaceSection(reader, information));
        else if (isXmlEndElementExactly(token, reader, u"vlnx"))
            break;
    }
    return sections;
}

// Reads no tokens, so the reader stays on the surface tag and the loop in readSurfaceExtension
// carries on from there. A missing start means 0.
RoadSurfaceSection GpxFileParser::readSurfaceSection(QXmlStreamReader& reader,
                                                     const RideInformation& information) const
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const auto surface = model::roadSurfaceFromString(attributeValueCaseInsensitive(attributes, QStringLiteral("name")));
    const double start = numberAttributeCaseInsensitive(attributes, QStringLiteral("start")).value_or(0.0);
    const auto crr = numberAttributeCaseInsensitive(attributes, QStringLiteral("crr"));
    auto maxSpeed = numberAttributeCaseInsensitive(attributes, QStringLiteral("max_speed"));
    // Only a limit given in the file is held to the highest one allowed; without the attribute
    // maxSpeed stays empty and the surface's own limit is used below.
    if (maxSpeed && *maxSpeed > model::highestSpeedLimit) {
        util::logRefusedOnce(lcImporter(), "surface speed limit",
                             QStringLiteral("%1 m/s, held at %2 m/s").arg(*maxSpeed).arg(model::highestSpeedLimit));
        maxSpeed = model::highestSpeedLimit;
    }
    // The file's crr takes precedence; otherwise the resistance follows from the bike kind and the
    // surface.
    return RoadSurfaceSection(start, surface,
                              crr ? model::crr(*crr) : model::rollingResistanceFor(information.bikeKind, surface),
                              maxSpeed ? *maxSpeed : model::maxSpeedForSurface(surface));
}

} // namespace velorin::importer

#include "moc_gpxfileparser.cpp"
