// Training-library workouts come from the service's replies.
#include "importer/trainingworkoutreader.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // fromRawData wraps the input without copying it, so the bytes must stay valid until fromJson
    // returns. Bytes that are not JSON give a null document, whose object() is empty.
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    QStringList warnings;
    const velorin::model::Workout workout = velorin::importer::readJsonWorkout(document.object(), &warnings);
    workout.effortAt(workout.duration() * 500, 250);
    workout.maximumTargetPower(250);
    return 0;
}
