/*
 * Kills child processes with SIGKILL during a ride or a save and checks what a later start finds
 * on disk. The executable plays both sides: main runs a child role when a mode is set, and the
 * tests otherwise. Children report progress as lines on standard output, and the parent uses these
 * lines to time the kill and to know what must have survived. Parent and children share one
 * temporary home, so each process opens what the one before it left. After a kill, a recovery
 * child runs before the parent opens the database.
 */
#include "core/appidentity.h"
#include "core/databasemanager.h"
#include "core/networkaccessmanager.h"
#include "core/usersimulationsettings.h"
#include "core/velorinsettings.h"
#include "importer/fitfilereader.h"
#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/cyclist.h"
#include "model/reallifevideo.h"
#include "model/ridesampler.h"
#include "model/ridestartmodel.h"
#include "model/simulation.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/activitydatabase.h"
#include "services/storage/autosaverecoverer.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/upload/intervalsicuclient.h"
#include "services/upload/ridesaver.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/trainingpeaksclient.h"
#include "services/upload/vlnxuploader.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/services/storage/autosavefixture.h"
#include "tests/support/childprocess.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <csignal>
#include <cstdio>
#include <memory>

using velorin::model::ActivityMetaData;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::model::RideSampler;
using velorin::model::Simulation;
using velorin::ride::ActivityAutoSaveManager;
using velorin::ride::ActivityDatabase;
using velorin::test::ChildProcess;
using velorin::test::localRoute;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::AutoSaveRecoverer;
using velorin::util::DatabaseManager;
using velorin::util::RideSaver;
namespace ut = velorin::util::time;
using namespace std::chrono_literals;

namespace {

// Long enough that the ride never reaches its end before it is killed.
RealLifeVideo longRoute()
{
    // The profile ends at 200000, the same length as the course below; the two have to be changed
    // together.
    return RealLifeVideo(RideInformation(QStringLiteral("long.rlv"), QStringLiteral("Long valley"), QString(),
                                         RideTypeTacx),
                         {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/videos/long.avi")))}, {},
                         {DistanceMappingEntry(0.0, 0, 0.2)},
                         Profile(1, {ProfileEntry(0.0, 0.0, 10.0), ProfileEntry(200000.0, 0.0, 10.0)}), {}, {}, {});
}


const Course whole = Course::named(QStringLiteral("Whole"), 200000.0);

ActivityFile finishedRide(const QDateTime& start)
{
    // Samples run from 0 to 60 seconds inclusive, so the ride lasts 60 seconds and covers 480 in
    // distance. Power cycles through 190 to 209; second 25, for example, gives 195.
    ActivityFile file(QStringLiteral("Finished loop"), QStringLiteral("Whole"), start, true);
    for (int second = 0; second <= 60; ++second)
        file.addSample(ActivitySample::atTime(second * 1000)
                           .setType(ActivitySample::RIDING)
                           .setDistanceTravelled(8.0 * second)
                           .setDistanceOnTrack(8.0 * second)
                           .setPower(190 + second % 20)
                           .setCadence(85)
                           .setHeartRate(130));
    return file;
}

// Has to follow the loop in finishedRide: one sample a second with both ends included makes 61,
// not 60. The folder check takes a FIT file with another count as incomplete.
constexpr std::size_t finishedRideSamples = 61;

// A finished ride is saved the way the application state has it saved: a ride saver over
// the shared uploaders, the rider not signed in, so no outside service is connected and a
// local ride stays on this machine.
class RideSaving {
public:
    // Builds the objects in order of dependency, because later ones receive raw pointers or
    // references to earlier ones.
    explicit RideSaving(DatabaseManager& databaseManager)
    {
        // Nothing here may reach a real service.
        qputenv(velorin::network::VelorinApiClient::overrideVariable, "http://127.0.0.1:9/");
        m_credentials = std::make_unique<velorin::services::CredentialStore>(
            velorin::services::CredentialStore::defaultFolder());
        m_profiles = std::make_unique<velorin::services::ProfileSettings>(*m_credentials);
        // The API client and the account handler need each other. The client is built first and
        // gets a lambda that looks up m_accounts only when called, so nothing may ask it for the
        // profile until the next statement has set that pointer.
        m_apiClient = std::make_unique<velorin::network::VelorinApiClient>(
            false, m_settings, [this]() -> const velorin::services::FullUserProfile& { return m_accounts->userProfile(); });
        m_accounts = std::make_unique<velorin::services::VelorinAccountHandler>(*m_apiClient, *m_profiles, m_settings,
                                                                                velorin::services::SignInHandlerFactory{});
        m_network = std::make_unique<velorin::network::NetworkAccessManager>();
        m_database = std::make_unique<ActivityDatabase>(&databaseManager);
        m_stravaClient = std::make_unique<velorin::network::StravaApiClient>(m_network.get(), m_accounts.get());
        m_trainingPeaksClient =
            std::make_unique<velorin::network::TrainingPeaksClient>(m_network.get(), m_accounts.get());
        m_intervalsIcuClient = std::make_unique<velorin::network::IntervalsIcuClient>(m_network.get(), m_accounts.get());
        m_maker = std::make_unique<velorin::network::VlNxUploader>(m_database.get(), m_apiClient.get());
        // The three outside services share one uploader class and differ only in the client they
        // are given.
        m_strava = std::make_unique<velorin::network::ThirdPartyUploader>(m_stravaClient.get(), m_database.get());
        m_trainingPeaks =
            std::make_unique<velorin::network::ThirdPartyUploader>(m_trainingPeaksClient.get(), m_database.get());
        m_intervalsIcu =
            std::make_unique<velorin::network::ThirdPartyUploader>(m_intervalsIcuClient.get(), m_database.get());
    }

    // Waits for the thread pool first, since tasks there may still use these objects, then frees
    // them in reverse order of construction, so that no uploader outlives its client or the
    // database. The profiles and credentials go afterwards with the remaining members, again the
    // later one first.
    ~RideSaving()
    {
        QThreadPool::globalInstance()->waitForDone();
        m_intervalsIcu.reset();
        m_trainingPeaks.reset();
        m_strava.reset();
        m_maker.reset();
        m_intervalsIcuClient.reset();
        m_trainingPeaksClient.reset();
        m_stravaClient.reset();
        m_database.reset();
        m_network.reset();
        m_accounts.reset();
        m_apiClient.reset();
    }

    // Returns once the saver has finished and its files are written: the stored id, 0 when
    // the database refused the ride.
    int save(const RealLifeVideo& route, const ActivityFile& ride, const ActivityMetaData& metaData = {})
    {
        // The saver is local and holds pointers to the members, so this method must not return
        // before the save is over.
        RideSaver saver(m_accounts.get(), m_database.get(), m_maker.get(), m_strava.get(), m_trainingPeaks.get(),
                        m_intervalsIcu.get(), &m_riderSettings, true);
        QEventLoop loop;
        // The signal may arrive while saveRide is still running. A quit before exec has no effect,
        // so without this flag the loop would then wait for ever.
        bool finished = false;
        QObject::connect(&saver, &RideSaver::finished, &loop, [&]() {
            finished = true;
            loop.quit();
        });
        saver.saveRide(ride, RideStartModel(route, whole, {}, false, 0, false), metaData);
        if (!finished)
            loop.exec();
        // Work queued on the global pool has to end before the id is returned, because the parent
        // takes a "saved" line as proof that the FIT file exists.
        QThreadPool::globalInstance()->waitForDone();
        // The ride is found again by its start time, as one route can hold several rides: in
        // saveUntilKilled, rides 0 and 7 both go to "Loop 0", 14 hours apart. With no match the id
        // stays 0; with several, the last one wins.
        int id = 0;
        for (const ActivitySummary& summary : m_database->findActivitySummariesForRide(route)) {
            if (summary.startTime() == ride.startTime())
                id = summary.id();
        }
        return id;
    }

private:
    // The two settings objects are handed out by reference or pointer. Declared first, they are
    // destroyed last and outlive their users.
    VelorinSettings m_settings;
    velorin::config::UserSimulationSettings m_riderSettings;
    // Has to stay ahead of m_profiles, which is built with a reference to it.
    std::unique_ptr<velorin::services::CredentialStore> m_credentials;
    std::unique_ptr<velorin::services::ProfileSettings> m_profiles;
    std::unique_ptr<velorin::network::VelorinApiClient> m_apiClient;
    std::unique_ptr<velorin::services::VelorinAccountHandler> m_accounts;
    std::unique_ptr<velorin::network::NetworkAccessManager> m_network;
    std::unique_ptr<ActivityDatabase> m_database;
    std::unique_ptr<velorin::network::StravaApiClient> m_stravaClient;
    std::unique_ptr<velorin::network::TrainingPeaksClient> m_trainingPeaksClient;
    std::unique_ptr<velorin::network::IntervalsIcuClient> m_intervalsIcuClient;
    std::unique_ptr<velorin::network::VlNxUploader> m_maker;
    std::unique_ptr<velorin::network::ThirdPartyUploader> m_strava;
    std::unique_ptr<velorin::network::ThirdPartyUploader> m_trainingPeaks;
    std::unique_ptr<velorin::network::ThirdPartyUploader> m_intervalsIcu;
};

// The files of the rides folder that are not a finished ride's FIT file read back whole,
// apart from the names allowed besides them. A file cut short reads back with fewer samples.
QStringList unexpectedRideFiles(const QStringList& allowed = {})
{
    QStringList unexpected;
    const QDir folder(VelorinSettings().tcxSaveFolder());
    // Hidden files are listed too, so a leftover under a dotted name is also noticed.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        if (allowed.contains(name))
            continue;
        // A file that is not FIT counts as 0 samples and so is reported unless its name is
        // allowed. A FIT file with 45 samples would appear as "name (45 samples)".
        const std::size_t samples = name.endsWith(QLatin1String(".fit"))
            ? velorin::importer::readFitActivity(folder.filePath(name), 0.0, {}, {}).allSamples().size()
            : 0;
        if (samples != finishedRideSamples)
            unexpected.append(QStringLiteral("%1 (%2 samples)").arg(name).arg(samples));
    }
    return unexpected;
}

// The files of the rides folder that a save has not finished: those it writes aside.
QStringList unfinishedSaves()
{
    // Uses the writer's own suffix constant, so the filter follows a change of that suffix.
    return QDir(VelorinSettings().tcxSaveFolder())
        .entryList({QStringLiteral("*") + QLatin1String(velorin::importer::RideFileWriter::unfinishedSaveSuffix)},
                   QDir::Files | QDir::Hidden);
}

// Counts files under any name, hidden ones included, so it changes as soon as a write creates its
// file.
int rideFolderEntryCount()
{
    return int(QDir(VelorinSettings().tcxSaveFolder()).entryList(QDir::Files | QDir::Hidden).size());
}

// Counts only visible names ending in .fit, so a file written aside under another name does not
// change it.
int fitFileCount()
{
    return int(QDir(VelorinSettings().tcxSaveFolder()).entryList({QStringLiteral("*.fit")}, QDir::Files).size());
}

// Stays within 150 to 269 and differs from one second to the next, so a lost or shifted sample
// shows up as a wrong power. Second 20 gives 150 + 140 % 120 = 170.
int scriptedPower(int second) { return 150 + (second * 7) % 120; }
// Stays within 70 to 99: second 12 gives 70 + 36 % 30 = 76.
int scriptedCadence(int second) { return 70 + (second * 3) % 30; }

void printLine(const QByteArray& line)
{
    // The flush is essential: output to a pipe is normally buffered in the process, and SIGKILL
    // would discard that buffer. Once flushed, a line can still be read after the child is dead.
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Saves one finished ride, then rides until it is killed: the sensors' power and cadence
// go into the simulation, the sampler's samples into the auto-save as the ride's run
// connects them. Each sample is reported once the manager has handed it to the system.
int rideUntilKilled()
{
    ChildProcess::disableCoreDumps();
    ManualClock clock;
    ut::ClockOverride clockOverride(clock);
    DatabaseManager databaseManager;
    {
        // The inner scope tears the whole saving setup down, including its wait for the pool,
        // before the ride starts. A later kill therefore meets a save that is already complete.
        RideSaving saving(databaseManager);
        const int saved =
            saving.save(localRoute(QStringLiteral("Finished loop")), finishedRide(ut::toDateTime(clock.now())));
        printLine("saved " + QByteArray::number(saved));
    }
    // The finished ride lasts one minute from the old time, so the new ride starts nine minutes
    // after its end.
    clock.advance(10min);

    const RideStartModel model(longRoute(), whole, {}, false, 0, false);
    Cyclist rider(70.0, 9.0);
    QObject owner;
    Simulation* simulation = Simulation::createSimulationWithTimer(rider, {}, model, &owner, clock);
    RideSampler sampler(model, simulation, true, nullptr, clock);
    // Has to be the folder that recover opens, or the next start would find nothing to restore.
    ActivityAutoSaveManager autoSave(QFileInfo(velorin::config::documentsFolder()), nullptr, clock);
    autoSave.onActivityStarted(model.realLifeVideo(), model.course());
    // Connected before the reporting lambda because Qt calls slots in the order of connection. The
    // other way round, a sample could be reported and then lost to the kill before the auto-save
    // had seen it.
    QObject::connect(&sampler, &RideSampler::sampleTaken, &autoSave, &ActivityAutoSaveManager::onSampleTaken);
    int number = 0;
    QObject::connect(&sampler, &RideSampler::sampleTaken, [&number](const ActivitySample& sample) {
        // Samples of type OTHER are neither numbered nor printed. A line such as "sample 3 2000
        // 164" holds the running number from 1, the time in milliseconds and the power, which the
        // parent reads as fields 1 to 3.
        if (sample.type() != ActivitySample::OTHER)
            printLine("sample " + QByteArray::number(++number) + ' ' + QByteArray::number(sample.timeMs()) + ' '
                      + QByteArray::number(sample.power()));
    });

    simulation->markInterval();
    simulation->setVideoReady();
    // The limit only stops a child that is never killed. Nothing sleeps in the loop, so simulated
    // seconds pass as fast as the machine can compute them.
    for (int second = 0; second < 20000; ++second) {
        // Both values are set before the clock moves, so the second passes with its own script
        // values in force.
        simulation->setPower(scriptedPower(second));
        simulation->setCadence(scriptedCadence(second));
        clock.advance(1s);
    }
    // Reached only when no kill came; the parent expects a death by signal, so this exit fails its
    // checks.
    return 3;
}

// A fresh start of the program on the same home: the recovery alone.
int recover()
{
    ActivityAutoSaveManager autoSave{QFileInfo(velorin::config::documentsFolder())};
    AutoSaveRecoverer recoverer(&autoSave);
    // Connected before the check, and no event loop runs here, so the path is printed only if the
    // signal arrives during checkAutoSave. With nothing to restore, the child prints no line.
    QObject::connect(&recoverer, &AutoSaveRecoverer::autoSaveFileSavedToTcx,
                     [](const QString& path) { printLine("recovered " + path.toUtf8()); });
    recoverer.checkAutoSave();
    return 0;
}

// Saves finished rides one after another until it is killed, reporting each stored id once
// its saver has finished.
int saveUntilKilled()
{
    ChildProcess::disableCoreDumps();
    ManualClock clock;
    ut::ClockOverride clockOverride(clock);
    DatabaseManager databaseManager;
    RideSaving saving(databaseManager);
    for (int ride = 0; ride < 100000; ++ride) {
        // Moves each start two hours on, which keeps start times distinct within this run; save
        // needs that to find the right id.
        clock.advance(2h);
        ActivityMetaData metaData;
        // Varies the stored data from ride to ride: ride 7 has no virtual power and a rating of 1
        // + 7 % 5 = 3.
        metaData.setVirtualPower(ride % 2 == 0).setRating(1 + ride % 5);
        const int saved = saving.save(localRoute(QStringLiteral("Loop %1").arg(ride % 7)),
                                      finishedRide(ut::toDateTime(clock.now())), metaData);
        printLine("saved " + QByteArray::number(saved));
    }
    return 3;
}

// The result becomes the exit code: 0 for a recovery that ran through, 2 for an unknown mode, 3
// for a child that outlived its loop.
int runChild(const QString& mode)
{
    if (mode == QLatin1String("ride"))
        return rideUntilKilled();
    if (mode == QLatin1String("recover"))
        return recover();
    if (mode == QLatin1String("save"))
        return saveUntilKilled();
    return 2;
}

// Splits at each single space, so a recovered path containing a space would fail the two-field
// check. An empty line gives one empty field, which the callers' size checks turn into a failure
// instead of an access past the end.
QByteArrayList fields(const QByteArray& line) { return line.split(' '); }

} // namespace

class AutoSaveKillTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void killedRideIsRecoveredToTheLastReportedSample();
    void killedSavesLeaveWholeActivities();

private:
    // Returns the first column of the first row. A failed query or an empty result gives an
    // invalid QVariant, which toInt turns into 0 and toString into an empty text.
    QVariant scalar(DatabaseManager& manager, const QString& sql)
    {
        QSqlQuery query(manager.database());
        if (!query.exec(sql) || !query.next())
            return {};
        return query.value(0);
    }

    std::unique_ptr<TempEnvironment> m_env;
};

void AutoSaveKillTest::init()
{
    // Has to come before documentsFolder is asked for, so that the path lies in this test's own
    // home and not in the user's.
    m_env = std::make_unique<TempEnvironment>();
    QVERIFY(QDir().mkpath(velorin::config::documentsFolder()));
}

void AutoSaveKillTest::cleanup()
{
    // The connection goes before the environment, so the database is no longer held open when its
    // folder disappears.
    DatabaseManager::removeConnection();
    m_env.reset();
}

void AutoSaveKillTest::killedRideIsRecoveredToTheLastReportedSample()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    // Gives 15 to 64 samples: seed 123 leads to 15 + 23 = 38. The seed is logged so that a failing
    // run's kill point is known.
    const int samplesBeforeKill = 15 + int(seed % 50);
    qInfo("killing after %d samples (seed %u)", samplesBeforeKill, seed);

    ChildProcess ride(QStringLiteral("ride"));
    QVERIFY2(ride.start(), qPrintable(ride.description()));
    // The child saves its finished ride before it starts riding, so this line comes ahead of the
    // samples.
    const QByteArrayList savedLine = fields(ride.readLine());
    QVERIFY2(savedLine.size() == 2 && savedLine[0] == "saved", qPrintable(ride.description()));
    const int savedId = savedLine[1].toInt();
    QVERIFY(savedId > 0);

    QList<QByteArrayList> reported;
    while (reported.size() < samplesBeforeKill) {
        const QByteArray line = ride.readLine();
        // An empty line means that no report came, so the test fails here instead of waiting on in
        // the loop.
        QVERIFY2(!line.isEmpty(), qPrintable(ride.description()));
        reported.append(fields(line));
    }
    QVERIFY2(ride.kill(SIGKILL), qPrintable(ride.description()));
    QVERIFY(ride.crashed());
    QCOMPARE(ride.exitCode(), SIGKILL);
    // What it reported between the last line read and the signal counts as well.
    for (QByteArray line = ride.readLine(0); !line.isEmpty(); line = ride.readLine(0))
        reported.append(fields(line));

    // Recovery runs in a new process, so it has only the files on disk to work from.
    ChildProcess start(QStringLiteral("recover"));
    QVERIFY2(start.run(), qPrintable(start.description()));
    QCOMPARE(start.exitCode(), 0);
    const QByteArrayList recoveredLine = fields(start.standardOutput().trimmed());
    QVERIFY2(recoveredLine.size() == 2 && recoveredLine[0] == "recovered", start.standardOutput().constData());
    const QString tcxPath = QString::fromUtf8(recoveredLine[1]);

    QFile tcx(tcxPath);
    QVERIFY(tcx.open(QIODevice::ReadOnly));
    const ActivityFile restored = velorin::importer::readTcxActivityBytes(tcx.readAll(), 0.0);
    const std::vector<ActivitySample> samples = restored.allSamples();
    // The kill can fall between the auto-save taking a sample and the child printing it, which
    // allows one extra: 40 reported means 40 or 41 restored. Fewer would mean that a reported
    // sample was lost.
    QVERIFY2(samples.size() == std::size_t(reported.size()) || samples.size() == std::size_t(reported.size()) + 1,
             qPrintable(QStringLiteral("%1 samples reported, %2 restored").arg(reported.size()).arg(samples.size())));
    // The reader counts time from the first sample it finds.
    const qint64 firstTime = reported.front()[2].toLongLong();
    // Compares position by position over the reported samples only, leaving out a possible extra
    // one. If the first report is at 1000 ms, one at 5000 ms must read back as 4000. The number
    // check shows that no output line went missing.
    for (qsizetype i = 0; i < reported.size(); ++i) {
        const ActivitySample& sample = samples[std::size_t(i)];
        QCOMPARE(reported[i][1].toInt(), int(i + 1));
        QCOMPARE(sample.timeMs(), reported[i][2].toLongLong() - firstTime);
        QCOMPARE(sample.power(), reported[i][3].toInt());
    }
    QVERIFY(samples.back().distanceTravelled() > 0.0);

    const QString dataFolder = velorin::config::documentsFolder();
    QVERIFY(!QFileInfo::exists(dataFolder + QStringLiteral("/activity-autosave.dat")));
    // The pattern also catches other files beginning with the auto-save's name. One left behind
    // could bring the same ride back at the next start.
    QCOMPARE(QDir(dataFolder).entryList({QStringLiteral("activity-autosave*")}, QDir::Files), QStringList{});
    // The rides folder holds the restored ride and the finished ride's FIT file, that one
    // whole, and nothing half-written beside them.
    QCOMPARE(QFileInfo(tcxPath).absolutePath(), QFileInfo(VelorinSettings().tcxSaveFolder()).absoluteFilePath());
    QCOMPARE(fitFileCount(), 1);
    // The restored TCX file is allowed by name, because the helper counts it as 0 samples.
    const QStringList unexpected = unexpectedRideFiles({QFileInfo(tcxPath).fileName()});
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral(", "))));

    DatabaseManager manager;
    QVERIFY(manager.database().isOpen());
    QCOMPARE(scalar(manager, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The restored ride is a file only.
    QCOMPARE(scalar(manager, QStringLiteral("SELECT COUNT(*) FROM activity")).toInt(), 1);
    // The leading space matters, as the text is appended directly to the table name.
    const QString ofSaved = QStringLiteral(" WHERE activity_id = %1").arg(savedId);
    QCOMPARE(scalar(manager, QStringLiteral("SELECT COUNT(*) FROM activity_metrics") + ofSaved).toInt(), 1);
    QCOMPARE(scalar(manager, QStringLiteral("SELECT COUNT(*) FROM activity_meta_data") + ofSaved).toInt(), 1);
    const ActivitySummary saved = ActivityDatabase(&manager).findById(savedId);
    QCOMPARE(saved.rideDuration(), qint64(60));
    QVERIFY(QFileInfo::exists(RideSaver::fitPathFor(saved.activityFilePath())));
}

void AutoSaveKillTest::killedSavesLeaveWholeActivities()
{
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("seed %u", seed);
    // The same seed repeats the number of saves and the sleep times, though not the exact point
    // where a kill lands.
    QRandomGenerator random(seed);
    // SQLite puts its rollback journal beside the database under this suffix while a transaction
    // is writing.
    const QString journal = DatabaseManager::defaultDatabasePath() + QStringLiteral("-journal");
    // Grows over all rounds and is checked in full each time, so a later kill must not damage a
    // ride saved earlier.
    QList<int> reportedIds;
    int interruptedTransactions = 0;
    int interruptedFileSaves = 0;
    // A kill between the journal's appearance and the commit's end is not certain, so the
    // rounds go on until one has landed inside a save.
    int round = 0;
    // Eight rounds use each of the four kill timings twice. Up to 40 are run if no transaction has
    // been interrupted by then.
    for (; round < 8 || (interruptedTransactions == 0 && round < 40); ++round) {
        ChildProcess saver(QStringLiteral("save"));
        QVERIFY2(saver.start(), qPrintable(saver.description()));
        // Between 1 and 12 saves, since bounded(12) gives 0 to 11.
        const int savesBeforeKill = 1 + int(random.bounded(12));
        for (int i = 0; i < savesBeforeKill; ++i) {
            const QByteArrayList line = fields(saver.readLine());
            QVERIFY2(line.size() == 2 && line[0] == "saved", qPrintable(saver.description()));
            reportedIds.append(line[1].toInt());
        }
        // The remainder picks the timing, so round 5 waits for the journal. This first kind sleeps
        // for less than 4 milliseconds.
        if (round % 4 == 0) {
            // Somewhere inside the next save, or between two.
            QThread::usleep(random.bounded(4000));
        } else if (round % 4 == 1) {
            // While a save is writing: its rollback journal is there.
            const QDeadlineTimer deadline(10000);
            // Polls without sleeping because the journal may exist only briefly. If ten seconds
            // pass without one, the child is killed all the same and the round still checks the
            // data.
            while (!QFileInfo::exists(journal) && !deadline.hasExpired()) {
            }
        } else if (round % 4 == 2) {
            // The moment the next FIT file shows in the folder: a file written in place
            // would still be growing.
            const int before = fitFileCount();
            // The child keeps saving meanwhile, so the wait is for a change from the count just
            // taken, not for a fixed number.
            const QDeadlineTimer deadline(10000);
            while (fitFileCount() == before && !deadline.hasExpired()) {
            }
        } else {
            // The moment anything new shows in the folder: the next ride file's write has
            // begun, under whatever name it is written.
            const int before = rideFolderEntryCount();
            const QDeadlineTimer deadline(10000);
            while (rideFolderEntryCount() == before && !deadline.hasExpired()) {
            }
        }
        QVERIFY2(saver.kill(SIGKILL), qPrintable(saver.description()));
        QVERIFY(saver.crashed());
        // A missing file has size 0, so one test covers both an absent and an empty journal. It
        // has to be made before the database is opened again, since SQLite then rolls the
        // transaction back and clears the journal.
        if (QFileInfo(journal).size() > 0)
            ++interruptedTransactions;
        // Counted before the recovery child runs, because that child removes these files.
        if (!unfinishedSaves().isEmpty())
            ++interruptedFileSaves;

        // The next start of the program, which clears what the killed save left aside.
        ChildProcess start(QStringLiteral("recover"));
        QVERIFY2(start.run(), qPrintable(start.description()));
        QCOMPARE(start.exitCode(), 0);
        QCOMPARE(unfinishedSaves(), QStringList());

        // Held by pointer so that it can be destroyed inside the round, before its connection is
        // removed.
        auto manager = std::make_unique<DatabaseManager>();
        QVERIFY(manager->database().isOpen());
        QCOMPARE(scalar(*manager, QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
        // Counts activities lacking their metrics or their meta data. A ride that was committed
        // but not yet reported may be present, but only with both rows.
        QCOMPARE(scalar(*manager,
                        QStringLiteral("SELECT COUNT(*) FROM activity a WHERE"
                                       " NOT EXISTS (SELECT 1 FROM activity_metrics m WHERE m.activity_id = a.id)"
                                       " OR NOT EXISTS (SELECT 1 FROM activity_meta_data d WHERE d.activity_id = a.id)"))
                     .toInt(),
                 0);
        // Each ride reported saved is stored with its FIT file; every FIT file there reads back whole.
        for (int id : std::as_const(reportedIds)) {
            // The duration of 60 comes from the last sample of finishedRide.
            const ActivitySummary saved = ActivityDatabase(manager.get()).findById(id);
            QVERIFY2(saved.rideDuration() == 60, qPrintable(QString::number(id)));
            QVERIFY2(QFileInfo::exists(RideSaver::fitPathFor(saved.activityFilePath())), qPrintable(QString::number(id)));
        }
        // Nothing but whole rides is left after the start.
        const QStringList unexpected = unexpectedRideFiles();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QStringLiteral(", "))));
        // The next child opens the file afresh, as a new start of the program does.
        manager.reset();
        // Follows the reset, so the manager no longer uses the connection when it is removed.
        DatabaseManager::removeConnection();
    }
    qInfo("%d of %d kills interrupted a save, %d the writing of a ride file", interruptedTransactions, round,
          interruptedFileSaves);
    // Only an interrupted transaction is required; interrupted file writes are just logged, since
    // the kill may miss them.
    QVERIFY2(interruptedTransactions > 0, "no kill landed inside a save; the rounds proved nothing about the commit");
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Decided before any test object exists: a child that ran the tests would start children of
    // its own.
    if (const QString mode = ChildProcess::currentMode(); !mode.isEmpty())
        return runChild(mode);
    AutoSaveKillTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_autosavekill.moc"
