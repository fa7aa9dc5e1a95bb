/*
 * Puts the leftovers of an interrupted ride on disk, runs a start of the program over them and
 * checks the TCX files, signals, log events and remaining files that result. The tests first lay
 * out the folder, then build a Start, which joins a manager, a recoverer and two signal spies, and
 * then call checkAutoSave(). A second Start over the same folder plays the next run of the
 * program. init() gives each test row a new environment and clock, while the log sink is
 * registered once and keeps filling m_events, which init() empties.
 */
#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/storage/activityautosavemanager.h"
#include "services/storage/autosaverecoverer.h"
#include "tests/services/storage/autosavefixture.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/undeletablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::importer::RideFileWriter;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::ride::ActivityAutoSaveManager;
using velorin::test::AutoSaveBytes;
using velorin::test::autoSaveSample;
using velorin::test::fileContents;
using velorin::test::localRoute;
using velorin::test::LogCapture;
using velorin::test::sampleTimes;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::util::AutoSaveRecoverer;
namespace ut = velorin::util::time;

namespace {

const QString util = QStringLiteral("velorinox.util");
// A time in whole seconds, because the tests compare it for equality with the start time read back
// from the written TCX file.
const QDateTime rideStart(QDate(2026, 3, 14), QTime(18, 5, 9), Qt::UTC);




// A ride of a few samples whose last one lies at the given distance and time.
QByteArray rideBytes(const QString& name, const QDateTime& start, double distance, qint64 durationMs)
{
    // Samples 1 and 2 keep the fixture's values, at 1000 and 2000 ms, and the third gets its time
    // and distance overridden. The last sample thus decides the distance and duration of the ride,
    // and durationMs should lie beyond 2000 to keep the samples in order.
    return AutoSaveBytes()
        .header(name, QStringLiteral("Whole"), start)
        .record(autoSaveSample(1))
        .record(autoSaveSample(2))
        .record(autoSaveSample(3).setTimeMs(durationMs).setDistanceTravelled(distance))
        .data;
}

} // namespace

class AutoSaveRecovererTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dropsWhatHoldsNoRide_data();
    void dropsWhatHoldsNoRide();
    void writesTheRideAsTcxAndReportsIt_data();
    void writesTheRideAsTcxAndReportsIt();
    void keepsTheCopyWhenTheTcxCannotBeWritten();
    void recoversEverySetAsideRideOldestFirst();
    void aRecoveredRideIsNotRestoredAgainWhenItsCopyCannotBeDeleted();
    void recoversARideOfAVeryLongName_data();
    void recoversARideOfAVeryLongName();
    void startRemovesOnlyWhatUnfinishedSavesLeft_data();
    void startRemovesOnlyWhatUnfinishedSavesLeft();

private:
    QString dataFolder() const { return m_env->documents() + QStringLiteral("/Velo-Rin"); }
    QString autoSavePath() const { return dataFolder() + QStringLiteral("/activity-autosave.dat"); }
    // The rides folder lies inside the data folder, so listings of the data folder have to filter
    // on QDir::Files to leave it out.
    QString ridesFolder() const { return m_env->documents() + QStringLiteral("/Velo-Rin/Rides"); }
    // Needs the data folder that init() creates. A failing QVERIFY or QCOMPARE in here leaves this
    // helper alone, and the calling test goes on, though already marked as failed. The file is
    // closed when the helper returns, so the bytes are on disk before a Start looks for them.
    void writeAutoSave(const QByteArray& bytes) const
    {
        QFile file(autoSavePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    // One start of the program: a fresh manager and recoverer over the same folder.
    struct Start {
        explicit Start(const QString& folder, const ut::Clock& clock)
            : manager(QFileInfo(folder), nullptr, clock), recoverer(&manager), found(&recoverer, &AutoSaveRecoverer::autoSaveFound),
              saved(&recoverer, &AutoSaveRecoverer::autoSaveFileSavedToTcx)
        {
        }
        // Lists the first argument of every autoSaveFileSavedToTcx signal in the order of
        // emission, which lets the tests check the order of recovery as well as the paths.
        QStringList savedPaths() const
        {
            QStringList paths;
            for (const QList<QVariant>& arguments : saved)
                paths.append(arguments.at(0).toString());
            return paths;
        }
        // Members are built in the order of declaration: the recoverer takes the address of the
        // manager, and the spies connect to the recoverer. Moving a spy or the recoverer further
        // up would hand out an object that does not exist yet.
        ActivityAutoSaveManager manager;
        AutoSaveRecoverer recoverer;
        QSignalSpy found;
        QSignalSpy saved;
    };

    std::unique_ptr<TempEnvironment> m_env;
    // Handed to the managers by reference, so it has to outlive each of them. They are locals of
    // the test functions, and this clock is replaced only in the next init().
    std::unique_ptr<ManualClock> m_clock;
    // Filled by the sink from initTestCase() and emptied by init(), so a test sees just the events
    // of its own row.
    QList<QJsonObject> m_events;
};

// Runs once before all tests. Registering the sink in init() instead would add one more for each
// row, and an event would then appear in the list several times.
void AutoSaveRecovererTest::initTestCase()
{
    // Sinks stay for the whole run, so the list they fill belongs to the test object.
    velorin::util::addLogEntrySink(0, [this](const QJsonObject& event) { m_events.append(event); });
}

void AutoSaveRecovererTest::init()
{
    // Qt Test calls init() before every data row, so files of one row can't reach the next.
    m_env = std::make_unique<TempEnvironment>();
    m_clock = std::make_unique<ManualClock>();
    m_events.clear();
    QVERIFY(QDir().mkpath(dataFolder()));
}

void AutoSaveRecovererTest::cleanup()
{
    // Ends the old environment before the next init() builds another. The assignment in init()
    // alone would construct the new one first and destroy the old one afterwards, so two would
    // overlap.
    m_env.reset();
}

void AutoSaveRecovererTest::dropsWhatHoldsNoRide_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("no file") << false << QByteArray();
    QTest::newRow("header without records")
        << true << AutoSaveBytes().header(QStringLiteral("Harbour loop"), QStringLiteral("Whole"), rideStart).data;
    // This row and the next differ in their fourth byte. The 200 filler bytes keep this one from
    // being merely too short, whereas the next one stops after 11 bytes.
    QTest::newRow("wrong magic") << true << QByteArray::fromHex("c4c1fa5000000002") + QByteArray(200, '\1');
    QTest::newRow("header broken") << true << QByteArray::fromHex("c4c1fa5100000002000000");
}

void AutoSaveRecovererTest::dropsWhatHoldsNoRide()
{
    QFETCH(bool, present);
    QFETCH(QByteArray, bytes);
    if (present)
        writeAutoSave(bytes);

    Start start(dataFolder(), *m_clock);
    start.recoverer.checkAutoSave();
    // The found signal reports that a file is there, not that it holds a ride: it comes once even
    // for a broken file and stays away only when there is none.
    QCOMPARE(start.found.size(), present ? 1 : 0);
    QVERIFY(start.saved.isEmpty());
    QVERIFY(!QFileInfo::exists(autoSavePath()));
    // QDir lists a folder that doesn't exist as empty, so this holds whether or not the recoverer
    // created the rides folder.
    QVERIFY(QDir(ridesFolder()).entryList(QDir::Files).isEmpty());
    QVERIFY(m_events.isEmpty());
}

void AutoSaveRecovererTest::writesTheRideAsTcxAndReportsIt_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<qint64>("durationMs");
    QTest::addColumn<QString>("event");

    // 42195 m is rounded to 42.2 km. 5025400 ms is 5025 s with the 400 ms dropped, and 5025 = 1 *
    // 3600 + 23 * 60 + 45, which gives 1:23:45.
    QTest::newRow("marathon") << 42195.0 << qint64(5025'400)
                              << "Interrupted ride recovered, Lake Shore, 42.2 km, 1:23:45 -- saved as .tcx";
    // The duration text shows the time of day part alone: 25 hours lose their 24 and come out as
    // 1:00:00. The distance is not affected.
    QTest::newRow("a day and an hour wraps") << 650000.0 << qint64(25 * 3600'000)
                                             << "Interrupted ride recovered, Lake Shore, 650.0 km, 1:00:00 -- saved as .tcx";
}

void AutoSaveRecovererTest::writesTheRideAsTcxAndReportsIt()
{
    QFETCH(double, distance);
    QFETCH(qint64, durationMs);
    QFETCH(QString, event);
    writeAutoSave(rideBytes(QStringLiteral("Lake Shore"), rideStart, distance, durationMs));

    Start start(dataFolder(), *m_clock);
    start.recoverer.checkAutoSave();
    const QString expectedPath = RideFileWriter::tcxFileName(QStringLiteral("Lake Shore"), rideStart);
    // The expected path comes from the same class that names the written file, so its folder is
    // checked separately against the path put together by the test.
    QCOMPARE(QFileInfo(expectedPath).absolutePath(), ridesFolder());
    QCOMPARE(start.found.size(), 1);
    QCOMPARE(start.savedPaths(), QStringList{expectedPath});
    QVERIFY(!QFileInfo::exists(autoSavePath()));
    // Comparing the whole list also proves that the ride is reported exactly once.
    QCOMPARE(m_events, (QList<QJsonObject>{{{"logEntry", event}, {"userID", -1}}}));

    const ActivityFile written = velorin::importer::readTcxActivityBytes(fileContents(expectedPath), 0.0);
    QCOMPARE(written.startTime(), rideStart);
    // The TCX reader counts the time from the first sample it finds.
    QCOMPARE(sampleTimes(written), (QList<qint64>{0, 1000, durationMs - 1000}));
    QCOMPARE(written.allSamples().front().power(), autoSaveSample(1).power());
    // Both sides measure from the first sample to the end, so the check holds whether the reader
    // keeps the distance of the first sample or starts from zero.
    QCOMPARE(written.totalDistance() - written.allSamples().front().distanceTravelled(),
             distance - autoSaveSample(1).distanceTravelled());
}

void AutoSaveRecovererTest::keepsTheCopyWhenTheTcxCannotBeWritten()
{
    const QByteArray bytes = rideBytes(QStringLiteral("Lake Shore"), rideStart, 1000.0, 60'000);
    writeAutoSave(bytes);
    // The folder has to exist before it can be made read-only.
    QVERIFY(QDir().mkpath(ridesFolder()));
    {
        // Lives in an inner scope because the second start below must be able to write to the
        // folder again.
        velorin::test::ReadOnlyFolder readOnly(ridesFolder());
        if (!readOnly.isValid())
            QSKIP("this file system cannot make a folder read-only");
        // Created before the Start so that messages from its construction are captured too.
        LogCapture log;
        Start start(dataFolder(), *m_clock);
        start.recoverer.checkAutoSave();
        QCOMPARE(start.found.size(), 1);
        QVERIFY(start.saved.isEmpty());
        QVERIFY(log.contains(QtWarningMsg, util, QStringLiteral("Unable to write tcx file")));
        QVERIFY(log.contains(QtWarningMsg, util,
                             QStringLiteral("-- keeping the autosave, recovery retries at the next start")));
        // The copy has to stay byte for byte the same, since the next start recovers the ride from
        // it.
        QCOMPARE(fileContents(autoSavePath()), bytes);
        QVERIFY(m_events.isEmpty());
    }
    // Hidden files are listed as well, so a partly written temporary file would be noticed here.
    QVERIFY(QDir(ridesFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());

    Start next(dataFolder(), *m_clock);
    next.recoverer.checkAutoSave();
    QCOMPARE(next.savedPaths(), QStringList{RideFileWriter::tcxFileName(QStringLiteral("Lake Shore"), rideStart)});
    QVERIFY(!QFileInfo::exists(autoSavePath()));
}

void AutoSaveRecovererTest::recoversEverySetAsideRideOldestFirst()
{
    // Three rides of one run, none finished: the first two are moved aside by the next
    // start of a ride, the last is left where it was.
    {
        // The clock moves on three hours after each ride, so they start at 0, 3 and 6 hours. The
        // manager then goes out of scope without being told that a ride has ended, as in a program
        // that went down.
        ActivityAutoSaveManager manager(QFileInfo(dataFolder()), nullptr, *m_clock);
        for (const char* name : {"Morning", "Noon", "Evening"}) {
            manager.onActivityStarted(localRoute(QString::fromLatin1(name)), Course::named(QStringLiteral("Whole"), 5000));
            manager.onSampleTaken(autoSaveSample(1));
            manager.onSampleTaken(autoSaveSample(2));
            m_clock->advance(std::chrono::hours(3));
        }
    }
    // m_clock is nine hours ahead by now. A new ManualClock gives back the moment at which it
    // began, which is the start of the Morning ride.
    const QDateTime first = ut::toDateTime(ManualClock().now());
    // A ride saved before the program went down keeps its own file.
    const QString savedEarlier = RideFileWriter::tcxFileName(QStringLiteral("Noon"), first.addSecs(3 * 3600));
    QFile earlier(savedEarlier);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("the rider's own file");
    earlier.close();

    Start start(dataFolder(), *m_clock);
    start.recoverer.checkAutoSave();
    // One found signal covers the whole recovery, whereas the saved signal comes once for each of
    // the three rides.
    QCOMPARE(start.found.size(), 1);
    QCOMPARE(start.savedPaths(),
             (QStringList{RideFileWriter::tcxFileName(QStringLiteral("Morning"), first),
                          QString(savedEarlier).replace(QStringLiteral(".tcx"), QStringLiteral("-recovered.tcx")),
                          RideFileWriter::tcxFileName(QStringLiteral("Evening"), first.addSecs(6 * 3600))}));
    QCOMPARE(fileContents(savedEarlier), QByteArray("the rider's own file"));
    const QList<QDateTime> starts{first, first.addSecs(3 * 3600), first.addSecs(6 * 3600)};
    for (int i = 0; i < 3; ++i) {
        const ActivityFile written = velorin::importer::readTcxActivityBytes(fileContents(start.savedPaths().at(i)), 0.0);
        QCOMPARE(written.startTime(), starts.at(i));
        QCOMPARE(sampleTimes(written), (QList<qint64>{0, 1000}));
    }
    // None of the set-aside copies may remain, or a later start would find them again.
    QCOMPARE(QDir(dataFolder()).entryList(QDir::Files), QStringList{});
    QStringList events;
    for (const QJsonObject& event : std::as_const(m_events))
        events.append(event.value(QStringLiteral("logEntry")).toString());
    // The duration runs to the last sample at 2000 ms, hence 0:00:02, although the TCX reader
    // above counts 1000 ms from the first sample. The Noon text doesn't mention the changed file
    // name.
    QCOMPARE(events, (QStringList{QStringLiteral("Interrupted ride recovered, Morning, 0.0 km, 0:00:02 -- saved as .tcx"),
                                  QStringLiteral("Interrupted ride recovered, Noon, 0.0 km, 0:00:02 -- saved as .tcx"),
                                  QStringLiteral("Interrupted ride recovered, Evening, 0.0 km, 0:00:02 -- saved as .tcx")}));
}

void AutoSaveRecovererTest::aRecoveredRideIsNotRestoredAgainWhenItsCopyCannotBeDeleted()
{
    writeAutoSave(rideBytes(QStringLiteral("Lake Shore"), rideStart, 1000.0, 60'000));
    // Has to come before the data folder is locked, because a subfolder can't be created in a
    // read-only folder. The rides folder itself stays writable, so the TCX file can be saved while
    // deleting the copy next to it fails.
    QVERIFY(QDir().mkpath(ridesFolder()));
    // Stays in force for both starts, so the second one meets the same folder that refuses
    // deletion.
    velorin::test::ReadOnlyFolder readOnly(dataFolder());
    if (!readOnly.isValid())
        QSKIP("this file system cannot make a folder read-only");
    {
        Start start(dataFolder(), *m_clock);
        start.recoverer.checkAutoSave();
        QCOMPARE(start.saved.size(), 1);
    }
    Start next(dataFolder(), *m_clock);
    next.recoverer.checkAutoSave();
    QCOMPARE(next.savedPaths(), QStringList{});
}

void AutoSaveRecovererTest::recoversARideOfAVeryLongName_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("300 bytes, Latin") << QString(300, QLatin1Char('a'));
    // U+0416 takes two bytes in UTF-8, so 150 characters make 300 bytes. Common file systems allow
    // 255 bytes in a name, and this row would slip through a limit counted in characters.
    QTest::newRow("300 bytes, Cyrillic") << QString(150, QChar(0x0416));
}

void AutoSaveRecovererTest::recoversARideOfAVeryLongName()
{
    QFETCH(QString, name);
    writeAutoSave(rideBytes(name, rideStart, 1000.0, 60'000));
    Start start(dataFolder(), *m_clock);
    start.recoverer.checkAutoSave();
    QCOMPARE(start.savedPaths(), QStringList{RideFileWriter::tcxFileName(name, rideStart)});
    // The list can't be empty here, because a failed comparison above would already have left the
    // test.
    QVERIFY(QFileInfo::exists(start.savedPaths().first()));
    QVERIFY(!QFileInfo::exists(autoSavePath()));
}

void AutoSaveRecovererTest::startRemovesOnlyWhatUnfinishedSavesLeft_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    const QString ride = QStringLiteral("Velorinox-Loop_3-2026_01_01_08_00_00");
    QTest::newRow("FIT file of an unfinished save") << ride + ".fit.velorinox-saving" << true;
    QTest::newRow("TCX file of an unfinished save") << ride + ".tcx.velorinox-saving" << true;
    // The number after "-recovered" stands for a further free name, so the cleanup has to know
    // these forms too.
    QTest::newRow("recovered ride of an unfinished save") << ride + "-recovered-2.tcx.velorinox-saving" << true;
    QTest::newRow("a saved ride") << ride + ".fit" << false;
    QTest::newRow("the rider's copy of a ride") << ride + ".fit.backup" << false;
    // The ending alone is not enough for removal: the part before it must look like a ride file,
    // which notes.txt does not.
    QTest::newRow("the rider's own file of that ending") << "notes.txt.velorinox-saving" << false;
}

void AutoSaveRecovererTest::startRemovesOnlyWhatUnfinishedSavesLeft()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QVERIFY(QDir().mkpath(ridesFolder()));
    const QString path = ridesFolder() + QLatin1Char('/') + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("half a ride") == 11);
    file.close();
    // The same name elsewhere is not the ride folder's.
    const QString elsewhere = dataFolder() + QLatin1Char('/') + name;
    QFile other(elsewhere);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.close();

    // No autosave is present, so nothing can be saved. The files are checked after both
    // construction and checkAutoSave(), which leaves open which of the two cleans up.
    Start start(dataFolder(), *m_clock);
    start.recoverer.checkAutoSave();
    QCOMPARE(QFileInfo::exists(path), !removed);
    QVERIFY(QFileInfo::exists(elsewhere));
    QVERIFY(start.saved.isEmpty());
}

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it, as the next line does.
QTEST_GUILESS_MAIN(AutoSaveRecovererTest)
#include "tst_autosaverecoverer.moc"
