#pragma once

#include <QObject>
#include <QString>

namespace velorin::importer {
class RideFileWriter;
}

namespace velorin::ride {
class ActivityAutoSaveManager;
}

namespace velorin::util {

// Rescues the rides the program did not finish: every auto-save copy left over from an
// earlier run becomes a TCX file in the rider's ride folder, and only then is the copy
// deleted. A copy that cannot be written out stays for the next start. The restored ride
// is a file only: it is not stored in the activity database and not uploaded.
class AutoSaveRecoverer : public QObject {
    Q_OBJECT

public:
    // The manager outlives the recoverer.
    explicit AutoSaveRecoverer(ride::ActivityAutoSaveManager* manager, QObject* parent = nullptr);

public slots:
    void checkAutoSave();

signals:
    void autoSaveFound();
    void autoSaveFileSavedToTcx(const QString& filePath);

private:
    void recover(const QString& autoSavePath);

    ride::ActivityAutoSaveManager* const m_manager;
    importer::RideFileWriter* const m_writer;
};

} // namespace velorin::util
