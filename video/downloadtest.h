#pragma once

#include "core/clock.h"
#include "core/downloadregion.h"
#include "core/downloadtestserver.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

// Measures the download speed from one region's test server: a large file is fetched for
// at most a 15 s window and the speed is what arrived over the time it took. A test that
// hears nothing that ends it gives up after 20 s. One object measures once and reports
// finished exactly once; its owner makes a new one for every test.
class DownloadTest : public QObject {
    Q_OBJECT
public:
    static constexpr char testFilePath[] = "/downloadvideotest/100MB.bin";
    static constexpr std::int64_t windowMs = 15000;
    static constexpr std::int64_t giveUpMs = 20000;

    DownloadTest(model::DownloadTestServer server, QObject* parent = nullptr,
                 const util::time::Clock& clock = util::time::currentClock());
    ~DownloadTest() override;

    // Kilobits (1024 bits) per second; an elapsed time below 1 ms counts as 1 ms.
    static int speedInKbPerSecond(std::int64_t bytes, std::int64_t elapsedMs);
    // The larger of the share of the bytes (0 without a known total) and the share of the
    // window, at most 100.
    static int progressPercent(std::int64_t bytesReceived, std::int64_t totalBytes, std::int64_t elapsedMs);

public slots:
    void startTest();
    void requestFinished();
    void requestDownloadProgress(qint64 bytesReceived, qint64 totalBytes);

signals:
    void progress(velorin::model::DownloadRegion downloadRegion, int speedInKbPerSecond, int progressPercent);
    void finished(velorin::model::DownloadRegion downloadRegion, int speedInKbPerSecond);

private:
    std::int64_t elapsedMs(const QNetworkReply* reply) const;
    void endTest(int speed, const QString& errorText);

    model::DownloadTestServer m_server;
    std::int64_t m_bytesReceived = 0;
    int m_lastSpeed = 0;
    bool m_finished = false;
    QPointer<QNetworkReply> m_reply;
    network::NetworkAccessManager* m_network;
    const util::time::Clock& m_clock;
};

} // namespace velorin::video
