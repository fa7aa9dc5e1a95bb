/*
 * Feeds a view of one catalogue route with its texts, courses, hero picture, marks and
 * pre-download state. setRlv brings the route in; m_rlv, the chosen course and its index are the
 * shared state that the texts, the picture and the slots read. The download answers are asked of
 * the manager when read, so the signals sent here tell the view when to read again. Services may
 * be null and are tested before use. Dialogs wait in nested event loops during which the route may
 * change, so slots that act on the answer take a copy of the route first.
 */
#include "dadozarev/catalogue/videodetailsbackend.h"

#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/timeformat.h"
#include "dadozarev/pictures/heropicture.h"
#include "dadozarev/pictures/rideimageprovider.h"
#include "dadozarev/shell/shellpages.h"
#include "importer/customcoursemanager.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "model/quantities.h"
#include "model/quantityprinter.h"
#include "services/livesessionmanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "video/predownloadmanager.h"
#include "video/thumbnailer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace velorin::dadozarev {

using model::Course;
using model::quantities::Quantity;

namespace {

// Sizes are divided by this as whole numbers, so the message rounds down: 1572864 bytes read as 1
// MB.
constexpr qint64 bytesPerMiB = 1048576;

} // namespace

// ---- CourseListModel ------------------------------------------------------------------------

CourseListModel::CourseListModel(QObject* parent)
    : QAbstractListModel(parent)
{ }

int CourseListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat. A valid parent is one of its rows, and Qt expects a list model to give
    // such a row no children.
    return parent.isValid() ? 0 : int(m_courses.size());
}

QVariant CourseListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1, and an index kept from before a reset may point past the end of
    // a shorter list. Both get an empty variant instead of a read outside the vector.
    if (!index.isValid() || index.row() < 0 || index.row() >= int(m_courses.size()))
        return {};
    const Course& course = m_courses[std::size_t(index.row())];
    switch (role) {
    // A plain view asks with the display role and QML asks by the role's name; both get the same
    // text.
    case Qt::DisplayRole:
    case NameRole:
        return course.shownName();
    case IsResumableRole:
        return course.isResume();
    case IsCustomCourseRole:
        return course.isCustom();
    case IsPrivateRole:
        return course.isPrivate();
    default:
        return {};
    }
}

QHash<int, QByteArray> CourseListModel::roleNames() const
{
    // QML delegates bind to these names as strings, so a renamed entry breaks them at run time,
    // not at compile time. The map replaces the base model's, so its default names such as
    // "display" are not offered.
    return {{NameRole, QByteArrayLiteral("name")},
            {IsResumableRole, QByteArrayLiteral("isResumable")},
            {IsCustomCourseRole, QByteArrayLiteral("isCustomCourse")},
            {IsPrivateRole, QByteArrayLiteral("isPrivate")}};
}

void CourseListModel::setCourses(const RealLifeVideo& rlv)
{
    // The list is exchanged as a whole, so views drop the indexes they hold. The vector may change
    // only between the begin and end calls, or a view could read rows that are gone. An invalid
    // route leaves the list empty.
    beginResetModel();
    m_courses.clear();
    if (rlv.isValid())
        m_courses = rlv.courses();
    endResetModel();
}

Course CourseListModel::courseAt(int row) const
{
    // A row outside the list, such as -1 for no selection, yields a default-built course, not an
    // error.
    if (row < 0 || row >= int(m_courses.size()))
        return Course();
    return m_courses[std::size_t(row)];
}

// ---- VideoDetailsBackend --------------------------------------------------------------------

VideoDetailsBackend::VideoDetailsBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_courses(new CourseListModel(this))
    , m_livePositionsTimer(services.clockOrCurrent().createTimer(this))
{
    // Fires once for a route shown: setRlv starts it and stops it again when no route is left. The
    // slot reads m_rlv when the delay ends, so the ask is about the route on show at that moment.
    m_livePositionsTimer->setSingleShot(true);
    m_livePositionsTimer->setInterval(util::time::fromMilliseconds(livePositionsDelayMs));
    connect(m_livePositionsTimer, &util::time::Timer::timeout, this, &VideoDetailsBackend::requestCurrentLivePositions);

    if (util::CustomCourseManager* courses = m_services.customCourses)
        connect(courses, &util::CustomCourseManager::customCoursesForRlvChanged, this,
                &VideoDetailsBackend::onCustomCoursesChanged);
    // The ride time is read from the estimator's memo, which new rider settings, a sign-in and
    // a sign-out empty; the route's signal, which announces the time, has it read again. The
    // estimator, built before any pane, has emptied the memo by the time the account's news
    // reaches this pane.
    const auto onRideTimesChanged = [this] {
        if (m_rlv.isValid())
            emit rlvChanged();
    };
    if (util::RideEtaEstimator* estimator = m_services.estimator)
        connect(estimator, &util::RideEtaEstimator::cleared, this, onRideTimesChanged);
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        // The rider already signed in is noted here, so that a later sign-in of the same rider is
        // not taken by followRider for a change of rider.
        m_riderId = signedInRiderId(account->userProfile());
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this,
                [this](const services::FullUserProfile& profile) { followRider(signedInRiderId(profile)); });
        // Rider 0 stands for signed out; followRider asks for courses only for numbers above 0.
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, [this] { followRider(0); });
    }
    // Connected ahead of the download handler on this same signal further down. Qt calls slots in
    // the order they were connected, so m_rlv is already the newly listed copy when that handler
    // reads the sizes.
    if (util::RideManager* rides = m_services.rideManager)
        connect(rides, &util::RideManager::webRidesChanged, this, &VideoDetailsBackend::followListedCopy);
    if (Thumbnailer* thumbnailer = m_services.thumbnailer) {
        connect(thumbnailer, &Thumbnailer::previewPixmapUpdated, this, &VideoDetailsBackend::onThumbnailerPreviewReady);
        connect(thumbnailer, &Thumbnailer::titleImagePixmapUpdated, this,
                &VideoDetailsBackend::onThumbnailerTitleImageReady);
    }
    if (video::PreDownloadManager* downloads = m_services.preDownloads) {
        connect(downloads, &video::PreDownloadManager::downloadStarted, this, &VideoDetailsBackend::downloadStateChanged);
        connect(downloads, &video::PreDownloadManager::preDownloadsChanged, this,
                &VideoDetailsBackend::downloadStateChanged);
        connect(downloads, &video::PreDownloadManager::finished, this, &VideoDetailsBackend::onPreDownloadFinished);
        connect(downloads, &video::PreDownloadManager::progress, this,
                [this](const RealLifeVideo& rlv, int segment, int totalSegments, qint64 secondsRemaining) {
                    // The manager reports on whichever route is downloading; only reports about
                    // the route shown may move its bar.
                    if (rlv == m_rlv)
                        updateDownloadProgress(segment, totalSegments, secondsRemaining);
                });
        connect(downloads, &video::PreDownloadManager::sizeTooBig, this,
                &VideoDetailsBackend::onPreDownloadVideoSizeTooBig);
        connect(downloads, &video::PreDownloadManager::downloadFailed, this, &VideoDetailsBackend::onPreDownloadFailed);
        connect(downloads, &video::PreDownloadManager::preDownloadRemoved, this,
                &VideoDetailsBackend::onPreDownloadRemoved);
        connect(downloads, &video::PreDownloadManager::unableToRemoveDownload, this,
                &VideoDetailsBackend::onPreDownloadUnableToRemove);
        // The live catalogue may list the shown ride's video with another size than the cached
        // one did, and the manager counts the segments of a download from the size listed. A
        // running download reports its progress and its end itself.
        if (util::RideManager* rides = m_services.rideManager) {
            // The handler uses preDownloads without a test because it is connected only where a
            // manager exists. It steps aside while the route has a downloader, whose own reports
            // would otherwise be overwritten by a count without a remaining time.
            connect(rides, &util::RideManager::webRidesChanged, this, [this] {
                if (!isValidWebRide() || m_services.preDownloads->downloaderFor(m_rlv))
                    return;
                emit downloadStateChanged();
                refreshDownloadProgress();
            });
        }
    }
}

QAbstractItemModel* VideoDetailsBackend::coursesModel() const
{
    return m_courses;
}

// ---- the shown route

void VideoDetailsBackend::setRlv(const RealLifeVideo& rlv)
{
    // The very route shown is the route shown, whatever its marks are now; an answer about it
    // hands it in again, and asks nothing again.
    const bool shown = rlv.isValid() && rlv.sharesDataWith(m_rlv);
    // Two cases keep the pane as it is: the same shared data, or an equal route whose marks match
    // those last shown. An equal copy with other marks takes the long way below and starts over at
    // course 0.
    if (shown || (rlv == m_rlv && rlv.isFavorite() == m_shownFavorite && rlv.scheduled() == m_shownScheduled)) {
        if (!shown) {
            // The same route built anew (the catalogue loaded again): the pane shows the copy
            // the list holds, whose marks change with the list's, and its courses are asked
            // for that copy. The chosen course stays chosen where the copy lists it.
            m_rlv = rlv;
            // The model takes the new rows before followChosenCourse may announce a new index;
            // otherwise a view would look that index up in the old rows.
            m_courses->setCourses(m_rlv);
            followChosenCourse();
            refreshCourses();
        }
        // The marks are kept as plain values because m_rlv shares its data with other copies: its
        // own marks can change underneath the pane and so cannot tell what was shown last.
        m_shownFavorite = rlv.isFavorite();
        m_shownScheduled = rlv.scheduled();
        emit rlvChanged();
        emit flagsChanged();
        emit removeCourseEnabledChanged();
        emit downloadStateChanged();
        // For the very route shown, the progress last reported still holds. Reading it anew would
        // drop the remaining time, which refreshDownloadProgress does not know.
        if (!shown)
            refreshDownloadProgress();
        return;
    }
    m_rlv = rlv;
    m_shownFavorite = rlv.isFavorite();
    m_shownScheduled = rlv.scheduled();
    // Set directly, not through setCurrentCourseIndex: that returns at once when the index is
    // already 0, and m_chosenCourse would stay a course of the former route.
    m_currentCourseIndex = 0;
    m_chosenCourse = courseAtIndex(m_rlv, 0);
    emit flagsChanged();
    m_courses->setCourses(m_rlv);
    if (m_rlv.isValid()) {
        // Both questions to the services wait a moment and then check what is shown, so leafing
        // quickly through the catalogue does not ask about each route passed.
        refreshCourses();
        m_livePositionsTimer->start();
    } else {
        m_livePositionsTimer->stop();
    }
    // Sent once the route, the index, the chosen course and the model agree, so a slot that reads
    // back during the signal finds one consistent state.
    emit rlvChanged();
    emit currentCourseIndexChanged();
    emit removeCourseEnabledChanged();
    emit downloadStateChanged();
    refreshDownloadProgress();
    updateHeroImage();
}

void VideoDetailsBackend::followRider(int riderId)
{
    const bool another = riderId != m_riderId;
    // Noted even when no route is shown, or the next sign-in would be compared with an outdated
    // rider.
    m_riderId = riderId;
    if (!m_rlv.isValid())
        return;
    // Marks and private courses belong to a rider, so they are read again only when the rider is
    // another one. The list is refilled before the choice is looked up in it.
    if (another) {
        m_shownFavorite = m_rlv.isFavorite();
        m_shownScheduled = m_rlv.scheduled();
        m_courses->setCourses(m_rlv);
        // A course of the last rider's own is no longer listed: the whole route is chosen.
        followChosenCourse();
        if (riderId > 0)
            refreshCourses();
        emit flagsChanged();
    }
    // Sent for the same rider too, since a new sign-in may bring settings that change the
    // estimated ride time.
    emit rlvChanged();
}

void VideoDetailsBackend::followListedCopy()
{
    if (!isValidWebRide())
        return;
    // The manager is there, because this slot is connected only to its signal. A route missing
    // from the new list stays on show as it is, and a copy that shares its data with the one shown
    // needs no exchange.
    const RealLifeVideo listed = m_services.rideManager->findWebRide(m_rlv.id());
    if (listed.isValid() && !listed.sharesDataWith(m_rlv))
        setRlv(listed);
}

Course VideoDetailsBackend::currentCourse() const
{
    // The list is read anew on each call, since courses come and go behind the index. An index out
    // of range falls back to the first course: index 3 in a list of two gives the course at 0. An
    // empty list gives a default-built course.
    const std::vector<Course> courses = m_rlv.courses();
    if (m_currentCourseIndex >= 0 && m_currentCourseIndex < int(courses.size()))
        return courses[std::size_t(m_currentCourseIndex)];
    if (!courses.empty())
        return courses.front();
    return Course();
}

double VideoDetailsBackend::currentCourseStartDistance() const
{
    const Course course = currentCourse();
    // -1 tells the view that there is no part to mark. The test leans on the order of the type
    // values: those below RoutePart count as courses without a start and end of their own, so a
    // new type must be placed with that in mind.
    return course.type() < Course::RoutePart ? -1.0 : course.startDistance();
}

double VideoDetailsBackend::currentCourseEndDistance() const
{
    const Course course = currentCourse();
    return course.type() < Course::RoutePart ? -1.0 : course.endDistance();
}

QString VideoDetailsBackend::distanceText() const
{
    if (!m_rlv.isValid())
        return {};
    // Both texts go into one arg call, so a percent sign in the first cannot be mistaken for the
    // marker of the second.
    return QStringLiteral("%1 %2").arg(
        QuantityPrinter::distanceValueString(m_rlv.totalDistance(), QuantityPrinter::LargeUnit, 5),
        QuantityPrinter::distanceUnitString(QuantityPrinter::LargeUnit, m_rlv.totalDistance()));
}

QString VideoDetailsBackend::elevationGainText() const
{
    if (!m_rlv.isValid())
        return {};
    return QStringLiteral("%1 %2").arg(
        QuantityPrinter::valueString(m_rlv.profile().totalElevationGain(), Quantity::Altitude,
                                     QuantityPrinter::LargeUnit, 5),
        QuantityPrinter::altitudeUnitString());
}

QString VideoDetailsBackend::rideTimeText(int seconds)
{
    // Rounded to whole minutes before the split into hours and minutes, so the minutes cannot come
    // out as 60: 3590 seconds become 60 minutes and read ~1:00. The padding turns 3900 seconds
    // into ~1:05.
    const auto minutes = qint64(std::round(double(seconds) / 60.0));
    return QStringLiteral("~%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString VideoDetailsBackend::estimatedRideTimeText() const
{
    if (!m_rlv.isValid() || !m_services.estimator)
        return {};
    return rideTimeText(m_services.estimator->cachedEstimateSeconds(m_rlv));
}

QString VideoDetailsBackend::difficultyText() const
{
    if (!isValidWebRide())
        return {};
    return QStringLiteral("%1 %2").arg(m_rlv.difficulty()).arg(difficultyName(m_rlv.difficultyLevel()));
}

QString VideoDetailsBackend::difficultyColor() const
{
    if (!isValidWebRide())
        return {};
    // The leading colons are needed: inside the class, the plain name would find this method,
    // which takes no argument, and hide the free function.
    return ::difficultyColor(m_rlv.difficultyLevel());
}

QString VideoDetailsBackend::descriptionHtml() const
{
    if (!m_rlv.isValid())
        return {};
    // The service's text is shown as it was written, never read as markup of its own.
    QString text = m_rlv.description().toHtmlEscaped();
    // Line breaks are put in after the escaping; the other way round, the br tags would be escaped
    // too and appear as text.
    text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<span>%1</span>").arg(text);
}

bool VideoDetailsBackend::hasDescription() const
{
    // A description of nothing but blanks and line breaks counts as none.
    return !m_rlv.description().trimmed().isEmpty();
}

bool VideoDetailsBackend::removeCourseEnabled() const
{
    // A course of the service is removed by its number there, which a course just saved
    // gets with the service's next list.
    const Course course = currentCourse();
    return course.isCustom() && course.isPrivate() && (course.isLocalCustom() || course.id() > 0);
}

bool VideoDetailsBackend::videoPreviewEnabled() const
{
    return m_rlv.isValid() && m_rlv.demoVideoUrl().isValid();
}

// ---- courses

void VideoDetailsBackend::refreshCourses()
{
    if (!m_rlv.isValid())
        return;
    // One ask waits at a time for the route shown: a sign-in and the route shown again in the
    // same moment ask once. A route shown since has an ask of its own, a moment after it came.
    if (m_courseRefreshFor.isValid() && m_courseRefreshFor.sharesDataWith(m_rlv))
        return;
    // Marks the route whose ask is waiting. If A is shown and then B, the mark moves to B, and A's
    // shot finds itself outdated and ends without touching B's mark.
    m_courseRefreshFor = m_rlv;
    m_services.clockOrCurrent().singleShot(util::time::fromMilliseconds(courseRefreshDelayMs), this,
                                           [this, route = m_rlv]() mutable {
                                               if (!route.sharesDataWith(m_courseRefreshFor))
                                                   return;
                                               // Cleared before the request goes out. A mark left
                                               // standing would make refreshCourses drop each later
                                               // ask for this route.
                                               m_courseRefreshFor = RealLifeVideo();
                                               // The mark alone is not enough: when the pane is
                                               // emptied during the delay, the mark still names the
                                               // old route although it is no longer shown.
                                               if (route.sharesDataWith(m_rlv) && m_services.customCourses)
                                                   m_services.customCourses->requestCustomCoursesForRlv(route);
                                           });
}

void VideoDetailsBackend::onCustomCoursesChanged(const RealLifeVideo& rlv)
{
    // An answer about a copy of the route no longer shown (one the catalogue held before it
    // was loaded again) must not replace the copy shown: handed back to the list and the
    // pane, it would be shown anew, asked about again, and its answer would bring back the
    // other copy, without end.
    if (!rlv.isValid() || !rlv.sharesDataWith(m_rlv))
        return;
    // m_rlv needs no assignment, since it shares its data with this answer and so lists the new
    // courses already; followChosenCourse reads them from there.
    m_courses->setCourses(rlv);
    followChosenCourse();
    emit rlvDataChanged(rlv);
}

Course VideoDetailsBackend::courseAtIndex(const RealLifeVideo& rlv, int index)
{
    const std::vector<Course> courses = rlv.courses();
    // Unlike currentCourse, this does not fall back to the first course: an index out of range
    // gives a default-built one, so m_chosenCourse does not claim a choice that was not made.
    return index >= 0 && index < int(courses.size()) ? courses[std::size_t(index)] : Course();
}

// The rider's choice is the course, not its place in the list: the service's courses, an
// unfinished ride's course and moved local ones come and go around it. A course just saved
// is the same course once the service's list numbers it. A chosen course no longer listed
// leaves the whole route chosen, as a removal does.
void VideoDetailsBackend::followChosenCourse()
{
    // With nothing chosen there is nothing to look for, and the index stays where it is.
    if (m_chosenCourse.type() == Course::NoCourse)
        return;
    const std::vector<Course> courses = m_rlv.courses();
    // The listed course, but for the number, is the chosen one that had none.
    const auto numbered = [this](const Course& course) {
        // The chosen course is compared with the listed one rebuilt under the chosen number, so
        // all else must match. Chosen: number 0, "Climb", 2000 to 5000; listed: the same under
        // number 812. Rebuilt with 0 they are equal. A chosen course that has a number is left
        // out, or it could be taken for a twin with another number.
        return m_chosenCourse.id() <= 0
            && Course(m_chosenCourse.id(), course.name(), course.type(), course.startDistance(), course.endDistance(),
                      course.isPrivate()) == m_chosenCourse;
    };
    // The exact match goes first, so a course still listed without a number is not passed over for
    // a numbered one that looks the same.
    auto found = std::find(courses.begin(), courses.end(), m_chosenCourse);
    if (found == courses.end())
        found = std::find_if(courses.begin(), courses.end(), numbered);
    // With the list whole, A, B and B chosen at 2, the loss of A moves the choice to index 1,
    // while the loss of B moves it to 0.
    const int index = found == courses.end() ? 0 : int(found - courses.begin());
    // Taken again from the list, so that a number the course has gained is held from now on and
    // the next search finds it by the exact match.
    m_chosenCourse = courseAtIndex(m_rlv, index);
    if (index != m_currentCourseIndex) {
        m_currentCourseIndex = index;
        emit currentCourseIndexChanged();
        updateHeroImage();
    }
    // Sent even when the index holds still: the course may just have got its number, and with it
    // become removable.
    emit removeCourseEnabledChanged();
}

void VideoDetailsBackend::setCurrentCourseIndex(int index)
{
    // Ends the round trip with a view that writes the index back when it hears the change. The
    // index is stored without a range check; currentCourse deals with one outside the list.
    if (index == m_currentCourseIndex)
        return;
    m_currentCourseIndex = index;
    m_chosenCourse = courseAtIndex(m_rlv, index);
    emit currentCourseIndexChanged();
    emit removeCourseEnabledChanged();
    updateHeroImage();
}

void VideoDetailsBackend::createNewCourse()
{
    if (!m_rlv.isValid())
        return;
    RealLifeVideo route = m_rlv;
    // The window waits in a nested event loop, through which another route may be shown.
    const std::optional<NewCourse> created = runCourseWindow(m_services, route);
    // Empty when the window closed without a course. The route's state is looked at only after
    // this, since it may have changed while the window was open.
    if (!created || !m_services.customCourses)
        return;
    // The catalogue loaded again meanwhile hands the pane a new copy of the ride: the course
    // goes to the copy shown, which the answers about it change.
    if (route == m_rlv)
        route = m_rlv;
    m_services.customCourses->addCustomCourseForRlv(route, created->name, created->startDistance,
                                                    created->endDistance);
    // With another route on show by now, the course is still added to the route it was made for,
    // but the selection, which belongs to the other route, is left alone.
    if (route != m_rlv)
        return;
    const std::vector<Course> courses = route.courses();
    // Searched from the end, so that of two courses with the same name the later one is chosen: of
    // whole, Climb, Climb it is index 2. If the route does not list the new course yet, the choice
    // stays as it was.
    for (int index = int(courses.size()) - 1; index >= 0; --index) {
        if (courses[std::size_t(index)].name() == created->name) {
            setCurrentCourseIndex(index);
            return;
        }
    }
}

void VideoDetailsBackend::removeCurrentCourse()
{
    const std::vector<Course> courses = m_rlv.courses();
    // Index 0 is the whole route and cannot be removed. The range is tested here as well because
    // removeCourseEnabled judges by currentCourse, which would answer for the first course when
    // the index is out of range.
    if (m_currentCourseIndex < 1 || m_currentCourseIndex >= int(courses.size()) || !removeCourseEnabled())
        return;
    RealLifeVideo route = m_rlv;
    // Copied before the question is asked: the list may change while the box waits, and the course
    // removed must be the one the question named.
    const Course course = courses[std::size_t(m_currentCourseIndex)];
    const int answer = MessageDialogs::question(nullptr, tr("Remove custom course?"),
        tr("Are you sure you want to remove custom course <i>%1</i>?").arg(course.name().toHtmlEscaped()),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes || !m_services.customCourses)
        return;
    if (route == m_rlv)
        route = m_rlv;
    m_services.customCourses->deleteCustomCourseForRlv(route, course);
    // The choice returns to the whole route only if this route is still shown; otherwise the
    // course chosen on another route would be lost.
    if (route == m_rlv)
        setCurrentCourseIndex(0);
}

void VideoDetailsBackend::selectRide()
{
    // A copy is sent, not m_rlv itself, so a slot that makes the pane show another route does not
    // change the argument while others still read it.
    if (m_rlv.isValid())
        emit playRequested(RealLifeVideo(m_rlv), m_currentCourseIndex);
}

// ---- flags

void VideoDetailsBackend::toggleFavorite()
{
    // The pane does not change the mark itself: it asks by signal, where false means favourite and
    // true means scheduled, and shows the result when onRideFlagsChanged is called.
    if (isValidWebRide())
        emit rideFlagToggleRequested(m_rlv.id(), false);
}

void VideoDetailsBackend::toggleScheduled()
{
    if (isValidWebRide())
        emit rideFlagToggleRequested(m_rlv.id(), true);
}

void VideoDetailsBackend::onRideFlagsChanged(int rideId)
{
    if (!m_rlv.isValid() || rideId != m_rlv.id())
        return;
    // The pane shows the change now; the same route handed in again keeps its course.
    m_shownFavorite = m_rlv.isFavorite();
    m_shownScheduled = m_rlv.scheduled();
    emit flagsChanged();
}

// ---- links

void VideoDetailsBackend::openOnWebsite()
{
    if (!isValidWebRide() || m_rlv.id() <= 0)
        return;
    openOutsideLink(m_services, QUrl(network::siteUrl(util::rideWebPath(m_rlv.id(), m_rlv.country(), m_rlv.name()))),
                    LinkSite::MakerWebsite);
}

namespace {

// For example, the id a&b=c gives the query v=a%26b%3Dc; unencoded, it would have added a second
// parameter named b.
QUrl youtubeWatchUrl(const QString& videoId)
{
    QUrl watch(QStringLiteral("https://www.youtube.com/watch"));
    // The id comes from outside: encoded, it can only be the one query value.
    watch.setQuery(QStringLiteral("v=") + QString::fromLatin1(QUrl::toPercentEncoding(videoId)), QUrl::StrictMode);
    return watch;
}

} // namespace

QUrl VideoDetailsBackend::previewPageUrl(const QUrl& previewUrl)
{
    static const QString embed = QStringLiteral("/embed/");
    // Turns the address of an embedded player into that of its watch page. From the path
    // /embed/abc/x it cuts abc, the piece up to the next slash; a path without /embed/, or with
    // nothing after it, is returned unchanged. The path is decoded here because youtubeWatchUrl
    // encodes the id again, and an encoded one would be encoded twice.
    const QString path = previewUrl.path(QUrl::FullyDecoded);
    const qsizetype at = path.indexOf(embed);
    if (at < 0)
        return previewUrl;
    const QString videoId = path.mid(at + embed.size()).section(QLatin1Char('/'), 0, 0);
    return videoId.isEmpty() ? previewUrl : youtubeWatchUrl(videoId);
}

void VideoDetailsBackend::openVideoPreview()
{
    if (!videoPreviewEnabled())
        return;
    openOutsideLink(m_services, previewPageUrl(m_rlv.demoVideoUrl()));
}

// ---- hero picture

void VideoDetailsBackend::setHeroImageProvider(HeroImageQmlProvider* provider)
{
    // The provider may arrive after a route is already shown, so the picture is worked out again
    // at once.
    m_heroProvider = provider;
    updateHeroImage();
}

void VideoDetailsBackend::updateHeroImage()
{
    const QString source =
        showHeroPicture(m_services.thumbnailer, m_heroProvider, m_rlv, heroPictureDistance(currentCourse()));
    // The signal goes out only for a new source, so an exchanged picture reaches the view only if
    // showHeroPicture gives it another source string.
    if (source != m_heroImageSource) {
        m_heroImageSource = source;
        emit heroImageSourceChanged();
    }
}

void VideoDetailsBackend::onThumbnailerPreviewReady(const RealLifeVideo& rlv, double distance, const QPixmap&)
{
    // The thumbnailer reports pictures of other routes and distances too. The pixmap passed in is
    // not used: updateHeroImage fetches the picture through showHeroPicture, the same way as when
    // the route was shown.
    if (rlv == m_rlv && isHeroPreview(rlv, currentCourse(), distance))
        updateHeroImage();
}

void VideoDetailsBackend::onThumbnailerTitleImageReady(const RealLifeVideo& rlv, const QPixmap&)
{
    // The title picture matters only while the chosen course gives no distance of its own to
    // picture; otherwise the preview at that distance is the one awaited.
    if (rlv == m_rlv && !heroPictureDistance(currentCourse()))
        updateHeroImage();
}

// ---- live riders

void VideoDetailsBackend::requestCurrentLivePositions()
{
    if (isValidWebRide() && m_services.liveSessions)
        m_services.liveSessions->requestCurrentPositionsOnRide(m_rlv.id());
}

// ---- the pre-download row

bool VideoDetailsBackend::hasEntry() const
{
    // This and the answers after it hold nothing and ask the manager at each call; without a
    // manager they are false. The view learns of a change through downloadStateChanged, so code
    // that alters a download must see that it is sent.
    return m_services.preDownloads && m_services.preDownloads->hasPreDownload(m_rlv);
}

bool VideoDetailsBackend::isShared() const
{
    return m_services.preDownloads && m_services.preDownloads->isPreDownloadShared(m_rlv);
}

bool VideoDetailsBackend::isPlayable() const
{
    return m_services.preDownloads && m_services.preDownloads->isPreDownloadPlayable(m_rlv);
}

bool VideoDetailsBackend::isDownloading() const
{
    return m_services.preDownloads && m_services.preDownloads->isDownloadActive(m_rlv);
}

bool VideoDetailsBackend::isQueued() const
{
    return m_services.preDownloads && m_services.preDownloads->isDownloadIdle(m_rlv);
}

bool VideoDetailsBackend::isDownloadLimitReached() const
{
    return m_services.preDownloads && m_services.preDownloads->isDownloadLimitReached();
}

bool VideoDetailsBackend::downloadRowVisible() const
{
    // The visible and enabled answers below all build on this one, so they need no test of their
    // own for the route or the manager.
    return isValidWebRide() && m_services.preDownloads && m_services.preDownloads->isDownloadingAllowed();
}

QString VideoDetailsBackend::downloadStateText() const
{
    if (!downloadRowVisible())
        return {};
    // The order decides: a shared file is described as shared whatever else holds, and a download
    // that is running and already playable reads Active. An entry that is neither running nor
    // playable is left as Paused.
    if (isShared())
        return isPlayable() ? tr("Downloaded, shared with you") : tr("Shared, not completed");
    if (isDownloading())
        return tr("Active");
    if (isPlayable())
        return tr("Downloaded");
    if (hasEntry())
        return tr("Paused");
    return {};
}

bool VideoDetailsBackend::downloadButtonVisible() const
{
    return downloadRowVisible() && !hasEntry();
}

bool VideoDetailsBackend::downloadButtonEnabled() const
{
    return downloadButtonVisible() && !isDownloadLimitReached();
}

QString VideoDetailsBackend::downloadButtonTooltip() const
{
    if (!downloadRowVisible())
        return {};
    return isDownloadLimitReached() ? tr("Another video file is being downloaded")
                                    : tr("Download video file to avoid video streaming when riding");
}

bool VideoDetailsBackend::deleteDownloadVisible() const
{
    // The exact counterpart of downloadButtonVisible: the row offers either the download or its
    // deletion, not both.
    return downloadRowVisible() && hasEntry();
}

bool VideoDetailsBackend::deleteDownloadEnabled() const
{
    // A shared file keeps its delete button visible but switched off, so that the tooltip can tell
    // who may delete it.
    return deleteDownloadVisible() && !isShared();
}

QString VideoDetailsBackend::deleteDownloadTooltip() const
{
    if (!deleteDownloadVisible())
        return {};
    return isShared() ? tr("This video file is being shared with you. It should be deleted by the owner")
                      : tr("Delete downloaded video to free up space on computer");
}

bool VideoDetailsBackend::pauseResumeVisible() const
{
    return downloadRowVisible() && hasEntry() && !isPlayable() && !isShared();
}

bool VideoDetailsBackend::pauseResumeEnabled() const
{
    return pauseResumeVisible() && !isQueued();
}

QString VideoDetailsBackend::pauseResumeText() const
{
    if (!pauseResumeVisible())
        return {};
    // The signs stand outside tr, so translators get the bare word. Queued has a text of its own
    // although the button is off then, because it stays visible.
    if (isDownloading())
        return QStringLiteral("\u2016  ") + tr("Pause");
    if (isQueued())
        return QStringLiteral("\u2026  ") + tr("Queued");
    return QStringLiteral("\u25B6  ") + tr("Resume");
}

void VideoDetailsBackend::showDownloadBusy()
{
    // The plain list of names is not escaped by the manager; the box reads markup.
    MessageDialogs::information(nullptr, tr("Download busy"),
        tr("Already downloading: <b>%1</b>. Wait for a download to finish, or pause or delete one first.")
            .arg(m_services.preDownloads->downloadingRideNames(false).toHtmlEscaped()),
        QMessageBox::Ok);
}

void VideoDetailsBackend::onDownloadButtonClicked()
{
    video::PreDownloadManager* downloads = m_services.preDownloads;
    if (!downloads || !m_rlv.isValid())
        return;
    // The limits below are judged by the list of downloads, so without that list nothing may be
    // started.
    if (!downloads->isPreDownloadListReceived()) {
        qCWarning(lcUtil) << "Download refused: the download list has not been received from the API -- asking again";
        // Asked before the box opens, so the list can already arrive while the rider reads the
        // message.
        downloads->requestCurrentDownloadsFromApi();
        MessageDialogs::information(nullptr, tr("Couldn't check your downloads"),
            tr("Velorinox couldn't load your downloads list from the server, so the download hasn't started. It's "
               "trying again now: wait a moment, then click Download again. If this keeps happening, check your "
               "connection or restart Velorinox."),
            QMessageBox::Ok);
        return;
    }
    if (downloads->isAccountDownloadLimitReached()) {
        QString list;
        for (const model::PreDownload& own : downloads->accountPreDownloads())
            list += QStringLiteral("<li>%1</li>\n").arg(own.rideName().toHtmlEscaped());
        // tr fills %n from the limit and picks the plural form; arg then fills the lowest numbered
        // marker left, which is %3.
        MessageDialogs::information(nullptr, tr("Maximum number of downloads reached"),
            tr("Your account can keep up to %n downloaded ride(s). Delete one of these to download another:<br><ul>%3</ul>",
               nullptr, downloads->downloadLimit())
                .arg(list),
            QMessageBox::Ok);
        return;
    }
    // Tested again although the button is off at the limit: another download may have begun since
    // the button was last drawn.
    if (downloads->isDownloadLimitReached()) {
        showDownloadBusy();
        return;
    }
    downloads->startPreDownload(m_rlv);
    emit downloadStateChanged();
}

void VideoDetailsBackend::onPauseResumeClicked()
{
    video::PreDownloadManager* downloads = m_services.preDownloads;
    if (!downloads || !m_rlv.isValid())
        return;
    // A route that has a job is paused or resumed through that job; one in another state, such as
    // waiting in the queue, is left alone. Without a job a new download has to be started, which
    // needs a free place, hence the limit test in that branch.
    if (video::PreDownloadJob* downloader = downloads->downloaderFor(m_rlv)) {
        if (downloader->isDownloading())
            downloader->pause();
        else if (downloader->isPaused())
            downloader->startDownload();
        else
            qCDebug(lcGui) << "PreDownloader is not busy or paused";
    } else if (downloads->isDownloadLimitReached()) {
        showDownloadBusy();
    } else {
        // A download left unfinished by an earlier run goes on where its files end.
        downloads->startPreDownload(m_rlv);
    }
    emit downloadStateChanged();
}

void VideoDetailsBackend::onDeleteDownloadClicked()
{
    if (!m_services.preDownloads || !m_rlv.isValid())
        return;
    // The route may change while the question waits; the copy makes sure that the download deleted
    // is the one the rider was asked about.
    const RealLifeVideo route = m_rlv;
    const int answer = MessageDialogs::question(nullptr, tr("Delete downloaded video"),
        tr("Delete the downloaded video? You can still stream this ride or download it again."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes)
        return;
    m_services.preDownloads->removePreDownloadForRlv(route);
    emit downloadStateChanged();
}

void VideoDetailsBackend::onPreDownloadFinished(const RealLifeVideo& rlv, bool)
{
    if (rlv != m_rlv)
        return;
    // The outcome passed in is not used, as the manager is asked for the state. Once the route is
    // playable, pauseResumeVisible is false and the refresh clears the bar.
    emit downloadStateChanged();
    refreshDownloadProgress();
}

void VideoDetailsBackend::onPreDownloadVideoSizeTooBig(const RealLifeVideo& rlv, qlonglong videoSizeInBytes,
                                                       qlonglong sizeAvailable)
{
    // Done before the warning, so the entry is not left standing while the box waits for an
    // answer. This runs for whichever route was too big, shown or not, which is why the message
    // names it.
    if (m_services.preDownloads)
        m_services.preDownloads->removePreDownloadForRlv(rlv);
    MessageDialogs::warning(nullptr, tr("Video file too big"),
        tr("There isn't enough space to download %1.<br>It needs %2 MB, but only %3 MB is free.")
            .arg(rlv.name().toHtmlEscaped())
            .arg(videoSizeInBytes / bytesPerMiB)
            .arg(sizeAvailable / bytesPerMiB),
        QMessageBox::Ok);
}

void VideoDetailsBackend::onPreDownloadFailed(const RealLifeVideo& rlv, const QString& errorMessage)
{
    // Shown for a route that is not on the pane too, hence the name in the text. Nothing is
    // removed here.
    MessageDialogs::warning(nullptr, tr("Download stopped"),
        tr("The download of %1 was stopped.<br>%2<br>You can start the download again from the ride's page.")
            .arg(rlv.name().toHtmlEscaped(), errorMessage.toHtmlEscaped()),
        QMessageBox::Ok);
}

void VideoDetailsBackend::onPreDownloadRemoved(int rlvId)
{
    // Only the number arrives, so it is compared with that of the route shown, after making sure
    // that there is one.
    if (m_rlv.isValid() && rlvId == m_rlv.id())
        emit downloadStateChanged();
}

void VideoDetailsBackend::onPreDownloadUnableToRemove(int rlvId)
{
    if (!m_rlv.isValid() || rlvId != m_rlv.id())
        return;
    MessageDialogs::warning(nullptr, tr("Unable to remove download"),
                            tr("Unable to remove download, please try again later."), QMessageBox::Ok);
}

VideoDetailsBackend::Progress VideoDetailsBackend::progressFor(int segment, int totalSegments, qint64 secondsRemaining)
{
    Progress progress;
    // Without segments there is nothing to divide by; the bar keeps its default range.
    if (totalSegments < 1) {
        progress.text = QStringLiteral("0 %");
        return progress;
    }
    progress.maximum = totalSegments;
    progress.value = segment + 1;
    // The segment counts from 0, so index 4 of 20 is the fifth: value 5 and (400 + 100) / 20 = 25
    // percent. The cap is for refreshDownloadProgress, which passes a count: 20 of 20 would give
    // 105.
    const int percent = std::min(100, (segment * 100 + 100) / totalSegments);
    // A negative time means that none is known, and the percentage stands alone.
    if (secondsRemaining < 0) {
        progress.text = QStringLiteral("%1%").arg(percent);
    } else {
        progress.text = tr("%1% %2 remaining")
                            .arg(percent)
                            .arg(util::time::formatDurationTicks(
                                util::time::durationFromTicks(secondsRemaining * util::time::ticksPerSecond)));
    }
    return progress;
}

void VideoDetailsBackend::updateDownloadProgress(int segment, int totalSegments, qint64 secondsRemaining)
{
    setProgress(progressFor(segment, totalSegments, secondsRemaining));
}

void VideoDetailsBackend::setProgress(const Progress& progress)
{
    m_progress = progress;
    emit progressChanged();
}

void VideoDetailsBackend::refreshDownloadProgress()
{
    // A true answer here also means that the manager exists, so it is used without a test. Files
    // on disk tell no speed, hence -1 for the remaining time.
    if (pauseResumeVisible()) {
        // A count, not an index: the bar runs one segment ahead of the files on disk.
        updateDownloadProgress(m_services.preDownloads->currentSegment(m_rlv),
                               m_services.preDownloads->totalSegments(m_rlv), -1);
        return;
    }
    // Clears what the last route or a finished download left behind, so a route with no unfinished
    // download of its own does not show an old bar.
    setProgress(Progress());
}

} // namespace velorin::dadozarev

#include "moc_videodetailsbackend.cpp"
