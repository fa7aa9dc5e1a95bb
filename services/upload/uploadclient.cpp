/*
 * Holds what the upload clients share: building titles and form fields, reading progress and
 * Retry-After values, and following a network answer to its end. watchUploadAnswer ties the
 * lifetimes of answer and reply together, and settle later turns the finished answer into a
 * status, a failure or a failure with a waiting time. The reply may be deleted at any moment in
 * between, so it is held through a guarded pointer and tested before use.
 */
#include "services/upload/uploadclient.h"

#include "core/logging.h"

#include <QHttpPart>
#include <QLocale>
#include <QTimeZone>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace velorin::network {

QString uploadActivityTitle(const ActivitySummary& summary)
{
    if (summary.rideKind() != 1)
        return summary.rideName();
    const QString suffix = summary.hasWorkout() ? QStringLiteral(" - ") + summary.workoutName() : QString();
    // Both values go in through one arg call, so a "%2" inside a ride name is not taken for a
    // placeholder. Ride "Alpe" with workout "Tempo" gives "Velorinox - Alpe - Tempo".
    return QStringLiteral("Velorinox - %1%2").arg(summary.rideName(), suffix);
}

QHttpPart formFieldPart(const char* name, const QString& value)
{
    QHttpPart part;
    part.setRawHeader("Content-Disposition", QByteArrayLiteral("form-data; name=\"") + name + '"');
    part.setBody(value.toUtf8());
    return part;
}

int uploadPercent(qlonglong bytesSent, qlonglong bytesTotal)
{
    // Multiplying first keeps the fraction: 512 of 2048 bytes gives 25, while dividing first would
    // give 0.
    return bytesTotal <= 0 ? 0 : int(bytesSent * 100 / bytesTotal);
}

std::optional<int> parseRetryAfter(const QByteArray& header, util::time::TimestampType now)
{
    const QByteArray text = header.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const qlonglong seconds = text.toLongLong(&isNumber);
    if (isNumber) {
        if (seconds < 0)
            return std::nullopt;
        // A number beyond the range of int is capped, not wrapped.
        return int(std::min<qlonglong>(seconds, std::numeric_limits<int>::max()));
    }
    // The HTTP date ("Thu, 01 Jan 2026 00:02:00 GMT"), always in GMT and English.
    QDateTime date = QLocale::c().toDateTime(QString::fromLatin1(text), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    // The quoted GMT is matched as plain text, so the parsed value is in local time. This relabels
    // the same clock reading as UTC without shifting it.
    date.setTimeZone(QTimeZone::utc());
    if (!date.isValid())
        return std::nullopt;
    // With now at 00:01:30 and a header of 00:02:00 the result is 30; a date already past gives 0,
    // not a negative wait.
    const qint64 left = util::time::toDateTime(now).secsTo(date);
    return int(std::clamp<qint64>(left, 0, std::numeric_limits<int>::max()));
}

UploadClient::UploadClient(QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_clock(clock)
{
}

void UploadClient::watchUploadAnswer(QNetworkReply* answer, ThirdPartyActivityUploadReply* reply,
                                     UploadAnswerRule rule)
{
    connect(answer, &QNetworkReply::uploadProgress, reply, &ThirdPartyActivityUploadReply::setUploadProgress);
    // The deletion waits for the event loop, so settle, connected to the same signal further down,
    // can still read the answer.
    connect(answer, &QNetworkReply::finished, answer, &QObject::deleteLater);
    // A reply given up (the uploader's watchdog, or the uploader gone) ends its transfer:
    // left running, the service could still take the ride, and the next start would send it
    // a second time.
    const QPointer<QNetworkReply> transfer(answer);
    connect(reply, &QObject::destroyed, answer, [transfer](QObject* goneReply) {
        // The reply is half gone: its own slots must hear nothing of the abort.
        QObject::disconnect(transfer, nullptr, goneReply, nullptr);
        if (transfer && transfer->isRunning()) {
            qCInfo(lcNetworkUpload) << "Upload given up -- its transfer is aborted";
            transfer->abort();
        }
    });
    const QPointer<ThirdPartyActivityUploadReply> guarded(reply);
    connect(answer, &QNetworkReply::finished, this, [this, answer, guarded, rule = std::move(rule)] {
        settle(answer, guarded, rule);
    });
}

void UploadClient::settle(QNetworkReply* answer, ThirdPartyActivityUploadReply* reply, const UploadAnswerRule& rule)
{
    const int status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt clears guarded pointers before it emits destroyed, so the abort above arrives here with a
    // null reply. That is an expected end: it skips the warning, but the subclass hook still runs.
    if (!reply && answer->error() == QNetworkReply::OperationCanceledError) {
        onUploadAnswered(status);
        return;
    }
    if (answer->error() != QNetworkReply::NoError || !rule.passes(status)) {
        QByteArray body = answer->readAll();
        if (rule.bodyLimit >= 0)
            body.truncate(rule.bodyLimit);
        qCWarning(lcNetworkUpload) << rule.failureText << status << rule.bodyLabel << QString::fromUtf8(body);
        if (reply) {
            // The header is read for these two statuses only; with another status, or an
            // unreadable header, the reply fails without a waiting time.
            const std::optional<int> retryAfter = (status == 429 || status == 503)
                ? parseRetryAfter(answer->rawHeader("Retry-After"), m_clock.now())
                : std::nullopt;
            if (retryAfter)
                reply->setFailedWithRetryAfter(*retryAfter);
            else
                reply->setFailed();
        }
    } else if (reply) {
        reply->setStatusCode(status);
    }
    onUploadAnswered(status);
}

void UploadClient::onUploadAnswered(int /*status*/)
{
}

} // namespace velorin::network

#include "moc_uploadclient.cpp"
