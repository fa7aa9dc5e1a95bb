/*
 * Takes a recorded FIT or TCX ride from a chosen file to the activity database as a competitor on
 * one course. requestChooseFile emits a signal, the run function's handler opens the file chooser,
 * and loadActivityFile reads and checks what was picked. Only a file that passes is kept and
 * switches OK on, and requestAccept stores that kept activity under the rider name. The backend
 * shows no message itself: it emits warning, information and shouldClose, which the run function
 * ties to message boxes and the window.
 */
#include "dadozarev/ridestart/loadcompetitorfromtcxdialogbackend.h"

#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "dadozarev/common/dialogwindow.h"
#include "importer/fitfilereader.h"
#include "importer/tcxfilereader.h"
#include "model/activitysummary.h"
#include "services/storage/activitydatabase.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QQuickView>

#include <algorithm>

namespace velorin::dadozarev {

namespace {

constexpr QSize minimumWindowSize(440, 380);
constexpr int defaultWindowWidth = 520;
constexpr int defaultWindowHeight = 420;

// The name cut to the longest a rider's name is, never between the two halves of a letter.
QString boundedRiderName(const QString& name)
{
    const qsizetype longest = LoadCompetitorFromTcxDialogBackend::longestRiderName;
    if (name.size() <= longest)
        return name;
    // Sizes count UTF-16 units. Were the limit 10 and the tenth unit a high surrogate, its other
    // half would be the eleventh and lost, so the cut falls after 9.
    return name.left(name.at(longest - 1).isHighSurrogate() ? longest - 1 : longest);
}

} // namespace

LoadCompetitorFromTcxDialogBackend::LoadCompetitorFromTcxDialogBackend(const RealLifeVideo& route,
                                                                       const model::Course& course,
                                                                       VelorinSettings* settings,
                                                                       const services::FullUserProfile& profile,
                                                                       ride::ActivityDatabase* database,
                                                                       QObject* parent)
    : QObject(parent)
    , m_route(route)
    , m_course(course)
    , m_settings(settings)
    , m_database(database)
    , m_riderName(boundedRiderName(profile.isLoggedIn() ? profile.userName() : tr("Unknown")))
{
}

void LoadCompetitorFromTcxDialogBackend::setRiderName(const QString& name)
{
    const QString bounded = boundedRiderName(name);
    if (bounded == m_riderName)
        return;
    m_riderName = bounded;
    emit riderNameChanged();
}

void LoadCompetitorFromTcxDialogBackend::setOkEnabled(bool enabled)
{
    if (enabled == m_okEnabled)
        return;
    m_okEnabled = enabled;
    emit okEnabledChanged();
}

void LoadCompetitorFromTcxDialogBackend::requestChooseFile()
{
    emit chooseFileRequested(m_settings ? m_settings->tcxSaveFolder() : QString());
}

void LoadCompetitorFromTcxDialogBackend::requestReject()
{
    emit shouldClose();
}

void LoadCompetitorFromTcxDialogBackend::loadActivityFile(const QString& path)
{
    // The suffix alone picks the reader: RIDE.FIT goes to the FIT reader, any other ending to the
    // TCX reader. Both are given the course's start distance.
    const importer::RideFileSamples read = path.endsWith(QLatin1String(".fit"), Qt::CaseInsensitive)
        ? importer::readFitRideFile(path, m_course.startDistance())
        : importer::readTcxRideFile(path, m_course.startDistance());
    ActivityFile activity;
    if (!read.samples.empty()) {
        activity = ActivityFile(m_route.name(), m_course.name(), read.startTime, true);
        for (const model::ActivitySample& sample : read.samples)
            activity.addSample(sample);
    }

    if (!fitsCourse(activity)) {
        // A refused file leaves the m_fileName and m_activity of an earlier accepted one in place.
        // Switching OK off is what keeps requestAccept from storing them, and it happens before
        // the warning so that a handler already sees it off.
        setOkEnabled(false);
        const QString note = activity.totalDistance() == 0.0
            ? tr("\n\nNote: There is no distance information in the file.")
            : QString();
        emit warning(tr("Not a file for this ride and course"),
                     tr("This file was not recorded for this ride and course. Velorinox will not be able to use it.%1")
                         .arg(note));
        return;
    }
    if (m_database && m_database->hasActivity(m_route, m_course, activity)) {
        setOkEnabled(false);
        emit warning(tr("Duplicate Activity"), tr("This file contains an activity that is already stored in your database."));
        return;
    }
    m_fileName = path;
    m_activity = activity;
    // Comes last, because OK being on promises that the file name and activity are set and
    // checked.
    setOkEnabled(true);
}

// Three tests must hold together: the first position lies near the course's start, the recording
// is longer than the course, and the database would list it. A course from 2000 to 12000 needs
// more than 10000 m; exactly 10000 is refused.
bool LoadCompetitorFromTcxDialogBackend::fitsCourse(const ActivityFile& activity) const
{
    if (activity.isEmpty())
        return false;
    const std::vector<model::ActivitySample> samples = activity.allSamples();
    // Leading samples without a position are passed over, as when a device had no fix yet; a
    // recording with no valid position at all is refused, whatever the route.
    const auto first = std::find_if(samples.begin(), samples.end(), [](const model::ActivitySample& sample) {
        return sample.geoPosition().isValid();
    });
    if (first == samples.end())
        return false;
    // A route without positions cannot say where the recording began; the distance decides.
    const GeoPosition courseStart = m_route.geoPositionAt(m_course.startDistance());
    const double offStart =
        courseStart.isValid() ? first->geoPosition().coordinate().distanceTo(courseStart.coordinate()) : 0.0;
    // A recording that began a few metres into the course passes the distance from the start,
    // but the course's list of rides would never show it: it is refused before it is stored.
    return offStart < startToleranceMetres
        && activity.totalDistance() > m_course.endDistance() - m_course.startDistance()
        && ride::ActivityDatabase::isListedForCourse(m_route, m_course, activity);
}

void LoadCompetitorFromTcxDialogBackend::requestAccept()
{
    if (!m_okEnabled)
        return;
    // Only the stored name falls back; m_riderName itself stays empty.
    const QString riderName = m_riderName.isEmpty() ? tr("Unknown Rider") : m_riderName;
    const ActivitySummary stored = m_database
        ? m_database->saveRideSummary(m_route, m_course, m_activity, riderName, riderWeightKg, m_fileName)
        : ActivitySummary();
    // A rider name that a rider of an account holds cannot be given to another rider, and
    // the database refuses the whole activity then: the rider can pick another name.
    if (stored.id() <= 0) {
        qCWarning(lcGui) << "Competitor file" << m_fileName << "could not be stored for" << m_route.name();
        // The window stays open with OK still on, so the same activity can be sent again under
        // another name.
        emit warning(tr("Activity not added"),
                     tr("Velorinox could not store this activity. The rider name may already belong to a rider of "
                        "this computer, such as your own account: change the name and press OK again."));
        return;
    }
    // The order matters: the handler tied to information runs to its end before shouldClose closes
    // the window, so the message comes while the dialog is still there.
    emit information(tr("Activity added"), tr("Activity is added and can be used as a competitor"));
    emit shouldClose();
}

QString chooseFileWithPlatformDialog(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

void runLoadCompetitorFromTcxDialogQml(const RealLifeVideo& route, const model::Course& course,
                                       VelorinSettings* settings, const services::FullUserProfile& profile,
                                       ride::ActivityDatabase* database, QWidget* parent,
                                       const OpenFileChooser& chooseFile, const QUrl& page)
{
    auto backend = std::make_unique<LoadCompetitorFromTcxDialogBackend>(route, course, settings, profile, database);
    std::unique_ptr<QQuickView> window = makeDialogWindow(QObject::tr("Load competitor file for ride"),
                                                          minimumWindowSize, QStringLiteral("ltcx"), backend.get());
    LoadCompetitorFromTcxDialogBackend* dialog = backend.get();
    // An empty function falls back to the platform's dialog; a caller's own chooser gets the same
    // parent, caption, folder and filter.
    const OpenFileChooser chooser = chooseFile ? chooseFile : OpenFileChooser(&chooseFileWithPlatformDialog);
    // The backend is the context object, so the connection ends with it. The chooser, route and
    // course are captured by copy and do not hang on the caller's references.
    QObject::connect(dialog, &LoadCompetitorFromTcxDialogBackend::chooseFileRequested, dialog,
                     [dialog, parent, chooser, route, course](const QString& folder) {
                         const QString caption
                             = QObject::tr("Choose a file for %1 - %2").arg(route.name(), course.shownName());
                         const QString path
                             = chooser(parent, caption, folder, QObject::tr("Activity Files (*.fit *.tcx)"));
                         // An empty path means the choice was cancelled: a file loaded earlier
                         // then stays loaded and OK keeps its state.
                         if (!path.isEmpty())
                             dialog->loadActivityFile(path);
                     });
    QObject::connect(dialog, &LoadCompetitorFromTcxDialogBackend::warning, dialog,
                     [parent](const QString& title, const QString& text) {
                         MessageDialogs::warning(parent, title, text, QMessageBox::Ok);
                     });
    QObject::connect(dialog, &LoadCompetitorFromTcxDialogBackend::information, dialog,
                     [parent](const QString& title, const QString& text) {
                         MessageDialogs::information(parent, title, text, QMessageBox::Ok);
                     });
    QObject::connect(dialog, &LoadCompetitorFromTcxDialogBackend::shouldClose, window.get(), &QWindow::close);
    if (!loadDialogPageOrWarn(*window, page.isEmpty() ? uiDocument(QStringLiteral("LoadCompetitorFromTcxDialog.qml")) : page))
        return;
    showWindowCentered(window.get(), parent, defaultWindowWidth, defaultWindowHeight);
    runUntilClosed(*window);
    // The window was made with the backend's pointer, so it goes first; on the early return above
    // the locals are destroyed in that order too.
    window.reset();
    backend.reset();
}

} // namespace velorin::dadozarev

#include "moc_loadcompetitorfromtcxdialogbackend.cpp"
