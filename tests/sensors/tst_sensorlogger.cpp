/*
 * Drives a SensorLogger with a hand-moved clock and compares the sensor.log it leaves on disk, or
 * the warnings it emits, with exact expectations. init() prepares a fresh environment, log folder
 * and clock, then the test builds its own logger, which follows that clock. Time passes only where
 * a test advances it, so timestamps and throttle counts are exact. Several checks read the file
 * while the logger is still alive, so they also require lines to be readable as soon as they are
 * logged.
 */
#include "sensors/sensorlogger.h"

#include "core/appidentity.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <thread>
#include <vector>

using velorin::sensor::SensorLogger;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using Kind = SensorLogger::FrameKind;

namespace {

// UTC and the 123 ms let expected timestamps be written out literally: 7 ms later reads
// 10:15:30.130Z in any local time zone.
velorin::util::time::TimestampType novemberMorning()
{
    return velorin::util::time::fromDateTime(QDateTime(QDate(2026, 11, 18), QTime(10, 15, 30, 123), Qt::UTC));
}

// Has to match the logger's output byte for byte, and only does while the clock still stands at
// novemberMorning() when the logger makes its header. frameLines() relies on it being four lines
// long.
const QString header = QStringLiteral(
    "# Velorinox sensor.log -- raw ANT+ + BLE frames.  Filter: events / commands /\n"
    "# manufacturer-info / errors always logged; routine STEADY_STATE throttled to\n"
    "# first 10 frames per source + one per 5000 ms heartbeat.  Generated 2026-11-18T10:15:30.123Z.\n"
    "# Format: <ISO timestamp>  <protocol>  <IO>  <addressing>  <kind?>  <bytes>\n");

const QBluetoothUuid heartRateService(quint16(0x180d));
const QBluetoothUuid heartRateMeasurement(quint16(0x2a37));
const QBluetoothUuid cyclingPowerService(quint16(0x1818));
const QBluetoothUuid cyclingPowerMeasurement(quint16(0x2a63));
const QBluetoothUuid cyclingPowerFeature(quint16(0x2a65));

} // namespace

class SensorLoggerTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesHeaderAndFrameLines();
    void shortUuids_data();
    void shortUuids();
    void steadyFramesAreThrottledPerSource();
    void commandsAndManufacturerPagesAreAlwaysWritten();
    void resetThrottleStartsTheSourceOver();
    void firstFrameTruncatesLastRunsFile();
    void linesStayWholeFromSeveralThreads();
    void missingFolderWarnsOncePerStreak();
    void unopenableFileWarnsOnce();

private:
    QString logPath() const { return QDir(velorin::config::documentsFolder()).filePath("sensor.log"); }
    QStringList frameLines() const;
    void steady(SensorLogger& logger, std::uint8_t channel, int frames, std::int64_t stepMs);

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<ManualClock> m_clock;
};

// The folder has to be made here, because a logger that finds none writes nothing and warns, as
// missingFolderWarnsOncePerStreak() shows.
void SensorLoggerTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    QVERIFY(QDir().mkpath(velorin::config::documentsFolder()));
    m_clock = std::make_unique<ManualClock>(novemberMorning());
}

void SensorLoggerTest::cleanup()
{
    m_clock.reset();
    m_environment.reset();
}

// Returns the lines after the header. A header with two frames splits into seven pieces, the last
// one empty because the file ends in a newline; dropping that and the four header lines leaves
// two.
QStringList SensorLoggerTest::frameLines() const
{
    QFile file(logPath());
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no sensor.log>")};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines.mid(4);
}

// Moves the clock after each frame, so frame i falls at i * stepMs and the clock ends one step
// past the last: 12 frames at 100 ms fall at 0 to 1100 and leave it at 1200. A stepMs of 0 keeps
// them at one moment.
void SensorLoggerTest::steady(SensorLogger& logger, std::uint8_t channel, int frames, std::int64_t stepMs)
{
    for (int i = 0; i < frames; ++i) {
        logger.logAntFrame(false, channel, Kind::STEADY_STATE, QByteArray(1, char(i)));
        m_clock->advanceMs(stepMs);
    }
}

void SensorLoggerTest::writesHeaderAndFrameLines()
{
    {
        SensorLogger logger(*m_clock);
        logger.logAntFrame(true, 1, Kind::COMMAND, QByteArray::fromHex("34121105" "31ffffffffff2003"));
        m_clock->advanceMs(7);
        logger.logAntFrame(false, 0, Kind::STEADY_STATE, QByteArray::fromHex("0010ff00ab000000008034127801"));
        logger.logAntFrame(false, 12, Kind::MANUFACTURER_INFO, QByteArray::fromHex("50"));
        logger.logAntFrame(false, 0, Kind::ERROR, QByteArray());
        logger.logBleFrame(false, heartRateService, heartRateMeasurement, Kind::STEADY_STATE, QByteArray::fromHex("1648"));
        logger.logBleFrame(true, QBluetoothUuid(QStringLiteral("6e40fec1-b5a3-f393-e0a9-e50e24dcca9e")),
                           QBluetoothUuid(QStringLiteral("6e40fec2-b5a3-f393-e0a9-e50e24dcca9e")), Kind::COMMAND,
                           QByteArray::fromHex("a4094f05"));
        logger.logEvent(QStringLiteral("trainer paired: Tacx (89) ü"));
    }

    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The kind column keeps its width when a routine frame has no label: after ch=0 come 6 blanks,
    // 3 for the kind and 2 more, 11 in all before the bracket. An empty payload still gets its
    // brackets.
    const QString expected = header
        + "2026-11-18T10:15:30.123Z  ANT  OUT  ch=1      CMD  [34 12 11 05 31 ff ff ff ff ff 20 03]\n"
          "2026-11-18T10:15:30.130Z  ANT  IN   ch=0           [00 10 ff 00 ab 00 00 00 00 80 34 12 78 01]\n"
          "2026-11-18T10:15:30.130Z  ANT  IN   ch=12      MFR  [50]\n"
          "2026-11-18T10:15:30.130Z  ANT  IN   ch=0      ERR  []\n"
          "2026-11-18T10:15:30.130Z  BLE  IN   180D:2A37       [16 48]\n"
          "2026-11-18T10:15:30.130Z  BLE  OUT  6E40FEC1:6E40FEC2  CMD  [a4 09 4f 05]\n"
          "2026-11-18T10:15:30.130Z  EVT  --   --                 trainer paired: Tacx (89) ü\n";
    QCOMPARE(QString::fromUtf8(file.readAll()), expected);
}

void SensorLoggerTest::shortUuids_data()
{
    QTest::addColumn<QBluetoothUuid>("uuid");
    QTest::addColumn<QString>("text");

    QTest::newRow("16-bit") << QBluetoothUuid(quint16(0x2a37)) << "2A37";
    QTest::newRow("16-bit zero-padded") << QBluetoothUuid(quint16(0x00ff)) << "00FF";
    QTest::newRow("32-bit") << QBluetoothUuid(quint32(0x12345678)) << "12345678";
    // The short form drops everything after the first group, so two long UUIDs that share it look
    // the same in the log.
    QTest::newRow("128-bit") << QBluetoothUuid(QStringLiteral("{6e40fec3-b5a3-f393-e0a9-e50e24dcca9e}")) << "6E40FEC3";
}

void SensorLoggerTest::shortUuids()
{
    QFETCH(QBluetoothUuid, uuid);
    QFETCH(QString, text);
    QCOMPARE(SensorLogger::shortUuid(uuid), text);
}

// The scanning channel carries every ANT+ device, so all their routine frames share
// one source: ten frames, then one per heartbeat for all together.
void SensorLoggerTest::steadyFramesAreThrottledPerSource()
{
    SensorLogger logger(*m_clock);
    steady(logger, 0, 12, 100); // frames 0-9 written at 0..900 ms, 10 and 11 dropped
    QCOMPARE(frameLines().size(), 10);

    // The twelve frames left the clock at 1200 ms; 4699 more give 5899, which is 4999 after the
    // tenth frame at 900. The heartbeat counts from the last written frame, not from the two
    // dropped ones.
    m_clock->advanceMs(900 + 5000 - 1200 - 1); // one millisecond before the heartbeat
    steady(logger, 0, 1, 1);
    QCOMPARE(frameLines().size(), 10);
    steady(logger, 0, 1, 0); // 5000 ms after the tenth frame
    QCOMPARE(frameLines().size(), 11);
    // steady() logs before it advances, so this frame shares the heartbeat's moment at 5900 ms and
    // is dropped: a heartbeat lets one frame through and does not grant ten new ones.
    steady(logger, 0, 1, 4999);
    QCOMPARE(frameLines().size(), 11);

    // Another channel and the characteristics of one Bluetooth service each count apart.
    steady(logger, 3, 10, 0);
    // Eleven rounds at one moment, one more than the allowance. Were the two characteristics
    // counted together, the ten lines would be split five and five.
    for (int i = 0; i < 11; ++i) {
        logger.logBleFrame(false, cyclingPowerService, cyclingPowerMeasurement, Kind::STEADY_STATE, "m");
        logger.logBleFrame(false, cyclingPowerService, cyclingPowerFeature, Kind::STEADY_STATE, "f");
    }
    const QStringList lines = frameLines();
    QCOMPARE(lines.filter(QStringLiteral("ch=3 ")).size(), 10);
    QCOMPARE(lines.filter(QStringLiteral("1818:2A63")).size(), 10);
    QCOMPARE(lines.filter(QStringLiteral("1818:2A65")).size(), 10);
}

void SensorLoggerTest::commandsAndManufacturerPagesAreAlwaysWritten()
{
    SensorLogger logger(*m_clock);
    // Uses up the allowance of channel 0: ten frames written, five dropped. The clock then rests
    // at 150 ms, too early for a heartbeat.
    steady(logger, 0, 15, 10);
    for (int i = 0; i < 20; ++i) {
        logger.logAntFrame(false, 0, Kind::MANUFACTURER_INFO, QByteArray::fromHex("50"));
        logger.logAntFrame(true, 0, Kind::COMMAND, QByteArray::fromHex("31"));
        logger.logAntFrame(false, 0, Kind::ERROR, QByteArray::fromHex("ee"));
        logger.logAntFrame(false, 0, Kind::EVENT, QByteArray::fromHex("07"));
        logger.logEvent(QStringLiteral("event %1").arg(i));
        logger.logBleFrame(true, heartRateService, heartRateMeasurement, Kind::COMMAND, "c");
    }
    const QStringList lines = frameLines();
    QCOMPARE(lines.filter(QStringLiteral(" MFR ")).size(), 20);
    QCOMPARE(lines.filter(QStringLiteral(" CMD ")).size(), 40);
    QCOMPARE(lines.filter(QStringLiteral(" ERR ")).size(), 20);
    // A frame of kind EVENT carries its label after the channel, while logEvent() puts EVT in the
    // protocol column; the two patterns tell them apart.
    QCOMPARE(lines.filter(QStringLiteral("ch=0      EVT ")).size(), 20);
    QCOMPARE(lines.filter(QStringLiteral("  EVT  --")).size(), 20);
    // Eleven blanks mean no kind label, so this counts the routine frames alone.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("ch=0 {11}\\["))).size(), 10);
}

void SensorLoggerTest::resetThrottleStartsTheSourceOver()
{
    SensorLogger logger(*m_clock);
    steady(logger, 0, 10, 1);
    steady(logger, 1, 10, 1);
    // The key names the protocol and channel of one source. Channel 0 then writes ten of its next
    // twelve frames, 20 in all, while channel 1 stays at 10 because far less than 5000 ms has
    // passed.
    logger.resetThrottle(QStringLiteral("ANT/ch=0"));
    steady(logger, 0, 12, 1);
    steady(logger, 1, 2, 1);
    const QStringList lines = frameLines();
    QCOMPARE(lines.filter(QStringLiteral("ch=0 ")).size(), 20);
    QCOMPARE(lines.filter(QStringLiteral("ch=1 ")).size(), 10);
}

// The start-up has compressed the last run's file before; it stays in place until a
// frame arrives, and that frame starts the file anew.
void SensorLoggerTest::firstFrameTruncatesLastRunsFile()
{
    {
        QFile old(logPath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("last run's frames\n");
    }
    {
        SensorLogger logger(*m_clock);
        logger.resetThrottle(QStringLiteral("ANT/ch=0"));
        QFile untouched(logPath());
        QVERIFY(untouched.open(QIODevice::ReadOnly));
        QCOMPARE(untouched.readAll(), QByteArray("last run's frames\n"));

        // An event opens the file just as a frame does; building the logger and resetting a source
        // did not.
        logger.logEvent(QStringLiteral("first"));
    }
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString content = QString::fromUtf8(file.readAll());
    QVERIFY(content.startsWith(header));
    QVERIFY(!content.contains(QStringLiteral("last run")));
    QCOMPARE(frameLines().size(), 1);
}

void SensorLoggerTest::linesStayWholeFromSeveralThreads()
{
    constexpr int threadCount = 4;
    constexpr int framesPerThread = 300;
    {
        SensorLogger logger(*m_clock);
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&logger, t] {
                const QByteArray bytes(12, char(0x11 * (t + 1)));
                for (int i = 0; i < framesPerThread; ++i) {
                    // COMMAND frames are not throttled, so 4 * 300 = 1200 lines are due. Odd
                    // threads log ANT and even ones BLE, which mixes both paths.
                    if (t % 2)
                        logger.logAntFrame(true, std::uint8_t(t), Kind::COMMAND, bytes);
                    else
                        logger.logBleFrame(true, heartRateService, heartRateMeasurement, Kind::COMMAND, bytes);
                }
            });
        }
        // The threads hold the logger by reference and must end before the block destroys it.
        for (auto& thread : threads)
            thread.join();
    }
    // Anchored at both ends, so a line broken or merged by another thread fails. The \3 ties the
    // twelfth byte to the eleventh, the last one the repeated group matched.
    const QRegularExpression whole(QStringLiteral(
        "^2026-11-18T10:15:30\\.123Z  (ANT  OUT  ch=\\d      |BLE  OUT  180D:2A37  )CMD  \\[(([0-9a-f]{2}) ){11}\\3\\]$"));
    const QStringList lines = frameLines();
    QCOMPARE(lines.size(), threadCount * framesPerThread);
    for (const QString& line : lines)
        QVERIFY2(whole.match(line).hasMatch(), qPrintable(line));
}

void SensorLoggerTest::missingFolderWarnsOncePerStreak()
{
    QVERIFY(QDir(velorin::config::documentsFolder()).removeRecursively());
    SensorLogger logger(*m_clock);
    LogCapture log;
    // Thirty frames and an event are lost, yet one warning covers them.
    steady(logger, 0, 30, 20);
    logger.logEvent(QStringLiteral("lost"));
    const QString warning = QStringLiteral("SensorLogger: Documents/Velo-Rin dir missing; sensor log disabled");
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", warning), 1);

    // Tried again at each frame: the folder's return opens the log.
    QVERIFY(QDir().mkpath(velorin::config::documentsFolder()));
    // A command, because throttling cannot hold it back. The lost lines are not made up for: one
    // line is expected.
    logger.logAntFrame(true, 1, Kind::COMMAND, QByteArray::fromHex("01"));
    QCOMPARE(frameLines().size(), 1);
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", warning), 1);
}

void SensorLoggerTest::unopenableFileWarnsOnce()
{
    // Every attempt to open the file now fails although the documents folder exists, which is a
    // different failure from the missing folder above and has its own warning.
    QVERIFY(QDir().mkpath(logPath())); // a folder where the file should be
    SensorLogger logger(*m_clock);
    LogCapture log;
    for (int i = 0; i < 25; ++i)
        logger.logAntFrame(true, 1, Kind::COMMAND, QByteArray::fromHex("01"));
    QCOMPARE(log.count(QtWarningMsg, "velorinox.ant", "SensorLogger: unable to open sensor.log: "), 1);
    QCOMPARE(log.entries().size(), 1);
}

QTEST_GUILESS_MAIN(SensorLoggerTest)
#include "tst_sensorlogger.moc"
