// The training pages' records as the backend builds them from the service's JSON alone:
// reading rules, texts, tables, workout rows with their power graph, and the records of the
// three replies.
#include "dadozarev/training/trainingbackend.h"
#include "dadozarev/workouts/workoutfacts.h"

#include "app/translations.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

using velorin::dadozarev::TrainingBackend;
using velorin::model::Interval;
using velorin::model::Workout;

namespace {

// Power given as a share of FTP turns into round watts against this: 0.5 is 125 W and 1.0 is 250
// W. The power graph rows carry their own FTP instead.
constexpr int ftp = 250;
// Passed in wherever a record depends on the day, so results do not follow the machine's clock.
// The 14th is yesterday and the 16th tomorrow in the session rows below.
const QDate today(2026, 12, 15);

QJsonObject json(const char* text)
{
    // A literal that does not parse, or whose top level is no object, gives an empty object
    // without any message. A typing slip in a test's JSON therefore shows up as missing keys
    // further on.
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// One entry of the service's "workouts" list with a single steady step. It carries no duration,
// TSS or intensity of its own, so a test that needs the service's figures adds them using with().
QJsonObject steadyEntry(int id, const QString& name, int seconds, double power = 0.6)
{
    return QJsonObject{{"workoutID", id},
                       {"name", name},
                       {"steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", seconds}, {"power", power}}}}};
}

// The object is taken by value, so the caller's copy stays as it was. A key present in both ends
// up with the value from more.
QJsonObject with(QJsonObject object, const QJsonObject& more)
{
    for (auto it = more.begin(); it != more.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// The graph as pairs of (t, p). A point is a value the pages read by the keys "t" and "p".
using GraphPoints = QList<QPair<int, int>>;

// Turns the "samples" of a graph into plain pairs that QCOMPARE can check and print. A missing
// "samples" key reads as an empty list, the same as a graph without points.
GraphPoints graphPoints(const QVariantMap& graph)
{
    GraphPoints points;
    for (const QVariant& sample : graph.value("samples").toList()) {
        // value() on a variant of another type would give a default point, which could pass for a
        // real sample at 0 s. The pair (-1, -1) is in none of the expected lists, so a wrong type
        // makes the comparison fail, even where no points are expected.
        if (sample.metaType() != QMetaType::fromType<velorin::dadozarev::WorkoutPowerPoint>())
            return {{-1, -1}};
        const auto point = sample.value<velorin::dadozarev::WorkoutPowerPoint>();
        points.append({int(point.t), point.p});
    }
    return points;
}

// Day numbers as a list of int variants, the form in which the records hold "defaultDays" and
// "trainingDays".
QVariantList ints(std::initializer_list<int> values)
{
    QVariantList list;
    for (int value : values)
        list.append(value);
    return list;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() first and
// cleanupTestCase() last. A slot ending in _data fills the table for the slot of the same name,
// which then runs once for each row, so the two names must stay in step.
class TrainingRecordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readingRules_data();
    void readingRules();
    void durationAndHoursTexts_data();
    void durationAndHoursTexts();
    void defaultDaysAreClamped_data();
    void defaultDaysAreClamped();
    void fixedTables();
    void entryRowTakesTheServiceFigures_data();
    void entryRowTakesTheServiceFigures();
    void entryRowPrefersTheCachedWorkout();
    void entryWithoutIntervalsGivesNoRow();
    void tagsAreCleaned();
    void powerGraph_data();
    void powerGraph();
    void sessionFlags_data();
    void sessionFlags();
    void planViewWeeksAndTotals();
    void planViewOfAnEmptyScheduleOrNoPlan();
    void riderPlanSummaryAndSchedule();
    void riderOnNoPlanAndAReplyWithoutTraining();
    void leastDaysAreAtMostAWeeksDays_data();
    void leastDaysAreAtMostAWeeksDays();
    void catalogueDropsEmptyAndUnlisted();

private:
    // The default locale found at the start, kept so that cleanupTestCase() can put it back.
    QLocale m_locale;
};

void TrainingRecordsTest::initTestCase()
{
    // Must come before setDefault(): a default-constructed QLocale is a copy of the current
    // default, so afterwards it would hold the test's own locale.
    m_locale = QLocale();
    // Day and month names and the decimal point in the expected texts, such as "Thu 17 Dec" or
    // "2.8 h / week", must not depend on the settings of the machine that runs the test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The counted texts take their English forms from the program's catalogue, as in the program.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

void TrainingRecordsTest::cleanupTestCase()
{
    QLocale::setDefault(m_locale);
}

void TrainingRecordsTest::readingRules_data()
{
    // Each row is a whole session as raw JSON, with one key to look at. The expected value is a
    // QVariant so that numbers, texts and flags fit in one table.
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("whole id") << QByteArray(R"({"userSessionID": 12})") << "userSessionID" << QVariant(12);
    // A number with a fraction is not cut to 12: it counts as no id, and no id reads as 0. The
    // same goes for a number sent as text in the next row.
    QTest::newRow("fractional id is 0") << QByteArray(R"({"userSessionID": 12.5})") << "userSessionID" << QVariant(0);
    QTest::newRow("id as text is 0") << QByteArray(R"({"userSessionID": "12"})") << "userSessionID" << QVariant(0);
    // 1e12 is a whole number but lies above 2147483647, the largest 32-bit int. It reads as 0 and
    // does not wrap to some other week.
    QTest::newRow("week beyond an int is 0") << QByteArray(R"({"week": 1e12})") << "week" << QVariant(0);
    QTest::newRow("missing role is 0") << QByteArray("{}") << "role" << QVariant(0);
    QTest::newRow("status of another type is empty") << QByteArray(R"({"status": 3})") << "status" << QVariant(QString());
    // One ISO date feeds several texts: a short one with the weekday, a long one, and the ISO form
    // itself. When the date cannot be read, the texts checked below are empty but their keys are
    // still in the map.
    QTest::newRow("good date") << QByteArray(R"({"date": "2026-12-17"})") << "dateText" << QVariant("Thu 17 Dec");
    QTest::newRow("good date, long") << QByteArray(R"({"date": "2026-12-17"})") << "dayText"
                                     << QVariant("Thursday 17 December");
    QTest::newRow("good date, iso") << QByteArray(R"({"date": "2026-12-17"})") << "dateIso" << QVariant("2026-12-17");
    QTest::newRow("bad date, text") << QByteArray(R"({"date": "17.12.2026"})") << "dateText" << QVariant(QString());
    // Well formed as text, but February has no 30th day, so it counts as no date. The form alone
    // is not enough.
    QTest::newRow("bad date, day") << QByteArray(R"({"date": "2026-02-30"})") << "dowText" << QVariant(QString());
    QTest::newRow("bad date, short") << QByteArray(R"({"date": 20261217})") << "shortDate" << QVariant(QString());
    QTest::newRow("bad date, iso") << QByteArray(R"({"date": "tomorrow"})") << "dateIso" << QVariant(QString());
    // The completion is taken as sent only for a completed session that has a ride. The
    // sessionFlags() rows show that without an activity id it is -1, even when a figure came
    // along.
    QTest::newRow("completion as sent") << QByteArray(R"({"status": "completed", "activityID": 5, "completionPct": 87})")
                                        << "completionPct" << QVariant(87);
    // A number that is not whole gives 0, while a value that is no number at all gives -1 in the
    // next row. So -1 means there is no completion to show, and 0 is a figure.
    QTest::newRow("fractional completion is 0")
        << QByteArray(R"({"status": "completed", "activityID": 5, "completionPct": 87.5})") << "completionPct"
        << QVariant(0);
    QTest::newRow("completion as text is none")
        << QByteArray(R"({"status": "completed", "activityID": 5, "completionPct": "87"})") << "completionPct"
        << QVariant(-1);
    // Only a JSON true counts; the number 1 is not converted to a flag.
    QTest::newRow("isToday of another type is false") << QByteArray(R"({"isToday": 1})") << "isToday" << QVariant(false);
}

void TrainingRecordsTest::readingRules()
{
    QFETCH(QByteArray, session);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    const QVariantMap map = TrainingBackend::sessionMap(QJsonDocument::fromJson(session).object(), {}, today);
    // Checked first so that a key left out of the map is reported by its name, apart from a key
    // that is there with a wrong value.
    QVERIFY2(map.contains(key), qPrintable(key));
    QCOMPARE(map.value(key), value);
}

void TrainingRecordsTest::durationAndHoursTexts_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Seconds are rounded to the nearest minute, with a half going up: 29 s is 0 min, 30 s is 1
    // min and 90 s, which is 1.5 minutes, is 2 min.
    QTest::newRow("none") << 0 << "0 min";
    QTest::newRow("under half a minute") << 29 << "0 min";
    QTest::newRow("half a minute rounds up") << 30 << "1 min";
    QTest::newRow("ninety seconds") << 90 << "2 min";
    // Rounding comes before the split into hours and minutes. 3599 s is 59.98 minutes, rounded to
    // 60, which is shown as "1 h"; splitting first would leave "60 min". A minute part of zero is
    // left out.
    QTest::newRow("just under an hour") << 3599 << "1 h";
    // 3630 s is 60.5 minutes, rounded to 61, hence one hour and one minute.
    QTest::newRow("an hour and a minute") << 3630 << "1 h 1 min";
    QTest::newRow("two and a half hours") << 9000 << "2 h 30 min";
}

void TrainingRecordsTest::durationAndHoursTexts()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(TrainingBackend::durationText(seconds), text);
    // These two do not use the row and simply repeat with each one. Zero hours still give a text
    // here; it is the plan view that leaves the text empty when a plan has no weeks.
    QCOMPARE(TrainingBackend::hoursPerWeekText(2.75), QStringLiteral("2.8 h / week"));
    QCOMPARE(TrainingBackend::hoursPerWeekText(0.0), QStringLiteral("0.0 h / week"));
}

void TrainingRecordsTest::defaultDaysAreClamped_data()
{
    QTest::addColumn<int>("rides");
    QTest::addColumn<QVariantList>("days");
    // The days are numbers from 1 to 7. A count below one is treated as one ride, and a count
    // above seven as seven, so the result has at least one day and at most a full week.
    QTest::newRow("negative") << -1 << ints({6});
    QTest::newRow("none") << 0 << ints({6});
    QTest::newRow("one") << 1 << ints({6});
    QTest::newRow("two") << 2 << ints({3, 6});
    // A larger count does not always extend the smaller set: two rides use day 3, but three rides
    // use 2, 4 and 6 without it. The sets therefore cannot be built by adding a day to the one
    // before.
    QTest::newRow("three") << 3 << ints({2, 4, 6});
    QTest::newRow("four") << 4 << ints({2, 4, 6, 7});
    QTest::newRow("five") << 5 << ints({1, 2, 4, 6, 7});
    QTest::newRow("six") << 6 << ints({1, 2, 3, 4, 6, 7});
    QTest::newRow("seven") << 7 << ints({1, 2, 3, 4, 5, 6, 7});
    QTest::newRow("nine") << 9 << ints({1, 2, 3, 4, 5, 6, 7});
}

void TrainingRecordsTest::defaultDaysAreClamped()
{
    QFETCH(int, rides);
    QFETCH(QVariantList, days);
    QCOMPARE(TrainingBackend::defaultTrainingDays(rides), days);
}

void TrainingRecordsTest::fixedTables()
{
    // Only levels 1 to 3 have a name. The numbers on either side give an empty text, not the
    // nearest name.
    QCOMPARE(TrainingBackend::levelName(1), QStringLiteral("Beginner"));
    QCOMPARE(TrainingBackend::levelName(2), QStringLiteral("Intermediate"));
    QCOMPARE(TrainingBackend::levelName(3), QStringLiteral("Advanced"));
    QVERIFY(TrainingBackend::levelName(0).isEmpty());
    QVERIFY(TrainingBackend::levelName(4).isEmpty());

    // The position in the list is the category number. Both ends, 0 and 7, lie outside the
    // categories with a blurb and share the same neutral colour.
    const QStringList colours{"#667382", "#2fb344", "#206bc4", "#f76707", "#ae3ec9", "#0ca678", "#d63939", "#667382"};
    for (int category = 0; category <= 7; ++category) {
        QCOMPARE(TrainingBackend::categoryColor(category), colours.at(category));
        // Compares two truth values, so it holds both ways: categories 1 to 6 must have a blurb,
        // and 0 and 7 must have none.
        QCOMPARE(TrainingBackend::categoryBlurb(category).isEmpty(), category < 1 || category > 6);
    }
    QCOMPARE(TrainingBackend::categoryBlurb(4), QStringLiteral("Strength, long efforts and repeats for the mountains."));
    // A negative number gets the neutral colour too, so a category from a reply can be passed on
    // without a range check.
    QCOMPARE(TrainingBackend::categoryColor(-3), QStringLiteral("#667382"));

    QCOMPARE(TrainingBackend::roleText(1), QStringLiteral("Key"));
    QVERIFY(TrainingBackend::roleText(0).isEmpty());
    // Role 2 lies between roles that have texts but gives none itself, just like 0 and 5. An empty
    // role text therefore does not mean that the role number is unknown.
    QVERIFY(TrainingBackend::roleText(2).isEmpty());
    QCOMPARE(TrainingBackend::roleText(3), QStringLiteral("Recovery"));
    QCOMPARE(TrainingBackend::roleText(4), QStringLiteral("Test"));
    QVERIFY(TrainingBackend::roleText(5).isEmpty());

    // The second argument chooses between the two texts for a completed session.
    QCOMPARE(TrainingBackend::statusText("completed", true), QStringLiteral("Done outdoors"));
    QCOMPARE(TrainingBackend::statusText("completed", false), QStringLiteral("Done"));
    QCOMPARE(TrainingBackend::statusText("skipped", false), QStringLiteral("Skipped"));
    QCOMPARE(TrainingBackend::statusText("missed", false), QStringLiteral("Missed"));
    QCOMPARE(TrainingBackend::statusText("planned", false), QStringLiteral("Planned"));
    // The status is compared with its exact case. "Completed" is not recognised and falls back to
    // "Planned", as an empty status does.
    QCOMPARE(TrainingBackend::statusText("Completed", false), QStringLiteral("Planned"));
    QCOMPARE(TrainingBackend::statusText(QString(), false), QStringLiteral("Planned"));
}

void TrainingRecordsTest::entryRowTakesTheServiceFigures_data()
{
    // These keys are laid over an entry of one 1200 s step. A row with an empty object therefore
    // shows what the record holds when the service sends no figures.
    QTest::addColumn<QJsonObject>("extra");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    // The text is rounded to a whole number, 57.5 to 58, while "tss" in the next row keeps the
    // value as sent. Code that adds up TSS should read the number, not the text.
    QTest::newRow("tss rounded in the text") << QJsonObject{{"tssAt100", 57.5}} << "tssText" << QVariant("TSS 58");
    QTest::newRow("tss as sent") << QJsonObject{{"tssAt100", 57.5}} << "tss" << QVariant(57.5);
    QTest::newRow("no tss, no text") << QJsonObject{} << "tssText" << QVariant(QString());
    QTest::newRow("no tss is 0") << QJsonObject{} << "tss" << QVariant(0.0);
    QTest::newRow("tss as text is none") << QJsonObject{{"tssAt100", "57"}} << "tssText" << QVariant(QString());
    QTest::newRow("intensity with two decimals") << QJsonObject{{"intensityFactor", 0.8}} << "ifText" << QVariant("0.80");
    QTest::newRow("no intensity") << QJsonObject{} << "ifText" << QVariant(QString());
    // The steps add up to 1200 s, so 5400 can only come from the entry: a duration sent by the
    // service goes before the sum of the intervals.
    QTest::newRow("the service's duration") << QJsonObject{{"durationSec", 5400}} << "durationSec" << QVariant(5400);
    QTest::newRow("the service's duration text") << QJsonObject{{"durationSec", 5400}} << "durationText"
                                                 << QVariant("1 h 30 min");
    QTest::newRow("the workout's own duration") << QJsonObject{} << "durationSec" << QVariant(1200);
    // A fractional duration is not the same as a missing one. 5400.5 reads as 0, while no duration
    // at all gives the workout's own 1200 s.
    QTest::newRow("a fractional duration is 0") << QJsonObject{{"durationSec", 5400.5}} << "durationSec" << QVariant(0);
    // Figures no workout has are none: the workout's own, or no text.
    QTest::newRow("a tss of many hours") << QJsonObject{{"tssAt100", 900.0}} << "tssText"
                                                   << QVariant("TSS 900");
    QTest::newRow("a tss no workout has, no text") << QJsonObject{{"tssAt100", 1e308}} << "tssText"
                                                   << QVariant(QString());
    // An impossible figure counts as none in the number as well as in the text, so one bad entry
    // cannot spoil the totals it is added to.
    QTest::newRow("a tss no workout has is 0") << QJsonObject{{"tssAt100", 1e308}} << "tss" << QVariant(0.0);
    QTest::newRow("a tss below nothing is 0") << QJsonObject{{"tssAt100", -1.0}} << "tss" << QVariant(0.0);
    QTest::newRow("an intensity no workout has") << QJsonObject{{"intensityFactor", 1e308}} << "ifText"
                                                 << QVariant(QString());
    // 172800 s is 48 hours, still accepted and shown as sent.
    QTest::newRow("the longest duration a workout has") << QJsonObject{{"durationSec", 172800}} << "durationText"
                                                        << QVariant("48 h");
    // This is a valid int, so it is the range check that turns it down. The record then falls back
    // to the workout's own 1200 s, unlike the fractional duration above, which becomes 0.
    QTest::newRow("a duration beyond any ride is the workout's own")
        << QJsonObject{{"durationSec", 2147483647}} << "durationSec" << QVariant(1200);
    QTest::newRow("entry description wins")
        << QJsonObject{{"description", "From the entry"}, {"summary", "Short"}} << "description"
        << QVariant("From the entry");
    QTest::newRow("summary") << QJsonObject{{"summary", "Short"}} << "summary" << QVariant("Short");
    QTest::newRow("type name") << QJsonObject{{"typeName", "Tempo"}} << "typeName" << QVariant("Tempo");
    // The record's key joins a prefix and the workout id, here "w:" and 7.
    QTest::newRow("key") << QJsonObject{} << "key" << QVariant("w:7");
    QTest::newRow("source") << QJsonObject{} << "source" << QVariant("velorinox");
    QTest::newRow("id") << QJsonObject{} << "workoutID" << QVariant(7);
    QTest::newRow("author") << QJsonObject{} << "author" << QVariant("Velorinox");
    QTest::newRow("name") << QJsonObject{} << "name" << QVariant("Tempo twenty");
}

void TrainingRecordsTest::entryRowTakesTheServiceFigures()
{
    QFETCH(QJsonObject, extra);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // Any key in extra replaces the one in the base entry, so a row can also change the steps or
    // the name if it needs to.
    const QJsonObject entry = with(steadyEntry(7, "Tempo twenty", 1200, 0.8), extra);
    // The cache is empty here, so the workout has to be built from the entry's own steps.
    const QVariantMap row = TrainingBackend::libraryWorkoutRow(entry, {}, ftp);
    QVERIFY2(row.contains(key), qPrintable(key));
    QCOMPARE(row.value(key), value);
}

void TrainingRecordsTest::entryRowPrefersTheCachedWorkout()
{
    TrainingBackend::WorkoutCache cache;
    // Differs from the entry below in name, length and power, so each check can tell which of the
    // two was used. The id 7 is what ties them together.
    cache.emplace(7, Workout::libraryWorkout("Cached", {}, {}, {}, {Interval::steadyPower(600, 1.0, 1, 0)}));
    const QVariantMap row = TrainingBackend::libraryWorkoutRow(steadyEntry(7, "In the entry", 1200, 0.8), cache, ftp);
    QCOMPARE(row.value("name").toString(), QStringLiteral("Cached"));
    QCOMPARE(row.value("durationSec").toInt(), 600);
    // The cached interval asks for 1.0 of FTP, which is 250 W.
    QCOMPARE(row.value("maxPower").toInt(), 250);
}

void TrainingRecordsTest::entryWithoutIntervalsGivesNoRow()
{
    // A workout without intervals gives an empty map, which callers can test with isEmpty(), not a
    // row with blank fields.
    QVERIFY(TrainingBackend::libraryWorkoutRow(json(R"({"workoutID": 3, "name": "No steps"})"), {}, ftp).isEmpty());
    // A step that lasts 0 s does not count: a workout with nothing but such steps is treated as
    // one without intervals.
    QVERIFY(TrainingBackend::libraryWorkoutRow(
                json(R"({"workoutID": 3, "steps": [{"type": "steady", "durationSec": 0, "power": 1}]})"), {}, ftp)
                .isEmpty());
    // An empty cached workout under the id counts as the entry's workout.
    TrainingBackend::WorkoutCache cache;
    // It is the id being in the cache that decides, not what is stored under it. The entry has a
    // 60 s step and would give a row, but it is not looked at.
    cache.emplace(3, Workout());
    QVERIFY(TrainingBackend::libraryWorkoutRow(steadyEntry(3, "Steady", 60), cache, ftp).isEmpty());
}

void TrainingRecordsTest::tagsAreCleaned()
{
    // Tags are trimmed and lower-cased before duplicates are dropped: " Endurance" and "endurance"
    // become the same tag and appear once. The empty tag and the one made of spaces have nothing
    // left after trimming and are left out.
    const Workout workout = Workout::ownWorkout("Tags", {}, {}, {" Endurance", "endurance", "", "  ", "Sweet Spot "},
                                                {Interval::steadyPower(60, 0.5, 1, 0)});
    const QVariantMap row = TrainingBackend::workoutRow(workout, "mine:0", "mine", {}, {}, ftp);
    // In the order of the workout's own (case-sensitive) tag set.
    QCOMPARE(row.value("tags").toStringList(), (QStringList{"endurance", "sweet spot"}));
    // The row is made without a service entry, so the id, the summary and the TSS have their empty
    // values.
    QCOMPARE(row.value("workoutID").toInt(), 0);
    QCOMPARE(row.value("summary").toString(), QString());
    QCOMPARE(row.value("tss").toDouble(), 0.0);
}

void TrainingRecordsTest::powerGraph_data()
{
    // The third argument of steadyPower() sets the unit in these rows: with 1 the power is a share
    // of FTP, so 0.5 of 250 is 125 W, and with 0 it is in watts, so 300 stays 300.
    QTest::addColumn<QList<Interval>>("intervals");
    QTest::addColumn<int>("riderFtp");
    QTest::addColumn<GraphPoints>("points");
    QTest::addColumn<int>("maxPower");
    QTest::addColumn<int>("graphSeconds");

    using Points = GraphPoints;
    // Both the greatest power and the length are at least 1 even when there are no points, so a
    // drawing scaled by them does not divide by zero.
    QTest::newRow("only a zero-length interval") << QList<Interval>{Interval::steadyPower(0, 1.0, 1, 0)} << 250
                                                 << Points{} << 1 << 1;
    QTest::newRow("no intervals") << QList<Interval>{} << 250 << Points{} << 1 << 1;
    // Each interval of some length gives two points, its start and its end. A change of power is
    // thus two points at the same second: (60, 125) and then (60, 250). The zero-length one at 2.0
    // would be 500 W, yet it neither adds a point nor raises the maximum.
    QTest::newRow("zero-length intervals add nothing")
        << QList<Interval>{Interval::steadyPower(60, 0.5, 1, 0), Interval::steadyPower(0, 2.0, 1, 0),
                           Interval::steadyPower(30, 1.0, 1, 0)}
        << 250 << Points{{0, 125}, {60, 125}, {60, 250}, {90, 250}} << 250 << 90;
    // Its last millisecond, not the next interval's first.
    QTest::newRow("a ramp ends on its own power")
        << QList<Interval>{Interval::ramp(60, 100, 200, 0, 0), Interval::steadyPower(60, 50, 0, 0)} << 250
        << Points{{0, 100}, {60, 200}, {60, 50}, {120, 50}} << 200 << 120;
    // 80 % of 253 is 202.4, which becomes 202 W at both ends. An interval with a slope has no
    // target power of its own, so the graph draws this level instead.
    QTest::newRow("a slope is 80 % of FTP, floored")
        << QList<Interval>{Interval::slopeInterval(120, 6.0, 0)} << 253 << Points{{0, 202}, {120, 202}} << 202 << 120;
    QTest::newRow("a second-long workout is drawn over one second")
        << QList<Interval>{Interval::steadyPower(1, 300, 0, 0)} << 250 << Points{{0, 300}, {1, 300}} << 300 << 1;
    // The points stay at 0 W; only the maximum used for the scale is lifted to 1.
    QTest::newRow("nothing above zero still scales to one")
        << QList<Interval>{Interval::steadyPower(10, 0.0, 1, 0)} << 250 << Points{{0, 0}, {10, 0}} << 1 << 10;
}

void TrainingRecordsTest::powerGraph()
{
    QFETCH(QList<Interval>, intervals);
    QFETCH(int, riderFtp);
    QFETCH(GraphPoints, points);
    QFETCH(int, maxPower);
    QFETCH(int, graphSeconds);
    const Workout workout = Workout::ownWorkout("Graph", {}, {}, {}, intervals);
    const QVariantMap graph = TrainingBackend::powerGraph(workout, riderFtp);
    // QCOMPARE leaves the function when it fails, so past this line the expected points are the
    // graph's points. The loop below can then compare the table with effortAt() and still say
    // something about the graph.
    QCOMPARE(graphPoints(graph), points);
    QCOMPARE(graph.value("maxPower").toInt(), maxPower);
    QCOMPARE(graph.value("graphSeconds").toInt(), graphSeconds);
    // The same targets as the workout gives at each interval's first moment and last millisecond.
    std::int64_t start = 0;
    // Index into the flat list of points, moved on by two for each interval that is drawn.
    qsizetype point = 0;
    for (const Interval& interval : intervals) {
        // The graph leaves these intervals out, so they must be skipped here too. Otherwise the
        // index would run ahead of the points and past the end of the list.
        if (interval.duration() <= 0)
            continue;
        // effortAt() takes milliseconds, while start and the durations are in seconds, hence the
        // factor of 1000.
        QCOMPARE(points.at(point++).second, int(workout.effortAt(start * 1000, riderFtp)));
        // One millisecond before the end is still inside the interval. For a first interval of 60
        // s that is 59999; at 60000 the next interval would answer.
        QCOMPARE(points.at(point++).second, int(workout.effortAt((start + interval.duration()) * 1000 - 1, riderFtp)));
        start += interval.duration();
    }
}

void TrainingRecordsTest::sessionFlags_data()
{
    QTest::addColumn<QByteArray>("session");
    QTest::addColumn<bool>("outdoors");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<int>("completion");
    QTest::addColumn<QString>("flags");   // canSkip canRide canOutdoors canUnskip, as 0 and 1

    // A planned session can be skipped, ridden or marked as done outdoors. There is nothing to
    // take back, so the last flag is 0, and the row after this one shows that a past date changes
    // none of it.
    QTest::newRow("planned") << QByteArray(R"({"status": "planned", "date": "2026-12-16"})") << false << "Planned"
                             << -1 << "1110";
    QTest::newRow("planned yesterday can still be ridden")
        << QByteArray(R"({"status": "planned", "date": "2026-12-14"})") << false << "Planned" << -1 << "1110";
    // Completed without an activity id means there was no recorded ride, so the session counts as
    // done outdoors. The completion of 100 that was sent is dropped, and the record holds -1.
    QTest::newRow("done outdoors") << QByteArray(R"({"status": "completed", "activityID": 0, "completionPct": 100})")
                                   << true << "Done outdoors" << -1 << "0000";
    // With an activity id other than 0 the session counts as ridden, and its completion is passed
    // on.
    QTest::newRow("done with a ride") << QByteArray(R"({"status": "completed", "activityID": 42, "completionPct": 93})")
                                      << false << "Done" << 93 << "0000";
    // An id sent as text reads as 0, so this session falls into the same case as one without a
    // ride.
    QTest::newRow("done, activity as text") << QByteArray(R"({"status": "completed", "activityID": "42"})") << true
                                            << "Done outdoors" << -1 << "0000";
    // Today still counts as open: a skip can be taken back today or later, but not once the day
    // has passed, as the row for yesterday shows. Marking the session as done outdoors stays
    // possible either way.
    QTest::newRow("skipped today") << QByteArray(R"({"status": "skipped", "date": "2026-12-15"})") << false
                                   << "Skipped" << -1 << "0011";
    QTest::newRow("skipped tomorrow") << QByteArray(R"({"status": "skipped", "date": "2026-12-16"})") << false
                                      << "Skipped" << -1 << "0011";
    QTest::newRow("skipped yesterday") << QByteArray(R"({"status": "skipped", "date": "2026-12-14"})") << false
                                       << "Skipped" << -1 << "0010";
    // Without a date the session cannot be shown to be today or later, so the skip cannot be taken
    // back.
    QTest::newRow("skipped, no date") << QByteArray(R"({"status": "skipped"})") << false << "Skipped" << -1 << "0010";
    QTest::newRow("missed") << QByteArray(R"({"status": "missed", "date": "2026-12-10"})") << false << "Missed" << -1
                            << "0010";
    // The text falls back to "Planned" but the flags do not: they go by the status as sent, so
    // this session can be neither skipped nor ridden.
    QTest::newRow("unknown status") << QByteArray(R"({"status": "later"})") << false << "Planned" << -1 << "0010";
}

void TrainingRecordsTest::sessionFlags()
{
    QFETCH(QByteArray, session);
    QFETCH(bool, outdoors);
    QFETCH(QString, statusText);
    QFETCH(int, completion);
    QFETCH(QString, flags);
    const QVariantMap map = TrainingBackend::sessionMap(QJsonDocument::fromJson(session).object(), {}, today);
    QCOMPARE(map.value("outdoors").toBool(), outdoors);
    QCOMPARE(map.value("statusText").toString(), statusText);
    QCOMPARE(map.value("completionPct").toInt(), completion);
    // number() writes a bool as 0 or 1. The order of the four must match the order named at the
    // "flags" column, since the row is compared as a single text.
    const QString shown = QString::number(map.value("canSkip").toBool()) + QString::number(map.value("canRide").toBool())
        + QString::number(map.value("canOutdoors").toBool()) + QString::number(map.value("canUnskip").toBool());
    QCOMPARE(shown, flags);
}

void TrainingRecordsTest::planViewWeeksAndTotals()
{
    // The schedule points at its workouts by id, and two of them are special: 99 is missing from
    // the list, and 3 is there but has no steps. Both still count as sessions.
    const QJsonObject body{
        {"plan", json(R"({"planID": 31, "slug": "base-builder", "name": "Base builder", "summary": "Build it",
                         "description": "Long words", "category": 2, "level": 1, "weeks": 8,
                         "sessionsPerWeekMax": 3, "websiteUrl": "https://www.velorin.invalid/plans/base",
                         "schedule": [
                           {"week": 1, "sessions": [{"workoutID": 1, "role": 1, "notes": "Easy does it"},
                                                    {"workoutID": 2, "role": 3},
                                                    {"workoutID": 99, "role": 4, "notes": "Not in workouts"}]},
                           {"week": 2, "sessions": [{"workoutID": 1, "role": 2}, {"workoutID": 3}]}]})")},
        {"workouts", QJsonArray{with(steadyEntry(1, "One", 3600), QJsonObject{{"tssAt100", 40.4}}),
                                with(steadyEntry(2, "Two", 2400), QJsonObject{{"tssAt100", 20.3}}),
                                json(R"({"workoutID": 3, "name": "No steps", "tssAt100": 99})")}}};
    // The plan holds only the number of its category. The name comes from this list, while the
    // colour comes from the fixed table.
    const QVariantList categories{QVariantMap{{"id", 2}, {"name", "All-round fitness"}}};
    TrainingBackend::WorkoutCache cache;
    const std::optional<TrainingBackend::PlanView> view =
        TrainingBackend::planViewFromReply(body, categories, cache, ftp);
    QVERIFY(view);

    QCOMPARE(view->plan.value("planID").toInt(), 31);
    QCOMPARE(view->plan.value("categoryName").toString(), QStringLiteral("All-round fitness"));
    QCOMPARE(view->plan.value("color").toString(), QStringLiteral("#206bc4"));
    QCOMPARE(view->plan.value("levelName").toString(), QStringLiteral("Beginner"));
    QCOMPARE(view->plan.value("ridesPerWeek").toInt(), 3);
    // Three sessions in the first week and two in the second, counted from the schedule, including
    // those whose workout is missing or empty.
    QCOMPARE(view->plan.value("sessions").toInt(), 5);
    // Follows from "sessionsPerWeekMax", which is 3, by way of defaultTrainingDays().
    QCOMPARE(view->plan.value("defaultDays").toList(), ints({2, 4, 6}));
    QCOMPARE(view->plan.value("websiteUrl").toString(), QStringLiteral("https://www.velorin.invalid/plans/base"));
    // 9600 s over two weeks.
    QCOMPARE(view->plan.value("hoursText").toString(), QStringLiteral("1.3 h / week"));

    QCOMPARE(view->weeks.size(), 2);
    const QVariantMap first = view->weeks.at(0).toMap();
    QCOMPARE(first.value("week").toInt(), 1);
    // The values are added first and rounded once: 40.4 + 20.3 = 60.7, so 61. Rounding each of
    // them first would give 60.
    QCOMPARE(first.value("tss").toInt(), 61);
    // 3600 + 2400 s are 100 minutes. The session with the missing workout is counted as a ride but
    // adds neither time nor TSS.
    QCOMPARE(first.value("totalText").toString(), QStringLiteral("3 rides · 1 h 40 min · TSS 61"));
    const QVariantList sessions = first.value("sessions").toList();
    QCOMPARE(sessions.at(0).toMap().value("name").toString(), QStringLiteral("One"));
    QCOMPARE(sessions.at(0).toMap().value("roleText").toString(), QStringLiteral("Key"));
    QCOMPARE(sessions.at(0).toMap().value("notes").toString(), QStringLiteral("Easy does it"));
    QCOMPARE(sessions.at(1).toMap().value("roleText").toString(), QStringLiteral("Recovery"));
    // A workout the reply does not hold: the session's own three keys alone.
    QCOMPARE(sessions.at(2).toMap(),
             (QVariantMap{{"role", 4}, {"roleText", "Test"}, {"notes", "Not in workouts"}}));
    // A workout without intervals counts as a ride of nothing.
    const QVariantMap second = view->weeks.at(1).toMap();
    // The entry without steps does carry a TSS of 99, but it is left out because its workout is
    // empty. What remains is 40.4, rounded to 40.
    QCOMPARE(second.value("totalText").toString(), QStringLiteral("2 rides · 1 h · TSS 40"));
    // An empty workout gives no row to merge in, so this session ends up with the same three keys
    // as one whose workout is missing.
    QCOMPARE(second.value("sessions").toList().at(1).toMap().keys(), (QStringList{"notes", "role", "roleText"}));

    // The entries' workouts are cached by id, the empty one too.
    QCOMPARE(cache.size(), std::size_t(3));
    QCOMPARE(cache.at(2).name(), QStringLiteral("Two"));
    QVERIFY(cache.at(3).isEmpty());
}

void TrainingRecordsTest::planViewOfAnEmptyScheduleOrNoPlan()
{
    TrainingBackend::WorkoutCache cache;
    const std::optional<TrainingBackend::PlanView> view = TrainingBackend::planViewFromReply(
        json(R"({"plan": {"planID": 4, "name": "Later", "category": 9, "sessionsPerWeekMax": -1, "schedule": []}})"), {},
        cache, ftp);
    // An empty schedule is still a valid plan: the view is there, only without weeks.
    QVERIFY(view);
    QVERIFY(view->weeks.isEmpty());
    QCOMPARE(view->plan.value("sessions").toInt(), 0);
    // With no weeks there is nothing to divide by, so the text is left empty and does not read
    // "0.0 h / week".
    QVERIFY(view->plan.value("hoursText").toString().isEmpty());
    QVERIFY(view->plan.value("categoryName").toString().isEmpty());
    QCOMPARE(view->plan.value("color").toString(), QStringLiteral("#667382"));
    // The -1 sent for the rides per week is treated as one ride.
    QCOMPARE(view->plan.value("defaultDays").toList(), ints({6}));

    // No plan, an empty one, or one of another type: no view, and the cache stays as it was.
    for (const char* body : {R"({"workouts": [{"workoutID": 1, "steps": []}]})",
                             R"({"plan": {}, "workouts": [{"workoutID": 1}]})", R"({"plan": [1, 2]})"}) {
        // Two of the replies hold a workout that could have been stored. The cache being empty
        // after the loop shows that a reply without a usable plan is turned down before its
        // workouts are kept.
        QVERIFY2(!TrainingBackend::planViewFromReply(json(body), {}, cache, ftp), body);
    }
    QVERIFY(cache.empty());
}

void TrainingRecordsTest::riderPlanSummaryAndSchedule()
{
    // The sessions are out of week order on purpose, starting with week 3, so that grouping by
    // week and keeping the reply's order can be told apart. Workout 5, used by session 204, is not
    // in the workouts.
    const QJsonObject body{
        {"training", json(R"({"userPlanID": 77, "planID": 31, "slug": "base-builder", "name": "Base builder",
                             "summary": "Build it", "category": 2, "level": 2, "weeks": 8, "currentWeek": 2,
                             "startDate": "2026-12-07", "endDate": "2027-01-31", "status": "active",
                             "missedPolicy": "keep", "trainingDays": [2, 4, 6], "websiteUrl": "https://x.invalid/",
                             "progress": {"total": 12, "completed": 3, "skipped": 1, "missed": 2},
                             "sessions": [
                               {"userSessionID": 301, "workoutID": 1, "week": 3, "status": "planned", "date": "2026-12-22"},
                               {"userSessionID": 101, "workoutID": 1, "week": 1, "status": "completed", "activityID": 9,
                                "date": "2026-12-08", "completionPct": 100},
                               {"userSessionID": 201, "workoutID": 2, "week": 2, "status": "planned", "date": "2026-12-14"},
                               {"userSessionID": 202, "workoutID": 2, "week": 2, "status": "planned", "date": "2026-12-17"},
                               {"userSessionID": 203, "workoutID": 1, "week": 2, "status": "planned", "date": "2026-12-15",
                                "isToday": true},
                               {"userSessionID": 204, "workoutID": 5, "week": 2, "status": "planned", "date": "bad"},
                               {"userSessionID": 302, "workoutID": 1, "week": 3, "status": "skipped", "date": "2026-12-23"}]})")},
        {"workouts", QJsonArray{steadyEntry(1, "One", 3600), steadyEntry(2, "Two", 1800)}}};
    TrainingBackend::WorkoutCache cache;
    const std::optional<TrainingBackend::RiderPlan> plan = TrainingBackend::riderPlanFromReply(
        body, QVariantList{QVariantMap{{"id", 2}, {"name", "All-round fitness"}}}, today, cache, ftp);
    QVERIFY(plan);

    const QVariantMap& myPlan = plan->myPlan;
    QCOMPARE(myPlan.value("userPlanID").toInt(), 77);
    QCOMPARE(myPlan.value("categoryName").toString(), QStringLiteral("All-round fitness"));
    QCOMPARE(myPlan.value("levelName").toString(), QStringLiteral("Intermediate"));
    // The start lies in the same year as today, so the year is left out. The end falls in 2027 and
    // shows it.
    QCOMPARE(myPlan.value("startText").toString(), QStringLiteral("7 Dec"));
    QCOMPARE(myPlan.value("endText").toString(), QStringLiteral("31 Jan 2027"));
    // The counts come from "progress" and are not worked out from the sessions: the list holds
    // only one completed session, yet the record says 3.
    QCOMPARE(myPlan.value("done").toInt(), 3);
    QCOMPARE(myPlan.value("total").toInt(), 12);
    QCOMPARE(myPlan.value("skipped").toInt(), 1);
    QCOMPARE(myPlan.value("missed").toInt(), 2);
    // 3 completed of 12 in total, as a share between 0 and 1.
    QCOMPARE(myPlan.value("progress").toDouble(), 0.25);
    QCOMPARE(myPlan.value("completed").toBool(), false);
    QCOMPARE(myPlan.value("missedPolicy").toString(), QStringLiteral("keep"));
    QCOMPARE(myPlan.value("trainingDays").toList(), ints({2, 4, 6}));
    // Week 2 has two planned sessions from today on (yesterday's and the undated one do not count).
    QCOMPARE(myPlan.value("minDays").toInt(), 2);

    // Weeks in ascending order, each keeping the reply's order of its sessions.
    QStringList order;
    // Each week is written as its number and the ids of its sessions, so a single comparison
    // checks both orders at once.
    for (const QVariant& week : plan->schedule) {
        QStringList ids;
        for (const QVariant& session : week.toMap().value("sessions").toList())
            ids.append(session.toMap().value("userSessionID").toString());
        order.append(week.toMap().value("week").toString() + ":" + ids.join(','));
    }
    QCOMPARE(order, (QStringList{"1:101", "2:201,202,203,204", "3:301,302"}));
    // The first planned session from today on in the reply's order, whatever its date.
    QCOMPARE(plan->nextSession.value("userSessionID").toInt(), 301);
    QCOMPARE(plan->nextSession.value("name").toString(), QStringLiteral("One"));
    // The flat list holds all seven sessions, with the skipped one and the one without a readable
    // date among them.
    QCOMPARE(plan->sessions.size(), 7);

    const QVariantMap done = plan->schedule.at(0).toMap().value("sessions").toList().at(0).toMap();
    QCOMPARE(done.value("completionPct").toInt(), 100);
    QCOMPARE(done.value("statusText").toString(), QStringLiteral("Done"));
    // A session whose workout the reply lacks has the session keys alone.
    const QVariantMap undated = plan->schedule.at(1).toMap().value("sessions").toList().at(3).toMap();
    QVERIFY(!undated.contains("name"));
    QCOMPARE(undated.value("userSessionID").toInt(), 204);
}

void TrainingRecordsTest::riderOnNoPlanAndAReplyWithoutTraining()
{
    TrainingBackend::WorkoutCache cache;
    // An empty "training" object means that the rider follows no plan, which is a valid answer:
    // the result is there, with empty parts. The plan view differs here, as an empty plan gives no
    // view at all.
    const std::optional<TrainingBackend::RiderPlan> none = TrainingBackend::riderPlanFromReply(
        QJsonObject{{"training", QJsonObject{}}, {"workouts", QJsonArray{steadyEntry(6, "Six", 600)}}}, {}, today, cache,
        ftp);
    QVERIFY(none);
    QVERIFY(none->myPlan.isEmpty());
    QVERIFY(none->schedule.isEmpty());
    QVERIFY(none->nextSession.isEmpty());
    // The workouts of the reply are cached even when there is no plan to go with them.
    QVERIFY(cache.count(6));

    // Without the "training" key the reply says nothing about the rider's plan, so there is no
    // result. Callers must keep this apart from the empty plan above.
    QVERIFY(!TrainingBackend::riderPlanFromReply(json(R"({"workouts": []})"), {}, today, cache, ftp));
    QVERIFY(!TrainingBackend::riderPlanFromReply(QJsonObject{}, {}, today, cache, ftp));

    // No planned session left from today on: at least one day all the same.
    const std::optional<TrainingBackend::RiderPlan> over = TrainingBackend::riderPlanFromReply(
        json(R"({"training": {"name": "Over", "progress": {"total": 0, "completed": 4},
                  "sessions": [{"userSessionID": 1, "week": 1, "status": "planned", "date": "2026-12-01"}]}})"),
        {}, today, cache, ftp);
    QVERIFY(over);
    // The only planned session lies two weeks back and does not count, so the fullest week has
    // none. The lower bound of one then applies.
    QCOMPARE(over->myPlan.value("minDays").toInt(), 1);
    // The total is 0 while 4 are completed; the share is set to 0.0 without dividing.
    QCOMPARE(over->myPlan.value("progress").toDouble(), 0.0);
    QVERIFY(over->nextSession.isEmpty());
    QVERIFY(over->myPlan.value("categoryName").toString().isEmpty());
}

void TrainingRecordsTest::leastDaysAreAtMostAWeeksDays_data()
{
    QTest::addColumn<int>("sessions");
    QTest::addColumn<int>("perDay");
    QTest::addColumn<bool>("withWeek");
    QTest::addColumn<int>("minDays");

    // Planned sessions from today on, one or two a day on the days after today.
    QTest::newRow("three in a week") << 3 << 1 << true << 3;
    QTest::newRow("seven in a week") << 7 << 1 << true << 7;
    // Ten sessions at two a day fill only five dates, yet seven days are expected. It is the
    // sessions that are counted, not the dates, and the count is then limited to seven.
    QTest::newRow("two a day, ten in a week") << 10 << 2 << true << 7;
    QTest::newRow("two a day, all week") << 14 << 2 << true << 7;
    // Sessions without a week number are counted together as one week, so nine of them reach the
    // limit as well.
    QTest::newRow("nine without a week number") << 9 << 1 << false << 7;
}

void TrainingRecordsTest::leastDaysAreAtMostAWeeksDays()
{
    QFETCH(int, sessions);
    QFETCH(int, perDay);
    QFETCH(bool, withWeek);

    QJsonArray planned;
    for (int i = 0; i < sessions; ++i) {
        // The integer division puts perDay sessions on each date, starting from today: with two a
        // day, sessions 0 and 1 fall on the 15th, and 2 and 3 on the 16th.
        QJsonObject session{{"userSessionID", 500 + i}, {"workoutID", 1}, {"status", "planned"},
                            {"date", today.addDays(i / perDay).toString(Qt::ISODate)}};
        // All of them get the same week number whatever their dates are, so the whole batch
        // belongs to one week even when it runs over more than seven days.
        if (withWeek)
            session.insert("week", 2);
        planned.append(session);
    }
    QJsonObject training = json(R"({"name": "Busy", "progress": {"total": 20, "completed": 0}})");
    training.insert("sessions", planned);
    TrainingBackend::WorkoutCache cache;
    const std::optional<TrainingBackend::RiderPlan> plan = TrainingBackend::riderPlanFromReply(
        QJsonObject{{"training", training}, {"workouts", QJsonArray{steadyEntry(1, "One", 3600)}}}, {}, today, cache,
        ftp);
    QVERIFY(plan);
    // The day picker offers a week's seven days: a plan asking for more could never be saved.
    QTEST(plan->myPlan.value("minDays").toInt(), "minDays");
}

void TrainingRecordsTest::catalogueDropsEmptyAndUnlisted()
{
    // Two things have to disappear: plan 2, whose category 8 is not in the list, and category 5,
    // which has no plans. The categories come as 3, 5, 1, so keeping the reply's order differs
    // from sorting by id.
    const QJsonObject body = json(R"({
        "plans": [
          {"planID": 1, "slug": "first", "name": "First", "category": 3, "level": 3, "weeks": 6,
           "sessionsPerWeekMax": 4, "hoursPerWeekAvg": 5.26, "weeklyTss": [200, 250.5, 300]},
          {"planID": 2, "slug": "unlisted", "category": 8},
          {"planID": 3, "slug": "second", "name": "Second", "category": 1},
          {"planID": 4, "slug": "third", "name": "Third", "category": 3}],
        "categories": [{"id": 3, "name": "Threshold"}, {"id": 5, "name": "No plans here"},
                       {"id": 1, "name": "Getting started"}]})");
    const std::optional<TrainingBackend::Catalogue> catalogue = TrainingBackend::catalogueFromReply(body, 5);
    QVERIFY(catalogue);
    // The rider's category is looked up in the full list, so its name is found even though the
    // category itself is dropped for having no plans.
    QCOMPARE(catalogue->riderCategoryName, QStringLiteral("No plans here"));
    QCOMPARE(catalogue->categories.size(), 2);
    const QVariantMap threshold = catalogue->categories.at(0).toMap();
    QCOMPARE(threshold.value("name").toString(), QStringLiteral("Threshold"));
    QCOMPARE(threshold.value("color").toString(), QStringLiteral("#f76707"));
    QCOMPARE(threshold.value("blurb").toString(), TrainingBackend::categoryBlurb(3));
    const QVariantList plans = threshold.value("plans").toList();
    QCOMPARE(plans.size(), 2);
    // Comparing the whole map fixes the set of keys as well as the values. The missing summary
    // becomes an empty text, 5.26 hours show as 5.3, and the weekly TSS values stay unrounded.
    QCOMPARE(plans.at(0).toMap(), (QVariantMap{{"planID", 1}, {"slug", "first"}, {"name", "First"}, {"summary", ""},
                                               {"levelName", "Advanced"}, {"weeks", 6}, {"ridesPerWeek", 4},
                                               {"hoursText", "5.3 h / week"},
                                               {"weeklyTss", QVariantList{200.0, 250.5, 300.0}}}));
    // Plans with the same category keep the order they had in the reply.
    QCOMPARE(plans.at(1).toMap().value("slug").toString(), QStringLiteral("third"));
    QCOMPARE(catalogue->categories.at(1).toMap().value("name").toString(), QStringLiteral("Getting started"));

    // An empty list of plans is a valid catalogue with nothing to show, as its one category has no
    // plans. Without the "plans" key, as in the last check, there is no catalogue.
    const std::optional<TrainingBackend::Catalogue> empty =
        TrainingBackend::catalogueFromReply(json(R"({"plans": [], "categories": [{"id": 1}]})"), 0);
    QVERIFY(empty);
    QVERIFY(empty->categories.isEmpty());
    QVERIFY(!TrainingBackend::catalogueFromReply(json(R"({"categories": [{"id": 1}]})"), 0));
}

// Supplies main() with a QCoreApplication and no GUI, which initTestCase() needs when it installs
// the translations. The include that follows brings in the meta-object code, required because the
// class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TrainingRecordsTest)
#include "tst_trainingrecords.moc"
