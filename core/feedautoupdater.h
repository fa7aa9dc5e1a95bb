#pragma once

#include "core/appcast.h"
#include "core/autoupdater.h"
#include "core/buildversion.h"
#include "core/clock.h"
#include "core/messagedialogs.h"

#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QNetworkReply;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::util {

// Keeps the rider informed about new releases without touching the installation: it
// reads the update feed of this platform's builds, and when the feed offers a release
// newer than the running one it tells the rider in a message box where to download it.
// Nothing is downloaded, installed or run, so it never asks the program to shut down. A
// download storage without a feed for this platform is no failure: the rider who asked is
// told calmly where new versions are announced.
//
// The feed is chosen and the five-hourly automatic check started at the first check of
// either kind. A notice that comes up during a ride waits for the ride's end.
class FeedAutoUpdater : public AutoUpdater {
    Q_OBJECT
public:
    static constexpr qint64 maximumFeedBytes = 1024 * 1024;
    static constexpr qint64 feedTimeoutMs = 10000;
    static constexpr std::chrono::hours automaticCheckInterval{5};

    // NoFeed: the download storage has no feed for this platform's builds.
    enum class Outcome { NewerRelease, UpToDate, NoFeed, Failed };
    Q_ENUM(Outcome)

    FeedAutoUpdater(QUrl releaseFeed, network::NetworkAccessManager& network,
                    const BuildVersion& running = BuildVersion::current(),
                    const time::Clock& clock = time::currentClock(), QObject* parent = nullptr);
    ~FeedAutoUpdater() override;

    void checkForUpdates() override;
    void checkForUpdatesInBackground() override;
    void setRideInProgress(bool rideInProgress) override;
    bool isRideInProgress() const { return m_rideInProgress; }

signals:
    // A check has read the feed or failed to; its notice may still be waiting.
    void checkFinished(velorin::util::FeedAutoUpdater::Outcome outcome);

private:
    struct Notice {
        ui::Icon icon = ui::Icon::Information;
        QString title;
        QString text;
    };

    void configureOnce();
    void startCheck(bool riderAsked);
    void onFeedFinished();
    void onFeedProgress(qint64 received, qint64 total);
    void finishCheck(Outcome outcome, const std::optional<ReleaseVersion>& newest);
    void tell(Notice notice);
    void showWaitingNotice();

    QUrl m_releaseFeed;
    network::NetworkAccessManager& m_network;
    ReleaseVersion m_running;
    const time::Clock& m_clock;

    bool m_configured = false;
    QUrl m_feed;
    time::Timer* m_automaticCheck = nullptr;

    QPointer<QNetworkReply> m_reply;
    bool m_riderAsked = false;
    bool m_feedTooLarge = false;
    // Silent checks mention a release once a run; the rider's own check always answers.
    std::optional<ReleaseVersion> m_announced;

    bool m_rideInProgress = false;
    bool m_noticeOpen = false;
    std::optional<Notice> m_waitingNotice;
};

// The updater of this platform on the release feed. Riders with access level 0 or 1
// (the maker's administrators and testers) get the beta feed; the level is read when
// the first check chooses the feed, not now.
std::unique_ptr<AutoUpdater> createAutoUpdater(const QUrl& releaseFeed, network::NetworkAccessManager& network,
                                               std::function<int()> currentAccessLevel,
                                               const time::Clock& clock = time::currentClock());

} // namespace velorin::util
