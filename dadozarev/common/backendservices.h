#pragma once

#include "core/browseropener.h"
#include "core/clock.h"
#include "core/downloadtestserver.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "model/workout.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QAbstractItemModel;
class QObject;
class QWidget;
class Thumbnailer;
class VelorinSettings;

namespace velorin::services {
class VelorinAccountHandler;
}
namespace velorin::network {
class IntervalsIcuClient;
class LiveSessionManager;
class StravaApiClient;
class TrainingPeaksClient;
class VelorinApiClient;
}
namespace velorin::importer {
class WebRideImporter;
}
namespace velorin::ride {
class ActivityDatabase;
}
namespace velorin::video {
class PreDownloadManager;
}
namespace velorin::util {
class AutoUpdater;
class CustomCourseManager;
class RideEtaEstimator;
class RideManager;
class RideSaver;
class UploadManager;
class WorkoutManager;
}

namespace velorin::dadozarev {

// A course the rider drew in the course window: whole metres along the route.
struct NewCourse {
    int startDistance = 0;
    int endDistance = 0;
    QString name;

    friend bool operator==(const NewCourse&, const NewCourse&) = default;
};

// What the workout chooser is shown with. The item model stays its maker's.
struct WorkoutChoice {
    RealLifeVideo rlv;
    model::Course course;
    QStringList tags;
    QAbstractItemModel* workouts = nullptr;
    QString workoutsFolder;
    int ftp = 0;
    QWidget* parent = nullptr;
};

// The services the backends of the catalogue, shell and dialog pages reach, filled by the
// main window from the program's state. It owns nothing: every service lives for the whole
// run, longer than any backend that holds a copy of this record.
struct BackendServices {
    // The course window: the rider's new course, or nothing when the window was cancelled.
    using CourseWindowRunner = std::function<std::optional<NewCourse>(const RealLifeVideo& rlv, Thumbnailer* thumbnailer)>;
    // The workout chooser: the chosen workout, or nothing when the window was cancelled.
    using WorkoutChooserRunner = std::function<std::optional<model::Workout>(const WorkoutChoice& choice)>;
    // The competitor file window; the competitor it adds is found by the next load of the
    // route's recorded activities.
    using CompetitorFileRunner = std::function<void(const RealLifeVideo& rlv, const model::Course& course)>;
    // A saver for one finished ride, owned by the caller.
    using RideSaverFactory = std::function<std::unique_ptr<util::RideSaver>()>;
    // Asks the service for its video download servers; done runs on the context's thread,
    // from the event loop: true once the list holds servers.
    using DownloadServerRequest = std::function<void(QObject* context, std::function<void(bool)> done)>;
    // The server of a download region, else the first one; empty while none are known.
    using DownloadServerLookup = std::function<model::DownloadTestServer(int regionId)>;

    VelorinSettings* settings = nullptr;
    network::VelorinApiClient* apiClient = nullptr;
    services::VelorinAccountHandler* accountHandler = nullptr;
    network::LiveSessionManager* liveSessions = nullptr;
    util::CustomCourseManager* customCourses = nullptr;
    video::PreDownloadManager* preDownloads = nullptr;
    util::RideEtaEstimator* estimator = nullptr;
    Thumbnailer* thumbnailer = nullptr;
    util::RideManager* rideManager = nullptr;
    importer::WebRideImporter* webRideImporter = nullptr;
    util::WorkoutManager* workoutManager = nullptr;
    ride::ActivityDatabase* activityDatabase = nullptr;
    const util::time::Clock* clock = nullptr;
    util::UploadManager* uploadManager = nullptr;
    util::AutoUpdater* autoUpdater = nullptr;
    network::StravaApiClient* stravaClient = nullptr;
    network::TrainingPeaksClient* trainingPeaksClient = nullptr;
    network::IntervalsIcuClient* intervalsIcuClient = nullptr;
    RideSaverFactory createRideSaver;
    DownloadServerRequest requestDownloadServers;
    DownloadServerLookup downloadServer;
    // Every page, folder and outside link the rider opens goes through it.
    network::BrowserOpener openBrowser;

    CourseWindowRunner runCourseWindow;
    WorkoutChooserRunner runWorkoutChooser;
    CompetitorFileRunner runCompetitorFile;

    // The record's clock, or the current one when none was filled in.
    const util::time::Clock& clockOrCurrent() const;
};

// Which hosts an outside link may lead to.
enum class LinkSite {
    // Any web page: a preview video's host, the service's partners.
    AnyWebPage,
    // The maker's own website: its host or one of its sub-domains, nothing that only looks
    // like it.
    MakerWebsite,
};

// Opens an outside link with the record's opener, after the one check every link passes:
// http or https, no user name or password in the address, and for the maker's website a
// host equal to the website's or ending in "." and the website's host. Anything else is
// refused with a warning and nothing opens. False when refused or when the opener failed.
bool openOutsideLink(const BackendServices& services, const QUrl& address, LinkSite site = LinkSite::AnyWebPage);
// The check alone.
bool isOpenableOutsideLink(const QUrl& address, LinkSite site);

// The runners, each an info line and "cancelled" when the main window filled in none.
std::optional<NewCourse> runCourseWindow(const BackendServices& services, const RealLifeVideo& rlv);
std::optional<model::Workout> runWorkoutChooser(const BackendServices& services, const WorkoutChoice& choice);
void runCompetitorFile(const BackendServices& services, const RealLifeVideo& rlv, const model::Course& course);

} // namespace velorin::dadozarev
