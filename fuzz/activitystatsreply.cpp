// The body of the maker's statistics answer for an uploaded activity, and what the program
// makes of it: the activity's links and statistics in its Strava description.
#include "model/activitysummary.h"
#include "services/activityreplies.h"
#include "services/upload/stravaapiclient.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject stats = velorin::network::ActivityStatsReply::parse(body);
    // What was kept is an object that writes out and reads back as one.
    if (!stats.isEmpty() && !QJsonDocument::fromJson(QJsonDocument(stats).toJson()).isObject())
        __builtin_trap();
    const ActivitySummary uploaded = ActivitySummary().withVelorinoxActivityId(7).withStats(stats);
    const QString text = velorin::network::StravaApiClient::activityLinks(uploaded, QStringLiteral("https://web.invalid"));
    // A few lines, whatever the numbers say.
    if (text.size() > 4096)
        __builtin_trap();
    return 0;
}
