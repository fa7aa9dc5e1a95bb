#pragma once

// What every upload client test stands on: a private home, the log, a manual clock, the
// fake services on 127.0.0.1 and a rider account whose credentials go to the credential
// store (its sealed file: no keyring answers in a test's home).

#include "core/compression.h"
#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/upload/intervalsicuclient.h"
#include "services/upload/stravaapiclient.h"
#include "services/upload/thirdpartyactivityuploadreply.h"
#include "services/upload/trainingpeaksclient.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace velorin::test {

// Dummy secrets: none may turn up in a log line or a file of the home.
inline const QString dummyClientSecret = QStringLiteral("0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c");
inline const QString dummyRefreshToken = QStringLiteral("dummyRefresh7Q2");
inline const QString dummyNewRefreshToken = QStringLiteral("dummyRefreshNew8R3");
inline const QString dummyAccessToken = QStringLiteral("dummyAccess5W9");
inline const QString dummyApiKey = QStringLiteral("dummyApiKey4K6");
inline const QString dummyCode = QStringLiteral("dummy/Code+9Z");
inline const QString dummyApiHeaderKey = QStringLiteral("dummyMakerKey3T1");

// Stands in for an activity's FIT file: the clients send it without reading it.
inline const QByteArray sampleFitBytes = QByteArray("\x0e\x10\x43\x08", 4) + QByteArray(".FIT") + QByteArray(300, '\x5a');

// The data of one gzip member as the services unpack it; empty when it is none.
inline QByteArray gunzip(const QByteArray& member)
{
    if (member.size() < 18 || !member.startsWith("\x1f\x8b"))
        return {};
    return util::inflateRaw(QByteArrayView(member).sliced(10), 1 << 20).value_or(QByteArray());
}

// A service that closes the connection without a word.
inline HttpReply droppedReply()
{
    HttpReply reply;
    reply.drop = true;
    return reply;
}

class UploadRig {
public:
    UploadRig()
    {
        QVERIFY(server.listen());
        qputenv(network::VelorinApiClient::overrideVariable, server.url(QStringLiteral("/")).toString().toUtf8());
        network::detail::resetApiBaseOverride();
        settings = std::make_unique<VelorinSettings>();
        credentials = std::make_unique<services::CredentialStore>(services::CredentialStore::defaultFolder());
        profiles = std::make_unique<services::ProfileSettings>(*credentials);
        apiClient = std::make_unique<network::VelorinApiClient>(
            false, *settings, [this]() -> const services::FullUserProfile& { return accounts->userProfile(); },
            nullptr, clock, dummyApiHeaderKey);
        accounts = std::make_unique<services::VelorinAccountHandler>(*apiClient, *profiles, *settings,
                                                                     services::SignInHandlerFactory{}, nullptr, clock);
        networkAccessManager = std::make_unique<network::NetworkAccessManager>(nullptr, clock);
    }

    ~UploadRig()
    {
        networkAccessManager.reset();
        accounts.reset();
        apiClient.reset();
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
    }

    static services::SavedUserProfile rider(const QString& stravaToken = {}, const QString& trainingPeaksToken = {},
                                            const QString& apiKey = {},
                                            const QString& email = QStringLiteral("rider@example.org"))
    {
        return services::SavedUserProfile(email, QStringLiteral("sub-1"), stravaToken, {}, {})
            .withTrainingPeaksRefreshToken(trainingPeaksToken)
            .withIntervalsIcuApiKey(apiKey);
    }

    // The rider as the account handler keeps them after a sign-in, saved to the store.
    void signIn(const services::SavedUserProfile& saved, int accountId = 7)
    {
        accounts->replaceUserProfile(services::FullUserProfile(
            services::ApiUserProfile(accountId, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, false),
            saved));
    }

    // The secrets found in a log line or in the clear in a file below the home.
    QStringList leakedSecrets(const QStringList& secrets) const
    {
        QStringList leaked;
        for (const QString& secret : secrets) {
            const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(secret));
            for (const LogCapture::Entry& entry : logs.entries()) {
                if (entry.message.contains(secret) || entry.message.contains(encoded))
                    leaked.append(secret + QStringLiteral(" in log: ") + entry.message);
            }
            QDirIterator files(environment.root(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                QFile file(files.next());
                if (file.open(QIODevice::ReadOnly) && file.readAll().contains(secret.toUtf8()))
                    leaked.append(secret + QStringLiteral(" in file ") + file.fileName());
            }
        }
        return leaked;
    }

    TempEnvironment environment;
    LogCapture logs;
    ManualClock clock;
    FakeHttpServer server;
    std::unique_ptr<VelorinSettings> settings;
    std::unique_ptr<services::CredentialStore> credentials;
    std::unique_ptr<services::ProfileSettings> profiles;
    std::unique_ptr<network::VelorinApiClient> apiClient;
    std::unique_ptr<services::VelorinAccountHandler> accounts;
    std::unique_ptr<network::NetworkAccessManager> networkAccessManager;
};

// Where the fake services take uploads.
inline const QString stravaUploadPath = QStringLiteral("/strava/uploads");
inline const QString trainingPeaksUploadPath = QStringLiteral("/trainingpeaks/file");
inline const QString intervalsIcuUploadPath = QStringLiteral("/api/v1/athlete/0/activities");

inline QString uploadPathOf(UploadTarget target)
{
    switch (target) {
    case UploadTarget::STRAVA:
        return stravaUploadPath;
    case UploadTarget::TRAINING_PEAKS:
        return trainingPeaksUploadPath;
    case UploadTarget::INTERVALS_ICU:
        return intervalsIcuUploadPath;
    default:
        return {};
    }
}

// The rider signed in with all three outside services connected; the token service hands
// out a fresh access token at every refresh.
inline void signInToAllServices(UploadRig& rig, FakeOAuthServer& oauth)
{
    rig.signIn(UploadRig::rider(dummyRefreshToken, dummyRefreshToken, dummyApiKey));
    oauth.setTokenReply(FakeOAuthServer::tokenAnswer({{QStringLiteral("refresh_token"), dummyRefreshToken},
                                                      {QStringLiteral("access_token"), dummyAccessToken},
                                                      {QStringLiteral("expires_at"), qint64(4102444800)},
                                                      {QStringLiteral("expires_in"), 21600}}));
}

// The real upload client of an outside service, that service being the fake one at
// 127.0.0.1 with its uploads at uploadPathOf(target).
inline std::unique_ptr<network::UploadClient> serviceClient(UploadRig& rig, FakeOAuthServer& oauth, UploadTarget target)
{
    network::OAuthClientConfig config;
    config.clientId = QStringLiteral("12345");
    config.clientSecret = dummyClientSecret;
    config.authorizeUrl = oauth.authorizeUrl();
    config.tokenUrl = oauth.tokenUrl();
    config.target = target;
    const QUrl uploadUrl = rig.server.url(uploadPathOf(target));
    switch (target) {
    case UploadTarget::STRAVA:
        return std::make_unique<network::StravaApiClient>(rig.networkAccessManager.get(), rig.accounts.get(), config,
                                                          uploadUrl, QStringLiteral("https://velorin.invalid"), nullptr,
                                                          ScriptedBrowser().opener(), rig.clock);
    case UploadTarget::TRAINING_PEAKS:
        return std::make_unique<network::TrainingPeaksClient>(rig.networkAccessManager.get(), rig.accounts.get(),
                                                              config, uploadUrl, nullptr, ScriptedBrowser().opener(),
                                                              rig.clock);
    default:
        return std::make_unique<network::IntervalsIcuClient>(rig.networkAccessManager.get(), rig.accounts.get(),
                                                             rig.server.url(QStringLiteral("/api/v1")).toString(),
                                                             nullptr, rig.clock);
    }
}

// The parts of a multipart/form-data body, in order: headers (names in lower case) and body.
struct FormPart {
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const
    {
        for (const auto& [key, value] : headers) {
            if (key == name)
                return value;
        }
        return {};
    }
    // The "name" of the Content-Disposition header.
    QByteArray name() const
    {
        const QByteArray disposition = header("content-disposition");
        const qsizetype start = disposition.indexOf("name=\"");
        if (start < 0)
            return {};
        const qsizetype end = disposition.indexOf('"', start + 6);
        return disposition.mid(start + 6, end - start - 6);
    }
};

// Asks for the upload and waits (a few seconds at most) for the reply's end.
template <typename Client>
std::unique_ptr<network::ThirdPartyActivityUploadReply> uploadAndWait(Client& client, const ActivitySummary& summary,
                                                                      const QString& description = {},
                                                                      const QByteArray& bytes = sampleFitBytes)
{
    std::unique_ptr<network::ThirdPartyActivityUploadReply> reply(client.uploadRide(summary, description, bytes));
    QSignalSpy finished(reply.get(), &network::ThirdPartyActivityUploadReply::finished);
    if (!finished.wait(5000) && finished.isEmpty())
        qWarning("upload reply did not finish");
    return reply;
}

inline QList<FormPart> formParts(const HttpRequestRecord& request)
{
    const QByteArray type = request.header("content-type");
    const qsizetype at = type.indexOf("boundary=");
    if (at < 0)
        return {};
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<FormPart> parts;
    qsizetype position = request.body.indexOf(delimiter);
    while (position >= 0) {
        const qsizetype start = position + delimiter.size();
        if (request.body.mid(start, 2) == "--")
            break;
        const qsizetype next = request.body.indexOf(delimiter, start);
        if (next < 0)
            break;
        // Between "\r\n" after the delimiter and "\r\n" before the next one.
        const QByteArray chunk = request.body.mid(start + 2, next - start - 4);
        const qsizetype headerEnd = chunk.indexOf("\r\n\r\n");
        FormPart part;
        for (const QByteArray& line : chunk.left(headerEnd).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0)
                part.headers.append({line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed()});
        }
        part.body = chunk.mid(headerEnd + 4);
        parts.append(part);
        position = next;
    }
    return parts;
}

// The FIT bytes an outside service received in an upload request, unpacked as that service
// unpacks them: Strava's gzip member, TrainingPeaks' Base64 of one, intervals.icu's file as is.
inline QByteArray receivedFitBytes(const HttpRequestRecord& request)
{
    if (request.path == trainingPeaksUploadPath) {
        const QJsonObject document = QJsonDocument::fromJson(request.body).object();
        return gunzip(QByteArray::fromBase64(document.value(QStringLiteral("Data")).toString().toLatin1(),
                                             QByteArray::AbortOnBase64DecodingErrors));
    }
    for (const FormPart& part : formParts(request)) {
        if (part.name() == "file")
            return request.path == stravaUploadPath ? gunzip(part.body) : part.body;
    }
    return {};
}

} // namespace velorin::test
