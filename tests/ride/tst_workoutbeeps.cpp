/*
 * Tests the workout beeps layer by layer, from file bytes to sound output. readWaveFile() turns a
 * file into PCM, WorkoutBeepFeed serves the beeps and the silence between them as an endless
 * device, WorkoutBeepSinkWorker opens an output on the feed and reopens it after errors, and
 * WorkoutBeepPlayer runs that on a thread of its own. Fixtures are built byte by byte, and
 * FakeAudioOutputs and ManualClock replace sound hardware and time. Only the last two tests use
 * the system's audio, and they skip each other's situation.
 */
#include "ride/beepsound.h"
#include "ride/workoutbeepfeed.h"
#include "ride/workoutbeepplayer.h"
#include "ride/workoutbeepsinkworker.h"
#include "tests/ride/fakeaudiooutput.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

#include <cmath>

using velorin::ride::BeepSound;
using velorin::ride::readWaveFile;
using velorin::ride::WorkoutBeepFeed;
using velorin::ride::WorkoutBeepPlayer;
using velorin::ride::WorkoutBeepSinkWorker;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using namespace std::chrono_literals;

namespace {

const QString beepCategory = QStringLiteral("velorinox.qml");

// WAVE numbers are little-endian whatever the host is, so the bytes are written explicitly and not
// copied from memory.
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

// A chunk as a WAVE file holds it: an odd size is followed by a pad byte.
QByteArray chunk(const QByteArray& id, const QByteArray& data)
{
    // The size field counts the data without the pad byte: "abc" is announced as 3 bytes and takes
    // up 4.
    QByteArray bytes = id + le32(quint32(data.size())) + data;
    if (data.size() % 2)
        bytes.append('\0');
    return bytes;
}

// Builds the format chunk from its fields without checking them, so tests can write impossible
// formats as well. For 2 channels of 16 bits at 48000 Hz a frame is 4 bytes and the byte rate
// 192000.
QByteArray fmtChunk(quint16 tag, quint16 channels, quint32 rate, quint16 bits)
{
    const quint16 blockAlign = quint16(channels * bits / 8);
    QByteArray data = le16(tag) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign) + le16(bits);
    // 22 is the number of bytes that follow it: 2 + 4 + 16. The sixteen filler bytes are not the
    // real PCM sub-format, so the "extensible" row also shows that the reader accepts the file
    // without it.
    if (tag == 65534) // the extension: valid bits, channel mask, sub-format
        data += le16(22) + le16(bits) + le32(3) + QByteArray(16, '\x01');
    return chunk("fmt ", data);
}

QByteArray riff(const QByteArray& chunks)
{
    // The RIFF size leaves out its own 8-byte header but includes the 4 bytes of "WAVE".
    return "RIFF" + le32(quint32(4 + chunks.size())) + "WAVE" + chunks;
}

QByteArray wave(quint32 rate, const QByteArray& pcm, quint16 channels = 2)
{
    return riff(fmtChunk(1, channels, rate, 16) + chunk("data", pcm));
}

// Left-channel samples of 16-bit stereo PCM.
QList<qint16> leftChannel(const QByteArray& pcm)
{
    // A stereo frame is 4 bytes with the left sample first, so reading at every fourth byte skips
    // the right one. An incomplete frame at the end is left out.
    QList<qint16> samples;
    for (qsizetype at = 0; at + 4 <= pcm.size(); at += 4)
        samples.append(qFromLittleEndian<qint16>(pcm.constData() + at));
    return samples;
}

// A fixture of two beeps in one folder: the low one two frames of 0x11, the high one
// three frames of 0x22, both 48000 Hz stereo unless told otherwise.
struct BeepFiles {
    // highRate changes only the header of the high beep. The sample bytes stay the same, so the
    // two beeps then differ in format alone.
    explicit BeepFiles(const TempEnvironment& environment, quint32 highRate = 48000)
        : low(environment.writeFile("beeps/low.wav", wave(48000, QByteArray(8, '\x11'))))
        , high(environment.writeFile("beeps/high.wav", wave(highRate, QByteArray(12, '\x22'))))
    {
    }
    QString low;
    QString high;
};

// The sample data of the two fixture files, as the feed should hand it out.
const QByteArray lowBeepBytes(8, '\x11');
const QByteArray highBeepBytes(12, '\x22');

} // namespace

class WorkoutBeepsTest : public QObject {
    Q_OBJECT

private slots:
    void readsWaveFiles_data();
    void readsWaveFiles();
    void builtInBeepsAreSineTonesOfTheirLengths();
    void feedReadsWholeFramesOnly_data();
    void feedReadsWholeFramesOnly();
    void feedPlaysTheBeepThenSilenceForever();
    void feedRefusesBeepsOfDifferentFormatsAsAPair();
    void workerOpensAndClosesTheOutput();
    void workerWithoutBeepsOrDeviceLogsAndCarriesOn();
    void workerTriesAnUnsupportedFormatAnyway();
    void workerReopensAFailedOutputThreeTimes();
    void workerReopensAnOutputThatFailsWhilePlaying();
    void playerRunsTheOutputOnItsOwnThread();
    void playerIgnoresBeepsWhileInactive();
    void playerReopensOnTheBeepThreadsClock();
    void carriesOnWithoutAnAudioDevice();
    void playsThroughTheSystemOutput();

private:
    TempEnvironment m_environment;
};

void WorkoutBeepsTest::readsWaveFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("channels");      // 0: refused
    QTest::addColumn<int>("rate");
    QTest::addColumn<QByteArray>("pcm");
    // Empty when the file is accepted. <path> stands for the file's path, which is known only when
    // the test runs.
    QTest::addColumn<QString>("warning");

    const QByteArray frames16(16, '\x05');
    // The warning lists what had been read when the file was refused, so each row also shows how
    // far the reader got; a part that was never found stays 0.
    auto unsupported = [](quint32 tag, quint32 bits, quint32 channels, quint64 rate, qint64 bytes) {
        return QStringLiteral("BEEP-SINK unsupported WAVE <path> tag %1 bits %2 channels %3 rate %4 bytes %5")
            .arg(tag).arg(bits).arg(channels).arg(rate).arg(bytes);
    };

    QTest::newRow("pcm") << wave(48000, frames16) << 2 << 48000 << frames16 << QString();
    QTest::newRow("extensible") << riff(fmtChunk(65534, 2, 48000, 16) + chunk("data", frames16)) << 2 << 48000
                                << frames16 << QString();
    // One channel makes a frame 2 bytes, so all 6 bytes are kept; cut to stereo frames they would
    // be 4.
    QTest::newRow("mono") << wave(22050, QByteArray(6, '\x07'), 1) << 1 << 22050 << QByteArray(6, '\x07') << QString();
    // The chunk has 3 bytes of data and a pad byte. A reader that stepped on by 3 would look for
    // "data" one byte too early and miss it.
    QTest::newRow("odd chunk before data, pad byte skipped")
        << riff(fmtChunk(1, 2, 48000, 16) + chunk("LIST", "abc") + chunk("data", frames16)) << 2 << 48000 << frames16
        << QString();
    // 10 bytes hold two frames of 4; the last 2 bytes are dropped.
    QTest::newRow("data cut to whole frames") << wave(48000, QByteArray(10, '\x05')) << 2 << 48000
                                              << QByteArray(8, '\x05') << QString();
    // Three bytes are too few for another 8-byte chunk header and must not spoil the file.
    QTest::newRow("trailing bytes after the data") << wave(48000, frames16) + "xyz" << 2 << 48000 << frames16
                                                   << QString();

    // The length is given because the literal contains zero bytes. At 11 bytes it is one short of
    // the 12-byte file header.
    QTest::newRow("too short") << QByteArray("RIFF\0\0\0\0WAV", 11) << 0 << 0 << QByteArray()
                               << QStringLiteral("BEEP-SINK not a WAVE file <path>");
    QTest::newRow("not RIFF") << QByteArray(wave(48000, frames16)).replace(0, 4, "RIFX") << 0 << 0 << QByteArray()
                              << QStringLiteral("BEEP-SINK not a WAVE file <path>");
    QTest::newRow("not WAVE") << QByteArray(wave(48000, frames16)).replace(8, 4, "AVI ") << 0 << 0 << QByteArray()
                              << QStringLiteral("BEEP-SINK not a WAVE file <path>");
    QTest::newRow("no chunks") << riff({}) << 0 << 0 << QByteArray() << unsupported(0, 0, 0, 0, 0);
    // Announces 1000 bytes where 16 follow. The format before it was read, so it appears in the
    // warning, but no data counts.
    QTest::newRow("chunk larger than the file")
        << riff(fmtChunk(1, 2, 48000, 16) + "data" + le32(1000) + frames16) << 0 << 0 << QByteArray()
        << unsupported(1, 16, 2, 48000, 0);
    QTest::newRow("8-bit") << riff(fmtChunk(1, 2, 48000, 8) + chunk("data", frames16)) << 0 << 0 << QByteArray()
                           << unsupported(1, 8, 2, 48000, 16);
    QTest::newRow("24-bit") << riff(fmtChunk(1, 2, 48000, 24) + chunk("data", frames16)) << 0 << 0 << QByteArray()
                            << unsupported(1, 24, 2, 48000, 16);
    QTest::newRow("float samples") << riff(fmtChunk(3, 2, 48000, 16) + chunk("data", frames16)) << 0 << 0
                                   << QByteArray() << unsupported(3, 16, 2, 48000, 16);
    // Without channels a frame has no bytes, so there is no whole-frame length to cut the data to.
    QTest::newRow("zero channels") << riff(fmtChunk(1, 0, 48000, 16) + chunk("data", frames16)) << 0 << 0
                                   << QByteArray() << unsupported(1, 16, 0, 48000, 16);
    QTest::newRow("zero rate") << wave(0, frames16) << 0 << 0 << QByteArray()
                               << unsupported(1, 16, 2, 0, 16);
    // 4294967295 does not fit the int in which QAudioFormat keeps its sample rate.
    QTest::newRow("rate beyond any format") << wave(0xffffffffu, frames16) << 0 << 0 << QByteArray()
                                            << unsupported(1, 16, 2, 4294967295u, 16);
    QTest::newRow("empty data") << wave(48000, {}) << 0 << 0 << QByteArray()
                                << unsupported(1, 16, 2, 48000, 0);
    // The warning gives the 2 bytes found in the file, not the 0 left after cutting to whole
    // frames.
    QTest::newRow("less than a frame") << wave(48000, "ab") << 0 << 0 << QByteArray()
                                       << unsupported(1, 16, 2, 48000, 2);
    // A null array, unlike an empty one, tells the test to write no file and use a path that does
    // not exist.
    QTest::newRow("missing file") << QByteArray() << 0 << 0 << QByteArray() << QStringLiteral("BEEP-SINK cannot open <path>");
}

void WorkoutBeepsTest::readsWaveFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(int, channels);
    QFETCH(int, rate);
    QFETCH(QByteArray, pcm);
    QFETCH(QString, warning);
    const QString path = file.isNull() ? m_environment.filePath("nothing-here.wav")
                                       : m_environment.writeFile("fixture.wav", file);
    // Set up just before the read, so the list holds only what the reader logs.
    LogCapture log;

    const std::optional<BeepSound> sound = readWaveFile(path);

    if (channels == 0) {
        QVERIFY(!sound);
        // The path is expected in quotes, and comparing whole lists means exactly one message per
        // refused file.
        QCOMPARE(log.messages(beepCategory), QStringList{warning.replace("<path>", QLatin1Char('"') + path + QLatin1Char('"'))});
        QCOMPARE(log.entries().first().type, QtWarningMsg);
        return;
    }
    QVERIFY(sound);
    QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
    QCOMPARE(sound->format.channelCount(), channels);
    QCOMPARE(sound->format.sampleRate(), rate);
    QCOMPARE(sound->pcm, pcm);
    QCOMPARE(log.messages(beepCategory), QStringList{});
}

void WorkoutBeepsTest::builtInBeepsAreSineTonesOfTheirLengths()
{
    WorkoutBeepFeed feed; // registers the built-in sounds
    struct Expected {
        QString path;
        qsizetype bytes;
        double frequency;
    };
    double previousFrequency = 0.0;
    // At 4 bytes a frame and 48000 frames a second, 38400 bytes last 0.2 s and 115200 bytes 0.6 s.
    for (const Expected& expected : {Expected{WorkoutBeepFeed::lowBeepPath(), 38400, 440.0},
                                     Expected{WorkoutBeepFeed::highBeepPath(), 115200, 880.0}}) {
        const std::optional<BeepSound> sound = readWaveFile(expected.path);
        QVERIFY2(sound, qPrintable(expected.path));
        QCOMPARE(sound->format.sampleRate(), 48000);
        QCOMPARE(sound->format.channelCount(), 2);
        QCOMPARE(sound->format.sampleFormat(), QAudioFormat::Int16);
        QCOMPARE(sound->pcm.size(), expected.bytes);

        const QList<qint16> left = leftChannel(sound->pcm);
        // Estimates the pitch from sign changes, two in each period. The low beep has 88 periods
        // in 0.2 s, so about 176 changes, and 176 / 2 / 0.2 gives 440 Hz. One change more or less
        // shifts this by 2.5 Hz, within the 1 percent allowed.
        int crossings = 0;
        int peak = 0;
        for (qsizetype i = 0; i < left.size(); ++i) {
            // The right sample sits 2 bytes into the frame; both channels must carry the same
            // tone.
            const qint16 right = qFromLittleEndian<qint16>(sound->pcm.constData() + i * 4 + 2);
            QCOMPARE(right, left[i]);
            peak = std::max(peak, std::abs(int(left[i])));
            if (i > 0 && (left[i - 1] < 0) != (left[i] < 0))
                ++crossings;
        }
        const double seconds = double(left.size()) / 48000.0;
        const double frequency = crossings / 2.0 / seconds;
        QVERIFY2(std::abs(frequency - expected.frequency) < expected.frequency * 0.01,
                 qPrintable(QStringLiteral("%1 Hz").arg(frequency)));
        // About half of the 16-bit maximum of 32767.
        QVERIFY2(peak > 15000 && peak < 17000, qPrintable(QString::number(peak)));
        // Faded in and out, so the output does not click.
        QVERIFY(std::abs(left.first()) < 100 && std::abs(left.last()) < 500);
        QVERIFY(frequency > previousFrequency);
        previousFrequency = frequency;
    }
    // The two built-in sounds also have to pass as a pair, which requires the same format.
    QVERIFY(feed.ensureLoaded());
}

void WorkoutBeepsTest::feedReadsWholeFramesOnly_data()
{
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::newRow("one frame") << true << 4 << 4;
    QTest::newRow("rounded down") << true << 7 << 4;
    QTest::newRow("less than a frame") << true << 3 << 0;
    QTest::newRow("nothing") << true << 0 << 0;
    // 65538 is 2 bytes over 16384 frames, so the answer is 65536.
    QTest::newRow("large") << true << 65538 << 65536;
    // Until the beeps are loaded the feed knows no frame size and cannot round, so it gives the 7
    // bytes asked for.
    QTest::newRow("before loading, bytes") << false << 7 << 7;
}

void WorkoutBeepsTest::feedReadsWholeFramesOnly()
{
    QFETCH(bool, loaded);
    QFETCH(int, asked);
    QFETCH(int, given);
    const BeepFiles files(m_environment);
    WorkoutBeepFeed feed(files.low, files.high);
    if (loaded)
        QVERIFY(feed.ensureLoaded());
    // Unbuffered, because QIODevice would otherwise read ahead in blocks of its own and the feed
    // would not see the size the test asks for.
    QVERIFY(feed.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

    // Filled with 0x7f, which is not silence, and 8 bytes longer than asked: zeros show what the
    // feed wrote, and the rest must be untouched.
    QByteArray buffer(asked + 8, '\x7f');
    QCOMPARE(feed.read(buffer.data(), asked), qint64(given));
    QCOMPARE(buffer.left(given), QByteArray(given, '\0'));
    QCOMPARE(buffer.mid(given), QByteArray(asked + 8 - given, '\x7f'));
}

void WorkoutBeepsTest::feedPlaysTheBeepThenSilenceForever()
{
    const BeepFiles files(m_environment);
    WorkoutBeepFeed feed(files.low, files.high);
    QVERIFY(feed.ensureLoaded());
    QVERIFY(feed.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QVERIFY(feed.isSequential());
    QCOMPARE(feed.write("x", 1), qint64(-1));

    QCOMPARE(feed.read(8), QByteArray(8, '\0'));
    feed.play(WorkoutBeepFeed::Beep::Low);
    QCOMPARE(feed.read(4), lowBeepBytes.left(4));
    // The read runs past the end of the beep: its last 4 bytes, then 8 of silence, in one answer.
    // A short read here could look like missing data to the output.
    QCOMPARE(feed.read(12), lowBeepBytes.mid(4) + QByteArray(8, '\0'));

    // A new beep cuts off the one still playing and starts from its beginning.
    feed.play(WorkoutBeepFeed::Beep::Low);
    QCOMPARE(feed.read(4), lowBeepBytes.left(4));
    feed.play(WorkoutBeepFeed::Beep::High);
    // The low beep still had a frame to go. It must not turn up before, within or after the high
    // one.
    QCOMPARE(feed.read(16), highBeepBytes + QByteArray(4, '\0'));

    const QByteArray silence = feed.read(1024 * 1024);
    QCOMPARE(silence.size(), 1024 * 1024);
    QCOMPARE(silence.count('\0'), silence.size());
    // With atEnd() false and plenty of bytes on offer, a reader has no reason to think the stream
    // has finished.
    QVERIFY(!feed.atEnd());
    QVERIFY(feed.bytesAvailable() >= 1024 * 1024);

    // A closed feed forgets what it was playing.
    feed.play(WorkoutBeepFeed::Beep::High);
    feed.close();
    QVERIFY(feed.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    QCOMPARE(feed.read(12), QByteArray(12, '\0'));
}

// The two beeps share one output, opened with one format, so they are accepted only together.
void WorkoutBeepsTest::feedRefusesBeepsOfDifferentFormatsAsAPair()
{
    const BeepFiles files(m_environment, 44100);
    WorkoutBeepFeed feed(files.low, files.high);
    LogCapture log;

    QVERIFY(!feed.ensureLoaded());
    // No format is left over from the low beep, though that file is fine by itself.
    QVERIFY(!feed.format().isValid());
    QCOMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK beeps have different formats:"), 1);
    const QString line = log.messages(beepCategory).first();
    QVERIFY2(line.contains("48000") && line.contains("44100"), qPrintable(line));

    // Mended files are read at the next attempt.
    m_environment.writeFile("beeps/high.wav", wave(48000, highBeepBytes));
    // A failure is not remembered: the same feed reads the files again and succeeds.
    QVERIFY(feed.ensureLoaded());
    QCOMPARE(feed.format().sampleRate(), 48000);
}

// Here the worker runs on the test's own thread, so each call has taken effect when it returns and
// no waiting is needed.
void WorkoutBeepsTest::workerOpensAndClosesTheOutput()
{
    const BeepFiles files(m_environment);
    // Shared, since the test starts beeps on the same feed from which the worker's output reads.
    auto feed = std::make_shared<WorkoutBeepFeed>(files.low, files.high);
    FakeAudioOutputs outputs;
    ManualClock clock;
    LogCapture log;
    WorkoutBeepSinkWorker worker(feed, outputs, nullptr, clock);

    worker.activate();
    QVERIFY(worker.isOpen());
    QVERIFY(feed->isOpen());
    QCOMPARE(outputs.started(), 1);
    QCOMPARE(outputs.lastFormat().sampleRate(), 48000);
    QCOMPARE(outputs.lastFormat().channelCount(), 2);
    QCOMPARE(outputs.lastFormat().sampleFormat(), QAudioFormat::Int16);
    worker.activate(); // already open
    QCOMPARE(outputs.opened(), 1);

    feed->play(WorkoutBeepFeed::Beep::High);
    QByteArray pulled;
    // 14 bytes are asked for and 12 come, rounded down to whole frames, which is exactly the high
    // beep.
    QVERIFY(outputs.withLiveOutput([&](FakeAudioOutputs::Output& output) { pulled = output.pull(14); }));
    QCOMPARE(pulled, highBeepBytes);

    worker.deactivate();
    QVERIFY(!worker.isOpen());
    QVERIFY(!outputs.isLive());
    QVERIFY(!feed->isOpen());
    // Times are 0 ms because a ManualClock moves only when told to. 11520 bytes are 60 ms at
    // 192000 bytes a second. The state line precedes the "opened" line, so the state is reported
    // while the output is still being started.
    QCOMPARE(log.messages(beepCategory), (QStringList{
        "BEEP-SINK state ActiveState error NoError",
        "BEEP-SINK opened in 0 ms on \"Fake speakers\" | 48000 Hz 2 ch | buffer 11520 bytes | state ActiveState error NoError",
        "BEEP-SINK closed in 0 ms",
    }));
    QCOMPARE(log.matching(QtInfoMsg, beepCategory, "BEEP-SINK").size(), 3);
}

void WorkoutBeepsTest::workerWithoutBeepsOrDeviceLogsAndCarriesOn()
{
    FakeAudioOutputs outputs;
    ManualClock clock;
    LogCapture log;
    {
        const BeepFiles files(m_environment, 44100);
        WorkoutBeepSinkWorker worker(std::make_shared<WorkoutBeepFeed>(files.low, files.high), outputs, nullptr, clock);
        worker.activate();
        QVERIFY(!worker.isOpen());
        // The beeps are loaded before a device is asked for, so without them no output is even
        // tried.
        QCOMPARE(outputs.opened(), 0);
        QCOMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK beeps have different formats:"), 1);
        QCOMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK beeps not loaded; workout beeps are off this ride"), 1);
    }

    log.clear();
    outputs.setScript({.hasDevice = false});
    const BeepFiles files(m_environment);
    WorkoutBeepSinkWorker worker(std::make_shared<WorkoutBeepFeed>(files.low, files.high), outputs, nullptr, clock);
    worker.activate();
    QVERIFY(!worker.isOpen());
    QCOMPARE(log.messages(beepCategory), QStringList{"BEEP-SINK no audio output device"});
    QCOMPARE(log.entries().first().type, QtWarningMsg);
    // Far longer than the 1 s reopen delay: a missing device is not retried by time, unlike an
    // output that fails.
    clock.advance(10s);
    QCOMPARE(outputs.opened(), 1);
    QCOMPARE(clock.activeTimerCount(), 0);

    // A device plugged in later is used at the next activation.
    outputs.setScript({});
    worker.deactivate();
    worker.activate();
    QVERIFY(worker.isOpen());
}

// The device's report on the format is only logged. If opening fails after all, that is left to
// the handling of failed outputs.
void WorkoutBeepsTest::workerTriesAnUnsupportedFormatAnyway()
{
    const BeepFiles files(m_environment);
    FakeAudioOutputs outputs;
    outputs.setScript({.formatSupported = false, .description = "USB headset"});
    ManualClock clock;
    LogCapture log;
    WorkoutBeepSinkWorker worker(std::make_shared<WorkoutBeepFeed>(files.low, files.high), outputs, nullptr, clock);

    worker.activate();

    QVERIFY(worker.isOpen());
    QCOMPARE(outputs.started(), 1);
    const QList<LogCapture::Entry> warnings =
        log.matching(QtWarningMsg, beepCategory, "BEEP-SINK \"USB headset\" reports format unsupported, trying anyway: ");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().message.contains("48000"), qPrintable(warnings.first().message));
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP-SINK opened in 0 ms on \"USB headset\""), 1);
}

void WorkoutBeepsTest::workerReopensAFailedOutputThreeTimes()
{
    const BeepFiles files(m_environment);
    FakeAudioOutputs outputs;
    outputs.setScript({.failOnStart = true});
    ManualClock clock;
    LogCapture log;
    WorkoutBeepSinkWorker worker(std::make_shared<WorkoutBeepFeed>(files.low, files.high), outputs, nullptr, clock);

    worker.activate();
    QCOMPARE(outputs.started(), 1);
    // The "opened" line comes even after a failed start; the state and error at its end tell what
    // really happened.
    QCOMPARE(log.messages(beepCategory), (QStringList{
        "BEEP-SINK state StoppedState error OpenError",
        "BEEP-SINK opened in 0 ms on \"Fake speakers\" | 48000 Hz 2 ch | buffer 11520 bytes | state StoppedState error OpenError",
    }));
    // Each reopen comes exactly 1000 ms after the failure. The count goes from 1 to 4: the first
    // start and three more.
    for (int reopen = 1; reopen <= 3; ++reopen) {
        clock.advance(999ms);
        QCOMPARE(outputs.started(), reopen);
        clock.advance(1ms);
        QCOMPARE(outputs.started(), reopen + 1);
    }
    // Each reopen closes the failed output first. The fourth failure leads to giving up and adds
    // no close line.
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP-SINK closed in 0 ms"), 3);
    QCOMPARE(log.count(QtWarningMsg, beepCategory,
                       "BEEP-SINK giving up after 3 reopen attempts; workout beeps are off this ride"), 1);
    QCOMPARE(clock.activeTimerCount(), 0);
    clock.advance(60s);
    QCOMPARE(outputs.started(), 4);

    // Each activation has its own three attempts.
    worker.deactivate();
    worker.activate();
    // One step covers all three retries, each due a second after the last failure: start 5 comes
    // from activate(), starts 6 to 8 from the clock.
    clock.advance(3s);
    QCOMPARE(outputs.started(), 8);
    QCOMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK giving up after"), 2);
}

void WorkoutBeepsTest::workerReopensAnOutputThatFailsWhilePlaying()
{
    const BeepFiles files(m_environment);
    FakeAudioOutputs outputs;
    ManualClock clock;
    LogCapture log;
    WorkoutBeepSinkWorker worker(std::make_shared<WorkoutBeepFeed>(files.low, files.high), outputs, nullptr, clock);
    worker.activate();

    // The output had started well and fails only now, so the error comes through a later state
    // change and not from starting it.
    QVERIFY(outputs.withLiveOutput([](FakeAudioOutputs::Output& output) { output.fail(); }));
    QVERIFY(log.contains(QtInfoMsg, beepCategory, "BEEP-SINK state StoppedState error IOError"));
    clock.advance(1s);
    QCOMPARE(outputs.started(), 2);
    QVERIFY(worker.isOpen());

    // Turned off before the reopen is due: it stays closed.
    QVERIFY(outputs.withLiveOutput([](FakeAudioOutputs::Output& output) { output.fail(); }));
    // Has to cancel the reopen already waiting on the clock, or an output would open after the
    // beeps were turned off.
    worker.deactivate();
    clock.advance(5s);
    QCOMPARE(outputs.started(), 2);
    QVERIFY(!worker.isOpen());
}

void WorkoutBeepsTest::playerRunsTheOutputOnItsOwnThread()
{
    FakeAudioOutputs outputs;
    ManualClock clock;
    LogCapture log;
    std::optional<BeepSound> high;
    std::optional<BeepSound> low;
    {
        WorkoutBeepPlayer player(outputs, nullptr, clock);
        high = readWaveFile(WorkoutBeepFeed::highBeepPath());
        low = readWaveFile(WorkoutBeepFeed::lowBeepPath());
        QVERIFY(high && low);
        QSignalSpy activeChanged(&player, &WorkoutBeepPlayer::activeChanged);
        QVERIFY(!player.active());

        // The repeated call changes nothing, so it must neither signal again nor open a second
        // output.
        player.setActive(true);
        player.setActive(true);
        QCOMPARE(activeChanged.count(), 1);
        // The output is opened on the player's thread, so from here on its effects have to be
        // waited for.
        QTRY_COMPARE(outputs.started(), 1);
        QString thread;
        // The callback runs on the thread that owns the output and has finished when the call
        // returns; otherwise reading the captured variable afterwards would be a race.
        QVERIFY(outputs.withLiveOutput([&](FakeAudioOutputs::Output&) { thread = QThread::currentThread()->objectName(); }));
        QCOMPARE(thread, "WorkoutBeepAudio");

        player.playHigh();
        QByteArray pulled;
        // Pulled right after playHigh() without a wait: the new beep must already be in place for
        // the next read. 4096 bytes are 1024 frames, well inside either beep.
        QVERIFY(outputs.withLiveOutput([&](FakeAudioOutputs::Output& output) { pulled = output.pull(4096); }));
        QCOMPARE(pulled, high->pcm.left(4096));
        player.playLow();
        QVERIFY(outputs.withLiveOutput([&](FakeAudioOutputs::Output& output) { pulled = output.pull(4096); }));
        // The high beep was far from finished, so this also shows the cut-off working across
        // threads.
        QCOMPARE(pulled, low->pcm.left(4096));
        QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP high"), 1);
        QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP low"), 1);

        player.setActive(false);
        QTRY_VERIFY(!outputs.isLive());
        QCOMPARE(activeChanged.count(), 2);
        player.setActive(true);
        QTRY_COMPARE(outputs.started(), 2);
    }
    // Destroyed while active: the output is closed with the thread.
    QVERIFY(!outputs.isLive());
    // One close from setActive(false), the other from the player's destruction.
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP-SINK closed in"), 2);
}

void WorkoutBeepsTest::playerIgnoresBeepsWhileInactive()
{
    FakeAudioOutputs outputs;
    ManualClock clock;
    LogCapture log;
    WorkoutBeepPlayer player(outputs, nullptr, clock);
    player.setActive(true);
    QTRY_COMPARE(outputs.started(), 1);
    // Started but never pulled, so all of it is still pending when the output closes.
    player.playHigh();
    player.setActive(false);
    QTRY_VERIFY(!outputs.isLive());
    log.clear();

    player.playLow();
    player.playHigh();
    QCOMPARE(log.messages(beepCategory), QStringList{});

    // Neither the ignored beeps nor the rest of the one cut off by closing sound later.
    player.setActive(true);
    QTRY_COMPARE(outputs.started(), 2);
    QByteArray pulled;
    // 200000 bytes are more than the 115200 of the longer beep, so any leftover would show as
    // something other than zero.
    QVERIFY(outputs.withLiveOutput([&](FakeAudioOutputs::Output& output) { pulled = output.pull(200000); }));
    QCOMPARE(pulled.size(), 200000);
    QCOMPARE(pulled.count('\0'), pulled.size());
}

void WorkoutBeepsTest::playerReopensOnTheBeepThreadsClock()
{
    FakeAudioOutputs outputs;
    outputs.setScript({.failOnStart = true});
    ManualClock clock;
    LogCapture log;
    WorkoutBeepPlayer player(outputs, nullptr, clock);
    player.setActive(true);
    // The start fails on the beep thread. Waiting for its timer makes sure the retry is set before
    // the clock moves; advancing earlier would miss it.
    QTRY_COMPARE(clock.activeTimerCount(), 1);
    QCOMPARE(outputs.started(), 1);

    // The retry waits for the clock, not for real time, and runs on the beep thread.
    for (int started = 2; started <= 4; ++started) {
        clock.advance(1s);
        // Compared without a wait, which holds only if advance() returns after the reopen has run
        // on the beep thread.
        QCOMPARE(outputs.started(), started);
        // After the fourth start no timer follows, so there is nothing to wait for.
        if (started < 4)
            QTRY_COMPARE(clock.activeTimerCount(), 1);
    }
    QTRY_COMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK giving up after 3 reopen attempts"), 1);
    clock.advance(10s);
    QCOMPARE(outputs.started(), 4);
}

void WorkoutBeepsTest::carriesOnWithoutAnAudioDevice()
{
    if (!QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("this system has an audio output device");
    LogCapture log;
    // Built with the defaults: the system's audio outputs and real time.
    WorkoutBeepPlayer player;
    player.setActive(true);
    QTRY_COMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK no audio output device"), 1);
    player.playLow();
    // An active player takes and logs the beep even though there is no output to sound it.
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "BEEP low"), 1);
    player.setActive(false);
}

void WorkoutBeepsTest::playsThroughTheSystemOutput()
{
    if (QMediaDevices::defaultAudioOutput().isNull())
        QSKIP("no audio output device on this system");
    LogCapture log;
    WorkoutBeepPlayer player;
    player.setActive(true);
    QTRY_COMPARE(log.count(QtInfoMsg, beepCategory, "BEEP-SINK opened in"), 1);
    QTRY_VERIFY(log.contains(QtInfoMsg, beepCategory, "BEEP-SINK state ActiveState"));
    player.playLow();
    // The waits are longer than the beeps, 400 ms for 0.2 s and 800 ms for 0.6 s, so each can play
    // to its end.
    QTest::qWait(400);
    player.playHigh();
    QTest::qWait(800);
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "error OpenError"), 0);
    QCOMPARE(log.count(QtInfoMsg, beepCategory, "error IOError"), 0);
    // No warning of any kind, so the output was neither given up nor reported as missing or
    // unsupported.
    QCOMPARE(log.count(QtWarningMsg, beepCategory, "BEEP-SINK"), 0);
    player.setActive(false);
    QTRY_COMPARE(log.count(QtInfoMsg, beepCategory, "BEEP-SINK closed in"), 1);
}

QTEST_MAIN(WorkoutBeepsTest)
#include "tst_workoutbeeps.moc"
