// The auto-save file is read at a start after a crash, a killed process or a power cut:
// cut short, torn, or something else entirely under that name. Whatever it holds, the
// start must go on and the recovery must get a whole activity or none.
#include "importer/ridefilewriter.h"
#include "model/activityfile.h"
#include "services/storage/activityautosavemanager.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("activity-autosave.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    file.close();

    const ActivityFile activity = velorin::ride::ActivityAutoSaveManager::readAutoSaveFile(path);
    // What the recovery then makes of it: the figures of its log line and the TCX file.
    if (!activity.isEmpty()) {
        (void)activity.totalDistance();
        (void)activity.duration();
        QBuffer tcx;
        tcx.open(QIODevice::WriteOnly);
        velorin::importer::RideFileWriter::writeTcx(activity, &tcx);
    }
    return 0;
}
