/*
 * Follows one transfer from wrapping to its end, noting when headers arrive and how many bytes
 * have come. At the end it fixes time and status, lets the subclass handle the outcome and only
 * then tells listeners. A transfer deleted early by others takes the abandoned path instead.
 */
#include "core/networkreply.h"

#include "core/clock.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QJsonParseError>
#include <QMetaObject>
#include <QNetworkReply>

namespace velorin::network {

// Timing starts when the transfer is wrapped and uses the steady clock, so a change of the system
// time does not distort it.
NetworkReply::NetworkReply(QNetworkReply* reply)
    : m_reply(reply)
    , m_startTicks(util::time::toTicks(util::time::steadyNow()))
{
    if (!reply) {
        // Nobody can be connected while the constructor runs, so the signal is queued; with this
        // object as context it is dropped if the object is deleted first.
        QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
        return;
    }
    connect(reply, &QNetworkReply::finished, this, &NetworkReply::onTransferFinished);
    connect(reply, &QObject::destroyed, this, &NetworkReply::onTransferDestroyed);
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
        // The signal can come more than once for a transfer; only the first arrival counts as the
        // server's answer time.
        if (m_headersAtMs < 0)
            m_headersAtMs = elapsedMs();
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        m_bytesReceived = received;
        m_bytesTotal = total;
    });
}

NetworkReply::~NetworkReply()
{
    // The transfer goes with us; that is no abandonment.
    m_isFinished = true;
    if (m_reply) {
        // Cut before the delete, so that the transfer's destroyed signal does not call into an
        // object that is itself being destroyed.
        disconnect(m_reply, nullptr, this, nullptr);
        delete m_reply.data();
    }
}

// Meaningful only once the transfer has finished: until then the stored status is 0 and this
// returns true.
bool NetworkReply::hasFailed() const
{
    return !m_reply || m_reply->error() != QNetworkReply::NoError || !isSuccessStatus();
}

qint64 NetworkReply::elapsedMs() const
{
    return (util::time::toTicks(util::time::steadyNow()) - m_startTicks) / util::time::ticksPerMillisecond;
}

void NetworkReply::onTransferFinished()
{
    m_finishedAtMs = elapsedMs();
    m_httpStatus = m_reply ? m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    const bool succeeded = m_reply && m_reply->error() == QNetworkReply::NoError
        && ((m_httpStatus >= 200 && m_httpStatus <= 299) || m_httpStatus == 304);
    // The subclass runs before the flag is set and finished is emitted, so listeners find its
    // results ready, while isFinished still returns false inside the handler.
    if (succeeded)
        handleSuccess();
    else
        handleFailure();
    m_isFinished = true;
    emit finished();
}

void NetworkReply::onTransferDestroyed()
{
    m_reply = nullptr;
    // A transfer deleted after its normal end is ordinary cleanup and stays silent.
    if (m_isFinished)
        return;
    m_isFinished = true;
    emit abandoned();
}

void NetworkReply::abort()
{
    if (m_reply)
        m_reply->abort();
}

void NetworkReply::handleSuccess()
{
}

void NetworkReply::handleFailure()
{
    const QString url = m_reply ? urlForLog(m_reply->url()) : QString();
    // The status can be a good one here, such as 200 when the connection broke in the middle of
    // the body.
    if (m_httpStatus > 0)
        qCDebug(lcNetwork) << "Request to" << url << "failed" << QStringLiteral("with status code %1").arg(m_httpStatus);
    else
        qCDebug(lcNetwork) << "Request to" << url << "failed";
}

QJsonDocument NetworkReply::readJson(QJsonParseError* error)
{
    if (!m_reply)
        return {};
    const QByteArray body = m_reply->readAll();
    // The error record is not written on this path, so a caller that inspects it must initialise
    // it first.
    if (body.isEmpty())
        return {};
    return QJsonDocument::fromJson(body, error);
}

// While the transfer is still running, the time elapsed so far stands in for the total.
QString NetworkReply::timingText() const
{
    return timingText(m_headersAtMs, m_finishedAtMs >= 0 ? m_finishedAtMs : elapsedMs(), m_bytesReceived,
                      m_bytesTotal);
}

QString NetworkReply::timingText(qint64 headersAtMs, qint64 totalMs, qint64 bytesReceived, qint64 bytesTotal)
{
    // With headers at 1200 ms and a total of 5600 ms this gives "server 1.2s, download 4.4s".
    QString text = headersAtMs < 0
        ? QStringLiteral("no response headers after %1s").arg(double(totalMs) / 1000.0, 0, 'f', 1)
        : QStringLiteral("server %1s, download %2s")
              .arg(double(headersAtMs) / 1000.0, 0, 'f', 1)
              .arg(double(totalMs - headersAtMs) / 1000.0, 0, 'f', 1);
    // Covers both -1, an unknown length, and 0. Sizes are cut to whole KB, so 1023 bytes show as 0
    // KB.
    if (bytesTotal < 1) {
        if (bytesReceived >= 1)
            text += QStringLiteral(", %1 KB received (length unknown)").arg(bytesReceived / 1024);
    } else {
        text += QStringLiteral(", %1 KB of %2 KB").arg(bytesReceived / 1024).arg(bytesTotal / 1024);
    }
    return text;
}

} // namespace velorin::network

#include "moc_networkreply.cpp"
