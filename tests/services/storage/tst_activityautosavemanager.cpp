/*
 * Plays rides through ActivityAutoSaveManager in a temporary documents folder and checks the
 * auto-save file it leaves, byte for byte or by reading it back. A ride runs from
 * onActivityStarted() through onSampleTaken() to onActivityFinished(), and the tests interrupt
 * that path: they destroy the manager, start another ride, limit the file's size or make the
 * folder read-only. Files built with AutoSaveBytes play the part of copies left by earlier runs.
 * The managers follow the fixture's clock, whose time ends up in the header and in the names of
 * files set aside.
 */
#include "model/activityfile.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/storage/activityautosavemanager.h"
#include "tests/services/storage/autosavefixture.h"
#include "tests/support/filesizelimit.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/undeletablefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <memory>

using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::ride::ActivityAutoSaveManager;
using velorin::test::AutoSaveBytes;
using velorin::test::autoSaveSample;
using velorin::test::fileContents;
using velorin::test::FileSizeLimit;
using velorin::test::localRoute;
using velorin::test::LogCapture;
using velorin::test::sampleTimes;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
namespace ut = velorin::util::time;

namespace {

const QString ride = QStringLiteral("velorinox.ride");

} // namespace

class ActivityAutoSaveManagerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesHeaderAndRecordsByteForByte();
    void readsBackEveryStoredField();
    void orderlyEndDeletesTheFileButRemovalDuringTheRideDoesNot();
    void newRideSetsAnUnrecoveredRideAside_data();
    void newRideSetsAnUnrecoveredRideAside();
    void toleratesCutForeignAndHostileFiles_data();
    void toleratesCutForeignAndHostileFiles();
    void unwritableFolderWarnsOnceAndTheRideGoesOn();
    void fullDiskKeepsWholeRecordsAndCatchesUp();
    void aSavedRideWhoseCopyCannotBeDeletedIsNotRestored_data();
    void aSavedRideWhoseCopyCannotBeDeletedIsNotRestored();

private:
    QString dataFolder() const { return m_env->documents() + QStringLiteral("/Velo-Rin"); }
    QString autoSavePath() const { return dataFolder() + QStringLiteral("/activity-autosave.dat"); }
    // Each call gives a manager with no ride under way, as after a program start. It follows the
    // fixture's clock, so advancing m_clock changes the start time of its next ride.
    std::unique_ptr<ActivityAutoSaveManager> manager()
    {
        return std::make_unique<ActivityAutoSaveManager>(QFileInfo(dataFolder()), nullptr, *m_clock);
    }
    // Fails through qFatal() because QVERIFY returns without a value and cannot be used in a
    // function that has to return one. The file is closed on return, so its bytes are written out
    // by then.
    QString writeAutoSave(const QByteArray& bytes) const
    {
        QFile file(autoSavePath());
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the test's auto save file");
        return file.fileName();
    }

    std::unique_ptr<TempEnvironment> m_env;
    std::unique_ptr<ManualClock> m_clock;
    // The start time expected in the header of a ride begun before the clock is moved.
    QDateTime m_start;
};

// The clock begins at 2026-01-01 00:00:00, which the name of the first file set aside spells out
// as 20260101-000000.
void ActivityAutoSaveManagerTest::init()
{
    m_env = std::make_unique<TempEnvironment>();
    m_clock = std::make_unique<ManualClock>();
    m_start = ut::toDateTime(m_clock->now());
    QVERIFY(QDir().mkpath(dataFolder()));
}

void ActivityAutoSaveManagerTest::cleanup()
{
    m_env.reset();
}

void ActivityAutoSaveManagerTest::writesHeaderAndRecordsByteForByte()
{
    auto saver = manager();
    // The header is due at once, before the first sample, so even a ride cut short right after its
    // start leaves a readable file.
    saver->onActivityStarted(localRoute(QStringLiteral("Col du Lautaret")), Course::named(QStringLiteral("Ascent"), 9000));
    const AutoSaveBytes header = AutoSaveBytes().header(QStringLiteral("Col du Lautaret"), QStringLiteral("Ascent"),
                                                        m_start);
    QCOMPARE(fileContents(autoSavePath()), header.data);

    // Each record is on disk as soon as its sample is taken, and standing still is never
    // recorded.
    AutoSaveBytes expected = header;
    saver->onSampleTaken(autoSaveSample(1, ActivitySample::WARMING_UP));
    expected.record(autoSaveSample(1, ActivitySample::WARMING_UP));
    QCOMPARE(fileContents(autoSavePath()), expected.data);
    // The OTHER sample must leave no bytes: three more samples are taken, but the file grows by
    // two records.
    saver->onSampleTaken(autoSaveSample(2, ActivitySample::OTHER));
    saver->onSampleTaken(autoSaveSample(3));
    saver->onSampleTaken(autoSaveSample(4, ActivitySample::COOLING_DOWN));
    expected.record(autoSaveSample(3)).record(autoSaveSample(4, ActivitySample::COOLING_DOWN));
    QCOMPARE(fileContents(autoSavePath()), expected.data);
    // Ties the hand-made record to the program's constant: three records of 80 bytes make 240.
    QCOMPARE(expected.data.size() - header.data.size(), 3 * ActivityAutoSaveManager::recordSize);
}

void ActivityAutoSaveManagerTest::readsBackEveryStoredField()
{
    {
        auto saver = manager();
        saver->onActivityStarted(localRoute(QStringLiteral("Harbour loop")), Course::named(QStringLiteral("Whole"), 5000));
        // The third sample has another type, so a reader that returned RIDING for every record
        // would fail.
        for (int second = 1; second <= 3; ++second)
            saver->onSampleTaken(autoSaveSample(second, second == 3 ? ActivitySample::COOLING_DOWN
                                                                     : ActivitySample::RIDING));
        // Going away without an orderly end, as a crash would, keeps the file.
    }
    QVERIFY(QFileInfo::exists(autoSavePath()));

    const ActivityFile read = ActivityAutoSaveManager::readAutoSaveFile(autoSavePath());
    QCOMPARE(read.name(), QStringLiteral("Harbour loop"));
    QCOMPARE(read.description(), QStringLiteral("Whole"));
    QCOMPARE(read.startTime(), m_start);
    // QDateTime's == compares moments and not time specs, so UTC is checked apart.
    QCOMPARE(read.startTime().timeSpec(), Qt::UTC);
    const std::vector<ActivitySample> samples = read.allSamples();
    QCOMPARE(samples.size(), std::size_t(3));
    for (int i = 0; i < 3; ++i) {
        const ActivitySample expected = autoSaveSample(i + 1, i == 2 ? ActivitySample::COOLING_DOWN
                                                                     : ActivitySample::RIDING);
        const ActivitySample& s = samples[std::size_t(i)];
        QCOMPARE(s.timeMs(), expected.timeMs());
        QCOMPARE(s.type(), expected.type());
        QCOMPARE(s.distanceTravelled(), expected.distanceTravelled());
        QCOMPARE(s.speed(), expected.speed());
        QCOMPARE(s.altitude(), expected.altitude());
        QCOMPARE(s.power(), expected.power());
        QCOMPARE(s.cadence(), expected.cadence());
        QCOMPARE(s.heartRate(), expected.heartRate());
        QCOMPARE(s.geoPosition(), expected.geoPosition());
        QCOMPARE(s.geoPosition().bearing(), 45.5);
        QCOMPARE(s.geoPosition().coordinate(), expected.geoPosition().coordinate());
        // What the file does not keep comes back at its default.
        QCOMPARE(s.pedalBalance(), -1);
        QCOMPARE(s.distanceOnTrack(), 0.0);
        QCOMPARE(s.lapsDone(), 0);
    }
}

// While a ride runs its file is protected: removeAutoSaveFile() leaves it in place,
// leftOverFiles() does not list it and removeLeftOverFile() returns false. With no ride under way,
// a file at the same path counts as left over and can be removed.
void ActivityAutoSaveManagerTest::orderlyEndDeletesTheFileButRemovalDuringTheRideDoesNot()
{
    auto saver = manager();
    QVERIFY(!saver->hasAutoSaveFile());
    saver->onActivityStarted(localRoute(QStringLiteral("Harbour loop")), Course::named(QStringLiteral("Whole"), 5000));
    saver->onSampleTaken(autoSaveSample(1));
    saver->removeAutoSaveFile();
    QVERIFY(saver->hasAutoSaveFile());
    QVERIFY(saver->leftOverFiles().isEmpty());
    QVERIFY(!saver->removeLeftOverFile(autoSavePath()));
    QVERIFY(saver->hasAutoSaveFile());

    saver->onActivityFinished();
    QVERIFY(!saver->hasAutoSaveFile());
    saver->onActivityFinished();

    // Idle, the manager removes a copy left over from an earlier run.
    writeAutoSave(AutoSaveBytes().header(QStringLiteral("Old"), QString(), m_start).record(autoSaveSample(1)).data);
    QCOMPARE(saver->leftOverFiles(), QStringList{autoSavePath()});
    saver->removeAutoSaveFile();
    QVERIFY(!saver->hasAutoSaveFile());
}

void ActivityAutoSaveManagerTest::newRideSetsAnUnrecoveredRideAside_data()
{
    QTest::addColumn<bool>("leftOverFromEarlierRun");
    QTest::addColumn<int>("samplesOfFirstRide");
    QTest::addColumn<bool>("setAside");

    QTest::newRow("second start in the same run") << false << 3 << true;
    QTest::newRow("copy of an earlier run") << true << 2 << true;
    // A header without records holds nothing to recover, so it is overwritten and no second file
    // appears.
    QTest::newRow("copy without samples is only emptied") << true << 0 << false;
}

void ActivityAutoSaveManagerTest::newRideSetsAnUnrecoveredRideAside()
{
    QFETCH(bool, leftOverFromEarlierRun);
    QFETCH(int, samplesOfFirstRide);
    QFETCH(bool, setAside);

    // Built before the left-over file is written, so the manager has to notice the file when the
    // ride starts, not when it is constructed.
    auto saver = manager();
    const QDateTime firstStart = m_start;
    if (leftOverFromEarlierRun) {
        AutoSaveBytes bytes;
        bytes.header(QStringLiteral("First"), QStringLiteral("Whole"), firstStart);
        for (int second = 1; second <= samplesOfFirstRide; ++second)
            bytes.record(autoSaveSample(second));
        writeAutoSave(bytes.data);
    } else {
        saver->onActivityStarted(localRoute(QStringLiteral("First")), Course::named(QStringLiteral("Whole"), 5000));
        for (int second = 1; second <= samplesOfFirstRide; ++second)
            saver->onSampleTaken(autoSaveSample(second));
    }

    // Separates the two start times: the file set aside is named after the start of the ride in
    // it, 00:00:00, and not after 01:00:00, when it was set aside.
    m_clock->advance(std::chrono::hours(1));
    saver->onActivityStarted(localRoute(QStringLiteral("Second")), Course::named(QStringLiteral("Whole"), 5000));
    QCOMPARE(fileContents(autoSavePath()),
             AutoSaveBytes().header(QStringLiteral("Second"), QStringLiteral("Whole"), ut::toDateTime(m_clock->now()))
                 .data);

    const QString asidePath = dataFolder() + QStringLiteral("/activity-autosave-20260101-000000.dat");
    QCOMPARE(QFileInfo::exists(asidePath), setAside);
    if (setAside) {
        const ActivityFile aside = ActivityAutoSaveManager::readAutoSaveFile(asidePath);
        QCOMPARE(aside.name(), QStringLiteral("First"));
        QCOMPARE(aside.allSamples().size(), std::size_t(samplesOfFirstRide));
        // The ride being recorded is not a left-over; the one set aside is.
        QCOMPARE(saver->leftOverFiles(), QStringList{asidePath});

        // A third unfinished ride starting in the same second does not replace the second one.
        saver->onSampleTaken(autoSaveSample(1));
        // The sample taken just before matters, because a ride without one would only be emptied.
        // Second and Third both start at 01:00:00, yet there is no clash: Second moves to the name
        // with that time while Third takes over the main file.
        saver->onActivityStarted(localRoute(QStringLiteral("Third")), Course::named(QStringLiteral("Whole"), 5000));
        const QString secondAside = dataFolder() + QStringLiteral("/activity-autosave-20260101-010000.dat");
        QCOMPARE(saver->leftOverFiles(), (QStringList{asidePath, secondAside}));
        saver->onActivityFinished();
        QCOMPARE(saver->leftOverFiles(), (QStringList{asidePath, secondAside}));
    }
}

void ActivityAutoSaveManagerTest::toleratesCutForeignAndHostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<qint64>>("expectedTimes");
    QTest::addColumn<int>("logType");
    QTest::addColumn<QString>("logText");

    const QString route = QStringLiteral("Harbour loop");
    const QString course = QStringLiteral("Whole");
    // Differs from the clock's time, so a start time taken from the clock instead of the file
    // would be noticed; the 250 ms check that milliseconds survive.
    const QDateTime start(QDate(2025, 6, 1), QTime(6, 30, 15, 250), Qt::UTC);
    const AutoSaveBytes header = AutoSaveBytes().header(route, course, start);
    // Three records are 240 bytes; without the last 40, two whole ones and half a third remain.
    // AutoSaveBytes(header) makes a copy, so header itself stays unchanged for the other rows.
    const QByteArray twoAndAHalf =
        AutoSaveBytes(header).record(autoSaveSample(1)).record(autoSaveSample(2)).record(autoSaveSample(3)).data.chopped(40);
    // A file that starts with the right number but breaks off within its header earns a warning;
    // one that is foreign or empty is only noted at debug level.
    const QString broken = QStringLiteral("Cannot recover auto save. Header broken");
    const QString foreign = QStringLiteral("is not a valid Velo-Rin auto save file");
    const int warning = QtWarningMsg;
    const int debug = QtDebugMsg;

    QTest::newRow("wrong magic") << AutoSaveBytes().u32(0xC4C1FA50u).i32(2).data << QString()
                                 << QList<qint64>{} << debug << foreign;
    QTest::newRow("empty file") << QByteArray() << QString() << QList<qint64>{} << debug << foreign;
    QTest::newRow("ends after the version") << AutoSaveBytes().u32(0xC4C1FA51u).i32(2).data << QString()
                                            << QList<qint64>{} << warning << broken;
    // The start time takes 13 bytes, 8 + 4 + 1, so the cut removes the closing byte and two bytes
    // of the time of day.
    QTest::newRow("ends inside the start time") << header.data.chopped(3) << QString() << QList<qint64>{}
                                                << warning << broken;
    // Claims a text of nearly 2 GiB with 64 bytes behind it, so the reader cannot go by the length
    // alone.
    QTest::newRow("text longer than the file")
        << AutoSaveBytes().u32(0xC4C1FA51u).i32(2).u32(0x7FFFFFF0u).data + QByteArray(64, 'x') << QString()
        << QList<qint64>{} << warning << broken;
    // The three bytes are there, but UTF-16 text comes in pairs of bytes.
    QTest::newRow("text of an odd length") << AutoSaveBytes().u32(0xC4C1FA51u).i32(2).u32(3).data + "abc"
                                           << QString() << QList<qint64>{} << warning << broken;
    // Puts 3 where the UTC form has 1, and follows it with a huge length that no bytes back up.
    QTest::newRow("start time in a named zone")
        << AutoSaveBytes().u32(0xC4C1FA51u).i32(2).text(route).text(course).i64(2460000).u32(0).i8(3).u32(0x7FFFFFF0u)
               .data
        << QString() << QList<qint64>{} << warning << broken;
    // With an empty log text the type is not looked up; the 0 then only means that no warning is
    // allowed.
    QTest::newRow("header only") << header.data << route << QList<qint64>{} << 0 << QString();
    QTest::newRow("two and a half records") << twoAndAHalf << route << QList<qint64>{1000, 2000} << 0 << QString();
    // A record that repeats the one before is dropped: times 1000, 1000, 2000 read back as 1000,
    // 2000.
    QTest::newRow("two identical records")
        << AutoSaveBytes(header).record(autoSaveSample(1)).record(autoSaveSample(1)).record(autoSaveSample(2)).data
        << route << QList<qint64>{1000, 2000} << 0 << QString();
    // Version 7 in place of 2 does not stop the reading.
    QTest::newRow("another version") << AutoSaveBytes().header(route, course, start, 7).record(autoSaveSample(5)).data
                                     << route << QList<qint64>{5000} << 0 << QString();
}

void ActivityAutoSaveManagerTest::toleratesCutForeignAndHostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(QList<qint64>, expectedTimes);
    QFETCH(int, logType);
    QFETCH(QString, logText);

    const QString path = writeAutoSave(bytes);
    LogCapture log;
    const ActivityFile read = manager()->readAutoSaveFile();
    QCOMPARE(read.name(), name);
    QCOMPARE(sampleTimes(read), expectedTimes);
    if (!name.isEmpty()) {
        QCOMPARE(read.description(), QStringLiteral("Whole"));
        QCOMPARE(read.startTime(), QDateTime(QDate(2025, 6, 1), QTime(6, 30, 15, 250), Qt::UTC));
    }
    QVERIFY(log.contains(QtDebugMsg, ride, QStringLiteral("Reading activity from auto save file")));
    if (!logText.isEmpty())
        QVERIFY(log.contains(QtMsgType(logType), ride, logText));
    // At most one warning where one is expected, and none in the other rows.
    QVERIFY(log.messages(QtWarningMsg, ride).size() <= (logType == QtWarningMsg ? 1 : 0));
}

void ActivityAutoSaveManagerTest::unwritableFolderWarnsOnceAndTheRideGoesOn()
{
    auto saver = manager();
    velorin::test::ReadOnlyFolder readOnly(dataFolder());
    if (!readOnly.isValid())
        QSKIP("this file system cannot make a folder read-only");

    LogCapture log;
    // Two rides of two samples each: the failed opening is reported once a ride, but the message
    // that the file is not open comes only once for the four samples.
    for (const char* name : {"First", "Second"}) {
        saver->onActivityStarted(localRoute(QString::fromLatin1(name)), Course::named(QStringLiteral("Whole"), 5000));
        saver->onSampleTaken(autoSaveSample(1));
        saver->onSampleTaken(autoSaveSample(2));
        saver->onActivityFinished();
    }
    QCOMPARE(log.count(QtWarningMsg, ride, QStringLiteral("Cannot open auto save file")), 2);
    QVERIFY(log.contains(QtWarningMsg, ride, QStringLiteral("-- ride will NOT be recoverable if the app crashes.")));
    QCOMPARE(log.count(QtWarningMsg, ride,
                       QStringLiteral("Auto save file not open -- this ride will NOT be crash-recoverable.")),
             1);
    QVERIFY(!saver->hasAutoSaveFile());
}

void ActivityAutoSaveManagerTest::fullDiskKeepsWholeRecordsAndCatchesUp()
{
    auto saver = manager();
    saver->onActivityStarted(localRoute(QStringLiteral("Harbour loop")), Course::named(QStringLiteral("Whole"), 5000));
    saver->onSampleTaken(autoSaveSample(1));
    const qint64 oneRecordWritten = QFileInfo(autoSavePath()).size();

    LogCapture log;
    {
        // Room for half a record more: the next write is torn in the middle.
        FileSizeLimit full(rlim_t(oneRecordWritten + ActivityAutoSaveManager::recordSize / 2));
        QVERIFY(full.isValid());
        // This record gets 40 of its 80 bytes in before the limit. The half has to be cut off
        // again, or later records would follow it out of step and be misread.
        saver->onSampleTaken(autoSaveSample(2));
        saver->onSampleTaken(autoSaveSample(3));
    }
    // Back to the size before the failure, with one warning for two failed samples.
    QCOMPARE(QFileInfo(autoSavePath()).size(), oneRecordWritten);
    QCOMPARE(log.count(QtWarningMsg, ride, QStringLiteral("Cannot write auto save file")), 1);

    // With room again, the samples held back reach the file in order with the next one.
    saver->onSampleTaken(autoSaveSample(4));
    QVERIFY(log.contains(QtInfoMsg, ride, QStringLiteral("is written again")));
    QCOMPARE(sampleTimes(saver->readAutoSaveFile()), (QList<qint64>{1000, 2000, 3000, 4000}));
    // Samples 2, 3 and 4 add 3 * 80 = 240 bytes, with no trace of the torn half.
    QCOMPARE(QFileInfo(autoSavePath()).size(), oneRecordWritten + 3 * ActivityAutoSaveManager::recordSize);
}

void ActivityAutoSaveManagerTest::aSavedRideWhoseCopyCannotBeDeletedIsNotRestored_data()
{
    QTest::addColumn<bool>("saveLandsAfterTheRide");
    QTest::newRow("saved as the ride ended") << false;
    QTest::newRow("saved after the ride ended") << true;
}

void ActivityAutoSaveManagerTest::aSavedRideWhoseCopyCannotBeDeletedIsNotRestored()
{
    QFETCH(bool, saveLandsAfterTheRide);
    auto saver = manager();
    saver->onActivityStarted(localRoute(QStringLiteral("Harbour loop")), Course::named(QStringLiteral("Whole"), 5000));
    saver->onSampleTaken(autoSaveSample(1));
    saver->onSampleTaken(autoSaveSample(2));
    LogCapture log;
    {
        // On POSIX systems a read-only folder forbids deleting its files but not writing to them,
        // so the manager can still empty the copy.
        velorin::test::ReadOnlyFolder readOnly(dataFolder());
        if (!readOnly.isValid())
            QSKIP("this file system cannot make a folder read-only");
        if (saveLandsAfterTheRide) {
            // The ride ends with its copy kept, and the removal comes as a separate step, as when
            // the save lands afterwards.
            saver->onActivityLeftUnsaved();
            saver->removeAutoSaveFile();
        } else {
            saver->onActivityFinished();
        }
    }
    QVERIFY(log.contains(QtWarningMsg, ride, QStringLiteral("-- emptied it, so the ride is not restored again")));
    // A new manager plays the next program start, with the folder writable again.
    const ActivityAutoSaveManager nextStart(QFileInfo(dataFolder()), nullptr, *m_clock);
    // Passes with no left-over or with ones that read as empty; what counts is that the saved ride
    // does not come back.
    for (const QString& path : nextStart.leftOverFiles())
        QVERIFY2(ActivityAutoSaveManager::readAutoSaveFile(path).isEmpty(), qPrintable(path));
}

QTEST_GUILESS_MAIN(ActivityAutoSaveManagerTest)
#include "tst_activityautosavemanager.moc"
