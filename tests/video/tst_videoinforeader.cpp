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

using velorin::test::LogCapture;
using velorin::test::TempEnvironment;

namespace {

const QString importerCategory = QStringLiteral("velorinox.importer");

QJsonObject listEntries(const QString& listPath)
{
    QFile file(listPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    return root.value(QStringLiteral("entries")).toObject();
}

} // namespace

class VideoInfoReaderTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void readsGeneratedVideos_data();
    void readsGeneratedVideos();
    void nonVideoIsListedAndSkippedUntilItChanges();
    void successfulReadTakesVideoOffTheList();
    void listSurvivesRestartAndToleratesOtherMembers();
    void remoteVideoIsNeverOpened();

private:
    TempEnvironment m_environment;
    QString m_avi;
    QString m_mp4;
};

void VideoInfoReaderTest::initTestCase()
{
    QVERIFY(m_environment.isValid());
    m_avi = m_environment.filePath(QStringLiteral("videos/clip.avi"));
    m_mp4 = m_environment.filePath(QStringLiteral("videos/clip.mp4"));
    QVERIFY(velorin::test::makeTestVideo(m_avi, velorin::test::mjpegTestVideoArguments()));
    QVERIFY(velorin::test::makeTestVideo(m_mp4, velorin::test::h264TestVideoArguments()));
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
    VideoInfoReader reader(list, VideoInfoReader::defaultMetadataWaitMs);

    const VideoInformation info = reader.readVideoInformation(QUrl::fromLocalFile(path));

    QCOMPARE(info.url(), QUrl::fromLocalFile(path));
    QCOMPARE(info.frameRate(), 25.0);
    QCOMPARE(info.frameCount(), 50);
    QCOMPARE(info.codecName(), codec);
    QCOMPARE(info.fileSize(), QFileInfo(path).size());
    QVERIFY(!QFileInfo::exists(list.filePath()));
}

void VideoInfoReaderTest::nonVideoIsListedAndSkippedUntilItChanges()
{
    const QString fake = m_environment.writeFile(QStringLiteral("videos/notes.mp4"), "shopping list, not a video\n");
    const QString listPath = m_environment.filePath(QStringLiteral("lists/fake.json"));
    UnreadableVideoList list(listPath);
    VideoInfoReader reader(list, VideoInfoReader::defaultMetadataWaitMs);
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
    QCOMPARE(entry.value(QStringLiteral("mtime")).toInteger(), QFileInfo(fake).lastModified().toMSecsSinceEpoch());

    {
        LogCapture log;
        const VideoInformation skipped = reader.readVideoInformation(url);
        QVERIFY(log.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping known-unreadable")));
        QCOMPARE(skipped.frameCount(), -1);
        QCOMPARE(skipped.fileSize(), QFileInfo(fake).size());
    }

    // Replaced by another file: probed again.
    QFile file(fake);
    QVERIFY(file.open(QIODevice::Append));
    file.write("one more line\n");
    file.close();
    {
        LogCapture log;
        reader.readVideoInformation(url);
        QVERIFY(!log.contains(QtDebugMsg, importerCategory, QStringLiteral("skipping known-unreadable")));
    }
    QCOMPARE(listEntries(listPath).value(fake).toObject().value(QStringLiteral("size")).toInteger(),
             QFileInfo(fake).size());
}

void VideoInfoReaderTest::successfulReadTakesVideoOffTheList()
{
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
    VideoInfoReader reader(list, VideoInfoReader::defaultMetadataWaitMs);

    QCOMPARE(reader.readVideoInformation(QUrl::fromLocalFile(m_avi)).frameCount(), 50);

    const QJsonObject entries = listEntries(listPath);
    QVERIFY(!entries.contains(m_avi));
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
        QVERIFY(!list.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 21));
        list.addUnreadable(QStringLiteral("/v/b.mp4"), 30, 40);
    }
    QFile file(listPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value(QStringLiteral("version")).toInt(), 1);

    UnreadableVideoList restarted(listPath);
    QVERIFY(restarted.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 20));
    QVERIFY(restarted.isKnownUnreadable(QStringLiteral("/v/b.mp4"), 30, 40));

    UnreadableVideoList damaged(m_environment.writeFile(QStringLiteral("lists/damaged.json"), "{\"entries\": {"));
    QVERIFY(!damaged.isKnownUnreadable(QStringLiteral("/v/a.mp4"), 10, 20));
}

void VideoInfoReaderTest::remoteVideoIsNeverOpened()
{
    velorin::test::FakeHttpServer server;
    QVERIFY(server.listen());
    const QUrl url = server.url(QStringLiteral("/videos/route.mp4?token=secret"));
    UnreadableVideoList list(m_environment.filePath(QStringLiteral("lists/remote.json")));
    VideoInfoReader reader(list, VideoInfoReader::defaultMetadataWaitMs);

    const VideoInformation info = reader.readVideoInformation(url);
    QCoreApplication::processEvents();

    QCOMPARE(info.url(), url);
    QCOMPARE(info.frameCount(), -1);
    QCOMPARE(info.fileSize(), 0);
    QCOMPARE(server.requestCount(), 0);
    QVERIFY(!QFileInfo::exists(list.filePath()));
}

QTEST_MAIN(VideoInfoReaderTest)
#include "tst_videoinforeader.moc"
