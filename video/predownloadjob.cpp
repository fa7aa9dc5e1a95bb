/*
 * Adapts PreDownloader to the PreDownloadJob interface, so that code driving downloads needs to
 * know only the job. The constructor creates the downloader and relays its signals, and the
 * factory function returns a closure that makes such a job for each ride it is called with.
 */
#include "video/predownloadjob.h"

namespace velorin::video {

PreDownloaderJob::PreDownloaderJob(RealLifeVideo rlv, const PreDownloader::VideoUrlChooserFactory& chooserFactory,
                                   network::NetworkAccessManager* network, const QString& downloadRoot,
                                   QObject* parent, const util::VolumeInformation& volumes,
                                   const util::time::Clock& clock)
    : PreDownloadJob(parent)
    , m_preDownloader(new PreDownloader(std::move(rlv), chooserFactory, network, downloadRoot, this, volumes, clock))
{
    // Each signal is passed straight on as the job's own, so listeners connect to the job and
    // never see the downloader behind it.
    connect(m_preDownloader, &PreDownloader::error, this, &PreDownloadJob::error);
    connect(m_preDownloader, &PreDownloader::videoSizeTooBig, this, &PreDownloadJob::videoSizeTooBig);
    connect(m_preDownloader, &PreDownloader::downloadProgress, this, &PreDownloadJob::downloadProgress);
    connect(m_preDownloader, &PreDownloader::downloadFinished, this, &PreDownloadJob::downloadFinished);
}

PreDownloadJobFactory preDownloaderFactory(PreDownloader::VideoUrlChooserFactory chooserFactory,
                                           network::NetworkAccessManager* network,
                                           const util::VolumeInformation& volumes, const util::time::Clock& clock)
{
    // The chooser factory is stored in the closure, but network, volumes and clock are held by
    // pointer or reference: they must outlive the closure and the jobs made by it.
    return [chooserFactory = std::move(chooserFactory), network, &volumes,
            &clock](const RealLifeVideo& rlv, const QString& downloadRoot, QObject* parent) -> PreDownloadJob* {
        return new PreDownloaderJob(rlv, chooserFactory, network, downloadRoot, parent, volumes, clock);
    };
}

} // namespace velorin::video

#include "moc_predownloadjob.cpp"
