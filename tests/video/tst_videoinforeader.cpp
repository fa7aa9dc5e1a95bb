/*
 * Generates small clips, reads them through VideoInfoReader and compares the resulting frame rate,
 * frame count, codec name and file size with known values. The clips are made once before the
 * first test and shared through one temporary directory, while the test functions keep separate
 * list files there. Reader and list are checked together: a failed read must put the file on the
 * list, an unchanged listed file is skipped, and a successful read takes it off again. What the
 * list holds is mostly checked by parsing its JSON from disk.
 */
#include "video/unreadablevideolist.h"
#include "video/videoinforeader.h"

#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"
#include "tests/support/testvideos.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

#include <thread>
#include <vector>

using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

const QString importerCategory = QStringLiteral("velorinox.importer");

// Parses the file anew on each call, so the tests see what was really written and not what the
// list object holds in memory. A missing or malformed file gives an empty object, so a check that
// an entry is absent needs a second check that something else is present.
QJsonObject listEntries(const QString& listPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    return root.value(QStringLiteral("entries")).toObject();
}

// The rate is passed as text so that a fraction such as 30000/1001 reaches the generator exactly.
// Rate times seconds gives the expected count: 25 for 2 seconds makes 50 frames, and 30000/1001
// for 2 seconds is 59.94, which comes out as 60 frames.
QStringList testPicture(const QString& rate, const QString& seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
            QStringLiteral("testsrc2=size=160x90:rate=%1:duration=%2").arg(rate, seconds)};
}

QStringList h264Arguments()
{
    // The pixel format is given explicitly so that the encoded stream does not depend on what the
    // picture source delivers.
    return {QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p")};
}

// This is an input of its own, so it has to stand before the codec options: ffmpeg applies options
// placed before an input to that input and not to the output.
QStringList sineTone(const QString& seconds)
{
    return {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), QStringLiteral("sine=d=") + seconds};
}

} // namespace

class VideoInfoReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs a slot ending in _data first and then calls the slot of the same name without
    // the ending once for each row it added.
    void readsGeneratedVideos_data();
    void readsGeneratedVideos();
    void countsTheFramesOfThePicture_data();
    void countsTheFramesOfThePicture();
    void aviCutShortCountsOnlyTheFramesLeft();
    void fileWithoutUsablePictureIsListed_data();
    void fileWithoutUsablePictureIsListed();
    void readsOnSeveralThreadsAtOnce();
    void nonVideoIsListedAndSkippedUntilItChanges();
    void successfulReadTakesVideoOffTheList();
    void listSurvivesRestartAndToleratesOtherMembers();
    void remoteVideoIsNeverOpened();

private:
    // Shared by all tests of the run and kept between them, so a test that must start without a
    // list file needs a file name no earlier test has written.
    TempEnvironment m_environment;
    QString m_avi;
    QString m_mp4;
};

// Qt Test calls this before any other test function. If a check fails here, the remaining tests
// are skipped and do not fail one by one on missing clips.
void VideoInfoReaderTest::initTestCase()
{
    QVERIFY(m_environment.isValid());
    m_avi = m_environment.filePath(QStringLiteral("videos/clip.avi"));
    m_mp4 = m_environment.filePath(QStringLiteral("videos/clip.mp4"));
    QVERIFY(velorin::test::makeTestVideo(m_avi, velorin::test::mjpegTestVideoArguments()));
    QVERIFY(velorin::test::makeTestVideo(m_mp4, velorin::test::h264TestVideoArguments()));

    const auto make = [this](const QString& name, const QStringList& arguments) {
        return velorin::test::makeTestVideo(m_environment.filePath(QStringLiteral("videos/") + name), arguments);
    };
    // The faststart flag moves the MP4 index in front of the picture data, which provides the
    // "index first" layout.
    QVERIFY(make(QStringLiteral("ntsc.mp4"), testPicture(QStringLiteral("30000/1001"), QStringLiteral("2")) + h264Arguments()
                                                 + QStringList{QStringLiteral("-movflags"), QStringLiteral("+faststart")}));
    QVERIFY(make(QStringLiteral("ntsc.avi"),
                 testPicture(QStringLiteral("30000/1001"), QStringLiteral("2"))
                     + QStringList{QStringLiteral("-c:v"), QStringLiteral("mjpeg")}));
    QVERIFY(make(QStringLiteral("clip.mkv"), testPicture(QStringLiteral("25"), QStringLiteral("2")) + h264Arguments()));
    // The sound lasts 5 seconds and the picture 2, so the length of the whole file says nothing
    // about the number of frames.
    QVERIFY(make(QStringLiteral("longsound.mp4"), testPicture(QStringLiteral("25"), QStringLiteral("2"))
                                                      + sineTone(QStringLiteral("5")) + h264Arguments()
                                                      + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")}));
    QVERIFY(make(QStringLiteral("clip.ogv"), testPicture(QStringLiteral("25"), QStringLiteral("2"))
                                                 + QStringList{QStringLiteral("-c:v"), QStringLiteral("libtheora")}));
    QVERIFY(make(QStringLiteral("sound.mp4"),
                 sineTone(QStringLiteral("2")) + QStringList{QStringLiteral("-c:a"), QStringLiteral("aac")}));
    // Without faststart the MP4 index is written after the media data, so the first half of this
    // file has data but no index. That half becomes noindex.mp4.
    QVERIFY(make(QStringLiteral("indexlast.mp4"), testPicture(QStringLiteral("25"), QStringLiteral("2")) + h264Arguments()));
    QFile withIndex(m_environment.filePath(QStringLiteral("videos/indexlast.mp4")));
    QVERIFY(withIndex.open(QIODevice::ReadOnly));
    m_environment.writeFile(QStringLiteral("videos/noindex.mp4"), withIndex.read(withIndex.size() / 2));
    m_environment.writeFile(QStringLiteral("videos/empty.mp4"), QByteArray());
}

void VideoInfoReaderTest::readsGeneratedVideos_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("codec");
    QTest::newRow("Motion-JPEG in AVI") << QStringLiteral("clip.avi") << QStringLiteral("MotionJPEG");
    QTest::newRow("H.264 in MP4") << QStringLiteral("clip.mp4") << QStringLiteral("H264");
}

void VideoInfoReaderTest::readsGeneratedVideos()
{
    QFETCH(QString, name);
    QFETCH(QString, codec);
    const QString path = m_environment.filePath(QStringLiteral("videos/") + name);
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/generated.json")));
    VideoInfoReader reader(list);

    const VideoInformation info = reader.readVideoInformation(QUrl::fromLocalFile(path));

    QCOMPARE(info.url(), QUrl::fromLocalFile(path));
    QCOMPARE(info.frameRate(), 25.0);
    QCOMPARE(info.frameCount(), 50);
    QCOMPARE(info.codecName(), codec);
    QCOMPARE(info.fileSize(), QFileInfo(path).size());
    // Reading a good video that was never listed must not even create the list file.
    QVERIFY(!QFileInfo::exists(list.filePath()));
}

void VideoInfoReaderTest::countsTheFramesOfThePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("frameRate");
    // The rows write qint64(60) and not plain 60 because a streamed value must have the type
    // declared for its column.
    QTest::addColumn<qint64>("frameCount");
    QTest::addColumn<QString>("codec");
    // 2.002 s times 29.97... frames per second rounds down to 59 in floating point.
    QTest::newRow("29.97 fps in MP4, index first") << QStringLiteral("ntsc.mp4") << 30000.0 / 1001.0 << qint64(60)
                                                   << QStringLiteral("H264");
    QTest::newRow("29.97 fps in AVI") << QStringLiteral("ntsc.avi") << 30000.0 / 1001.0 << qint64(60)
                                      << QStringLiteral("MotionJPEG");
    // With no stated count to copy, the 50 frames have to be found in another way.
    QTest::newRow("Matroska states no frame count") << QStringLiteral("clip.mkv") << 25.0 << qint64(50)
                                                    << QStringLiteral("H264");
    // A count taken from the length of the file would be 5 s times 25, or 125, instead of 50.
    QTest::newRow("sound runs on after the picture") << QStringLiteral("longsound.mp4") << 25.0 << qint64(50)
                                                     << QStringLiteral("H264");
    QTest::newRow("Ogg states no average rate") << QStringLiteral("clip.ogv") << 25.0 << qint64(50)
                                                << QStringLiteral("Theora");
}

void VideoInfoReaderTest::countsTheFramesOfThePicture()
{
    QFETCH(QString, name);
    QFETCH(double, frameRate);
    QFETCH(qint64, frameCount);
    QFETCH(QString, codec);
    const QString path = m_environment.filePath(QStringLiteral("videos/") + name);
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/counts.json")));
    VideoInfoReader reader(list);

    const VideoInformation info = reader.readVideoInformation(QUrl::fromLocalFile(path));

    // QCOMPARE compares doubles with a small relative tolerance, so the last bits of 30000/1001
    // need not agree.
    QCOMPARE(info.frameRate(), frameRate);
    QCOMPARE(info.frameCount(), frameCount);
    QCOMPARE(info.codecName(), codec);
    QVERIFY(!QFileInfo::exists(list.filePath()));
}

void VideoInfoReaderTest::aviCutShortCountsOnlyTheFramesLeft()
{
    QFile whole(m_avi);
    QVERIFY(whole.open(QIODevice::ReadOnly));
    // The header still promises all 50 frames; only the first eighth of the file is left.
    const QString cut = m_environment.writeFile(QStringLiteral("videos/cut.avi"), whole.read(whole.size() / 8));
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/cut.json")));
    VideoInfoReader reader(list);

    const VideoInformation info = reader.readVideoInformation(QUrl::fromLocalFile(cut));

    QCOMPARE(info.frameRate(), 25.0);
    // An eighth of 50 frames is about 6, but frames differ in size, so the bounds are loose. They
    // still rule out the 50 from the header as well as an empty count.
    QVERIFY2(info.frameCount() > 0 && info.frameCount() < 25, qPrintable(QString::number(info.frameCount())));
}

void VideoInfoReaderTest::fileWithoutUsablePictureIsListed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("sizeReported");
    // A file that opens as media keeps its size in the result; one that does not open is bare.
    QTest::newRow("sound only") << QStringLiteral("sound.mp4") << true;
    QTest::newRow("empty file") << QStringLiteral("empty.mp4") << false;
    QTest::newRow("MP4 cut before its index") << QStringLiteral("noindex.mp4") << false;
}

void VideoInfoReaderTest::fileWithoutUsablePictureIsListed()
{
    QFETCH(QString, name);
    QFETCH(bool, sizeReported);
    const QString path = m_environment.filePath(QStringLiteral("videos/") + name);
    // The row's tag is part of the name, so each row starts without a list file and cannot find an
    // entry left by another row.
    const QString listPath = m_environment.filePath(QStringLiteral("lists/unusable-%1.json").arg(QTest::currentDataTag()));
    UnreadableVideoList list(listPath);
    VideoInfoReader reader(list);

    LogCapture log;
    const VideoInformation info = reader.readVideoInformation(QUrl::fromLocalFile(path));

    // The tolerance of QCOMPARE is relative and vanishes at zero, so this demands exactly 0.
    QCOMPARE(info.frameRate(), 0.0);
    QCOMPARE(info.frameCount(), -1);
    QCOMPARE(info.codecName(), QStringLiteral("UNKNOWN_CODEC"));
    QCOMPARE(info.fileSize(), sizeReported ? QFileInfo(path).size() : 0);
    QVERIFY(log.contains(QtWarningMsg, importerCategory, QStringLiteral("VideoInfoReader:")));
    // The entry holds the size on disk even when the result reports none: noindex.mp4 gives a file
    // size of 0 in the result but is listed with its real size.
    QCOMPARE(listEntries(listPath).value(path).toObject().value(QStringLiteral("size")).toInteger(),
             QFileInfo(path).size());
}

// The importer reads the videos of many routes on its pool threads at the same time.
void VideoInfoReaderTest::readsOnSeveralThreadsAtOnce()
{
    const QStringList names{QStringLiteral("clip.avi"), QStringLiteral("clip.mp4"), QStringLiteral("ntsc.mp4"),
                            QStringLiteral("clip.mkv"), QStringLiteral("sound.mp4")};
    // All threads share this one list, while each read gets a reader of its own. The sound-only
    // file brings the list into play, because this first pass puts it there and the threads then
    // meet it as already listed. Their results must equal those of the first, full read.
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/threads.json")));
    std::vector<VideoInformation> expected;
    for (const QString& name : names)
        expected.push_back(VideoInfoReader(list).readVideoInformation(
            QUrl::fromLocalFile(m_environment.filePath(QStringLiteral("videos/") + name))));

    constexpr int threadCount = 6;
    // Sized before any thread starts, so the outer vector never moves. Each thread appends only to
    // its own element, which is why no lock is needed.
    std::vector<std::vector<VideoInformation>> results(threadCount);
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // The index is captured by value because the loop goes on changing it while the thread
        // runs. Everything else is captured by reference and outlives the threads, which are
        // joined below.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                for (const QString& name : names) {
                    VideoInfoReader reader(list);
                    results[t].push_back(reader.readVideoInformation(
                        QUrl::fromLocalFile(m_environment.filePath(QStringLiteral("videos/") + name))));
                }
            }
        });
    }
    // All checks wait until after the join. A failing QCOMPARE returns from the enclosing
    // function, and returning while a thread is still joinable would end the program.
    for (std::thread& thread : threads)
        thread.join();

    for (const std::vector<VideoInformation>& result : results) {
        QCOMPARE(result.size(), 4 * expected.size());
        for (std::size_t i = 0; i < result.size(); ++i) {
            // Each thread went through the 5 names 4 times, giving 20 results in the same order.
            // Result 12, for example, belongs to name 12 % 5 = 2, which is ntsc.mp4.
            const VideoInformation& want = expected[i % expected.size()];
            QCOMPARE(result[i].frameRate(), want.frameRate());
            QCOMPARE(result[i].frameCount(), want.frameCount());
            QCOMPARE(result[i].codecName(), want.codecName());
            QCOMPARE(result[i].fileSize(), want.fileSize());
        }
    }
}

void VideoInfoReaderTest::nonVideoIsListedAndSkippedUntilItChanges()
{
    const QString fake = m_environment.writeFile(QStringLiteral("videos/notes.mp4"), "shopping list, not a video\n");
    const QString listPath = m_environment.filePath(QStringLiteral("lists/fake.json"));
    UnreadableVideoList list(listPath);
    VideoInfoReader reader(list);
    const QUrl url = QUrl::fromLocalFile(fake);

    {
        LogCapture log;
        const VideoInformation first = reader.readVideoInformation(url);
        QCOMPARE(first.frameCount(), -1);
        QCOMPARE(first.codecName(), QStringLiteral("UNKNOWN_CODEC"));
        QCOMPARE(first.frameRate(), 0.0);
        QVERIFY(log.contains(QtWarningMsg, importerCategory, QStringLiteral("VideoInfoReader:")));
        QVERIFY(!log.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping known-unreadable")));
    }
    const QJsonObject entry = listEntries(listPath).value(fake).toObject();
    QCOMPARE(entry.value(QStringLiteral("size")).toInteger(), QFileInfo(fake).size());
    // The modification time is stored in milliseconds since the epoch. Together with the size it
    // decides whether a listed file still counts as the same one.
    QCOMPARE(entry.value(QStringLiteral("mtime")).toInteger(), QFileInfo(fake).lastModified().toMSecsSinceEpoch());

    {
        // Nothing has touched the file since the first read, so size and time still match and the
        // reader takes the short way. Its result still carries the file size.
        LogCapture log;
        const VideoInformation skipped = reader.readVideoInformation(url);
        QVERIFY(log.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping known-unreadable")));
        QCOMPARE(skipped.frameCount(), -1);
        QCOMPARE(skipped.fileSize(), QFileInfo(fake).size());
    }

    // Replaced by another file: probed again.
    QFile file(fake);
    // Appending 14 bytes to the 27 already there changes the size to 41, so the test does not
    // depend on how finely the file system records times.
    QVERIFY(file.open(QIODevice::Append));
    file.write("one more line\n");
    // Closing writes out buffered data, so the next read sees the new size.
    file.close();
    {
        LogCapture log;
        reader.readVideoInformation(url);
        QVERIFY(!log.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping known-unreadable")));
    }
    // The second failed probe must replace the old entry, leaving 41 as the listed size.
    QCOMPARE(listEntries(listPath).value(fake).toObject().value(QStringLiteral("size")).toInteger(),
             QFileInfo(fake).size());
}

void VideoInfoReaderTest::successfulReadTakesVideoOffTheList()
{
    // The size 12 and time 34 do not fit the real clip, so its entry does not cause a skip and the
    // video is probed. The second entry belongs to a path this test never reads.
    const QString listPath = m_environment.writeFile(
        QStringLiteral("lists/repaired.json"),
        QJsonDocument(QJsonObject{{QStringLiteral("version"), 1},
                                  {QStringLiteral("entries"),
                                   QJsonObject{{m_avi, QJsonObject{{QStringLiteral("size"), 12},
                                                                   {QStringLiteral("mtime"), 34}}},
                                               {QStringLiteral("/elsewhere/b.mp4"),
                                                QJsonObject{{QStringLiteral("size"), 5},
                                                            {QStringLiteral("mtime"), 6}}}}}})
            .toJson());
    UnreadableVideoList list(listPath);
    VideoInfoReader reader(list);

    QCOMPARE(reader.readVideoInformation(QUrl::fromLocalFile(m_avi)).frameCount(), 50);

    const QJsonObject entries = listEntries(listPath);
    QVERIFY(!entries.contains(m_avi));
    // Only the entry of the video that was read may go. This also shows that the list file was
    // parsed, since an unreadable one would make the check above pass by itself.
    QVERIFY(entries.contains(QStringLiteral("/elsewhere/b.mp4")));
}

void VideoInfoReaderTest::listSurvivesRestartAndToleratesOtherMembers()
{
    const QString listPath = m_environment.writeFile(
        QStringLiteral("lists/other.json"),
        R"({"version": 2, "comment": "from a later program", "entries": {"/v/a.mp4": {"size": 10, "mtime": 20}}})");
    {
        UnreadableVideoList list(listPath);
        QVERIFY(list.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 20));
        // A difference of one millisecond is enough for the entry not to apply.
        QVERIFY(!list.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 21));
        list.addUnreadable(QStringLiteral("/v/b.mp4"), 30, 40);
    }
    QFile file(listPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    // The file said version 2 when it was loaded. Once the list saves it, it carries version 1,
    // and the entries from before are kept.
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);

    // A second list built from the same path stands for a restart: it has to find both the entry
    // that was there at first and the one added later.
    UnreadableVideoList restarted(listPath);
    QVERIFY(restarted.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 20));
    QVERIFY(restarted.isKnownUnreadable(QStringLiteral("/v/b.mp4"), 30, 40));

    // JSON that breaks off in the middle gives a list without entries, so the same query that
    // succeeded above is now answered with no.
    UnreadableVideoList damaged(m_environment.writeFile(QStringLiteral("lists/damaged.json"), "{\"entries\": {"));
    QVERIFY(!damaged.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 20));
}

void VideoInfoReaderTest::remoteVideoIsNeverOpened()
{
    velorin::test::FakeHttpServer server;
    QVERIFY(server.listen());
    const QUrl url = server.url(QStringLiteral("/videos/route.mp4?token=secret"));
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/remote.json")));
    VideoInfoReader reader(list);

    const VideoInformation info = reader.readVideoInformation(url);
    // Handles events already waiting on this thread before the request count is read, so that a
    // pending connection is not overlooked.
    QCoreApplication::processEvents();

    QCOMPARE(info.url(), url);
    QCOMPARE(info.frameCount(), -1);
    QCOMPARE(info.fileSize(), 0);
    QCOMPARE(server.requestCount(), 0);
    // The result has a frame count of -1, like that of an unreadable file, but a remote address
    // must not end up on the list.
    QVERIFY(!QFileInfo::exists(list.filePath()));
}

QTEST_MAIN(VideoInfoReaderTest)
#include "tst_videoinforeader.moc"
