#pragma once

#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/activitysummary.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

// Reading FIT activity files back: any FIT activity file, not only ours. The decoder takes
// records, laps and the file's creation time and never reads a byte outside the file: a
// truncated, garbled or hostile file yields what could be read before the damage.
namespace velorin::importer {

// What a definition message says of the data messages of its local type.
struct FitMessageDefinition {
    struct Field {
        std::uint8_t number = 0;
        std::uint8_t size = 0;
    };

    int globalMessageNumber = -1;
    bool littleEndian = true;
    std::vector<Field> fields;
    // All fields, developer fields included.
    int dataSize = 0;
};

// One record message; absent or invalid values keep these starting values. Cadence and
// power without a reading are -1, as the ride records them: 0 is a reading of its own.
struct FitRecordValues {
    std::int64_t timestamp = -1; // FIT seconds
    bool hasPosition = false;
    double latitude = 0.0;
    double longitude = 0.0;
    double altitude = 0.0;
    double distance = 0.0;
    double speed = 0.0;
    int cadence = -1;
    int heartRate = 0;
    int power = -1;
    int pedalBalance = -1;
};

struct FitLapBounds {
    std::int64_t startTime = -1; // FIT seconds, -1 when absent
    std::int64_t timestamp = -1;
};

struct FitDecodeResult {
    std::vector<FitRecordValues> records;
    // Heart rates, cadences and powers no rider gives, left out of the records as if absent.
    int refusedReadings = 0;
    std::vector<FitLapBounds> laps;
    std::int64_t timeCreated = -1; // FIT seconds, -1 when no file id gave one
};

// A recorded ride as a competitor needs it: when it began and all its samples.
struct RideFileSamples {
    QDateTime startTime;
    std::vector<model::ActivitySample> samples;
};

// The stored activity of a summary. A path ending in ".tcx" (any case) reads the FIT file
// of the same name beside it, which every saved ride has.
ActivityFile readActivityFile(const ActivitySummary& summary);
// startDistance is where on the route the ride began; it is added to every sample's
// distance to give its distance on the track. Never fails: a missing, unreadable or empty
// file gives a default activity with one empty segment and a warning.
ActivityFile readFitActivity(const QString& path, double startDistance, const QString& name,
                             const QString& description);
RideFileSamples readFitRideFile(const QString& path, double startDistance);

// The activity of the bytes of a FIT file; path only names the file in warnings.
ActivityFile fitActivityFromBytes(const QByteArray& bytes, const QString& path, double startDistance,
                                  const QString& name, const QString& description);
FitDecodeResult decodeFit(const QByteArray& bytes);
// The unsigned value of size bytes at position in the given order; 0 for a size of 0 or
// less. Bytes beyond the eighth carry past 64 bits and are dropped from the value.
std::uint64_t readFitValue(const QByteArray& bytes, int position, int size, bool littleEndian);

} // namespace velorin::importer
