/*
 * Feeds VideoBufferWatch with download-buffer and playback-health reports and checks what comes
 * out: banners for the rider, log events, and the callback for an unreadable download. Banners are
 * recorded as text by the fake control inside m_rig, events reach m_events through a log sink
 * added once for the run, and callbacks fill m_unreadable. Time is a ManualClock, so thresholds
 * are tested to the millisecond. init() builds a web ride; tests that need another kind call
 * makeWatch() again.
 */
#include "ride/videobufferwatch.h"

#include "core/errorreporting.h"
#include "ride/ridermessages.h"
#include "tests/ride/fakerideviewcontrol.h"
#include "tests/support/manualclock.h"

#include <QJsonObject>
#include <QTest>

#include <memory>

using velorin::ride::RiderMessages;
using velorin::ride::VideoBufferWatch;
using velorin::test::ManualClock;
using velorin::video::PlaybackHealthMonitor;

namespace {

constexpr int rideId = 812;
constexpr int videoFileId = 4407;

// The profile ends at 10000, the distance noPlaybackEventsAtTheRoutesEnd() uses as the end of the
// route. The ride type is the only thing that differs between the two variants.
RealLifeVideo route(bool webRide)
{
    RideInformation information(QStringLiteral("col.rlv"), QStringLiteral("Col"), QString(),
                                webRide ? RideTypeWeb : RideTypeTacx);
    information.id = rideId;
    const Profile profile(1, {ProfileEntry(0.0, 1.0, 500.0), ProfileEntry(10000.0, 0.0, 600.0)});
    return RealLifeVideo(information, {}, {}, {DistanceMappingEntry(0.0, 0, 0.5)}, profile, {}, {}, {});
}

// Written as the fake control records a call: the place, a bar, then the text. Some tests match
// only the start, since more text can follow.
const QString downloadBanner = QStringLiteral("top|Download buffer is low or empty.");
const QString playbackBanner = QStringLiteral("top|Video playback buffer is low or empty.");

} // namespace

class VideoBufferWatchTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void shortDownloadLowLogsNothing();
    void longDownloadLowLogsItsStartAndLength();
    void repeatedOkAfterARecoveryLogsNothing();
    void decodeLagDwellThreshold_data();
    void decodeLagDwellThreshold();
    void oneEventPerPlaybackLowSpell();
    void noRecoveryEventFromAStreamingStall();
    void noPlaybackEventsAtTheRoutesEnd();
    void eventsOnWebRidesOnly();
    void pendingNoticeWaitsForHealthyPlaybackOnce();
    void preDownloadFallback_data();
    void preDownloadFallback();

private:
    void makeWatch(bool webRide);
    QStringList events() const;

    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<velorin::test::RiderMessagesRig> m_rig;
    std::unique_ptr<VideoBufferWatch> m_watch;
    QList<QJsonObject> m_events;
    QList<QPair<int, int>> m_unreadable;
};

void VideoBufferWatchTest::initTestCase()
{
    // Sinks stay for the whole run, so the list they fill belongs to the test object.
    velorin::util::addLogEntrySink(0, [this](const QJsonObject& event) { m_events.append(event); });
}

void VideoBufferWatchTest::init()
{
    // The rig and the clock come first because makeWatch() hands both to the watch.
    m_rig = std::make_unique<velorin::test::RiderMessagesRig>();
    m_rig->settings.setHdVideoEnabled(false);
    m_clock = std::make_unique<ManualClock>();
    // The sink outlives each test, so events of the test before would otherwise be counted in this
    // one.
    m_events.clear();
    m_unreadable.clear();
    makeWatch(true);
}

void VideoBufferWatchTest::cleanup()
{
    // The watch goes first: it was given references to the clock and the rig's objects.
    m_watch.reset();
    m_clock.reset();
    m_rig.reset();
}

void VideoBufferWatchTest::makeWatch(bool webRide)
{
    // The new watch is built before the assignment destroys the old one, so for a moment two exist
    // on the same rig and clock.
    m_watch = std::make_unique<VideoBufferWatch>(
        m_rig->messages, m_rig->control, route(webRide),
        [this](int ride, int video) { m_unreadable.append({ride, video}); }, nullptr, *m_clock);
    m_watch->setVideoFileId(videoFileId);
}

// Gives the text of each event in the order logged. An event with another ride or video id gets a
// prefix, so every comparison of texts also checks the ids, and a failure still shows which event
// it was.
QStringList VideoBufferWatchTest::events() const
{
    QStringList texts;
    for (const QJsonObject& event : m_events) {
        if (event.value(QStringLiteral("rideID")).toInt() != rideId
            || event.value(QStringLiteral("videoFileID")).toInt() != videoFileId)
            texts << QStringLiteral("wrong ids: ") + event.value(QStringLiteral("logEntry")).toString();
        else
            texts << event.value(QStringLiteral("logEntry")).toString();
    }
    return texts;
}

void VideoBufferWatchTest::shortDownloadLowLogsNothing()
{
    m_watch->setDistanceOnTrack(1234.9);
    // The banner appears at once; only the log event waits to see whether the shortage lasts.
    m_watch->onDownloadBufferLow();
    QVERIFY(m_rig->control.last().startsWith(downloadBanner));
    QVERIFY(!m_rig->control.last().endsWith(QStringLiteral("ms")));
    // 2900 ms is just short of the 3000 ms after which a shortage is logged.
    m_clock->advanceMs(2900);
    m_watch->onDownloadBufferOk();
    QCOMPARE(m_rig->control.last(), QStringLiteral("clearTop"));
    // Runs the clock to 7900 ms, past the 3000 ms mark: a wait that the ok had failed to cancel
    // would log here.
    m_clock->advanceMs(5000);
    QCOMPARE(events(), QStringList());
}

void VideoBufferWatchTest::longDownloadLowLogsItsStartAndLength()
{
    m_watch->setDistanceOnTrack(1234.9);
    m_watch->onDownloadBufferLow();
    // Together with the single millisecond below this pins the threshold: nothing at 2999 ms, the
    // event at 3000 ms.
    m_clock->advanceMs(2999);
    QCOMPARE(events(), QStringList());
    m_clock->advanceMs(1);
    // Metres are cut, not rounded: 1234.9 is logged as 1234m.
    QCOMPARE(events(), QStringList{"Download buffer low @1234m"});
    m_watch->setDistanceOnTrack(1300.2);
    m_clock->advanceMs(7400);
    m_watch->onDownloadBufferOk();
    // The length runs from the start of the shortage, not from its log event: 3000 + 7400 = 10400
    // ms, cut to 10 sec. Counted from the event it would be 7. The distance is the one at the
    // recovery.
    QCOMPARE(events(), (QStringList{"Download buffer low @1234m", "Download buffer recovered @1300m, 10 sec"}));
    QCOMPARE(m_rig->control.last(), QStringLiteral("clearTop"));
}

void VideoBufferWatchTest::repeatedOkAfterARecoveryLogsNothing()
{
    m_watch->onDownloadBufferLow();
    m_clock->advanceMs(4000);
    m_watch->onDownloadBufferOk();
    m_watch->onDownloadBufferOk();
    // The low and one recovery; the second ok finds no shortage to end.
    QCOMPARE(events().size(), 2);
    // An ok without any low before it.
    makeWatch(true);
    // Emptied after the new watch is in place, so the list holds only what the lone ok might log.
    m_events.clear();
    m_watch->onDownloadBufferOk();
    QCOMPARE(events(), QStringList());
}

void VideoBufferWatchTest::decodeLagDwellThreshold_data()
{
    QTest::addColumn<qlonglong>("dwellMs");
    QTest::addColumn<bool>("downloadLow");
    QTest::addColumn<bool>("banner");
    // The limit is inclusive: 1999 ms is too short, 2000 ms is enough. The third row has the same
    // length, but the download shortage already explains the trouble, so playback stays silent.
    QTest::newRow("1999 ms") << qlonglong(1999) << false << false;
    QTest::newRow("2000 ms") << qlonglong(2000) << false << true;
    QTest::newRow("2000 ms while the download is low") << qlonglong(2000) << true << false;
}

void VideoBufferWatchTest::decodeLagDwellThreshold()
{
    QFETCH(qlonglong, dwellMs);
    QFETCH(bool, downloadLow);
    QFETCH(bool, banner);
    m_watch->setDistanceOnTrack(500.0);
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, dwellMs, downloadLow, 24);
    // Without a banner there must be no call at all, not even one that clears the top.
    QCOMPARE(m_rig->control.calls.size(), banner ? 1 : 0);
    if (banner) {
        QCOMPARE(m_rig->control.last(), playbackBanner + QStringLiteral("<br>Video may start lagging behind your actual position."));
        QCOMPARE(events(), QStringList{"Video playback buffer low @500m, 24fps"});
    } else {
        QCOMPARE(events(), QStringList());
    }
}

// A spell lasts from the first lag report that counts until the recovery. Further reports in
// between refresh the banner but log nothing.
void VideoBufferWatchTest::oneEventPerPlaybackLowSpell()
{
    m_watch->setDistanceOnTrack(700.0);
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 2500, false, 20);
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 4000, false, 18);
    QCOMPARE(m_rig->control.calls.filter(playbackBanner).size(), 2);
    m_watch->setDistanceOnTrack(760.0);
    // 6900 ms is logged as 6s: whole seconds, cut off.
    m_watch->onPlaybackHealthRecovered(PlaybackHealthMonitor::DecodeLag, 6900);
    QCOMPARE(m_rig->control.last(), QStringLiteral("clearTop"));
    m_watch->onPlaybackHealthRecovered(PlaybackHealthMonitor::DecodeLag, 100);
    // A new spell logs again.
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 2000, false, 25);
    // The second recovery, with no spell open, leaves no line. The last line shows that the first
    // recovery closed the spell, as a third report within it would have stayed unlogged.
    QCOMPARE(events(), (QStringList{"Video playback buffer low @700m, 20fps",
                                    "Video playback buffer recovered @760m, total 6s",
                                    "Video playback buffer low @760m, 25fps"}));
}

// The state passed to onPlaybackHealthRecovered() is the one being left. Leaving a streaming stall
// clears the banner and ends the spell, but logs no recovery.
void VideoBufferWatchTest::noRecoveryEventFromAStreamingStall()
{
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::StreamingStall, 5000, false, 0);
    // A stall alone touches no banner, even at 5000 ms, well over the decode-lag limit.
    QCOMPARE(m_rig->control.calls, QStringList());
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 2000, false, 10);
    m_watch->onPlaybackHealthRecovered(PlaybackHealthMonitor::StreamingStall, 9000);
    // Only the decode-lag event; the recovery added none.
    QCOMPARE(events().size(), 1);
    QCOMPARE(m_rig->control.last(), QStringLiteral("clearTop"));
    // The spell is over all the same: the next low logs.
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 2000, false, 10);
    QCOMPARE(events().size(), 2);
}

void VideoBufferWatchTest::noPlaybackEventsAtTheRoutesEnd()
{
    // Exactly the last point of the profile built in route(). Here only the events are held back;
    // the banner still shows, as the last check confirms.
    m_watch->setDistanceOnTrack(10000.0);
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 3000, false, 10);
    m_watch->onPlaybackHealthRecovered(PlaybackHealthMonitor::DecodeLag, 3000);
    QCOMPARE(events(), QStringList());
    QVERIFY(m_rig->control.calls.first().startsWith(playbackBanner));
}

void VideoBufferWatchTest::eventsOnWebRidesOnly()
{
    makeWatch(false);
    m_watch->onDownloadBufferLow();
    // Longer than the 3000 ms limit, so on a web ride this shortage would have been logged.
    m_clock->advanceMs(5000);
    m_watch->onDownloadBufferOk();
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::DecodeLag, 3000, false, 10);
    m_watch->onPlaybackHealthRecovered(PlaybackHealthMonitor::DecodeLag, 3000);
    QCOMPARE(events(), QStringList());
    // The rider still sees both banners.
    QCOMPARE(m_rig->control.calls.filter(downloadBanner).size(), 1);
    QCOMPARE(m_rig->control.calls.filter(playbackBanner).size(), 1);
}

// A notice set beforehand is kept until playback is healthy, shown once, then forgotten.
void VideoBufferWatchTest::pendingNoticeWaitsForHealthyPlaybackOnce()
{
    const QString notice = RiderMessages::resolutionNotice(QStringLiteral("\"4K UHD\""), QStringLiteral("\"1080 HD\""));
    m_watch->setPendingNotice(notice);
    // Idle clears the top but does not use up the notice.
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::Idle, 0, false, 0);
    QCOMPARE(m_rig->control.calls, QStringList{"clearTop"});
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::Healthy, 0, false, 30);
    m_watch->onPlaybackHealthStateChanged(PlaybackHealthMonitor::Healthy, 0, false, 30);
    // Clearing comes before the notice; the other way round it would wipe the notice as soon as it
    // appeared. The first clear is from Idle, the next two calls from the first Healthy, and the
    // last clear from the second Healthy, which has no notice left to show.
    QCOMPARE(m_rig->control.calls,
             (QStringList{"clearTop", "clearTop", "top|" + notice + "|10000", "clearTop"}));
    QVERIFY(m_watch->pendingNotice().isEmpty());
}

// Only a reason with the exact words "returned no data", case included, gets the download reported
// for removal. The kind of ride makes no difference. The plain literals are stored as QString,
// matching the column type.
void VideoBufferWatchTest::preDownloadFallback_data()
{
    QTest::addColumn<bool>("webRide");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("removedAfterTheRide");
    QTest::newRow("no data, web ride") << true << "segment 3 returned no data" << true;
    QTest::newRow("no data, local ride") << false << "segment 3 returned no data" << true;
    QTest::newRow("other reason") << true << "decryption failed" << false;
    QTest::newRow("not the exact words") << true << "segment 3 Returned No Data" << false;
}

void VideoBufferWatchTest::preDownloadFallback()
{
    QFETCH(bool, webRide);
    QFETCH(QString, reason);
    QFETCH(bool, removedAfterTheRide);
    makeWatch(webRide);
    m_watch->setDistanceOnTrack(42.7);
    m_watch->onPreDownloadFellBackToStreaming(reason);
    QCOMPARE(m_rig->control.calls,
             QStringList{"top|Downloaded video couldn't be read — switching to streaming. Your ride continues."});
    // Logged for the local ride too, unlike the buffer events, and with the metres cut: 42.7 gives
    // 42m.
    QCOMPARE(events(), QStringList{QStringLiteral("Pre-download unreadable @42m — falling back to streaming (%1)").arg(reason)});
    using Removals = QList<QPair<int, int>>;
    const Removals expected = removedAfterTheRide ? Removals{{rideId, videoFileId}} : Removals{};
    // Compares the full list, so the callback must come once with both ids, or not at all.
    QCOMPARE(m_unreadable, expected);
}

QTEST_GUILESS_MAIN(VideoBufferWatchTest)
#include "tst_videobufferwatch.moc"
