/*
 * Checks the logic behind the end-of-ride window without showing a window: a backend is built from
 * a ride and the rig's database, and its answers are compared with the expected ones. Texts, file
 * names, meta data and a local ride's ranking are read straight after construction. What goes
 * through the fake web service arrives later, so those tests script the path first, build the
 * backend next, and then wait in the event loop. Most tests take their cases from a _data function
 * of the same name, with one fresh rig for each row.
 */
#include "dadozarev/endofride/endrundialogbackend.h"

#include "dadozarev/endofride/postridesummary.h"
#include "services/activitiesforridereply.h"
#include "services/velorinapiclient.h"
#include "tests/dadozarev/endofride/endofriderig.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::dadozarev::EndRunDialogBackend;
using velorin::model::Course;
using velorin::test::EndOfRideRig;
using velorin::test::HttpReply;
using velorin::test::rideOn;
using Result = EndRunDialogBackend::Result;

namespace {

// Discarding a catalogue ride posts its rating and favourite flag here, so a test that discards
// one scripts this path before it builds the backend.
const QString metaDataPath = QStringLiteral("/api/user/ride/save");

// The standings as one line per row: rank, name, time, gap and a star on this ride's row.
QStringList standingLines(const EndRunDialogBackend& backend)
{
    QStringList lines;
    for (const QVariant& entry : backend.standings()) {
        const QVariantMap row = entry.toMap();
        // The five values are filled in by one arg call, so a percent sign in a rider's name is
        // not taken for a placeholder. Trimming drops the blanks that empty fields leave, which
        // turns the separator row into a lone "…".
        lines.append(QStringLiteral("%1 %2 %3 %4%5")
                         .arg(row.value(QStringLiteral("rank")).toString(), row.value(QStringLiteral("name")).toString(),
                              row.value(QStringLiteral("timeText")).toString(),
                              row.value(QStringLiteral("gapText")).toString(),
                              row.value(QStringLiteral("isMe")).toBool() ? QStringLiteral(" *") : QString())
                         .trimmed());
    }
    return lines;
}

// Earlier rides as "name:seconds".
using Rides = QStringList;

} // namespace

// The private slots are what Qt Test runs. A slot ending in _data fills the table for the slot it
// is named after and is not run as a test itself.
class EndRunDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void titleAndChoicesFollowThePhase_data();
    void titleAndChoicesFollowThePhase();
    void feedbackOnlyForCatalogueRides_data();
    void feedbackOnlyForCatalogueRides();
    void noteOnlyWhenTheFileKeepsMoreThanTheCourse_data();
    void noteOnlyWhenTheFileKeepsMoreThanTheCourse();
    void riddenStretchFallsBackToTheCourse_data();
    void riddenStretchFallsBackToTheCourse();
    void savePathNamesTheRideFileInTheRidesFolder_data();
    void savePathNamesTheRideFileInTheRidesFolder();
    void metaDataCarriesTheRideFacts_data();
    void metaDataCarriesTheRideFacts();
    void resultFollowsTheRidersChoice();
    void discardFeedbackOnlyForCatalogueRidesOverFiveSeconds_data();
    void discardFeedbackOnlyForCatalogueRidesOverFiveSeconds();
    void aChangedFavouriteIsAnnouncedWhenItTakesEffect_data();
    void aChangedFavouriteIsAnnouncedWhenItTakesEffect();

    void eachRuleCanStopTheLeaderboard_data();
    void eachRuleCanStopTheLeaderboard();
    void localRideRanksAgainstTheDatabase_data();
    void localRideRanksAgainstTheDatabase();
    void catalogueRideRanksAgainstTheService_data();
    void catalogueRideRanksAgainstTheService();
    void aReplyForAnotherRouteIsDropped();
    void aBackendGoneWithTheReplyInFlight();
    void formatLeaderboardTime_data();
    void formatLeaderboardTime();

private:
    // Built in init and dropped in cleanup, so it is null outside a running test.
    std::unique_ptr<EndOfRideRig> m_rig;
};

// Qt Test calls this before every data row, not just once per test function. Rides stored,
// settings changed and paths scripted for one row therefore cannot reach the next.
void EndRunDialogBackendTest::init()
{
    m_rig = std::make_unique<EndOfRideRig>();
}

void EndRunDialogBackendTest::cleanup()
{
    // Runs after a failed check too. The backends are locals of the test functions, so they are
    // already gone when the database and the account they work with go down here.
    m_rig.reset();
}

void EndRunDialogBackendTest::titleAndChoicesFollowThePhase_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("coolDown");
    QTest::addColumn<bool>("cancel");
    // The phases are 0 before, 1 during and 2 after the ride. Cooling down is offered in phase 1
    // alone, and cancelling in every phase but 2, where there is no ride left to go back to.
    QTest::newRow("before the ride") << 0 << "End and save ride?" << false << true;
    QTest::newRow("riding") << 1 << "End and save ride?" << true << true;
    QTest::newRow("after the ride") << 2 << "Save ride?" << false << false;
    QTest::newRow("unknown counts as before") << 7 << "End and save ride?" << false << true;
}

void EndRunDialogBackendTest::titleAndChoicesFollowThePhase()
{
    QFETCH(int, phase);
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 60), phase);
    const EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QTEST(backend.title(), "title");
    QTEST(backend.showCoolDown(), "coolDown");
    QTEST(backend.showCancel(), "cancel");
    // Before the rider has chosen anything the result is CONTINUE, in all phases, so a ride is
    // neither saved nor discarded by default.
    QCOMPARE(backend.result(), Result::CONTINUE);
}

void EndRunDialogBackendTest::feedbackOnlyForCatalogueRides_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<bool>("favourite");
    QTest::addColumn<QString>("label");
    QTest::newRow("catalogue favourite") << true << true << "Keep ride as favorite?";
    QTest::newRow("catalogue") << true << false << "Add ride to favorites?";
    // A local route can be a favourite and gets the matching label, although the feedback part
    // stays hidden for it.
    QTest::newRow("local favourite") << false << true << "Keep ride as favorite?";
}

void EndRunDialogBackendTest::feedbackOnlyForCatalogueRides()
{
    QFETCH(bool, catalogue);
    QFETCH(bool, favourite);
    // The flag is set on a copy of the route before the inputs are made from it, because the
    // backend takes its opening state from them.
    RealLifeVideo route = catalogue ? EndOfRideRig::catalogueRoute() : EndOfRideRig::localRoute();
    route.setFavorite(favourite);
    const auto inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), 60));
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    // Whether feedback is shown depends on where the route comes from, not on the favourite flag.
    QCOMPARE(backend.showFeedback(), catalogue);
    QCOMPARE(backend.favorite(), favourite);
    QCOMPARE(backend.buildActivityMetaData(true).favorite(), favourite);
    QTEST(backend.favoriteLabel(), "label");

    // The label keeps the flag the window opened with.
    QSignalSpy changed(&backend, &EndRunDialogBackend::favoriteChanged);
    // The second call repeats the value already set and must not signal again, hence one signal
    // for two calls.
    backend.setFavorite(!favourite);
    backend.setFavorite(!favourite);
    QCOMPARE(changed.size(), 1);
    QTEST(backend.favoriteLabel(), "label");
    // The label stays as it was, but the meta data has to carry the new choice, since that is what
    // gets stored with the ride.
    QCOMPARE(backend.buildActivityMetaData(true).favorite(), !favourite);
}

void EndRunDialogBackendTest::noteOnlyWhenTheFileKeepsMoreThanTheCourse_data()
{
    QTest::addColumn<int>("warmUpSeconds");
    QTest::addColumn<bool>("fileKeepsWarmUp");
    QTest::addColumn<bool>("tcxToo");
    QTest::addColumn<QString>("note");
    const QString fitNote = QStringLiteral("Course only. Your warm-up and cool-down are included in the saved .fit file.");
    const QString bothNote
        = QStringLiteral("Course only. Your warm-up and cool-down are included in the saved .fit and .tcx files.");
    // The note names the files the save writes.
    QTest::newRow("warm-up kept, FIT only") << 30 << true << false << fitNote;
    // The note needs both a warm-up in the ride and a file that keeps it. The last two rows take
    // away one condition each and expect an empty note, although TCX is switched on in both.
    QTest::newRow("warm-up kept, FIT and TCX") << 30 << true << true << bothNote;
    QTest::newRow("warm-up left out of the file") << 30 << false << true << QString();
    QTest::newRow("riding only") << 0 << true << true << QString();
}

void EndRunDialogBackendTest::noteOnlyWhenTheFileKeepsMoreThanTheCourse()
{
    QFETCH(int, warmUpSeconds);
    QFETCH(bool, fileKeepsWarmUp);
    QFETCH(bool, tcxToo);
    // The setting is named after TCX but governs the note on the FIT file as well: the first row
    // has TCX off and still expects the .fit file to be mentioned.
    m_rig->account->settings().setIncludeWarmingUpAndCoolingDownInTcx(fileKeepsWarmUp);
    m_rig->account->settings().setSaveTcxAlongsideFit(tcxToo);
    // With 30 s of warm-up the recording runs to 150 s, yet the summary has to show the 120 s of
    // riding, "2:00".
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 120, warmUpSeconds));
    const EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QTEST(backend.summaryNote(), "note");
    // The figures are the course's alone either way.
    QCOMPARE(backend.summary()->durationText(), QStringLiteral("2:00"));
}

void EndRunDialogBackendTest::riddenStretchFallsBackToTheCourse_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    // The course runs from 1000 to 3000 m, so a share of 0.5 is 1000 m ridden and the stretch ends
    // at 2000 m.
    QTest::newRow("half the course") << 0.5 << 1000.0 << 2000.0;
    // 2000 m times 0.0005 is 1 m, which still counts as nothing ridden and gives the whole course.
    // The next row rides 1.2 m, is past the limit and gives 1000 to 1001.2 m.
    QTest::newRow("1 m ridden: the course") << 0.0005 << 1000.0 << 3000.0;
    QTest::newRow("just over 1 m") << 0.0006 << 1000.0 << 1001.2;
}

void EndRunDialogBackendTest::riddenStretchFallsBackToTheCourse()
{
    QFETCH(double, share);
    // The 10 s of warm-up stand at the course's start, so they add time to the file but no
    // distance to the stretch.
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 60, 10, share));
    const EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QTEST(backend.courseStartDistance(), "start");
    QTEST(backend.courseEndDistance(), "end");
}

void EndRunDialogBackendTest::savePathNamesTheRideFileInTheRidesFolder_data()
{
    QTest::addColumn<bool>("tcxToo");
    QTest::addColumn<QString>("named");
    // Only the files the save writes: the FIT file, and the TCX file beside it when kept too.
    QTest::newRow("FIT only") << false << "Velorinox-Harbour-2026_05_02_07_30_00.fit";
    QTest::newRow("FIT and TCX") << true
                                 << "Velorinox-Harbour-2026_05_02_07_30_00.fit and Velorinox-Harbour-2026_05_02_07_30_00.tcx";
}

void EndRunDialogBackendTest::savePathNamesTheRideFileInTheRidesFolder()
{
    QFETCH(bool, tcxToo);
    QFETCH(QString, named);
    // Establishes that the folder is not there yet. Without this the later check that it is a
    // directory would not show that the backend made it.
    QVERIFY(!QFileInfo::exists(m_rig->ridesFolder()));
    m_rig->account->settings().setSaveTcxAlongsideFit(tcxToo);
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 60));
    const EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    // The folder is put once in front of the whole text, so with two files the second name follows
    // "and" without a path. The time in the names is the ride's start, 2 May 2026 at 7:30:00, and
    // the route's name stands before it.
    QCOMPARE(backend.savePath(), QDir(m_rig->ridesFolder()).filePath(named));
    QVERIFY(QFileInfo(m_rig->ridesFolder()).isDir());
    // Named, not stored.
    QCOMPARE(m_rig->savedRides(EndOfRideRig::localRoute()), 0);
}

void EndRunDialogBackendTest::metaDataCarriesTheRideFacts_data()
{
    QTest::addColumn<int>("resolution");
    QTest::addColumn<bool>("withSession");
    QTest::addColumn<int>("simulationSetting");
    QTest::addColumn<QString>("codec");
    // The codec text gains " 4K" from a resolution of 3840 on; 3839 is the last value without it.
    // The simulation setting is 0 for fixed, 1 for measured and 2 for virtual power.
    QTest::newRow("below 4K, with session, measured power") << 3839 << true << 1 << "h264";
    QTest::newRow("4K, with session, virtual power") << 3840 << true << 2 << "h264 4K";
    QTest::newRow("above 4K, without session, fixed power") << 7680 << false << 0 << "h264 4K";
}

void EndRunDialogBackendTest::metaDataCarriesTheRideFacts()
{
    QFETCH(int, resolution);
    QFETCH(bool, withSession);
    QFETCH(int, simulationSetting);
    // Three of these values come back in the meta data: 12 as the server id, "h264" as the start
    // of the codec text, and the last argument as the resolution.
    const VideoInformation video = VideoInformation(QUrl(QStringLiteral("https://video.invalid/a.mp4")), {}, 12,
                                                    QStringLiteral("Frankfurt"), 30.0, QStringLiteral("h264"), 5,
                                                    1000, 8000, 100000, 100, {}, false, resolution);
    velorin::sensor::SensorConfigurations sensors;
    const velorin::ant::ProductInformation trainer(89, 2875);
    // The trainer in the meta data is looked for among the group's sensors, so its product
    // information has to be stored under the SmartTrainer type.
    sensors.insert(velorin::ant::AntSensorType::SmartTrainer,
                   velorin::sensor::SensorConfiguration(velorin::ant::AntSensorType::SmartTrainer, 1700, trainer));
    const velorin::sensor::SensorConfigurationGroup group(QStringLiteral("Trainer"), sensors, simulationSetting);
    // The rig's own course is made without a given id. This one has the id 31, so that the check
    // on courseId can tell a carried id from a default.
    const Course course(31, QStringLiteral("Summit"), Course::RoutePart, 1000.0, 3000.0, false);
    RideStartModel model(EndOfRideRig::catalogueRoute(), course, {}, false, 0, false);
    model.setTrainingSessionId(812);
    velorin::config::UserSimulationSettings settings;
    // The profile is replaced whole, keeping the rest of the saved one, and this is done before
    // the backend is built. The 15 has to return as the elevation correction.
    m_rig->account->handler().replaceSavedUserProfile(
        m_rig->account->handler().userProfile().savedUserProfile().withUserSimulationSettings(
            settings.withPowerForElevationCorrection(15)));

    const auto inputs = m_rig->inputs(model, rideOn(course, 60), 1, video, group);
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    // A negative duration is stored as 0. It is read back with the session included, because
    // without the session the answer would be 0 for any value.
    backend.setWorkoutSeconds(-5);
    QCOMPARE(backend.buildActivityMetaData(true).workoutSeconds(), 0);
    backend.setWorkoutSeconds(1500);
    backend.setRating(4);

    const velorin::model::ActivityMetaData metaData = backend.buildActivityMetaData(withSession);
    QCOMPARE(metaData.riderId(), EndOfRideRig::riderId);
    QCOMPARE(metaData.courseId(), 31);
    QCOMPARE(metaData.rating(), 4);
    QCOMPARE(metaData.elevationCorrectionPercentage(), 15);
    // Measured power is what remains when both flags are false, as with setting 1: it has no flag
    // of its own here.
    QCOMPARE(metaData.virtualPower(), simulationSetting == 2);
    QCOMPARE(metaData.fixedPower(), simulationSetting == 0);
    QCOMPARE(metaData.trainer(), trainer);
    QTEST(metaData.videoCodec(), "codec");
    QCOMPARE(metaData.resolution(), resolution);
    QCOMPARE(metaData.serverId(), 12);
    // Without the session both figures are 0, although the model holds session 812 and 1500 s were
    // set just before. The caller's argument decides, not what the backend knows.
    QCOMPARE(metaData.trainingSessionId(), withSession ? 812 : 0);
    QCOMPARE(metaData.workoutSeconds(), withSession ? 1500 : 0);
}

void EndRunDialogBackendTest::resultFollowsTheRidersChoice()
{
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 60));
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QSignalSpy save(&backend, &EndRunDialogBackend::saveRequested);
    QSignalSpy discard(&backend, &EndRunDialogBackend::discardConfirmRequested);
    QSignalSpy close(&backend, &EndRunDialogBackend::shouldClose);

    // Saving is announced but does not close the window; whoever hears saveRequested carries on
    // from there.
    backend.requestSave();
    QCOMPARE(backend.result(), Result::SAVE);
    QCOMPARE(save.size(), 1);
    QCOMPARE(close.size(), 0);

    // Discard asks first and leaves the choice as it was until the rider confirms.
    backend.requestDiscard();
    QCOMPARE(discard.size(), 1);
    QCOMPARE(backend.result(), Result::SAVE);
    // A refused discard must change nothing: the earlier SAVE stays and the window remains open.
    backend.confirmDiscard(false);
    QCOMPARE(backend.result(), Result::SAVE);
    QCOMPARE(close.size(), 0);
    backend.confirmDiscard(true);
    QCOMPARE(backend.result(), Result::DISCARD);
    QCOMPARE(close.size(), 1);

    // The backend still accepts a choice after a confirmed discard, and the last one counts.
    // Discard, cool-down and continue have each asked to close once, which makes three, while the
    // single save signal dates from the start.
    backend.requestCoolDown();
    QCOMPARE(backend.result(), Result::SKIP_TO_COOLING_DOWN);
    backend.requestContinue();
    QCOMPARE(backend.result(), Result::CONTINUE);
    QCOMPARE(close.size(), 3);
    QCOMPARE(save.size(), 1);
}

void EndRunDialogBackendTest::discardFeedbackOnlyForCatalogueRidesOverFiveSeconds_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("sent");
    // Feedback needs more than five seconds of riding, so 6 s is the first length that sends it. A
    // local ride sends none however long it is.
    QTest::newRow("catalogue ride of 6 s") << true << 6 << true;
    QTest::newRow("catalogue ride of 5 s") << true << 5 << false;
    QTest::newRow("local ride") << false << 600 << false;
}

void EndRunDialogBackendTest::discardFeedbackOnlyForCatalogueRidesOverFiveSeconds()
{
    QFETCH(bool, catalogue);
    QFETCH(int, seconds);
    QFETCH(bool, sent);
    // The service never answers while the test looks: nothing may wait for it.
    HttpReply held = HttpReply::withStatus(200);
    // A held reply is recorded as a request but not answered until the test releases it, so any
    // waiting for the service inside confirmDiscard would show.
    held.held = true;
    m_rig->account->api().route("POST", metaDataPath, held);
    const auto inputs = m_rig->inputs(catalogue ? EndOfRideRig::catalogueRoute() : EndOfRideRig::localRoute(),
                                      rideOn(EndOfRideRig::course(), seconds));
    {
        // The backend lives in its own block, so that it is destroyed while its request is still
        // unanswered.
        EndRunDialogBackend backend(inputs, m_rig->store->database.get());
        QSignalSpy close(&backend, &EndRunDialogBackend::shouldClose);
        backend.setRating(3);
        backend.setFavorite(true);
        backend.confirmDiscard(true);
        // Checked before the event loop runs again: closing must not depend on the request being
        // delivered.
        QCOMPARE(close.size(), 1);
        QCOMPARE(backend.result(), Result::DISCARD);
    }
    if (!sent) {
        // There is no signal for something that does not happen, so the test gives a request 200
        // ms to turn up and then checks that none did.
        QTest::qWait(200);
        QVERIFY(m_rig->account->api().requests("POST", metaDataPath).isEmpty());
        return;
    }
    QTRY_COMPARE(m_rig->account->api().requests("POST", metaDataPath).size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(m_rig->account->api().requests("POST", metaDataPath).first().body)
                                 .object();
    // The flag must travel as the number 1. A JSON true would be read by toInt as 0 and fail the
    // check.
    QCOMPARE(body.value(QStringLiteral("rideRating")).toInt(), 3);
    QCOMPARE(body.value(QStringLiteral("favoriteFlag")).toInt(), 1);
    // The answer comes after the window is gone, and the reply goes by itself.
    const int replies = m_rig->account->client().findChildren<velorin::network::NetworkReply*>().size();
    // The reply is found under the account's client and not under the backend, which is why it
    // survived the end of the block above.
    QCOMPARE(replies, 1);
    m_rig->account->api().releaseHeldReplies();
    // Once answered, the reply has to delete itself; otherwise every discarded ride would leave
    // one behind for as long as the client lives.
    QTRY_COMPARE(m_rig->account->client().findChildren<velorin::network::NetworkReply*>().size(), 0);
}

void EndRunDialogBackendTest::aChangedFavouriteIsAnnouncedWhenItTakesEffect_data()
{
    QTest::addColumn<bool>("catalogue");
    QTest::addColumn<bool>("startsFavourite");
    QTest::addColumn<QList<bool>>("hearts");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QStringList>("announced");
    const QList<bool> set{true};
    QTest::newRow("saved, set") << true << false << set << "save" << 60 << QStringList{"1:true"};
    QTest::newRow("saved, taken back") << true << true << QList<bool>{false} << "save" << 60 << QStringList{"1:false"};
    QTest::newRow("saved, untouched") << true << true << QList<bool>() << "save" << 60 << QStringList();
    // What counts is the difference between the opening flag and the final one, not the number of
    // changes: true and then false ends where it began, so nothing is announced.
    QTest::newRow("saved, set and set back") << true << false << QList<bool>{true, false} << "save" << 60
                                             << QStringList();
    // A discarded ride announces the favourite under the same limit as its feedback: 6 s is enough
    // and 5 s is not.
    QTest::newRow("discarded after 6 s") << true << false << set << "discard" << 6 << QStringList{"1:true"};
    QTest::newRow("discarded after 5 s") << true << false << set << "discard" << 5 << QStringList();
    QTest::newRow("discard refused") << true << false << set << "keep" << 60 << QStringList();
    QTest::newRow("riding on") << true << false << set << "continue" << 60 << QStringList();
    QTest::newRow("cooling down") << true << false << set << "cool down" << 60 << QStringList();
    QTest::newRow("a route of the rider's own") << false << false << set << "save" << 60 << QStringList();
}

void EndRunDialogBackendTest::aChangedFavouriteIsAnnouncedWhenItTakesEffect()
{
    QFETCH(bool, catalogue);
    QFETCH(bool, startsFavourite);
    QFETCH(QList<bool>, hearts);
    QFETCH(QString, choice);
    QFETCH(int, seconds);
    QFETCH(QStringList, announced);
    // Rows that discard a catalogue ride of 6 s post feedback here, so the path needs an answer.
    m_rig->account->api().route("POST", metaDataPath, HttpReply::withStatus(200));
    RealLifeVideo route = catalogue ? EndOfRideRig::catalogueRoute() : EndOfRideRig::localRoute();
    route.setFavorite(startsFavourite);
    const auto inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), seconds));
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QStringList heard;
    connect(&backend, &EndRunDialogBackend::favoriteChosen, this, [&heard, &route](int rideId, bool favourite) {
        // The expected id is written as 1 so that the table need not know the generated route's
        // id. A wrong id is written out as it is and shows in the failure message.
        heard.append(QStringLiteral("%1:%2").arg(rideId == route.id() ? 1 : rideId).arg(favourite ? "true" : "false"));
    });
    for (const bool heart : hearts)
        backend.setFavorite(heart);
    if (choice == QLatin1String("save")) {
        backend.requestSave();
    } else if (choice == QLatin1String("continue")) {
        backend.requestContinue();
    } else if (choice == QLatin1String("cool down")) {
        backend.requestCoolDown();
    } else {
        // Both "discard" and "keep" come through here: the window asks first, and the word decides
        // whether the rider agrees.
        backend.requestDiscard();
        backend.confirmDiscard(choice == QLatin1String("discard"));
    }
    // Compared without waiting, so the announcement has to be made within the call that settles
    // the choice.
    QCOMPARE(heard, announced);
}

// Leaderboard ---------------------------------------------------------------------------

void EndRunDialogBackendTest::eachRuleCanStopTheLeaderboard_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<double>("share");
    QTest::addColumn<bool>("lap");
    QTest::addColumn<double>("courseLength");
    QTest::addColumn<bool>("validRoute");
    QTest::addColumn<bool>("sharing");
    QTest::addColumn<bool>("wanted");
    // A ride of whole seconds plus a little: the rebased duration, in milliseconds, decides.
    QTest::newRow("eligible") << 600 << 1.0 << false << 2000.0 << true << true << true;
    // Five seconds are enough for the leaderboard, whereas feedback on a discarded ride needs more
    // than five. The two limits differ on purpose in these tables, so a change to one must not be
    // copied to the other.
    QTest::newRow("5 s") << 5 << 1.0 << false << 2000.0 << true << true << true;
    QTest::newRow("4 s") << 4 << 1.0 << false << 2000.0 << true << true << false;
    QTest::newRow("lap ride") << 600 << 1.0 << true << 2000.0 << true << true << false;
    QTest::newRow("course of 1 m") << 600 << 1.0 << false << 1.0 << true << true << false;
    // At least 95 % of the course must be ridden: 1900 of 2000 m counts and 1880 m does not.
    QTest::newRow("95 % of the course") << 600 << 0.95 << false << 2000.0 << true << true << true;
    QTest::newRow("94 % of the course") << 600 << 0.94 << false << 2000.0 << true << true << false;
    QTest::newRow("invalid route") << 600 << 1.0 << false << 2000.0 << false << true << false;
    // Sharing matters to the service alone. A local ride is still ranked for a rider who does not
    // share, while a catalogue ride sends no request.
    QTest::newRow("rider does not share") << 600 << 1.0 << false << 2000.0 << true << false << true;
}

void EndRunDialogBackendTest::eachRuleCanStopTheLeaderboard()
{
    QFETCH(int, seconds);
    QFETCH(double, share);
    QFETCH(bool, lap);
    QFETCH(double, courseLength);
    QFETCH(bool, validRoute);
    QFETCH(bool, sharing);
    QFETCH(bool, wanted);
    m_rig->shareActivities(sharing);
    const Course course = Course::part(QStringLiteral("Climb"), 1000.0, 1000.0 + courseLength);
    for (bool catalogue : {false, true}) {
        RealLifeVideo route = catalogue ? EndOfRideRig::catalogueRoute() : EndOfRideRig::localRoute();
        // An invalid route replaces the local and the catalogue one alike, and it is swapped in
        // before the path is made, so that a request for it would be noticed.
        if (!validRoute)
            route = RealLifeVideo();
        const QString path = EndOfRideRig::activitiesPath(route);
        m_rig->account->api().route("GET", path, EndOfRideRig::serviceActivities({}));
        const auto inputs
            = m_rig->inputs(RideStartModel(route, course, {}, false, 0, lap), rideOn(course, seconds, 0, share));
        EndRunDialogBackend backend(inputs, m_rig->store->database.get());
        if (!catalogue) {
            // The local list is read at once: a leaderboard of this ride alone.
            QCOMPARE(backend.positionText(), wanted ? QStringLiteral("1 of 1") : QString());
            continue;
        }
        // The request starts with the backend, before this spy exists. Nothing is lost, because
        // the answer can only be handled once the event loop runs in the wait below.
        QSignalSpy changed(&backend, &EndRunDialogBackend::leaderboardChanged);
        if (wanted && sharing) {
            QVERIFY(changed.wait());
            QCOMPARE(backend.positionText(), QStringLiteral("1 of 1"));
            QCOMPARE(m_rig->account->api().requests("GET", path).size(), 1);
        } else {
            // A fixed wait again, since the proof is that no request was made and no change was
            // signalled.
            QTest::qWait(200);
            QVERIFY(m_rig->account->api().requests("GET", path).isEmpty());
            QCOMPARE(changed.size(), 0);
        }
        // Being first of one is a position but not a leaderboard: that takes at least one other
        // ride.
        QVERIFY(!backend.hasLeaderboard());
    }
}

void EndRunDialogBackendTest::localRideRanksAgainstTheDatabase_data()
{
    QTest::addColumn<Rides>("earlier");
    QTest::addColumn<int>("mine");
    QTest::addColumn<bool>("hasLeaderboard");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<bool>("personalBest");
    QTest::addColumn<QStringList>("standings");

    QTest::newRow("no earlier ride") << Rides{} << 600 << false << "1 of 1" << "Fastest time!" << false
                                     << QStringList{};
    // An equal time ranks after the older ride, 2 of 2. With no gap to the leader the text is
    // still "Fastest time!", but a tie is not a personal best.
    QTest::newRow("a tie ranks behind the earlier ride")
        << Rides{"Ann:600"} << 600 << true << "2 of 2" << "Fastest time!" << false
        << QStringList{"1 Ann 10:00 —", "2 You 10:00 — *"};
    QTest::newRow("only the rider's own rides: no standings")
        << Rides{"Rider:700", "Rider:650"} << 600 << true << "1 of 3" << "Fastest time!" << true << QStringList{};
    QTest::newRow("another name's slower ride counts for the best")
        << Rides{"Ann:700"} << 600 << true << "1 of 2" << "Fastest time!" << true
        << QStringList{"1 You 10:00 — *", "2 Ann 11:40 +1:40"};
    // 3725 s minus 3600 s is 125 s, written 2:05. Times of an hour or more gain an hours part, and
    // the gap follows the same format.
    QTest::newRow("behind the fastest by hours")
        << Rides{"Ann:3600"} << 3725 << true << "2 of 2" << "+2:05 behind fastest" << false
        << QStringList{"1 Ann 1:00:00 —", "2 You 1:02:05 +2:05 *"};
    // Ann's ride is stored with 900 ms, which comes to no whole second. Counted, it would lead the
    // list and make this ride third.
    QTest::newRow("rides of no time are left out")
        << Rides{"Ann:0", "Ben:500"} << 600 << true << "2 of 2" << "+1:40 behind fastest" << false
        << QStringList{"1 Ben 8:20 —", "2 You 10:00 +1:40 *"};
    // The five fastest are listed, then this ride if it is not among them. Ranks 7 and 8 are
    // slower and do not appear, though they count in "6 of 8". The gap is taken to the first: 600
    // minus 100 s is 8:20.
    QTest::newRow("sixth: right after the leaders")
        << Rides{"A:100", "B:200", "C:300", "D:400", "E:500", "F:700", "G:800"} << 600 << true << "6 of 8"
        << "+8:20 behind fastest" << false
        << QStringList{"1 A 1:40 —", "2 B 3:20 +1:40", "3 C 5:00 +3:20", "4 D 6:40 +5:00", "5 E 8:20 +6:40",
                       "6 You 10:00 +8:20 *"};
    // Ranks 6 to 8 lie between the leaders and this ride, and the "…" row stands for them. In the
    // row above there was nothing to skip, so no separator is expected.
    QTest::newRow("ninth: after the separator")
        << Rides{"A:100", "B:200", "C:300", "D:400", "E:500", "F:510", "G:520", "H:530", "I:700"} << 600 << true
        << "9 of 10" << "+8:20 behind fastest" << false
        << QStringList{"1 A 1:40 —", "2 B 3:20 +1:40", "3 C 5:00 +3:20", "4 D 6:40 +5:00", "5 E 8:20 +6:40",
                       "…", "9 You 10:00 +8:20 *"};
}

void EndRunDialogBackendTest::localRideRanksAgainstTheDatabase()
{
    QFETCH(Rides, earlier);
    QFETCH(int, mine);
    const RealLifeVideo route = EndOfRideRig::localRoute();
    int minutes = 0;
    for (const QString& ride : earlier) {
        const QStringList parts = ride.split(QLatin1Char(':'));
        // Every ride in the list starts one more day back, so no two share a start time.
        m_rig->storeEarlierRide(route, parts[0], parts[1].toInt(), 60 * 24 * ++minutes);
    }
    // Another route's ride and another course's ride are not compared.
    m_rig->storeEarlierRide(EndOfRideRig::catalogueRoute(), QStringLiteral("Zed"), 10, 5);
    // Ten seconds would beat every ride of a whole second or more in the table, so either of Zed's
    // rides would change the position at once if it were let in.
    const ActivityFile otherCourse = rideOn(Course::part(0.0, 500.0), 10, 0, 1.0, velorin::test::endOfRideStart().addDays(-300));
    m_rig->store->database->saveActivity(route, Course::part(0.0, 500.0), otherCourse, QString(), {}, 0,
                                         QStringLiteral("Zed"), 70.0);

    // This ride has 20 s of warm-up in front. The standings must show the riding time alone, 10:00
    // for 600 s and not 10:20.
    const auto inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), mine, 20));
    const EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QTEST(backend.hasLeaderboard(), "hasLeaderboard");
    QTEST(backend.positionText(), "position");
    QTEST(backend.gapText(), "gap");
    QTEST(backend.isPersonalBest(), "personalBest");
    QFETCH(QStringList, standings);
    // An empty expected list means that the list is not offered at all, even where a leaderboard
    // exists, as with the rider's own rides.
    QCOMPARE(backend.hasStandingsList(), !standings.isEmpty());
    QCOMPARE(standingLines(backend), standings);
}

void EndRunDialogBackendTest::catalogueRideRanksAgainstTheService_data()
{
    QTest::addColumn<QJsonArray>("earlier");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("gap");
    QTest::addColumn<bool>("personalBest");
    QTest::addColumn<bool>("standingsList");

    // For a catalogue ride the best is judged against the rider's own account, number 7: 600 s
    // beats the 700 s from before, although Ann's 500 s leads.
    QTest::newRow("faster riders of other accounts leave the best")
        << QJsonArray{EndOfRideRig::serviceActivity(1, QStringLiteral("Ann"), 8, 500),
                      EndOfRideRig::serviceActivity(2, QStringLiteral("Rider"), 7, 700)}
        << "2 of 3" << "+1:40 behind fastest" << true << true;
    QTest::newRow("the rider's own faster ride")
        << QJsonArray{EndOfRideRig::serviceActivity(3, QStringLiteral("Rider"), 7, 550)}
        << "2 of 2" << "+0:50 behind fastest" << false << false;
    // The account number decides, not the name. The ride belongs to account 9, so this rider has
    // no earlier ride to beat and there is no personal best.
    QTest::newRow("another account of the rider's name is not the rider")
        << QJsonArray{EndOfRideRig::serviceActivity(4, QStringLiteral("Rider"), 9, 700)}
        << "1 of 2" << "Fastest time!" << false << false;
}

void EndRunDialogBackendTest::catalogueRideRanksAgainstTheService()
{
    QFETCH(QJsonArray, earlier);
    // Without sharing the backend would send no request and the wait below would time out.
    m_rig->shareActivities(true);
    const RealLifeVideo route = EndOfRideRig::catalogueRoute();
    m_rig->account->api().route("GET", EndOfRideRig::activitiesPath(route), EndOfRideRig::serviceActivities(earlier));
    const auto inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), 600));
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QSignalSpy changed(&backend, &EndRunDialogBackend::leaderboardChanged);
    QVERIFY(changed.wait());
    // The request has to name the signed-in rider, whose id in the rig is 7.
    QCOMPARE(m_rig->account->api().requests("GET", EndOfRideRig::activitiesPath(route)).first().query.queryItemValue(
                 QStringLiteral("userID")),
             QStringLiteral("7"));
    QVERIFY(backend.hasLeaderboard());
    QTEST(backend.positionText(), "position");
    QTEST(backend.gapText(), "gap");
    QTEST(backend.isPersonalBest(), "personalBest");
    QTEST(backend.hasStandingsList(), "standingsList");
    // The reply has gone.
    QTRY_VERIFY(backend.findChildren<velorin::network::ActivitiesForRideReply*>().isEmpty());
}

void EndRunDialogBackendTest::aReplyForAnotherRouteIsDropped()
{
    // A local ride with no earlier rides: the backend shows 1 of 1 until told more.
    const auto inputs = m_rig->inputs(EndOfRideRig::localRoute(), rideOn(EndOfRideRig::course(), 600));
    EndRunDialogBackend backend(inputs, m_rig->store->database.get());
    QSignalSpy changed(&backend, &EndRunDialogBackend::leaderboardChanged);

    // Replies without a transfer end at the next turn of the event loop.
    QPointer<velorin::network::ActivitiesForRideReply> other
        = new velorin::network::ActivitiesForRideReply(EndOfRideRig::catalogueRoute(), EndOfRideRig::course(), nullptr);
    // The test hands the reply over and does not delete it. The pointer turning null shows that
    // the backend disposes of a reply even when it ignores what it brought.
    backend.followLeaderboardReply(other);
    QTRY_VERIFY(other.isNull());
    QCOMPARE(changed.size(), 0);

    QPointer<velorin::network::ActivitiesForRideReply> own
        = new velorin::network::ActivitiesForRideReply(EndOfRideRig::localRoute(), EndOfRideRig::course(), nullptr);
    // The counterpart to the check above: a reply for the ride's own route signals once, even with
    // no rides in it. Without it, a backend that ignored all replies would pass.
    backend.followLeaderboardReply(own);
    QTRY_VERIFY(own.isNull());
    QCOMPARE(changed.size(), 1);
}

void EndRunDialogBackendTest::aBackendGoneWithTheReplyInFlight()
{
    m_rig->shareActivities(true);
    const RealLifeVideo route = EndOfRideRig::catalogueRoute();
    HttpReply held = EndOfRideRig::serviceActivities({EndOfRideRig::serviceActivity(1, QStringLiteral("Ann"), 8, 500)});
    held.held = true;
    m_rig->account->api().route("GET", EndOfRideRig::activitiesPath(route), held);
    const auto inputs = m_rig->inputs(route, rideOn(EndOfRideRig::course(), 600));
    QPointer<velorin::network::ActivitiesForRideReply> reply;
    {
        // As for a ride saved in the background: the backend lives for one call.
        EndRunDialogBackend backend(inputs, m_rig->store->database.get());
        // Waits until the service holds the request, so that the backend is destroyed with the
        // transfer truly under way and not before it began.
        QTRY_COMPARE(m_rig->account->api().heldReplyCount(), 1);
        const auto replies = backend.findChildren<velorin::network::ActivitiesForRideReply*>();
        QCOMPARE(replies.size(), 1);
        reply = replies.first();
    }
    // The reply is a child of the backend and has to go with it, unlike the feedback on a
    // discarded ride, which belongs to the client.
    QVERIFY(reply.isNull());
    m_rig->account->api().releaseHeldReplies();
    // Lets the late answer come in while the test still runs, so that a call into the destroyed
    // backend would show here.
    QTest::qWait(100);
}

void EndRunDialogBackendTest::formatLeaderboardTime_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0:00";
    QTest::newRow("seconds") << qint64(59) << "0:59";
    QTest::newRow("minutes") << qint64(754) << "12:34";
    QTest::newRow("an hour") << qint64(3600) << "1:00:00";
    // 3725 s is 1 h, 2 min and 5 s. Minutes get a leading zero only behind an hours part; seconds
    // have one always.
    QTest::newRow("hours pad minutes") << qint64(3725) << "1:02:05";
    QTest::newRow("ten hours") << qint64(36061) << "10:01:01";
    // A negative time is shown as zero, without a minus sign.
    QTest::newRow("negative") << qint64(-5) << "0:00";
}

void EndRunDialogBackendTest::formatLeaderboardTime()
{
    QFETCH(qint64, seconds);
    QTEST(EndRunDialogBackend::formatLeaderboardTime(seconds), "text");
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// at the end of that same file.
QTEST_MAIN(EndRunDialogBackendTest)
#include "tst_endrundialogbackend.moc"
