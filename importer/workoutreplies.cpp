/*
 * Fills the service's replies with workouts in one of two ways. After a successful answer
 * handleSuccess reads the body and stores what it parses; a caller that already has the content
 * passes it to a set call. setWorkouts and setWorkout emit finished themselves, while setData only
 * stores.
 */
#include "importer/workoutreplies.h"

#include "core/logging.h"
#include "importer/jsonworkoutfields.h"
#include "importer/serviceworkoutreader.h"
#include "importer/zwoworkoutreader.h"
#include "services/replybody.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace velorin::network {

QList<WorkoutListReply::Entry> WorkoutListReply::parse(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    QList<Entry> entries;
    // Each step of this chain yields an empty value on the wrong type, so broken JSON ends as an
    // empty list without a check.
    const QJsonArray workouts = document.object().value(QLatin1String("Workouts")).toArray();
    for (const QJsonValue& value : workouts) {
        // Numbers, strings and nulls become an empty object here and are skipped like "{}".
        const QJsonObject object = value.toObject();
        if (object.isEmpty())
            continue;
        const QJsonValue file = object.value(QLatin1String("WorkoutFile"));
        entries.append({importer::jsonworkout::wholeNumber(object, "workoutID"),
                        file.isString() ? QUrl(file.toString(), QUrl::TolerantMode) : QUrl()});
    }
    return entries;
}

void WorkoutListReply::setWorkouts(QList<Entry> workouts)
{
    m_workouts = std::move(workouts);
    emit finished();
}

void WorkoutListReply::handleSuccess()
{
    m_workouts = parse(replybody::readAll(*this));
}

void WorkoutReply::setWorkout(model::Workout workout)
{
    m_workout = std::move(workout);
    emit finished();
}

void WorkoutReply::handleSuccess()
{
    m_workout = importer::workoutFromJsonDocument(QJsonDocument::fromJson(replybody::readAll(*this)));
    qCDebug(lcNetwork) << "Received workout with name" << m_workout.name();
}

void ZwoWorkoutReply::setWorkout(model::Workout workout)
{
    m_workout = std::move(workout);
    emit finished();
}

void ZwoWorkoutReply::setData(const QByteArray& bytes)
{
    // Nothing to read is no broken file: no reader warning for it.
    if (bytes.isEmpty()) {
        // This also clears a workout filled in earlier.
        m_workout = {};
        return;
    }
    QBuffer buffer;
    // QBuffer takes new data only while it is closed, so this comes before open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    m_workout = importer::readZwoWorkout(buffer).asLibraryWorkout();
}

void ZwoWorkoutReply::handleSuccess()
{
    // A 304 or any other 2xx carries no file: the cached workout stands.
    if (statusCode() != 200)
        return;
    // The raw bytes are kept for responseBody; setData by itself leaves them alone.
    m_data = replybody::readAll(*this);
    setData(m_data);
}

} // namespace velorin::network

#include "moc_workoutreplies.cpp"
