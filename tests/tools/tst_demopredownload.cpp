// The demo's ride to pre-download, downloaded to its end by the program's own pre-download
// manager and downloaders against the demo service on 127.0.0.1, as the details pane shows it.

#include "tools/demo-service/demoservice.h"

#include "core/messagedialogs.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/common/backendservices.h"
#include "importer/ridemanager.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/tools/demorideraccount.h"
#include "video/predownloadjob.h"
#include "video/predownloadmanager.h"
#include "video/videoprober.h"
#include "video/videourlchooser.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <optional>

using velorin::demo::DemoService;

namespace {

constexpr int preDownloadRideId = 5;
constexpr int networkBoundMs = 30000;

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(size);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The demo service with the video of its ride to pre-download, and the program's services
// of the signed-in demo rider pointed at it, in a home of their own. The home outlives the
// program's services, so a test can start them again on what the last ones left.
class DemoDownloadRig {
public:
    DemoDownloadRig()
        : m_service(controlFileKey())
    {
        m_listening = m_service.listen();
        m_api.emplace(m_service);
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            boxes.append(box.title);
            return std::nullopt;
        });
        m_settings.preDownload().setDownloadFolder(m_environment.filePath(QStringLiteral("Downloads")));
    }

    ~DemoDownloadRig()
    {
        stopProgram();
        MessageDialogs::setResponder({});
    }

    static QByteArray controlFileKey() { return QByteArray(velorin::importer::VlrtFileParser::keyLength, '\x5a'); }

    bool isValid() const { return m_listening && m_environment.isValid() && m_videos.isValid(); }
    QString downloadRoot() const { return m_settings.preDownload().downloadFolder(); }

    // The ride's video as the service serves it, of that many bytes.
    bool putVideo(qsizetype size)
    {
        const auto videos = DemoService::videos();
        const auto found = std::find_if(videos.begin(), videos.end(), [](const velorin::demo::DemoVideo& video) {
            return video.rideId == preDownloadRideId;
        });
        if (found == videos.end())
            return false;
        QFile file(QDir(m_videos.path()).filePath(found->fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(randomBytes(size)) != size)
            return false;
        file.close();
        m_service.setVideoFolder(m_videos.path());
        return true;
    }

    // The program's services, signed in, with the catalogue imported (from the cache of an
    // earlier start when there is one); the routes of the first answer.
    std::vector<RealLifeVideo> startProgram()
    {
        stopProgram();
        m_account = std::make_unique<velorin::test::DemoRiderAccount>(m_settings, m_clock);
        if (!m_account->signIn(networkBoundMs))
            return {};

        m_network = std::make_unique<velorin::network::NetworkAccessManager>(nullptr, m_clock);
        velorin::importer::WebRideImporter::Options options;
        options.descriptionsArchiveUrl = m_service.baseUrl().resolved(QUrl(QStringLiteral("/desc_data.zip")));
        options.controlFileKey = controlFileKey();
        const QString cacheFolder = m_environment.cacheHome() + QStringLiteral("/velorinox");
        m_importer = std::make_unique<velorin::importer::WebRideImporter>(m_account->handler(), m_account->client(),
            m_settings, m_network.get(), cacheFolder, options, nullptr, m_clock);
        m_rides = std::make_unique<velorin::util::RideManager>(cacheFolder, m_importer.get(), &m_settings, nullptr,
                                                                &velorin::video::probeVideoFile);

        // As the program makes them: each download asks the manager whether a ride is on disk.
        auto chooserFactory = [this]() -> std::unique_ptr<velorin::network::AbstractVideoUrlChooser> {
            return std::make_unique<velorin::network::VideoUrlChooser>(
                &m_account->client(), m_manager.get(), &m_settings, nullptr, m_clock);
        };
        velorin::util::RideManager* rides = m_rides.get();
        m_manager = std::make_unique<velorin::video::PreDownloadManager>(
            m_account->client(),
            [this]() -> const velorin::services::FullUserProfile& { return m_account->handler().userProfile(); },
            velorin::video::PreDownloadManager::WebRides {
                [rides](int rideId) { return rides->findWebRide(rideId); }, [rides] { return rides->webRides(); } },
            m_settings, velorin::video::preDownloaderFactory(chooserFactory, m_network.get(), m_volumes, m_clock),
            nullptr, m_clock, m_volumes);
        QObject::connect(rides, &velorin::util::RideManager::webRidesChanged, m_manager.get(),
                         &velorin::video::PreDownloadManager::onWebRidesChanged);

        // The sign-in's order: the pre-downloads first, then the catalogue.
        QSignalSpy listed(m_manager.get(), &velorin::video::PreDownloadManager::preDownloadsChanged);
        m_manager->onUserLoggedIn();
        QSignalSpy imported(m_importer.get(), &velorin::importer::WebRideImporter::allRlvsImported);
        m_revalidated = std::make_unique<QSignalSpy>(m_importer.get(),
                                                     &velorin::importer::WebRideImporter::webRidesRevalidated);
        m_rides->importWebRides();
        m_clock.advanceMs(100);
        if (!listed.wait(networkBoundMs) || !m_manager->isPreDownloadListReceived())
            return {};
        if (imported.isEmpty() && !imported.wait(networkBoundMs))
            return {};

        velorin::dadozarev::BackendServices services;
        services.settings = &m_settings;
        services.apiClient = &m_account->client();
        services.accountHandler = &m_account->handler();
        services.preDownloads = m_manager.get();
        services.webRideImporter = m_importer.get();
        services.clock = &m_clock;
        services.rideManager = m_rides.get();
        m_details = std::make_unique<velorin::dadozarev::VideoDetailsBackend>(services);
        return imported.first().first().value<std::vector<RealLifeVideo>>();
    }

    void stopProgram()
    {
        m_details.reset();
        m_manager.reset();
        m_revalidated.reset();
        m_rides.reset();
        m_importer.reset();
        m_network.reset();
        m_account.reset();
    }

    // The ride as the catalogue lists it now.
    RealLifeVideo webRide(int rideId) const { return m_rides->findWebRide(rideId); }
    // The live answer has been compared with the cached one shown first.
    bool waitForRevalidation() { return !m_revalidated->isEmpty() || m_revalidated->wait(networkBoundMs); }

    velorin::video::PreDownloadManager& manager() { return *m_manager; }
    velorin::dadozarev::VideoDetailsBackend& details() { return *m_details; }

    // The segment files in the folder of the video file.
    int segmentFilesOf(int videoFileId) const
    {
        const QDir folder(QDir(downloadRoot()).filePath(QString::number(videoFileId)));
        return int(folder.entryList({QStringLiteral("*.dat")}, QDir::Files).size());
    }

    // The titles of the boxes that came up, each closed at once.
    QStringList boxes;

private:
    velorin::test::TempEnvironment m_environment;
    QTemporaryDir m_videos;
    velorin::test::ManualClock m_clock;
    velorin::test::FakeVolumes m_volumes;
    DemoService m_service;
    bool m_listening = false;
    std::optional<velorin::test::ApiPointedAt> m_api;
    VelorinSettings m_settings;
    std::unique_ptr<velorin::test::DemoRiderAccount> m_account;
    std::unique_ptr<velorin::network::NetworkAccessManager> m_network;
    std::unique_ptr<velorin::importer::WebRideImporter> m_importer;
    std::unique_ptr<velorin::util::RideManager> m_rides;
    std::unique_ptr<QSignalSpy> m_revalidated;
    std::unique_ptr<velorin::video::PreDownloadManager> m_manager;
    std::unique_ptr<velorin::dadozarev::VideoDetailsBackend> m_details;
};

// The pre-download row as the page shows it: read again at each change the pane reports.
class ShownRow {
public:
    explicit ShownRow(velorin::dadozarev::VideoDetailsBackend& details)
        : m_details(details)
    {
        readState();
        readProgress();
        QObject::connect(&details, &velorin::dadozarev::VideoDetailsBackend::downloadStateChanged, &m_context,
                         [this] { readState(); });
        QObject::connect(&details, &velorin::dadozarev::VideoDetailsBackend::progressChanged, &m_context,
                         [this] { readProgress(); });
    }

    QString state;
    bool barShown = false;
    QString progress;

    // "<state>" and, while the bar shows, " <progress>".
    QString text() const { return barShown ? state + QLatin1Char(' ') + progress : state; }

private:
    void readState()
    {
        state = m_details.downloadStateText();
        barShown = m_details.pauseResumeVisible();
    }
    void readProgress() { progress = m_details.progressText(); }

    velorin::dadozarev::VideoDetailsBackend& m_details;
    QObject m_context;
};

// The rider starts the download of the ride shown in the pane, which runs to its end: no box
// comes up, the manager reports it finished and the ride's row is stored.
void downloadToTheEnd(DemoDownloadRig& rig, const RealLifeVideo& ride)
{
    QSignalSpy finished(&rig.manager(), &velorin::video::PreDownloadManager::finished);
    rig.details().onDownloadButtonClicked();
    QVERIFY2(rig.boxes.isEmpty(), qPrintable(rig.boxes.join(u", ")));
    QVERIFY(finished.wait(networkBoundMs));
    QCOMPARE(finished.first().at(1).toBool(), true);
    QTRY_VERIFY_WITH_TIMEOUT(rig.manager().hasPreDownload(ride), networkBoundMs);
}

} // namespace

class DemoPreDownloadTest : public QObject {
    Q_OBJECT

private slots:
    void finishedDownloadShowsAsDownloaded_data();
    void finishedDownloadShowsAsDownloaded();
    void downloadFromTheCachedCatalogueShowsAsDownloaded_data();
    void downloadFromTheCachedCatalogueShowsAsDownloaded();
};

void DemoPreDownloadTest::finishedDownloadShowsAsDownloaded_data()
{
    // The service lists the size in kB of 1000 bytes, rounded down; segments are of 1 MiB.
    QTest::addColumn<qsizetype>("videoBytes");
    QTest::addColumn<int>("segments");
    QTest::newRow("well inside the fifth MiB") << qsizetype(4 * 1048576 + 300000) << 5;
    QTest::newRow("less than a kB into the fifth MiB") << qsizetype(4 * 1048576 + 500) << 5;
    QTest::newRow("exactly 5 MiB") << qsizetype(5 * 1048576) << 5;
}

void DemoPreDownloadTest::finishedDownloadShowsAsDownloaded()
{
    QFETCH(qsizetype, videoBytes);
    QFETCH(int, segments);
    DemoDownloadRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.putVideo(videoBytes));
    QVERIFY(!rig.startProgram().empty());
    const RealLifeVideo ride = rig.webRide(preDownloadRideId);
    QVERIFY(ride.isValid());
    const int videoFileId = ride.videoInformations().front().videoFileId();

    velorin::dadozarev::VideoDetailsBackend& details = rig.details();
    details.setRlv(ride);
    ShownRow shown(details);
    QVERIFY(details.downloadButtonVisible());
    downloadToTheEnd(rig, ride);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rig.segmentFilesOf(videoFileId), segments);
    QCOMPARE(shown.text(), QStringLiteral("Downloaded"));
}

void DemoPreDownloadTest::downloadFromTheCachedCatalogueShowsAsDownloaded_data()
{
    // The video the previous start's catalogue listed, and the one the service has now.
    QTest::addColumn<qsizetype>("previousBytes");
    QTest::addColumn<qsizetype>("videoBytes");
    QTest::newRow("the same video") << qsizetype(4 * 1048576 + 300000) << qsizetype(4 * 1048576 + 300000);
    QTest::newRow("made again, a segment longer") << qsizetype(3 * 1048576 + 300000) << qsizetype(4 * 1048576 + 300000);
    QTest::newRow("made again, a segment shorter") << qsizetype(5 * 1048576 + 300000) << qsizetype(4 * 1048576 + 300000);
}

void DemoPreDownloadTest::downloadFromTheCachedCatalogueShowsAsDownloaded()
{
    QFETCH(qsizetype, previousBytes);
    QFETCH(qsizetype, videoBytes);
    const auto rideIn = [](const std::vector<RealLifeVideo>& routes) {
        const auto found = std::find_if(routes.begin(), routes.end(),
                                        [](const RealLifeVideo& route) { return route.id() == preDownloadRideId; });
        return found == routes.end() ? RealLifeVideo() : *found;
    };
    DemoDownloadRig rig;
    QVERIFY(rig.isValid());
    QVERIFY(rig.putVideo(previousBytes));
    QVERIFY(!rig.startProgram().empty());
    rig.stopProgram();

    // The next start shows the catalogue of the previous one at once; the rider downloads
    // the ride from it while the live catalogue is on its way.
    QVERIFY(rig.putVideo(videoBytes));
    const RealLifeVideo cached = rideIn(rig.startProgram());
    QVERIFY(cached.isValid());
    QCOMPARE(cached.videoInformations().front().fileSize(), qint64(previousBytes / 1000 * 1000));
    const int videoFileId = cached.videoInformations().front().videoFileId();
    velorin::dadozarev::VideoDetailsBackend& details = rig.details();
    details.setRlv(cached);
    ShownRow shown(details);
    downloadToTheEnd(rig, cached);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(rig.segmentFilesOf(videoFileId), int((videoBytes + 1048575) / 1048576));

    // Whichever came first, the end of the download or the live catalogue, the row says
    // what is on disk once both have come; and so it does for the route the list has now.
    QVERIFY(rig.waitForRevalidation());
    QCOMPARE(rig.webRide(preDownloadRideId).videoInformations().front().fileSize(), qint64(videoBytes / 1000 * 1000));
    QCOMPARE(shown.text(), QStringLiteral("Downloaded"));
    details.setRlv(rig.webRide(preDownloadRideId));
    QCOMPARE(shown.text(), QStringLiteral("Downloaded"));

    // As a start from the cache shows it.
    rig.stopProgram();
    const RealLifeVideo restarted = rideIn(rig.startProgram());
    QVERIFY(restarted.isValid());
    rig.details().setRlv(restarted);
    ShownRow shownAgain(rig.details());
    QCOMPARE(shownAgain.text(), QStringLiteral("Downloaded"));
    QVERIFY(rig.waitForRevalidation());
    QCOMPARE(shownAgain.text(), QStringLiteral("Downloaded"));
}

QTEST_MAIN(DemoPreDownloadTest)

#include "tst_demopredownload.moc"
