/*
 * Turns the demo service's answers into the values the home and training pages read, and sets them
 * by name as properties on the two backend objects a scene passes in. Each reply goes through
 * OutsideText's marking before the program's own builders parse it, so a probe set there reaches
 * the pages. Nothing is kept between calls.
 */
#include "tools/screenshots/homescenes.h"

#include "dadozarev/home/homerecords.h"
#include "dadozarev/training/trainingbackend.h"
#include "tools/demo-service/demoservice.h"
#include "tools/demo-service/demotraining.h"
#include "tools/screenshots/demoscenes.h"
#include "tools/screenshots/outsidetext.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QVariantList>

namespace {

namespace home = velorin::dadozarev::home;

// A row without a numeric rideID gives 0.
int idOf(const QVariant& row)
{
    return row.toMap().value(QStringLiteral("rideID")).toInt();
}

// The rows of routes the catalogue holds gain its difficulty and flag, as the backend adds them.
QVariantList withCatalogueFacts(const QVariantList& rows, const QHash<int, RealLifeVideo>& routes)
{
    QVariantList out;
    for (const QVariant& row : rows) {
        QVariantMap map = row.toMap();
        // An id the hash lacks passes a null pointer on, and the row still stays in the list, so
        // count and order match the input.
        const auto route = routes.constFind(idOf(row));
        home::addCatalogueFacts(map, route == routes.constEnd() ? nullptr : &*route);
        out.append(map);
    }
    return out;
}

} // namespace

// Both references are kept, not copied: the service and the outside texts must outlive this
// object.
HomeScenes::HomeScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_outside(outside)
{
}

void HomeScenes::showHome(QObject* homeBackend, QObject* trainingBackend, bool newRider) const
{
    if (!homeBackend || !trainingBackend) {
        qWarning("HomeScenes: the scene has no home or training backend");
        return;
    }
    const home::Feed feed
        = home::feedFrom(m_outside.marked(m_service.homeFeed()).value(QLatin1String("home")).toObject());
    // With recent rides 3 and 5 and a post on 9, ridden is {3, 5} and wanted {3, 5, 9}.
    QSet<int> ridden;
    QSet<int> wanted;
    for (const QVariant& row : feed.recentRides) {
        ridden.insert(idOf(row));
        wanted.insert(idOf(row));
    }
    for (const QVariant& row : feed.posts)
        wanted.insert(idOf(row));
    const std::vector<RealLifeVideo> catalogue = demoRoutes(m_service, m_outside);
    const home::CatalogueLists lists = home::catalogueLists(catalogue, newRider ? QSet<int>() : ridden, wanted);

    // setProperty on a name the object does not declare adds a dynamic property without a warning,
    // so these names must match the backend's exactly.
    homeBackend->setProperty("riderName", m_outside.text(QString::fromLatin1(velorin::demo::DemoService::riderName)));
    homeBackend->setProperty("loaded", true);
    homeBackend->setProperty("posts", withCatalogueFacts(feed.posts, lists.routes));
    homeBackend->setProperty("scheduledRides", lists.scheduledRides);
    homeBackend->setProperty("scheduledCount", lists.scheduledCount);
    homeBackend->setProperty("topRatedNotDone", lists.topRatedNotDone);
    homeBackend->setProperty("heroRide", lists.heroRide);
    // For a new rider the remaining properties and the training backend keep whatever they held
    // before.
    if (newRider)
        return;
    homeBackend->setProperty("recentRides", withCatalogueFacts(feed.recentRides, lists.routes));
    homeBackend->setProperty("challenges", feed.challenges);
    homeBackend->setProperty("level", feed.level);
    homeBackend->setProperty("explorer", feed.explorer);

    velorin::demo::DemoTraining training;
    // Read once, so the plan is asked for and interpreted on the same day even across midnight.
    const QDate today = QDate::currentDate();
    velorin::dadozarev::TrainingBackend::WorkoutCache cache;
    const int ftp = velorin::dadozarev::TrainingBackend::defaultFtp;
    const auto plan = velorin::dadozarev::TrainingBackend::riderPlanFromReply(
        m_outside.marked(training.riderPlan(today)), {}, today, cache, ftp);
    // The home properties are already set here; the logged warning is what fails the scene.
    if (!plan) {
        qWarning("HomeScenes: the demo's plan reads as no answer");
        return;
    }
    trainingBackend->setProperty("myPlan", plan->myPlan);
    trainingBackend->setProperty("nextSession", plan->nextSession);
    // The same value the plan was read with, so page and plan agree.
    trainingBackend->setProperty("ftp", ftp);
}

void HomeScenes::showArticle(QObject* homeBackend, const QString& slug) const
{
    if (!homeBackend) {
        qWarning("HomeScenes: the scene has no home backend");
        return;
    }
    homeBackend->setProperty("articleOpen", true);
    // A reply without a "post" object reaches articleMap as an empty object.
    homeBackend->setProperty(
        "article", home::articleMap(m_outside.marked(m_service.post(slug)).value(QLatin1String("post")).toObject()));
}

#include "moc_homescenes.cpp"
