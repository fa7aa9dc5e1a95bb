#include "importer/xmlroutesupport.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/companionfiles.h"
#include "importer/trackbuilder.h"
#include "importer/xmlhelpers.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velorin::importer {

QString readRouteXmlText(const QString& path, QString* errorText)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return QString();
    }
    QTextStream stream(&file);
    return stream.readAll();
}

QUrl findVideoFileNamed(const std::vector<QUrl>& candidates, const QString& name, const QUrl& routeFile)
{
    qCDebug(lcImporter) << "Searching for video file with name" << name;
    const QString lowerName = name.toLower();
    const QUrl found = nearestMatchingFile(routeFile, candidates, [&lowerName](const QUrl& candidate) {
        return candidate.fileName(QUrl::FullyDecoded).toLower() == lowerName;
    });
    if (!found.isEmpty()) {
        qCDebug(lcImporter) << "found video file with name" << name << ":" << found.toString();
        return found;
    }
    qCDebug(lcImporter) << "No video file found with name" << name;
    return QUrl();
}

namespace {

bool heightWithinReason(const AltitudeSample& sample)
{
    return std::abs(sample.altitude) <= track::maximumAltitudeMetres;
}

// Which samples to keep: of those at a height within reason, the most whose distances never
// fall, in file order; where two choices keep as many, the earlier samples. A single damaged
// distance far ahead (or behind) is thus the one sample left out, not every sample after it.
std::vector<bool> keptSamples(const std::vector<AltitudeSample>& samples)
{
    // The longest run that never falls, found from the end of the file backwards: tails[k]
    // is the sample that begins a run of k + 1 samples and lies farthest on of all such, and
    // next[] leads from each sample to the one after it in its run.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> tails;
    std::vector<std::size_t> next(samples.size(), none);
    for (std::size_t i = samples.size(); i-- > 0;) {
        if (!heightWithinReason(samples[i]))
            continue;
        const double distance = samples[i].distance;
        const auto place = std::upper_bound(tails.begin(), tails.end(), distance,
                                            [&samples](double d, std::size_t tail) { return d > samples[tail].distance; });
        next[i] = place == tails.begin() ? none : *(place - 1);
        if (place == tails.end())
            tails.push_back(i);
        else
            *place = i;
    }
    std::vector<bool> kept(samples.size(), false);
    for (std::size_t i = tails.empty() ? none : tails.back(); i != none; i = next[i])
        kept[i] = true;
    return kept;
}

} // namespace

std::vector<ProfileEntry> profileEntriesFromAltitudes(const std::vector<AltitudeSample>& allSamples)
{
    // A height out of all reason (a million metres up, a damaged digit) would pull the
    // road's slopes with it into the sky, and a sample behind the ones before it would run
    // the profile backwards, which every lookup by distance takes as ordered: such a sample
    // is left out, and the road runs on from the sample before it.
    const std::vector<bool> kept = keptSamples(allSamples);
    std::vector<AltitudeSample> samples;
    samples.reserve(allSamples.size());
    const AltitudeSample* firstRefused = nullptr;
    for (std::size_t i = 0; i < allSamples.size(); ++i) {
        if (kept[i])
            samples.push_back(allSamples[i]);
        else if (!firstRefused)
            firstRefused = &allSamples[i];
    }
    if (firstRefused) {
        qCWarning(lcImporter).nospace() << allSamples.size() - samples.size() << " of " << allSamples.size()
                                        << " altitudes of the route refused, the first at " << firstRefused->distance
                                        << " m: " << firstRefused->altitude << " m";
    }

    std::vector<ProfileEntry> entries;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const AltitudeSample& from = samples[i - 1];
        const AltitudeSample& to = samples[i];
        const double run = to.distance - from.distance;
        if (run == 0.0)
            continue;
        entries.emplace_back(from.distance, (to.altitude - from.altitude) / run * 100.0, from.altitude);
    }
    if (!entries.empty())
        entries.emplace_back(samples.back().distance, entries.back().slope, samples.back().altitude);
    return entries;
}

std::optional<std::uint32_t> wholeFrameNumber(double frame)
{
    return util::wholeNumber<std::uint32_t>(frame);
}

double numberAttribute(const QXmlStreamReader& reader, const QString& name)
{
    return numberAttributeCaseInsensitive(reader.attributes(), name).value_or(0.0);
}

QString readTextOrNull(QXmlStreamReader& reader)
{
    const QString text = reader.readElementText();
    return text.isEmpty() ? QString() : text;
}

} // namespace velorin::importer
