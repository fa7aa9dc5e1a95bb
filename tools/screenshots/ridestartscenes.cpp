/*
 * Builds the models and dialog backends behind the ride start scenes from the demo service's data
 * and from values the scene passes in. Routes and recorded activities come from the demo service
 * by way of the outside text helper, while live riders come straight from the scene's list. Each
 * invokable method creates a new object for the given owner, fills it and returns it ready to
 * show.
 */
#include "tools/screenshots/ridestartscenes.h"

#include "dadozarev/ridestart/createnewcoursedialogbackend.h"
#include "dadozarev/ridestart/livecompetitorstablemodel.h"
#include "dadozarev/ridestart/loadcompetitorfromtcxdialogbackend.h"
#include "dadozarev/ridestart/previousactivitiestablemodel.h"
#include "model/competitor.h"
#include "model/course.h"
#include "model/livecompetitorserversample.h"
#include "model/quantityprinter.h"
#include "model/reallifevideo.h"
#include "services/activitiesforridereply.h"
#include "tools/demo-service/demoservice.h"
#include "tools/screenshots/demoscenes.h"
#include "tools/screenshots/outsidetext.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSortFilterProxyModel>
#include <QUrl>

#include <optional>

namespace {

// An object returned from an invokable method without a parent would be taken over by the QML
// engine and could be garbage collected. Setting C++ ownership explicitly rules that out, so the
// object's lifetime stays with the C++ side.
template <typename T>
T* owned(T* object)
{
    QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
    return object;
}

// Calling front() on an empty container is undefined, so a route with no courses gives a default
// course instead.
velorin::model::Course wholeRoute(const RealLifeVideo& route)
{
    return route.courses().empty() ? velorin::model::Course() : route.courses().front();
}

} // namespace

RideStartScenes::RideStartScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_outside(outside)
    , m_printer(new QuantityPrinter(this))
{
}

QObject* RideStartScenes::recordedCompetitors(QObject* owner, int rideId, const QString& ownRiderName, int sortColumn,
                                              bool ascending)
{
    const RealLifeVideo route = demoRoute(m_service, m_outside, rideId);
    // The texts are marked while they are still JSON values, so the serialising below escapes any
    // quotes in the markup and the body still parses.
    const QJsonArray activities
        = m_outside.marked(m_service.recordedActivities(QStringLiteral("/api/ride/%1/activities").arg(rideId)));
    const QByteArray body = QJsonDocument(QJsonObject{{QStringLiteral("Activities"), activities}}).toJson();
    // The backend's own arrangement: the model in finish order under a proxy sorting by
    // each column's raw value.
    auto* proxy = owned(new QSortFilterProxyModel(owner));
    auto* model = new PreviousActivitiesTableModel(ownRiderName, proxy);
    model->addActivities(velorin::network::ActivitiesForRideReply::parse(body, route, wholeRoute(route)));
    // The proxy's sort keeps rows with equal values in source order, so this order decides between
    // ties in the chosen column.
    model->sort(PreviousActivitiesTableModel::finishTimeColumn(), Qt::AscendingOrder);
    proxy->setSourceModel(model);
    proxy->setFilterKeyColumn(1);
    proxy->setSortRole(PreviousActivitiesTableModel::SortValueRole);
    proxy->sort(sortColumn, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    return proxy;
}

QObject* RideStartScenes::liveCompetitors(QObject* owner, const QVariantList& riders)
{
    std::vector<velorin::model::LiveCompetitorServerSample> samples;
    int session = 0;
    for (const QVariant& rider : riders) {
        const QVariantMap fields = rider.toMap();
        // Counting up first gives the sessions 1, 2, 3 and the ids firstLiveId + 1, + 2, + 3, so
        // riders with the same name stay apart. A missing name becomes an empty string and a
        // missing distance 0.
        ++session;
        samples.emplace_back(Competitor(Competitor::firstLiveId + session, fields.value(QStringLiteral("name")).toString(),
                                        70.0, QDate(2026, 5, 2), Qt::red, Competitor::Live),
                             velorin::model::LiveServerSample(velorin::util::time::timestampFromTicks(1), session,
                                                              fields.value(QStringLiteral("distance")).toDouble(), 8.0,
                                                              200));
    }
    auto* model = owned(new velorin::maingui::LiveCompetitorsTableModel(m_printer, owner));
    model->setCompetitors(samples);
    return model;
}

QObject* RideStartScenes::createCourse(QObject* owner, int rideId, int startDistance, int endDistance,
                                       const QString& courseName)
{
    // No thumbnailer: the window shows its frame's place without a frame.
    auto* backend = owned(
        new velorin::dadozarev::CreateNewCourseDialogBackend(demoRoute(m_service, m_outside, rideId), nullptr, owner));
    backend->setStartDistanceMeters(startDistance);
    backend->setEndDistanceMeters(endDistance);
    backend->setCourseName(courseName);
    return backend;
}

QObject* RideStartScenes::loadCompetitor(QObject* owner, int rideId, const QString& riderName)
{
    // Kept in a local because the backend takes it twice, as the route itself and for its first
    // course.
    const RealLifeVideo route = demoRoute(m_service, m_outside, rideId);
    auto* backend = owned(new velorin::dadozarev::LoadCompetitorFromTcxDialogBackend(
        route, wholeRoute(route), nullptr, velorin::services::FullUserProfile(), nullptr, owner));
    backend->setRiderName(riderName);
    return backend;
}

#include "moc_ridestartscenes.cpp"
