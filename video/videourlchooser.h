#pragma once

#include "core/clock.h"
#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "services/abstractvideourlchooser.h"
#include "services/cataloguereplies.h"
#include "services/videourlchooserreply.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>

class VelorinSettings;

namespace velorin::video {
class PreDownloadLookup;
}

namespace velorin::network {

class VelorinApiClient;

// Decides which of a route's video files plays and from where: a local route's own file,
// a complete pre-download on this computer, or a stream whose location the web API hands
// out per video file. Every user keeps a chooser of its own, so each has its own cache of
// those locations; they are signed and run out, hence the one-hour age limit.
//
// Answers always arrive from the event loop, never inside the call. Destroying the chooser
// drops whatever it still had to do, and such a reply never finishes.
class VideoUrlChooser : public QObject, public AbstractVideoUrlChooser {
    Q_OBJECT
public:
    struct CacheEntry {
        // As the web API answered, never flagged as pre-downloaded.
        VideoInformation videoInformation;
        // UTC.
        QDateTime retrievedAt;
    };

    static constexpr std::int64_t cacheLifetimeSeconds = 3600;

    // None of the three services is owned; without a lookup no ride counts as pre-downloaded.
    VideoUrlChooser(VelorinApiClient* apiClient, const video::PreDownloadLookup* preDownloads,
                    const VelorinSettings* settings, QObject* parent = nullptr,
                    const util::time::Clock& clock = util::time::currentClock());
    ~VideoUrlChooser() override;

    // The settings' resolution class and the downloaded copy's, when the rider's
    // pre-download of the ride belongs to another class than the settings choose.
    std::optional<ResolutionMismatch> preDownloadResolutionMismatch(const RealLifeVideo& rlv) const override;

    // "4K" from 3840 pixels on, "1080" from 1920, "720" below (an unknown width included).
    static QString resolutionLabel(int resolution);

    // Walking the variants in order, the first one narrower than every earlier one, so the
    // first of equals wins and an unknown width (-1) counts as the narrowest. Invalid when
    // there is none.
    static VideoInformation lowestResolutionVariant(const std::vector<VideoInformation>& variants);

public slots:
    VideoUrlChooserReply* retrieveDefinitiveVideoInformation(const RealLifeVideo& rlv, int maxNrOfTries = 1,
                                                             bool preferLowestResolution = false,
                                                             bool ignoreCache = false) override;
    void onVideoInformationReceived(const RealLifeVideo& rlv, velorin::network::VideoUrlChooserReply* reply,
                                    const velorin::network::VideoFileReply* videoFileReply);

private:
    VideoInformation chooseVideoVariant(const RealLifeVideo& rlv, bool preferLowestResolution) const;
    VideoInformation settingsChoice(const RealLifeVideo& rlv) const;
    void retrieveWebVideoInformation(const RealLifeVideo& rlv, const VideoInformation& variant,
                                     VideoUrlChooserReply* reply, int maxNrOfTries, bool ignoreCache);
    std::optional<VideoInformation> cachedVideoInformation(std::int32_t videoFileId) const;
    void requestVideoFile(const RealLifeVideo& rlv, const VideoInformation& variant, VideoUrlChooserReply* reply,
                          int triesLeft);
    VideoInformation applyPreDownloadState(const RealLifeVideo& rlv, const VideoInformation& videoInformation) const;
    // Answers on the next turn of the event loop, unless the chooser or the reply is gone by then.
    void answerLater(VideoUrlChooserReply* reply, const VideoInformation& videoInformation);

    VelorinApiClient* m_apiClient;
    const video::PreDownloadLookup* m_preDownloads;
    const VelorinSettings* m_settings;
    std::map<std::int32_t, CacheEntry> m_cache;
    const util::time::Clock& m_clock;
};

} // namespace velorin::network
