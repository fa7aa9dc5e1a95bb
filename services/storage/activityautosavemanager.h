#pragma once

#include "core/clock.h"
#include "model/activityfile.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class QFile;
class QFileInfo;
class RealLifeVideo;

namespace velorin::model {
class ActivitySample;
class Course;
}

namespace velorin::ride {

// Keeps a copy of the ride in progress on disk, one record per sample, so that a crash,
// a killed process or a power cut loses at most the sample in flight. An orderly end of
// the ride deletes the copy; a copy found at the next start belongs to a ride the program
// did not finish, and the recovery turns it into an activity file.
//
// A copy that could not be recovered is never overwritten by the next ride: it is moved
// aside under a name with its start time, and the next start's recovery takes up every
// such file.
class ActivityAutoSaveManager : public QObject {
    Q_OBJECT

public:
    static constexpr quint32 fileMagic = 0xC4C1FA51u;
    static constexpr qint32 formatVersion = 2;
    static constexpr qint64 recordSize = 80;
    static constexpr char fileName[] = "activity-autosave.dat";

    // Opens nothing; the data folder must exist when a ride starts.
    explicit ActivityAutoSaveManager(const QFileInfo& dataFolder, QObject* parent = nullptr,
                                     const util::time::Clock& clock = util::time::currentClock());
    // Closes the file of a ride still being recorded and keeps it for the next start.
    ~ActivityAutoSaveManager() override;

    bool hasAutoSaveFile() const;
    // An empty activity for a missing, foreign or broken file.
    ActivityFile readAutoSaveFile() const;
    static ActivityFile readAutoSaveFile(const QString& path);

    // Every copy of an unfinished ride waiting for recovery: those moved aside, oldest
    // first, then the current one unless a ride is recording into it.
    QStringList leftOverFiles() const;
    // Deletes one of leftOverFiles() (or empties it when it cannot be deleted); false when
    // it is not one or is still there.
    bool removeLeftOverFile(const QString& path);

public slots:
    void onActivityStarted(const RealLifeVideo& rlv, const velorin::model::Course& course);
    void onSampleTaken(const velorin::model::ActivitySample& sample);
    void onActivityFinished();
    // Closes the file of the ride and keeps it: the ride ended without a save that
    // succeeded, so the next start recovers it.
    void onActivityLeftUnsaved();
    // Closes the file of the ride and keeps it while the ride's save is under way; the
    // mark returned (0 when no ride was recorded) names the copy to the save's end, which
    // finds it wherever a later ride moved it.
    quint64 onActivityLeftToSave();
    // The save of that ride succeeded: its copy goes.
    void onSaveSucceeded(quint64 copy);
    // The save of that ride failed: its copy is left for the next start's recovery.
    void onSaveFailed(quint64 copy);
    void removeAutoSaveFile();

private:
    bool isRecording() const { return m_file != nullptr; }
    bool setAsideUnrecoveredFile();
    // Deletes a copy whose ride was saved or recovered; one that cannot be deleted is
    // emptied or renamed out of the recovery's way, so the ride never comes back.
    void dispose(const QString& path);
    void writePending();
    void closeFile();

    const QString m_folder;
    const QString m_path;
    const util::time::Clock& m_clock;
    std::unique_ptr<QFile> m_file;
    // Records not yet on disk: only ever more than the newest one while writes fail.
    QByteArray m_pending;
    qint64 m_writtenSize = 0;
    bool m_writeFailing = false;
    bool m_notOpenWarned = false;
    // The copies of rides whose saves are under way, by their marks.
    QHash<quint64, QString> m_copiesBeingSaved;
    quint64 m_lastCopy = 0;
};

} // namespace velorin::ride
