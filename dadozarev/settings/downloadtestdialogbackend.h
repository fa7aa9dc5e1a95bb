#pragma once

#include "core/downloadregion.h"
#include "core/downloadtestserver.h"
#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <deque>
#include <functional>
#include <map>

namespace velorin::video {
class DecodingTest;
class DownloadTest;
}

namespace velorin::dadozarev {

// The "Video Settings Test" dialog: measures the download speed from each tested
// region's server, one after the other, then how many frames a second this computer
// decodes, and proposes a region and a video quality from the results. OK stores them,
// Cancel stores nothing. One backend serves one opening of the dialog; tests still
// running when it goes are its children and go with it.
class DownloadTestDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool startButtonEnabled READ startButtonEnabled NOTIFY startButtonEnabledChanged)
    Q_PROPERTY(QString currentDownloadRegionText READ currentDownloadRegionText NOTIFY phase1Changed)
    Q_PROPERTY(QString currentSpeedText READ currentSpeedText NOTIFY phase1Changed)
    Q_PROPERTY(int testProgressPercent READ testProgressPercent NOTIFY phase1Changed)
    Q_PROPERTY(QString europeSpeedText READ europeSpeedText NOTIFY phase1Changed)
    Q_PROPERTY(QString northAmericaSpeedText READ northAmericaSpeedText NOTIFY phase1Changed)
    Q_PROPERTY(QString bestDownloadRegionText READ bestDownloadRegionText NOTIFY phase1Changed)
    Q_PROPERTY(QString decodingStatusText READ decodingStatusText NOTIFY phase2Changed)
    Q_PROPERTY(int decodingProgressPercent READ decodingProgressPercent NOTIFY phase2Changed)
    Q_PROPERTY(QString decodingSpeedText READ decodingSpeedText NOTIFY phase2Changed)
    Q_PROPERTY(QString optimalVideoQualityText READ optimalVideoQualityText NOTIFY phase2Changed)
    Q_PROPERTY(bool okButtonEnabled READ okButtonEnabled NOTIFY okButtonEnabledChanged)

public:
    // Makes the speed test of one region's server, a child of parent, not started yet.
    using RegionTestFactory = std::function<video::DownloadTest*(const model::DownloadTestServer& server, QObject* parent)>;
    // Makes the decoding test that fetches its video from the server's address, a child of
    // parent, not started yet.
    using DecodingTestFactory = std::function<video::DecodingTest*(const QUrl& serverUrl, QObject* parent)>;

    // The proposal for a decoding speed: the quality's name and its two stored flags.
    struct QualityProposal {
        QString text;
        bool hd = false;
        bool fourK = false;

        friend bool operator==(const QualityProposal&, const QualityProposal&) = default;
    };
    static QualityProposal qualityFor(int framesPerSecond);

    // Empty factories make the real tests, on the services' clock.
    explicit DownloadTestDialogBackend(const BackendServices& services, QObject* parent = nullptr,
                                       RegionTestFactory regionTests = {}, DecodingTestFactory decodingTests = {});

    bool startButtonEnabled() const { return m_startButtonEnabled; }
    bool okButtonEnabled() const { return m_okButtonEnabled; }
    const QString& currentDownloadRegionText() const { return m_currentDownloadRegionText; }
    const QString& currentSpeedText() const { return m_currentSpeedText; }
    int testProgressPercent() const { return m_testProgressPercent; }
    const QString& europeSpeedText() const { return m_europeSpeedText; }
    const QString& northAmericaSpeedText() const { return m_northAmericaSpeedText; }
    const QString& bestDownloadRegionText() const { return m_bestDownloadRegionText; }
    const QString& decodingStatusText() const { return m_decodingStatusText; }
    int decodingProgressPercent() const { return m_decodingProgressPercent; }
    const QString& decodingSpeedText() const { return m_decodingSpeedText; }
    const QString& optimalVideoQualityText() const { return m_optimalVideoQualityText; }

    Q_INVOKABLE void startTest();
    Q_INVOKABLE void acceptDialog();
    Q_INVOKABLE void cancelDialog();

signals:
    void startButtonEnabledChanged();
    void phase1Changed();
    void phase2Changed();
    void okButtonEnabledChanged();
    void settingsApplied();
    void shouldClose();

private:
    using RegionQueue = std::deque<model::DownloadRegion>;

    void setStartButtonEnabled(bool enabled);
    void setOkButtonEnabled(bool enabled);
    void onServersKnown(bool known);
    void runRegionTests();
    void testNextRegion(RegionQueue queue);
    void testRegion(model::DownloadRegion region, RegionQueue rest);
    void showRegionSpeed(model::DownloadRegion region, int speed);
    void raiseTestProgress(int percent);
    void onRegionTestFinished(video::DownloadTest* test, model::DownloadRegion region, int speed, RegionQueue rest);
    void selectBestRegion();
    void startDecodingTest();
    void onDecodingReady(int framesPerSecond);
    // What the measured decoding speed makes of the video quality.
    void updateOptimalVideoQuality();
    bool isHdRecommended() const;
    bool is4kRecommended() const;

    BackendServices m_services;
    RegionTestFactory m_regionTests;
    DecodingTestFactory m_decodingTests;

    bool m_startButtonEnabled = true;
    bool m_okButtonEnabled = false;
    QString m_currentDownloadRegionText;
    QString m_currentSpeedText;
    int m_testProgressPercent = 0;
    QString m_europeSpeedText;
    QString m_northAmericaSpeedText;
    QString m_bestDownloadRegionText;
    QString m_decodingStatusText;
    int m_decodingProgressPercent = 0;
    QString m_decodingSpeedText;
    QString m_optimalVideoQualityText;

    // Kilobits a second per measured region, in ascending region order; a later run
    // overwrites what it measures again.
    std::map<model::DownloadRegion, int> m_regionSpeeds;
    model::DownloadRegion m_bestRegion = model::DownloadRegion::None;
    int m_bestRegionSpeed = 0;
    int m_measuredFramesPerSecond = 0;
};

} // namespace velorin::dadozarev
