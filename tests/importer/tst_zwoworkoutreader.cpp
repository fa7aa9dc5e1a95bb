/*
 * Feeds ZWO documents held in memory to readZwoWorkout and compares the resulting Workout with
 * hand-built intervals, messages and header texts. The rows cover how attributes turn into power,
 * duration and cadence, how repeats unroll, and what remains of broken or absurd input. Each test
 * starts with warnings set to fail it, so one that provokes a warning has to announce it before it
 * reads. A test thus fixes not just the result but also whether the reader speaks up about it.
 */
#include "core/refusedvalues.h"
#include "importer/zwoworkoutreader.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QTest>

using velorin::importer::readZwoWorkout;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::model::WorkoutMessage;
using velorin::test::describeIntervals;
using velorin::test::LogCapture;

namespace {

Workout read(const QByteArray& document)
{
    // QBuffer works on a modifiable array by pointer, hence the local copy, which lives until the
    // reader has returned.
    QByteArray bytes = document;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readZwoWorkout(buffer);
}

QByteArray inWorkout(const QByteArray& intervals)
{
    return "<workout_file><name>w</name><workout>" + intervals + "</workout></workout_file>";
}

// The cadence given here has no effect on comparisons between intervals; see the separate column
// in intervals_data().
Interval steady(std::int64_t seconds, double power, int cadence = 0)
{
    return Interval::steadyPower(seconds, power, 1, cadence);
}

Interval ramp(std::int64_t seconds, double from, double to, int cadence = 0)
{
    return Interval::ramp(seconds, from, to, 1, cadence);
}

} // namespace

class ZwoWorkoutReaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void intervals_data();
    void intervals();
    void headerTexts();
    void textEventsBecomeMessages();
    void malformedFilesKeepWhatWasRead_data();
    void malformedFilesKeepWhatWasRead();
    void endlessRepeatsAreBounded();
    void whatNoRiderRidesIsHeld_data();
    void whatNoRiderRidesIsHeld();
};

// Qt Test calls this before each test function and each data row, and drops the patterns
// afterwards, so it has to be set anew every time. A message announced with ignoreMessage is
// swallowed before this check, which lets the tests of bad input expect their own warning while a
// second, unannounced one still fails them.
void ZwoWorkoutReaderTest::init()
{
    // A well-formed file reads without a word in the log.
    QTest::failOnWarning(QRegularExpression(".*"));
}

void ZwoWorkoutReaderTest::intervals_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QList<Interval>>("expected");
    // Cadences need a column of their own because interval equality leaves them out: the expected
    // ramp below is built with cadence 0 and still equals the one read with 85.
    QTest::addColumn<QList<int>>("cadences");

    using L = QList<Interval>;
    using C = QList<int>;
    QTest::newRow("no workout_file") << QByteArray("<workout><SteadyState Duration=\"60\" Power=\"1\"/></workout>")
                                     << L{} << C{};
    QTest::newRow("warm-up and cool-down ramps")
        << inWorkout("<Warmup Duration=\"600\" PowerLow=\"0.25\" PowerHigh=\"0.75\" Cadence=\"85\"/>"
                     "<Cooldown Duration=\"300\" PowerLow=\"0.75\" PowerHigh=\"0.25\"/>")
        << L{ramp(600, 0.25, 0.75), ramp(300, 0.75, 0.25)} << C{85, 0};
    // Power fills both ends only when neither bound is given. In the second ramp PowerLow is
    // there, so Power 0.9 is ignored and the missing high end becomes 0, giving 0.6 to 0.0. An
    // empty bound counts as missing, so the third runs from 0.0 to 0.7.
    QTest::newRow("ramp from Power alone, or one bound with the other 0")
        << inWorkout("<Ramp Duration=\"60\" Power=\"0.6\"/><Ramp Duration=\"60\" PowerLow=\"0.6\" Power=\"0.9\"/>"
                     "<Ramp Duration=\"60\" PowerHigh=\"0.7\" PowerLow=\"\"/>")
        << L{ramp(60, 0.6, 0.6), ramp(60, 0.6, 0.0), ramp(60, 0.0, 0.7)} << C{0, 0, 0};
    QTest::newRow("steady state with both bounds is a ramp")
        << inWorkout("<SteadyState Duration=\"120\" PowerLow=\"0.5\" PowerHigh=\"0.7\" Power=\"0.6\"/>")
        << L{ramp(120, 0.5, 0.7)} << C{0};
    // Power wins over a single bound, so the first gives 0.88 and not 0.5. Without Power the one
    // bound present is used, and with nothing at all the power is 0. The empty PowerHigh must
    // count as missing, or the third element would have both bounds and turn into a ramp.
    QTest::newRow("steady state power, then the given bound")
        << inWorkout("<SteadyState Duration=\"60\" Power=\"0.88\" PowerLow=\"0.5\" Cadence=\"95\"/>"
                     "<SteadyState Duration=\"60\" PowerHigh=\"0.7\"/>"
                     "<SteadyState Duration=\"60\" PowerLow=\"0.4\" PowerHigh=\"\"/>"
                     "<SteadyState Duration=\"60\"/>")
        << L{steady(60, 0.88), steady(60, 0.7), steady(60, 0.4), steady(60, 0.0)} << C{95, 0, 0, 0};
    QTest::newRow("free ride is a flat slope")
        << inWorkout("<FreeRide Duration=\"600\" Cadence=\"80\"/>") << L{Interval::slopeInterval(600, 0.0, 0)}
        << C{80};
    QTest::newRow("intervals set")
        << inWorkout("<IntervalsT Repeat=\"4\" OnDuration=\"60\" OffDuration=\"30\" OnPower=\"1.2\" OffPower=\"0.5\""
                     " Cadence=\"100\" CadenceResting=\"70\"/>")
        << L{steady(60, 1.2), steady(30, 0.5), steady(60, 1.2), steady(30, 0.5),
             steady(60, 1.2), steady(30, 0.5), steady(60, 1.2), steady(30, 0.5)}
        << C{100, 70, 100, 70, 100, 70, 100, 70};
    // A set that yields no interval takes its text event with it, and reading goes on with the
    // next element.
    QTest::newRow("intervals set without repeats")
        << inWorkout("<IntervalsT Repeat=\"0\" OnDuration=\"60\" OffDuration=\"60\" OnPower=\"1.2\" OffPower=\"0.5\">"
                     "<textevent timeoffset=\"5\" message=\"dropped\"/></IntervalsT>"
                     "<SteadyState Duration=\"10\" Power=\"1\"/>")
        << L{steady(10, 1.0)} << C{0};
    // Unlike a steady state of no length, which is dropped, both halves of a set stay in, with -5
    // raised to 0, so the on and off intervals keep alternating.
    QTest::newRow("intervals set keeps zero-length halves")
        << inWorkout("<IntervalsT Repeat=\"1\" OnDuration=\"0\" OffDuration=\"-5\" OnPower=\"1.2\" OffPower=\"0.5\"/>")
        << L{steady(0, 1.2), steady(0, 0.5)} << C{0, 0};
    // 90.9 is cut to 90, not rounded to 91. The next five give no usable length and vanish without
    // a warning, even 1e300. The last shows that blanks around a number are accepted, while an
    // infinite power and a cadence with trailing letters fall back to 0 and leave the interval in
    // place.
    QTest::newRow("fractional duration cut, empty or bad duration dropped")
        << inWorkout("<SteadyState Duration=\"90.9\" Power=\"0.7\"/><SteadyState Duration=\"0\" Power=\"0.7\"/>"
                     "<SteadyState Duration=\"soon\" Power=\"0.7\"/><SteadyState Duration=\"-30\" Power=\"0.7\"/>"
                     "<SteadyState Duration=\"nan\" Power=\"0.7\"/><SteadyState Duration=\"1e300\" Power=\"0.7\"/>"
                     "<SteadyState Duration=\" 30 \" Power=\"inf\" Cadence=\"9x\"/>")
        << L{steady(90, 0.7), steady(30, 0.0)} << C{0, 0};
    QTest::newRow("names in any case")
        << QByteArray("<WORKOUT_FILE><Workout><steadystate DURATION=\"60\" pOwEr=\"0.5\" CADENCE=\"90\"/>"
                      "<COOLDOWN duration=\"60\" powerlow=\"0.5\" POWERHIGH=\"0.3\"/></Workout></WORKOUT_FILE>")
        << L{steady(60, 0.5), ramp(60, 0.5, 0.3)} << C{90, 0};
    QTest::newRow("repeat block")
        << inWorkout("<Repeat repetitions=\"3\"><SteadyState Duration=\"60\" Power=\"1\"/>"
                     "<SteadyState Duration=\"30\" Power=\"0.5\"/></Repeat><FreeRide Duration=\"5\"/>")
        << L{steady(60, 1), steady(30, 0.5), steady(60, 1), steady(30, 0.5), steady(60, 1), steady(30, 0.5),
             Interval::slopeInterval(5, 0, 0)}
        << C{0, 0, 0, 0, 0, 0, 0};
    // One outer pass gives the ramp and two steady intervals, three in all, and two passes give
    // six. The inner block is unrolled within each outer pass, so the ramp comes back between the
    // pairs.
    QTest::newRow("nested repeats multiply")
        << inWorkout("<Repeat repetitions=\"2\"><Ramp Duration=\"10\" Power=\"0.5\"/>"
                     "<repeat REPETITIONS=\"2\"><SteadyState Duration=\"20\" Power=\"1\"/></repeat></Repeat>")
        << L{ramp(10, 0.5, 0.5), steady(20, 1), steady(20, 1), ramp(10, 0.5, 0.5), steady(20, 1), steady(20, 1)}
        << C{0, 0, 0, 0, 0, 0};
    // Zero, a negative number and a missing attribute all mean no passes, so the body is dropped;
    // a missing count is not taken as one.
    QTest::newRow("repeat of zero or garbage")
        << inWorkout("<Repeat repetitions=\"0\"><SteadyState Duration=\"60\" Power=\"1\"/></Repeat>"
                     "<Repeat repetitions=\"-2\"><SteadyState Duration=\"60\" Power=\"1\"/></Repeat>"
                     "<Repeat><SteadyState Duration=\"60\" Power=\"1\"/></Repeat>")
        << L{} << C{};
    // An unknown element adds nothing itself but is not skipped as a whole: the steady state
    // inside Bar is still read.
    QTest::newRow("unknown elements passed over")
        << inWorkout("<MaxEffort Duration=\"20\"/><SteadyState Duration=\"60\" Power=\"0.8\"><Foo/></SteadyState>"
                     "<!-- note --><Bar>text<SteadyState Duration=\"30\" Power=\"0.4\"/></Bar>")
        << L{steady(60, 0.8), steady(30, 0.4)} << C{0, 0};
    QTest::newRow("interval after the end of workout still read")
        << QByteArray("<workout_file><workout><SteadyState Duration=\"60\" Power=\"0.8\"/></workout>"
                      "<SteadyState Duration=\"30\" Power=\"0.4\"/></workout_file>")
        << L{steady(60, 0.8), steady(30, 0.4)} << C{0, 0};
    // Elements are matched by local name, so the prefix makes no difference.
    QTest::newRow("namespaced document")
        << QByteArray("<?xml version=\"1.0\"?><z:workout_file xmlns:z=\"urn:z\"><z:workout>"
                      "<z:SteadyState Duration=\"60\" Power=\"0.8\"/></z:workout></z:workout_file>")
        << L{steady(60, 0.8)} << C{0};
}

void ZwoWorkoutReaderTest::intervals()
{
    QFETCH(QByteArray, document);
    QFETCH(QList<Interval>, expected);
    QFETCH(QList<int>, cadences);

    const Workout workout = read(document);
    QCOMPARE(workout.intervals(), expected);
    QList<int> readCadences;
    std::int64_t total = 0;
    for (const Interval& interval : workout.intervals()) {
        readCadences.append(interval.cadence());
        total += interval.duration();
        // A slope has no power to relate to the FTP and reports 0, while the other kinds read here
        // report 1, their powers being shares of it.
        QCOMPARE(interval.powerRelativeToFtp(), interval.type() == Interval::SLOPE ? 0 : 1);
    }
    QCOMPARE(readCadences, cadences);
    QCOMPARE(workout.duration(), total);
    QCOMPARE(workout.isEmpty(), expected.isEmpty());
    QVERIFY(!workout.isLibraryWorkout());
}

void ZwoWorkoutReaderTest::headerTexts()
{
    const Workout workout = read("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<workout_file>\n"
                                 "  <author>Coach &amp; Co</author>\n"
                                 "  <Name>Over-unders</Name>\n"
                                 "  <description>Sweet spot with surges</description>\n"
                                 "  <tags><tag name=\"Threshold\"/><TAG NAME=\"ftp\"/><tag/><tag name=\"Threshold\"/></tags>\n"
                                 "  <sportType>bike</sportType>\n"
                                 "  <workout><SteadyState Duration=\"60\" Power=\"0.9\"/></workout>\n"
                                 "  <tags><tag name=\"late\"/></tags>\n"
                                 "  <name>ignored after the workout</name>\n"
                                 "</workout_file>\n");
    // The name after the workout does not replace the first one, although an interval in that
    // position is still read.
    QCOMPARE(workout.name(), QStringLiteral("Over-unders"));
    QCOMPARE(workout.description(), QStringLiteral("Sweet spot with surges"));
    QCOMPARE(workout.author(), QStringLiteral("Coach & Co"));
    // The tags come back sorted by character code and without duplicates: Threshold appears once,
    // ahead of ftp, and the tag without a name is kept as an empty string. The tag that follows
    // the workout is not taken.
    QCOMPARE(QStringList(workout.tags().begin(), workout.tags().end()), (QStringList{"", "Threshold", "ftp"}));
    QCOMPARE(workout.duration(), qint64(60));
}

void ZwoWorkoutReaderTest::textEventsBecomeMessages()
{
    const Workout workout = read(inWorkout(
        "<SteadyState Duration=\"60\" Power=\"0.5\">"
        "  <textevent timeoffset=\"12.7\" message=\"Settle in\"/>"
        "  <TextEvent TimeOffset=\"50\" Message=\"Ready?\" duration=\"30\"/>"
        "</SteadyState>"
        "<IntervalsT Repeat=\"2\" OnDuration=\"30\" OffDuration=\"30\" OnPower=\"1.1\" OffPower=\"0.5\">"
        "  <textevent timeoffset=\"95\" message=\"last one\"/>"
        "  <textevent timeoffset=\"0\"/>"
        "</IntervalsT>"
        "<SteadyState Duration=\"0\" Power=\"1\"><textevent timeoffset=\"1\" message=\"lost\"/></SteadyState>"
        "<Cooldown Duration=\"100\" PowerLow=\"0.5\" PowerHigh=\"0.3\"><textevent timeoffset=\"5\" message=\"Done\"/></Cooldown>"));

    // One steady state, four intervals from the set and the cool-down. The steady state of length
    // 0 is dropped together with its message.
    QCOMPARE(workout.intervals().size(), 6);
    // The set's events hang on its first interval but count from the start of the whole set: 95 s
    // lies far beyond that interval's 30 s and becomes 60 + 95 = 155.
    QCOMPARE(workout.intervals().at(1).messages().size(), 2);
    // Workout time: the set starts at 60 s, the cool-down at 180 s; each message gives
    // way to the next, the set's out-of-order events stay in file order.
    const QList<WorkoutMessage> expected{{12, 10, "Settle in"}, {50, 10, "Ready?"}, {155, 0, "last one"},
                                         {60, 10, ""}, {185, 10, "Done"}};
    // 12.7 is cut to 12, and the duration of 30 given in the file does not show up, as that
    // message lasts 10. The event at 155 is left with length 0 because the one listed after it
    // starts at 60, and an event without text is kept with an empty one.
    QCOMPARE(workout.messages(), expected);
}

void ZwoWorkoutReaderTest::malformedFilesKeepWhatWasRead_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<qint64>("duration");

    QTest::newRow("truncated") << QByteArray("<workout_file><workout><SteadyState Duration=\"60\" Power=\"1\"/>"
                                             "<SteadyState Duration=\"30\" Pow")
                               << qint64(60);
    QTest::newRow("mismatched tag") << inWorkout("<Ramp Duration=\"60\" Power=\"1\"/></SteadyState>") << qint64(60);
    // The error comes before the workout element is reached, so nothing is left to keep.
    QTest::newRow("element inside the name") << QByteArray("<workout_file><name>a<b/>c</name><workout>"
                                                           "<SteadyState Duration=\"60\" Power=\"1\"/></workout></workout_file>")
                                              << qint64(0);
    // The length is given explicitly because the literal starts with a zero byte; without it the
    // array would end there and merely repeat the empty row.
    QTest::newRow("not xml") << QByteArray("\x00\xff\xfe garbage <<<", 15) << qint64(0);
    QTest::newRow("empty") << QByteArray() << qint64(0);
    QTest::newRow("duplicate attribute") << inWorkout("<SteadyState Duration=\"60\" Duration=\"30\" Power=\"1\"/>")
                                         << qint64(0);
}

void ZwoWorkoutReaderTest::malformedFilesKeepWhatWasRead()
{
    QFETCH(QByteArray, document);
    QFETCH(qint64, duration);

    // Has to be registered before the read. It works both ways: the test fails if this warning
    // does not come, and a second one would fall to the check in init().
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^ZWO workout unreadable from line \\d+, column \\d+: .+"));
    const Workout workout = read(document);
    QCOMPARE(workout.duration(), duration);
    QCOMPARE(workout.isEmpty(), duration == 0);
}

void ZwoWorkoutReaderTest::endlessRepeatsAreBounded()
{
    // Both the nested repeats and the set run past the limit, yet only one warning is expected, so
    // the reader must report the overflow once for the whole file.
    QTest::ignoreMessage(QtWarningMsg, "ZWO workout: intervals beyond the limit were left out");
    const Workout workout = read(inWorkout(
        "<Repeat repetitions=\"2000000000\"><Repeat repetitions=\"2000000000\">"
        "<SteadyState Duration=\"1\" Power=\"1\"><textevent timeoffset=\"1\" message=\"x\"/></SteadyState>"
        "</Repeat></Repeat>"
        "<IntervalsT Repeat=\"2000000000\" OnDuration=\"1\" OffDuration=\"1\" OnPower=\"1\" OffPower=\"1\"/>"));
    QVERIFY(!workout.isEmpty());
    // Each pass copies the text event too, so the limit covers intervals and messages together;
    // bounding intervals alone could let twice as many items through.
    QVERIFY(workout.intervals().size() + workout.messages().size() <= 50'000);

    // Each of these repeats runs once, so the number of intervals stays tiny and depth alone is
    // tested. A reader that recursed without a limit could exhaust its stack at 10,000 levels.
    QByteArray deep;
    for (int i = 0; i < 10'000; ++i)
        deep += "<Repeat repetitions=\"1\">";
    deep += "<SteadyState Duration=\"60\" Power=\"1\"/>";
    for (int i = 0; i < 10'000; ++i)
        deep += "</Repeat>";
    QTest::ignoreMessage(QtWarningMsg, "ZWO workout: repeats nested too deeply were left out");
    const Workout nested = read(inWorkout(deep + "<SteadyState Duration=\"30\" Power=\"1\"/>"));
    // The 60 s interval goes with the blocks that were too deep, while the 30 s one after them is
    // read, so reading has to resume at the right place.
    QCOMPARE(nested.duration(), qint64(30));
}

void ZwoWorkoutReaderTest::whatNoRiderRidesIsHeld_data()
{
    QTest::addColumn<QByteArray>("intervals");
    QTest::addColumn<QStringList>("expected");
    // The kinds of target held, each logged once.
    QTest::addColumn<int>("refused");

    using S = QStringList;
    QTest::newRow("a sprint far above the FTP, at the highest cadence")
        << QByteArray("<SteadyState Duration=\"10\" Power=\"3.5\" Cadence=\"256\"/>") << S{"steady 10s 3.5 rpm256"}
        << 0;
    QTest::newRow("a share no number of watts holds")
        << QByteArray("<SteadyState Duration=\"10\" Power=\"1e308\"/>") << S{"steady 10s 81.92"} << 1;
    // Both ends are out of range and are pulled to the nearest limit, 0 and 81.92. They are the
    // same kind of target, hence one warning.
    QTest::newRow("a ramp from below nothing to beyond any rider")
        << QByteArray("<Warmup Duration=\"60\" PowerLow=\"-1e308\" PowerHigh=\"1000000\"/>") << S{"ramp 60s 0-81.92"}
        << 1;
    // A cadence out of range is not pulled to the highest value but dropped, so the description
    // shows no rpm.
    QTest::newRow("a cadence no crank turns")
        << QByteArray("<Ramp Duration=\"60\" Power=\"0.5\" Cadence=\"2147483647\"/>") << S{"ramp 60s 0.5-0.5"} << 1;
    // Both powers share one warning and the cadence of 257, one above the highest allowed, brings
    // the second. The resting cadence of 80 is judged on its own and stays.
    QTest::newRow("an interval set of every kind")
        << QByteArray("<IntervalsT Repeat=\"1\" OnDuration=\"30\" OffDuration=\"30\" OnPower=\"1e308\" "
                      "OffPower=\"-2\" Cadence=\"257\" CadenceResting=\"80\"/>")
        << S{"steady 30s 81.92", "steady 30s 0 rpm80"} << 2;
    // 48 hours, the longest ride, and one interval more.
    QTest::newRow("a workout longer than any ride ends before it")
        << QByteArray("<SteadyState Duration=\"172000\" Power=\"0.5\"/><SteadyState Duration=\"800\" Power=\"0.6\"/>"
                      "<SteadyState Duration=\"60\" Power=\"0.7\"/><SteadyState Duration=\"1\" Power=\"0.8\"/>")
        << S{"steady 172000s 0.5", "steady 800s 0.6"} << 1;
    // The interval is left out whole, not shortened to the time still free.
    QTest::newRow("an interval of years")
        << QByteArray("<SteadyState Duration=\"600\" Power=\"0.5\"/>"
                      "<SteadyState Duration=\"1000000000\" Power=\"0.6\"/>")
        << S{"steady 600s 0.5"} << 1;
}

void ZwoWorkoutReaderTest::whatNoRiderRidesIsHeld()
{
    QFETCH(QByteArray, intervals);
    QFETCH(QStringList, expected);
    QFETCH(int, refused);
    // A refusal is logged once per kind, and that memory outlasts a row. Without the reset, the
    // second row about power would stay silent and its announced warning would be reported as
    // missing.
    velorin::util::detail::resetRefusedOnce();
    // Each registration accounts for one message, so the loop fixes the exact number. With 0
    // nothing is announced, and a single refusal would fail the row through init().
    for (int i = 0; i < refused; ++i)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Refused workout (power target|cadence target|length)"));
    // The text form includes the cadence, which comparing the intervals themselves would miss.
    QCOMPARE(describeIntervals(read(inWorkout(intervals))), expected);
}

// Runs the tests without a GUI application. The class with Q_OBJECT lives in a source file, so the
// moc output has to be included after it, or its meta-object would be undefined at link time.
QTEST_GUILESS_MAIN(ZwoWorkoutReaderTest)
#include "tst_zwoworkoutreader.moc"
