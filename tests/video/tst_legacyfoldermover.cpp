/*
 * Renames old-style ride folders, named after a part of the video's URL, to the numeric video file
 * id, and checks which records are migrated and which are passed over. The mover gets its download
 * root from the settings, its rides from a lookup in m_webRides and its URLs from a fake HTTP
 * server that the API client is pointed at. Tests prepare folders, rides and the server's answers
 * first, then call run and take the finished signal as its end. The rename of a single folder is
 * also tested directly, with URLs that must not lead out of the root.
 */
#include "core/velorinsettings.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/legacyfoldermover.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>

using velorin::model::DownloadRegion;
using velorin::model::PreDownload;
using velorin::network::VelorinApiClient;
using velorin::test::FakeHttpServer;
using velorin::test::HttpReply;
using velorin::test::HttpRequestRecord;
using velorin::test::LogCapture;
using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
using velorin::video::PredownloadToVideoFileIdMover;
using velorin::video::renameLegacyFolder;

namespace {

// The ids passed in decide whether a record finds its video: a ride built with 4000 has none for a
// record that asks for 4444.
RealLifeVideo webRide(int id, std::vector<int> videoFileIds)
{
    RideInformation information("web.vlrt", QStringLiteral("Ride %1").arg(id), {}, RideTypeWeb);
    information.id = id;
    std::vector<VideoInformation> videos;
    for (int videoFileId : videoFileIds)
        videos.push_back(VideoInformation::fromVideoFile(videoFileId, 1920, "h264", 30.0, 8000, 1000, 100));
    return RealLifeVideo(information, std::move(videos), {}, {DistanceMappingEntry(0.0, 0, 0.1)}, Profile(), {}, {},
                         {});
}

// record(1, 1234) carries 10, 1 and 1234, so a mix-up of the numbers would surface. The name "Ride
// 1" matches webRide and is the text the log checks expect.
PreDownload record(int rideId, int videoFileId)
{
    return PreDownload(rideId * 10, rideId, QStringLiteral("Ride %1").arg(rideId), videoFileId, false,
                       QStringLiteral("this-computer"));
}

// Wraps the URL in the answer of the video file request: a videoFile array with one entry, whose
// fileName the mover takes the folder name from.
QByteArray videoFileAnswer(const QString& url)
{
    return QJsonDocument(QJsonObject{{"videoFile", QJsonArray{QJsonObject{{"fileName", url}, {"resolution", 1920}}}}})
        .toJson();
}

} // namespace

class LegacyFolderMoverTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void finishesAtOnceWithoutOldStyleFolders_data();
    void finishesAtOnceWithoutOldStyleFolders();
    void migratesEachRecordOnItsOwn();
    void renamesOnlyToPlainFolderNames_data();
    void renamesOnlyToPlainFolderNames();

private:
    QString root() const { return m_settings->downloadFolder(); }
    void makeFolders(const QStringList& names) const;
    std::unique_ptr<PredownloadToVideoFileIdMover> makeMover();

    std::unique_ptr<TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_velorinSettings;
    std::unique_ptr<PreDownloadSettings> m_settings;
    std::unique_ptr<FakeHttpServer> m_server;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<VelorinApiClient> m_client;
    velorin::services::FullUserProfile m_profile;
    std::map<int, RealLifeVideo> m_webRides;
};

void LegacyFolderMoverTest::init()
{
    m_environment = std::make_unique<TempEnvironment>();
    QVERIFY(m_environment->isValid());
    m_velorinSettings = std::make_unique<VelorinSettings>();
    m_settings = std::make_unique<PreDownloadSettings>();
    // chopped(2) cuts off "/x", which leaves the path ending in Download.
    m_settings->setDownloadFolder(m_environment->filePath("Download/x").chopped(2));
    QVERIFY(QDir().mkpath(root()));
    m_server = std::make_unique<FakeHttpServer>();
    QVERIFY(m_server->listen());
    // The server must be listening first, since its URL goes into the variable. The reset follows
    // so that it takes place with the new value set, and the client is created after both.
    qputenv(VelorinApiClient::overrideVariable, m_server->url(QStringLiteral("/")).toString().toUtf8());
    velorin::network::detail::resetApiBaseOverride();
    m_clock = std::make_unique<ManualClock>();
    m_client = std::make_unique<VelorinApiClient>(
        false, *m_velorinSettings, [this]() -> const velorin::services::FullUserProfile& { return m_profile; },
        nullptr, *m_clock, QStringLiteral("test-key"));
    m_webRides.clear();
}

void LegacyFolderMoverTest::cleanup()
{
    // Taken down in the opposite order: the client was handed the settings, the clock and a
    // callback into this object, so it goes before the things it was built on.
    m_client.reset();
    m_server.reset();
    m_settings.reset();
    m_velorinSettings.reset();
    m_environment.reset();
    // The variable belongs to the whole process, so it is removed and the override reset again, or
    // the address of a stopped server would remain.
    qunsetenv(VelorinApiClient::overrideVariable);
    velorin::network::detail::resetApiBaseOverride();
}

// Each folder gets a file containing the folder's own first name, so after a rename the content
// still tells where it came from.
void LegacyFolderMoverTest::makeFolders(const QStringList& names) const
{
    for (const QString& name : names) {
        QVERIFY(QDir().mkpath(root() + "/" + name));
        QFile marker(root() + "/" + name + "/v_0.dat");
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.write(name.toUtf8());
    }
}

std::unique_ptr<PredownloadToVideoFileIdMover> LegacyFolderMoverTest::makeMover()
{
    return std::make_unique<PredownloadToVideoFileIdMover>(
        DownloadRegion::Europe, *m_settings, *m_client, [this](int rideId) {
            // A ride that is not in the map comes back as a default RealLifeVideo, which is how a
            // record gets to be unknown. The map is read at the time of the call, so it can be
            // filled after the mover was made.
            const auto found = m_webRides.find(rideId);
            return found == m_webRides.end() ? RealLifeVideo() : found->second;
        });
}

void LegacyFolderMoverTest::finishesAtOnceWithoutOldStyleFolders_data()
{
    QTest::addColumn<QStringList>("folders");
    // The list is also the expected listing afterwards, so the names have to stand in the order
    // entryList sorts them.
    QTest::newRow("numeric folders only") << QStringList{"101", "1234"};
    QTest::newRow("nothing") << QStringList{};
}

void LegacyFolderMoverTest::finishesAtOnceWithoutOldStyleFolders()
{
    QFETCH(QStringList, folders);
    makeFolders(folders);
    m_webRides.emplace(1, webRide(1, {1234}));
    auto mover = makeMover();
    QSignalSpy finished(mover.get(), &PredownloadToVideoFileIdMover::finished);

    mover->run({record(1, 1234), record(2, 777)});
    // Checked without running the event loop in between, so finished has to be emitted within run
    // itself.
    QCOMPARE(finished.size(), 1);
    // Gives a request that was queued the chance to go out before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), folders);
}

// One record for each outcome. Ride 1 is renamed; ride 2 already has its folder 3000; 99 is not a
// known ride; 4 has video 4000, not 4444; 5 gets a server error; the folder of 6 is not on disk;
// the folder of 7 decodes to "..". A failure must not keep the records after it from being
// handled.
void LegacyFolderMoverTest::migratesEachRecordOnItsOwn()
{
    // Stelvio has no record and must keep its name.
    makeFolders({"Alpe Route", "3000", "Stelvio"});
    m_webRides.emplace(1, webRide(1, {1234}));
    m_webRides.emplace(2, webRide(2, {3000}));
    m_webRides.emplace(4, webRide(4, {4000}));
    m_webRides.emplace(5, webRide(5, {5555}));
    m_webRides.emplace(6, webRide(6, {6666}));
    m_webRides.emplace(7, webRide(7, {7777}));
    const std::map<int, QString> urls{
        {1234, "https://cdn.example/videos/Alpe%20Route/clip.mp4?signature=secret"},
        {6666, "https://cdn.example/videos/Missing%20Folder/clip.mp4"},
        {7777, "https://cdn.example/videos/%2E%2E/clip.mp4"},
    };
    // urls is captured by reference and has to outlive the requests, which it does because the
    // test waits for finished below. Ids not listed in it, such as 5555, are answered with status
    // 500.
    m_server->route("POST", "/api/videofile", [&urls](const HttpRequestRecord& request) {
        const int id = QJsonDocument::fromJson(request.body).object().value("videofileID").toInt();
        const auto found = urls.find(id);
        return found == urls.end() ? HttpReply::withStatus(500) : HttpReply::json(videoFileAnswer(found->second));
    });

    LogCapture logs;
    auto mover = makeMover();
    QSignalSpy finished(mover.get(), &PredownloadToVideoFileIdMover::finished);
    mover->run({record(1, 1234), record(2, 3000), record(99, 9900), record(4, 4444), record(5, 5555),
                record(6, 6666), record(7, 7777)});
    QVERIFY(finished.wait(10000));
    // Seven records, yet the signal comes once, for the run as a whole.
    QCOMPARE(finished.size(), 1);

    // One request at a time, only for the records that got as far as asking.
    QList<int> asked;
    for (const HttpRequestRecord& request : m_server->requests("POST", "/api/videofile"))
        asked.append(QJsonDocument::fromJson(request.body).object().value("videofileID").toInt());
    // 3000, 9900 and 4444 are absent because those records are settled without the server. The
    // others appear in the order of the records.
    QCOMPARE(asked, (QList<int>{1234, 5555, 6666, 7777}));

    QStringList folders = QDir(root()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    folders.sort();
    QCOMPARE(folders, (QStringList{"1234", "3000", "Stelvio"}));
    QFile renamed(root() + "/1234/v_0.dat");
    QVERIFY(renamed.open(QIODevice::ReadOnly));
    // The content shows that 1234 is the former Alpe Route folder and not a new one.
    QCOMPARE(renamed.readAll(), QByteArray("Alpe Route"));

    const QString category = QStringLiteral("velorinox.util");
    QVERIFY(logs.contains(QtDebugMsg, category, "skipping cause exists \"Ride 2\" 3000"));
    QVERIFY(logs.contains(QtWarningMsg, category, "Ride with id 99 and name Ride 99 is unknown"));
    QVERIFY(logs.contains(QtWarningMsg, category, "Ride with id 4 and name Ride 4 has no video file with id 4444"));
    QVERIFY(logs.contains(QtWarningMsg, category, "Unable to get video information for predownload for Ride 5"));
    QVERIFY(logs.contains(QtWarningMsg, category, "Unable to rename [Missing Folder] to [6666]"));
    QVERIFY(logs.contains(QtWarningMsg, category, "Unable to rename the download of video 7777"));
    // The first URL has a query with a signature, and no part of that may reach a log message.
    for (const LogCapture::Entry& entry : logs.entries())
        QVERIFY2(!entry.message.contains("secret"), qPrintable(entry.message));
}

// The folder column is what the URL's last folder decodes to, and the test creates it on disk. A
// refusal therefore can't be explained by a missing folder and must come from the name.
void LegacyFolderMoverTest::renamesOnlyToPlainFolderNames_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("renamed");
    QTest::newRow("decoded last folder") << "https://cdn.example/v/Alpe%20Route/clip.mp4" << "Alpe Route" << true;
    QTest::newRow("non-ASCII name") << "https://cdn.example/v/Caf%C3%A9/clip.mp4" << "Café" << true;
    QTest::newRow("parent folder") << "https://cdn.example/v/../clip.mp4" << ".." << false;
    QTest::newRow("encoded parent folder") << "https://cdn.example/v/%2e%2e/clip.mp4" << ".." << false;
    QTest::newRow("this folder") << "https://cdn.example/v/./clip.mp4" << "." << false;
    QTest::newRow("encoded separator") << "https://cdn.example/v/a%2Fb/clip.mp4" << "a/b" << false;
    QTest::newRow("encoded backslash") << "https://cdn.example/v/a%5Cb/clip.mp4" << "a\\b" << false;
    // With no folder in the path the name is empty, and base plus an empty name would be the base
    // folder itself.
    QTest::newRow("file at the top") << "https://cdn.example/clip.mp4" << "" << false;
    QTest::newRow("no URL") << "" << "" << false;
}

void LegacyFolderMoverTest::renamesOnlyToPlainFolderNames()
{
    QFETCH(QString, url);
    QFETCH(QString, folder);
    QFETCH(bool, renamed);
    // One level below the root, so ".." leads to a place that the listings before and after can
    // watch. If base itself were renamed, that would show there too.
    const QString base = root() + "/inner";
    QVERIFY(QDir().mkpath(base + "/" + folder));
    const QStringList before = QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    LogCapture logs;
    const VideoInformation video =
        VideoInformation::fromVideoFile(1234, 1920, "h264", 30.0, 8000, 1000, 100)
            .withSource(QUrl(url), 1920, {}, 1, {}, {});
    QCOMPARE(renameLegacyFolder(base, record(1, 1234), video), renamed);
    // The new name comes from the video file id, 1234, and is created next to the old one, so the
    // root's own listing is the same even after a successful rename.
    QCOMPARE(QFileInfo::exists(base + "/1234"), renamed);
    QCOMPARE(QDir(root()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // A refusal must leave at least one log entry, whatever its wording.
    if (!renamed)
        QVERIFY(!logs.entries().isEmpty());
}

QTEST_GUILESS_MAIN(LegacyFolderMoverTest)
#include "tst_legacyfoldermover.moc"
