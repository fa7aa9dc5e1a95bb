#pragma once

#include "model/workout.h"

#include <QJsonDocument>
#include <QJsonObject>

// One workout as the service sends it ("/api/workout/<id>/data"): an object whose
// "workout" array lists typed entries. Durations are whole seconds, powers fractions of
// FTP. Every workout read here is a library workout.
namespace velorin::importer {

// The workout of the document's object; the empty workout for anything else.
model::Workout workoutFromJsonDocument(const QJsonDocument& document);

model::Workout workoutFromApiJson(const QJsonObject& object);

} // namespace velorin::importer
