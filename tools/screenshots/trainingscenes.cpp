/*
 * Feeds the demo service's training data into the fake backend that a scene passes in. Catalogue,
 * plan and rider plan replies go through OutsideText's marking before they are parsed or handed
 * on. No result is kept here between calls, so the backend carries the state: showRiderPlan reads
 * the categories that showCatalogue or openPlan put there earlier.
 */
#include "tools/screenshots/trainingscenes.h"

#include "dadozarev/training/trainingbackend.h"
#include "tests/support/faketrainingbackend.h"
#include "tools/demo-service/demoservice.h"
#include "tools/screenshots/demoscenes.h"
#include "tools/screenshots/outsidetext.h"

#include <QDate>
#include <QJsonObject>

using velorin::dadozarev::TrainingBackend;

namespace {

// Null, or an object of another type, gives a warning and null, on which the callers leave the
// backend untouched.
velorin::test::FakeTrainingBackend* sceneBackend(QObject* backend)
{
    auto* fake = qobject_cast<velorin::test::FakeTrainingBackend*>(backend);
    if (!fake)
        qWarning("TrainingScenes: the scene has no training backend of the pages' tests");
    return fake;
}

} // namespace

TrainingScenes::TrainingScenes(velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_outside(outside)
{
}

void TrainingScenes::showCatalogue(QObject* backend) const
{
    auto* fake = sceneBackend(backend);
    if (!fake)
        return;
    // A reply that gives no catalogue leaves the backend's earlier categories in place.
    if (const auto catalogue
        = TrainingBackend::catalogueFromReply(m_outside.marked(m_service.training().catalogue()), 0))
        fake->setCategories(catalogue->categories);
}

void TrainingScenes::openPlan(QObject* backend, const QString& slug) const
{
    // The categories go in before the plan is opened.
    showCatalogue(backend);
    if (auto* fake = sceneBackend(backend))
        fake->openPlan(slug);
}

// openPlan fetches no detail itself; this second step delivers it, so a scene can show the state
// in between.
void TrainingScenes::answerPlan(QObject* backend, const QString& slug) const
{
    if (auto* fake = sceneBackend(backend))
        fake->answerPlan(m_outside.marked(m_service.training().planDetail(slug)).toVariantMap());
}

void TrainingScenes::showLibrary(QObject* backend) const
{
    // Uses the FTP the backend holds at this call, so it must be set beforehand.
    if (auto* fake = sceneBackend(backend))
        fake->setWorkouts(demoWorkoutRows(m_service, m_outside, fake->ftp()));
}

void TrainingScenes::showRiderPlan(QObject* backend) const
{
    auto* fake = sceneBackend(backend);
    if (!fake)
        return;
    TrainingBackend::WorkoutCache cache;
    // One date serves both the request and the parsing, so the two cannot fall on different days.
    const QDate today = fake->today();
    const auto plan = TrainingBackend::riderPlanFromReply(
        m_outside.marked(m_service.training().riderPlan(today)), fake->categories(), today, cache, fake->ftp());
    if (plan) {
        fake->setSchedule(plan->schedule);
        fake->setNextSession(plan->nextSession);
        fake->setMyPlan(plan->myPlan);
    }
}

#include "moc_trainingscenes.cpp"
