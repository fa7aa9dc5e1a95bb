/*
 * Tests how a workout and its intervals turn elapsed time and a rider's FTP into target watts, and
 * how messages, tags and equality behave. Qt Test runs each private slot as a test; a slot with a
 * _data twin runs once per row the twin adds and reads that row's columns by name with QFETCH, so
 * column names and types must match on both sides. The helpers in the unnamed namespace build
 * durations and workouts with fixed texts, and the equality rows lean on those texts. No state is
 * shared between tests: each builds its own values.
 */
#include "model/workout.h"

#include <QTest>

#include <limits>

using velorin::model::Interval;
using velorin::model::Workout;
using velorin::model::WorkoutMessage;
namespace ut = velorin::util::time;

namespace {

// Negative seconds stay negative, which the row that starts before a ramp needs. The cast cuts off
// whatever is smaller than one tick.
ut::DurationType secondsOf(double s)
{
    // The product is formed as a double before the cast, so parts of a second survive; casting s
    // first would turn 0.5 s into 0.
    return ut::durationFromTicks(std::int64_t(s * ut::ticksPerSecond));
}

// The name "w" and author "a" are what the equality rows compare against, so changing them here
// means changing them there. With no messages given, the workout takes those of its intervals.
Workout workoutOf(QList<Interval> intervals, QList<WorkoutMessage> messages = {})
{
    return Workout::ownWorkout("w", "d", "a", {}, std::move(intervals), std::move(messages));
}

} // namespace

// Qt Test finds the tests through the meta-object. As the class is declared in a .cpp file, its
// moc output has to be included at the end of the same file, or the program does not link.
class WorkoutTest : public QObject {
    Q_OBJECT

private slots:
    void intervalEffort_data();
    void intervalEffort();
    void slopeEffortCarriesSlopeAndCadence();
    void workoutEffortByElapsedTime_data();
    void workoutEffortByElapsedTime();
    void maximumTargetPower();
    void defaultWorkoutIsEmpty();
    void intervalMessagesPlacedInWorkoutTime();
    void messagesCutByNextMessage_data();
    void messagesCutByNextMessage();
    void givenMessagesReplaceIntervalMessages();
    void tagsAreUniqueAndOrdered();
    void tagsAreBoundToWhatThePagesShow_data();
    void tagsAreBoundToWhatThePagesShow();
    void equality_data();
    void equality();
    void copiesReplaceOnlyTheirField();
};

void WorkoutTest::intervalEffort_data()
{
    QTest::addColumn<Interval>("interval");
    QTest::addColumn<double>("elapsedSeconds");
    QTest::addColumn<int>("ftp");
    QTest::addColumn<double>("watts");

    // 100 s from 0.5 to 1.0, where the 1 marks shares of FTP and the last 0 means no cadence. At
    // an FTP of 200 that is 100 W rising to 200 W, one watt a second.
    const Interval ramp = Interval::ramp(100, 0.5, 1.0, 1, 0);
    QTest::newRow("ramp start") << ramp << 0.0 << 200 << 100.0;
    QTest::newRow("ramp middle") << ramp << 50.0 << 200 << 150.0;
    QTest::newRow("ramp end") << ramp << 100.0 << 200 << 200.0;
    QTest::newRow("ramp holds its end") << ramp << 150.0 << 200 << 200.0;
    // Only the end of a ramp is held. Before the start the line is carried on backwards: 100 W
    // less 10 s at 1 W a second gives 90 W.
    QTest::newRow("ramp before its start runs on") << ramp << -10.0 << 200 << 90.0;
    // Halfway from 0.75 down to 0.25 is 0.5, and 0.5 of 200 is 100 W.
    QTest::newRow("ramp down") << Interval::ramp(60, 0.75, 0.25, 1, 0) << 30.0 << 200 << 100.0;
    // With the flag at 0 the ends are watts, so halfway between 100 and 200 is 150 W whatever the
    // FTP; 999 would show at once if it were multiplied in.
    QTest::newRow("ramp in watts ignores ftp") << Interval::ramp(10, 100, 200, 0, 0) << 5.0 << 999 << 150.0;
    // 0.5 of 301 is 150.5, which becomes 151.
    QTest::newRow("steady rounds half away from zero") << Interval::steadyPower(60, 0.5, 1, 0) << 0.0 << 301 << 151.0;
    QTest::newRow("steady rounds down below half") << Interval::steadyPower(60, 0.5, 1, 0) << 0.0 << 299 << 150.0;
    QTest::newRow("steady watts") << Interval::steadyPower(60, 150.5, 0, 0) << 10.0 << 250 << 151.0;
    QTest::newRow("steady past its end") << Interval::steadyPower(60, 1.0, 1, 0) << 600.0 << 250 << 250.0;
    // A ramp without length has no slope to compute, and dividing by its duration would give no
    // usable number. It counts as its start value at 0 s and as its end value at any later time.
    QTest::newRow("zero-length ramp at its start") << Interval::ramp(0, 0.5, 1.0, 1, 0) << 0.0 << 200 << 100.0;
    QTest::newRow("zero-length ramp afterwards") << Interval::ramp(0, 0.5, 1.0, 1, 0) << 1.0 << 200 << 200.0;
    // No rider is asked for more than the program takes from any power meter.
    QTest::newRow("at the highest target") << Interval::steadyPower(60, 2048, 0, 0) << 0.0 << 200 << 2048.0;
    QTest::newRow("watts beyond any rider") << Interval::steadyPower(60, 5000, 0, 0) << 0.0 << 200 << 2048.0;
    // 3.0 times 700 is 2100 W, so the limit applies to the watts after the FTP is multiplied in,
    // not to the share.
    QTest::newRow("a share of a high ftp beyond any rider")
        << Interval::steadyPower(60, 3.0, 1, 0) << 0.0 << 700 << 2048.0;
    // 1e308 times 250 is more than a double can hold and becomes infinity. The limit must take
    // hold before any conversion to an integer type, which is undefined for such a value.
    QTest::newRow("a share beyond a double's watts") << Interval::steadyPower(60, 1e308, 1, 0) << 0.0 << 250 << 2048.0;
    // Halfway the share is 10.5, which makes 2100 W. The start, at 200 W, is well within the
    // limit, so it is the value at this moment that is capped.
    QTest::newRow("a ramp up beyond any rider") << Interval::ramp(100, 1.0, 20.0, 1, 0) << 50.0 << 200 << 2048.0;
}

void WorkoutTest::intervalEffort()
{
    QFETCH(Interval, interval);
    QFETCH(double, elapsedSeconds);
    QFETCH(int, ftp);
    QFETCH(double, watts);

    const Interval::Effort effort = interval.effortAt(secondsOf(elapsedSeconds), ftp);
    QCOMPARE(effort.isSlope, 0);
    // QCOMPARE allows doubles only a tiny relative difference, so an unrounded 150.5 does not pass
    // for 151.
    QCOMPARE(effort.value, watts);
}

void WorkoutTest::slopeEffortCarriesSlopeAndCadence()
{
    const Interval hill = Interval::slopeInterval(120, 3.5, 85);
    // The parentheses around the Effort are needed: the preprocessor would otherwise split the
    // macro's arguments at the commas inside the braces.
    QCOMPARE(hill.effortAt(secondsOf(10), 250), (Interval::Effort{1, 3.5, 85}));
    QCOMPARE(hill.powerRelativeToFtp(), 0);
    QCOMPARE(Interval::steadyPower(60, 1.0, 1, 90).effortAt({}, 200), (Interval::Effort{0, 200.0, 90}));
    QVERIFY(hill.hasCadence());
    // A cadence of 0 means that none is asked for.
    QVERIFY(!Interval::slopeInterval(120, 3.5, 0).hasCadence());
}

// The rows belong to the workout built in the test body, ridden at an FTP of 200. Its intervals
// start at 0, 60, 60 and 120 s and it ends at 180 s.
void WorkoutTest::workoutEffortByElapsedTime_data()
{
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<double>("watts");

    // 60 s at 100 W, a zero-length step at 999 W, 60 s of hill, 60 s ramp 0.5 -> 1.0 of 200 W.
    QTest::newRow("start") << qint64(0) << 100.0;
    QTest::newRow("just before the first end") << qint64(59'999) << 100.0;
    // An interval covers its start but not its end. At 60 s the first is over, and the zero-length
    // one starts and ends there, so it never gets a turn; if it did, 999 W would show.
    QTest::newRow("the end belongs to the next interval, zero-length skipped") << qint64(60'000) << 160.0;
    // An interval reports a hill as a slope, while the workout answers in watts and puts 0.8 times
    // the FTP in its place: 160 W.
    QTest::newRow("hill is 80 % of ftp") << qint64(90'000) << 160.0;
    QTest::newRow("ramp start") << qint64(120'000) << 100.0;
    QTest::newRow("ramp middle") << qint64(150'000) << 150.0;
    QTest::newRow("past the end stays in the last interval") << qint64(500'000) << 200.0;
    // So many milliseconds do not fit into 64 bits once converted to a finer unit. An overflow
    // there could turn the time negative and pick the first interval instead of the last.
    QTest::newRow("far past the end") << std::numeric_limits<qint64>::max() << 200.0;
}

void WorkoutTest::workoutEffortByElapsedTime()
{
    QFETCH(qint64, elapsedMs);
    QFETCH(double, watts);

    const Workout workout = workoutOf({Interval::steadyPower(60, 100, 0, 0), Interval::steadyPower(0, 999, 0, 0),
                                       Interval::slopeInterval(60, 4.0, 0), Interval::ramp(60, 0.5, 1.0, 1, 0)});
    QCOMPARE(workout.duration(), qint64(180));
    QCOMPARE(workout.effortAt(elapsedMs, 200), watts);
}

void WorkoutTest::maximumTargetPower()
{
    // The ramp's higher end, 1.2 times 200, gives 240 W and beats the steady 220 W. The slope of
    // 20.0 adds nothing to the maximum, although riding it counts as 160 W.
    const Workout workout = workoutOf({Interval::ramp(60, 0.5, 1.2, 1, 0), Interval::slopeInterval(60, 20.0, 0),
                                       Interval::steadyPower(30, 1.1, 1, 0)});
    QCOMPARE(workout.maximumTargetPower(200), 240.0);
    QCOMPARE(workoutOf({Interval::slopeInterval(60, 20.0, 0)}).maximumTargetPower(200), 0.0);
    // A share no trainer can give is the highest target the pages scale their pictures by.
    QCOMPARE(workoutOf({Interval::steadyPower(60, 0.5, 1, 0), Interval::ramp(60, 1.0, 1e308, 1, 0)})
                 .maximumTargetPower(200),
             2048.0);
}

// Past the end a workout stays in its last interval, but here there is none to stay in, so the
// effort is 0 W at any time.
void WorkoutTest::defaultWorkoutIsEmpty()
{
    const Workout workout;
    QVERIFY(workout.isEmpty());
    QCOMPARE(workout.duration(), qint64(0));
    QCOMPARE(workout.effortAt(0, 250), 0.0);
    QCOMPARE(workout.effortAt(100'000, 250), 0.0);
    QCOMPARE(workout.maximumTargetPower(250), 0.0);
    QVERIFY(!workout.isLibraryWorkout());
    // Texts alone do not make a workout.
    QVERIFY(Workout::libraryWorkout("n", "d", "a", {"t"}, {}).isEmpty());
}

void WorkoutTest::intervalMessagesPlacedInWorkoutTime()
{
    const Workout workout = workoutOf({Interval::steadyPower(60, 1.0, 1, 0, {{10, 10, "first"}}),
                                       Interval::steadyPower(120, 1.0, 1, 0, {{5, 10, "second"}})});
    // A message's offset counts from the start of its own interval. The second interval starts at
    // 60 s, so its offset of 5 becomes 65.
    const QList<WorkoutMessage> expected{{10, 10, "first"}, {65, 10, "second"}};
    QCOMPARE(workout.messages(), expected);
    QCOMPARE(workout.duration(), qint64(180));
}

// A message lasts until its own end or the start of the next in the list, whichever comes first,
// and never less than 0 s. With offsets 0 and 20, a length of 30 is cut to 20. Hidden messages
// stay in the list with length 0.
void WorkoutTest::messagesCutByNextMessage_data()
{
    QTest::addColumn<QList<WorkoutMessage>>("given");
    QTest::addColumn<QList<WorkoutMessage>>("expected");

    QTest::newRow("overlap cut, last kept")
        << QList<WorkoutMessage>{{0, 30, "a"}, {20, 10, "b"}} << QList<WorkoutMessage>{{0, 20, "a"}, {20, 10, "b"}};
    QTest::newRow("no overlap untouched")
        << QList<WorkoutMessage>{{0, 5, "a"}, {20, 10, "b"}} << QList<WorkoutMessage>{{0, 5, "a"}, {20, 10, "b"}};
    QTest::newRow("same offset hides the first")
        << QList<WorkoutMessage>{{20, 5, "a"}, {20, 10, "b"}} << QList<WorkoutMessage>{{20, 0, "a"}, {20, 10, "b"}};
    // The next start less this one is 20 - 50 = -30, which is raised to 0.
    QTest::newRow("out of order is not reordered and never negative")
        << QList<WorkoutMessage>{{50, 10, "late"}, {20, 10, "early"}}
        << QList<WorkoutMessage>{{50, 0, "late"}, {20, 10, "early"}};
}

void WorkoutTest::messagesCutByNextMessage()
{
    QFETCH(QList<WorkoutMessage>, given);
    QFETCH(QList<WorkoutMessage>, expected);
    QCOMPARE(workoutOf({Interval::steadyPower(600, 1.0, 1, 0)}, given).messages(), expected);
}

// Messages given to the workout take the place of all interval messages instead of being merged
// with them. The duration still comes from the intervals alone: 60 + 90 = 150 s.
void WorkoutTest::givenMessagesReplaceIntervalMessages()
{
    const Workout workout = workoutOf({Interval::steadyPower(60, 1.0, 1, 0, {{10, 10, "ignored"}}),
                                       Interval::ramp(90, 1.0, 0.5, 1, 0)},
                                      {{0, 10, "course text"}});
    QCOMPARE(workout.messages(), (QList<WorkoutMessage>{{0, 10, "course text"}}));
    QCOMPARE(workout.duration(), qint64(150));
}

void WorkoutTest::tagsAreUniqueAndOrdered()
{
    const Workout workout = Workout::ownWorkout("n", "", "", {"b", "A", "b", "a"}, {Interval::steadyPower(1, 1, 1, 0)});
    // The copy keeps the order in which tags() runs, so this checks order as well as content.
    // Upper and lower case are different tags, and "A" sorts before "a".
    QCOMPARE(QStringList(workout.tags().begin(), workout.tags().end()), (QStringList{"A", "a", "b"}));
    QVERIFY(workout.hasTag("A"));
    QVERIFY(!workout.hasTag("B"));
}

void WorkoutTest::tagsAreBoundToWhatThePagesShow_data()
{
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QStringList>("kept");

    QTest::newRow("a few words") << QStringList{"FTP", "Sweet spot", "Base"} << QStringList{"Base", "FTP", "Sweet spot"};
    // A tag that is too long is dropped whole, not shortened.
    QTest::newRow("a tag of a file's 10,000 characters")
        << QStringList{"Base", QString(10000, QLatin1Char('W')), "FTP"} << QStringList{"Base", "FTP"};
    QStringList many;
    // Padding to three digits makes the sorted order equal the given order; unpadded, "tag 10"
    // would sort before "tag 2". The first mostTags entries are therefore also the expected result
    // after sorting.
    for (int i = 0; i < 200; ++i)
        many.append(QStringLiteral("tag %1").arg(i, 3, 10, QLatin1Char('0')));
    // A file's first tags are the ones it means most.
    QTest::newRow("200 tags") << many << many.mid(0, int(Workout::mostTags));
}

// Every workout's tags become one menu on the workouts page; hundreds of them, or one of a
// page's length, kept the page from answering for seconds.
void WorkoutTest::tagsAreBoundToWhatThePagesShow()
{
    QFETCH(QStringList, tags);
    QFETCH(QStringList, kept);
    const Workout workout = Workout::ownWorkout("n", "", "", tags, {Interval::steadyPower(1, 1, 1, 0)});
    QCOMPARE(QStringList(workout.tags().begin(), workout.tags().end()), kept);
}

// Each row is compared with the reference workout in the test body, so a row meant to differ
// should differ from it in one respect only.
void WorkoutTest::equality_data()
{
    QTest::addColumn<Workout>("other");
    QTest::addColumn<bool>("equal");

    const Interval second = Interval::ramp(30, 0.0, 1.0, 1, 0);
    QTest::newRow("tags, messages, cadence and flag take no part")
        << Workout("w", "d", "a", {"x"}, true, {Interval::steadyPower(60, 0.8, 1, 60, {{1, 2, "m"}}), second},
                   {{0, 1, "hello"}})
        << true;
    // Together with the next row this brackets the tolerance: a relative difference of 1e-13 is
    // still equal, 1e-9 no longer is.
    QTest::newRow("power within 1e-13 relative")
        << workoutOf({Interval::steadyPower(60, 0.8 * (1 + 1e-13), 1, 90), second}) << true;
    QTest::newRow("power off by 1e-9 relative")
        << workoutOf({Interval::steadyPower(60, 0.8 * (1 + 1e-9), 1, 90), second}) << false;
    // A relative tolerance around zero has no width, so even 1e-300 differs from 0.
    QTest::newRow("zero equals only zero")
        << workoutOf({Interval::steadyPower(60, 0.8, 1, 90), Interval::ramp(30, 1e-300, 1.0, 1, 0)}) << false;
    QTest::newRow("watts instead of ftp") << workoutOf({Interval::steadyPower(60, 0.8, 0, 90), second}) << false;
    QTest::newRow("other duration") << workoutOf({Interval::steadyPower(61, 0.8, 1, 90), second}) << false;
    // Both ask for the same watts throughout, yet the kind of interval counts too.
    QTest::newRow("steady is no flat ramp") << workoutOf({Interval::ramp(60, 0.8, 0.8, 1, 90), second}) << false;
    QTest::newRow("fewer intervals") << workoutOf({Interval::steadyPower(60, 0.8, 1, 90)}) << false;
    QTest::newRow("other name") << workoutOf({Interval::steadyPower(60, 0.8, 1, 90), second}).withName("v") << false;
    QTest::newRow("other author")
        << Workout::ownWorkout("w", "d", "b", {}, {Interval::steadyPower(60, 0.8, 1, 90), second}) << false;
}

void WorkoutTest::equality()
{
    QFETCH(Workout, other);
    QFETCH(bool, equal);
    const Workout reference = workoutOf({Interval::steadyPower(60, 0.8, 1, 90), Interval::ramp(30, 0.0, 1.0, 1, 0)});
    QCOMPARE(reference == other, equal);
    // Checked apart from ==, so that the two operators cannot drift into disagreeing.
    QCOMPARE(reference != other, !equal);
}

void WorkoutTest::copiesReplaceOnlyTheirField()
{
    const Workout original = Workout::ownWorkout("", "desc", "me", {"t"}, {Interval::steadyPower(60, 1.0, 1, 0, {{5, 10, "go"}})});
    const Workout named = original.withName("Sweet spot");
    QCOMPARE(named.name(), QStringLiteral("Sweet spot"));
    QCOMPARE(named.description(), original.description());
    QCOMPARE(named.messages(), original.messages());
    QCOMPARE(named.duration(), qint64(60));
    QVERIFY(!named.isLibraryWorkout());
    QVERIFY(original.asLibraryWorkout().isLibraryWorkout());
    // Equality ignores the library flag, which is why the line before has to check the flag by
    // itself.
    QCOMPARE(original.asLibraryWorkout(), original);

    const Interval interval = Interval::ramp(30, 0.5, 1.0, 1, 80);
    const Interval withText = interval.withMessages({{1, 2, "x"}});
    QCOMPARE(withText.messages().size(), 1);
    QCOMPARE(withText.cadence(), 80);
    // Messages take no part in comparing intervals, so this holds although only one of them has a
    // text; the size check above is what proves the text arrived.
    QCOMPARE(withText, interval);
}

// Starts the tests with a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(WorkoutTest)
#include "tst_workout.moc"
