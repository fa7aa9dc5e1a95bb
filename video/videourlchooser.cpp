#include "video/videourlchooser.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/velorinsettings.h"
#include "model/videochoice.h"
#include "services/velorinapiclient.h"
#include "video/predownloadlookup.h"

#include <QMetaObject>
#include <QPointer>

namespace velorin::network {

VideoUrlChooser::VideoUrlChooser(VelorinApiClient* apiClient, const video::PreDownloadLookup* preDownloads,
                                 const VelorinSettings* settings, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_apiClient(apiClient)
    , m_preDownloads(preDownloads)
    , m_settings(settings)
    , m_clock(clock)
{
}

VideoUrlChooser::~VideoUrlChooser() = default;

QString VideoUrlChooser::resolutionLabel(int resolution)
{
    if (resolution >= 3840)
        return QStringLiteral("4K");
    if (resolution >= 1920)
        return QStringLiteral("1080");
    return QStringLiteral("720");
}

VideoInformation VideoUrlChooser::lowestResolutionVariant(const std::vector<VideoInformation>& variants)
{
    const VideoInformation* lowest = nullptr;
    for (const VideoInformation& variant : variants) {
        if (!lowest || variant.resolution() < lowest->resolution())
            lowest = &variant;
    }
    return lowest ? *lowest : VideoInformation();
}

VideoUrlChooserReply* VideoUrlChooser::retrieveDefinitiveVideoInformation(const RealLifeVideo& rlv, int maxNrOfTries,
                                                                          bool preferLowestResolution,
                                                                          bool ignoreCache)
{
    qCDebug(lcNetwork).nospace() << "Determining Video URL for rlv " << rlv.name()
                                 << (preferLowestResolution ? " (lowest resolution)" : "")
                                 << (ignoreCache ? " (fresh url)" : "");
    const VideoInformation variant = chooseVideoVariant(rlv, preferLowestResolution);
    auto* reply = new VideoUrlChooserReply(rlv);
    if (!rlv.isWebRide()) {
        qCDebug(lcNetwork) << "Video for rlv" << rlv.name() << "is local";
        answerLater(reply, variant);
        return reply;
    }
    retrieveWebVideoInformation(rlv, variant, reply, maxNrOfTries, ignoreCache);
    return reply;
}

VideoInformation VideoUrlChooser::chooseVideoVariant(const RealLifeVideo& rlv, bool preferLowestResolution) const
{
    // The pre-downloaded file wins over everything, so a ride plays the copy on disk.
    if (m_preDownloads) {
        const model::PreDownload preDownload = m_preDownloads->preDownloadFor(rlv);
        if (preDownload.isValid()) {
            const VideoInformation downloaded = rlv.videoInformationFor(preDownload.videoFileId());
            if (downloaded.isValid())
                return downloaded;
            // The service asked for a file the ride does not list would answer with nothing
            // playable, so the ride plays as if nothing were downloaded.
            qCWarning(lcNetwork) << "Pre-downloaded video file" << preDownload.videoFileId() << "of ride"
                                 << rlv.name() << "is no longer offered; using the video of the settings";
            return settingsChoice(rlv);
        }
    }
    if (preferLowestResolution && !rlv.videoInformations().empty()) {
        const VideoInformation lowest = lowestResolutionVariant(rlv.videoInformations());
        qCDebug(lcNetwork) << "Thumbnail: using lowest-resolution variant" << lowest.resolution() << "for rlv"
                           << rlv.name();
        return lowest;
    }
    return settingsChoice(rlv);
}

VideoInformation VideoUrlChooser::settingsChoice(const RealLifeVideo& rlv) const
{
    return model::videoInformationFor(m_settings->customCourses(), rlv);
}

void VideoUrlChooser::retrieveWebVideoInformation(const RealLifeVideo& rlv, const VideoInformation& variant,
                                                  VideoUrlChooserReply* reply, int maxNrOfTries, bool ignoreCache)
{
    if (!ignoreCache) {
        if (const std::optional<VideoInformation> cached = cachedVideoInformation(variant.videoFileId())) {
            qCDebug(lcNetwork) << "Video information for video file" << variant.videoFileId() << "found in cache";
            answerLater(reply, *cached);
            return;
        }
    }
    requestVideoFile(rlv, variant, reply, maxNrOfTries);
}

std::optional<VideoInformation> VideoUrlChooser::cachedVideoInformation(std::int32_t videoFileId) const
{
    const auto found = m_cache.find(videoFileId);
    if (found == m_cache.end())
        return std::nullopt;
    const QDateTime now = util::time::toDateTime(m_clock.now());
    if (found->second.retrievedAt.msecsTo(now) >= cacheLifetimeSeconds * 1000)
        return std::nullopt;
    return found->second.videoInformation;
}

void VideoUrlChooser::requestVideoFile(const RealLifeVideo& rlv, const VideoInformation& variant,
                                       VideoUrlChooserReply* reply, int triesLeft)
{
    VideoFileReply* fileReply = m_apiClient->retrieveVideoFilesForVideo(variant, m_settings->downloadRegion());
    const QPointer<VideoUrlChooserReply> guardedReply(reply);
    connect(fileReply, &NetworkReply::abandoned, this, [rlv, fileReply, guardedReply] {
        fileReply->deleteLater();
        qCWarning(lcNetwork) << "Video file request for" << rlv.name() << "was abandoned (reply destroyed)";
        if (guardedReply)
            guardedReply->setError(QStringLiteral("Video file request was abandoned"));
    });
    connect(fileReply, &NetworkReply::finished, this, [this, rlv, variant, fileReply, guardedReply, triesLeft] {
        fileReply->deleteLater();
        if (!guardedReply)
            return;
        if (fileReply->isSuccessStatus() || triesLeft < 2) {
            onVideoInformationReceived(rlv, guardedReply.data(), fileReply);
            return;
        }
        QMetaObject::invokeMethod(
            this,
            [this, rlv, variant, guardedReply, triesLeft] {
                if (!guardedReply)
                    return;
                qCDebug(lcNetwork) << "Retrying video file request";
                requestVideoFile(rlv, variant, guardedReply.data(), triesLeft - 1);
            },
            Qt::QueuedConnection);
    });
}

void VideoUrlChooser::onVideoInformationReceived(const RealLifeVideo& rlv, VideoUrlChooserReply* reply,
                                                 const VideoFileReply* videoFileReply)
{
    const VideoInformation received = videoFileReply->videoInformation();
    if (received.isValid()) {
        qCDebug(lcNetwork) << "video information for" << rlv.name() << "received. Serving from"
                           << received.locationName();
        m_cache[received.videoFileId()] = CacheEntry{received, util::time::toDateTime(m_clock.now())};
        reply->setVideoInformation(applyPreDownloadState(rlv, received));
        return;
    }
    qCDebug(lcNetwork) << "No video information received for" << rlv.name();
    util::logEntry("Unable to obtain full video url", 0, rlv.id(),
                   videoFileReply->requestedVideoInformation().videoFileId());
    reply->setError(QStringLiteral("No valid video information found"));
}

VideoInformation VideoUrlChooser::applyPreDownloadState(const RealLifeVideo& rlv,
                                                        const VideoInformation& videoInformation) const
{
    if (m_preDownloads && m_preDownloads->hasPreDownload(rlv.id()) && m_preDownloads->isPreDownloadPlayable(rlv)) {
        qCDebug(lcNetwork) << "Video for" << rlv.name() << "was pre-downloaded";
        return videoInformation.withPreDownloaded();
    }
    qCDebug(lcNetwork) << "Video for" << rlv.name() << "not pre-downloaded, will use streaming";
    return videoInformation;
}

void VideoUrlChooser::answerLater(VideoUrlChooserReply* reply, const VideoInformation& videoInformation)
{
    const QPointer<VideoUrlChooserReply> guardedReply(reply);
    QMetaObject::invokeMethod(
        this,
        [guardedReply, videoInformation] {
            if (guardedReply)
                guardedReply->setVideoInformation(videoInformation);
        },
        Qt::QueuedConnection);
}

std::optional<ResolutionMismatch> VideoUrlChooser::preDownloadResolutionMismatch(const RealLifeVideo& rlv) const
{
    if (!m_preDownloads)
        return std::nullopt;
    const model::PreDownload preDownload = m_preDownloads->preDownloadFor(rlv);
    if (!preDownload.isValid())
        return std::nullopt;
    const VideoInformation downloaded = rlv.videoInformationFor(preDownload.videoFileId());
    const VideoInformation chosen = settingsChoice(rlv);
    if (downloaded.resolution() < 1 || !chosen.isValid() || chosen.resolution() < 1)
        return std::nullopt;
    if (resolutionLabel(downloaded.resolution()) == resolutionLabel(chosen.resolution()))
        return std::nullopt;
    // The rider's setting is named by the switches, not by the variant they happen to pick.
    const QString setting = m_settings->is4kVideoEnabled() ? QStringLiteral("4K")
        : m_settings->isHdVideoEnabled()                   ? QStringLiteral("1080")
                                                           : QStringLiteral("720");
    return ResolutionMismatch{setting, resolutionLabel(downloaded.resolution())};
}

} // namespace velorin::network

#include "moc_videourlchooser.cpp"
