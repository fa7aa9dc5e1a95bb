#pragma once

#include "model/activityfile.h"
#include "model/activitysample.h"

#include <QByteArray>
#include <QDateTime>

#include <cstdint>
#include <vector>

class QIODevice;

namespace velorin::importer {

// One field of a FIT definition message.
struct FitFieldDefinition {
    std::uint8_t number = 0;
    std::uint8_t size = 0;
    std::uint8_t baseType = 0;
};

// The figures of a run of samples as the lap, session and activity messages carry them,
// already in the units and with the invalid values of the FIT fields.
struct FitSummary {
    std::uint32_t startTimestamp = 0;
    std::uint32_t endTimestamp = 0;
    std::uint32_t elapsedMs = 0;
    std::uint32_t distance = 0; // 1/100 m
    std::uint16_t averageSpeed = 0; // 1/1000 m/s
    std::uint16_t maximumSpeed = 0; // 1/1000 m/s
    std::uint16_t averagePower = 0;
    std::uint16_t maximumPower = 0;
    std::uint16_t totalAscent = 0;
    std::uint16_t totalDescent = 0;
    std::uint8_t averageHeartRate = 0;
    std::uint8_t maximumHeartRate = 0;
    std::uint8_t averageCadence = 0;
    std::uint8_t maximumCadence = 0;
    int averagePedalBalance = -1; // left share in percent, -1 none
};

// Writes a recorded ride as a FIT activity file: file id, timer start and stop, one
// record per sample, heart-rate variability, one lap per segment that holds samples,
// a session and the activity. Keeps no state, so the uploaders may encode on worker
// threads at the same time.
class FitFileWriter {
public:
    // Writes the whole file with one write call to a device open for writing. False when
    // the activity holds no sample (nothing is written) or the device took fewer bytes;
    // the caller logs its own message.
    static bool writeFit(const ActivityFile& activity, QIODevice* device);
    // The bytes of the file; empty when the activity holds no sample.
    static QByteArray encode(const ActivityFile& activity);

    // The figures of a run of samples. A lap hands in the next lap's first sample as its end:
    // its time, distance and climbing then run up to that sample, so that the laps add up
    // to the session.
    static FitSummary summarize(const QDateTime& startTime, const std::vector<model::ActivitySample>& samples,
                                const model::ActivitySample* end = nullptr);
    static void writeDefinition(QByteArray& buffer, std::uint8_t localType, std::uint16_t globalMessage,
                                const std::vector<FitFieldDefinition>& fields);
    // The FIT protocol's CRC (CRC-16/ARC) of count bytes from first.
    static std::uint16_t crc16(const QByteArray& bytes, qsizetype first, qsizetype count);
    static std::uint32_t toFitTimestamp(const QDateTime& dateTime);
};

} // namespace velorin::importer
