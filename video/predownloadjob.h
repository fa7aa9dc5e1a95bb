#pragma once

#include "core/clock.h"
#include "core/volumeinformation.h"
#include "model/reallifevideo.h"
#include "video/predownloader.h"

#include <QObject>
#include <QString>

#include <functional>

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

// One ride's whole-video download as the pre-download manager drives it: it starts,
// pauses, resumes and aborts it and hears its progress and end. The program runs a
// PreDownloader behind it; tests script one.
class PreDownloadJob : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual RealLifeVideo rlv() const = 0;
    // Created and not yet started: it waits for its turn.
    virtual bool isIdle() const = 0;
    virtual bool isDownloading() const = 0;
    virtual bool isPaused() const = 0;
    virtual int currentSegment() const = 0;
    virtual int totalNumberOfSegments() const = 0;
    virtual int maxConcurrentSegments() const = 0;

    virtual void setStartSegment(int segment) = 0;
    // -1 lets the download work the total out itself.
    virtual void setTotalNumberOfSegments(int segments) = 0;
    virtual void setMaxConcurrentSegments(int segments) = 0;
    // Starts an idle download or resumes a paused one.
    virtual void startDownload() = 0;
    virtual void pause() = 0;
    // Ends the download; downloadFinished(false) follows, now or on a later turn.
    virtual void abort() = 0;

signals:
    void error(const QString& errorMessage);
    void videoSizeTooBig(qlonglong videoSize, qlonglong remainingSize);
    void downloadProgress(int segment, int totalNrOfSegments, int speedKbps);
    // Reported once, completed or not.
    void downloadFinished(bool downloadCompleted);
};

// Makes the download of a ride into its folder under the download root, as a child of
// the parent.
using PreDownloadJobFactory =
    std::function<PreDownloadJob*(const RealLifeVideo& rlv, const QString& downloadRoot, QObject* parent)>;

// A PreDownloader behind the job interface.
class PreDownloaderJob final : public PreDownloadJob {
    Q_OBJECT
public:
    PreDownloaderJob(RealLifeVideo rlv, const PreDownloader::VideoUrlChooserFactory& chooserFactory,
                     network::NetworkAccessManager* network, const QString& downloadRoot, QObject* parent,
                     const util::VolumeInformation& volumes, const util::time::Clock& clock);

    RealLifeVideo rlv() const override { return m_preDownloader->rlv(); }
    bool isIdle() const override { return m_preDownloader->isIdle(); }
    bool isDownloading() const override { return m_preDownloader->isDownloading(); }
    bool isPaused() const override { return m_preDownloader->isPaused(); }
    int currentSegment() const override { return m_preDownloader->segmentsDownloaded(); }
    int totalNumberOfSegments() const override { return m_preDownloader->totalNumberOfSegments(); }
    int maxConcurrentSegments() const override { return m_preDownloader->maxConcurrentSegments(); }

    void setStartSegment(int segment) override { m_preDownloader->setStartSegment(segment); }
    void setTotalNumberOfSegments(int segments) override { m_preDownloader->setTotalNumberOfSegments(segments); }
    void setMaxConcurrentSegments(int segments) override { m_preDownloader->setMaxConcurrentSegments(segments); }
    void startDownload() override { m_preDownloader->startDownload(); }
    void pause() override { m_preDownloader->pause(); }
    void abort() override { m_preDownloader->abort(); }

private:
    PreDownloader* m_preDownloader;
};

// The program's factory: every download a PreDownloader with a chooser of its own.
PreDownloadJobFactory preDownloaderFactory(PreDownloader::VideoUrlChooserFactory chooserFactory,
                                           network::NetworkAccessManager* network,
                                           const util::VolumeInformation& volumes = util::systemVolumes(),
                                           const util::time::Clock& clock = util::time::currentClock());

} // namespace velorin::video
