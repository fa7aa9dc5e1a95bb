// What the demo service keeps of the rider across its restarts, as the maker's service keeps
// a rider's rides: a file of its own, written whole under a new name and renamed over the old,
// so a service killed while writing leaves the last whole one.
#include "tools/demo-service/demoservice.h"

#include "core/wholesavefile.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <map>
#include <optional>

namespace velorin::demo {

namespace {

// The first ids the service hands out: below them lie the ids of the rider's rides from
// before, and of the courses every ride shares, which a kept one must never take.
constexpr int firstActivityId = 70001;
constexpr int firstCourseId = 6001;

// The rider's marks of the rides by ride id, as the file keeps them: {"<ride id>": true, ...}.
QJsonObject marksState(const std::map<int, bool>& marks)
{
    QJsonObject kept;
    for (const auto& [rideId, on] : marks)
        kept.insert(QString::number(rideId), on);
    return kept;
}

// The marks the file kept; nothing when they are not what this service writes. A file from
// before the service kept them has none.
std::optional<std::map<int, bool>> restoredMarks(const QJsonValue& kept)
{
    if (kept.isUndefined())
        return std::map<int, bool>();
    if (!kept.isObject())
        return std::nullopt;
    std::map<int, bool> marks;
    const QJsonObject object = kept.toObject();
    for (auto mark = object.constBegin(); mark != object.constEnd(); ++mark) {
        bool number = false;
        const int rideId = mark.key().toInt(&number);
        if (!number || rideId <= 0 || !mark.value().isBool())
            return std::nullopt;
        marks[rideId] = mark.value().toBool();
    }
    return marks;
}

// A free name beside the file for setting it aside: an earlier one set aside stays.
QString asideName(const QString& file, const QString& why)
{
    const QString first = file + QLatin1Char('.') + why;
    QString name = first;
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = first + QLatin1Char('-') + QString::number(n);
    return name;
}

} // namespace

QJsonObject DemoService::state() const
{
    QJsonArray uploads;
    for (const UploadedRide& ride : m_uploads)
        uploads.append(QJsonObject{{QStringLiteral("activityID"), ride.activityId},
                                   {QStringLiteral("metaData"), ride.metaData},
                                   {QStringLiteral("fit"), QString::fromLatin1(ride.fit.toBase64())}});
    QJsonArray courses;
    for (const auto& [rideId, saved] : m_savedCourses)
        courses.append(QJsonObject{{QStringLiteral("rideID"), rideId}, {QStringLiteral("courses"), saved}});
    QJsonObject state{{QStringLiteral("version"), stateVersion},
                      {QStringLiteral("uploads"), uploads},
                      {QStringLiteral("nextActivityID"), m_nextActivityId},
                      {QStringLiteral("savedCourses"), courses},
                      {QStringLiteral("nextCourseID"), m_nextCourseId},
                      {QStringLiteral("preDownloads"), m_preDownloads},
                      {QStringLiteral("nextDownloadID"), m_nextDownloadId},
                      {QStringLiteral("training"), m_training.state()},
                      {QStringLiteral("favorites"), marksState(m_favorites)},
                      {QStringLiteral("scheduled"), marksState(m_scheduled)}};
    if (m_activitySharing)
        state.insert(QStringLiteral("activitySharing"), *m_activitySharing);
    return state;
}

bool DemoService::restore(const QJsonObject& state)
{
    const QJsonValue uploads = state.value(QStringLiteral("uploads"));
    const QJsonValue courses = state.value(QStringLiteral("savedCourses"));
    const QJsonValue preDownloads = state.value(QStringLiteral("preDownloads"));
    const QJsonValue sharing = state.value(QStringLiteral("activitySharing"));
    std::optional<std::map<int, bool>> favorites = restoredMarks(state.value(QStringLiteral("favorites")));
    std::optional<std::map<int, bool>> scheduled = restoredMarks(state.value(QStringLiteral("scheduled")));
    if (!uploads.isArray() || !courses.isArray() || !preDownloads.isArray()
        || !(sharing.isUndefined() || sharing.isBool()) || !favorites || !scheduled)
        return false;
    // The ids it hands out next stay above every id it handed out, whatever the counters say.
    int nextActivityId = std::max(m_nextActivityId, state.value(QStringLiteral("nextActivityID")).toInt());
    QList<UploadedRide> rides;
    QSet<int> ids;
    for (const QJsonValue& entry : uploads.toArray()) {
        const QJsonObject object = entry.toObject();
        UploadedRide ride{object.value(QStringLiteral("activityID")).toInt(),
                          object.value(QStringLiteral("metaData")).toObject(),
                          QByteArray::fromBase64(object.value(QStringLiteral("fit")).toString().toLatin1())};
        if (ride.activityId < firstActivityId || ride.metaData.isEmpty() || ids.contains(ride.activityId))
            return false;
        ids.insert(ride.activityId);
        nextActivityId = std::max(nextActivityId, ride.activityId + 1);
        rides.append(ride);
    }
    int nextCourseId = std::max(m_nextCourseId, state.value(QStringLiteral("nextCourseID")).toInt());
    std::map<int, QJsonArray> savedCourses;
    for (const QJsonValue& entry : courses.toArray()) {
        const int rideId = entry.toObject().value(QStringLiteral("rideID")).toInt();
        const QJsonValue saved = entry.toObject().value(QStringLiteral("courses"));
        if (rideId <= 0 || !saved.isArray())
            return false;
        for (const QJsonValue& course : saved.toArray()) {
            const int courseId = course.toObject().value(QStringLiteral("customCourseID")).toInt();
            if (courseId < firstCourseId)
                return false;
            nextCourseId = std::max(nextCourseId, courseId + 1);
        }
        savedCourses[rideId] = saved.toArray();
    }
    int nextDownloadId = std::max(m_nextDownloadId, state.value(QStringLiteral("nextDownloadID")).toInt());
    for (const QJsonValue& entry : preDownloads.toArray())
        nextDownloadId = std::max(nextDownloadId, entry.toObject().value(QStringLiteral("downloadedRideID")).toInt() + 1);
    if (!m_training.restore(state.value(QStringLiteral("training")).toObject()))
        return false;
    m_uploads = rides;
    m_nextActivityId = nextActivityId;
    m_savedCourses = std::move(savedCourses);
    m_nextCourseId = nextCourseId;
    m_preDownloads = preDownloads.toArray();
    m_nextDownloadId = nextDownloadId;
    m_favorites = std::move(*favorites);
    m_scheduled = std::move(*scheduled);
    if (sharing.isBool())
        m_activitySharing = sharing.toBool();
    return true;
}

QString DemoService::keepStateIn(const QString& file)
{
    m_savedTraining = m_training.state();
    QFile kept(file);
    if (!kept.exists()) {
        m_stateFile = file;
        return QStringLiteral("Keeping the rider's state in %1 (none kept yet: starting as new)").arg(file);
    }
    QString problem;
    QString why = QStringLiteral("damaged");
    if (!kept.open(QIODevice::ReadOnly)) {
        problem = QStringLiteral("cannot be read: %1").arg(kept.errorString());
    } else {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(kept.readAll(), &error);
        kept.close();
        const QJsonValue version = document.object().value(QStringLiteral("version"));
        if (error.error != QJsonParseError::NoError) {
            problem = QStringLiteral("is damaged (%1 at byte %2)").arg(error.errorString()).arg(error.offset);
        } else if (!document.isObject() || !version.isDouble()) {
            problem = QStringLiteral("is damaged (no version)");
        } else if (version.toInt() != stateVersion || version.toDouble() != double(stateVersion)) {
            problem = QStringLiteral("is of an unknown version (%1)").arg(version.toDouble());
            why = QStringLiteral("unknown-version");
        } else if (!restore(document.object())) {
            problem = QStringLiteral("is damaged (a part of it is not what this service writes)");
        }
    }
    if (problem.isEmpty()) {
        m_stateFile = file;
        m_savedTraining = m_training.state();
        // A discarded ride's figures are kept as its feedback; the rider's rides are the ones
        // whose file came, and those of a plan's session whose file is still to come.
        const auto feedback = std::count_if(m_uploads.cbegin(), m_uploads.cend(),
                                            [](const UploadedRide& ride) { return ride.isFeedback(); });
        return QStringLiteral("Keeping the rider's state in %1 (uploaded rides taken back: %2, feedback of discarded "
                              "rides: %3)")
            .arg(file)
            .arg(m_uploads.size() - feedback)
            .arg(feedback);
    }
    // Never written over: what the rider did may still be read from it by hand.
    const QString aside = asideName(file, why);
    if (!QFile::rename(file, aside)) {
        return QStringLiteral("The rider's state %1 %2 and cannot be set aside; starting as new, keeping nothing "
                              "this run")
            .arg(file, problem);
    }
    m_stateFile = file;
    return QStringLiteral("The rider's state %1 %2; set aside as %3, starting as new").arg(file, problem, aside);
}

void DemoService::saveStateIfChanged()
{
    if (m_stateFile.isEmpty())
        return;
    const QJsonObject training = m_training.state();
    if (!m_stateChanged && training == m_savedTraining)
        return;
    QSaveFile file(m_stateFile);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(state()).toJson(QJsonDocument::Compact)) < 0
        || !util::commitWhole(file)) {
        emit stateNotSaved(QStringLiteral("Cannot write the rider's state %1: %2").arg(m_stateFile, file.errorString()));
        return;
    }
    m_stateChanged = false;
    m_savedTraining = training;
}

} // namespace velorin::demo
