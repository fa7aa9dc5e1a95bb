/*
 * Checks what the rider is told while a ride is saved: the status line, the progress bar, the
 * warning box and the moment the window closes. Some tests never start the save and emit the
 * RideSaver's signals by hand, which fixes their order; others call start() and wait for a real
 * save against the rig's fake services. A third group runs the whole window through
 * runSaveRideDialogQml, with a responder answering the message boxes and in places a RiderScript
 * acting as the rider. The rig also supplies the clock, so the delay before closing passes only
 * when a test advances it. Rig and model are made anew for each test.
 */
#include "dadozarev/endofride/saveridedialogbackend.h"

#include "core/messagedialogs.h"
#include "dadozarev/endofride/endrundialogbackend.h"
#include "importer/ridefilewriter.h"
#include "services/upload/ridesaver.h"
#include "tests/dadozarev/endofride/endofriderig.h"
#include "tests/support/riderscript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QThreadPool>

#include <memory>

using velorin::dadozarev::SaveRideDialogBackend;
using velorin::test::contextObject;
using velorin::test::EndOfRideRig;
using velorin::test::openQuickWindow;
using velorin::test::rideOn;
using velorin::test::RiderScript;
using velorin::test::ScriptedAnswer;
using velorin::util::RideSaver;

namespace {

// Saves run on the pool and talk to the fake service for real; on a loaded machine under
// the sanitizers they take far longer than usual. A wait ends as soon as it comes true.
constexpr int savingBound = 60000;

// Title of the window, by which openQuickWindow and the rider script find it.
const QString saveTitle = QStringLiteral("Saving Activity");
const QString success = QStringLiteral("Ride has been saved successfully");
// Where the ride's record is posted at the maker's service. startSavesOnce counts the requests to
// it, and anEarlyCloseLeavesTheSaveToFinish holds its reply back.
const QString metaDataPath = QStringLiteral("/api/user/ride/save");

// The order matters: failAt turns a target into an index of the rig's clients by subtracting
// Strava, so the last three have to stay in the order of that list, with Maker before them.
enum Target { Maker, Strava, TrainingPeaks, IntervalsIcu };
using Targets = QList<int>;

// Second half of the warning about failed uploads. It is compared as a whole, so wording, link and
// arrow have to match the program's text exactly.
const QString integrationsText = QStringLiteral(
    "Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a "
    "service keeps failing, try re-connecting it in <a href=\"velorinox:settings/integrations\">Settings → "
    "Integrations</a>.");

} // namespace

class SaveRideDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every row of a table, not just around every test, so no
    // row sees the files, accounts or answers of another.
    void init();
    void cleanup();

    void progressCombinesTheFourShares_data();
    void progressCombinesTheFourShares();
    void statusFollowsTheSaversSteps_data();
    void statusFollowsTheSaversSteps();
    void aSuccessClosesASecondLater_data();
    void aSuccessClosesASecondLater();
    void failedUploadsAreNamedInOrder_data();
    void failedUploadsAreNamedInOrder();
    void aRideWithoutDataPointsToTheSensors();
    void aFailedLocalSaveIsNeverASuccess_data();
    void aFailedLocalSaveIsNeverASuccess();
    void noSuccessLineAfterAFailedLocalSave_data();
    void noSuccessLineAfterAFailedLocalSave();
    void theWindowClosesOnlyAfterTheBox();
    void startSavesOnce();
    void anEarlyCloseLeavesTheSaveToFinish();

private:
    // A backend for m_model and the given ride, wired to the rig's saver factory and clock but not
    // yet started.
    std::unique_ptr<SaveRideDialogBackend> backend(const ActivityFile& file);
    // The save of the rig's ride through the window, while the test's rider script plays;
    // the boxes the rider saw, each answered with OK.
    QList<MessageDialogs::OpenBox> runWindow(const ActivityFile& file);
    // Makes the listed targets fail and the maker's service accept unless it is listed.
    void failAt(const Targets& targets);
    void blockTheRidesFolder();

    std::unique_ptr<EndOfRideRig> m_rig;
    // The ride's route. A test may replace it for a row, since init sets it again.
    RideStartModel m_model;
};

void SaveRideDialogBackendTest::init()
{
    m_rig = std::make_unique<EndOfRideRig>();
    // A catalogue ride: the maker's service is one of the targets.
    m_model = RideStartModel(EndOfRideRig::catalogueRoute(), EndOfRideRig::course(), {}, false, 0, false);
}

void SaveRideDialogBackendTest::cleanup()
{
    // The responder can hold references to locals that ended with the test, so it is dropped
    // first.
    MessageDialogs::setResponder({});
    // Saves run on the global pool and work with the rig's services and store, so they have to end
    // before the rig goes.
    QThreadPool::globalInstance()->waitForDone();
    m_rig.reset();
}

std::unique_ptr<SaveRideDialogBackend> SaveRideDialogBackendTest::backend(const ActivityFile& file)
{
    return std::make_unique<SaveRideDialogBackend>(m_model, velorin::model::ActivityMetaData().setRiderId(7), file,
                                                   m_rig->services().createRideSaver, nullptr, m_rig->clock);
}

QList<MessageDialogs::OpenBox> SaveRideDialogBackendTest::runWindow(const ActivityFile& file)
{
    QList<MessageDialogs::OpenBox> boxes;
    // Answering at once keeps the box from waiting for a click that never comes. The copy keeps
    // title, icon, text and buttons for the test to look at.
    MessageDialogs::setResponder([&boxes](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        boxes.append(box);
        return QMessageBox::Ok;
    });
    velorin::dadozarev::runSaveRideDialogQml(velorin::test::standInEndOfRidePages().saveRide, m_model,
                                             velorin::model::ActivityMetaData().setRiderId(7), file,
                                             m_rig->services().createRideSaver, nullptr, m_rig->clock);
    // The boxes are complete only now, after the window's run has returned.
    return boxes;
}

void SaveRideDialogBackendTest::failAt(const Targets& targets)
{
    // The maker's service is made to fail by leaving out its acceptance, the outside services by
    // queued answers.
    if (!targets.contains(Maker))
        m_rig->makerAccepts();
    for (int target : {Strava, TrainingPeaks, IntervalsIcu}) {
        if (!targets.contains(target))
            continue;
        // Several failures are queued, so that a repeated attempt meets one as well. With Strava
        // as 1, the index for IntervalsIcu is 3 - 1 = 2.
        for (int attempt = 0; attempt < 10; ++attempt)
            m_rig->clients[std::size_t(target - Strava)]->answers.push_back(ScriptedAnswer::failure());
    }
}

void SaveRideDialogBackendTest::blockTheRidesFolder()
{
    // A file where the rides folder should be.
    const QString blocked = m_rig->environment.root() + QStringLiteral("/blocked");
    QFile file(blocked);
    // In a helper a failing QVERIFY ends only the helper: the test is marked as failed, but its
    // caller runs on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder is set below a regular file, where no directory can be created, so writing the
    // ride file fails.
    m_rig->account->settings().setTcxSaveFolder(blocked + QStringLiteral("/Rides"));
}

void SaveRideDialogBackendTest::progressCombinesTheFourShares_data()
{
    QTest::addColumn<bool>("localSaved");
    QTest::addColumn<int>("strava");
    QTest::addColumn<int>("trainingPeaks");
    QTest::addColumn<int>("maker");
    QTest::addColumn<int>("progress");
    // The bar is the mean of four shares: the local file (0 or 100), Strava, TrainingPeaks and the
    // maker's service.
    QTest::newRow("nothing yet") << false << 0 << 0 << 0 << 0;
    // (100 + 40 + 0 + 100) / 4 = 60.
    QTest::newRow("remainder dropped") << true << 40 << 0 << 100 << 60;
    // 399 / 4 = 99.75 is cut to 99, so the bar is not full before everything is done.
    QTest::newRow("all but one per cent") << true << 100 << 100 << 99 << 99;
    // (0 + 50 + 75 + 99) / 4 = 56: the uploads move the bar before the local file is there.
    QTest::newRow("no local file yet") << false << 50 << 75 << 99 << 56;
    QTest::newRow("all done") << true << 100 << 100 << 100 << 100;
    QTest::newRow("beyond 100 counts as 100") << true << 100 << 100 << 250 << 100;
}

void SaveRideDialogBackendTest::progressCombinesTheFourShares()
{
    QFETCH(bool, localSaved);
    QFETCH(int, strava);
    QFETCH(int, trainingPeaks);
    QFETCH(int, maker);
    // start() is never called, so the signals emitted below are the only thing that moves the bar.
    // The saver already exists once the backend is constructed.
    auto save = backend(rideOn(EndOfRideRig::course(), 60));
    RideSaver* saver = save->saver();
    QVERIFY(saver);
    QSignalSpy progress(save.get(), &SaveRideDialogBackend::progressChanged);
    if (localSaved)
        emit saver->localSaveFinished(false);
    emit saver->stravaUploadProgress(strava);
    emit saver->trainingPeaksUploadProgress(trainingPeaks);
    emit saver->velorinUploadProgress(maker);
    // intervals.icu has no share of the bar.
    emit saver->intervalsIcuUploadProgress(3);
    // Comes after the intervals.icu signal, which must neither change the value nor announce the
    // bar.
    QTEST(save->progress(), "progress");
    // Each share announces the bar, also when it stays as it was.
    QCOMPARE(progress.size(), localSaved ? 4 : 3);
    emit saver->stravaUploadProgress(strava);
    // The same value once more still adds one announcement.
    QCOMPARE(progress.size(), localSaved ? 5 : 4);
}

void SaveRideDialogBackendTest::statusFollowsTheSaversSteps_data()
{
    QTest::addColumn<bool>("tcxToo");
    QTest::addColumn<bool>("tcxSaved");
    QTest::addColumn<QString>("fileLine");
    // The line names the files the save wrote.
    QTest::newRow("FIT only") << false << false << "FIT file saved";
    QTest::newRow("FIT and TCX") << true << true << "FIT and TCX files saved";
    QTest::newRow("FIT and TCX, the TCX file not written") << true << false
                                                           << "FIT file saved; the TCX file could not be saved";
}

void SaveRideDialogBackendTest::statusFollowsTheSaversSteps()
{
    QFETCH(bool, tcxToo);
    QFETCH(bool, tcxSaved);
    QFETCH(QString, fileLine);
    m_rig->account->settings().setSaveTcxAlongsideFit(tcxToo);
    auto save = backend(rideOn(EndOfRideRig::course(), 60));
    RideSaver* saver = save->saver();
    QSignalSpy messages(save.get(), &SaveRideDialogBackend::messageChanged);
    QCOMPARE(save->message(), QStringLiteral("Saving Activity"));
    QCOMPARE(save->progress(), 0);

    // No account at the outside service: its share is done without a line of its own.
    emit saver->stravaUploadFinished(false);
    emit saver->trainingPeaksUploadFinished(false);
    QCOMPARE(save->message(), QStringLiteral("Saving Activity"));
    QCOMPARE(messages.size(), 0);
    QCOMPARE(save->progress(), 50);

    // The steps come in a fixed order here, each with the line that has to stand right after it.
    // The signals arrive within the emit, so no event loop is needed.
    const QList<std::pair<std::function<void()>, QString>> steps{
        {[saver, tcxSaved] { emit saver->localSaveFinished(tcxSaved); }, fileLine},
        {[saver] { emit saver->velorinUploadFinished(true); }, QStringLiteral("Activity uploaded to Velorinox")},
        {[saver] { emit saver->stravaUploadFinished(true); }, QStringLiteral("Activity uploaded to Strava")},
        {[saver] { emit saver->trainingPeaksUploadFinished(true); }, QStringLiteral("Activity uploaded to TrainingPeaks")},
    };
    for (const auto& [step, message] : steps) {
        step();
        QCOMPARE(save->message(), message);
    }
    QCOMPARE(messages.size(), 4);
    // Strava and TrainingPeaks had filled their shares before; the local file and the maker's
    // service add the other half.
    QCOMPARE(save->progress(), 100);
    // The same line again is no change.
    emit saver->trainingPeaksUploadFinished(true);
    QCOMPARE(messages.size(), 4);
}

void SaveRideDialogBackendTest::aSuccessClosesASecondLater_data()
{
    QTest::addColumn<bool>("outsideServicesConnected");
    QTest::addColumn<bool>("localRoute");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("tcx");   // "not kept", "written" or "refused" (its path is taken)
    QTest::addColumn<QString>("fileLine");
    QTest::addColumn<QStringList>("lines");   // the uploads said done
    const QString maker = QStringLiteral("Activity uploaded to Velorinox");
    const QString fitOnly = QStringLiteral("FIT file saved");
    QTest::newRow("every service connected")
        << true << false << 60 << "not kept" << fitOnly
        << QStringList{maker, QStringLiteral("Activity uploaded to Strava"), QStringLiteral("Activity uploaded to TrainingPeaks")};
    QTest::newRow("only the maker's service") << false << false << 60 << "not kept" << fitOnly << QStringList{maker};
    // Nothing is sent to the maker's service for these: no line says it went there.
    QTest::newRow("a local route") << false << true << 60 << "not kept" << fitOnly << QStringList{};
    QTest::newRow("a ride of five seconds") << false << false << 5 << "not kept" << fitOnly << QStringList{};
    QTest::newRow("FIT and TCX") << false << false << 60 << "written" << "FIT and TCX files saved" << QStringList{maker};
    // The FIT file is the ride's: the ride is saved, and the rider reads which file is missing.
    QTest::newRow("FIT and TCX, the TCX file refused")
        << false << false << 60 << "refused" << "FIT file saved; the TCX file could not be saved"
        << QStringList{maker};
}

void SaveRideDialogBackendTest::aSuccessClosesASecondLater()
{
    QFETCH(bool, outsideServicesConnected);
    QFETCH(bool, localRoute);
    QFETCH(int, seconds);
    QFETCH(QString, tcx);
    QFETCH(QString, fileLine);
    QFETCH(QStringList, lines);
    // Accepted in every row, so that a missing line for the maker's service means nothing was
    // sent, not that it was refused.
    m_rig->makerAccepts();
    for (auto& client : m_rig->clients)
        client->configured = outsideServicesConnected;
    // Replaces the model before the backend is built from it.
    if (localRoute)
        m_model = RideStartModel(EndOfRideRig::localRoute(), EndOfRideRig::course(), {}, false, 0, false);
    m_rig->account->settings().setSaveTcxAlongsideFit(tcx != QLatin1String("not kept"));
    const ActivityFile ride = rideOn(EndOfRideRig::course(), seconds);
    if (tcx == QLatin1String("refused")) {
        // A folder where the TCX file should be.
        const QString tcxPath = velorin::importer::RideFileWriter::tcxFileName(m_model.realLifeVideo().name(),
                                                                               ride.startTime());
        QVERIFY(QDir().mkpath(tcxPath));
    }
    auto save = backend(ride);
    QStringList seen;
    // message() holds just the latest line, and several can pass between two looks at it, so they
    // are collected as they change. The connection is made before start() in order to miss none.
    connect(save.get(), &SaveRideDialogBackend::messageChanged, this, [&]() { seen.append(save->message()); });
    QSignalSpy warnings(save.get(), &SaveRideDialogBackend::warning);
    QSignalSpy close(save.get(), &SaveRideDialogBackend::shouldClose);
    save->start();
    // The success line is the last one, so the collected lines are complete once it stands.
    QTRY_COMPARE_WITH_TIMEOUT(save->message(), success, savingBound);
    QCOMPARE(save->progress(), 100);
    QStringList uploadsSeen;
    for (const QString& line : seen) {
        if (line.startsWith(QStringLiteral("Activity uploaded to")))
            uploadsSeen.append(line);
    }
    // The uploads run side by side and may finish in any order, so both lists are sorted before
    // they are compared.
    QStringList uploads = lines;
    uploads.sort();
    uploadsSeen.sort();
    QCOMPARE(uploadsSeen, uploads);
    QVERIFY2(seen.contains(fileLine), qPrintable(seen.join(QLatin1Char('\n'))));
    QVERIFY(warnings.isEmpty());
    // What the program's window tells the rider once the save window has gone: a missing
    // TCX file too.
    QStringList notice = save->noticeLines();
    QCOMPARE(notice.takeFirst(), success);
    if (tcx == QLatin1String("refused"))
        QCOMPARE(notice.takeFirst(), fileLine);
    notice.sort();
    QCOMPARE(notice, uploads);

    // The close is due exactly 1000 ms after the success on the rig's clock: nothing at 999, one
    // signal at the next millisecond.
    m_rig->clock.advanceMs(999);
    QCOMPARE(close.size(), 0);
    m_rig->clock.advanceMs(1);
    QCOMPARE(close.size(), 1);
}

void SaveRideDialogBackendTest::failedUploadsAreNamedInOrder_data()
{
    QTest::addColumn<Targets>("failing");
    QTest::addColumn<QString>("names");
    // The rows with two targets list them in the opposite order to the expected names, so the text
    // has to follow a fixed order of its own.
    QTest::newRow("only intervals.icu") << Targets{IntervalsIcu} << "Intervals.icu";
    QTest::newRow("Strava and intervals.icu") << Targets{IntervalsIcu, Strava} << "Strava, Intervals.icu";
    QTest::newRow("the maker's service and TrainingPeaks") << Targets{TrainingPeaks, Maker}
                                                           << "Velorinox, TrainingPeaks";
}

void SaveRideDialogBackendTest::failedUploadsAreNamedInOrder()
{
    QFETCH(Targets, failing);
    QFETCH(QString, names);
    failAt(failing);
    auto save = backend(rideOn(EndOfRideRig::course(), 60));
    QSignalSpy warnings(save.get(), &SaveRideDialogBackend::warning);
    QSignalSpy close(save.get(), &SaveRideDialogBackend::shouldClose);
    save->start();
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, savingBound);
    // The spy keeps a list of arguments per signal: this is the first argument of the first
    // warning.
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("Could not upload the activity to: %1.<br><br>").arg(names) + integrationsText);
    QCOMPARE(save->message(), QStringLiteral("Error uploading activity"));
    // A failed upload is not a failed local save; the two lead to different boxes and notices.
    QVERIFY(!save->localSaveFailed());
    const QStringList notice = save->noticeLines();
    QCOMPARE(notice.first(), QStringLiteral("Your ride is saved locally."));
    QCOMPARE(notice.last(), QStringLiteral("Error uploading activity"));
    // The notice names an upload as done only where it went through.
    QCOMPARE(notice.contains(QStringLiteral("Activity uploaded to Velorinox")), !failing.contains(Maker));
    // A failed target still fills its share.
    QCOMPARE(save->progress(), 100);
    // The close follows the warning at once, with no second to wait on the clock.
    QTRY_COMPARE(close.size(), 1);
}

void SaveRideDialogBackendTest::aRideWithoutDataPointsToTheSensors()
{
    // Without samples there is no ride file to write and nothing to send.
    m_rig->makerAccepts();
    // The ride has a name and a start time but no segments. The maker's service accepts, so the
    // warning cannot stem from a refusal there.
    auto save = backend(ActivityFile(QStringLiteral("ride"), QStringLiteral("Climb"), velorin::test::endOfRideStart(), true));
    QSignalSpy warnings(save.get(), &SaveRideDialogBackend::warning);
    save->start();
    QTRY_COMPARE_WITH_TIMEOUT(warnings.size(), 1, savingBound);
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("This ride recorded no data, so there was nothing to upload.<br><br>This usually means no "
                            "trainer or power meter was connected. Check <a href=\"velorinox:settings/sensors\">"
                            "Settings → Sensors</a> before your next ride."));
    QCOMPARE(save->message(), QStringLiteral("Nothing to upload"));
    // The box has said it all.
    QCOMPARE(save->noticeLines(), QStringList());
}

void SaveRideDialogBackendTest::aFailedLocalSaveIsNeverASuccess_data()
{
    // The two local failures differ in what is left: a refused folder leaves no ride file, so the
    // ride is offered for recovery; a refusing database leaves the FIT file but no entry in the
    // history.
    QTest::addColumn<bool>("databaseRefuses");   // else the rides folder does
    QTest::addColumn<Targets>("failing");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("box");
    const QString notStored = QStringLiteral("Not stored here: the ride will be offered for recovery at the next start");
    const QString notStoredBox = QStringLiteral("Your ride could not be stored on this computer.<br><br>It will be "
                                                "offered for recovery the next time Velorinox starts.");
    const QString notInHistory = QStringLiteral("Not added to the ride history");
    const QString notInHistoryBox = QStringLiteral("Your ride could not be added to the ride history on this "
                                                   "computer.<br><br>Its FIT file is in the rides folder, but no "
                                                   "upload will be retried for it.");
    QTest::newRow("the rides folder refuses the file") << false << Targets{} << notStored << notStoredBox;
    // The ride has no row: nothing lists it, and a failed upload has nothing to be retried from.
    QTest::newRow("the database refuses the ride") << true << Targets{} << notInHistory << notInHistoryBox;
    // The upload failure must not replace the box or add a second one, because the usual promise
    // of a later retry would not hold for this ride.
    QTest::newRow("the database refuses the ride, Strava fails") << true << Targets{Strava} << notInHistory
                                                                  << notInHistoryBox;
}

void SaveRideDialogBackendTest::aFailedLocalSaveIsNeverASuccess()
{
    QFETCH(bool, databaseRefuses);
    QFETCH(Targets, failing);
    QFETCH(QString, status);
    QFETCH(QString, box);
    failAt(failing);
    // Without its table the ride's row cannot be inserted, while the rides folder still works.
    if (databaseRefuses)
        QVERIFY(QSqlQuery(m_rig->store->manager->database()).exec(QStringLiteral("DROP TABLE activity")));
    else
        blockTheRidesFolder();
    QStringList seen;
    // Remembers which backend is already connected, so that the repeated step connects once. It
    // becomes null by itself when the backend is destroyed.
    QPointer<SaveRideDialogBackend> watched;
    RiderScript script;
    // Reads the status line from the window's first turn and every change after it until the
    // window has gone: the uploads' lines can follow the failure's within one turn of the
    // loop, before a look at the window would see it.
    script.then([&]() {
        auto* srd = contextObject<SaveRideDialogBackend>(openQuickWindow(saveTitle), "srd");
        if (srd && srd != watched) {
            watched = srd;
            // The line already standing is taken first, since its change came before the
            // connection.
            seen.append(srd->message());
            connect(srd, &SaveRideDialogBackend::messageChanged, this, [&seen, srd]() { seen.append(srd->message()); });
        }
        return !srd && !seen.isEmpty();
    });
    const QList<MessageDialogs::OpenBox> boxes = runWindow(rideOn(EndOfRideRig::course(), 60));
    const QString context = seen.join(QLatin1Char('\n'));
    QVERIFY2(!seen.contains(success), qPrintable(context));
    QVERIFY2(seen.contains(status), qPrintable(context));
    // Exactly one box, also when an upload fails on top of the local save.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Error saving activity"));
    QCOMPARE(boxes.first().icon, velorin::ui::Icon::Warning);
    QCOMPARE(boxes.first().text, box);
}

void SaveRideDialogBackendTest::noSuccessLineAfterAFailedLocalSave_data()
{
    // The saver's answers in the order they come: F the local save failing, V, S and T the
    // uploads to the maker's service, Strava and TrainingPeaks going through. (The end of the
    // save, with its box, is aFailedLocalSaveIsNeverASuccess.)
    QTest::addColumn<QString>("order");
    QTest::newRow("the failure first") << "FVST";
    QTest::newRow("the failure between the uploads") << "VFST";
    QTest::newRow("the failure after the uploads") << "VSTF";
    QTest::newRow("outside services before the maker's") << "STFV";
}

void SaveRideDialogBackendTest::noSuccessLineAfterAFailedLocalSave()
{
    QFETCH(QString, order);
    const QString notStored = QStringLiteral("Not stored here: the ride will be offered for recovery at the next start");
    auto save = backend(rideOn(EndOfRideRig::course(), 60));
    RideSaver* saver = save->saver();
    QVERIFY(saver);
    QStringList afterTheFailure;
    // Lines from before the failure may report uploads as done; only what follows the failure is
    // collected.
    bool failed = false;
    connect(save.get(), &SaveRideDialogBackend::messageChanged, this, [&]() {
        if (failed)
            afterTheFailure.append(save->message());
    });
    for (const QChar step : order) {
        switch (step.toLatin1()) {
        case 'F':
            // Set before the signal is emitted, so that the failure's own line is collected too.
            failed = true;
            emit saver->localSaveFailed();
            break;
        case 'V':
            emit saver->velorinUploadFinished(true);
            break;
        case 'S':
            emit saver->stravaUploadFinished(true);
            break;
        case 'T':
            emit saver->trainingPeaksUploadFinished(true);
            break;
        }
    }
    // One line and no more: uploads that go through afterwards must not overwrite the failure,
    // neither for a moment nor at the end.
    QCOMPARE(afterTheFailure, QStringList{notStored});
    QCOMPARE(save->message(), notStored);
}

void SaveRideDialogBackendTest::theWindowClosesOnlyAfterTheBox()
{
    // Also makes the maker's service accept, because Maker is not in the list.
    failAt({IntervalsIcu});
    bool openWithTheBox = false;
    QList<MessageDialogs::OpenBox> boxes;
    MessageDialogs::setResponder([&](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        boxes.append(box);
        // Looked up from within the responder, at the moment the box is asked, which runWindow
        // does not do. After the run the window would be gone in any case.
        openWithTheBox = openQuickWindow(saveTitle) != nullptr;
        return QMessageBox::Ok;
    });
    velorin::dadozarev::runSaveRideDialogQml(velorin::test::standInEndOfRidePages().saveRide, m_model,
                                             {}, rideOn(EndOfRideRig::course(), 60), m_rig->services().createRideSaver,
                                             nullptr, m_rig->clock);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, QStringLiteral("Error uploading activity"));
    QVERIFY(boxes.first().text.startsWith(QStringLiteral("Could not upload the activity to: Intervals.icu.")));
    QStringList buttons;
    for (const QVariant& button : boxes.first().buttons)
        buttons.append(button.toMap().value(QStringLiteral("text")).toString());
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
    QVERIFY(openWithTheBox);
    // The run has returned, so the box was answered and the window has to be closed.
    QVERIFY(!openQuickWindow(saveTitle));
}

void SaveRideDialogBackendTest::startSavesOnce()
{
    m_rig->makerAccepts();
    auto save = backend(rideOn(EndOfRideRig::course(), 60));
    save->start();
    // The second call comes while the first save has only just begun, the third after it has
    // finished. Neither may start another save.
    save->start();
    QTRY_COMPARE_WITH_TIMEOUT(save->message(), success, savingBound);
    save->start();
    // Counted in three places, since a second save could show in any of them: the stored rides,
    // the posts to the maker's service and the uploads of the first client, Strava.
    QCOMPARE(m_rig->savedRides(EndOfRideRig::catalogueRoute()), 1);
    QCOMPARE(m_rig->account->api().requests("POST", metaDataPath).size(), 1);
    QCOMPARE(m_rig->clients[0]->sentBytes.size(), 1);
}

void SaveRideDialogBackendTest::anEarlyCloseLeavesTheSaveToFinish()
{
    m_rig->makerAccepts();
    // The maker's service takes its time: the rider closes the window meanwhile.
    velorin::test::HttpReply slow = velorin::test::HttpReply::json(
        QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), 4711}}));
    // The reply is kept back until releaseHeldReplies, so the save cannot finish while the window
    // is open.
    slow.held = true;
    m_rig->account->api().route("POST", metaDataPath, slow);
    RiderScript script;
    script.atWindow(saveTitle, [&](QQuickView* view) {
        // The close is queued, so that it runs from the event loop after the script's step has
        // returned and not in the middle of it.
        QMetaObject::invokeMethod(view, &QWindow::close, Qt::QueuedConnection);
    });
    const QList<MessageDialogs::OpenBox> boxes = runWindow(rideOn(EndOfRideRig::course(), 60));
    // Rules out that the window went away for another reason than the script's close.
    QVERIFY(!script.timedOut());
    QVERIFY(boxes.isEmpty());
    QVERIFY(!openQuickWindow(saveTitle));

    // The saver lives on with the application and goes once it has finished.
    const QList<RideSaver*> running = qApp->findChildren<RideSaver*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(running.size(), 1);
    QPointer<RideSaver> saver = running.first();
    bool finished = false;
    bool makerTookIt = false;
    // Connected while the reply is still held, so the signal cannot have passed already. The
    // result is read inside the handler because the saver is deleted soon after.
    connect(saver.data(), &RideSaver::finished, this, [&]() {
        finished = true;
        makerTookIt = saver->velorinoxUploadSucceeded();
    });
    // The request has to have arrived before the release; otherwise there would be no held reply
    // to let go.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->account->api().heldReplyCount(), 1, savingBound);
    m_rig->account->api().releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(finished, savingBound);
    QVERIFY(makerTookIt);
    // The QPointer turns null when the saver is deleted, which happens through the event loop
    // after finished.
    QTRY_VERIFY(saver.isNull());

    // Stored whole: its row and its file.
    const std::vector<ActivitySummary> stored
        = m_rig->store->database->findActivitySummariesForRide(EndOfRideRig::catalogueRoute());
    QCOMPARE(stored.size(), std::size_t(1));
    // A missing file has a size of 0 as well, so this covers both its existence and its content.
    QVERIFY(QFileInfo(RideSaver::fitPathFor(stored.front().activityFilePath())).size() > 0);
    QCOMPARE(m_rig->clients[0]->sentBytes.size(), 1);
}

// The tests open real windows and message boxes, so this main function sets up a full
// QApplication, unlike one for tests without a user interface.
QTEST_MAIN(SaveRideDialogBackendTest)
#include "tst_saveridedialogbackend.moc"
