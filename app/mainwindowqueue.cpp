// The main window's side of a ride queue: the start with the merge question, each segment's
// start, the hold-back of the outside uploads of joined rides, and the end with the summary
// and its ratings.

#include "app/mainwindow.h"

#include "core/appstate/applicationstate.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/networkreply.h"
#include "core/webendpoints.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/queue/queuebuilderbackend.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/ridemanager.h"
#include "ride/ridecontext.h"
#include "ride/ridequeue.h"
#include "services/upload/queuesavetally.h"
#include "services/upload/queueuploadmerger.h"
#include "services/upload/ridesaver.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

#include <utility>

namespace velorin::maingui {

namespace {

// Where one ride ends and the next begins, at most this far apart on the ground, the two
// are ridden as one route.
constexpr double joinGapMetres = 50.0;
constexpr int ratingTimeoutMs = 10000;

} // namespace

void MainWindow::onStartQueueRequested()
{
    dadozarev::QueueBuilderBackend* builder = queueBuilder();
    if (!m_engine || m_rideContext || m_queueActive || !builder || builder->count() < 2)
        return;
    const std::vector<RideQueueEntry> entries(builder->entries().cbegin(), builder->entries().cend());
    // A queue is ridden without workouts.
    if (m_trainingBackend)
        m_trainingBackend->cancelPendingRide();
    setShellProperty("trainingPick", false);

    const std::vector<std::vector<int>> runs = groupContiguousQueueEntries(entries, joinGapMetres);
    int joined = 0;
    int covered = 0;
    for (const auto& run : runs) {
        if (run.size() >= 2) {
            ++joined;
            covered += int(run.size());
        }
    }

    bool consent = false;
    if (joined > 0) {
        const QString joinText = joined == 1
            ? tr("%n of your rides join end to end, so you will ride them as one continuous route.", nullptr, covered)
            : tr("%n of your rides join end to end in several groups, so you will ride each group as one continuous "
                 "route.",
                 nullptr, covered);
        const QString text = QStringList {joinText,
            tr("Save each group to Strava, TrainingPeaks and intervals.icu as a SINGLE activity?"),
            tr("Either way, every ride is saved to Velorinox on its own, so your results and leaderboard places are "
               "unchanged.")}
                                 .join(QStringLiteral("\n\n"));
        QPointer<MainWindow> self(this);
        consent = MessageDialogs::question(this, tr("Rides that join up"), text, QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::No)
            == QMessageBox::Yes;
        // The question waits in a nested event loop: a second start, a ride or the program's
        // end may have come meanwhile, and only the first start may go on.
        if (!self || !m_engine || m_rideContext || m_queueActive)
            return;
    }

    qCInfo(lcRide).nospace() << "Queue start: " << entries.size() << " segment(s), " << joined
                             << " contiguous run(s) covering " << covered << " segment(s); third-party merge "
                             << (consent ? "ACCEPTED by the rider" : "off");

    delete m_rideQueue.data();
    m_rideQueue = new ride::RideQueue(entries, this);
    m_rideQueue->setMergeConsented(consent);
    if (consent)
        queueUploadMerger()->arm(runs);

    m_queueActive = true;
    m_queueTotals = {};
    m_queueFigures = {};
    m_queueTotalsShown = false;
    m_queueSaves = new util::QueueSaveTally(this);

    startNextQueueSegment();
}

void MainWindow::startNextQueueSegment()
{
    if (!m_rideQueue || m_rideQueue->currentIndex() >= m_rideQueue->count())
        return;
    m_endQueueRequested = false;
    const RideQueueEntry entry = m_rideQueue->currentEntry();
    const RideStartModel startModel(entry.rlv, entry.course, {}, false, 0, false);
    const QString badge = tr("Segment %1 of %2").arg(m_rideQueue->humanCurrentPosition()).arg(m_rideQueue->count());
    startRunInShell(startModel, true, badge);
}

void MainWindow::planQueueUploadMerge(util::RideSaver* saver)
{
    const bool hasQueue = !m_rideQueue.isNull();
    const bool consented = hasQueue && m_rideQueue->mergeConsented();
    if (!saver || !consented) {
        qCInfo(lcRide).nospace() << "Queue merge: NOT deferring -- saver=" << (saver != nullptr)
                                 << " queue=" << hasQueue << " consented=" << consented;
        return;
    }
    const int index = m_rideQueue->currentIndex();
    util::QueueUploadMerger* merger = queueUploadMerger();
    if (!merger->isMergeCandidate(index)) {
        qCInfo(lcRide).nospace() << "Queue merge: NOT deferring segment " << index
                                 << " -- it is not inside a run of 2+";
        return;
    }
    qCInfo(lcRide).nospace() << "Queue merge: deferring third-party uploads for segment " << index;
    merger->markInFlight(index);
    saver->setDeferThirdPartyUploads(true);
    // The save can report after the next queue was armed: the segment goes with its own queue.
    connect(saver, &util::RideSaver::thirdPartyUploadsDeferred, this,
        [this, index, arming = merger->arming()](const ActivitySummary& summary, const QString& rlvDescription,
            const ActivityFile& activityFile) {
            queueUploadMerger()->onSegmentSaved(arming, index, summary, rlvDescription, activityFile);
        });
}

void MainWindow::onQueueCompleted()
{
    if (m_queueUploadMerger)
        m_queueUploadMerger->onQueueFinished();
    m_queueActive = false;
    delete m_rideQueue.data();
    if (video::PreDownloadManager* preDownloads = m_appState.preDownloadManager())
        preDownloads->setRideActive(false);
    setShellProperty("rideActive", false);
    setShellProperty("queueAdvancing", false);
    setShellProperty("rideSceneSource", QString());
    setShellProperty("normalPage", 0);
    if (dadozarev::QueueBuilderBackend* builder = queueBuilder())
        builder->clear();

    QPointer<util::QueueSaveTally> saves = std::exchange(m_queueSaves, nullptr);
    const QueueTotals ended = std::exchange(m_queueTotals, {});
    if (ended.segments <= 0) {
        delete saves.data();
        return;
    }
    // The summary says which segments were saved, so it waits until each save has ended.
    const auto show = [this, ended, saves] {
        const int unsaved = saves ? saves->unsaved() : ended.segments;
        if (saves)
            saves->deleteLater();
        showQueueSummary(ended, unsaved);
    };
    if (!saves || saves->settled()) {
        show();
        return;
    }
    // Queued: the summary's own event loop is not run inside a saver's signal.
    connect(saves, &util::QueueSaveTally::settledNow, this, [this, show] { showQueueSummaryWhenFree(show); },
        Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
}

void MainWindow::showQueueSummaryWhenFree(std::function<void()> show)
{
    // A ride started meanwhile keeps the screen; its end brings the summary.
    if (m_rideContext) {
        m_queueSummariesDue.append(std::move(show));
        return;
    }
    show();
}

void MainWindow::showQueueSummariesDue()
{
    // Each summary waits in a loop of its own, through which a ride can start or the program end.
    QPointer<MainWindow> self(this);
    while (self && !m_rideContext && !m_queueSummariesDue.isEmpty())
        m_queueSummariesDue.takeFirst()();
}

void MainWindow::showQueueSummary(const QueueTotals& queue, int unsavedSegments)
{
    QList<dadozarev::QueueSummaryRide> rides = queue.ridesToRate;
    if (util::RideManager* rideManager = m_appState.rideManager()) {
        for (dadozarev::QueueSummaryRide& ride : rides)
            ride.favourite = rideManager->findWebRide(ride.rideId).isFavorite();
    }
    QList<QPair<int, int>> ratings;
    // The stars are the rider's who rode the queue.
    const int rater = m_appState.apiClient() ? m_appState.apiClient()->riderId() : 0;
    QPointer<MainWindow> self(this);
    // The summary hands on the heart the rider now sees, so a change that failed or was
    // still on its way never turns into its opposite.
    const dadozarev::QueueFavouriteCallback favouriteChanged = [self](int rideId, bool favourite) {
        if (self && self->m_catalogBackends)
            self->m_catalogBackends->onRideFlagSetRequested(rideId, false, favourite);
    };
    if (m_parts.runQueueSummaryDialog) {
        m_parts.runQueueSummaryDialog(queue.segments, unsavedSegments, queue.distance, queue.elevationGain,
            queue.duration, queue.work, this, rides, favouriteChanged, ratings);
    } else {
        dadozarev::runQueueSummaryDialog(queue.segments, unsavedSegments, queue.distance, queue.elevationGain,
            queue.duration, queue.work, this, rides, favouriteChanged, &ratings);
    }
    // The summary waits in a nested event loop, through which the program may have ended.
    if (!self)
        return;
    for (const auto& [rideId, stars] : ratings)
        saveQueueRating(rideId, stars, rater);
}

void MainWindow::saveQueueRating(int rideId, int stars, int rater)
{
    network::VelorinApiClient* api = m_appState.apiClient();
    if (!api)
        return;
    // The summary waits in a loop of its own: a sign-out or another rider's sign-in meanwhile
    // leaves no one the stars may go out for.
    if (rater <= 0 || api->riderId() != rater) {
        qCInfo(lcRide) << "Queue rating: ride" << rideId << stars << "stars not sent -- the rider who rode is not signed in";
        return;
    }
    const QJsonObject body {{QStringLiteral("rideID"), rideId}, {QStringLiteral("userID"), rater},
        {QStringLiteral("rideRating"), stars}};
    auto* reply = new network::NetworkReply(api->postJson(api->createRequest(QString::fromLatin1(network::apipath::saveRating)),
        QJsonDocument(body), ratingTimeoutMs));
    // A reply still open when the window goes is dropped with it.
    reply->setParent(this);
    connect(reply, &network::NetworkReply::finished, this, [reply, rideId, stars] {
        reply->deleteLater();
        if (!reply->hasFailed())
            qCInfo(lcRide) << "Queue rating: ride" << rideId << "rated" << stars;
        else
            qCWarning(lcRide) << "Queue rating: ride" << rideId << stars << "stars NOT saved --" << reply->statusCode();
    });
    connect(reply, &network::NetworkReply::abandoned, this, [reply, rideId] {
        reply->deleteLater();
        qCWarning(lcRide) << "Queue rating: ride" << rideId << "NOT saved -- request abandoned";
    });
}

util::QueueUploadMerger* MainWindow::queueUploadMerger()
{
    if (!m_queueUploadMerger) {
        m_queueUploadMerger = new util::QueueUploadMerger(m_appState.stravaUploader(),
            m_appState.trainingPeaksUploader(), m_appState.intervalsIcuUploader(), m_appState.uploadManager(), this,
            [this]() {
                const services::SavedUserProfile& saved = m_appState.userProfile().savedUserProfile();
                return saved.email() + QLatin1Char('\n') + saved.subject();
            });
        connect(m_queueUploadMerger, &util::QueueUploadMerger::settled, this, &MainWindow::onSaveSettled);
    }
    return m_queueUploadMerger;
}

} // namespace velorin::maingui
