// Single workouts come from the service's replies.
#include "importer/serviceworkoutreader.h"

#include <QJsonDocument>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Every unknown entry type is logged; the log is not what is fuzzed.
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("velorinox.util.warning=false"));
        return true;
    }();
    (void)quiet;
    const velorin::model::Workout workout = velorin::importer::workoutFromJsonDocument(
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size))));
    workout.effortAt(workout.duration() * 500, 250);
    workout.maximumTargetPower(250);
    return 0;
}
