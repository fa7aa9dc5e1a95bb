/*
 * Runs a ride's save behind a small modal window: the saver's signals become a status line and a
 * progress bar, and its end becomes either a delayed close or a warning followed by a close. The
 * constructor only wires the signals; start() sets the save going, and the saver's finished signal
 * leads to onSaverFinished, which picks the one outcome to tell. runSaveRideDialogQml joins the
 * backend to a view and an event loop, and hands over a save still running before it destroys
 * both.
 */
#include "dadozarev/endofride/saveridedialogbackend.h"

#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/settingslink.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/dialogwindow.h"
#include "dadozarev/common/windowclosewatch.h"
#include "services/upload/ridesaver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QQmlContext>
#include <QQuickView>
#include <QStringList>

#include <algorithm>
#include <memory>

namespace velorin::dadozarev {

namespace {

// Looks texts up under the bare class name. The class's own tr() would use the name with its
// namespaces, and translations filed under the bare one would not be found.
struct SaveTexts {
    Q_DECLARE_TR_FUNCTIONS(SaveRideDialogBackend)
};

constexpr int fullShare = 100;
constexpr QSize saveWindowSize(440, 130);
constexpr QSize saveWindowMinimumSize(380, 110);

} // namespace

// An empty factory counts as no saver, since calling an empty std::function throws. The activity
// and its metadata are held by value, the start model only by reference.
SaveRideDialogBackend::SaveRideDialogBackend(const RideStartModel& rideStartModel,
                                             model::ActivityMetaData activityMetaData, ActivityFile activityFile,
                                             const SaverFactory& createRideSaver, QObject* parent,
                                             const util::time::Clock& clock)
    : QObject(parent)
    , m_rideStartModel(rideStartModel)
    , m_activityMetaData(std::move(activityMetaData))
    , m_activityFile(std::move(activityFile))
    , m_clock(clock)
    , m_saver(createRideSaver ? createRideSaver() : nullptr)
    , m_message(SaveTexts::tr("Saving Activity"))
{
    util::RideSaver* saver = m_saver;
    if (!saver) {
        qCWarning(lcGui) << "SaveRideDialogBackend: no ride saver -- the ride stays in its auto-save file for recovery";
        return;
    }
    saver->setParent(this);
    using util::RideSaver;
    // The FIT file is the ride's file; the TCX file is written beside it only when the rider
    // keeps both.
    const bool withTcx = VelorinSettings().saveTcxAlongsideFit();
    // The TCX setting is captured by value, so changing it during the save does not alter which
    // message appears. The local share jumps from 0 to 100 here; after a failed local save it
    // stays at 0 and the bar ends at 75 at most.
    connect(saver, &RideSaver::localSaveFinished, this, [this, withTcx](bool tcxFileSaved) {
        if (tcxFileSaved) {
            setMessage(SaveTexts::tr("FIT and TCX files saved"));
        } else if (withTcx) {
            // The ride is stored all the same: its FIT file is the one it is read from.
            m_tcxLine = SaveTexts::tr("FIT file saved; the TCX file could not be saved");
            setMessage(m_tcxLine);
        } else {
            setMessage(SaveTexts::tr("FIT file saved"));
        }
        setShare(m_localShare, fullShare);
    });
    connect(saver, &RideSaver::localSaveFailed, this, &SaveRideDialogBackend::onLocalSaveFailed);
    connect(saver, &RideSaver::velorinUploadProgress, this,
            [this](int percent) { setShare(m_velorinoxShare, percent); });
    // An upload that was not performed fills its share too, without a line of its own; otherwise
    // the bar could not reach 100 for a rider who does not use the service.
    connect(saver, &RideSaver::velorinUploadFinished, this, [this](bool uploadPerformed) {
        if (uploadPerformed)
            tellUpload(SaveTexts::tr("Activity uploaded to Velorinox"));
        setShare(m_velorinoxShare, fullShare);
    });
    connect(saver, &RideSaver::stravaUploadProgress, this, [this](int percent) { setShare(m_stravaShare, percent); });
    connect(saver, &RideSaver::stravaUploadFinished, this, [this](bool uploadPerformed) {
        if (uploadPerformed)
            tellUpload(SaveTexts::tr("Activity uploaded to Strava"));
        setShare(m_stravaShare, fullShare);
    });
    connect(saver, &RideSaver::trainingPeaksUploadProgress, this,
            [this](int percent) { setShare(m_trainingPeaksShare, percent); });
    connect(saver, &RideSaver::trainingPeaksUploadFinished, this, [this](bool uploadPerformed) {
        if (uploadPerformed)
            tellUpload(SaveTexts::tr("Activity uploaded to TrainingPeaks"));
        setShare(m_trainingPeaksShare, fullShare);
    });
    connect(saver, &RideSaver::finished, this, &SaveRideDialogBackend::onSaverFinished);
}

// After a handover m_saver is null, and deleting null does nothing.
SaveRideDialogBackend::~SaveRideDialogBackend()
{
    // Ours till now: it goes while this backend is still whole, so nothing it says on the
    // way reaches half of one.
    delete m_saver;
}

int SaveRideDialogBackend::progress() const
{
    const int shares[] = {m_localShare, m_stravaShare, m_trainingPeaksShare, m_velorinoxShare};
    if (std::all_of(std::begin(shares), std::end(shares), [](int share) { return share == fullShare; }))
        return fullShare;
    // The mean is rounded down: shares of 100, 50, 0 and 25 give 175 / 4 = 43, and 100, 100, 100
    // and 99 give 99, so 100 appears only when all four are full.
    return (m_localShare + m_stravaShare + m_trainingPeaksShare + m_velorinoxShare) / 4;
}

void SaveRideDialogBackend::start()
{
    // The page, runSaveRideDialogQml and releaseUnfinishedSave may each call this for the same
    // ride; the flag is set before the saver is called, so a nested call does nothing either.
    if (m_started)
        return;
    m_started = true;
    qCDebug(lcGui) << "SaveRideDialogBackend::start (.181 QML)" << m_activityFile.lastDistanceOnTrack()
                   << m_activityFile.duration() << m_activityFile.isFullRide(m_rideStartModel.course());
    if (!m_saver) {
        // Nothing can store the ride: the rider hears so once the window is up.
        onLocalSaveFailed();
        // Queued, so start() returns first and the warning comes from the event loop. A direct
        // call would open the box before runSaveRideDialogQml has shown the window.
        QMetaObject::invokeMethod(this, &SaveRideDialogBackend::onSaverFinished, Qt::QueuedConnection);
        return;
    }
    m_saver->saveRide(m_activityFile, m_rideStartModel, m_activityMetaData);
}

bool SaveRideDialogBackend::releaseUnfinishedSave()
{
    util::RideSaver* saver = m_saver;
    // Once the save has ended the saver stays with the backend and goes in its destructor.
    if (!saver || m_finished)
        return false;
    // A window closed before the page came up never started the save.
    start();
    // Cuts all the saver's signals to this backend, whose slots and share members are about to go.
    disconnect(saver, nullptr, this, nullptr);
    // Both this null and the new parent below are needed: the destructor deletes through the
    // pointer, and QObject's destructor would delete a remaining child.
    m_saver = nullptr;
    saver->setParent(QCoreApplication::instance());
    connect(saver, &util::RideSaver::finished, saver, &QObject::deleteLater);
    qCInfo(lcGui) << "SaveRideDialogBackend: the save window closed before the save ended -- it goes on without it";
    return true;
}

void SaveRideDialogBackend::setMessage(const QString& message)
{
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

void SaveRideDialogBackend::tellUpload(const QString& line)
{
    // The line is kept even when it is not shown, since the notice lines list the uploads at the
    // end.
    m_uploadLines.append(line);
    // A ride that could not be stored here is not saved, whatever reached the services
    // afterwards: the line keeps saying so.
    if (!m_localSaveFailed)
        setMessage(line);
}

void SaveRideDialogBackend::setShare(int& share, int percent)
{
    // The clamp keeps each share, and so their mean, within 0 to 100 whatever percentage is
    // reported.
    share = std::clamp(percent, 0, fullShare);
    emit progressChanged();
}

void SaveRideDialogBackend::onLocalSaveFailed()
{
    m_localSaveFailed = true;
    setMessage(SaveTexts::tr("Not stored here: the ride will be offered for recovery at the next start"));
}

void SaveRideDialogBackend::onSaverFinished()
{
    // Set before any warning opens, so that a window closed from here on no longer hands the saver
    // over.
    m_finished = true;
    // Null when no saver could be made. The failed list then stays empty, and m_localSaveFailed,
    // set in start(), leads to the warning about a ride not stored.
    const util::RideSaver* saver = m_saver;
    QStringList failed;
    if (saver) {
        if (!saver->velorinoxUploadSucceeded())
            failed.append(QStringLiteral("Velorinox"));
        if (!saver->stravaUploadSucceeded())
            failed.append(QStringLiteral("Strava"));
        if (!saver->trainingPeaksUploadSucceeded())
            failed.append(QStringLiteral("TrainingPeaks"));
        // Intervals.icu has no share in the bar and no upload line; it is named here only when its
        // upload failed.
        if (!saver->intervalsIcuUploadSucceeded())
            failed.append(QStringLiteral("Intervals.icu"));
    }

    // A ride without its row in the history is not saved, and an upload that failed has
    // nothing to be retried from.
    const bool refusedByTheHistory = saver && !saver->hasHistoryEntry() && !m_localSaveFailed;
    // The order of the checks below decides what is told when several things went wrong: no data
    // comes first, then a ride not stored, then a refused history entry, then failed uploads. A
    // ride not stored whose Strava upload also failed is reported only as not stored.
    if (failed.isEmpty() && !m_localSaveFailed && !refusedByTheHistory) {
        setMessage(SaveTexts::tr("Ride has been saved successfully"));
        // Gives, for example, "Ride has been saved successfully" followed by "Activity uploaded to
        // Strava".
        m_noticeLines = QStringList{m_message};
        if (!m_tcxLine.isEmpty())
            m_noticeLines.append(m_tcxLine);
        m_noticeLines += m_uploadLines;
        m_clock.singleShot(util::time::fromMilliseconds(closeDelayMs), this, [this]() { emit shouldClose(); });
        return;
    }
    // A ride without data has nothing to store or send, whatever failed on the way: the
    // rider is sent to the sensors.
    if (saver && saver->hasNoSamples()) {
        setMessage(SaveTexts::tr("Nothing to upload"));
        warnAndClose(SaveTexts::tr("This ride recorded no data, so there was nothing to upload.<br><br>This usually "
                                   "means no trainer or power meter was connected. Check %1 before your next ride.")
                         .arg(util::settingsLinkHtml(QStringLiteral("sensors"), SaveTexts::tr("Settings → Sensors"))));
        return;
    }
    // Whatever reached the services, the ride is not on this computer: only its crash-safe
    // copy is, and that is what the next start offers.
    if (m_localSaveFailed) {
        // The status line has said so since onLocalSaveFailed, and the notice lines stay empty.
        warnAndClose(SaveTexts::tr("Your ride could not be stored on this computer.<br><br>It will be offered for "
                                   "recovery the next time Velorinox starts."));
        return;
    }
    if (refusedByTheHistory) {
        // Must be set before the warning, whose handler asks saveFailed() for the title of the
        // box.
        m_historyRefused = true;
        setMessage(SaveTexts::tr("Not added to the ride history"));
        warnAndClose(SaveTexts::tr("Your ride could not be added to the ride history on this computer.<br><br>Its FIT "
                                   "file is in the rides folder, but no upload will be retried for it."));
        return;
    }
    // Escaped because the names go into a text with HTML markup.
    const QString names = failed.join(QStringLiteral(", ")).toHtmlEscaped();
    const QString first = SaveTexts::tr("Could not upload the activity to: %1.<br><br>").arg(names);
    const QString second
        = SaveTexts::tr("Your ride is saved locally. These uploads will be retried automatically the next time "
                     "Velorinox starts. If a service keeps failing, try re-connecting it in %1.")
              .arg(util::settingsLinkHtml(QStringLiteral("integrations"), SaveTexts::tr("Settings → Integrations")));
    setMessage(SaveTexts::tr("Error uploading activity"));
    // Follows setMessage, because the last line is taken from m_message.
    m_noticeLines = QStringList{SaveTexts::tr("Your ride is saved locally.")} + m_uploadLines + QStringList{m_message};
    warnAndClose(first + second);
}

void SaveRideDialogBackend::warnAndClose(const QString& text)
{
    // The box is modal: the window closes once the rider has dismissed it.
    emit warning(text);
    // Queued, so the close comes after the saver's signal has been dealt with; with this backend
    // as context, the call is dropped if the backend is gone by then.
    QMetaObject::invokeMethod(this, [this]() { emit shouldClose(); }, Qt::QueuedConnection);
}

QStringList runSaveRideDialogQml(const QUrl& page, const RideStartModel& rideStartModel,
                                 const model::ActivityMetaData& activityMetaData, const ActivityFile& activityFile,
                                 const SaveRideDialogBackend::SaverFactory& createRideSaver, QWidget* parent,
                                 const util::time::Clock& clock)
{
    auto backend = std::make_unique<SaveRideDialogBackend>(rideStartModel, activityMetaData, activityFile,
                                                           createRideSaver, nullptr, clock);
    auto view = std::make_unique<QQuickView>();
    view->setTitle(QCoreApplication::translate("QObject", "Saving Activity"));
    view->setFlags(Qt::Dialog);
    view->setModality(Qt::ApplicationModal);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setMinimumSize(saveWindowMinimumSize);
    // Set before the page is loaded, so its bindings find srd from the start. The context does not
    // own the backend.
    view->rootContext()->setContextProperty(QStringLiteral("srd"), backend.get());

    SaveRideDialogBackend* save = backend.get();
    QObject::connect(save, &SaveRideDialogBackend::warning, view.get(), [parent, save](const QString& text) {
        const QString title = save->saveFailed() ? QCoreApplication::translate("QObject", "Error saving activity")
                                                 : QCoreApplication::translate("QObject", "Error uploading activity");
        MessageDialogs::warning(parent, title, text, QMessageBox::Ok);
    });
    QEventLoop loop;
    bool closed = false;
    QObject::connect(save, &SaveRideDialogBackend::shouldClose, view.get(), &QWindow::close);
    new WindowCloseWatch(view.get(), [&loop, &closed]() {
        closed = true;
        loop.quit();
    });

    if (const QString errors = loadDialogPage(*view, page); !errors.isEmpty())
        qCWarning(lcGui).noquote() << "SaveRideDialog: the save page did not load -- saving without it:" << errors;
    // The page starts the save as soon as it is made; without one it starts here.
    save->start();
    showWindowCentered(view.get(), parent, saveWindowSize.width(), saveWindowSize.height());
    // The window may already have closed while it was being shown. A quit() before exec() has no
    // effect, so without the flag the loop would wait for a close that has already happened.
    if (!closed)
        loop.exec();

    // Does nothing after a finished save; otherwise the saver must leave the backend before the
    // reset below would delete it.
    save->releaseUnfinishedSave();
    const QStringList notice = save->noticeLines();
    // The page reads the backend through srd, so the view goes first. Both go before loop and
    // closed, which the close callback holds by reference.
    view.reset();
    backend.reset();
    return notice;
}

} // namespace velorin::dadozarev

#include "moc_saveridedialogbackend.cpp"
