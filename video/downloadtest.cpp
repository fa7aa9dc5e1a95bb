/*
 * Fetches a large file, turns each growing progress report into a speed, and stops at the first
 * such report past the time window. Completion, a network error, the loss of the reply and the
 * give-up timer can end the run too. All of these meet in endTest, where m_finished lets only the
 * first one through.
 */
#include "video/downloadtest.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"

#include <QNetworkRequest>

#include <algorithm>
#include <limits>

namespace velorin::video {

// The clock is kept by reference, so it has to outlive the test.
DownloadTest::DownloadTest(model::DownloadTestServer server, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_server(std::move(server))
    , m_network(new network::NetworkAccessManager(this, clock))
    , m_clock(clock)
{
}

DownloadTest::~DownloadTest()
{
    // The reply goes with the network client below; its last signals find no test.
    if (m_reply)
        m_reply->disconnect(this);
}

int DownloadTest::speedInKbPerSecond(std::int64_t bytes, std::int64_t elapsedMs)
{
    // 1,048,576 bytes in 2000 ms are 8192 kilobits over 2 s, which gives 4096; fewer than 128
    // bytes round down to 0.
    const std::int64_t kilobits = bytes * 8 / 1024;
    const float seconds = float(double(std::max<std::int64_t>(elapsedMs, 1)) / 1000.0);
    const float speed = float(kilobits) / seconds;
    // A lying progress report must not overflow the figure shown to the rider.
    if (!(speed < float(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return int(speed);
}

int DownloadTest::progressPercent(std::int64_t bytesReceived, std::int64_t totalBytes, std::int64_t elapsedMs)
{
    // Qt reports an unknown total as -1, which leaves only the time share. With 30 of 100 bytes
    // after 6000 ms the shares are 30 and 40, so 40 is shown.
    const std::int64_t byBytes = totalBytes > 0 ? bytesReceived * 100 / totalBytes : 0;
    const std::int64_t byTime = elapsedMs * 100 / windowMs;
    return int(std::clamp<std::int64_t>(std::max(byBytes, byTime), 0, 100));
}

void DownloadTest::startTest()
{
    if (m_reply || m_finished)
        return;
    QNetworkRequest request(m_server.urlWithPath(QLatin1String(testFilePath)));
    // The start of the measurement travels with the request; steady time, so that a clock
    // set during the test does not bend the figure.
    request.setAttribute(QNetworkRequest::User, QVariant::fromValue<qint64>(util::time::toTicks(m_clock.steadyNow())));
    QNetworkReply* reply = m_network->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, &DownloadTest::requestFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadTest::requestDownloadProgress);
    // The QPointer m_reply is already null when destroyed arrives, so endTest does not abort a
    // dying reply.
    connect(reply, &QObject::destroyed, this,
            [this] { endTest(m_lastSpeed, QStringLiteral("the connection was closed")); });
    m_clock.singleShot(util::time::fromMilliseconds(giveUpMs), this, [this] {
        endTest(m_lastSpeed, QStringLiteral("no answer within %1 s").arg(giveUpMs / 1000));
    });
}

std::int64_t DownloadTest::elapsedMs(const QNetworkReply* reply) const
{
    const qint64 startTicks = reply->request().attribute(QNetworkRequest::User).toLongLong();
    return util::time::toMilliseconds(m_clock.steadyNow() - util::time::durationFromTicks(startTicks));
}

void DownloadTest::requestDownloadProgress(qint64 bytesReceived, qint64 totalBytes)
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    // Only a growing count passes; a repeated report neither changes the speed nor ends the test.
    if (m_finished || !reply || bytesReceived <= m_bytesReceived)
        return;
    m_bytesReceived = bytesReceived;
    const std::int64_t elapsed = elapsedMs(reply);
    const int speed = speedInKbPerSecond(bytesReceived, elapsed);
    m_lastSpeed = speed;
    qCDebug(lcNetwork) << "Download test:" << elapsed << "ms," << bytesReceived << "bytes," << speed << "kbit/s";
    if (elapsed <= windowMs) {
        emit progress(m_server.region(), speed, progressPercent(bytesReceived, totalBytes, elapsed));
        return;
    }
    endTest(speed, {});
}

void DownloadTest::requestFinished()
{
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // This runs inside the reply's own signal, so its deletion has to wait for the event loop.
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError) {
        endTest(0, network::errorTextForLog(reply));
        return;
    }
    // The body is never read, so what is waiting in the reply is all that arrived.
    endTest(speedInKbPerSecond(reply->bytesAvailable(), elapsedMs(reply)), {});
}

void DownloadTest::endTest(int speed, const QString& errorText)
{
    if (m_finished)
        return;
    // Set before abort(), which emits the reply's finished signal at once: requestFinished then
    // calls endTest with 0, and without the flag that 0 would be reported instead of the measured
    // speed.
    m_finished = true;
    if (!errorText.isEmpty()) {
        qCWarning(lcNetwork).noquote() << "Download test for" << model::downloadRegionName(m_server.region())
                                       << "ended early:" << errorText;
    }
    if (m_reply)
        m_reply->abort();
    emit finished(m_server.region(), speed);
}

} // namespace velorin::video

#include "moc_downloadtest.cpp"
