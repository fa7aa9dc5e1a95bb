/*
 * Turns workouts into plain text for comparison and sets up the clients that talk to a fake HTTP
 * server. The describe functions build on one another, from one interval to a whole workout. The
 * fixture's constructor starts the server, publishes its address through an environment variable
 * and then builds the clients; makeApi puts the workout API on top of them, and the destructor
 * removes the clients before it clears the variable.
 */
#pragma once

#include "core/networkaccessmanager.h"
#include "core/velorinsettings.h"
#include "importer/workoutapi.h"
#include "model/workout.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <memory>

// Workouts written out line by line, cadences and messages included (which the
// workout's own equality leaves out), so a comparison shows exactly what differs.
namespace velorin::test {

inline QString describeInterval(const model::Interval& interval)
{
    QString line;
    switch (interval.type()) {
    case model::Interval::STEADY_POWER:
        line = QStringLiteral("steady %1s %2").arg(interval.duration()).arg(interval.startPower());
        break;
    case model::Interval::RAMP:
        line = QStringLiteral("ramp %1s %2-%3").arg(interval.duration()).arg(interval.startPower()).arg(interval.endPower());
        break;
    case model::Interval::SLOPE:
        // The last percent sign has no digit after it, so arg() leaves it as text: 120 and 3 give
        // "slope 120s 3%".
        line = QStringLiteral("slope %1s %2%").arg(interval.duration()).arg(interval.slope());
        break;
    }
    // The "W" marks absolute power: "steady 60s 200W" is absolute, "steady 60s 200" is relative to
    // FTP. A slope has no power and gets no unit.
    if (interval.type() != model::Interval::SLOPE && !interval.powerRelativeToFtp())
        line += QStringLiteral("W");
    // A cadence of 0 adds no text.
    if (interval.cadence() != 0)
        line += QStringLiteral(" rpm%1").arg(interval.cadence());
    // "Go" with offset 10 and duration 5 becomes " [Go@10+5]".
    for (const model::WorkoutMessage& message : interval.messages())
        line += QStringLiteral(" [%1@%2+%3]").arg(message.text).arg(message.offset).arg(message.duration);
    return line;
}

inline QStringList describeIntervals(const model::Workout& workout)
{
    QStringList lines;
    for (const model::Interval& interval : workout.intervals())
        lines.append(describeInterval(interval));
    return lines;
}

inline QStringList describeMessages(const QList<model::WorkoutMessage>& messages)
{
    QStringList lines;
    for (const model::WorkoutMessage& message : messages)
        lines.append(QStringLiteral("%1@%2+%3").arg(message.text).arg(message.offset).arg(message.duration));
    return lines;
}

inline QStringList tagList(const model::Workout& workout)
{
    return QStringList(workout.tags().cbegin(), workout.tags().cend());
}

// Text that does not parse gives a null document, whose object is empty, so a typing error in a
// test's JSON shows as an empty object and not as an error.
inline QJsonObject jsonObject(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// The workout service on the fake server: a signed-in rider (account 42), the web-API
// client and the HTTP client on a manual clock, and a home of its own.
class WorkoutServiceFixture {
public:
    static constexpr char apiKey[] = "W0rkoutKeyForTests";
    static constexpr char token[] = "W0rkoutTokenForTests";

    WorkoutServiceFixture()
        : profile(services::ApiUserProfile(42, QStringLiteral("Rider"), services::LoginToken{QLatin1String(token), {}},
                                           true, false, {}, 1, 250, 1, false, 3, false),
                  services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {}))
    {
        // The server has to listen before its URL is read for the override.
        server.listen();
        qputenv(network::VelorinApiClient::overrideVariable, server.url(QStringLiteral("/")).toString().toUtf8());
        network::detail::resetApiBaseOverride();
        networkAccessManager = std::make_unique<network::NetworkAccessManager>(nullptr, clock);
        // The lambda returns a reference to the fixture's own profile, so the client must not
        // outlive the fixture.
        apiClient = std::make_unique<network::VelorinApiClient>(
            false, settings, [this]() -> const services::FullUserProfile& { return profile; }, nullptr, clock,
            QLatin1String(apiKey));
    }

    ~WorkoutServiceFixture()
    {
        apiClient.reset();
        networkAccessManager.reset();
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
    }

    // Each call makes a new object, owned by the caller, on the same two clients. Let it go before
    // the fixture, whose destructor destroys those clients.
    std::unique_ptr<network::WorkoutApiImpl> makeApi()
    {
        return std::make_unique<network::WorkoutApiImpl>(*networkAccessManager, *apiClient);
    }

    // Members are built in this order and destroyed in reverse: the environment is in place before
    // the settings exist and stays until they are gone.
    TempEnvironment environment;
    VelorinSettings settings;
    FakeHttpServer server;
    ManualClock clock;
    services::FullUserProfile profile;
    std::unique_ptr<network::NetworkAccessManager> networkAccessManager;
    std::unique_ptr<network::VelorinApiClient> apiClient;
};

} // namespace velorin::test
