#include "services/storage/autosaverecoverer.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "importer/ridefilewriter.h"
#include "model/activityfile.h"
#include "services/storage/activityautosavemanager.h"

#include <QFileInfo>
#include <QTime>

namespace velorin::util {

namespace {

// A ride saved before the program went down may already have its file under this name;
// the restored copy goes beside it rather than over it.
QString unusedPath(const QString& path)
{
    if (!QFileInfo::exists(path))
        return path;
    const QString base = path.chopped(4) + QStringLiteral("-recovered");
    QString candidate = base + QStringLiteral(".tcx");
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + QLatin1Char('-') + QString::number(n) + QStringLiteral(".tcx");
    return candidate;
}

QString recoveredText(const ActivityFile& activity)
{
    // The duration text wraps after 24 hours; it only goes into the log.
    const QString duration =
        QTime(0, 0).addSecs(int(activity.duration() / 1000)).toString(QStringLiteral("H:mm:ss"));
    return QStringLiteral("Interrupted ride recovered, %1, %2 km, %3 -- saved as .tcx")
        .arg(activity.name(), QString::number(activity.totalDistance() / 1000.0, 'f', 1), duration);
}

void warnNotWritten(const QString& path, const QString& error)
{
    qCWarning(lcUtil) << "Unable to write tcx file" << path << ":" << error
                      << "-- keeping the autosave, recovery retries at the next start";
}

} // namespace

AutoSaveRecoverer::AutoSaveRecoverer(ride::ActivityAutoSaveManager* manager, QObject* parent)
    : QObject(parent)
    , m_manager(manager)
    , m_writer(new importer::RideFileWriter(this))
{
}

void AutoSaveRecoverer::checkAutoSave()
{
    // No ride of this run is being saved yet: what a save left aside is from one that never ended.
    importer::RideFileWriter::removeUnfinishedSaves();
    const QStringList files = m_manager->leftOverFiles();
    if (files.isEmpty())
        return;
    emit autoSaveFound();
    for (const QString& path : files)
        recover(path);
}

void AutoSaveRecoverer::recover(const QString& autoSavePath)
{
    const ActivityFile activity = ride::ActivityAutoSaveManager::readAutoSaveFile(autoSavePath);
    if (activity.isEmpty()) {
        m_manager->removeLeftOverFile(autoSavePath);
        return;
    }

    const QString path = unusedPath(m_writer->tcxFileName(activity.name(), activity.startTime()));
    const std::optional<QByteArray> bytes = importer::RideFileWriter::tcxBytes(activity);
    if (!bytes) {
        warnNotWritten(path, QStringLiteral("a text of the ride cannot stand in the file"));
        return;
    }
    QString error;
    if (importer::RideFileWriter::saveWhole(path, *bytes, &error) != SaveOutcome::Saved) {
        warnNotWritten(path, error);
        return;
    }

    m_manager->removeLeftOverFile(autoSavePath);
    logEntry(recoveredText(activity), 0, 0, 0);
    emit autoSaveFileSavedToTcx(path);
}

} // namespace velorin::util

#include "moc_autosaverecoverer.cpp"
