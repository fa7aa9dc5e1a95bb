#pragma once

// What the uploader tests stand on: a private home with a real activity database, a
// manual clock and upload clients whose answers the test scripts.

#include "core/databasemanager.h"
#include "model/activityfile.h"
#include "model/course.h"
#include "model/reallifevideo.h"
#include "services/storage/activitydatabase.h"
#include "services/upload/thirdpartyactivityuploadreply.h"
#include "services/upload/uploadclient.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSqlQuery>
#include <QTest>

#include <deque>
#include <memory>

namespace velorin::test {

// One scripted answer of a service: a status, no answer at all (hang), or a refusal that
// asks to be left alone for a while.
struct ScriptedAnswer {
    int status = 200;
    bool hang = false;
    int retryAfterSeconds = -1;

    static ScriptedAnswer ok() { return {}; }
    static ScriptedAnswer failure(int status = 500) { return {status, false, -1}; }
    static ScriptedAnswer noAnswer() { return {0, true, -1}; }
    static ScriptedAnswer busy(int seconds) { return {429, false, seconds}; }
};

class ScriptedUploadClient : public network::UploadClient {
public:
    ScriptedUploadClient(UploadTarget target, const util::time::Clock& clock)
        : network::UploadClient(nullptr, clock), m_target(target)
    {
    }

    UploadTarget target() const override { return m_target; }
    bool isConfigured() const override { return configured; }
    bool hasRider() const override { return riderSignedIn; }
    QString signedInRider() const override { return rider; }

    network::ThirdPartyActivityUploadReply* uploadRide(const ActivitySummary& summary, const QString& description,
                                                       const QByteArray& bytes) override
    {
        sentSummaries.push_back(summary);
        sentDescriptions.append(description);
        sentBytes.append(bytes);
        sentAtMs.append(util::time::toMilliseconds(clock().steadyNow()));
        auto* reply = new network::ThirdPartyActivityUploadReply;
        const ScriptedAnswer answer = answers.empty() ? ScriptedAnswer::ok() : answers.front();
        if (!answers.empty())
            answers.pop_front();
        replies.append(reply);
        if (answer.hang)
            return reply;
        // Like a real answer, after the caller has connected: half the bytes, then the outcome.
        const qlonglong total = bytes.size();
        QMetaObject::invokeMethod(
            reply,
            [reply, answer, total]() {
                reply->setUploadProgress(total, 2 * total);
                if (answer.retryAfterSeconds >= 0)
                    reply->setFailedWithRetryAfter(answer.retryAfterSeconds);
                else
                    reply->setStatusCode(answer.status);
            },
            Qt::QueuedConnection);
        return reply;
    }

    bool configured = true;
    bool riderSignedIn = true;
    QString rider = QStringLiteral("ann@example.org");
    std::deque<ScriptedAnswer> answers;
    std::vector<ActivitySummary> sentSummaries;
    QStringList sentDescriptions;
    QList<QByteArray> sentBytes;
    // The steady clock at each try.
    QList<qint64> sentAtMs;
    QList<QPointer<network::ThirdPartyActivityUploadReply>> replies;

private:
    UploadTarget m_target;
};

// A ride of a few riding samples, every one with a position along a line of latitude.
inline ActivityFile recordedRide(const QDateTime& start, int samples = 3, double metresPerSample = 100.0)
{
    ActivityFile file(QStringLiteral("ride"), QStringLiteral("Summit"), start, true);
    for (int i = 0; i < samples; ++i) {
        file.addSample(model::ActivitySample::atTime(i * 10000)
                           .setType(model::ActivitySample::RIDING)
                           .setDistanceTravelled(i * metresPerSample)
                           .setDistanceOnTrack(i * metresPerSample)
                           .setPower(200)
                           .setCadence(90));
    }
    return file;
}

// A real activity database in the current test home, with the activities the uploads
// are about. Made after the home, gone before it.
class ActivityStore {
public:
    // The folder stands in for the one of an older release's activity list.
    explicit ActivityStore(const QString& folder)
    {
        manager = std::make_unique<util::DatabaseManager>();
        database = std::make_unique<ride::ActivityDatabase>(manager.get(), folder);
    }

    ~ActivityStore()
    {
        database.reset();
        manager.reset();
        util::DatabaseManager::removeConnection();
    }

    // A stored activity, as the ride saver leaves it.
    ActivitySummary storeActivity(const ActivityFile& file, const QString& routeName = QStringLiteral("Col du Test"),
                                  int routeId = 88)
    {
        RideInformation info(QStringLiteral("route.vlrt"), routeName, QString(), RideTypeWeb);
        info.id = routeId;
        const RealLifeVideo route(info, {}, {}, {}, Profile(), {}, {}, {});
        const model::Course course(31, QStringLiteral("Summit"), model::Course::RoutePart, 0.0, 6200.0, false);
        return database->saveActivity(route, course, file, QString(), model::ActivityMetaData(), 7,
                                      QStringLiteral("Ann"), 70.0);
    }

    // The row's status text and attempts; an empty status when there is no row.
    QPair<QString, int> row(int activityId, UploadTarget target) const
    {
        QSqlQuery query(manager->database());
        query.prepare(QStringLiteral("SELECT status, attempts FROM activity_upload WHERE activity_id = ? AND "
                                     "target = ?"));
        query.addBindValue(activityId);
        query.addBindValue(uploadTargetToString(target));
        if (!query.exec() || !query.next())
            return {};
        return {query.value(0).toString(), query.value(1).toInt()};
    }

    std::unique_ptr<util::DatabaseManager> manager;
    std::unique_ptr<ride::ActivityDatabase> database;
};

// Log lines of any type and category whose text holds the fragment.
inline int logCount(const LogCapture& logs, const QString& fragment)
{
    int count = 0;
    for (const LogCapture::Entry& entry : logs.entries())
        count += entry.message.contains(fragment) ? 1 : 0;
    return count;
}

class UploaderRig {
public:
    ActivitySummary storeActivity(const ActivityFile& file) { return store.storeActivity(file); }
    QPair<QString, int> row(int activityId, UploadTarget target) const { return store.row(activityId, target); }
    int logCount(const QString& fragment) const { return test::logCount(logs, fragment); }

    TempEnvironment environment;
    LogCapture logs;
    ManualClock clock;
    ActivityStore store{environment.root()};
    ride::ActivityDatabase* const database = store.database.get();
};

} // namespace velorin::test
