/*
 * Reads an update feed, compares its newest release with the running one and queues a message box
 * about the result. Both kinds of check and the timer meet in startCheck, which allows one request
 * at a time; the reply ends in onFeedFinished, which settles the outcome, and finishCheck decides
 * whether the rider hears of it. A notice then waits in a single slot until no ride is on and no
 * other notice is open. A beta predicate has to be set before the first check, because the feed is
 * chosen then and kept.
 */
#include "core/feedautoupdater.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace velorin::util {

FeedAutoUpdater::FeedAutoUpdater(QUrl releaseFeed, network::NetworkAccessManager& network,
                                 const BuildVersion& running, const time::Clock& clock, QObject* parent)
    : AutoUpdater(parent)
    , m_releaseFeed(std::move(releaseFeed))
    , m_network(network)
    , m_running(ReleaseVersion::of(running))
    , m_clock(clock)
{
}

FeedAutoUpdater::~FeedAutoUpdater()
{
    if (m_reply) {
        // Aborting finishes the reply at once; nobody is left to hear it.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void FeedAutoUpdater::configureOnce()
{
    if (m_configured)
        return;
    m_feed = QUrl(feedUrl(m_releaseFeed.toString()));
    m_automaticCheck = m_clock.createTimer(this);
    connect(m_automaticCheck, &time::Timer::timeout, this, [this] {
        qCDebug(lcUtil) << "auto updater: automatic check for a new version";
        startCheck(false);
    });
    m_automaticCheck->start(std::chrono::duration_cast<time::DurationType>(automaticCheckInterval));
    m_configured = true;
}

void FeedAutoUpdater::checkForUpdates()
{
    configureOnce();
    startCheck(true);
}

void FeedAutoUpdater::checkForUpdatesInBackground()
{
    configureOnce();
    qCDebug(lcUtil) << "auto updater: Checking for new version in background";
    startCheck(false);
}

void FeedAutoUpdater::setRideInProgress(bool rideInProgress)
{
    m_rideInProgress = rideInProgress;
    // Queued, so that the box does not open inside the caller. showWaitingNotice tests the flag
    // again: if another ride has begun by then, the notice goes on waiting.
    if (!rideInProgress && m_waitingNotice)
        QMetaObject::invokeMethod(this, &FeedAutoUpdater::showWaitingNotice, Qt::QueuedConnection);
}

void FeedAutoUpdater::startCheck(bool riderAsked)
{
    if (m_reply) {
        // One read of the feed answers both; the rider still hears its outcome.
        m_riderAsked = m_riderAsked || riderAsked;
        return;
    }
    m_riderAsked = riderAsked;
    m_feedTooLarge = false;
    m_reply = m_network.get(QNetworkRequest(m_feed), feedTimeoutMs);
    connect(m_reply, &QNetworkReply::downloadProgress, this, &FeedAutoUpdater::onFeedProgress);
    connect(m_reply, &QNetworkReply::finished, this, &FeedAutoUpdater::onFeedFinished);
}

void FeedAutoUpdater::onFeedProgress(qint64 received, qint64 total)
{
    // The total is -1 while the size is unknown, hence the test of both numbers. The flag is set
    // before the abort because abort emits finished before it returns, and onFeedFinished reads
    // the flag.
    if ((received > maximumFeedBytes || total > maximumFeedBytes) && m_reply && m_reply->isRunning()) {
        m_feedTooLarge = true;
        m_reply->abort();
    }
}

void FeedAutoUpdater::onFeedFinished()
{
    QNetworkReply* reply = m_reply;
    // Cleared before the outcome is announced, so that a slot on checkFinished can start another
    // check; startCheck would otherwise merge it into this finished one.
    m_reply = nullptr;
    if (!reply)
        return;
    reply->deleteLater();

    // The status is 0 when no HTTP answer arrived. Since 404 and 410 also set an error on the
    // reply, they are sorted out before error() is looked at.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The storage answered that it holds no such feed: nothing is published for this platform.
    if (!m_feedTooLarge && (status == 404 || status == 410)) {
        qCDebug(lcUtil) << "no updates found";
        qCInfo(lcUtil).noquote() << "auto updater: no update feed for this platform at" << network::urlForLog(m_feed);
        finishCheck(Outcome::NoFeed, std::nullopt);
        return;
    }
    QString failure;
    AppcastReading reading;
    // Tested ahead of the reply's error: aborting an oversized feed leaves OperationCanceledError,
    // which the next branch would log as a timeout.
    if (m_feedTooLarge) {
        failure = QStringLiteral("the feed is larger than %1 bytes").arg(maximumFeedBytes);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        failure = QStringLiteral("no answer within %1 ms").arg(feedTimeoutMs);
    } else if (reply->error() != QNetworkReply::NoError) {
        failure = network::errorTextForLog(reply);
    } else if (status < 200 || status > 299) {
        failure = QStringLiteral("HTTP status %1").arg(status);
    } else {
        // Asking for one byte over the limit tells a body of exactly 1048576 bytes, which is
        // accepted, from a longer one.
        const QByteArray body = reply->read(maximumFeedBytes + 1);
        if (body.size() > maximumFeedBytes) {
            failure = QStringLiteral("the feed is larger than %1 bytes").arg(maximumFeedBytes);
        } else {
            // An empty error has to mean that newest holds a value, as it is dereferenced below
            // without a test.
            reading = readAppcast(body);
            failure = reading.error;
        }
    }

    if (!failure.isEmpty()) {
        qCDebug(lcUtil) << "Updater error";
        qCWarning(lcUtil).noquote() << "auto updater: update check failed for" << network::urlForLog(m_feed) << "--"
                                    << failure;
        finishCheck(Outcome::Failed, std::nullopt);
    } else if (*reading.newest > m_running) {
        qCDebug(lcUtil) << "Updates found";
        qCInfo(lcUtil).noquote() << "auto updater: release" << reading.newest->toString() << "is available, running"
                                 << m_running.toString();
        finishCheck(Outcome::NewerRelease, reading.newest);
    } else {
        qCDebug(lcUtil) << "no updates found";
        finishCheck(Outcome::UpToDate, reading.newest);
    }
}

// For NewerRelease newest must hold a value; the other outcomes do not read it.
void FeedAutoUpdater::finishCheck(Outcome outcome, const std::optional<ReleaseVersion>& newest)
{
    // Taken and reset before the signal at the end, so that a check started from a slot keeps its
    // own setting.
    const bool riderAsked = m_riderAsked;
    m_riderAsked = false;
    switch (outcome) {
    case Outcome::NewerRelease:
        // Once 2.1 has been announced, a silent check that finds 2.1 again says nothing, while one
        // that finds 2.2 speaks up.
        if (riderAsked || !m_announced || *m_announced < *newest) {
            m_announced = newest;
            // Escaped because it lands in an href attribute. The three values go into a single arg
            // call, so a percent sequence in the address is not taken for a placeholder.
            const QString page = network::downloadPageUrl().toString().toHtmlEscaped();
            tell({ui::Icon::Information, tr("Update available"),
                  tr("<p>Velorinox %1 is available. You are running version %2.</p>"
                     "<p>You can download the new version from the <a href=\"%3\">Velorinox website</a>.</p>")
                      .arg(newest->toString(), m_running.toString(), page)});
        }
        break;
    case Outcome::UpToDate:
        if (riderAsked)
            tell({ui::Icon::Information, tr("No update available"),
                  tr("Velorinox is up to date: you are running the latest version, %1.").arg(m_running.toString())});
        break;
    case Outcome::NoFeed:
        if (riderAsked)
            tell({ui::Icon::Information, tr("No update available"),
                  tr("<p>No releases of Velorinox for this system are listed yet. You are running version %1.</p>"
                     "<p>New versions are announced on the <a href=\"%2\">Velorinox website</a>.</p>")
                      .arg(m_running.toString(), network::downloadPageUrl().toString().toHtmlEscaped())});
        break;
    case Outcome::Failed:
        if (riderAsked)
            tell({ui::Icon::Warning, tr("Update check failed"),
                  tr("Velorinox could not find out whether a new version is available. Please try again later.")});
        break;
    }
    emit checkFinished(outcome);
}

void FeedAutoUpdater::tell(Notice notice)
{
    // Only the latest news matters: a notice still waiting is replaced.
    m_waitingNotice = std::move(notice);
    // Out of the reply's signal, so that the box's nested event loop does not run
    // inside the network stack.
    QMetaObject::invokeMethod(this, &FeedAutoUpdater::showWaitingNotice, Qt::QueuedConnection);
}

void FeedAutoUpdater::showWaitingNotice()
{
    // Several calls may be queued for one notice; the later ones find the slot empty. The open box
    // runs an event loop that can deliver further calls, and m_noticeOpen keeps them from stacking
    // a second box on it.
    if (!m_waitingNotice || m_rideInProgress || m_noticeOpen)
        return;
    // The slot is emptied before the box opens, so news arriving meanwhile can take it and is
    // shown by the queued call at the end.
    const Notice notice = *std::exchange(m_waitingNotice, std::nullopt);
    m_noticeOpen = true;
    // The updater may be destroyed while the box is open; after that no member may be touched.
    QPointer<FeedAutoUpdater> alive(this);
    MessageDialogs::show(notice.icon, nullptr, notice.title, notice.text, QMessageBox::Ok, QMessageBox::Ok);
    if (!alive)
        return;
    m_noticeOpen = false;
    if (m_waitingNotice)
        QMetaObject::invokeMethod(this, &FeedAutoUpdater::showWaitingNotice, Qt::QueuedConnection);
}

std::unique_ptr<AutoUpdater> createAutoUpdater(const QUrl& releaseFeed, network::NetworkAccessManager& network,
                                               std::function<int()> currentAccessLevel, const time::Clock& clock)
{
    // Built without a parent, so the returned pointer is its sole owner. It keeps references to
    // the network manager and the clock, which must outlive it.
    auto updater = std::make_unique<FeedAutoUpdater>(releaseFeed, network, BuildVersion::current(), clock);
    updater->setBetaPredicate([accessLevel = std::move(currentAccessLevel)] { return accessLevel() < 2; });
    return updater;
}

} // namespace velorin::util

#include "moc_feedautoupdater.cpp"
