#pragma once

#include "core/clock.h"
#include "model/activityfile.h"
#include "model/ridestartmodel.h"
#include "services/storage/activitymetadata.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QWidget;

namespace velorin::util {
class RideSaver;
}

namespace velorin::dadozarev {

// The save window's side of one ride's save: it starts the ride's saver once the page is
// up, folds the saver's four shares of work (the local file, Strava, TrainingPeaks and the
// maker's service) into one bar, shows the latest step as the status line and, at the end,
// closes by itself a second later or first warns of what went wrong: a ride that could not
// be stored on this computer or that the ride history refused, a ride without data, or the
// uploads that failed.
//
// The saver is the backend's until the window goes; a save still running then is handed
// over (releaseUnfinishedSave) and goes on without it.
class SaveRideDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(int progress READ progress NOTIFY progressChanged)

public:
    // A saver for this one ride, without a parent; null when none can be made.
    using SaverFactory = std::function<util::RideSaver*()>;

    static constexpr int closeDelayMs = 1000;

    // The start model belongs to the caller and outlives the backend.
    SaveRideDialogBackend(const RideStartModel& rideStartModel, model::ActivityMetaData activityMetaData,
                          ActivityFile activityFile, const SaverFactory& createRideSaver,
                          QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock());
    ~SaveRideDialogBackend() override;

    QString message() const { return m_message; }
    int progress() const;
    // Null once handed over, or when none could be made.
    util::RideSaver* saver() const { return m_saver; }
    bool localSaveFailed() const { return m_localSaveFailed; }
    // The ride is not stored: its file could not be written, or the ride history refused it.
    bool saveFailed() const { return m_localSaveFailed || m_historyRefused; }
    // What the rider is told of the save once it has ended, a line each, in the window's own
    // words: that the ride is stored and where it was uploaded, or that an upload failed.
    // Empty while the save runs, and when the ride could not be stored or held no data (a
    // warning box says so).
    QStringList noticeLines() const { return m_noticeLines; }

    // Starts the save once; later calls do nothing.
    Q_INVOKABLE void start();

    // The window is going before the save has ended: the saver, cut off from this backend,
    // goes to the application object and deletes itself once it has finished, so the ride
    // is still stored and uploaded. False when there was nothing to hand over.
    bool releaseUnfinishedSave();

signals:
    void messageChanged();
    void progressChanged();
    void warning(const QString& text);
    void shouldClose();

private:
    void setMessage(const QString& message);
    void setShare(int& share, int percent);
    void tellUpload(const QString& line);
    void onLocalSaveFailed();
    void onSaverFinished();
    void warnAndClose(const QString& text);

    const RideStartModel& m_rideStartModel;
    model::ActivityMetaData m_activityMetaData;
    ActivityFile m_activityFile;
    const util::time::Clock& m_clock;
    // The backend's child until handed over.
    util::RideSaver* m_saver = nullptr;
    bool m_started = false;
    bool m_finished = false;
    bool m_localSaveFailed = false;
    bool m_historyRefused = false;
    QString m_message;
    // Said of a TCX file the rider wanted and did not get; empty otherwise.
    QString m_tcxLine;
    QStringList m_uploadLines;
    QStringList m_noticeLines;
    int m_localShare = 0;
    int m_stravaShare = 0;
    int m_trainingPeaksShare = 0;
    int m_velorinoxShare = 0;
};

// Shows the save window over the parent's window and returns once it has closed, by
// itself at the end of the save or through its frame (the save then goes on without it).
// A page that does not load leaves a window without content; the save runs all the same.
// Returns the save's notice lines (SaveRideDialogBackend::noticeLines); none when the window
// went before the save ended.
QStringList runSaveRideDialogQml(const QUrl& page, const RideStartModel& rideStartModel,
                          const model::ActivityMetaData& activityMetaData, const ActivityFile& activityFile,
                          const SaveRideDialogBackend::SaverFactory& createRideSaver, QWidget* parent,
                          const util::time::Clock& clock = util::time::currentClock());

} // namespace velorin::dadozarev
