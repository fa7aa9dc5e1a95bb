/*
 * Reads the XML in one forward pass that only collects raw texts and points, and derives the
 * profile, the track and the frame mapping once the pass is over. That order lets the elements
 * stand in any sequence: the mapping needs the frame rate of a video that may be named after the
 * video points. parse() turns the URL into text, readRide() drives the stream reader, and the two
 * list readers advance that same reader through their own lists. The static build methods work on
 * the collected points alone, in file order.
 */
#include "importer/rouvyhomemadefileparser.h"

#include "core/logging.h"
#include "importer/xmlhelpers.h"

#include <QXmlStreamReader>

#include <cmath>

namespace velorin::importer {

RouvyHomeMadeFileParser::RouvyHomeMadeFileParser(const std::vector<QUrl>& videoFiles,
                                                 VideoInformationFunction videoInformationReader, QObject* parent)
    : QObject(parent), m_videoFiles(videoFiles), m_videoInformationReader(std::move(videoInformationReader))
{
}

// Failure is told by errorText and not by an empty text, so a text that is empty without an error
// still goes to the XML reader. A default route comes back for a URL that is not a local file, as
// toLocalFile() has no path to give for it.
RealLifeVideo RouvyHomeMadeFileParser::parse(const QUrl& url) const
{
    qCDebug(lcImporter) << "Parsing (possible Rouvy) xml file" << url.toString();
    if (!url.isLocalFile())
        return RealLifeVideo();
    const QString path = url.toLocalFile();
    QString errorText;
    const QString text = readRouteXmlText(path, &errorText);
    if (!errorText.isEmpty()) {
        qCWarning(lcImporter) << "Rouvy parse failed -- cannot open" << path << ":" << errorText;
        return RealLifeVideo();
    }
    qCDebug(lcImporter) << "(Rouvy) xml file" << path;
    QXmlStreamReader reader(text);
    return readRide(url, reader);
}

// Elements are matched by name at whatever depth they stand, and a repeated one replaces the
// earlier value, so the last Name or Video in the document wins.
RealLifeVideo RouvyHomeMadeFileParser::readRide(const QUrl& url, QXmlStreamReader& reader) const
{
    QString name;
    QString description;
    QUrl videoUrl;
    std::vector<AltitudePoint> altitudePoints;
    std::vector<VideoPoint> videoPoints;

    // readElementText() accepts text only: a child element inside Description or Video raises a
    // reader error, which ends this loop and refuses the whole route below.
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("Name")))
            name = readTextOrNull(reader);
        else if (isXmlElementNamed(token, reader, QStringLiteral("Description")))
            description = reader.readElementText();
        else if (isXmlElementNamed(token, reader, QStringLiteral("Video")))
            videoUrl = findVideoFile(reader.readElementText(), url);
        else if (isXmlElementNamed(token, reader, QStringLiteral("AltitudePoints")))
            altitudePoints = readAltitudePoints(reader);
        else if (isXmlElementNamed(token, reader, QStringLiteral("VideoPoints")))
            videoPoints = readVideoPoints(reader);
    }

    const Profile profile = buildProfile(altitudePoints);
    std::vector<GeoPosition> positions = buildGeoPositions(altitudePoints);
    // Asked before the document's errors are judged and also without a video: the
    // importer's function then reports frame rate 0, which leaves the route unmapped.
    const VideoInformation videoInformation =
        m_videoInformationReader ? m_videoInformationReader(videoUrl) : VideoInformation::fromUrl(videoUrl);
    std::vector<DistanceMappingEntry> mapping = buildDistanceMapping(videoPoints, videoInformation.frameRate());
    // The file's courses are not read; the single course made here spans the whole profile.
    std::vector<model::Course> courses{
        model::Course::named(QString::fromLatin1(model::Course::wholeRouteName), profile.totalDistance())};

    // A document cut off or malformed near its end gives no partial route, even though the points
    // read before the error are at hand.
    if (reader.hasError()) {
        qCDebug(lcImporter) << "error!" << reader.errorString();
        return RealLifeVideo();
    }

    // The decoded file name identifies the ride here: "My%20Ride.xml" in the URL becomes "My
    // Ride.xml".
    RideInformation information(url.fileName(QUrl::FullyDecoded), name, description, RideTypeRouvy);
    return RealLifeVideo(information, {videoInformation}, std::move(courses), std::move(mapping), profile, {},
                         std::move(positions), {});
}

// A list ends only at its own end tag, matched exactly; with another spelling it runs on
// to the end of the document.
std::vector<RouvyHomeMadeFileParser::AltitudePoint> RouvyHomeMadeFileParser::readAltitudePoints(QXmlStreamReader& reader)
{
    std::vector<AltitudePoint> points;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("AltitudePoint"))) {
            points.push_back({numberAttribute(reader, QStringLiteral("Distance")),
                              numberAttribute(reader, QStringLiteral("Lat")),
                              numberAttribute(reader, QStringLiteral("Lng")),
                              numberAttribute(reader, QStringLiteral("Alt"))});
        } else if (isXmlEndElementExactly(token, reader, u"AltitudePoints")) {
            break;
        }
    }
    // Also reached when the reader fails inside the list; readRide() then finds the error and
    // drops these points.
    return points;
}

// The points keep their file order, with no sorting, because buildDistanceMapping() pairs
// neighbours.
std::vector<RouvyHomeMadeFileParser::VideoPoint> RouvyHomeMadeFileParser::readVideoPoints(QXmlStreamReader& reader)
{
    std::vector<VideoPoint> points;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("VideoPoint"))) {
            points.push_back({numberAttribute(reader, QStringLiteral("Distance")),
                              numberAttribute(reader, QStringLiteral("VideoTime"))});
        } else if (isXmlEndElementExactly(token, reader, u"VideoPoints")) {
            break;
        }
    }
    return points;
}

QUrl RouvyHomeMadeFileParser::findVideoFile(const QString& name, const QUrl& routeFile) const
{
    return findVideoFileNamed(m_videoFiles, name, routeFile);
}

Profile RouvyHomeMadeFileParser::buildProfile(const std::vector<AltitudePoint>& points)
{
    std::vector<AltitudeSample> samples;
    samples.reserve(points.size());
    for (const AltitudePoint& point : points)
        samples.push_back({point.distance, point.altitude});
    return Profile(1, profileEntriesFromAltitudes(samples));
}

// Each position takes the distance its altitude has in the profile's samples, so track and profile
// are laid along the same scale.
std::vector<GeoPosition> RouvyHomeMadeFileParser::buildGeoPositions(const std::vector<AltitudePoint>& points)
{
    std::vector<GeoPosition> positions;
    positions.reserve(points.size());
    for (const AltitudePoint& point : points)
        positions.emplace_back(point.distance, GeoPosition::noBearing, QGeoCoordinate(point.latitude, point.longitude));
    return positions;
}

// Each entry holds the speed from its point to the next. At 25 frames a second, the points 0 m at
// 0 s, 100 m at 10 s and 250 m at 20 s give the entries 0 m, frame 0, 0.4 m a frame; 100 m, frame
// 250, 0.6; and the closing 250 m, frame 500, 0.6.
std::vector<DistanceMappingEntry> RouvyHomeMadeFileParser::buildDistanceMapping(const std::vector<VideoPoint>& points,
                                                                                double frameRate)
{
    std::vector<DistanceMappingEntry> entries;
    // Set together with each entry, so it is null exactly while entries is empty; the closing
    // entry relies on that to read entries.back().
    const VideoPoint* lastUsed = nullptr;
    // Starting at 1 leaves lists of no or one point without a pair, hence without entries.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const VideoPoint& from = points[i - 1];
        const VideoPoint& to = points[i];
        // The end frame is tested here as well because the closing entry later dereferences the
        // same conversion without a check.
        const auto frame = wholeFrameNumber(from.videoTime * frameRate);
        const double frames = (to.videoTime - from.videoTime) * frameRate;
        if (!frame || !wholeFrameNumber(to.videoTime * frameRate) || frames == 0.0 || !std::isfinite(frames))
            continue;
        // Metres a frame beyond a double (10^9 m in a hair of a frame) give no speed to
        // play the video at: such a pair is left out as one without frames is.
        const double metresPerFrame = (to.distance - from.distance) / frames;
        if (!std::isfinite(metresPerFrame))
            continue;
        entries.emplace_back(from.distance, *frame, metresPerFrame);
        lastUsed = &to;
    }
    // The closing entry stands where the last usable pair ends.
    if (lastUsed)
        entries.emplace_back(lastUsed->distance, *wholeFrameNumber(lastUsed->videoTime * frameRate),
                             entries.back().metresPerFrame);
    return entries;
}

} // namespace velorin::importer

#include "moc_rouvyhomemadefileparser.cpp"
