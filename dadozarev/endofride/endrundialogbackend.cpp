/*
 * Asks the rider whether a ride is to be saved, discarded, cooled down or carried on, and returns
 * the choice. runEndRunDialogQml() makes the backend, connects its signals to the window, loads
 * the page and waits in an event loop of its own until the window closes; a message box stands in
 * when the page does not load. The backend works out its texts and figures while it is built, and
 * a web leaderboard follows later by reply. The requests that settle the choice set the result
 * before they signal, as the handlers run at once and the result is read after the close.
 */
#include "dadozarev/endofride/endrundialogbackend.h"

#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/dialogplacement.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/common/windowclosewatch.h"
#include "dadozarev/endofride/postridesummary.h"
#include "dadozarev/endofride/saveridedialogbackend.h"
#include "services/activitiesforridereply.h"
#include "services/activityreplies.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/ridesaver.h"
#include "services/upload/vlnxuploader.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <memory>

namespace velorin::dadozarev {

namespace {

// The backend's own tr() would look texts up under its full name with the namespaces; this gives
// the bare name as the translation context, also to code outside the class.
struct EndRunTexts {
    Q_DECLARE_TR_FUNCTIONS(EndRunDialogBackend)
};

const services::FullUserProfile& riderProfile(const ride::RideServices& services)
{
    // Static, so that the reference handed out stays valid when there is no account handler;
    // callers then read the values of a default profile and need no null check.
    static const services::FullUserProfile nobody;
    return services.accountHandler ? services.accountHandler->userProfile() : nobody;
}

const config::UserSimulationSettings& riderSettings(const ride::RideServices& services)
{
    return riderProfile(services).savedUserProfile().userSimulationSettings();
}

// The video's width from which the service counts it as 4K.
constexpr int uhdWidth = 3840;
// The ridden stretch must be longer than this to be shown instead of the course.
constexpr double shortestStretchMetres = 1.0;
// What a ride must have to be compared with the earlier rides of its course.
constexpr std::int64_t shortestLeaderboardRideMs = 5000;
// This also stops a course without length: 95 % of 0 m is 0 m, which a ride of no distance would
// cover.
constexpr double shortestLeaderboardCourseMetres = 1.0;
// The share of the course a ride must cover to be compared with the earlier ones.
constexpr double coveredShareOfCourse = 0.95;

// The end-of-ride window.
constexpr QSize minimumWindowSize(560, 520);
constexpr QSize largestDefaultSize(1180, 860);
constexpr int defaultSharePercent = 94;
const QRect fallbackScreenArea(0, 0, 1920, 1080);
// What of a remembered window must lie on a screen for it to be found there.
// Kept free at the top of a screen, where a title bar would go under a menu bar or notch.
constexpr int topBand = 32;

QList<QRect> availableScreenAreas(int* primaryIndex)
{
    QList<QRect> areas;
    *primaryIndex = -1;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen == QGuiApplication::primaryScreen())
            *primaryIndex = int(areas.size());
        areas.append(screen->availableGeometry());
    }
    return areas;
}

// The page's own choice when it cannot be shown: the same questions in a message box.
void askWithoutPage(EndRunDialogBackend& backend, QWidget* parent)
{
    enum Choice { save = 1, discard = 2, coolDown = 3, carryOn = 4 };
    QList<MessageDialogs::CustomButton> buttons{{QObject::tr("Save ride"), save}, {QObject::tr("Discard"), discard}};
    if (backend.showCoolDown())
        buttons.append({QObject::tr("Cool down"), coolDown});
    buttons.append({QObject::tr("Continue riding"), carryOn});
    // A refused discard asks again, as the window would stay open.
    for (;;) {
        const int choice = MessageDialogs::showCustom(ui::Icon::Question, parent, QObject::tr("End Ride?"),
                                                      backend.title(), buttons, save, carryOn);
        switch (choice) {
        case save:
            backend.requestSave();
            return;
        case discard:
            backend.requestDiscard();
            // The confirmation box runs inside requestDiscard(), so the rider's answer is already
            // in result() here.
            if (backend.result() == EndRunDialogBackend::Result::DISCARD)
                return;
            continue;
        case coolDown:
            backend.requestCoolDown();
            return;
        // An answer that is none of the three above carries on with the ride, so nothing is saved
        // or thrown away by it.
        default:
            backend.requestContinue();
            return;
        }
    }
}

// A window the rider has not resized keeps to the page's natural height (its implicit height),
// between its least height and the height it opened at: no empty band stands between the
// figures and the decision, and the window grows when the leaderboard comes. A page without
// a natural height leaves the window as it opened.
void followNaturalHeight(QQuickView& view)
{
    QQuickItem* root = view.rootObject();
    if (!root)
        return;
    const int tallest = view.height();
    auto asked = std::make_shared<int>(tallest);
    auto riderSized = std::make_shared<bool>(false);
    // A height other than the one last asked for is taken as the rider's own, and from then on the
    // window is left alone. Thus *asked has to be set before the window is resized.
    QObject::connect(&view, &QWindow::heightChanged, root, [asked, riderSized](int height) {
        if (height != *asked)
            *riderSized = true;
    });
    const auto follow = [&view, root, tallest, asked, riderSized] {
        const double natural = root->implicitHeight();
        if (*riderSized || natural <= 0)
            return;
        // std::clamp needs its lower bound not above the upper, hence the inner min for a window
        // that opened below its minimum. With 520 and 860 as bounds, a natural height of 610.4
        // gives 611, 400 gives 520 and 1000 gives 860.
        const int height = std::clamp(int(std::ceil(natural)), std::min(view.minimumHeight(), tallest), tallest);
        if (height == *asked)
            return;
        // Half the difference goes to the top edge, so the window keeps its middle: from 860 to
        // 611 it moves down 124, and when it grows again the shift is negative and moves it up.
        const int shift = (*asked - height) / 2;
        *asked = height;
        // The page follows at once: on some window systems the view hears nothing of a size
        // it was given itself.
        placeDialogWindow(view, QRect(view.x(), view.y() + shift, view.width(), height));
    };
    QObject::connect(root, &QQuickItem::implicitHeightChanged, root, follow);
    follow();
}

} // namespace

// Works out what the page shows on opening. The leaderboard comes last, as it reads m_riding and
// the inputs; for a ride that is not a web ride it is filled before anyone is connected, and the
// page finds it ready when it loads.
EndRunDialogBackend::EndRunDialogBackend(const ride::EndRunDialog::Inputs& inputs, ride::ActivityDatabase* database,
                                         QObject* parent)
    : QObject(parent)
    , m_inputs(inputs)
    , m_database(database)
    , m_riding(inputs.activityFile.ridingSamplesRebased())
{
    const RealLifeVideo& route = inputs.rideStartModel.realLifeVideo();
    m_showFeedback = route.rideType() == RideTypeWeb;

    // Cooling down is turned on in phase 1 alone, and phase 2 turns on neither that nor cancel; a
    // phase not listed gets cancel but no cool-down.
    switch (inputs.ridePhase) {
    case 1:
        m_title = EndRunTexts::tr("End and save ride?");
        m_showCoolDown = true;
        m_showCancel = true;
        break;
    case 2:
        m_title = EndRunTexts::tr("Save ride?");
        break;
    default:
        m_title = EndRunTexts::tr("End and save ride?");
        m_showCancel = true;
        break;
    }

    m_favorite = route.isFavorite();
    // The state at the start is kept beside the current one: the label goes by it, so the question
    // does not change while the rider toggles, and announceFavoriteChoice() compares with it.
    m_initialFavorite = m_favorite;
    // The window names the files the save writes: the FIT file always, the TCX file beside it
    // only when the rider keeps both.
    const bool withTcx = inputs.services.settings && inputs.services.settings->saveTcxAlongsideFit();
    const QString tcxPath = rideSummary().activityFilePath();
    const QString fitPath = util::RideSaver::fitPathFor(tcxPath);
    m_savePath = withTcx ? EndRunTexts::tr("%1 and %2").arg(fitPath, QFileInfo(tcxPath).fileName()) : fitPath;

    const services::FullUserProfile& profile = riderProfile(inputs.services);
    m_summary = new PostRideSummary(m_riding, profile.ftp(), riderSettings(inputs.services).userWeight(), this);

    const double first = m_riding.firstDistanceOnTrack();
    const double last = m_riding.lastDistanceOnTrack();
    // A ride from 1200 m to 4800 m shows that stretch; one from 1200.0 m to 1200.6 m is too short
    // to show, and the whole course takes its place.
    if (last > first + shortestStretchMetres) {
        m_courseStartDistance = first;
        m_courseEndDistance = last;
    } else {
        m_courseStartDistance = inputs.rideStartModel.course().startDistance();
        m_courseEndDistance = inputs.rideStartModel.course().endDistance();
    }

    // The figures are the course's; the file keeps the warm-up and cool-down only when the
    // rider wants them there.
    for (const model::ActivitySample& sample : inputs.activityFile.allSamples()) {
        if (sample.type() == model::ActivitySample::RIDING)
            continue;
        if (inputs.services.settings && inputs.services.settings->includeWarmingUpAndCoolingDownInTcx())
            m_summaryNote = withTcx
                ? EndRunTexts::tr("Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.")
                : EndRunTexts::tr("Course only. Your warm-up and cool-down are included in the saved .fit file.");
        break;
    }

    loadLeaderboard();
}

// A leaderboard request still on its way is a child: it goes with the backend, and its
// transfer is aborted on the way, without a word to the backend.
EndRunDialogBackend::~EndRunDialogBackend() = default;

QString EndRunDialogBackend::favoriteLabel() const
{
    return m_initialFavorite ? EndRunTexts::tr("Keep ride as favorite?") : EndRunTexts::tr("Add ride to favorites?");
}

void EndRunDialogBackend::setRating(int rating)
{
    if (rating == m_rating)
        return;
    m_rating = rating;
    emit ratingChanged();
}

void EndRunDialogBackend::setFavorite(bool favorite)
{
    if (favorite == m_favorite)
        return;
    m_favorite = favorite;
    emit favoriteChanged();
}

RealLifeVideo EndRunDialogBackend::rlv() const
{
    return m_inputs.rideStartModel.realLifeVideo();
}

void EndRunDialogBackend::setWorkoutSeconds(int seconds)
{
    m_workoutSeconds = std::max(seconds, 0);
}

const ActivityFile& EndRunDialogBackend::activityFile() const
{
    return m_inputs.activityFile;
}

const RideStartModel& EndRunDialogBackend::rideStartModel() const
{
    return m_inputs.rideStartModel;
}

void EndRunDialogBackend::requestSave()
{
    m_result = Result::SAVE;
    // Before the save window, which runs its own loop.
    announceFavoriteChoice();
    emit saveRequested();
}

void EndRunDialogBackend::requestDiscard()
{
    // The result stays as it is until confirmDiscard() is called with the answer, so a refusal
    // leaves the window open and the ride as it was.
    emit discardConfirmRequested();
}

void EndRunDialogBackend::requestContinue()
{
    m_result = Result::CONTINUE;
    emit shouldClose();
}

void EndRunDialogBackend::requestCoolDown()
{
    m_result = Result::SKIP_TO_COOLING_DOWN;
    emit shouldClose();
}

void EndRunDialogBackend::confirmDiscard(bool confirmed)
{
    if (!confirmed)
        return;
    m_result = Result::DISCARD;
    // On a discard the favorite choice is announced only if the service is told too, so that the
    // catalogue and the service do not differ; a save has no such condition.
    if (sendDiscardFeedback())
        announceFavoriteChoice();
    emit shouldClose();
}

void EndRunDialogBackend::announceFavoriteChoice()
{
    // The service hears of it with the ride's meta data; the program's own catalogue only
    // through this.
    const RealLifeVideo& route = m_inputs.rideStartModel.realLifeVideo();
    // Choosing and then taking back leaves both flags equal and announces nothing; neither does a
    // local ride or one without an id above 0, since the id is what the listener gets.
    if (m_favorite != m_initialFavorite && route.isWebRide() && route.id() > 0)
        emit favoriteChosen(route.id(), m_favorite);
}

ActivitySummary EndRunDialogBackend::rideSummary() const
{
    const RideStartModel& model = m_inputs.rideStartModel;
    return ride::ActivityDatabase::buildActivitySummary(model.realLifeVideo(), model.course(), m_inputs.activityFile,
                                                        model.workout().name(),
                                                        riderProfile(m_inputs.services).userName(),
                                                        riderSettings(m_inputs.services).userWeight());
}

// Reads the rating and the favorite choice as they stand at the call, so in the window it has to
// run after the rider's decision. Without the session, the session id and the workout seconds go
// out as 0, which keeps a discarded ride from being tied to a training session.
model::ActivityMetaData EndRunDialogBackend::buildActivityMetaData(bool withSession) const
{
    const VideoInformation& video = m_inputs.videoInformation;
    const sensor::SensorConfigurationGroup& group = m_inputs.sensorConfigurationGroup;
    QString codec = video.codecName();
    if (video.resolution() >= uhdWidth)
        codec += QStringLiteral(" 4K");

    model::ActivityMetaData metaData;
    metaData.setRiderId(riderProfile(m_inputs.services).userId())
        .setCourseId(m_inputs.rideStartModel.course().id())
        .setFavorite(m_favorite)
        .setRating(m_rating)
        .setElevationCorrectionPercentage(riderSettings(m_inputs.services).powerForElevationCorrection())
        .setVirtualPower(group.simulationSetting() == std::int32_t(sensor::SimulationSetting::VirtualPower))
        .setFixedPower(group.simulationSetting() == std::int32_t(sensor::SimulationSetting::FixedPower))
        .setTrainer(group.trainerProductInformation())
        .setVideoCodec(codec)
        .setResolution(video.resolution())
        .setServerId(video.serverId())
        .setTrainingSessionId(withSession ? m_inputs.rideStartModel.trainingSessionId() : 0)
        .setWorkoutSeconds(withSession ? m_workoutSeconds : 0);
    return metaData;
}

// Returns whether a record was handed to the client, not whether it arrived. Without a client, for
// a ride that is not a web ride, or up to and including feedbackMinimumSeconds, nothing goes out.
bool EndRunDialogBackend::sendDiscardFeedback()
{
    network::VelorinApiClient* api = m_inputs.services.apiClient;
    const ActivitySummary summary = rideSummary();
    if (!api || !m_inputs.rideStartModel.realLifeVideo().isWebRide() || summary.rideDuration() <= feedbackMinimumSeconds)
        return false;
    network::NetworkReply* reply
        = api->saveActivityMetaData(network::VlNxUploader::uploadRecord(buildActivityMetaData(false)), summary);
    // Nobody waits for it: the window closes at once. The client keeps the reply until it
    // is done, so one that never ends still goes with the client.
    reply->setParent(api);
    connect(reply, &network::NetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
    return true;
}

// Leaderboard ---------------------------------------------------------------------------

void EndRunDialogBackend::loadLeaderboard()
{
    const RideStartModel& model = m_inputs.rideStartModel;
    const RealLifeVideo& route = model.realLifeVideo();
    const model::Course& course = model.course();
    const double courseLength = course.endDistance() - course.startDistance();
    // On a course of 10000 m the ride has to cover 9500 m: 9400 m brings no leaderboard. Lap rides
    // are left out whatever their length, and the duration is compared in milliseconds.
    if (!route.isValid() || m_riding.duration() < shortestLeaderboardRideMs || model.isLapRide()
        || courseLength <= shortestLeaderboardCourseMetres || coveredShareOfCourse * courseLength > m_riding.totalDistance())
        return;

    // The database answers at once, a web ride's list comes later through
    // followLeaderboardReply(). For a rider who does not share activities no request is sent and
    // no leaderboard appears.
    if (!route.isWebRide()) {
        if (m_database)
            updateLeaderboard(m_database->findActivitySummariesForCourse(route, course));
        return;
    }
    const services::FullUserProfile& profile = riderProfile(m_inputs.services);
    network::VelorinApiClient* api = m_inputs.services.apiClient;
    if (!api || !profile.activitySharing())
        return;
    followLeaderboardReply(api->retrieveActivitiesForRide(route, course, profile.userId()));
}

void EndRunDialogBackend::followLeaderboardReply(network::ActivitiesForRideReply* reply)
{
    if (!reply)
        return;
    reply->setParent(this);
    connect(reply, &network::NetworkReply::finished, this, [this, reply]() { onLeaderboardReplyFinished(reply); });
    connect(reply, &network::NetworkReply::abandoned, reply, &QObject::deleteLater);
}

void EndRunDialogBackend::onLeaderboardReplyFinished(network::ActivitiesForRideReply* reply)
{
    // deleteLater() and not delete, as this runs inside the reply's own signal; the reply can
    // still be read below.
    reply->deleteLater();
    if (reply->realLifeVideo() == m_inputs.rideStartModel.realLifeVideo())
        updateLeaderboard(reply->activities());
}

// Ranks this ride among the earlier ones, in whole seconds: 1799900 ms count as 1799. Against
// earlier times of 1750, 1800 and 1900 s, a ride of 1800 s is 3 of 4 and 50 s behind the fastest.
void EndRunDialogBackend::updateLeaderboard(const std::vector<ActivitySummary>& summaries)
{
    const std::int64_t mine = m_riding.duration() / 1000;
    if (mine <= 0)
        return;
    const bool isWeb = m_inputs.rideStartModel.realLifeVideo().isWebRide();
    const services::FullUserProfile& profile = riderProfile(m_inputs.services);
    const int myId = profile.userId();
    const QString myName = profile.userName();

    std::vector<StandingRow> rows;
    QSet<QString> names;
    std::int64_t fastest = mine;
    std::int64_t best = -1;
    int position = 1;
    for (const ActivitySummary& summary : summaries) {
        const std::int64_t time = summary.rideDuration();
        if (!summary.isDurationValid() || time <= 0)
            continue;
        rows.push_back({summary.riderName(), time, false});
        names.insert(summary.riderName());
        fastest = std::min(fastest, time);
        // An earlier ride of the same time ranks ahead.
        if (time <= mine)
            ++position;
        // A web list can hold other riders' times, so just those of this account count for the
        // personal best; the rides from the database all count.
        const bool counts = !isWeb || summary.riderAccountId() == myId;
        if (counts)
            best = best < 0 ? time : std::min(best, time);
    }

    m_hasLeaderboard = !rows.empty();
    // The rows do not hold this ride yet, hence the + 1; its own row is added further down.
    m_positionText = EndRunTexts::tr("%1 of %2").arg(position).arg(rows.size() + 1);
    m_gapText = mine - fastest > 0 ? EndRunTexts::tr("+%1 behind fastest").arg(formatLeaderboardTime(mine - fastest))
                                   : EndRunTexts::tr("Fastest time!");
    // Strictly faster than the rider's earlier rides: an equal time does not count, and a first
    // ride, with best still at -1, is no personal best.
    m_isPersonalBest = best > 0 && mine < best;
    names.insert(myName);
    // A list of nothing but the rider's own rides would compare nobody, so it takes two different
    // names; the position and gap texts are there without it.
    m_hasStandingsList = names.size() >= 2;

    m_standings.clear();
    if (m_hasStandingsList) {
        rows.push_back({EndRunTexts::tr("You"), mine, true});
        // Stable, so that among equal times this ride stays behind the earlier ones, as it
        // does in the position line.
        std::stable_sort(rows.begin(), rows.end(),
                         [](const StandingRow& a, const StandingRow& b) { return a.time < b.time; });
        const auto me = std::find_if(rows.begin(), rows.end(), [](const StandingRow& row) { return row.isMe; });
        const int meIndex = int(me - rows.begin());
        for (int i = 0; i < int(rows.size()); ++i) {
            const StandingRow& row = rows[std::size_t(i)];
            if (i >= standingsLeaders && !row.isMe)
                continue;
            // The row of dots stands for ranks left out. When this ride comes right after the
            // leaders, meIndex equals standingsLeaders, nothing is skipped and no dots are needed.
            if (row.isMe && i >= standingsLeaders && meIndex > standingsLeaders) {
                m_standings.append(QVariantMap{{QStringLiteral("rank"), QString()},
                                               {QStringLiteral("name"), QStringLiteral("\u2026")},
                                               {QStringLiteral("timeText"), QString()},
                                               {QStringLiteral("gapText"), QString()},
                                               {QStringLiteral("isMe"), false}});
            }
            m_standings.append(standingMap(row, i, fastest));
        }
    }
    emit leaderboardChanged();
}

// The index counts from 0 in the whole sorted list, so the rank is right even for a row after the
// dots. With a fastest time of 1750 s, a row of 1800 s shows a gap of 50 s and a row of 1750 s a
// dash.
QVariantMap EndRunDialogBackend::standingMap(const StandingRow& row, int index, std::int64_t fastest) const
{
    const std::int64_t behind = row.time - fastest;
    return QVariantMap{{QStringLiteral("rank"), QString::number(index + 1)},
                       {QStringLiteral("name"), row.name},
                       {QStringLiteral("timeText"), formatLeaderboardTime(row.time)},
                       {QStringLiteral("gapText"), behind > 0 ? QStringLiteral("+%1").arg(formatLeaderboardTime(behind))
                                                              : QStringLiteral("\u2014")},
                       {QStringLiteral("isMe"), row.isMe}};
}

QString EndRunDialogBackend::formatLeaderboardTime(std::int64_t seconds)
{
    return summaryDuration(seconds);
}

// The windows ----------------------------------------------------------------------------

QSize endRunDialogMinimumSize()
{
    return minimumWindowSize;
}

// Takes 94 % of the screen's free area, up to a limit: 1024 x 768 gives 962 x 721, while 1920 x
// 1080 would give 1804 x 1015 and is held to 1180 x 860.
QSize endRunDialogDefaultSize(const std::optional<QRect>& primaryAvailable)
{
    const QRect area = primaryAvailable ? *primaryAvailable : fallbackScreenArea;
    return QSize(std::min(area.width() * defaultSharePercent / 100, largestDefaultSize.width()),
                 std::min(area.height() * defaultSharePercent / 100, largestDefaultSize.height()));
}

// Picks the screen that holds the largest part of rect, or the primary one when none holds any,
// and shrinks and moves rect into it. Without a screen to go by, rect comes back as it is. On a
// single area of 1920 x 1080 at 0,0, a rect of 800 x 600 at 1500,10 ends at 1120,32.
QRect fitRectToScreens(const QRect& rect, const QList<QRect>& availableAreas, int primaryIndex)
{
    int chosen = -1;
    qint64 largest = 0;
    for (int i = 0; i < int(availableAreas.size()); ++i) {
        const QRect overlap = availableAreas[i].intersected(rect);
        const qint64 area = overlap.isEmpty() ? 0 : qint64(overlap.width()) * overlap.height();
        if (area > largest) {
            largest = area;
            chosen = i;
        }
    }
    if (chosen < 0)
        chosen = primaryIndex >= 0 && primaryIndex < int(availableAreas.size()) ? primaryIndex : -1;
    if (chosen < 0)
        return rect;

    const QRect area = availableAreas[chosen].adjusted(0, topBand, 0, 0);
    if (area.contains(rect))
        return rect;
    // Shrunk first: once it is no larger than the area, moving one edge inside cannot push the
    // opposite one out.
    QRect fitted(rect.topLeft(), rect.size().boundedTo(area.size()));
    // QRect::right() is left + width - 1, hence the + 1: with 1919 as the right edge and a width
    // of 800, the left edge may be 1120 at most.
    if (fitted.left() > area.right() - fitted.width() + 1)
        fitted.moveLeft(area.right() - fitted.width() + 1);
    else if (fitted.left() < area.left())
        fitted.moveLeft(area.left());
    if (fitted.top() > area.bottom() - fitted.height() + 1)
        fitted.moveTop(area.bottom() - fitted.height() + 1);
    else if (fitted.top() < area.top())
        fitted.moveTop(area.top());
    return fitted;
}

// The handlers below hold several parameters by reference. That works because this call does not
// return before the view, and the connections with it, is gone.
EndRunDialogBackend::Result runEndRunDialogQml(const ride::EndRunDialog::Inputs& inputs,
                                               ride::ActivityDatabase* database, QWidget* parent,
                                               const std::function<void()>& onSaveCommitted, int workoutSeconds,
                                               const util::time::Clock& clock, const EndRunDialogPages& pages,
                                               const FavoriteChosen& onFavoriteChosen)
{
    auto backend = std::make_unique<EndRunDialogBackend>(inputs, database);
    backend->setWorkoutSeconds(workoutSeconds < 1 ? 0 : workoutSeconds);
    if (onFavoriteChosen)
        QObject::connect(backend.get(), &EndRunDialogBackend::favoriteChosen, backend.get(), onFavoriteChosen);

    std::unique_ptr<QQuickView> view
        = makeDialogWindow(QObject::tr("End Ride?"), minimumWindowSize, QStringLiteral("ert"), backend.get());
    QScreen* primary = QGuiApplication::primaryScreen();
    const QSize defaultSize
        = endRunDialogDefaultSize(primary ? std::optional<QRect>(primary->availableGeometry()) : std::nullopt);

    EndRunDialogBackend* ert = backend.get();
    QQuickView* window = view.get();
    QObject::connect(ert, &EndRunDialogBackend::discardConfirmRequested, window, [ert, parent]() {
        const int pressed = MessageDialogs::warning(parent, QObject::tr("Really discard?"),
                                                    QObject::tr("Do you really want to discard this ride?"),
                                                    QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Cancel);
        ert->confirmDiscard(pressed == QMessageBox::Discard);
    });
    QObject::connect(ert, &EndRunDialogBackend::saveRequested, window,
                     [ert, window, parent, &inputs, &onSaveCommitted, &clock, &pages]() {
                         if (onSaveCommitted)
                             onSaveCommitted();
                         // Hidden rather than closed: closing ends the event loop, and the window
                         // is still needed as the handlers' context while the save runs.
                         window->hide();
                         const QStringList notice = runSaveRideDialogQml(
                             pages.saveRide, inputs.rideStartModel, ert->buildActivityMetaData(true),
                             ert->activityFile(), inputs.services.createRideSaver, parent, clock);
                         // The save window closes a second after its success: what it said
                         // stays a while in the program's window.
                         if (inputs.services.announce && !notice.isEmpty())
                             inputs.services.announce(notice);
                         window->close();
                     });
    QObject::connect(ert, &EndRunDialogBackend::shouldClose, window, &QWindow::close);
    QEventLoop loop;
    // Wherever the rider left it, whatever the choice.
    new WindowCloseWatch(window, [window, &loop]() {
        storeDialogGeometry(QString::fromLatin1(endRunGeometryName), window->geometry());
        loop.quit();
    });

    if (const QString errors = loadDialogPage(*view, pages.endRun); !errors.isEmpty()) {
        qCWarning(lcGui).noquote() << "EndRunDialog: the end-of-ride page did not load -- asking with a message box"
                                   << "instead:" << errors;
        // The handlers are connected already, so the choices work as they do from the page, and
        // the save runs inside this call. The event loop is not entered on this path.
        askWithoutPage(*ert, parent);
        const EndRunDialogBackend::Result result = ert->result();
        view.reset();
        backend.reset();
        return result;
    }

    int primaryIndex = -1;
    const QList<QRect> areas = availableScreenAreas(&primaryIndex);
    const std::optional<QRect> usable = storedDialogGeometry(QString::fromLatin1(endRunGeometryName), minimumWindowSize);
    // A stored size is the rider's own and is just fitted to the screens there are now; the
    // default one is centred and then follows the page's natural height.
    if (usable) {
        const QRect fitted = fitRectToScreens(*usable, areas, primaryIndex);
        if (fitted != *usable)
            qCInfo(lcGui) << "EndRunDialog: saved geometry" << *usable << "did not fit the screen ->" << fitted;
        placeDialogWindow(*view, fitted);
        view->show();
    } else {
        showWindowCentered(window, parent, defaultSize.width(), defaultSize.height());
        followNaturalHeight(*view);
    }
    QScreen* screen = view->screen();
    qCInfo(lcGui) << "EndRunDialog: open at" << view->geometry() << "screen"
                  << (screen ? screen->availableGeometry() : QRect()) << (usable ? "(saved size)" : "(default size)");
    QObject::connect(window, &QWindow::activeChanged, window, [window]() {
        qCInfo(lcGui) << "EndRunDialog: window" << (window->isActive() ? "ACTIVE" : "inactive")
                      << "focusItem=" << window->activeFocusItem();
    });

    view->requestActivate();
    loop.exec();

    // The result is read before the backend goes, and the view goes before the backend because its
    // page is bound to it.
    const EndRunDialogBackend::Result result = ert->result();
    view.reset();
    backend.reset();
    return result;
}

QmlEndRunDialog::QmlEndRunDialog(const BackendServices& services, EndRunDialogPages pages,
                                 FavoriteChosen onFavoriteChosen)
    : m_database(services.activityDatabase)
    , m_clock(services.clockOrCurrent())
    , m_pages(std::move(pages))
    , m_onFavoriteChosen(std::move(onFavoriteChosen))
{ }

ride::EndRunDialog::Result QmlEndRunDialog::runEndRunDialogQml(const Inputs& inputs, QWidget* parent,
                                                               std::function<void()> onSaveCommitted,
                                                               int workoutSeconds)
{
    // The cast goes by number, so the values of both Result enums have to stay the same. The
    // namespace is spelled out because this method's name hides the function's.
    return static_cast<Result>(dadozarev::runEndRunDialogQml(inputs, m_database, parent, onSaveCommitted,
                                                             workoutSeconds, m_clock, m_pages, m_onFavoriteChosen));
}

model::ActivityMetaData QmlEndRunDialog::activityMetaData(const Inputs& inputs, bool withSession)
{
    // No window: the backend alone, as it is for a ride saved in the background.
    const EndRunDialogBackend backend(inputs, m_database);
    return backend.buildActivityMetaData(withSession);
}

} // namespace velorin::dadozarev

#include "moc_endrundialogbackend.cpp"
