/*
 * Wires a real API client and, on request, a real pre-download manager to fakes that a test can
 * script. The constructor prepares the store, the server and the client; makeManager() must run
 * before receiveList(), which needs a manager to ask. The client and the manager read the profile
 * through callbacks into the rig, and the manager reads the web rides the same way, so a test
 * changes what they see by changing the rig's members. Log entries are collected on the side for
 * tests to inspect.
 */
#pragma once

// A pre-download manager on the fake web service, with scripted downloads, a manual
// clock, a private settings store and a download root of its own.

#include "core/errorreporting.h"
#include "core/velorinsettings.h"
#include "services/userprofile.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakepredownloadjob.h"
#include "tests/support/fakevolumes.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "video/downloadfolders.h"
#include "video/predownloadmanager.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <map>
#include <memory>
#include <vector>

namespace velorin::test {

class PreDownloadManagerRig {
public:
    static constexpr int accountId = 42;
    // The number here is accountId written out; the two must change together.
    static constexpr char listPath[] = "/api/download/42";
    static constexpr char addPath[] = "/api/download";
    static constexpr char otherComputer[] = "0123456789abcdef0123456789abcdef";

    PreDownloadManagerRig()
    {
        environment = std::make_unique<TempEnvironment>();
        settings = std::make_unique<VelorinSettings>();
        // Chopping the two characters "/x" leaves the path of "Download" itself, which becomes
        // root().
        settings->preDownload().setDownloadFolder(environment->filePath(QStringLiteral("Download/x")).chopped(2));
        QDir().mkpath(root());
        m_listening = api.listen();
        // The server must be listening first, because its address goes into the variable; the
        // variable and the reset come before the client is made, so that it is pointed at the
        // fake.
        qputenv(network::VelorinApiClient::overrideVariable, api.url(QStringLiteral("/")).toString().toUtf8());
        network::detail::resetApiBaseOverride();
        client = std::make_unique<network::VelorinApiClient>(
            false, *settings, [this]() -> const services::FullUserProfile& { return profile; }, nullptr, clock,
            QStringLiteral("test-key"));
        // The client's callback returns a reference to the `profile` member, so this later
        // assignment reaches it although the client already exists.
        setProfile(accountId, 5);
        util::detail::resetErrorPipeline();
        // The sink captures the rig, which is why the destructor resets the pipeline before the
        // lists it appends to are gone.
        util::addLogEntrySink(5, [this](const QJsonObject& entry) {
            logEvents.append(entry.value(QStringLiteral("logEntry")).toString());
            logEventObjects.append(entry);
        });
        api.route("POST", QString::fromLatin1(addPath), HttpReply::json(QByteArray("{}")));
        api.setFallback([](const HttpRequestRecord& request) {
            // Every removal goes through unless a test routes its own answer.
            if (request.method == "POST" && request.path.endsWith(QLatin1String("/delete")))
                return HttpReply::json(QByteArray("{}"));
            return HttpReply::withStatus(404);
        });
        // Until a test serves rows of its own, a fetch gets a well-formed empty list instead of
        // the fallback's 404.
        serveList({});
    }

    ~PreDownloadManagerRig()
    {
        // The manager holds a reference to the client, so it goes first. The environment variable
        // is process-wide and is removed so that the next rig or test does not inherit this
        // server's address.
        manager.reset();
        client.reset();
        util::detail::resetErrorPipeline();
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
    }

    // Worth checking at the start of a test: a failed listen() in the constructor is only
    // remembered, not reported.
    bool isValid() const { return environment->isValid() && m_listening; }
    QString root() const { return settings->preDownload().downloadFolder(); }
    QString folder(int videoFileId) const { return root() + QStringLiteral("/%1").arg(videoFileId); }
    QString thisComputer() const { return settings->clientId(); }

    // Assigns in place and emits nothing: the client and the manager meet the new values the next
    // time they call their callbacks. The list's path stays that of account 42 whatever id is
    // given.
    void setProfile(int userId, int downloadLimit, bool enabled = true)
    {
        profile = services::FullUserProfile(
            services::ApiUserProfile(userId, QStringLiteral("Rider"), {}, enabled, false, {}, 1, 200, 0, false,
                                     downloadLimit, false),
            services::SavedUserProfile());
    }

    // An empty factory means the scripted jobs. A second call builds the new manager before the
    // old one is destroyed, and references returned earlier then dangle; the settings, folders and
    // served list carry over, which lets a test play a restart.
    video::PreDownloadManager& makeManager(video::PreDownloadJobFactory factory = {})
    {
        manager = std::make_unique<video::PreDownloadManager>(
            *client, [this]() -> const services::FullUserProfile& { return profile; },
            video::PreDownloadManager::WebRides{
                [this](int rideId) {
                    // An unknown id yields a default-constructed ride rather than an error.
                    const auto found = webRides.find(rideId);
                    return found == webRides.end() ? RealLifeVideo() : found->second;
                },
                [this] {
                    std::vector<RealLifeVideo> rides;
                    // The map is ordered, so rides come in ascending id whatever order they were
                    // added in.
                    for (const auto& [id, ride] : webRides)
                        rides.push_back(ride);
                    return rides;
                }},
            *settings, factory ? std::move(factory) : jobs.factory(), nullptr, clock, volumes);
        return *manager;
    }

    // A row of the service's list; on this computer unless another is named.
    model::PreDownload row(int rideId, int videoFileId, bool shared = false, const QString& computer = {}) const
    {
        // The record's own id derives from the ride alone: ride 7 gives 700, and two videos of
        // ride 7 share it. An empty computer name is replaced by this one's, so it cannot produce
        // a row without a computer.
        return model::PreDownload(rideId * 100, rideId, QStringLiteral("Ride %1").arg(rideId), videoFileId, shared,
                                  computer.isEmpty() ? thisComputer() : computer);
    }

    static QByteArray listBody(const std::vector<model::PreDownload>& rows)
    {
        QJsonArray array;
        for (const model::PreDownload& row : rows) {
            // `shared` travels as the number 1 or 0, not as a JSON boolean.
            array.append(QJsonObject{{"downloadedRideID", row.downloadedRideId()},
                                     {"rideID", row.rideId()},
                                     {"rideName", row.rideName()},
                                     {"videoFileID", row.videoFileId()},
                                     {"computerID", row.computerId()},
                                     {"shared", row.isShared() ? 1 : 0}});
        }
        return QJsonDocument(QJsonObject{{"downloadedRides", array}}).toJson();
    }

    void serveList(const std::vector<model::PreDownload>& rows)
    {
        api.route("GET", QString::fromLatin1(listPath), HttpReply::json(listBody(rows)));
    }

    // Serves the rows and has the manager fetch them; false when no answer arrived.
    bool receiveList(const std::vector<model::PreDownload>& rows)
    {
        serveList(rows);
        // The spy exists before the request so that no signal is missed. wait() only reports
        // signals arriving while it waits, hence the second check for one emitted during the
        // request itself.
        QSignalSpy changed(manager.get(), &video::PreDownloadManager::preDownloadsChanged);
        manager->requestCurrentDownloadsFromApi();
        return changed.wait(5000) || !changed.isEmpty();
    }

    int listRequests() const { return int(api.requests("GET", QString::fromLatin1(listPath)).size()); }

    // A web ride offering the videos, each of the size in bytes; "Ride <id>" without a name.
    static RealLifeVideo ride(int rideId, const std::vector<std::pair<int, qint64>>& videos, const QString& name = {})
    {
        RideInformation information(QStringLiteral("web.vlrt"),
                                    name.isEmpty() ? QStringLiteral("Ride %1").arg(rideId) : name, {}, RideTypeWeb);
        information.id = rideId;
        std::vector<VideoInformation> videoInformations;
        for (const auto& [videoFileId, size] : videos)
            videoInformations.push_back(VideoInformation::fromVideoFile(videoFileId, 1280, "h264", 30.0, 4000, size, 100));
        return RealLifeVideo(information, std::move(videoInformations), {}, {DistanceMappingEntry(0.0, 0, 0.1)},
                             Profile(), {}, {}, {});
    }

    RealLifeVideo addWebRide(int rideId, int videoFileId, qint64 size = 5 * 1048576)
    {
        // Adding an id again replaces the earlier ride. Nothing is signalled, but a manager made
        // before this call finds the ride at its next lookup. The default size is 5 MiB, 5242880
        // bytes.
        const RealLifeVideo added = ride(rideId, {{videoFileId, size}});
        webRides[rideId] = added;
        return added;
    }

    // Files in a video's folder, the folder made when missing.
    void writeFiles(int videoFileId, const QStringList& names) const
    {
        // Each file holds 64 bytes whatever size the ride declares, and an existing file of that
        // name is overwritten.
        QDir().mkpath(folder(videoFileId));
        for (const QString& name : names) {
            QFile file(folder(videoFileId) + "/" + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(64, 'x'));
        }
    }

    void writeSegments(int videoFileId, const QList<int>& segments) const
    {
        // Gaps are allowed: segments 0 and 2 give video.mp4_0.dat and video.mp4_2.dat, with
        // nothing for 1.
        QStringList names;
        for (int segment : segments)
            names.append(QStringLiteral("video.mp4_%1.dat").arg(segment));
        writeFiles(videoFileId, names);
    }

    void writeOwners(int videoFileId, const QByteArray& content) const
    {
        // The content is written exactly as given, replacing what was there, so a test can also
        // store malformed text.
        QDir().mkpath(folder(videoFileId));
        QFile file(folder(videoFileId) + "/.velorinox-owners");
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }

    // Members are destroyed in reverse order, so the temporary home outlasts the settings and
    // everything else that may use its files.
    std::unique_ptr<TempEnvironment> environment;
    std::unique_ptr<VelorinSettings> settings;
    FakeHttpServer api;
    ManualClock clock;
    FakeVolumes volumes;
    std::unique_ptr<network::VelorinApiClient> client;
    services::FullUserProfile profile;
    std::map<int, RealLifeVideo> webRides;
    FakePreDownloadJobs jobs;
    // The texts of the log events sent, and the events themselves.
    QStringList logEvents;
    QList<QJsonObject> logEventObjects;
    std::unique_ptr<video::PreDownloadManager> manager;

private:
    bool m_listening = false;
};

} // namespace velorin::test
