/*
 * Measures the download speed of each tested region in turn, then how fast this computer decodes a
 * test video, and proposes a region and a video quality from the two results. The chain runs from
 * startTest() through the server list, one region test after another and selectBestRegion() to
 * startDecodingTest(), with queued calls between the steps. The best region, its speed and the
 * measured frame rate are kept as members, which acceptDialog() writes to the settings. The start
 * button stays off from the start of a run until it fails or the decoding test ends.
 */
#include "dadozarev/settings/downloadtestdialogbackend.h"

#include "core/groupednumber.h"
#include "core/velorinsettings.h"
#include "video/decodingtest.h"
#include "video/downloadtest.h"

#include <algorithm>


namespace velorin::dadozarev {

namespace {

// Stands in for a figure that isn't measured yet or came out as zero or less.
const QString noValue = QStringLiteral("-");

} // namespace

DownloadTestDialogBackend::QualityProposal DownloadTestDialogBackend::qualityFor(int framesPerSecond)
{
    // The limits are inclusive and tried from the top: 100 frames per second gives 4K, 99 gives
    // 1080, 50 still gives 1080 and 49 gives 720. A 4K proposal also recommends HD.
    if (framesPerSecond >= 100)
        return {tr("4K UHD"), true, true};
    if (framesPerSecond >= 50)
        return {tr("1080 HD"), true, false};
    return {tr("720 HD"), false, false};
}

DownloadTestDialogBackend::DownloadTestDialogBackend(const BackendServices& services, QObject* parent,
                                                     RegionTestFactory regionTests, DecodingTestFactory decodingTests)
    : QObject(parent)
    , m_services(services)
    , m_regionTests(std::move(regionTests))
    , m_decodingTests(std::move(decodingTests))
    , m_currentSpeedText(noValue)
    , m_europeSpeedText(noValue)
    , m_northAmericaSpeedText(noValue)
    , m_bestDownloadRegionText(noValue)
    , m_decodingSpeedText(noValue)
    , m_optimalVideoQualityText(noValue)
{
    // The clock outlives every backend.
    const util::time::Clock* clock = &m_services.clockOrCurrent();
    // Factories handed in by the caller are kept; the defaults build the real tests. They capture
    // only the clock pointer, and the parent arrives with each call.
    if (!m_regionTests) {
        m_regionTests = [clock](const model::DownloadTestServer& server, QObject* parent) {
            return new video::DownloadTest(server, parent, *clock);
        };
    }
    if (!m_decodingTests) {
        m_decodingTests = [clock](const QUrl& serverUrl, QObject* parent) {
            return new video::DecodingTest(serverUrl, parent, *clock);
        };
    }
}

void DownloadTestDialogBackend::setStartButtonEnabled(bool enabled)
{
    if (enabled == m_startButtonEnabled)
        return;
    m_startButtonEnabled = enabled;
    emit startButtonEnabledChanged();
}

void DownloadTestDialogBackend::setOkButtonEnabled(bool enabled)
{
    if (enabled == m_okButtonEnabled)
        return;
    m_okButtonEnabled = enabled;
    emit okButtonEnabledChanged();
}

void DownloadTestDialogBackend::startTest()
{
    setStartButtonEnabled(false);
    if (!m_services.requestDownloadServers) {
        // A program without the service's server list: the same answer as an empty list,
        // from the event loop like every answer.
        QMetaObject::invokeMethod(this, [this] { onServersKnown(false); }, Qt::QueuedConnection);
        return;
    }
    m_services.requestDownloadServers(this, [this](bool known) { onServersKnown(known); });
}

void DownloadTestDialogBackend::onServersKnown(bool known)
{
    // A failure here leaves the OK button and earlier measurements as they were, since only
    // runRegionTests() turns OK off. The message takes the place of the current speed, and the
    // rider can start again.
    if (!known) {
        m_currentSpeedText = tr("Unable to reach the Velorinox server. Check your connection and try again.");
        emit phase1Changed();
        setStartButtonEnabled(true);
        return;
    }
    runRegionTests();
}

void DownloadTestDialogBackend::runRegionTests()
{
    // Results can't be accepted again until a decoding test has succeeded; one that fails leaves
    // OK off.
    setOkButtonEnabled(false);
    testNextRegion(RegionQueue(model::testedDownloadRegions.begin(), model::testedDownloadRegions.end()));
}

void DownloadTestDialogBackend::testNextRegion(RegionQueue queue)
{
    // Each call takes one region off the front and passes the rest along. With two regions the
    // queue holds two, then one, then none, and the empty queue ends the phase by choosing the
    // best region and queuing the decoding test.
    if (queue.empty()) {
        selectBestRegion();
        QMetaObject::invokeMethod(this, &DownloadTestDialogBackend::startDecodingTest, Qt::QueuedConnection);
        return;
    }
    const model::DownloadRegion region = queue.front();
    queue.pop_front();
    testRegion(region, std::move(queue));
}

void DownloadTestDialogBackend::testRegion(model::DownloadRegion region, RegionQueue rest)
{
    // Without a server lookup the test gets a default-constructed server, so the run still goes
    // through its usual steps.
    const model::DownloadTestServer server = m_services.downloadServer
        ? m_services.downloadServer(model::enumToInt(region))
        : model::DownloadTestServer();
    video::DownloadTest* test = m_regionTests(server, this);
    // Both signals are connected before startTest(), so nothing reported early is missed. The
    // remaining queue is copied into the handler, which keeps it until this region is done.
    connect(test, &video::DownloadTest::finished, this,
            [this, test, rest](model::DownloadRegion finishedRegion, int speed) {
                onRegionTestFinished(test, finishedRegion, speed, rest);
            });
    connect(test, &video::DownloadTest::progress, this,
            [this](model::DownloadRegion progressRegion, int speed, int percent) {
                showRegionSpeed(progressRegion, speed);
                raiseTestProgress(percent);
            });
    m_currentDownloadRegionText = model::shownDownloadRegionName(region);
    // A new region's bar starts from nothing, although it never moves back within one.
    m_testProgressPercent = 0;
    // The speed of -1 shows the dash, clearing a figure left from an earlier run. This call also
    // emits phase1Changed, which publishes the region name and the zeroed progress, so it has to
    // follow both assignments.
    showRegionSpeed(region, -1);
    test->startTest();
}

void DownloadTestDialogBackend::showRegionSpeed(model::DownloadRegion region, int speed)
{
    // Speeds on a fast line run to millions: grouped as the rider's language writes numbers.
    const QString text = speed <= 0 ? noValue : tr("%1 kb/s").arg(util::groupedNumber(speed));
    m_currentSpeedText = text;
    // A region other than these two appears only as the current speed.
    if (region == model::DownloadRegion::Europe)
        m_europeSpeedText = text;
    else if (region == model::DownloadRegion::NorthAmerica)
        m_northAmericaSpeedText = text;
    emit phase1Changed();
}

void DownloadTestDialogBackend::raiseTestProgress(int percent)
{
    // With the bar at 40, a report of 35 is dropped and one of 130 becomes 100. Without a visible
    // change no signal is sent.
    const int clamped = std::clamp(percent, 0, 100);
    if (clamped <= m_testProgressPercent)
        return;
    m_testProgressPercent = clamped;
    emit phase1Changed();
}

void DownloadTestDialogBackend::onRegionTestFinished(video::DownloadTest* test, model::DownloadRegion region,
                                                     int speed, RegionQueue rest)
{
    // Deleted once its signal has returned.
    test->deleteLater();
    showRegionSpeed(region, speed);
    raiseTestProgress(100);
    // Stored even when the speed is zero, so that selectBestRegion() can tell a failed measurement
    // from no run at all. A repeated run overwrites the region's earlier entry.
    m_regionSpeeds[region] = speed;
    // The next region starts from the event loop, after the finished test's signal handler has
    // returned, rather than nested inside it.
    QMetaObject::invokeMethod(
        this, [this, rest = std::move(rest)] { testNextRegion(rest); }, Qt::QueuedConnection);
}

void DownloadTestDialogBackend::selectBestRegion()
{
    if (m_regionSpeeds.empty())
        return;
    // The first of the fastest in region order: a tie goes to the lower number.
    const auto best = std::max_element(m_regionSpeeds.begin(), m_regionSpeeds.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // A region is set here even if every speed was zero, so code using m_bestRegion has to check
    // that m_bestRegionSpeed is above zero, as startDecodingTest() and acceptDialog() do.
    m_bestRegion = best->first;
    m_bestRegionSpeed = best->second;
    m_bestDownloadRegionText = m_bestRegionSpeed >= 1
        ? tr("<b>%1 @ %2 kb/s</b>").arg(model::shownDownloadRegionName(m_bestRegion), util::groupedNumber(m_bestRegionSpeed))
        : tr("<b>Could not be measured</b> — check your internet connection and run the test again.");
    emit phase1Changed();
}

void DownloadTestDialogBackend::startDecodingTest()
{
    // The test video comes from the server of the proposed region; without a measured
    // one, from the rider's stored region's (or the first listed).
    int region = model::enumToInt(m_bestRegion);
    if (m_bestRegionSpeed <= 0 && m_services.settings)
        region = model::enumToInt(m_services.settings->downloadRegion());
    // Without a server lookup the decoding test receives an empty address.
    const QUrl serverUrl = m_services.downloadServer ? m_services.downloadServer(region).baseUrl() : QUrl();
    video::DecodingTest* test = m_decodingTests(serverUrl, this);
    connect(test, &video::DecodingTest::downloadingTestFile, this, [this] {
        m_decodingStatusText = tr("Downloading test file");
        emit phase2Changed();
    });
    connect(test, &video::DecodingTest::testBusy, this, [this](int framesPerSecond, int percentageReady) {
        m_decodingStatusText = tr("Testing");
        m_decodingSpeedText = tr("%1 frames per second").arg(framesPerSecond);
        m_decodingProgressPercent = percentageReady;
        emit phase2Changed();
    });
    connect(test, &video::DecodingTest::testReady, this, &DownloadTestDialogBackend::onDecodingReady);
    // The error text takes the place of the status, while speed and progress keep their last
    // values. Only the start button comes back, so the rider can retry but not accept.
    connect(test, &video::DecodingTest::testFailed, this, [this](const QString& errorString) {
        m_decodingStatusText = errorString;
        emit phase2Changed();
        setStartButtonEnabled(true);
    });
    test->startTest();
}

void DownloadTestDialogBackend::onDecodingReady(int framesPerSecond)
{
    m_decodingStatusText = tr("Ready");
    m_decodingSpeedText = tr("%1 frames per second").arg(framesPerSecond);
    m_decodingProgressPercent = 100;
    // Must be set before updateOptimalVideoQuality(), which reads it, and before OK is enabled,
    // because acceptDialog() derives the saved flags from it.
    m_measuredFramesPerSecond = framesPerSecond;
    updateOptimalVideoQuality();
    emit phase2Changed();
    setOkButtonEnabled(true);
    setStartButtonEnabled(true);
}

void DownloadTestDialogBackend::updateOptimalVideoQuality()
{
    // The text shown and the two flags saved come from the same qualityFor() call on the same
    // number, so they can't disagree.
    m_optimalVideoQualityText = qualityFor(m_measuredFramesPerSecond).text;
}

bool DownloadTestDialogBackend::isHdRecommended() const
{
    return qualityFor(m_measuredFramesPerSecond).hd;
}

bool DownloadTestDialogBackend::is4kRecommended() const
{
    return qualityFor(m_measuredFramesPerSecond).fourK;
}

void DownloadTestDialogBackend::acceptDialog()
{
    if (VelorinSettings* settings = m_services.settings) {
        // A region that could not be measured leaves the rider's choice as it was.
        if (m_bestRegionSpeed > 0)
            settings->setDownloadRegion(m_bestRegion);
        // Both flags are written each time, so an earlier higher choice is also lowered: 120
        // frames per second stores HD and 4K on, 60 stores HD on and 4K off, and 30 stores both
        // off.
        settings->setHdVideoEnabled(isHdRecommended());
        settings->set4kVideoEnabled(is4kRecommended());
    }
    // Announced after the settings are written and before the dialog is asked to close, so
    // listeners read the new values.
    emit settingsApplied();
    emit shouldClose();
}

void DownloadTestDialogBackend::cancelDialog()
{
    // Closes without touching the settings; measured results are stored only by acceptDialog().
    emit shouldClose();
}

} // namespace velorin::dadozarev

#include "moc_downloadtestdialogbackend.cpp"
