#pragma once

#include <QString>

#include <cstdint>

namespace velorin::model {

// A text shown to the rider during a workout. Inside an interval the offset counts
// from the start of that interval, inside a workout from the start of the workout.
struct WorkoutMessage {
    std::int64_t offset = 0;   // seconds
    std::int64_t duration = 0; // seconds
    QString text;

    std::int64_t end() const { return offset + duration; }

    friend bool operator==(const WorkoutMessage&, const WorkoutMessage&) = default;
};

} // namespace velorin::model
