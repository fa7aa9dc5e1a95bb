// Every "live" payload the server sends reaches the live-session manager's dispatch. Each
// line of the input is one payload, given to a manager with a signed-in rider, a running
// activity and a kept sample, so the session, competitor, update and position paths all run;
// a line that is no JSON object arrives as an empty payload.
#include "model/activitysample.h"
#include "services/livesessionmanager.h"
#include "services/userprofile.h"
#include "tests/support/manualclock.h"
#include "tests/support/scriptedliveclient.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <chrono>
#include <cstddef>
#include <cstdint>

using namespace velorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Unknown types are logged on every line; the log is not what is fuzzed.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*=false"));
        return true;
    }();
    (void)quiet;
    static test::ManualClock clock(util::time::timestampFromTicks(17'700'000'000'000'000));
    test::ScriptedLiveClient client;
    client.setUp(true);
    network::LiveSessionManager manager(&client, nullptr, clock);
    manager.onUserProfileChanged(services::FullUserProfile(
        services::ApiUserProfile(7, QStringLiteral("Anna"), {}, true, false, {}, 1, 200, 1, false, 0, true),
        services::SavedUserProfile()));
    manager.onServerTimeOffsetReceived(std::chrono::milliseconds(size % 1000));
    manager.setActivityStarted(5, 70.0);
    model::ActivitySample sample;
    sample.setTimestamp(clock.now()).setDistanceOnTrack(12.5);
    manager.setUpdatedSample(sample);

    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : input.split('\n'))
        client.receive(QJsonDocument::fromJson(line).object());
    // What was received must leave the manager able to answer and to tear down.
    manager.requestCurrentPositionsOnRide(5);
    manager.currentPositionsForRide(5);
    client.bringDown();
    client.bringUp();
    return 0;
}
