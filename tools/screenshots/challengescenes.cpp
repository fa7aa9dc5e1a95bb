/*
 * Feeds the demo service's challenges to the fake backend behind a challenge scene. Both
 * invokables go the same way: sceneBackend() checks the object and gives it the date and rides,
 * then the fake is told to ask, and then it gets the service's answer with its outside texts
 * marked. An object of another kind brings a warning and leaves the scene unfed.
 */
#include "tools/screenshots/challengescenes.h"

#include "tests/support/fakechallengesbackend.h"
#include "tools/demo-service/demoservice.h"
#include "tools/screenshots/outsidetext.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QVariantList>

namespace {

// Gives null for a null object or one of another class, which callers must test. Date and rides
// are set on each call, before the caller hands over an answer.
velorin::test::FakeChallengesBackend* sceneBackend(QObject* backend, const velorin::demo::DemoService& service)
{
    auto* fake = qobject_cast<velorin::test::FakeChallengesBackend*>(backend);
    if (!fake) {
        qWarning("ChallengeScenes: the scene has no challenges backend of the pages' tests");
        return nullptr;
    }
    fake->setToday(QDate::currentDate());
    QVariantList rides;
    for (const QJsonValue& ride : service.catalogue()) {
        const QJsonObject fields = ride.toObject();
        rides.append(QVariantMap{{QStringLiteral("rideID"), fields.value(QLatin1String("rideID")).toInt()},
                                 {QStringLiteral("imageUrl"), fields.value(QLatin1String("thumbURL")).toString()}});
    }
    fake->setCatalogue(rides);
    return fake;
}

} // namespace

ChallengeScenes::ChallengeScenes(const velorin::demo::DemoService& service, const OutsideText& outside, QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_outside(outside)
{
}

void ChallengeScenes::showList(QObject* backend) const
{
    if (auto* fake = sceneBackend(backend, m_service)) {
        fake->refresh();
        fake->answerList(m_outside.marked(m_service.challengeList()).toVariantMap());
    }
}

void ChallengeScenes::showChallenge(QObject* backend, int challengeId) const
{
    if (auto* fake = sceneBackend(backend, m_service)) {
        fake->openChallenge(challengeId);
        fake->answerChallenge(m_outside.marked(m_service.challenge(challengeId)).toVariantMap());
    }
}

#include "moc_challengescenes.cpp"
