/*
 * Turns JSON workouts into Workout objects through workoutFromJsonDocument and compares the result
 * as short text. Most tests give readEntries only the list of entries; it wraps them in a minimal
 * document and runs the reader. describeIntervals then writes one string per interval, such as
 * "steady 300s 0.75 rpm90", so a table row can state a whole workout. Where input is skipped or
 * held to a limit, a LogCapture created before the reading counts the warnings as well.
 */
#include "core/refusedvalues.h"
#include "importer/serviceworkoutreader.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/logcapture.h"

#include <QJsonArray>
#include <QTest>

using velorin::importer::workoutFromJsonDocument;
using velorin::model::Workout;
using velorin::test::describeIntervals;
using velorin::test::describeMessages;
using velorin::test::LogCapture;
using velorin::test::tagList;

namespace {

// The log category that the warnings checked here are filtered by.
const QString util = QStringLiteral("velorinox.util");

// Puts the entries under "workout" next to the fixed name "w". The text is joined unchecked, so
// entries has to be a complete JSON array: a syntax error would spoil the whole document, not just
// one entry.
Workout readEntries(const QByteArray& entries)
{
    return workoutFromJsonDocument(QJsonDocument::fromJson("{\"name\":\"w\",\"workout\":" + entries + "}"));
}

} // namespace

class ServiceWorkoutReaderTest : public QObject {
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void intervalSetMessagesGoToTheFirstWorkInterval();
    void headerAndTags();
    void documentsWithoutAWorkout_data();
    void documentsWithoutAWorkout();
    void unknownTypesAreLoggedAndSkipped();
    void repeatsAreBounded();
    void targetsBeyondAnyRiderAreHeld_data();
    void targetsBeyondAnyRiderAreHeld();
};

void ServiceWorkoutReaderTest::entries_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QStringList>("intervals");

    using S = QStringList;
    // The entry also holds "duration" and "power" with other values. They must have no effect,
    // since only onDuration and startPowerRelative count.
    QTest::newRow("steady state")
        << QByteArray(R"([{"type":"STEADY_STATE","onDuration":300,"startPowerRelative":0.75,"onCadence":90,
                           "duration":10,"power":2}])")
        << S{"steady 300s 0.75 rpm90"};
    QTest::newRow("ramp") << QByteArray(R"([{"type":"RAMP","onDuration":600,"startPowerRelative":0.4,"endPowerRelative":0.8}])")
                          << S{"ramp 600s 0.4-0.8"};
    QTest::newRow("free ride") << QByteArray(R"([{"type":"FREE_RIDE","onDuration":120,"slope":2.5,"onCadence":70}])")
                               << S{"slope 120s 2.5% rpm70"};
    // A set is written out flat: 3 repeats of work and rest become 6 intervals in a row, each half
    // with its own power and cadence.
    QTest::newRow("interval set")
        << QByteArray(R"([{"type":"INTERVAL","nrOfRepeats":3,"onDuration":60,"offDuration":30,"onPowerRelative":1.2,
                           "offPowerRelative":0.5,"onCadence":100,"offCadence":80}])")
        << S{"steady 60s 1.2 rpm100", "steady 30s 0.5 rpm80", "steady 60s 1.2 rpm100", "steady 30s 0.5 rpm80",
             "steady 60s 1.2 rpm100", "steady 30s 0.5 rpm80"};
    // A fractional count is not rounded: 2.5 gives no intervals, just as 0 and -2 do.
    QTest::newRow("interval set without repeats")
        << QByteArray(R"([{"type":"INTERVAL","nrOfRepeats":0,"onDuration":60,"offDuration":30},
                          {"type":"INTERVAL","nrOfRepeats":-2,"onDuration":60,"offDuration":30},
                          {"type":"INTERVAL","nrOfRepeats":2.5,"onDuration":60,"offDuration":30}])")
        << S{};
    // Durations and cadences must be JSON numbers that are whole and fit an int; 45.5, "45", 1e10
    // and 3e9 all read as 0. The power "1" is text and reads as 0 as well. A negative duration
    // such as -30 is whole and is kept as it is.
    QTest::newRow("whole numbers only")
        << QByteArray(R"([{"type":"STEADY_STATE","onDuration":45.5,"startPowerRelative":"1"},
                          {"type":"STEADY_STATE","onDuration":"45","onCadence":1e10},
                          {"type":"STEADY_STATE","onDuration":-30,"startPowerRelative":0.5},
                          {"type":"RAMP","onDuration":3e9}])")
        << S{"steady 0s 0", "steady 0s 0", "steady -30s 0.5", "ramp 0s 0-0"};
    // The bare 5 is passed over and the entry after it is still read. Its missing slope reads as
    // 0.
    QTest::newRow("entry that is no object") << QByteArray(R"([5, {"type":"FREE_RIDE","onDuration":10}])")
                                             << S{"slope 10s 0%"};
}

void ServiceWorkoutReaderTest::entries()
{
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, intervals);
    LogCapture logs;
    const Workout workout = readEntries(entries);
    QCOMPARE(describeIntervals(workout), intervals);
    // Holds for rows without any interval too, so the mark does not depend on what the list
    // contains.
    QVERIFY(workout.isLibraryWorkout());
}

// Messages appear as text@offset+duration. Those of a set are given once, to its first work
// interval, not to each repeat. A negative offset, a negative duration or an empty text drops the
// message, while the fractional offset 3.5 reads as 0 and the message stays. An offset past the
// interval's end is kept: "again" sits at 100 s on an interval of 60 s.
void ServiceWorkoutReaderTest::intervalSetMessagesGoToTheFirstWorkInterval()
{
    const Workout workout = readEntries(R"([
        {"type":"STEADY_STATE","onDuration":100,"startPowerRelative":0.5,
         "messages":[{"offset":5,"duration":10,"message":"settle in"}]},
        {"type":"INTERVAL","nrOfRepeats":2,"onDuration":60,"offDuration":30,"onPowerRelative":1.2,"offPowerRelative":0.5,
         "messages":[{"offset":0,"duration":20,"message":"go"},{"offset":100,"duration":0,"message":"again"},
                     {"offset":-1,"duration":5,"message":"early"},{"offset":1,"duration":-5,"message":"negative"},
                     {"offset":2,"duration":5,"message":""},{"offset":3.5,"duration":5,"message":"fraction"}]}])");

    QCOMPARE(describeIntervals(workout),
             QStringList({"steady 100s 0.5 [settle in@5+10]", "steady 60s 1.2 [go@0+20] [again@100+0] [fraction@0+5]",
                          "steady 30s 0.5", "steady 60s 1.2", "steady 30s 0.5"}));
    // The workout's own list counts offsets from the start of the ride. The set begins after the
    // 100 s of steady riding, so "go" moves from 0 to 100 and "again" from 100 to 200. Just the
    // first three messages are compared.
    QCOMPARE(describeMessages(workout.messages()).mid(0, 3),
             QStringList({"settle in@5+10", "go@100+20", "again@200+0"}));
}

void ServiceWorkoutReaderTest::headerAndTags()
{
    const Workout workout = workoutFromJsonDocument(QJsonDocument::fromJson(R"({
        "name":"Sweet spot","description":"Steady work","author":"Coach","tags":["ftp", 4, "Base", null, "ftp"],
        "workout":[{"type":"STEADY_STATE","onDuration":60,"startPowerRelative":0.9}]})"));
    QCOMPARE(workout.name(), QStringLiteral("Sweet spot"));
    QCOMPARE(workout.description(), QStringLiteral("Steady work"));
    QCOMPARE(workout.author(), QStringLiteral("Coach"));
    // The number and the null are dropped, the repeated "ftp" counts once, and "Base" comes first
    // although the document names "ftp" before it.
    QCOMPARE(tagList(workout), QStringList({"Base", "ftp"}));
    QVERIFY(workout.isLibraryWorkout());
}

void ServiceWorkoutReaderTest::documentsWithoutAWorkout_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("name");
    // The header is read even when there is nothing to ride, so the name is still there.
    QTest::newRow("object without workout") << QByteArray(R"({"name":"Only a name","tags":["a"]})")
                                            << QStringLiteral("Only a name");
    // The header is looked for in an object at the top level only; an object inside an array is
    // not searched for a name.
    QTest::newRow("array") << QByteArray(R"([{"name":"x"}])") << QString();
    // Here and in the next row fromJson() finds no valid JSON and returns a null document, which
    // must give an empty workout without a name.
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("not json") << QByteArray("<html/>") << QString();
}

void ServiceWorkoutReaderTest::documentsWithoutAWorkout()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, name);
    const Workout workout = workoutFromJsonDocument(QJsonDocument::fromJson(document));
    QVERIFY(workout.isEmpty());
    QCOMPARE(workout.name(), name);
}

void ServiceWorkoutReaderTest::unknownTypesAreLoggedAndSkipped()
{
    LogCapture logs;
    // Type names are matched with their exact letter case, so "steady_state" is unknown. An entry
    // without a type is reported with empty brackets, and the ramp after both is still read.
    const Workout workout = readEntries(R"([{"type":"steady_state","onDuration":60},{"onDuration":60},
                                            {"type":"RAMP","onDuration":60,"startPowerRelative":0.5,"endPowerRelative":0.6}])");
    QCOMPARE(describeIntervals(workout), QStringList({"ramp 60s 0.5-0.6"}));
    QCOMPARE(logs.messages(QtWarningMsg, util),
             QStringList({"Unknown interval type [steady_state]", "Unknown interval type []"}));
}

// A set that doesn't fit is skipped whole, not shortened, and smaller ones after it still get
// their turn. After 40,000 intervals the 6000 repeats would add 12,000 and are refused, while the
// 5000 repeats add 10,000 and fill the workout to exactly 50,000.
void ServiceWorkoutReaderTest::repeatsAreBounded()
{
    LogCapture logs;
    const Workout workout = readEntries(R"([
        {"type":"INTERVAL","nrOfRepeats":2000000000,"onDuration":60,"offDuration":30},
        {"type":"INTERVAL","nrOfRepeats":20000,"onDuration":1,"offDuration":1},
        {"type":"INTERVAL","nrOfRepeats":6000,"onDuration":1,"offDuration":1},
        {"type":"INTERVAL","nrOfRepeats":5000,"onDuration":1,"offDuration":1},
        {"type":"STEADY_STATE","onDuration":7,"startPowerRelative":0.5}])");
    // 40,000 and 10,000 intervals fit the bound; the sets between them would not.
    QCOMPARE(workout.intervals().size(), 50000);
    // Every interval kept lasts one second. Had the steady entry at the end slipped in, the sum
    // would be 50,007.
    QCOMPARE(workout.duration(), 50000);
    // The set of two billion repeats, the one of 6000, and the steady entry that finds the workout
    // already full.
    QCOMPARE(logs.count(QtWarningMsg, util, QStringLiteral("-- skipped")), 3);
}

void ServiceWorkoutReaderTest::targetsBeyondAnyRiderAreHeld_data()
{
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<QStringList>("intervals");
    // The kinds of target held, each logged once.
    QTest::addColumn<int>("refused");

    using S = QStringList;
    // High but possible targets pass unchanged and log nothing; a cadence of 256 is still inside
    // the limit.
    QTest::newRow("a sprint far above the FTP, at the highest cadence")
        << QByteArray(R"([{"type":"STEADY_STATE","onDuration":10,"startPowerRelative":3.5,"onCadence":256}])")
        << S{"steady 10s 3.5 rpm256"} << 0;
    // Power is held at the limit of 81.92 and the interval stays in the workout with its full
    // duration.
    QTest::newRow("a share no number of watts holds")
        << QByteArray(R"([{"type":"STEADY_STATE","onDuration":10,"startPowerRelative":1e308}])")
        << S{"steady 10s 81.92"} << 1;
    // Both ends are moved into the range, -1 up to 0 and 1e300 down to 81.92. They are the same
    // kind of target, so one warning is expected.
    QTest::newRow("a ramp from below nothing to beyond any rider")
        << QByteArray(R"([{"type":"RAMP","onDuration":60,"startPowerRelative":-1,"endPowerRelative":1e300}])")
        << S{"ramp 60s 0-81.92"} << 1;
    // Slopes are held at 200 percent either way, so -250 becomes -200. Two entries are affected,
    // but slope is one kind and is logged once.
    QTest::newRow("slopes no road has")
        << QByteArray(R"([{"type":"FREE_RIDE","onDuration":60,"slope":1e308},
                          {"type":"FREE_RIDE","onDuration":60,"slope":-250}])")
        << S{"slope 60s 200%", "slope 60s -200%"} << 1;
    // Unlike power and slope, a cadence beyond the limit is not pulled back to it. The interval is
    // left without a cadence.
    QTest::newRow("a cadence no crank turns")
        << QByteArray(R"([{"type":"STEADY_STATE","onDuration":10,"startPowerRelative":1,"onCadence":2147483647}])")
        << S{"steady 10s 1"} << 1;
    // Power is out of range in both halves and cadence in one, which makes two kinds and two
    // warnings. The rest cadence of 80 is fine and survives beside the refused 9999.
    QTest::newRow("an interval set of every kind")
        << QByteArray(R"([{"type":"INTERVAL","nrOfRepeats":1,"onDuration":30,"offDuration":30,
                           "onPowerRelative":1e308,"offPowerRelative":-5,"onCadence":9999,"offCadence":80}])")
        << S{"steady 30s 81.92", "steady 30s 0 rpm80"} << 2;
}

void ServiceWorkoutReaderTest::targetsBeyondAnyRiderAreHeld()
{
    QFETCH(QByteArray, entries);
    QFETCH(QStringList, intervals);
    QFETCH(int, refused);
    // Each kind is logged only once, and that memory outlasts a single reading. Without the reset,
    // a row would miss the warnings for kinds an earlier row had already used up.
    velorin::util::detail::resetRefusedOnce();
    LogCapture logs;
    QCOMPARE(describeIntervals(readEntries(entries)), intervals);
    // Counts the warnings of this row alone, since the capture started after the reset and just
    // before the reading.
    QCOMPARE(logs.count(QtWarningMsg, util, QStringLiteral("Refused workout")), refused);
}

// Needs no display, only a QCoreApplication. The moc include has to follow because the test class
// with Q_OBJECT lives in this source file.
QTEST_GUILESS_MAIN(ServiceWorkoutReaderTest)
#include "tst_serviceworkoutreader.moc"
