#include "core/autoupdater.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"

namespace velorin::util {

AutoUpdater::AutoUpdater(QObject* parent)
    : QObject(parent)
{
}

AutoUpdater::~AutoUpdater() = default;

void AutoUpdater::setRideInProgress(bool)
{
}

QString AutoUpdater::feedUrl(const QString& releaseFeed) const
{
    if (m_isBeta && m_isBeta()) {
        QString feed = releaseFeed;
        // A feed with ".xml" at its very start has no file name to mark.
        const qsizetype at = feed.lastIndexOf(QLatin1String(".xml"), -1, Qt::CaseSensitive);
        if (at > 0)
            feed.insert(at, QLatin1String("-beta"));
        qCInfo(lcUtil) << "auto updater: TEST-build feed (admin / tester)" << network::urlForLog(QUrl(feed));
        return feed;
    }
    qCInfo(lcUtil) << "auto updater: release feed" << network::urlForLog(QUrl(releaseFeed));
    return releaseFeed;
}

} // namespace velorin::util

#include "moc_autoupdater.cpp"
