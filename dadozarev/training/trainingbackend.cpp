/*
 * Feeds the training pages: fetches the rider's plan, the plan catalogue, an opened plan and the
 * workout library, turns them into maps and rows, and sends the rider's plan actions. Routine
 * loading goes through ensureLoaded(), which asks for what is due while a page is active and a
 * rider is signed in. Each kind of request keeps its outstanding reply in a member; an answer that
 * is no longer that member's is freed and ignored. Accepted answers replace the members first and
 * signal afterwards. Workouts read from replies gather in one cache, from which both rows and
 * rides are taken.
 */
#include "dadozarev/training/trainingbackend.h"

#include "core/groupednumber.h"
#include "core/logging.h"
#include "core/messagedialogs.h"
#include "core/numbertext.h"
#include "core/refusedvalues.h"
#include "core/webendpoints.h"
#include "dadozarev/common/datetexts.h"
#include "dadozarev/workouts/workoutfacts.h"
#include "importer/trainingworkoutreader.h"
#include "importer/workoutmanager.h"
#include "services/jsonreplies.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"

#include <QCollator>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QLocale>
#include <QMetaProperty>
#include <QUrl>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velorin::dadozarev {

namespace {

using network::JsonReply;
using network::NetworkReply;

// ---- Reading the service's JSON: a missing key or one of another type is its default,
// and an integer that is no whole number is 0.

int intOf(const QJsonObject& object, QLatin1String key)
{
    return object.value(key).toInt(0);
}

QString textOf(const QJsonObject& object, QLatin1String key)
{
    return object.value(key).toString();
}

// A missing key or a text in another form gives an invalid QDate. The comparisons with today
// further down test isValid() first, since an invalid date would otherwise take part in them.
QDate dateOf(const QJsonObject& object, QLatin1String key)
{
    return QDate::fromString(textOf(object, key), QStringLiteral("yyyy-MM-dd"));
}

// Every text made of an invalid date is empty.
QString dateText(const QDate& date, const QString& format)
{
    return date.isValid() ? QLocale().toString(date, format) : QString();
}

// Brings a 64-bit sum back into int by saturating instead of wrapping: 3000000000 seconds become
// 2147483647.
int clampedInt(std::int64_t value)
{
    return int(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Halves go away from zero, so 62.5 becomes 63 and -62.5 becomes -63. A value that wholeNumber()
// gives no int for becomes 0.
int roundedInt(double value)
{
    return util::wholeNumber<int>(std::round(value)).value_or(0);
}

QString groupedNumber(int value)
{
    return util::groupedNumber(value);
}

// Anything but "keep" is sent as "skip", so an empty or unknown choice still reaches the service
// as one of the two words.
QString policyText(const QString& policy)
{
    return policy == QLatin1String("keep") ? QStringLiteral("keep") : QStringLiteral("skip");
}

// An entry that cannot be read as a number becomes 0 and still takes its place in the array;
// nothing is filtered or sorted here.
QJsonArray dayNumbers(const QVariantList& days)
{
    QJsonArray numbers;
    for (const QVariant& day : days)
        numbers.append(day.toInt());
    return numbers;
}

// Each point a plain value the pages read by its keys "t" and "p", as they would a map.
QVariantList pointList(const QList<WorkoutPowerPoint>& points)
{
    QVariantList list;
    list.reserve(points.size());
    for (const WorkoutPowerPoint& point : points)
        list.append(QVariant::fromValue(point));
    return list;
}

// No figure gives an empty text, which keeps "not known" apart from a figure of zero.
QString tssText(std::optional<double> tss)
{
    return tss ? TrainingBackend::tr("TSS %1").arg(groupedNumber(roundedInt(*tss))) : QString();
}

// The rows of a reply's workout entries by id, each entry's workout put into the cache
// first (a later entry of the same id replaces the earlier one in both).
// A list of a training answer, cut at what a plan or a page can hold.
QJsonArray listOf(const QJsonObject& object, QLatin1String key)
{
    // A missing key or a value that is no array gives an empty list, so the callers loop over the
    // result without a check of their own.
    return util::boundedEntries(object.value(key).toArray(), TrainingBackend::maximumListEntries, lcNetwork(),
                                "training list entries");
}

// The cache must be written before the row is made: libraryWorkoutRow() looks the workout up there
// by id, and would otherwise read the entry a second time or show an older workout of that id. An
// entry whose workout is empty leaves an empty map under its id.
std::map<int, QVariantMap> rowsOfEntries(const QJsonArray& entries, TrainingBackend::WorkoutCache& cache, int ftp)
{
    std::map<int, QVariantMap> rows;
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const int id = intOf(entry, QLatin1String("workoutID"));
        cache.insert_or_assign(id, TrainingBackend::workoutFromJson(entry));
        rows.insert_or_assign(id, TrainingBackend::libraryWorkoutRow(entry, cache, ftp));
    }
    return rows;
}

// An id that no entry came for gives an empty map. The callers put the session's own keys into it,
// so such a session is still listed, but adds no time and no TSS to its week.
QVariantMap rowOf(const std::map<int, QVariantMap>& rows, int workoutId)
{
    const auto found = rows.find(workoutId);
    return found == rows.end() ? QVariantMap() : found->second;
}

// The hours shown here are the service's own weekly average, while planViewFromReply() works them
// out from the sessions of the schedule. The two texts for one plan can therefore differ.
QVariantMap planSummaryMap(const QJsonObject& plan)
{
    return {{QStringLiteral("planID"), intOf(plan, QLatin1String("planID"))},
            {QStringLiteral("slug"), textOf(plan, QLatin1String("slug"))},
            {QStringLiteral("name"), textOf(plan, QLatin1String("name"))},
            {QStringLiteral("summary"), textOf(plan, QLatin1String("summary"))},
            {QStringLiteral("levelName"), TrainingBackend::levelName(intOf(plan, QLatin1String("level")))},
            {QStringLiteral("weeks"), intOf(plan, QLatin1String("weeks"))},
            {QStringLiteral("ridesPerWeek"), intOf(plan, QLatin1String("sessionsPerWeekMax"))},
            {QStringLiteral("hoursText"),
             TrainingBackend::hoursPerWeekText(plan.value(QLatin1String("hoursPerWeekAvg")).toDouble(0.0))},
            {QStringLiteral("weeklyTss"), listOf(plan, QLatin1String("weeklyTss")).toVariantList()}};
}

} // namespace

// Each of the three services may be null; what depends on it is then left unconnected. The rider
// already signed in is only noted, so that a later login of the same rider does not count as a
// change. No request is sent here: that waits until a page becomes active.
TrainingBackend::TrainingBackend(const BackendServices& services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_clock(m_services.clockOrCurrent())
{
    if (services::VelorinAccountHandler* account = m_services.accountHandler) {
        connect(account, &services::VelorinAccountHandler::userLoginCompleted, this,
                &TrainingBackend::onUserLoginCompleted);
        connect(account, &services::VelorinAccountHandler::userLoggedOut, this, [this] { followRider(0); });
        m_riderId = signedInRiderId(account->userProfile());
    }
    if (network::VelorinApiClient* api = m_services.apiClient)
        connect(api, &network::VelorinApiClient::activitySaved, this, &TrainingBackend::onActivitySaved);
    if (util::WorkoutManager* manager = m_services.workoutManager) {
        // A load of the folder is built once, when it is merged whole: built for each of its
        // workouts, the page laid its list and its open description out once per file.
        connect(manager, &util::WorkoutManager::localWorkoutsImported, this, &TrainingBackend::rebuildWorkouts);
        // The manager tells of the library's workouts too; their rows come from the library
        // entries, which only a library load changes.
        connect(manager, &util::WorkoutManager::workoutAdded, this,
                [this, manager](const QString&, const model::Workout& workout) {
                    if (!manager->mergingLocalWorkouts())
                        onOwnWorkoutsChanged(workout);
                });
        connect(manager, &util::WorkoutManager::workoutRemoved, this, [this, manager] {
            if (!manager->mergingLocalWorkouts())
                rebuildWorkouts();
        });
        connect(manager, &util::WorkoutManager::workoutChanged, this,
                [this, manager](const QString&, const model::Workout& workout) {
                    if (!manager->mergingLocalWorkouts())
                        onOwnWorkoutsChanged(workout);
                });
        connect(manager, &util::WorkoutManager::trainingLibraryFinished, this,
                &TrainingBackend::onTrainingLibraryFinished);
    }
}

// The replies still out are children of the backend and go with it, unanswered.
TrainingBackend::~TrainingBackend() = default;

// ---- Properties

QString TrainingBackend::myWorkoutsFolder() const
{
    return m_services.workoutManager ? m_services.workoutManager->workoutsFolder() : QString();
}

// The opened plan's request is left out, as it has m_planLoading for itself. The library counts
// only while the training page is active, because the home page shows nothing of it.
bool TrainingBackend::loading() const
{
    const bool libraryLoading = m_active && m_services.workoutManager
        && m_services.workoutManager->isTrainingLibraryLoading();
    return !m_myPlanReply.isNull() || !m_catalogueReply.isNull() || libraryLoading;
}

// Without an account handler, or with a profile FTP of 0 or less, the default is used. The plan,
// the library and the rider's own workouts are all drawn for this figure.
int TrainingBackend::ftp() const
{
    const int own = m_services.accountHandler ? m_services.accountHandler->userProfile().ftp() : 0;
    return own > 0 ? own : defaultFtp;
}

// ---- Tables and texts

QString TrainingBackend::levelName(int level)
{
    // The context "QObject" is named by hand here and in the tables below. A plain tr() would look
    // in this class's context and miss the translations filed under the other. A level outside 1
    // to 3 gives an empty text.
    switch (level) {
    case 1:
        return QCoreApplication::translate("QObject", "Beginner");
    case 2:
        return QCoreApplication::translate("QObject", "Intermediate");
    case 3:
        return QCoreApplication::translate("QObject", "Advanced");
    default:
        return {};
    }
}

QString TrainingBackend::categoryBlurb(int category)
{
    switch (category) {
    case 1:
        return QCoreApplication::translate("QObject",
                                           "Short, friendly plans to build the habit and learn how each effort feels.");
    case 2:
        return QCoreApplication::translate("QObject", "A balanced mix of riding to get fitter all round.");
    case 3:
        return QCoreApplication::translate("QObject", "Raise your threshold power with sweet spot and threshold work.");
    case 4:
        return QCoreApplication::translate("QObject", "Strength, long efforts and repeats for the mountains.");
    case 5:
        return QCoreApplication::translate("QObject", "Long rides and event pace for gran fondos and big days out.");
    case 6:
        return QCoreApplication::translate("QObject", "Sharpness, punch and a taper for race day.");
    default:
        return {};
    }
}

// Keyed by the same category ids as categoryBlurb(). An unknown id still gets a colour, the
// default one, where the blurb would be empty.
QString TrainingBackend::categoryColor(int category)
{
    switch (category) {
    case 1:
        return QStringLiteral("#2fb344");
    case 2:
        return QStringLiteral("#206bc4");
    case 3:
        return QStringLiteral("#f76707");
    case 4:
        return QStringLiteral("#ae3ec9");
    case 5:
        return QStringLiteral("#0ca678");
    case 6:
        return QStringLiteral("#d63939");
    default:
        return QStringLiteral("#667382");
    }
}

// Roles without a word of their own, 2 among them, give an empty text. The number itself travels
// beside the text under "role", so a page can still tell them apart.
QString TrainingBackend::roleText(int role)
{
    switch (role) {
    case 1:
        return QCoreApplication::translate("QObject", "Key");
    case 3:
        return QCoreApplication::translate("QObject", "Recovery");
    case 4:
        return QCoreApplication::translate("QObject", "Test");
    default:
        return {};
    }
}

// The flag changes the words of a completed session alone. An unknown or missing status reads as
// Planned, but the text decides nothing: sessionMap() takes what a session allows from the raw
// status.
QString TrainingBackend::statusText(const QString& status, bool outdoors)
{
    if (status == QLatin1String("completed"))
        return outdoors ? QCoreApplication::translate("QObject", "Done outdoors")
                        : QCoreApplication::translate("QObject", "Done");
    if (status == QLatin1String("skipped"))
        return QCoreApplication::translate("QObject", "Skipped");
    if (status == QLatin1String("missed"))
        return QCoreApplication::translate("QObject", "Missed");
    return QCoreApplication::translate("QObject", "Planned");
}

QString TrainingBackend::durationText(int seconds)
{
    // Halves away from zero, so 90 s reads as 2 min.
    return WorkoutRowTexts().durationText(seconds);
}

// One decimal in the rider's number format: 7.5 hours read as 7.5 or 7,5 depending on the locale.
QString TrainingBackend::hoursPerWeekText(double hours)
{
    return QCoreApplication::translate("QObject", "%1 h / week").arg(QLocale().toString(hours, 'f', 1));
}

QVariantList TrainingBackend::defaultTrainingDays(int ridesPerWeek)
{
    // ISO weekdays, the long ride on Saturday.
    static const std::vector<QVariantList> table{{6},
                                                 {6},
                                                 {3, 6},
                                                 {2, 4, 6},
                                                 {2, 4, 6, 7},
                                                 {1, 2, 4, 6, 7},
                                                 {1, 2, 3, 4, 6, 7},
                                                 {1, 2, 3, 4, 5, 6, 7}};
    // The index is the number of rides, so the table needs a row for 0 as well as one for each
    // count up to daysInAWeek. Counts outside are clamped: 9 gives all seven days, -2 gives
    // Saturday alone.
    return table[std::size_t(std::clamp(ridesPerWeek, 0, daysInAWeek))];
}

// Searches the category maps that catalogueFromReply() made. Until a catalogue has been accepted
// the list is empty and so is the name; onCatalogueReply() puts it into the rider's plan
// afterwards.
QString TrainingBackend::categoryName(const QVariantList& categories, int category)
{
    for (const QVariant& entry : categories) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("id")).toInt() == category)
            return map.value(QStringLiteral("name")).toString();
    }
    return {};
}

// ---- Workout rows

model::Workout TrainingBackend::workoutFromJson(const QJsonObject& entry)
{
    // Warnings are only logged, with the id to find the entry by, and the workout is returned as
    // far as it was read. It may be empty, which the callers have to test for.
    QStringList warnings;
    model::Workout workout = importer::readJsonWorkout(entry, &warnings);
    if (!warnings.isEmpty())
        qCWarning(lcNetwork) << "Training: workout" << intOf(entry, QLatin1String("workoutID")) << warnings;
    return workout;
}

// Borrows the graph of a workout row: setRowGraph() fills one, and its samples, peak and length
// are passed on. A graph asked for here is thus drawn as those in the list are.
QVariantMap TrainingBackend::powerGraph(const model::Workout& workout, int ftp)
{
    WorkoutRow graph;
    setRowGraph(graph, workout, ftp);
    return {{QStringLiteral("samples"), pointList(graph.samples)},
            {QStringLiteral("maxPower"), graph.maxPower},
            {QStringLiteral("graphSeconds"), clampedInt(graph.graphSeconds)}};
}

TrainingWorkoutRow TrainingBackend::workoutRecord(const model::Workout& workout, const QString& key,
                                                  const QString& source, const QString& typeName,
                                                  const QString& tssText, int ftp, const WorkoutRowTexts& texts)
{
    TrainingWorkoutRow row;
    fillWorkoutRecord(row, workout, key, source, typeName, tssText, ftp, texts);
    return row;
}

// Prefers the cached workout of the entry's id and reads the entry only when there is none. The
// workout read here lives in a local that the reference below points at, and is not added to the
// cache, which is const. An empty workout gives no record.
std::optional<TrainingWorkoutRow> TrainingBackend::libraryWorkoutRecord(const QJsonObject& entry,
                                                                        const WorkoutCache& cache, int ftp,
                                                                        const WorkoutRowTexts& texts)
{
    const EntryFacts facts = entryFacts(entry);
    const auto held = cache.find(facts.id);
    std::optional<model::Workout> read;
    if (held == cache.end())
        read = workoutFromJson(entry);
    const model::Workout& workout = read ? *read : held->second;
    if (workout.isEmpty())
        return std::nullopt;
    TrainingWorkoutRow row;
    fillLibraryRecord(row, facts, workout, ftp, texts);
    return row;
}

// Walks the gadget's meta-properties, so a property added to TrainingWorkoutRow reaches the map
// under its own name without a change here.
QVariantMap TrainingBackend::rowMap(const TrainingWorkoutRow& row)
{
    QVariantMap map;
    const QMetaObject& type = TrainingWorkoutRow::staticMetaObject;
    for (int index = 0; index < type.propertyCount(); ++index) {
        const QMetaProperty property = type.property(index);
        map.insert(QString::fromLatin1(property.name()), property.readOnGadget(&row));
    }
    // Has to follow the loop: it replaces whatever the loop may have stored under this key with a
    // list of variants the pages can index.
    map.insert(QStringLiteral("samples"), pointList(row.samples));
    return map;
}

QVariantMap TrainingBackend::workoutRow(const model::Workout& workout, const QString& key, const QString& source,
                                        const QString& typeName, const QString& tssText, int ftp)
{
    return rowMap(workoutRecord(workout, key, source, typeName, tssText, ftp));
}

QVariantMap TrainingBackend::libraryWorkoutRow(const QJsonObject& entry, const WorkoutCache& cache, int ftp)
{
    const std::optional<TrainingWorkoutRow> row = libraryWorkoutRecord(entry, cache, ftp);
    return row ? rowMap(*row) : QVariantMap();
}

// Fills what library rows and the rider's own rows have in common. It writes into a row the caller
// owns instead of returning one, because rebuildWorkouts() fills the row in place inside its
// QVariant. A duration that gives no int counts as 0 seconds.
void TrainingBackend::fillWorkoutRecord(TrainingWorkoutRow& row, const model::Workout& workout, const QString& key,
                                        const QString& source, const QString& typeName, const QString& tssText,
                                        int ftp, const WorkoutRowTexts& texts)
{
    row.key = key;
    row.source = source;
    row.name = workout.name();
    row.author = workout.author();
    row.description = workout.description();
    row.typeName = typeName;
    row.tssText = tssText;
    row.durationSec = util::wholeNumber<int>(double(workout.duration())).value_or(0);
    row.durationText = texts.durationText(row.durationSec);
    row.tags = texts.tags(workout);
    setRowGraph(row, workout, ftp);
}

TrainingBackend::EntryFacts TrainingBackend::entryFacts(const QJsonObject& entry)
{
    EntryFacts facts;
    facts.id = intOf(entry, QLatin1String("workoutID"));
    // Builds the key in a stack buffer: two characters and at most eleven for an int fit in 16. Id
    // 42 gives w:42, the form that rideWorkout() takes apart again, so the two must change
    // together.
    char key[16] = {'w', ':'};
    const char* keyEnd = std::to_chars(key + 2, key + sizeof key, facts.id).ptr;
    facts.key = QString::fromLatin1(key, keyEnd - key);
    facts.typeName = textOf(entry, QLatin1String("typeName"));
    const std::optional<double> tss = libraryFigure(entry.value(QLatin1String("tssAt100")), LibraryFigure::Tss);
    facts.tssText = tssText(tss);
    facts.tss = tss.value_or(0.0);
    if (const auto intensity =
            libraryFigure(entry.value(QLatin1String("intensityFactor")), LibraryFigure::IntensityFactor))
        facts.ifText = QString::number(*intensity, 'f', 2);
    facts.description = textOf(entry, QLatin1String("description"));
    facts.summary = textOf(entry, QLatin1String("summary"));
    const QJsonValue duration = entry.value(QLatin1String("durationSec"));
    // Left unset unless the figure is accepted. That tells fillLibraryRecord() to keep the
    // workout's own duration, which a plain 0 could not say.
    if (libraryFigure(duration, LibraryFigure::Seconds))
        facts.durationSec = duration.toInt(0);
    return facts;
}

// The workout's own values are laid down first and the entry's put over them, so the order of the
// steps matters. An empty description or an unset duration in the entry leaves the workout's. The
// duration's text is made again together with the number, or the row would show two different
// lengths.
void TrainingBackend::fillLibraryRecord(TrainingWorkoutRow& row, const EntryFacts& entry,
                                        const model::Workout& workout, int ftp, const WorkoutRowTexts& texts)
{
    fillWorkoutRecord(row, workout, entry.key, QStringLiteral("velorinox"), entry.typeName, entry.tssText, ftp,
                      texts);
    row.workoutID = entry.id;
    row.tss = entry.tss;
    row.ifText = entry.ifText;
    if (!entry.description.isEmpty())
        row.description = entry.description;
    row.summary = entry.summary;
    if (entry.durationSec) {
        row.durationSec = *entry.durationSec;
        row.durationText = texts.durationText(row.durationSec);
    }
}

// ---- Reply records

std::optional<TrainingBackend::PlanView> TrainingBackend::planViewFromReply(const QJsonObject& body,
                                                                            const QVariantList& categories,
                                                                            WorkoutCache& cache, int ftp)
{
    const QJsonObject plan = body.value(QLatin1String("plan")).toObject();
    // A body without a plan counts as a failed load. A plan with an empty schedule does not: it
    // gives a view with no weeks.
    if (plan.isEmpty())
        return std::nullopt;
    const std::map<int, QVariantMap> rows = rowsOfEntries(listOf(body, QLatin1String("workouts")), cache, ftp);

    PlanView view;
    int totalSessions = 0;
    std::int64_t totalSeconds = 0;
    const QJsonArray schedule = listOf(plan, QLatin1String("schedule"));
    for (const QJsonValue& weekValue : schedule) {
        const QJsonObject week = weekValue.toObject();
        QVariantList sessions;
        // Kept in 64 bits, since int durations can add up past int over many sessions.
        // clampedInt() brings the sum back for the text.
        std::int64_t weekSeconds = 0;
        double weekTss = 0.0;
        for (const QJsonValue& sessionValue : listOf(week, QLatin1String("sessions"))) {
            const QJsonObject session = sessionValue.toObject();
            // A copy of the workout's row, so the role and the notes put into it stay with this
            // session even when several sessions use the same workout.
            QVariantMap map = rowOf(rows, intOf(session, QLatin1String("workoutID")));
            const int role = intOf(session, QLatin1String("role"));
            map.insert(QStringLiteral("roleText"), roleText(role));
            map.insert(QStringLiteral("role"), role);
            map.insert(QStringLiteral("notes"), textOf(session, QLatin1String("notes")));
            weekSeconds += map.value(QStringLiteral("durationSec")).toInt();
            weekTss += map.value(QStringLiteral("tss")).toDouble();
            sessions.append(map);
        }
        totalSessions += int(sessions.size());
        // Rounded once, after adding up: three rides of 40.4 give 121, where rounding each ride
        // first would give 120.
        const int tss = roundedInt(weekTss);
        const QString totalText = tr("%1 ride(s) · %2 · TSS %3", nullptr, int(sessions.size()))
                                      .arg(groupedNumber(int(sessions.size())), durationText(clampedInt(weekSeconds)),
                                           groupedNumber(tss));
        view.weeks.append(QVariantMap{{QStringLiteral("week"), intOf(week, QLatin1String("week"))},
                                      {QStringLiteral("totalText"), totalText},
                                      {QStringLiteral("tss"), tss},
                                      {QStringLiteral("sessions"), sessions}});
        totalSeconds += weekSeconds;
    }

    const int category = intOf(plan, QLatin1String("category"));
    const int ridesPerWeek = intOf(plan, QLatin1String("sessionsPerWeekMax"));
    // The hours are averaged over the weeks found in the schedule, not over the plan's "weeks"
    // number: 50400 seconds in 4 weeks are 14 hours, or 3.5 a week. Without weeks the text is
    // empty, which also keeps the division away from zero.
    view.plan = {{QStringLiteral("planID"), intOf(plan, QLatin1String("planID"))},
                 {QStringLiteral("slug"), textOf(plan, QLatin1String("slug"))},
                 {QStringLiteral("name"), textOf(plan, QLatin1String("name"))},
                 {QStringLiteral("summary"), textOf(plan, QLatin1String("summary"))},
                 {QStringLiteral("description"), textOf(plan, QLatin1String("description"))},
                 {QStringLiteral("websiteUrl"), textOf(plan, QLatin1String("websiteUrl"))},
                 {QStringLiteral("categoryName"), categoryName(categories, category)},
                 {QStringLiteral("color"), categoryColor(category)},
                 {QStringLiteral("levelName"), levelName(intOf(plan, QLatin1String("level")))},
                 {QStringLiteral("weeks"), intOf(plan, QLatin1String("weeks"))},
                 {QStringLiteral("ridesPerWeek"), ridesPerWeek},
                 {QStringLiteral("sessions"), totalSessions},
                 {QStringLiteral("hoursText"),
                  view.weeks.isEmpty()
                      ? QString()
                      : hoursPerWeekText(double(totalSeconds) / 3600.0 / double(view.weeks.size()))},
                 {QStringLiteral("defaultDays"), defaultTrainingDays(ridesPerWeek)}};
    return view;
}

// Lays the session's own data over the row of its workout. insert() replaces, so the session's
// workoutID wins over the row's and is there even when the row is an empty map. The date is
// written out in several forms, so that the pages need not format it themselves.
QVariantMap TrainingBackend::sessionMap(const QJsonObject& session, const QVariantMap& workoutRow, const QDate& today)
{
    QVariantMap map = workoutRow;
    const QString status = textOf(session, QLatin1String("status"));
    const bool completed = status == QLatin1String("completed");
    // A completed session that names no activity (an id missing or below 1) counts as done
    // outdoors.
    const bool outdoors = completed && intOf(session, QLatin1String("activityID")) < 1;
    const QDate date = dateOf(session, QLatin1String("date"));
    const QJsonValue completion = session.value(QLatin1String("completionPct"));
    const int role = intOf(session, QLatin1String("role"));
    map.insert(QStringLiteral("userSessionID"), intOf(session, QLatin1String("userSessionID")));
    map.insert(QStringLiteral("workoutID"), intOf(session, QLatin1String("workoutID")));
    map.insert(QStringLiteral("week"), intOf(session, QLatin1String("week")));
    map.insert(QStringLiteral("role"), role);
    map.insert(QStringLiteral("roleText"), roleText(role));
    map.insert(QStringLiteral("dateText"), localDateText(date, DateForm::WeekdayDayMonth));
    map.insert(QStringLiteral("dayText"), localDateText(date, DateForm::FullWeekdayDayMonth));
    map.insert(QStringLiteral("dowText"), dateText(date, QStringLiteral("ddd")));
    map.insert(QStringLiteral("shortDate"), localDateText(date, DateForm::DayMonth));
    map.insert(QStringLiteral("dateIso"), dateText(date, QStringLiteral("yyyy-MM-dd")));
    map.insert(QStringLiteral("isToday"), session.value(QLatin1String("isToday")).toBool(false));
    map.insert(QStringLiteral("status"), status);
    map.insert(QStringLiteral("outdoors"), outdoors);
    map.insert(QStringLiteral("statusText"), statusText(status, outdoors));
    // -1 tells the page that there is no percentage to show: the service sent none, or the session
    // was done outdoors and has no recorded ride to measure.
    map.insert(QStringLiteral("completionPct"), !completion.isDouble() || outdoors ? -1 : completion.toInt(0));
    // Skipping and riding need a session that is still planned. Marking it as done outdoors is
    // open for every status but completed, so a missed or skipped session can still be made good.
    // A skip can be taken back only while its day has not passed.
    map.insert(QStringLiteral("canSkip"), status == QLatin1String("planned"));
    map.insert(QStringLiteral("canRide"), status == QLatin1String("planned"));
    map.insert(QStringLiteral("canOutdoors"), !completed);
    map.insert(QStringLiteral("canUnskip"), status == QLatin1String("skipped") && date.isValid() && date >= today);
    return map;
}

std::optional<TrainingBackend::RiderPlan> TrainingBackend::riderPlanFromReply(const QJsonObject& body,
                                                                              const QVariantList& categories,
                                                                              const QDate& today, WorkoutCache& cache,
                                                                              int ftp)
{
    // The key alone decides whether this is an answer. Without it the load has failed; with a null
    // or empty value the rider simply has no plan, and an empty RiderPlan is returned as a success
    // that clears the page.
    if (!body.contains(QLatin1String("training")))
        return std::nullopt;
    const std::map<int, QVariantMap> rows = rowsOfEntries(listOf(body, QLatin1String("workouts")), cache, ftp);
    RiderPlan result;
    const QJsonObject training = body.value(QLatin1String("training")).toObject();
    if (training.isEmpty())
        return result;

    const QJsonObject progress = training.value(QLatin1String("progress")).toObject();
    // Below 1 when the service sends no progress, and the share done is then 0.0 instead of a
    // division by zero. With 6 of 24 done it is 0.25.
    const int total = intOf(progress, QLatin1String("total"));
    const int done = intOf(progress, QLatin1String("completed"));
    const int category = intOf(training, QLatin1String("category"));
    QVariantList trainingDays;
    for (const QJsonValue& day : listOf(training, QLatin1String("trainingDays")))
        trainingDays.append(day.toInt(0));
    result.myPlan = {{QStringLiteral("userPlanID"), intOf(training, QLatin1String("userPlanID"))},
                     {QStringLiteral("planID"), intOf(training, QLatin1String("planID"))},
                     {QStringLiteral("slug"), textOf(training, QLatin1String("slug"))},
                     {QStringLiteral("name"), textOf(training, QLatin1String("name"))},
                     {QStringLiteral("summary"), textOf(training, QLatin1String("summary"))},
                     {QStringLiteral("category"), category},
                     {QStringLiteral("categoryName"), categoryName(categories, category)},
                     {QStringLiteral("color"), categoryColor(category)},
                     {QStringLiteral("levelName"), levelName(intOf(training, QLatin1String("level")))},
                     {QStringLiteral("weeks"), intOf(training, QLatin1String("weeks"))},
                     {QStringLiteral("currentWeek"), intOf(training, QLatin1String("currentWeek"))},
                     {QStringLiteral("startText"),
                      localDateText(dateOf(training, QLatin1String("startDate")), DateForm::DayMonth)},
                     {QStringLiteral("endText"), pageDateText(dateOf(training, QLatin1String("endDate")))},
                     {QStringLiteral("done"), done},
                     {QStringLiteral("total"), total},
                     {QStringLiteral("skipped"), intOf(progress, QLatin1String("skipped"))},
                     {QStringLiteral("missed"), intOf(progress, QLatin1String("missed"))},
                     {QStringLiteral("progress"), total < 1 ? 0.0 : double(done) / double(total)},
                     {QStringLiteral("completed"), textOf(training, QLatin1String("status")) == QLatin1String("completed")},
                     {QStringLiteral("missedPolicy"), textOf(training, QLatin1String("missedPolicy"))},
                     {QStringLiteral("trainingDays"), trainingDays},
                     {QStringLiteral("websiteUrl"), textOf(training, QLatin1String("websiteUrl"))}};

    // Kept as they came, beside the maps made from them: rideSession() searches these for the
    // session's status and workout.
    result.sessions = listOf(training, QLatin1String("sessions"));
    // Ordered by week number, so the schedule rises by week however the sessions arrive. Within a
    // week they stay in the order of the reply.
    std::map<int, QVariantList> weeks;
    std::map<int, int> plannedAhead;
    bool nextChosen = false;
    for (const QJsonValue& value : result.sessions) {
        const QJsonObject session = value.toObject();
        const QVariantMap map = sessionMap(session, rowOf(rows, intOf(session, QLatin1String("workoutID"))), today);
        const int week = intOf(session, QLatin1String("week"));
        weeks[week].append(map);
        const QDate date = dateOf(session, QLatin1String("date"));
        // The next session is the first in the reply that is planned for today or later. Nothing
        // is sorted here, so the reply's order decides. One still planned for a day gone by is
        // passed over and does not count as ahead.
        if (textOf(session, QLatin1String("status")) == QLatin1String("planned") && date.isValid() && date >= today) {
            ++plannedAhead[week];
            if (!nextChosen) {
                result.nextSession = map;
                nextChosen = true;
            }
        }
    }
    // Two sessions a day, or sessions without a week number (all counted in week 0), can ask
    // for more days than a week has: all seven are enough.
    int minDays = 1;
    // The busiest week ahead sets how many days the rider must keep: weeks with 3, 5 and 4 planned
    // sessions give 5, and one with 9 gives 7. With nothing ahead it stays 1. saveSettings() holds
    // the rider's choice to this number.
    for (const auto& [week, count] : plannedAhead)
        minDays = std::max(minDays, std::min(count, daysInAWeek));
    result.myPlan.insert(QStringLiteral("minDays"), minDays);
    for (const auto& [week, sessions] : weeks)
        result.schedule.append(QVariantMap{{QStringLiteral("week"), week}, {QStringLiteral("sessions"), sessions}});
    return result;
}

std::optional<TrainingBackend::Catalogue> TrainingBackend::catalogueFromReply(const QJsonObject& body,
                                                                              int riderCategory)
{
    // An answer without the key is a failed one. An empty list of plans is accepted, and leaves a
    // catalogue without categories.
    if (!body.contains(QLatin1String("plans")))
        return std::nullopt;
    // Plans are grouped first, so that the walk over the categories can keep the service's order
    // and pick up each group as it goes. A plan whose category is not in the list does not appear
    // at all.
    std::map<int, QVariantList> plansByCategory;
    for (const QJsonValue& value : listOf(body, QLatin1String("plans"))) {
        const QJsonObject plan = value.toObject();
        plansByCategory[intOf(plan, QLatin1String("category"))].append(planSummaryMap(plan));
    }
    Catalogue catalogue;
    for (const QJsonValue& value : listOf(body, QLatin1String("categories"))) {
        const QJsonObject category = value.toObject();
        const int id = intOf(category, QLatin1String("id"));
        const QString name = textOf(category, QLatin1String("name"));
        // Looked at before the skip below, so the rider's category gets its name even when the
        // catalogue has no plan in it.
        if (id == riderCategory)
            catalogue.riderCategoryName = name;
        const auto plans = plansByCategory.find(id);
        if (plans == plansByCategory.end())
            continue;
        catalogue.categories.append(QVariantMap{{QStringLiteral("id"), id},
                                                {QStringLiteral("name"), name},
                                                {QStringLiteral("color"), categoryColor(id)},
                                                {QStringLiteral("blurb"), categoryBlurb(id)},
                                                {QStringLiteral("plans"), plans->second}});
    }
    return catalogue;
}

// ---- Load policy and the rider's plan

bool TrainingBackend::isSignedIn() const
{
    return dadozarev::isSignedIn(m_services);
}

// The local date by the backend's own clock. The queries, the labels and the comparison with
// session dates all start from it, so they agree about which day it is.
QDate TrainingBackend::today() const
{
    return util::time::localDate(m_clock.now());
}

// Gives the service the rider's local day, which near midnight can differ from the day in another
// time zone.
QString TrainingBackend::todayQuery() const
{
    return QStringLiteral("?today=") + isoDate(0);
}

// Without an API client nothing is sent and null comes back, which the callers' members then read
// as no request running. The callback gets the reply in both endings, with the flag telling an
// abandoned one from a finished one, and has to free it.
JsonReply* TrainingBackend::sendGet(const QString& path, std::function<void(JsonReply*, bool abandoned)> ended)
{
    network::VelorinApiClient* api = m_services.apiClient;
    return api ? sendPageRequest<JsonReply>(*api, path, this, std::move(ended)) : nullptr;
}

// The list is rebuilt from what is at hand before any load is considered, so the page has its rows
// at once. This is also where an FTP changed while the page was away reaches the graphs of the
// rows.
void TrainingBackend::setActive(bool active)
{
    m_active = active;
    if (active)
        rebuildWorkouts();
    ensureLoaded();
}

void TrainingBackend::setHomeActive(bool active)
{
    m_homeActive = active;
    ensureLoaded();
}

// Only sets marks; whether anything is sent now is up to ensureLoaded(). With no page active or
// nobody signed in, the marks stay and take effect on a later run.
void TrainingBackend::refresh()
{
    m_myPlanFreshness.markStale();
    m_catalogueFreshness.markStale();
    m_workoutsStale = true;
    ensureLoaded();
}

// The one place that decides what to load, called after whatever may have changed the answer: a
// page coming on screen, a sign-in, a saved ride, a refresh, a plan that arrived. It can run as
// often as it likes, since a kind of request that is already out is not sent again.
void TrainingBackend::ensureLoaded()
{
    if ((!m_active && !m_homeActive) || !isSignedIn())
        return;
    // Drawn for another FTP (the rider gave one of their own since), the plan's watts would
    // stand beside the new FTP as if they were its share of it.
    if (m_myPlanFreshness.loaded() && m_myPlanFtp != ftp())
        m_myPlanFreshness.markStale();
    if (m_myPlanReply.isNull() && m_myPlanFreshness.isDue(m_clock))
        loadMyPlan();
    // The home page shows the rider's plan alone.
    if (!m_active)
        return;
    if (m_catalogueReply.isNull() && m_catalogueFreshness.isDue(m_clock))
        loadCatalogue();
    util::WorkoutManager* manager = m_services.workoutManager;
    if (!manager || manager->isTrainingLibraryLoading())
        return;
    // A library never loaded is older than any limit.
    const std::int64_t libraryAge = manager->trainingLibraryAgeMs();
    // Three cases: a library that is stale, never loaded or too old is fetched; a recent one that
    // this backend has not read yet, known by its generation number, is only turned into rows; one
    // already read is left as it is.
    if (m_workoutsStale || libraryAge < 0 || libraryAge >= libraryMaxAgeMs) {
        // Cleared before the fetch, so that one refresh asks for one load however often this runs
        // meanwhile.
        m_workoutsStale = false;
        manager->fetchTrainingLibrary(false);
        emit stateChanged();
    } else if (manager->trainingLibraryGeneration() != m_libraryGeneration) {
        syncLibraryWorkouts();
    }
}

void TrainingBackend::loadMyPlan()
{
    // Cleared when the request goes out, not when it is answered. A ride saved in between marks
    // the plan stale after this point, and the ensureLoaded() that ends onMyPlanReply() looks at
    // the mark again.
    m_myPlanFreshness.clearStale();
    m_myPlanReply = sendGet(QString::fromLatin1(network::apipath::training) + todayQuery(),
                            [this](JsonReply* reply, bool abandoned) {
                                reply->deleteLater();
                                // resetMyPlan() clears the member when the rider changes, so a
                                // late answer about the rider before stops here and never reaches
                                // the page.
                                if (m_myPlanReply != reply)
                                    return;
                                if (!abandoned) {
                                    onMyPlanReply(reply);
                                    return;
                                }
                                m_myPlanReply.clear();
                                m_myPlanFreshness.markFailed();
                                emit stateChanged();
                            });
    emit stateChanged();
}

void TrainingBackend::onMyPlanReply(JsonReply* reply)
{
    m_myPlanReply.clear();
    std::optional<RiderPlan> taken;
    // Read once, for both the drawing and the note kept with the plan. ensureLoaded() compares
    // that note with the current FTP, so it has to be the one these watts were drawn for.
    const int riderFtp = ftp();
    if (!reply->hasFailed())
        taken = riderPlanFromReply(reply->json(), m_categories, today(), m_workoutCache, riderFtp);
    // A failed load leaves the plan shown before in place. Only the freshness changes, and the
    // page is told that nothing is loading any more.
    if (!taken) {
        qCWarning(lcNetwork) << "Training: my plan failed --" << reply->statusCode();
        m_myPlanFreshness.markFailed();
        emit stateChanged();
        return;
    }
    m_myPlan = std::move(taken->myPlan);
    m_schedule = std::move(taken->schedule);
    m_nextSession = std::move(taken->nextSession);
    m_sessions = std::move(taken->sessions);
    m_myPlanFtp = riderFtp;
    m_myPlanFreshness.accepted(m_clock);
    const QString name = m_myPlan.value(QStringLiteral("name")).toString();
    qCDebug(lcNetwork).noquote() << "Training: my plan" << (m_myPlan.isEmpty() ? QStringLiteral("none") : name) << "--"
                                 << m_sessions.size() << "sessions";
    emit myPlanChanged();
    emit stateChanged();
    ensureLoaded();
}

// Drops whatever tells of one rider's plan and forgets that it was loaded, so the next run of the
// policy asks anew. The catalogue, the library rows and the workout cache stay.
void TrainingBackend::resetMyPlan()
{
    // Not aborted: its answer, about the rider before, is simply no longer listened for.
    m_myPlanReply.clear();
    m_myPlan.clear();
    m_schedule.clear();
    m_nextSession.clear();
    m_sessions = QJsonArray();
    m_myPlanFreshness.forget();
    emit myPlanChanged();
    emit stateChanged();
}

void TrainingBackend::onUserLoginCompleted(const services::FullUserProfile& profile)
{
    followRider(signedInRiderId(profile));
}

void TrainingBackend::followRider(int riderId)
{
    // A sign-out ends the rider as another rider's sign-in does.
    if (riderId != m_riderId) {
        // Counts changes, because the id alone cannot show one: rider 7 signing out and in again
        // ends as rider 7 but raises the number by two. completeOutdoors() compares it after its
        // box closes.
        ++m_riderGeneration;
        resetMyPlan();
        // A waiting session is of the last rider's plan; the next rider's ride is not
        // recorded against it. A workout without a session belongs to no rider and waits on.
        if (m_pendingSessionId > 0)
            cancelPendingRide();
        // The last rider's action is not aborted (the service may have taken it already), only
        // no longer listened for, and the next rider may act at once.
        m_actionReply.clear();
        m_actionError.clear();
        m_riderId = riderId;
    }
    // Runs for an unchanged rider as well, whose profile may have come with another FTP. The
    // policy then finds the plan drawn for the old one and loads it again.
    emit stateChanged();
    ensureLoaded();
}

void TrainingBackend::onActivitySaved()
{
    // The ride may have completed a session.
    m_myPlanFreshness.markStale();
    ensureLoaded();
}

// ---- Date helpers

QStringList TrainingBackend::dayNames() const
{
    return shortDayNames();
}

QString TrainingBackend::dateLabel(int offsetDays) const
{
    return dateLabelOn(today(), offsetDays);
}

QString TrainingBackend::isoDate(int offsetDays) const
{
    return isoDateOn(today(), offsetDays);
}

// Starts on Monday whatever day the locale's week begins with. Index 0 is therefore ISO weekday 1,
// the numbering defaultTrainingDays() uses; another order would put the names on the wrong days.
QStringList TrainingBackend::shortDayNames()
{
    const QLocale locale;
    QStringList names;
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        names.append(locale.dayName(day, QLocale::ShortFormat));
    return names;
}

// Only the offsets 0 and 1 get a word before the date. Any other, a negative one too, shows the
// weekday instead.
QString TrainingBackend::dateLabelOn(const QDate& today, int offsetDays)
{
    const QDate date = today.addDays(offsetDays);
    if (offsetDays == 0)
        return tr("Today, %1").arg(localDateText(date, DateForm::DayMonth));
    if (offsetDays == 1)
        return tr("Tomorrow, %1").arg(localDateText(date, DateForm::DayMonth));
    return localDateText(date, DateForm::WeekdayDayMonth);
}

// A fixed pattern and not the locale's: this text goes to the service, and it is the same form
// dateOf() reads.
QString TrainingBackend::isoDateOn(const QDate& today, int offsetDays)
{
    return today.addDays(offsetDays).toString(QStringLiteral("yyyy-MM-dd"));
}

// ---- The plan view

void TrainingBackend::dropPlanRequest()
{
    // The member is cleared before the abort. Should the abort end the reply at once,
    // onPlanReplyEnded() no longer finds it in m_planReply and only frees it; the other way round,
    // a request dropped on purpose would show as a failed plan.
    if (JsonReply* old = m_planReply.data()) {
        m_planReply.clear();
        old->abort();
    }
}

void TrainingBackend::openPlan(const QString& slug)
{
    if (slug.isEmpty() || !m_services.apiClient)
        return;
    dropPlanRequest();
    // Every byte but the unreserved ones encoded: a slash or a blank stays inside the one segment.
    const QString path = QString::fromLatin1(network::apipath::trainingPlan)
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(slug)));
    m_planReply = sendGet(path, [this](JsonReply* reply, bool abandoned) { onPlanReplyEnded(reply, abandoned); });
    // Emptied at once and not when the answer comes. startPlan() refuses to work with an empty
    // plan, so the plan shown before cannot be started while the next one is loading.
    m_plan.clear();
    m_planWeeks.clear();
    // Opening and closing both count this up. An action remembers the number it was asked under,
    // and so knows later whether its view is still the one on screen.
    ++m_planViewGeneration;
    m_planOpen = true;
    m_planLoading = true;
    m_planFailed = false;
    m_actionError.clear();
    emit planChanged();
    emit stateChanged();
}

void TrainingBackend::closePlan()
{
    dropPlanRequest();
    m_plan.clear();
    m_planWeeks.clear();
    ++m_planViewGeneration;
    m_planLoading = false;
    m_planFailed = false;
    m_planOpen = false;
    emit planChanged();
}

void TrainingBackend::onPlanReplyEnded(JsonReply* reply, bool abandoned)
{
    reply->deleteLater();
    if (m_planReply != reply)
        return;
    m_planReply.clear();
    m_planLoading = false;
    std::optional<PlanView> view;
    if (!abandoned && !reply->hasFailed())
        view = planViewFromReply(reply->json(), m_categories, m_workoutCache, ftp());
    if (!view) {
        // A lost reply says nothing of its own: the view only tells that the plan did not come.
        if (!abandoned)
            qCWarning(lcNetwork) << "Training: plan failed --" << reply->statusCode();
        // The view stays open with an empty plan and this flag, so the page can tell a failure
        // from a load still running. Nothing asks again by itself; opening the plan once more
        // does.
        m_planFailed = true;
        emit planChanged();
        return;
    }
    m_plan = std::move(view->plan);
    m_planWeeks = std::move(view->weeks);
    emit planChanged();
}

// ---- The catalogue and the workouts list

void TrainingBackend::loadCatalogue()
{
    // Unlike loadMyPlan(), this leaves the stale mark alone until an answer is accepted. A refresh
    // asked for while the catalogue is under way is therefore met by the answer already coming.
    m_catalogueReply = sendGet(QString::fromLatin1(network::apipath::trainingPlans),
                               [this](JsonReply* reply, bool abandoned) { onCatalogueReply(reply, abandoned); });
    emit stateChanged();
}

void TrainingBackend::onCatalogueReply(JsonReply* reply, bool abandoned)
{
    reply->deleteLater();
    if (m_catalogueReply != reply)
        return;
    m_catalogueReply.clear();
    // No failure to show for a lost reply: the next run of the policy asks again.
    if (abandoned) {
        emit stateChanged();
        return;
    }
    const int riderCategory = m_myPlan.isEmpty() ? 0 : m_myPlan.value(QStringLiteral("category")).toInt();
    std::optional<Catalogue> catalogue;
    if (!reply->hasFailed())
        catalogue = catalogueFromReply(reply->json(), riderCategory);
    if (!catalogue) {
        qCWarning(lcNetwork) << "Training: catalogue failed --" << reply->statusCode();
        emit stateChanged();
        return;
    }
    m_categories = std::move(catalogue->categories);
    // Only an accepted catalogue answers a refresh: after a failed one the next run asks again.
    m_catalogueFreshness.clearStale();
    m_catalogueFreshness.accepted(m_clock);
    // The rider's plan may have arrived before the first catalogue, when categoryName() had
    // nothing to search. The name is filled in now, without loading the plan again.
    if (!m_myPlan.isEmpty() && !catalogue->riderCategoryName.isEmpty()) {
        m_myPlan.insert(QStringLiteral("categoryName"), catalogue->riderCategoryName);
        emit myPlanChanged();
    }
    emit catalogueChanged();
    emit stateChanged();
}

// While the training page is not active the library is left unread. Its generation number then
// still differs from the one noted here, and ensureLoaded() makes the rows when the page comes on
// screen. A failed load keeps the rows there are.
void TrainingBackend::onTrainingLibraryFinished(bool ok)
{
    if (ok && m_active)
        syncLibraryWorkouts();
    emit stateChanged();
}

void TrainingBackend::syncLibraryWorkouts()
{
    util::WorkoutManager* manager = m_services.workoutManager;
    if (!manager)
        return;
    // Noted so that ensureLoaded() does not turn the same library into rows again each time it
    // runs.
    m_libraryGeneration = manager->trainingLibraryGeneration();
    const QJsonArray entries = manager->trainingLibrary();
    m_libraryRows.clear();
    m_libraryRows.reserve(std::size_t(entries.size()));
    // Read once per library load: the rows and a ride of a library workout take it from here.
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        LibraryRow row{entryFacts(entry), nullptr, std::nullopt};
        // The row keeps a pointer to the cached workout, not a copy. Replacing a workout under its
        // id is fine, as the entry stays where it is, but removing one from the cache would leave
        // this pointer dangling while the row exists.
        row.workout = &m_workoutCache.insert_or_assign(row.entry.id, workoutFromJson(entry)).first->second;
        m_libraryRows.push_back(std::move(row));
    }
    rebuildWorkouts();
    emit stateChanged();
}

void TrainingBackend::onOwnWorkoutsChanged(const model::Workout& workout)
{
    if (!workout.isLibraryWorkout())
        rebuildWorkouts();
}

// Tells whether a row built earlier still fits a workout. The intervals are compared by where they
// are stored and not one by one, which stays cheap for long workouts; an equal list stored
// elsewhere counts as changed and costs one rebuild. The texts are compared by value, since they
// can change while the intervals stay.
bool TrainingBackend::BuiltRow::holds(const model::Workout& other) const
{
    // The kept workout holds its intervals, so no other list of them can sit at that address.
    return !other.isEmpty() && workout.intervals().constData() == other.intervals().constData()
        && workout.intervals().size() == other.intervals().size() && workout.name() == other.name()
        && workout.description() == other.description() && workout.author() == other.author()
        && workout.tags() == other.tags() && workout.isLibraryWorkout() == other.isLibraryWorkout();
}

// Draws the graph for another FTP and leaves the texts alone. The cast relies on the variant
// already holding a TrainingWorkoutRow, so the row has to be filled before this is called, as
// rebuildWorkouts() does. With an unchanged FTP nothing is touched.
void TrainingBackend::BuiltRow::redraw(int riderFtp)
{
    if (ftp == riderFtp)
        return;
    // The list handed out before keeps the row it has.
    setRowGraph(*static_cast<TrainingWorkoutRow*>(row.data()), workout, riderFtp);
    ftp = riderFtp;
}

// Makes the page's list from two sources, reusing each row whose workout has not changed: first
// the library's rows in the library's order, then the rider's own workouts by name. The own rows
// pass through a local list for sorting, and the maps they are kept in are replaced as a whole at
// the end.
void TrainingBackend::rebuildWorkouts()
{
    const int riderFtp = ftp();
    const WorkoutRowTexts texts;
    // The list handed out last lets go of its rows first: a row that nothing else holds any
    // more is changed in place, not copied (whoever still holds the old list keeps its rows).
    m_workouts.clear();
    QVariantList rows;
    rows.reserve(qsizetype(m_libraryRows.size()));
    // A library row is built once per library load and cached workout, and handed out again
    // while they stay: the list is rebuilt every time the page comes on screen. Another FTP
    // only draws its graph again: the texts are the workout's and the entry's.
    for (LibraryRow& library : m_libraryRows) {
        const model::Workout& workout = *library.workout;
        std::optional<BuiltRow>& built = library.built;
        // A workout without content gets no row. What was built for it is dropped too, so it
        // starts afresh if a later reply brings content.
        if (workout.isEmpty()) {
            built.reset();
            continue;
        }
        // The cached workout may have been replaced since the row was built: the entries of a plan
        // reply go into the same cache under the same ids.
        if (!built || !built->holds(workout)) {
            // Made in its place in the list, not copied there.
            QVariant value(QMetaType::fromType<TrainingWorkoutRow>());
            fillLibraryRecord(*static_cast<TrainingWorkoutRow*>(value.data()), library.entry, workout, riderFtp, texts);
            // The sort key and its collation stay empty, as library rows are never sorted.
            built = BuiltRow{workout, riderFtp, std::move(value), {}, {}};
        }
        built->redraw(riderFtp);
        rows.append(built->row);
    }

    // The rider's own workouts, with what was built of each before, by its file.
    struct Own {
        const QString* file;
        const model::Workout* workout;
        std::optional<BuiltRow> built;
    };
    // These entries point into the manager's map of workouts, so they are good only within this
    // call and only while that map is not changed.
    std::vector<Own> own;
    own.reserve(m_ownRows.size() + 1);
    if (util::WorkoutManager* manager = m_services.workoutManager) {
        for (const auto& [file, workout] : manager->workouts()) {
            if (workout.isLibraryWorkout() || workout.isEmpty())
                continue;
            Own mine{&file, &workout, std::nullopt};
            const auto kept = m_ownRows.find(file);
            // Moved and not copied. A second holder of the row's data would make the redraw
            // further down copy the row instead of changing it in place. The map moved from is
            // replaced at the end anyway.
            if (kept != m_ownRows.end() && kept->second.holds(workout))
                mine.built = std::move(kept->second);
            own.push_back(std::move(mine));
        }
    }
    // By name in the rider's language: a sort key each, compared as bytes.
    const QLocale locale;
    const QString collation = locale.name();
    std::optional<QCollator> collator;
    for (Own& mine : own) {
        // A kept row needs a new sort key only when the locale has changed since, for holds() has
        // already made sure that its name is the same. The collator itself is made when the first
        // key is needed, so a rebuild with no changes does without one.
        if (!mine.built) {
            mine.built = BuiltRow{*mine.workout, riderFtp, QVariant(), {}, {}};
        } else if (mine.built->collation == collation && mine.built->sortKey) {
            continue;
        }
        if (!collator)
            collator.emplace(locale);
        mine.built->sortKey.emplace(collator->sortKey(mine.workout->name()));
        mine.built->collation = collation;
    }
    std::sort(own.begin(), own.end(),
              [](const Own& a, const Own& b) { return a.built->sortKey->compare(*b.built->sortKey) < 0; });

    m_ownWorkouts.clear();
    std::map<QString, BuiltRow> ownRows;
    std::map<QString, qulonglong> keyNumbers;
    for (Own& mine : own) {
        BuiltRow& built = *mine.built;
        // A file keeps its number for as long as it is listed, and a new file takes a number not
        // handed out before. A key such as mine:3 that a page still holds therefore cannot come to
        // mean another workout. A file that leaves the list and returns gets a new number.
        const auto kept = m_ownKeyNumbers.find(*mine.file);
        const qulonglong number = kept != m_ownKeyNumbers.end() ? kept->second : m_nextOwnKeyNumber++;
        if (built.row.isNull()) {
            built.row = QVariant(QMetaType::fromType<TrainingWorkoutRow>());
            fillWorkoutRecord(*static_cast<TrainingWorkoutRow*>(built.row.data()), *mine.workout,
                              QStringLiteral("mine:%1").arg(number), QStringLiteral("mine"), QString(), QString(),
                              riderFtp, texts);
        } else {
            built.redraw(riderFtp);
        }
        rows.append(built.row);
        // Kept under the number in the row's key, which is how rideWorkout() finds the workout
        // again without going back to the manager.
        m_ownWorkouts.emplace(number, *mine.workout);
        keyNumbers.emplace(*mine.file, number);
        ownRows.insert_or_assign(*mine.file, std::move(built));
    }
    m_ownRows = std::move(ownRows);
    m_ownKeyNumbers = std::move(keyNumbers);
    // Put in place only after the maps that belong to it, so whoever acts on the signal below
    // finds each listed key already known to rideWorkout().
    m_workouts = std::move(rows);
    emit workoutsChanged();
}

// ---- Actions

network::JsonReply* TrainingBackend::sendJson(bool put, const QString& path, const QJsonObject& body)
{
    network::VelorinApiClient* api = m_services.apiClient;
    QNetworkReply* transfer = nullptr;
    if (api) {
        const QNetworkRequest request = api->createRequest(path);
        const QJsonDocument document(body);
        transfer = put ? api->putJson(request, document, requestTimeoutMs)
                       : api->postJson(request, document, requestTimeoutMs);
    }
    // Made even when there is no API client and thus no transfer, so startAction() has an object
    // to connect to either way. As a child it goes with the backend; before that, the handlers
    // free it once it has ended.
    auto* reply = new JsonReply(transfer);
    reply->setParent(this);
    return reply;
}

void TrainingBackend::startPlan(const QString& startDate, const QVariantList& days, const QString& policy)
{
    if (!actionAllowed() || m_plan.isEmpty())
        return;
    // A plan with more rides than the week has days asks for no more than all of them. With 4
    // rides a week, picking 3 days is refused with a message and nothing is sent; picking more
    // than 4 is accepted.
    const int rides = std::min(m_plan.value(QStringLiteral("ridesPerWeek")).toInt(), daysInAWeek);
    if (days.size() < rides) {
        m_actionError = tr("Pick at least %n training day(s) -- the busiest week has %n ride(s).", nullptr, rides);
        emit stateChanged();
        return;
    }
    // The plan is the one opened in the view, not one named by the caller. The rider's day goes
    // along in the body here, while the session actions carry it in the query.
    const QJsonObject body{{QStringLiteral("planID"), m_plan.value(QStringLiteral("planID")).toInt()},
                           {QStringLiteral("startDate"), startDate},
                           {QStringLiteral("trainingDays"), dayNumbers(days)},
                           {QStringLiteral("missedPolicy"), policyText(policy)},
                           {QStringLiteral("today"), isoDate(0)}};
    startAction(sendJson(false, QString::fromLatin1(network::apipath::trainingStart), body), QStringLiteral("start"));
}

// The session is named in the path and the day in the query, so the body stays empty. The action's
// word is not sent: it serves the log, and onActionReply(), which treats "start" apart from the
// others.
void TrainingBackend::sendSessionAction(const char* pathTemplate, int userSessionId, const QString& action)
{
    const QString path = QString::fromLatin1(pathTemplate).arg(userSessionId) + todayQuery();
    startAction(sendJson(false, path, QJsonObject()), action);
}

void TrainingBackend::skipSession(int userSessionId)
{
    // An id below 1 is no session: intOf() gives 0 where the service sent none. A request for it
    // is not even made.
    if (!actionAllowed() || userSessionId < 1)
        return;
    sendSessionAction(network::apipath::trainingSessionSkip, userSessionId, QStringLiteral("skip"));
}

void TrainingBackend::unskipSession(int userSessionId)
{
    if (!actionAllowed() || userSessionId < 1)
        return;
    sendSessionAction(network::apipath::trainingSessionUnskip, userSessionId, QStringLiteral("unskip"));
}

void TrainingBackend::completeOutdoors(int userSessionId, const QString& workoutName)
{
    if (!actionAllowed() || userSessionId < 1)
        return;
    // The name comes from the service: shown as text inside the bold, never as markup.
    const QString shownName = workoutName.isEmpty() ? tr("this workout") : workoutName.toHtmlEscaped();
    const QPointer<TrainingBackend> self(this);
    // Noted before the box opens. followRider() counts it up with each change, so an answer given
    // after the rider signed out and in again is void as well.
    const quint64 askedFor = m_riderGeneration;
    const int answer = MessageDialogs::showCustom(
        ui::Icon::Question, nullptr, tr("Done outdoors?"), tr("Mark <b>%1</b> as done?").arg(shownName),
        {{tr("Mark as done"), 1}, {tr("Cancel"), 0}}, 1, 0,
        tr("Use this only if you rode the workout away from Velorinox. It counts as completed and can't be undone."));
    // The box waited in a nested event loop: the backend may be gone, another action
    // started meanwhile, or the rider it asked may have left (the session is theirs).
    if (!self || answer != 1 || !actionAllowed() || m_riderGeneration != askedFor)
        return;
    sendSessionAction(network::apipath::trainingSessionOutdoors, userSessionId, QStringLiteral("outdoors"));
}

void TrainingBackend::saveSettings(const QString& policy, const QVariantList& days)
{
    if (!actionAllowed() || m_myPlan.isEmpty())
        return;
    // Counted over the weeks still ahead, not over the whole plan. Once the busiest weeks are
    // past, fewer days can be enough here than startPlan() asked for.
    const int minDays = m_myPlan.value(QStringLiteral("minDays")).toInt();
    if (days.size() < minDays) {
        m_actionError = tr("Pick at least %n training day(s) -- a week ahead has %n ride(s).", nullptr, minDays);
        emit stateChanged();
        return;
    }
    const QJsonObject body{{QStringLiteral("missedPolicy"), policyText(policy)},
                           {QStringLiteral("trainingDays"), dayNumbers(days)},
                           {QStringLiteral("today"), isoDate(0)}};
    // This is the one action sent with PUT; the others are posted.
    startAction(sendJson(true, QString::fromLatin1(network::apipath::trainingSettings), body),
                QStringLiteral("settings"));
}

void TrainingBackend::stopPlan()
{
    if (!actionAllowed())
        return;
    startAction(sendJson(false, QString::fromLatin1(network::apipath::trainingStop), QJsonObject()),
                QStringLiteral("stop"));
}

void TrainingBackend::clearActionError()
{
    if (m_actionError.isEmpty())
        return;
    m_actionError.clear();
    emit stateChanged();
}

// Makes the reply the action that is listened for and forgets the last error. The reply can end in
// two ways, finished or abandoned, and both handlers free it, check that it is still the current
// one and then clear the member. The view's number is captured by value, to be compared with the
// one at the time of the answer.
void TrainingBackend::startAction(JsonReply* reply, const QString& action)
{
    m_actionReply = reply;
    m_actionError.clear();
    const quint64 askedInView = m_planViewGeneration;
    connect(reply, &NetworkReply::finished, this,
            [this, reply, action, askedInView] { onActionReply(reply, action, askedInView); });
    connect(reply, &NetworkReply::abandoned, this, [this, reply, askedInView] {
        reply->deleteLater();
        if (m_actionReply != reply)
            return;
        m_actionReply.clear();
        if (viewTakesTheAnswer(askedInView))
            m_actionError = tr("Couldn't reach Velorinox -- please try again.");
        emit stateChanged();
    });
    emit stateChanged();
}

// Decides whether an error may be shown. Asked under number 4 and still at 4, it belongs to this
// view. With the view closed the number is 5 but no plan is open, so the error is still told. With
// another plan open it would stand beside the wrong one and is kept back.
bool TrainingBackend::viewTakesTheAnswer(quint64 askedInView) const
{
    return askedInView == m_planViewGeneration || !m_planOpen;
}

void TrainingBackend::onActionReply(JsonReply* reply, const QString& action, quint64 askedInView)
{
    reply->deleteLater();
    // An answer no longer listened for was for the rider before: this page is another's now.
    if (m_actionReply != reply)
        return;
    m_actionReply.clear();
    // The plan the rider started may be closed, or another one open: the service's answer
    // about the rider's plan still counts, but it closes and tells only where it was asked.
    const bool sameView = askedInView == m_planViewGeneration;
    if (!reply->hasFailed()) {
        qCInfo(lcNetwork).noquote() << "Training:" << action << "OK";
        // Only a start asked for in the view still on screen closes it and announces the start. If
        // the rider has moved on, the plan they look at now stays open, and the new plan simply
        // appears through the load below.
        if (action == QLatin1String("start") && sameView) {
            closePlan();
            emit planStarted();
        }
    } else {
        const int status = reply->statusCode();
        qCWarning(lcNetwork).noquote() << "Training:" << action << "failed --" << status;
        QString error;
        // Each known status gets its own advice; the rest, such as a reply without a usable
        // status, share the text about the connection.
        switch (status) {
        case 409:
            error = tr("You're already on a plan -- see My plan.");
            break;
        case 400:
            error = tr("That didn't work -- check your choices and try again.");
            break;
        case 404:
            error = tr("That session can't be changed any more.");
            break;
        default:
            error = tr("Couldn't reach Velorinox -- please try again.");
            break;
        }
        if (viewTakesTheAnswer(askedInView))
            m_actionError = error;
        // Only where the service says the plan is not what the page shows does it load again.
        if (status != 404 && status != 409) {
            emit stateChanged();
            return;
        }
    }
    // Reached after a success and after a 404 or 409. The mark is for the case that a plan request
    // is already out, perhaps sent before the action took effect: the policy run after its answer
    // then sees the mark and asks once more. With none out, the plan is loaded at once, without
    // looking at which page is active.
    m_myPlanFreshness.markStale();
    if (m_myPlanReply.isNull())
        loadMyPlan();
    emit stateChanged();
}

// ---- The pending ride

void TrainingBackend::setPending(const model::Workout& workout, int sessionId, const QString& logLine)
{
    // Takes a copy, so a later change of the cache or the list leaves the waiting ride as it was
    // chosen, and replaces any ride waiting before. The members are set before the signals,
    // because a listener may call takePendingWorkout() straight away.
    m_pendingWorkout = workout;
    m_pendingSessionId = sessionId;
    qCInfo(lcGui).noquote() << logLine << workout.name();
    emit pendingChanged();
    emit rideWorkoutRequested();
}

// Searches the sessions of the last accepted plan. It answers true only when the session is there,
// is still planned and has a workout with content in the cache; otherwise a ride already waiting
// stays untouched. The session's date is not looked at, so one planned for another day can be
// ridden too.
bool TrainingBackend::rideSession(int userSessionId)
{
    for (const QJsonValue& value : m_sessions) {
        const QJsonObject session = value.toObject();
        if (intOf(session, QLatin1String("userSessionID")) != userSessionId)
            continue;
        if (textOf(session, QLatin1String("status")) != QLatin1String("planned"))
            return false;
        const auto held = m_workoutCache.find(intOf(session, QLatin1String("workoutID")));
        if (held == m_workoutCache.end() || held->second.isEmpty())
            return false;
        setPending(held->second, userSessionId, QStringLiteral("Training: Ride it -- session %1").arg(userSessionId));
        return true;
    }
    return false;
}

// Takes apart the keys the rows carry: w:42 is workout 42 of the cache, mine:3 the rider's own
// workout numbered 3 by rebuildWorkouts(). A key of another form, or one whose workout is no
// longer known, gives false and leaves a waiting ride as it is.
bool TrainingBackend::rideWorkout(const QString& key)
{
    const model::Workout* found = nullptr;
    if (key.startsWith(QLatin1String("w:"))) {
        bool number = false;
        const int id = key.mid(2).toInt(&number, 10);
        const auto held = m_workoutCache.find(number ? id : 0);
        if (held != m_workoutCache.end())
            found = &held->second;
    } else if (key.startsWith(QLatin1String("mine:"))) {
        bool number = false;
        const auto held = m_ownWorkouts.find(key.mid(5).toULongLong(&number, 10));
        if (number && held != m_ownWorkouts.end())
            found = &held->second;
    }
    if (!found || found->isEmpty())
        return false;
    // Session 0 means that the ride belongs to no plan, even if the same workout also stands in
    // the rider's schedule. followRider() tells by this number which waiting rides to keep.
    setPending(*found, 0, QStringLiteral("Training: Ride it -- workout %1").arg(key));
    return true;
}

// An empty workout stands for nothing waiting, so a second call changes nothing and sends no
// signal.
void TrainingBackend::cancelPendingRide()
{
    if (m_pendingWorkout.isEmpty())
        return;
    m_pendingWorkout = model::Workout();
    m_pendingSessionId = 0;
    emit pendingChanged();
}

// Hands the waiting ride over once. Both values are copied out before cancelPendingRide() empties
// them and signals, so a further call gives false and leaves the caller's variables alone. Either
// pointer may be null; the ride is used up all the same.
bool TrainingBackend::takePendingWorkout(model::Workout* workout, int* trainingSessionId)
{
    if (m_pendingWorkout.isEmpty())
        return false;
    if (workout)
        *workout = m_pendingWorkout;
    if (trainingSessionId)
        *trainingSessionId = m_pendingSessionId;
    cancelPendingRide();
    return true;
}

void TrainingBackend::openUrl(const QString& url)
{
    openMakerSitePage(m_services, url);
}

} // namespace velorin::dadozarev

#include "moc_trainingbackend.cpp"
