#pragma once

#include "core/wholesavefile.h"
#include "model/activityfile.h"
#include "model/activitysample.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>

class QIODevice;

namespace velorin::importer {

struct ActivityLap;
class XmlBytesWriter;

// Writes a recorded ride as a TCX document (Training Center database, version 2, in the
// element order and with the required elements of its published schema, which the
// training services check) and names the file a saved ride gets. Keeps no state: the ride saver and the uploaders call
// it from worker threads, several at once.
class RideFileWriter : public QObject {
    Q_OBJECT

public:
    explicit RideFileWriter(QObject* parent = nullptr);

    // Writes the document into a device open for writing; false when the device failed a
    // write or a text held a character XML cannot carry. The caller logs its own message.
    static bool writeTcx(const ActivityFile& activity, QIODevice* device);
    // The document as UTF-8 bytes, the bytes writeTcx writes; nothing when a text in it held
    // a character XML cannot carry.
    static std::optional<QByteArray> tcxBytes(const ActivityFile& activity);
    // The full path of a ride's TCX file in the rider's ride folder, which is created when
    // missing. The name keeps the route's name but can never leave that folder. The FIT file
    // lies beside it, named the same with ".fit".
    static QString tcxFileName(const QString& rideName, const QDateTime& startTime);
    // UTC, "yyyy-MM-ddTHH:mm:ssZ", or with three digits of milliseconds before the "Z".
    static QString formatTime(const QDateTime& dateTime, bool withMilliseconds);

    // A ride file is written under its name followed by this ending and renamed into place
    // once every byte is on disk, so that a save the program never finished (killed, the
    // power gone) leaves only a file that tells what it is.
    static constexpr char unfinishedSaveSuffix[] = ".velorinox-saving";
    // The bytes under the path, whole, or nothing (util::saveWholeAside with that ending).
    static util::SaveOutcome saveWhole(const QString& path, const QByteArray& bytes, QString* errorText = nullptr);
    // Removes from the ride folder what saves of ride files that never ended left there, and
    // nothing else; returns the names removed. For the start of the program, before any ride
    // of this run is saved.
    static QStringList removeUnfinishedSaves();

private:
    static void writeDocument(XmlBytesWriter& writer, const ActivityFile& activity);
    static void writeLap(XmlBytesWriter& writer, const ActivityFile& activity, const ActivityLap& lap);
    static void writeTrackpoint(XmlBytesWriter& writer, const QDateTime& startTime,
                                const model::ActivitySample& sample);
    static void writeCreator(XmlBytesWriter& writer);
    static void writeAuthor(XmlBytesWriter& writer);
};

} // namespace velorin::importer
