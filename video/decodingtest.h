#pragma once

#include "core/clock.h"

#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkReply;
class QThread;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

class DecodingTestVideoReader;

// Measures how fast this computer decodes video: fetches the test video from the
// rider's download-test server once, keeps it in "Velo-Rin/DecodingTest" under the
// Documents folder, and plays it on a thread of its own. One object serves one test;
// destroying it ends a test still running, and nothing is reported afterwards.
class DecodingTest : public QObject {
    Q_OBJECT
public:
    static constexpr char testVideoPath[] = "/downloadvideotest/decodingtest.mp4";
    static constexpr unsigned long threadEndWaitMs = 5000;

    // serverUrl: the download-test server chosen for the rider's region.
    explicit DecodingTest(QUrl serverUrl, QObject* parent = nullptr,
                          const util::time::Clock& clock = util::time::currentClock());
    ~DecodingTest() override;

    QUrl testVideoUrl() const;
    static QString localCopyFolder();
    static QString localCopyPath();

public slots:
    // Measures at once with the local copy, or fetches it first. Virtual so that the tests of
    // what shows the result can report rates of their choosing.
    virtual void startTest();

signals:
    void downloadingTestFile();
    void testBusy(int framesPerSecond, int percentageReady);
    void testReady(int framesPerSecond);
    // Fetching or saving the test video failed; no result follows.
    void testFailed(const QString& errorString);

private:
    void downloadTestFile();
    void onTestFileDownloaded(QNetworkReply* reply);
    void startRun();
    void onReaderReady(int framesPerSecond);
    void onPlaybackFailed();

    // Both live until the result has been reported; then they delete themselves.
    QThread* m_thread;
    DecodingTestVideoReader* m_reader;
    bool m_reported = false;
    QUrl m_serverUrl;
    const util::time::Clock& m_clock;
    network::NetworkAccessManager* m_network = nullptr;
};

} // namespace velorin::video
