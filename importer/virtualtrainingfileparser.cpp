/*
 * Reads a ride from an XML file in one forward pass and assembles a RealLifeVideo from it. parse
 * loads the text and readRide walks the tokens, handing each list element to its own read
 * function; these share the one stream reader and leave it at the end tag of their list. The raw
 * altitude and frame samples are converted to profile and mapping entries on the spot. Whatever
 * depends on the total distance waits until the walk is over, so the sections may come in any
 * order. An XML error anywhere discards the whole ride.
 */
#include "importer/virtualtrainingfileparser.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/coursebounds.h"
#include "importer/xmlhelpers.h"
#include "model/fuzzycompare.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <cmath>

namespace velorin::importer {

namespace {

// Each information text is given this same display time, since none is read from the file.
constexpr qint64 informationDisplaySeconds = 6;

// Looks the attribute up on the start tag the reader stands on, so it must be called before the
// reader moves on.
QString textAttribute(const QXmlStreamReader& reader, const QString& name)
{
    return attributeValueCaseInsensitive(reader.attributes(), name);
}

// Walks a list up to its own end tag, matched exactly; with another spelling the list
// runs on to the end of the document. Every start tag of the item element is handed
// to readItem.
template <typename Item, typename ReadItem>
std::vector<Item> readList(QXmlStreamReader& reader, const QString& itemName, QStringView listName, ReadItem readItem)
{
    // The callback reads only attributes of the current start tag and does not advance the reader;
    // the loop alone moves it. On an XML error the items gathered so far are returned, and
    // readRide throws them away when it sees the error on the same reader.
    std::vector<Item> items;
    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, itemName))
            items.push_back(readItem());
        else if (isXmlEndElementExactly(token, reader, listName))
            break;
    }
    return items;
}

} // namespace

VirtualTrainingFileParser::VirtualTrainingFileParser(std::vector<QUrl> videoFiles, QObject* parent)
    : QObject(parent), m_videoFiles(std::move(videoFiles))
{
}

RealLifeVideo VirtualTrainingFileParser::parse(const QUrl& url) const
{
    qCDebug(lcImporter) << "Parsing (possible Virtual Training) xml file" << url.toString();
    // Tested first because toLocalFile() gives a usable path only for a file URL.
    if (!url.isLocalFile()) {
        qCDebug(lcImporter) << "Only local Virtual Training files will be parsed. Skipping" << url.toString();
        return RealLifeVideo();
    }
    const QString path = url.toLocalFile();
    QString errorText;
    const QString text = readRouteXmlText(path, &errorText);
    // Failure is told by the error text and not by an empty result, so an empty file without an
    // error goes on to the XML reader.
    if (!errorText.isEmpty()) {
        qCWarning(lcImporter) << "Virtual Training parse failed -- cannot open" << path << ":" << errorText;
        return RealLifeVideo();
    }
    qCDebug(lcImporter) << "(Virtual Training) xml file" << path;
    QXmlStreamReader reader(text);
    return readRide(url, reader);
}

// Nesting depth is not tracked: an element counts by its name wherever this loop meets it, and a
// repeated one replaces the value read before. Elements inside a list are consumed by that list's
// reader and do not show up here.
RealLifeVideo VirtualTrainingFileParser::readRide(const QUrl& url, QXmlStreamReader& reader) const
{
    QString name;
    QUrl videoUrl;
    // Stays 0 when the file has no frame rate or one that is not a number.
    double frameRate = 0.0;
    Profile profile;
    std::vector<model::Course> segments;
    std::vector<DistanceMappingEntry> mapping;
    std::vector<model::PointOfInterest> pointsOfInterest;
    std::vector<GeoPosition> positions;

    while (!reader.atEnd() && !reader.hasError()) {
        const auto token = reader.readNext();
        if (isXmlElementNamed(token, reader, QStringLiteral("name")))
            name = readTextOrNull(reader);
        else if (isXmlElementNamed(token, reader, QStringLiteral("video-file-path")))
            videoUrl = findVideoFile(reader.readElementText(), url);
        else if (isXmlElementNamed(token, reader, QStringLiteral("framerate")))
            frameRate = util::numberFromText(reader.readElementText()).value_or(0.0);
        else if (isXmlElementNamed(token, reader, QStringLiteral("altitudes")))
            profile = Profile(1, buildProfileEntries(readAltitudes(reader)));
        else if (isXmlElementNamed(token, reader, QStringLiteral("segments")))
            segments = readSegments(reader);
        else if (isXmlElementNamed(token, reader, QStringLiteral("mappings")))
            mapping = buildDistanceMapping(readMappings(reader));
        else if (isXmlElementNamed(token, reader, QStringLiteral("informations")))
            pointsOfInterest = readInformations(reader);
        else if (isXmlElementNamed(token, reader, QStringLiteral("positions")))
            positions = readPositions(reader);
    }

    // This one check also covers the list readers, as they work on the same stream reader. It has
    // to come before anything is built, because the collected values may be cut off in the middle.
    if (reader.hasError()) {
        qCDebug(lcImporter) << "error!" << reader.errorString();
        return RealLifeVideo();
    }

    // A video that was not found or is not a local file counts as size 0.
    const qint64 fileSize = videoUrl.isLocalFile() ? QFileInfo(videoUrl.toLocalFile()).size() : 0;
    // These details come from the ride file and from fixed values, not from reading the video; the
    // frame rate is the one the file states.
    const VideoInformation videoInformation = VideoInformation::fromUrlAndDetails(
        videoUrl, frameRate, QStringLiteral("UNKNOWN_CODEC"), -1, fileSize);
    std::vector<model::Course> courses = coursesOnTheRoute(adjustCourses(profile.totalDistance(), segments),
                                                           profile.totalDistance());

    // The decoded file name is used, so "My%20Ride.xml" in the URL is recorded as "My Ride.xml".
    RideInformation information(url.fileName(QUrl::FullyDecoded), name, QStringLiteral(""), RideTypeVirtualTraining);
    return RealLifeVideo(information, {videoInformation}, std::move(courses), std::move(mapping), profile,
                         std::move(pointsOfInterest), std::move(positions), {});
}

QUrl VirtualTrainingFileParser::findVideoFile(const QString& name, const QUrl& routeFile) const
{
    return findVideoFileNamed(m_videoFiles, name, routeFile);
}

std::vector<AltitudeSample> VirtualTrainingFileParser::readAltitudes(QXmlStreamReader& reader)
{
    return readList<AltitudeSample>(reader, QStringLiteral("altitude"), u"altitudes", [&reader] {
        return AltitudeSample{numberAttribute(reader, QStringLiteral("distance")),
                              numberAttribute(reader, QStringLiteral("height"))};
    });
}

// Start and end are taken as written; matching them against the length of the profile is left to
// readRide, where that length is known.
std::vector<model::Course> VirtualTrainingFileParser::readSegments(QXmlStreamReader& reader)
{
    auto courses = readList<model::Course>(reader, QStringLiteral("segment"), u"segments", [&reader] {
        return model::Course::part(textAttribute(reader, QStringLiteral("name")),
                                   numberAttribute(reader, QStringLiteral("start")),
                                   numberAttribute(reader, QStringLiteral("end")));
    });
    qCDebug(lcImporter) << "courses" << courses.size();
    return courses;
}

std::vector<VirtualTrainingFileParser::MappingSample> VirtualTrainingFileParser::readMappings(QXmlStreamReader& reader)
{
    return readList<MappingSample>(reader, QStringLiteral("mapping"), u"mappings", [&reader] {
        return MappingSample{numberAttribute(reader, QStringLiteral("frame")),
                             numberAttribute(reader, QStringLiteral("distance"))};
    });
}

std::vector<model::PointOfInterest> VirtualTrainingFileParser::readInformations(QXmlStreamReader& reader)
{
    return readList<model::PointOfInterest>(reader, QStringLiteral("information"), u"informations", [&reader] {
        QString text = textAttribute(reader, QStringLiteral("en"));
        // The file spells a line break as the two characters backslash and n, hence the doubled
        // backslash here; "Lake\\nView" in this notation becomes "Lake<br>View".
        text.replace(QStringLiteral("\\n"), QStringLiteral("<br>"));
        return model::PointOfInterest(model::PointOfInterest::Geographical,
                                      numberAttribute(reader, QStringLiteral("distance")), QString(), text,
                                      informationDisplaySeconds);
    });
}

std::vector<GeoPosition> VirtualTrainingFileParser::readPositions(QXmlStreamReader& reader)
{
    return readList<GeoPosition>(reader, QStringLiteral("position"), u"positions", [&reader] {
        // No bearing is read from the file, so each position is marked as having none.
        return GeoPosition(numberAttribute(reader, QStringLiteral("distance")), GeoPosition::noBearing,
                           QGeoCoordinate(numberAttribute(reader, QStringLiteral("lat")),
                                          numberAttribute(reader, QStringLiteral("lon"))));
    });
}

std::vector<ProfileEntry> VirtualTrainingFileParser::buildProfileEntries(const std::vector<AltitudeSample>& samples)
{
    return profileEntriesFromAltitudes(samples);
}

// Turns neighbouring samples into stretches of constant metres per frame. Samples (frame 0, 0 m),
// (100, 50 m), (100, 60 m), (300, 260 m) give an entry at 0 m, frame 0 with 0.5; the second pair
// has no frames and is left out; the third gives 60 m, frame 100 with 1.0. The closing entry is
// 260 m, frame 300, again with 1.0. Fewer than two samples give an empty list.
std::vector<DistanceMappingEntry> VirtualTrainingFileParser::buildDistanceMapping(
    const std::vector<MappingSample>& samples)
{
    std::vector<DistanceMappingEntry> entries;
    // Points into samples, which stays unchanged for the whole call. It is not simply the last
    // sample: trailing pairs that are skipped do not move it.
    const MappingSample* lastUsed = nullptr;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const MappingSample& from = samples[i - 1];
        const MappingSample& to = samples[i];
        const auto frame = wholeFrameNumber(from.frame);
        // Both ends must have a whole frame number, though only the first is used for the entry:
        // the closing entry dereferences that of the second without asking again.
        if (!frame || !wholeFrameNumber(to.frame))
            continue;
        // Whole frames between the two: the next sample's frame value less this
        // sample's whole frame, truncated.
        const double frames = std::trunc(to.frame - double(*frame));
        // Has to stand before the division below.
        if (frames == 0.0)
            continue;
        // Metres a frame beyond a double (distances at its two ends) give no speed to play
        // the video at: such a pair is left out as one without frames is.
        const double metresPerFrame = (to.distance - from.distance) / frames;
        if (!std::isfinite(metresPerFrame))
            continue;
        entries.emplace_back(from.distance, *frame, metresPerFrame);
        // Set only together with an added entry. The closing step relies on this: a non-null
        // pointer means that entries.back() exists and can lend its metres per frame.
        lastUsed = &to;
    }
    // The closing entry stands where the last usable pair ends.
    if (lastUsed)
        entries.emplace_back(lastUsed->distance, *wholeFrameNumber(lastUsed->frame), entries.back().metresPerFrame);
    return entries;
}

// Keeps the number and order of the segments. On a route of 42195 m a segment from 0 to 42195 is
// rebuilt with Course::named, while one from 0 to 20000 or from 100 to 42195 is copied as it is.
std::vector<model::Course> VirtualTrainingFileParser::adjustCourses(double totalDistance,
                                                                    const std::vector<model::Course>& segments)
{
    std::vector<model::Course> courses;
    courses.reserve(segments.size());
    for (const model::Course& segment : segments) {
        // The start must be exactly 0, but the end is compared with a tolerance, as the two
        // lengths come from different places in the file and may differ by rounding.
        if (segment.startDistance() == 0.0 && model::fuzzyEqual(segment.endDistance(), totalDistance))
            courses.push_back(model::Course::named(segment.name(), segment.endDistance()));
        else
            courses.push_back(segment);
    }
    return courses;
}

} // namespace velorin::importer

#include "moc_virtualtrainingfileparser.cpp"
