#include "importer/xmlroutesupport.h"

#include "core/logging.h"
#include "core/numbertext.h"
#include "importer/companionfiles.h"
#include "importer/trackbuilder.h"
#include "importer/xmlhelpers.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cmath>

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

std::vector<ProfileEntry> profileEntriesFromAltitudes(const std::vector<AltitudeSample>& allSamples)
{
    // A height out of all reason (a million metres up, a damaged digit) would pull the
    // road's slopes with it into the sky, and a sample behind the one before would run the
    // profile backwards, which every lookup by distance takes as ordered: such a sample is
    // left out, and the road runs on from the sample before it.
    std::vector<AltitudeSample> samples;
    samples.reserve(allSamples.size());
    const AltitudeSample* firstRefused = nullptr;
    std::size_t refused = 0;
    for (const AltitudeSample& sample : allSamples) {
        const bool forwards = samples.empty() || sample.distance >= samples.back().distance;
        if (forwards && std::abs(sample.altitude) <= track::maximumAltitudeMetres) {
            samples.push_back(sample);
        } else {
            firstRefused = firstRefused ? firstRefused : &sample;
            ++refused;
        }
    }
    if (firstRefused) {
        qCWarning(lcImporter).nospace() << refused << " of " << allSamples.size()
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
