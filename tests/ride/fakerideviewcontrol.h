/*
 * Stands in for the ride view in tests by writing the calls it receives as text lines joined with
 * bars, which a test compares with the lines it expects. State that the ride code reads back is
 * kept in public fields instead, so a test can set it beforehand or look at it afterwards. The rig
 * joins the control to the rider's messages and to settings in a private home, while the race
 * recorder stands on its own. Nothing here locks, so calls and checks belong on one thread.
 */
#pragma once

#include "core/velorinsettings.h"
#include "ride/ridermessages.h"
#include "ride/rideviewbackends.h"
#include "tests/support/tempenvironment.h"

#include <QColor>
#include <QStringList>

#include <map>

namespace velorin::test {

// The ride view's control and its debug values as a test sees them: every call the ride
// view makes, one line each, in order ("centre|text|clear ms|fade ms", "top|text",
// "top|text|ms", ...). The signals are the faces' own, for the test to emit.
class FakeRideViewDebugValues : public ride::RideViewDebugValues {
public:
    // Separate from the control's own list, so the order between a debug value and a control call
    // cannot be told from the two.
    QStringList calls;

    void setCodec(const QString& codec) override { calls << QStringLiteral("codec|") + codec; }
    void setServerName(const QString& serverName) override { calls << QStringLiteral("server|") + serverName; }
    void setDownloadBuffer(int percent) override { calls << QStringLiteral("downloadBuffer|%1").arg(percent); }
    void setFrameBuffer(int percent) override { calls << QStringLiteral("frameBuffer|%1").arg(percent); }
    void setFrameRate(int framesPerSecond) override { calls << QStringLiteral("frameRate|%1").arg(framesPerSecond); }
    void setPlayingKbps(int kbps) override { calls << QStringLiteral("playingKbps|%1").arg(kbps); }
    void setDownloadKbps(int kbps) override { calls << QStringLiteral("downloadKbps|%1").arg(kbps); }
    void setRoadSurface(const QString& roadSurface) override { calls << QStringLiteral("surface|") + roadSurface; }
};

// Getters hand out the public fields. The setters for the workout flag and the queue totals change
// their field without adding a line, so a test checks those by the field and not in calls.
class FakeRideViewControl : public ride::RideViewControl {
public:
    QStringList calls;
    FakeRideViewDebugValues debug;
    bool workoutActive = false;
    bool totalsShown = false;
    // The view, profile and map modes and the map size have no setter in this class; they keep
    // these values until the test assigns others.
    MainViewMode viewMode = MainViewMode::ALL;
    ProfileMode profileMode = ProfileMode::BOTH;
    MapMode map = MapMode::OFF;
    QString size = QStringLiteral("small");

    // Gives a null string when nothing was called, so a test can compare at once without checking
    // for an empty list.
    QString last() const { return calls.isEmpty() ? QString() : calls.last(); }

    void displayMessage(const QString& message, std::chrono::milliseconds clearAfter,
                        std::chrono::milliseconds transparentAfter) override
    {
        // Times are written as plain milliseconds: "Go" with 5 s and 3 s becomes
        // "centre|Go|5000|3000".
        calls << QStringLiteral("centre|%1|%2|%3").arg(message).arg(clearAfter.count()).arg(transparentAfter.count());
    }
    void displayBufferingMessage(const QString& message) override { calls << QStringLiteral("buffering|") + message; }
    void setInitialBufferingPercentage(int percentage) override { calls << QStringLiteral("percentage|%1").arg(percentage); }
    void clearMessageText() override { calls << QStringLiteral("clearCentre"); }
    void displayTopMessage(const QString& message) override { calls << QStringLiteral("top|") + message; }
    // Shares the "top" prefix with the message without a timeout; only the extra field tells them
    // apart, as in "top|Hello|3000" against "top|Hello".
    void displayTopMessageWithTimeout(const QString& message, std::chrono::milliseconds showDuration) override
    {
        calls << QStringLiteral("top|%1|%2").arg(message).arg(showDuration.count());
    }
    void clearTopMessage() override { calls << QStringLiteral("clearTop"); }
    void setUsingVirtualSpeed(bool usingVirtualSpeed) override
    {
        calls << QStringLiteral("virtualSpeed|%1").arg(usingVirtualSpeed);
    }
    void showQueueBoundary(const QString& title, const QString& summary, const QString& nextText, int seconds,
                           bool canSkip) override
    {
        // The flag comes out as 1 or 0, so ten seconds with skipping allowed ends in "|10|1".
        calls << QStringLiteral("boundary|%1|%2|%3|%4|%5").arg(title, summary, nextText).arg(seconds).arg(canSkip);
    }
    void setQueueBoundaryCountdown(int seconds) override { calls << QStringLiteral("countdown|%1").arg(seconds); }
    void hideQueueBoundary() override { calls << QStringLiteral("hideBoundary"); }
    void setQueueBadgeText(const QString& text) override { calls << QStringLiteral("badge|") + text; }
    void setQueuePosition(int segmentNumber, int segmentCount) override
    {
        calls << QStringLiteral("queuePosition|%1|%2").arg(segmentNumber).arg(segmentCount);
    }
    bool queueTotalsShown() const override { return totalsShown; }
    void setQueueTotalsShown(bool shown) override { totalsShown = shown; }
    void requestRefocus() override { calls << QStringLiteral("refocus"); }
    void setWorkoutActive(bool active) override { workoutActive = active; }
    bool isWorkoutActive() const override { return workoutActive; }
    MainViewMode mainViewMode() const override { return viewMode; }
    ProfileMode currentProfileMode() const override { return profileMode; }
    MapMode mapMode() const override { return map; }
    QString mapSize() const override { return size; }
    // The method is const, which makes debug const in here, while callers need to write to it. The
    // cast is well defined as long as the control itself was not created const. The pointer is
    // never null, belongs to the control and must not outlive it.
    ride::RideViewDebugValues* debugValues() const override { return const_cast<FakeRideViewDebugValues*>(&debug); }
};

// The rider's messages on a recording control, with the settings in a private home.
struct RiderMessagesRig {
    // Only messages is named here, as the other members need no arguments. They are ready by then
    // because members are built in the order of their declaration.
    explicit RiderMessagesRig(bool workoutRide = false)
        : messages(control, settings, workoutRide)
    {
    }

    // The order of these members matters. The environment comes first so that the settings are
    // created inside the private home, and messages comes last because it is built from the
    // control and the settings. Destruction runs the other way round, so messages goes before what
    // it was given.
    TempEnvironment environment;
    VelorinSettings settings;
    FakeRideViewControl control;
    ride::RiderMessages messages;
};

// The ride view's race face: one line per competitor placed or removed and per ranking,
// with the colour each placed competitor carried.
class RecordingRideViewRace : public ride::RideViewRace {
public:
    QStringList calls;
    // Race times are counted and not listed, so frequent updates do not bury the lines a test
    // looks for; the time itself is dropped.
    int raceTimes = 0;
    // Keyed by competitor id and holding the latest colour. Entries stay after a competitor is
    // removed, so a colour here does not mean that the competitor is still placed.
    std::map<int, QColor> colours;

    // Both positions are ignored: a line tells who was placed, not where.
    void setPositionForCompetitor(const Competitor& competitor, const model::RacePosition&,
                                  const model::RacePosition&) override
    {
        calls << QStringLiteral("position|%1").arg(competitor.id());
        colours[competitor.id()] = competitor.colour();
    }
    void setCompetitorRemoved(const Competitor& competitor) override
    {
        calls << QStringLiteral("removed|%1").arg(competitor.id());
    }
    // Records that a ranking came and when, relative to the other lines, but nothing of its
    // content.
    void setRanking(const Ranking&) override { calls << QStringLiteral("ranking"); }
    void setCurrentRaceTime(util::time::TimestampType) override { ++raceTimes; }
    void setRaceFinished(bool finished) override { calls << QStringLiteral("finished|%1").arg(finished); }
};

} // namespace velorin::test
