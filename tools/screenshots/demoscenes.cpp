/*
 * Builds what the screenshot scenes show out of the demo service's answers, with the program's own
 * import and training code. Catalogue entries have their outside texts marked first and then pass
 * through importedRoute(), which demoRoute() calls for one ride and demoRoutes() for the whole
 * catalogue; workouts go from the marked library to the training backend. The methods of
 * DemoScenes hand the results to QML as objects, variants and lists. DemoScenes holds only
 * references, so each call that needs a route imports again, and the service, the marker and the
 * catalogue scene must outlive it.
 */
#include "tools/screenshots/demoscenes.h"

#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/training/trainingbackend.h"
#include "importer/trackbuilder.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "ride/workoutplayer.h"
#include "services/customcoursereplies.h"
#include "tests/support/cataloguescene.h"
#include "tools/demo-service/demoservice.h"
#include "tools/screenshots/outsidetext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

using velorin::importer::WebRideImporter;

// Turns one catalogue entry into a route in a fixed order: the entry is parsed, its information
// made, and the control file read with that information before the track is built. Gives nothing
// when the control file does not parse. The entry must come already marked; only the shared
// courses are marked in here.
std::optional<RealLifeVideo> importedRoute(
    const velorin::demo::DemoService& service, const OutsideText& outside, const QJsonObject& entry, bool local)
{
    const WebRideImporter::Ride ride = WebRideImporter::parseRide(entry);
    // A ride of the rider's own has no description or photo of the service, and is a route file.
    RideInformation information = WebRideImporter::routeInformation(
        ride, local ? QString() : velorin::demo::DemoService::rideDescription(entry));
    if (local) {
        information.imageUrl = QUrl();
        information.rideType = RideTypeGpx;
    }
    const std::optional<velorin::importer::ControlFileBody> body = velorin::importer::VlrtFileParser::parseBody(
        velorin::demo::DemoService::controlFileBody(ride.rideId), information);
    if (!body)
        return std::nullopt;
    RealLifeVideo route = velorin::importer::track::buildRealLifeVideo(information, body->trackPoints,
                                                                       body->surfaceSections,
                                                                       WebRideImporter::videoInformations(ride));
    // The courses riders shared on the service, as the details pane fetches them for a web ride.
    if (!local) {
        // The reply parser takes the service's answer as bytes, so the array is put under its
        // "Customcourses" member and written out as JSON, to be read back the way the program
        // reads it.
        const QByteArray courses = QJsonDocument(
            QJsonObject { { QStringLiteral("Customcourses"), outside.marked(service.customCourses(ride.rideId)) } })
                                       .toJson(QJsonDocument::Compact);
        for (const velorin::model::Course& course : velorin::network::CustomCourseGetReply::parse(courses))
            route.addCourse(course);
    }
    return route;
}

} // namespace

// Takes the first entry with this id. An id the catalogue lacks and a ride whose control file does
// not read end alike, with a warning and an empty route, so callers get a route object in either
// case.
RealLifeVideo demoRoute(const velorin::demo::DemoService& service, const OutsideText& outside, int rideId, bool local)
{
    for (const QJsonValue& entry : outside.marked(service.catalogue())) {
        if (entry.toObject().value(QLatin1String("rideID")).toInt() != rideId)
            continue;
        if (std::optional<RealLifeVideo> route = importedRoute(service, outside, entry.toObject(), local))
            return *route;
        break;
    }
    qWarning("DemoScenes: the demo service has no ride %d", rideId);
    return RealLifeVideo();
}

// A ride whose control file does not read is left out with a warning, so the result can be shorter
// than the catalogue and an index into it is not a catalogue index.
std::vector<RealLifeVideo> demoRoutes(const velorin::demo::DemoService& service, const OutsideText& outside, bool local)
{
    std::vector<RealLifeVideo> routes;
    for (const QJsonValue& entry : outside.marked(service.catalogue())) {
        if (std::optional<RealLifeVideo> route = importedRoute(service, outside, entry.toObject(), local))
            routes.push_back(std::move(*route));
        else
            qWarning("DemoScenes: the control file of demo ride %d does not read",
                     entry.toObject().value(QLatin1String("rideID")).toInt());
    }
    return routes;
}

QVariantList demoWorkoutRows(velorin::demo::DemoService& service, const OutsideText& outside, int ftp)
{
    using velorin::dadozarev::TrainingBackend;
    // One cache serves all rows of this call and goes with it, so nothing in it carries over to a
    // call with another FTP.
    TrainingBackend::WorkoutCache cache;
    QVariantList rows;
    for (const QJsonValue& entry : outside.marked(service.training().libraryWorkouts())) {
        const QVariantMap row = TrainingBackend::libraryWorkoutRow(entry.toObject(), cache, ftp);
        if (row.isEmpty())
            qWarning("DemoScenes: a workout of the demo library makes no row");
        else
            rows.append(row);
    }
    return rows;
}

DemoScenes::DemoScenes(velorin::demo::DemoService& service, const OutsideText& outside,
    velorin::test::CatalogueScene& catalogue, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_outside(outside)
    , m_catalogue(catalogue)
{
}

QObject* DemoScenes::catalogueTab(QObject* owner, bool web) const
{
    // The two flags are opposites: the tab asks for web, the routes for local, so a web tab
    // imports with local = false.
    return m_catalogue.tab(owner, web, demoRoutes(m_service, m_outside, !web));
}

QVariant DemoScenes::route(int rideId, bool local) const
{
    return QVariant::fromValue(demoRoute(m_service, m_outside, rideId, local));
}

QObject* DemoScenes::ride(QObject* owner, int rideId) const
{
    const RealLifeVideo route = demoRoute(m_service, m_outside, rideId);
    auto* made = new velorin::dadozarev::RideWrapper(owner);
    // Spelled out so that the QML engine's garbage collector leaves the object alone; its parent,
    // owner, deletes it.
    QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
    made->setRlv(route);
    // front() needs at least one course, hence the test; without courses the wrapper stays as
    // setRlv() left it.
    if (!route.courses().empty())
        made->setCourse(route.courses().front());
    return made;
}

QVariantList DemoScenes::track(int rideId) const
{
    QVariantList points;
    // Held here: the track lives as long as its route.
    const RealLifeVideo route = demoRoute(m_service, m_outside, rideId);
    // Each pair is wrapped in a QVariant because append() given a bare QVariantList would add its
    // elements one by one: two points would become four numbers instead of two pairs.
    for (const GeoPosition& position : route.track())
        points.append(QVariant(QVariantList{position.coordinate().latitude(), position.coordinate().longitude()}));
    return points;
}

QVariantList DemoScenes::rides(const QList<int>& rideIds) const
{
    QVariantList rides;
    // The whole catalogue is imported once and then searched for each id, so the result follows
    // the ids' order: for {7, 3} ride 7 comes first. An id not found is skipped with a warning,
    // and one given twice appears twice.
    const std::vector<RealLifeVideo> routes = demoRoutes(m_service, m_outside);
    for (const int id : rideIds) {
        const auto route = std::find_if(routes.begin(), routes.end(),
                                        [id](const RealLifeVideo& candidate) { return candidate.id() == id; });
        if (route == routes.end()) {
            qWarning("DemoScenes: the demo service has no ride %d", id);
            continue;
        }
        rides.append(QVariantMap{{QStringLiteral("rideId"), id},
                                 {QStringLiteral("name"), route->name()},
                                 {QStringLiteral("favorite"), route->isFavorite()}});
    }
    return rides;
}

QVariantMap DemoScenes::rider() const
{
    const QJsonObject user
        = velorin::demo::DemoService::demoRiderAccount().value(QLatin1String("user")).toArray().first().toObject();
    return { { QStringLiteral("userEmail"),
                 m_outside.text(QString::fromLatin1(velorin::demo::DemoService::riderEmail)) },
        { QStringLiteral("userName"), m_outside.text(user.value(QLatin1String("userName")).toString()) } };
}

QObject* DemoScenes::workoutPlayer(QObject* owner, int workoutId, int ftp) const
{
    // Stops at the first entry with this id. An unknown id gives null, so a scene has to be ready
    // for that.
    for (const QJsonValue& entry : m_outside.marked(m_service.training().libraryWorkouts())) {
        if (entry.toObject().value(QLatin1String("workoutID")).toInt() != workoutId)
            continue;
        auto* made = new velorin::ride::WorkoutPlayer(
            velorin::dadozarev::TrainingBackend::workoutFromJson(entry.toObject()), ftp, owner);
        QQmlEngine::setObjectOwnership(made, QQmlEngine::CppOwnership);
        return made;
    }
    qWarning("DemoScenes: the demo library has no workout %d", workoutId);
    return nullptr;
}

QVariantList DemoScenes::workouts(int ftp) const
{
    return demoWorkoutRows(m_service, m_outside, ftp);
}

#include "moc_demoscenes.cpp"
