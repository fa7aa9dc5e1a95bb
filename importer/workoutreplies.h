#pragma once

#include "core/networkreply.h"
#include "model/workout.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <cstdint>

// The replies of the workout service client.
namespace velorin::network {

// The rider's own list of workouts at the service: ids, some with the address of a ZWO
// file to download.
class WorkoutListReply : public NetworkReply {
    Q_OBJECT
public:
    struct Entry {
        std::int32_t workoutId = 0;
        QUrl workoutFile; // empty when the service names no file

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    using NetworkReply::NetworkReply;

    const QList<Entry>& workouts() const { return m_workouts; }
    // Stores the list and announces the reply finished at once.
    void setWorkouts(QList<Entry> workouts);

    // The entries of a list body; none for anything but an object with a "Workouts" array.
    static QList<Entry> parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    QList<Entry> m_workouts;
};

// One workout in the service's own JSON form.
class WorkoutReply : public NetworkReply {
    Q_OBJECT
public:
    using NetworkReply::NetworkReply;

    const model::Workout& workout() const { return m_workout; }
    void setWorkout(model::Workout workout);

protected:
    void handleSuccess() override;

private:
    model::Workout m_workout;
};

// One downloaded ZWO file. The client fills in the cached copy before the answer
// arrives, so a failed or "not modified" download still carries a workout.
class ZwoWorkoutReply : public NetworkReply {
    Q_OBJECT
public:
    using NetworkReply::NetworkReply;

    const model::Workout& workout() const { return m_workout; }
    void setWorkout(model::Workout workout);
    // The body of a 200 answer; empty for every other outcome.
    const QByteArray& responseBody() const { return m_data; }
    // Reads the bytes as a ZWO file and keeps the result as a library workout.
    void setData(const QByteArray& bytes);
    bool isHttpNotModified() const { return statusCode() == 304; }

protected:
    void handleSuccess() override;

private:
    QByteArray m_data;
    model::Workout m_workout;
};

} // namespace velorin::network
