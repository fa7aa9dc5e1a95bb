/*
 * Checks how a workout written as JSON is turned into timed intervals, messages and header texts.
 * The tests feed small JSON snippets to the readers and compare short text descriptions of the
 * result, such as "steady 60s 1", so that a whole workout fits in one row. Steps that can't be
 * used are skipped with a warning that names their position, while unreasonable targets inside a
 * usable step are limited or dropped and the step stays.
 */
#include "core/refusedvalues.h"
#include "importer/trainingworkoutreader.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QJsonArray>
#include <QTest>

using velorin::importer::readJsonWorkout;
using velorin::importer::readJsonWorkoutCues;
using velorin::importer::readJsonWorkoutSteps;
using velorin::model::Workout;
using velorin::test::describeIntervals;
using velorin::test::describeMessages;
using velorin::test::jsonObject;
using velorin::test::LogCapture;
using velorin::test::tagList;

namespace {

// Wraps a JSON array in the smallest workout object. A typing error in a snippet isn't reported:
// the parser gives an empty document and the test then sees a workout without steps.
QJsonObject withSteps(const QByteArray& steps)
{
    return QJsonDocument::fromJson("{\"name\":\"w\",\"steps\":" + steps + "}").object();
}

} // namespace

class TrainingWorkoutReaderTest : public QObject {
    Q_OBJECT

private slots:
    void readsAPlanOfWarmUpIntervalsAndCoolDown();
    void steps_data();
    void steps();
    void emptyWorkoutWhenNoStepIsUsable_data();
    void emptyWorkoutWhenNoStepIsUsable();
    void cues_data();
    void cues();
    void headerTexts_data();
    void headerTexts();
    void warningsAreAppendedInStepOrder();
    void targetsBeyondAnyRiderAreHeld_data();
    void targetsBeyondAnyRiderAreHeld();
};

void TrainingWorkoutReaderTest::readsAPlanOfWarmUpIntervalsAndCoolDown()
{
    const Workout workout = readJsonWorkout(withSteps(R"([
        {"type": "warmup", "durationSec": 600, "powerLow": 0.4, "powerHigh": 0.7},
        {"type": "intervals", "repeat": 3, "on": {"durationSec": 300, "power": 1.05, "cadence": 95},
         "off": {"durationSec": 120, "power": 0.5}, "cues": [{"text": "Go!", "atSec": 0}]},
        {"type": "cooldown", "durationSec": 300, "power": 0.45}])"));

    // The interval set is unrolled into three pairs of work and rest. Its cue is attached to the
    // first interval only, with the default length of 10 seconds. The cool-down gives a single
    // power, so both ends of its ramp are 0.45.
    QCOMPARE(describeIntervals(workout),
             QStringList({"ramp 600s 0.4-0.7", "steady 300s 1.05 rpm95 [Go!@0+10]", "steady 120s 0.5",
                          "steady 300s 1.05 rpm95", "steady 120s 0.5", "steady 300s 1.05 rpm95", "steady 120s 0.5",
                          "ramp 300s 0.45-0.45"}));
    // The cue is at 0 seconds in its step, but the workout's messages count from the start of the
    // workout, so it appears after the 600 seconds of warm-up.
    QCOMPARE(describeMessages(workout.messages()), QStringList({"Go!@600+10"}));
    QCOMPARE(workout.duration(), 600 + 3 * 420 + 300);
    QVERIFY(workout.isLibraryWorkout());
    QCOMPARE(workout.author(), QStringLiteral("Velorinox"));
    QCOMPARE(workout.name(), QStringLiteral("w"));
}

// Each row gives the steps, the intervals that must come out and the warnings. Steps are numbered
// from 1 in the warnings, and skipped ones count too.
void TrainingWorkoutReaderTest::steps_data()
{
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QStringList>("intervals");
    QTest::addColumn<QStringList>("warnings");

    using S = QStringList;
    // The bare 7 is read like an object without members: its type is empty and its duration is
    // missing.
    QTest::newRow("step that is no object") << QByteArray(R"([{"type":"steady","durationSec":60,"power":1}, 7])")
                                            << S{"steady 60s 1"} << S{"step 2 (): bad duration -- skipped"};
    // A duration must be a JSON number, whole, and from 1 to 21600 seconds. 30.5 isn't rounded and
    // "30" isn't converted. The steps before and after the bad ones are still read.
    QTest::newRow("duration bounds")
        << QByteArray(R"([{"type":"steady","durationSec":21600,"power":0.5},{"type":"steady","durationSec":21601},
                          {"type":"steady","durationSec":0},{"type":"steady","durationSec":-5},
                          {"type":"ramp","durationSec":30.5},{"type":"steady","durationSec":"30"},
                          {"type":"steady","durationSec":1,"power":2}])")
        << S{"steady 21600s 0.5", "steady 1s 2"}
        << S{"step 2 (steady): bad duration -- skipped", "step 3 (steady): bad duration -- skipped",
             "step 4 (steady): bad duration -- skipped", "step 5 (ramp): bad duration -- skipped",
             "step 6 (steady): bad duration -- skipped"};
    // The repeat count goes from 1 to 50 and both halves need a valid duration. One bad part drops
    // the whole set, so no work interval is left without its rest. A power that isn't given reads
    // as 0.
    QTest::newRow("intervals need no duration of their own; repeat bounds")
        << QByteArray(R"([{"type":"intervals","repeat":1,"on":{"durationSec":30,"power":1.2},"off":{"durationSec":15}},
                          {"type":"intervals","repeat":51,"on":{"durationSec":30},"off":{"durationSec":15}},
                          {"type":"intervals","repeat":0,"on":{"durationSec":30},"off":{"durationSec":15}},
                          {"type":"intervals","repeat":2,"on":{"durationSec":30}},
                          {"type":"intervals","repeat":2,"off":{"durationSec":30}},
                          {"type":"intervals","repeat":1,"on":{"durationSec":21601},"off":{"durationSec":1}}])")
        << S{"steady 30s 1.2", "steady 15s 0"}
        << S{"step 2 (intervals): bad repeat or durations -- skipped",
             "step 3 (intervals): bad repeat or durations -- skipped",
             "step 4 (intervals): bad repeat or durations -- skipped",
             "step 5 (intervals): bad repeat or durations -- skipped",
             "step 6 (intervals): bad repeat or durations -- skipped"};
    // Fifty repeats make a hundred intervals, so the expected list is built by a lambda that is
    // called on the spot.
    QTest::newRow("fifty repeats are accepted")
        << QByteArray(R"([{"type":"intervals","repeat":50,"on":{"durationSec":1},"off":{"durationSec":1}}])")
        << [] {
               S lines;
               for (int i = 0; i < 50; ++i)
                   lines << "steady 1s 0" << "steady 1s 0";
               return lines;
           }()
        << S{};
    // "WARMUP" would be an unknown type, yet the warning speaks of its duration of 0, which shows
    // the order of the checks. A missing type is reported as an empty one.
    QTest::newRow("types are case-sensitive, duration tested first")
        << QByteArray(R"([{"type":"Steady","durationSec":60},{"type":"WARMUP","durationSec":0},{"durationSec":60}])")
        << S{}
        << S{"step 1: unknown type \"Steady\" -- skipped", "step 2 (WARMUP): bad duration -- skipped",
             "step 3: unknown type \"\" -- skipped"};
    // The low end falls back to "power", and the high end falls back to the low end, not to
    // "power": 0.5 with a power of 0.9 gives 0.5-0.5. Only an absent member falls back; one that
    // is there but is no number, such as null or "high", reads as 0. A cool-down isn't turned
    // round, so 0.5-0.8 still rises.
    QTest::newRow("ramp powers")
        << QByteArray(R"([{"type":"ramp","durationSec":60,"power":0.8},
                          {"type":"ramp","durationSec":60,"powerLow":0.5,"power":0.9},
                          {"type":"warmup","durationSec":60,"powerLow":null,"power":0.9,"powerHigh":0.6},
                          {"type":"cooldown","durationSec":60,"powerLow":0.5,"powerHigh":0.8},
                          {"type":"ramp","durationSec":60,"power":0.7,"powerHigh":"high"}])")
        << S{"ramp 60s 0.8-0.8", "ramp 60s 0.5-0.5", "ramp 60s 0-0.6", "ramp 60s 0.5-0.8", "ramp 60s 0.7-0"} << S{};
    // A cadence that doesn't fit is left out without a warning, and the step itself stays.
    QTest::newRow("cadence must be a positive whole number")
        << QByteArray(R"([{"type":"steady","durationSec":60,"cadence":-5},{"type":"steady","durationSec":60,"cadence":90.5},
                          {"type":"steady","durationSec":60,"cadence":90}])")
        << S{"steady 60s 0", "steady 60s 0", "steady 60s 0 rpm90"} << S{};
    // A power below nothing is held at 0, as a trainer is asked for it.
    QTest::newRow("free ride is a slope; a power below nothing is none")
        << QByteArray(R"([{"type":"freeride","durationSec":120,"slope":-3.5,"power":2,"cadence":80},
                          {"type":"steady","durationSec":60,"power":-0.5}])")
        << S{"slope 120s -3.5% rpm80", "steady 60s 0"} << S{};
}

void TrainingWorkoutReaderTest::steps()
{
    QFETCH(QByteArray, steps);
    QFETCH(QStringList, intervals);
    QFETCH(QStringList, warnings);

    QStringList written;
    const Workout workout = readJsonWorkout(withSteps(steps), &written);
    QCOMPARE(describeIntervals(workout), intervals);
    QCOMPARE(written, warnings);
    // The same steps read through the lower-level function must give the same intervals. They are
    // put into a workout only because describeIntervals() takes one.
    QCOMPARE(describeIntervals(Workout::libraryWorkout({}, {}, {}, {},
                                                       readJsonWorkoutSteps(QJsonDocument::fromJson(steps).array()))),
             intervals);
}

// In each row nothing usable remains, whether the steps are absent, of the wrong kind or all
// skipped.
void TrainingWorkoutReaderTest::emptyWorkoutWhenNoStepIsUsable_data()
{
    QTest::addColumn<QByteArray>("object");
    QTest::newRow("no steps") << QByteArray(R"({"name":"n","description":"d"})");
    QTest::newRow("empty steps") << QByteArray(R"({"name":"n","steps":[]})");
    // A single step that isn't inside an array is not taken as a list of one.
    QTest::newRow("steps no array") << QByteArray(R"({"name":"n","steps":{"type":"steady","durationSec":60}})");
    QTest::newRow("only skipped steps") << QByteArray(R"({"name":"n","steps":[{"type":"steady"},{"type":"x","durationSec":5}]})");
}

void TrainingWorkoutReaderTest::emptyWorkoutWhenNoStepIsUsable()
{
    QFETCH(QByteArray, object);
    const Workout workout = readJsonWorkout(QJsonDocument::fromJson(object).object());
    QVERIFY(workout.isEmpty());
    QVERIFY(!workout.isLibraryWorkout());
    // The name "n" given in each row is dropped as well: the result is a default workout, not a
    // named one without intervals.
    QVERIFY(workout.name().isEmpty());
    QVERIFY(workout.author().isEmpty());
}

void TrainingWorkoutReaderTest::cues_data()
{
    QTest::addColumn<QByteArray>("cues");
    QTest::addColumn<QStringList>("messages");

    // The order of the file decides between cues at the same second, so b stays before c. This
    // needs a stable sort.
    QTest::newRow("sorted by offset, ties keep their order")
        << QByteArray(R"([{"text":"a","atSec":30},{"text":"b","atSec":10},{"text":"c","atSec":10}])")
        << QStringList{"b@10+10", "c@10+10", "a@30+10"};
    // Text is trimmed, and a cue with blank or missing text is dropped. A negative or non-numeric
    // offset becomes 0, and a length that is 0 or not whole becomes the default of 10 seconds.
    // Sorting comes after this clean-up, which is why "odd", whose offset "4" is a string, lands
    // at 0 and before "zero".
    QTest::newRow("defaults and clean-up")
        << QByteArray(R"([{"text":"  early ","atSec":-3,"durationSec":5},{"text":"zero","atSec":1,"durationSec":0},
                          {"text":"   ","atSec":2},{"atSec":3},{"text":"odd","atSec":"4","durationSec":2.5},"x"])")
        << QStringList{"early@0+5", "odd@0+10", "zero@1+10"};
    QTest::newRow("cues no array") << QByteArray(R"({"text":"a"})") << QStringList{};
}

void TrainingWorkoutReaderTest::cues()
{
    QFETCH(QByteArray, cues);
    QFETCH(QStringList, messages);
    const QJsonObject step =
        QJsonDocument::fromJson("{\"type\":\"steady\",\"durationSec\":60,\"cues\":" + cues + "}").object();
    // The cues are read from the step alone, so the offsets here count from the start of the step.
    QCOMPARE(describeMessages(readJsonWorkoutCues(step)), messages);
}

void TrainingWorkoutReaderTest::headerTexts_data()
{
    QTest::addColumn<QByteArray>("members");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("tags");

    // The type name comes first, followed by the comma-separated list. Entries are trimmed and put
    // in lower case, and blank or repeated ones are dropped, so "base" and "endurance" appear once
    // each.
    QTest::newRow("tags from type and list")
        << QByteArray(R"("typeName":" Base ","tags":"Endurance, base ,, endurance")") << QString()
        << QStringList{"base", "endurance"};
    QTest::newRow("tags that are no text") << QByteArray(R"("typeName":3,"tags":["a"])") << QString() << QStringList{};
    // Only the doubled signs ** and __ are removed; a single star or underscore stays.
    QTest::newRow("emphasis removed") << QByteArray(R"("description":"**Hard** __day__ *a_b*")")
                                      << QStringLiteral("Hard day *a_b*") << QStringList{};
    // The pair goes and the odd star is left.
    QTest::newRow("three stars") << QByteArray(R"("description":"***")") << QStringLiteral("*") << QStringList{};
    QTest::newRow("summary when no description")
        << QByteArray(R"("description":"","summary":"**Easy**")") << QStringLiteral("Easy") << QStringList{};
    // One blank is not an empty description, so the summary isn't used and the blank isn't trimmed
    // away.
    QTest::newRow("a blank description stays")
        << QByteArray(R"("description":" ","summary":"unused")") << QStringLiteral(" ") << QStringList{};
}

void TrainingWorkoutReaderTest::headerTexts()
{
    QFETCH(QByteArray, members);
    QFETCH(QString, description);
    QFETCH(QStringList, tags);
    // The members are pasted into the middle of an object, so a row gives them without braces and
    // without a comma at either end.
    const Workout workout = readJsonWorkout(QJsonDocument::fromJson(
        "{\"name\":\" spaced \"," + members + ",\"steps\":[{\"type\":\"steady\",\"durationSec\":60}]}").object());
    QCOMPARE(workout.description(), description);
    QCOMPARE(tagList(workout), tags);
    // Unlike the tags, the name keeps the blanks around it.
    QCOMPARE(workout.name(), QStringLiteral(" spaced "));
}

void TrainingWorkoutReaderTest::warningsAreAppendedInStepOrder()
{
    const QJsonObject object = withSteps(R"([{"type":"odd","durationSec":5},{"type":"steady","durationSec":5},
                                             {"type":"intervals"}])");
    // The reader adds to the caller's list and must not clear it, so a line that is already there
    // stays in front.
    QStringList warnings{"earlier line"};
    const Workout withList = readJsonWorkout(object, &warnings);
    QCOMPARE(warnings, QStringList({"earlier line", "step 1: unknown type \"odd\" -- skipped",
                                    "step 3 (intervals): bad repeat or durations -- skipped"}));
    // Without a list the warnings have nowhere to go, but the same steps must be skipped and the
    // same ones kept.
    const Workout withoutList = readJsonWorkout(object);
    QCOMPARE(describeIntervals(withoutList), describeIntervals(withList));
    QCOMPARE(withoutList.name(), withList.name());
}

void TrainingWorkoutReaderTest::targetsBeyondAnyRiderAreHeld_data()
{
    QTest::addColumn<QByteArray>("steps");
    QTest::addColumn<QStringList>("intervals");
    // The kinds of target held, each logged once.
    QTest::addColumn<int>("refused");

    using S = QStringList;
    // High but possible values pass unchanged: 3.5 times the FTP and a cadence of 256 log nothing.
    QTest::newRow("a sprint far above the FTP, at the highest cadence")
        << QByteArray(R"([{"type":"steady","durationSec":10,"power":3.5,"cadence":256}])") << S{"steady 10s 3.5 rpm256"}
        << 0;
    QTest::newRow("a share no number of watts holds")
        << QByteArray(R"([{"type":"steady","durationSec":10,"power":1e308}])") << S{"steady 10s 81.92"} << 1;
    // The two ends are treated differently: a power below 0 becomes 0 silently, while one above
    // the upper limit is held at 81.92 and logged. Hence one refusal and not two.
    QTest::newRow("a ramp from below nothing to beyond any rider")
        << QByteArray(R"([{"type":"warmup","durationSec":60,"powerLow":-1e308,"powerHigh":100}])")
        << S{"ramp 60s 0-81.92"} << 1;
    QTest::newRow("a slope no road has")
        << QByteArray(R"([{"type":"freeride","durationSec":60,"slope":-1e308}])") << S{"slope 60s -200%"} << 1;
    // The two refusals are the power and the cadence of the first half. The power is held at its
    // limit, but the cadence of 300 is dropped and not lowered to 256. The negative power of the
    // second half isn't counted.
    QTest::newRow("an interval set of every kind")
        << QByteArray(R"([{"type":"intervals","repeat":1,"on":{"durationSec":30,"power":1e308,"cadence":300},
                           "off":{"durationSec":30,"power":-0.5}}])")
        << S{"steady 30s 81.92", "steady 30s 0"} << 2;
}

void TrainingWorkoutReaderTest::targetsBeyondAnyRiderAreHeld()
{
    QFETCH(QByteArray, steps);
    QFETCH(QStringList, intervals);
    QFETCH(int, refused);
    // Each kind of refusal is logged once, so without this reset a kind that an earlier row has
    // already logged would be missing from the count.
    velorin::util::detail::resetRefusedOnce();
    // The capture has to be in place before the workout is read, as the refusals are logged during
    // reading.
    LogCapture logs;
    QStringList warnings;
    QCOMPARE(describeIntervals(readJsonWorkout(withSteps(steps), &warnings)), intervals);
    QCOMPARE(logs.count(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("Refused workout")), refused);
    // A held target is no skipped step.
    QCOMPARE(warnings, QStringList());
}

QTEST_GUILESS_MAIN(TrainingWorkoutReaderTest)
#include "tst_trainingworkoutreader.moc"
