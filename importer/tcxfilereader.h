#pragma once

#include "importer/fitfilereader.h"
#include "model/activityfile.h"
#include "model/activitysample.h"
#include "model/activitysummary.h"

#include <QDateTime>
#include <QString>
#include <QXmlStreamReader>

// Reading TCX activity documents back into laps and samples. Only the first activity of a
// document is read; an XML error ends the reading and keeps what was read before it.
namespace velorin::importer {

// The TCX file of a stored activity, named after its ride and course. Never fails: a
// missing or unreadable file gives a default activity with one empty segment.
ActivityFile readTcxActivity(const ActivitySummary& summary);
// A recorded competitor's file; startDistance is where on the route the ride began.
RideFileSamples readTcxRideFile(const QString& path, double startDistance);

// The activity of a whole document's text; no name or description.
ActivityFile readTcxActivityElement(const QString& text, double startDistance);
// The same from a file's bytes: UTF-8 unless a UTF-16 or UTF-32 byte-order mark says
// otherwise; an encoding the declaration names is not trusted.
ActivityFile readTcxActivityBytes(const QByteArray& bytes, double startDistance);
// The current element's text as a UTC time, with or without milliseconds; any other form
// gives an invalid time.
QDateTime parseTcxTime(QXmlStreamReader& reader);

} // namespace velorin::importer
