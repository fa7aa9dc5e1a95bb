/*
 * Sends a ride as a multipart POST and tests the stored key with a GET, both to addresses built on
 * one base URL and signed by the base class. An upload enters through the base class's
 * uploadRide(), which calls buildUpload() only when a key is set, and its outcome reaches the
 * caller through the reply object. The connection test has no reply object and reports by signal.
 */
#include "services/upload/intervalsicuclient.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include <QHttpMultiPart>
#include <QNetworkReply>

namespace velorin::network {

IntervalsIcuClient::IntervalsIcuClient(NetworkAccessManager* networkAccessManager,
                                       services::VelorinAccountHandler* accountHandler, QObject* parent)
    : IntervalsIcuClient(networkAccessManager, accountHandler, intervalsIcuBaseUrl(), parent)
{
}

IntervalsIcuClient::IntervalsIcuClient(NetworkAccessManager* networkAccessManager,
                                       services::VelorinAccountHandler* accountHandler, QString baseUrl,
                                       QObject* parent, const util::time::Clock& clock)
    : ApiKeyUploadClient(networkAccessManager, accountHandler, UploadTarget::INTERVALS_ICU, parent, clock)
    , m_baseUrl(std::move(baseUrl))
{
}

QString IntervalsIcuClient::apiKey(const services::SavedUserProfile& profile) const
{
    return profile.intervalsIcuApiKey();
}

services::SavedUserProfile IntervalsIcuClient::withApiKey(const services::SavedUserProfile& profile,
                                                          const QString& key) const
{
    return profile.withIntervalsIcuApiKey(key);
}

void IntervalsIcuClient::buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary,
                                     const QString& title, const QString& description, const QByteArray& fileBytes)
{
    // Has no parent yet; it must stay alive until the request has been sent, as the network code
    // reads the parts from it.
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart file;
    file.setRawHeader("Content-Type", "application/octet-stream");
    // Each ride goes out under the same file name; the title and the description travel in their
    // own form fields.
    file.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"ride.fit\"");
    file.setBody(fileBytes);
    multiPart->append(file);
    multiPart->append(formFieldPart("name", title));
    multiPart->append(formFieldPart("description", description));
    // The same id for every upload of the activity lets the service spot a second one. An
    // activity that was never stored has no id of its own: "velorinox-0" would make the
    // service take every such upload for the first one.
    if (summary.id() > 0)
        multiPart->append(formFieldPart("external_id", QStringLiteral("velorinox-%1").arg(summary.id())));

    QNetworkRequest request{QUrl(activitiesUrl())};
    addAuthorization(request);
    QNetworkReply* answer = networkAccessManager()->postMultiPart(request, multiPart);
    // Ties the form's lifetime to the network reply: it is freed together with the reply and not
    // before.
    multiPart->setParent(answer);
    // The test given here accepts 200 and 201 only, so another success code such as 204 does not
    // pass it.
    watchUploadAnswer(answer, reply,
                      {"Intervals.icu upload failed, status code", "body", -1,
                       [](int status) { return status == 200 || status == 201; }});
}

void IntervalsIcuClient::testConnection()
{
    QNetworkRequest request{QUrl(athleteUrl())};
    addAuthorization(request);
    QNetworkReply* answer = networkAccessManager()->get(request);
    // With this as the context object, the handler is not run once the client is gone.
    connect(answer, &QNetworkReply::finished, this, [this, answer] {
        // Deferred, because the reply is still emitting its signal and is read below.
        answer->deleteLater();
        // Without an HTTP answer, as after a refused connection, the attribute is empty and the
        // status is 0.
        const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (answer->error() == QNetworkReply::NoError && status == 200) {
            emit testConnectionSucceeded();
            return;
        }
        // An answer can be free of network errors and still fail the test: a 204 is reported as
        // "HTTP status 204".
        const QString errorText = answer->error() != QNetworkReply::NoError
            ? answer->errorString()
            : QStringLiteral("HTTP status %1").arg(status);
        // At most 200 bytes of the body reach the log; the signal carries the error text alone.
        const QByteArray body = answer->read(200);
        qCWarning(lcNetworkUpload) << "Intervals.icu testConnection failed:" << errorText << "body (truncated):"
                                   << QString::fromUtf8(body);
        emit testConnectionFailed(errorText);
    });
}

} // namespace velorin::network

#include "moc_intervalsicuclient.cpp"
