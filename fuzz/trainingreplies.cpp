// The training pages' replies are outside input: each body goes, as the reply reads it, into
// every record builder of the training backend (the catalogue, a plan's detail and the
// rider's plan, with their workout rows and power graphs).
#include "dadozarev/training/trainingbackend.h"
#include "services/jsonreplies.h"

#include <QByteArray>
#include <QDate>
#include <QVariantList>
#include <QVariantMap>

#include <cstddef>
#include <cstdint>

using velorin::dadozarev::TrainingBackend;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonObject body = velorin::network::JsonReply::parse(bytes);
    static const QDate today(2026, 12, 15);
    constexpr int ftp = 250;

    const std::optional<TrainingBackend::Catalogue> catalogue = TrainingBackend::catalogueFromReply(body, 2);
    const QVariantList categories = catalogue ? catalogue->categories : QVariantList();
    TrainingBackend::WorkoutCache cache;
    TrainingBackend::planViewFromReply(body, categories, cache, ftp);
    TrainingBackend::riderPlanFromReply(body, categories, today, cache, ftp);
    // The library's entries as the workouts list takes them, their workouts cached first.
    for (const QJsonValue& entry : body.value(QLatin1String("workouts")).toArray())
        TrainingBackend::libraryWorkoutRow(entry.toObject(), cache, ftp);
    return 0;
}
