// ERG and MRC workout files come from the rider's folder, written by many tools.
#include "importer/ergmrcworkoutreader.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const velorin::model::Workout workout = velorin::importer::readErgMrcWorkout(buffer);
    workout.effortAt(workout.duration() * 500, 250);
    workout.maximumTargetPower(250);
    return 0;
}
