#include "dadozarev/workouts/workoutchooserdialogbackend.h"

#include "dadozarev/workouts/workoutfacts.h"
#include "importer/rideetaestimator.h"
#include "importer/workoutitemmodel.h"
#include "importer/workoutmanager.h"
#include "model/interval.h"
#include "tests/importer/workoutfixtures.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/messageboxrecorder.h"
#include "tests/support/riderscript.h"
#include "tests/support/tempenvironment.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPromise>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

using velorin::dadozarev::WorkoutChooserDialogBackend;
using velorin::dadozarev::WorkoutPowerPoint;
using velorin::dadozarev::WorkoutRow;
using velorin::model::Course;
using velorin::model::Interval;
using velorin::model::Workout;
using velorin::util::WorkoutItemModel;
using Parameters = WorkoutChooserDialogBackend::Parameters;
using PowerProfile = velorin::util::RideEtaEstimator::PowerProfile;

namespace {

// Shares of the FTP become watts through this: 0.5 gives 100 W and 1.0 gives 200 W, the figures
// the expected samples are written in.
constexpr int ftp = 200;
// A limit and no delay: the waiting macros return as soon as their condition holds, so a high
// value costs time just when a test fails.
constexpr int waitMs = 10000;
// The page comes with the UI pages; until then the window shows a stand-in of it.
const QUrl standIn(QStringLiteral("qrc:/ridestart/WorkoutChooserDialog.qml"));

// The rows built from this count as the rider's own, with "mine" as their source. The description
// is fixed to "Own words", so a test can tell whether a library record has replaced it.
Workout own(const QString& name, QList<Interval> intervals, const QStringList& tags = {},
            const QString& author = QStringLiteral("Coach"))
{
    return Workout::ownWorkout(name, QStringLiteral("Own words"), author, tags, std::move(intervals));
}

// Steady at a share of the FTP for that many seconds.
Workout steady(const QString& name, std::int64_t seconds, double share = 0.5, const QStringList& tags = {})
{
    // The third argument of 1 makes the power a share of the FTP. With 0 there, as in
    // steadyPower(30, 90.0, 0, 0), the power is plain watts.
    return own(name, {Interval::steadyPower(seconds, share, 1, 0)}, tags);
}

using Library = std::map<QString, Workout>;

// The map is ordered by its ids, so "a", "b" and "c" become the table rows 0, 1 and 2. The keys
// the tests write out, such as "c:1", rest on that order and not on the order of the names.
std::unique_ptr<WorkoutItemModel> table(const Library& workouts)
{
    return std::make_unique<WorkoutItemModel>(workouts);
}

// A 5 km route; as a loop it has no end to outlast.
RealLifeVideo route(bool loop = false)
{
    const RealLifeVideo rolling = velorin::test::generatedRollingRoute(5000.0, QStringLiteral("Rolling"));
    // The route is left as generated: its information is copied, changed and put into a new route.
    RideInformation information = rolling.information();
    information.isLoop = loop;
    // estimateTakesFixedParameters and estimateRunsOnTheSharedPool expect this same number as the
    // maximum speed of the estimate, so the three change together.
    information.maxSpeed = 17.5;
    return rolling.withInformation(information);
}

// As long as the generated route, so it covers the whole of it; estimateTakesFixedParameters uses
// a part instead.
const Course wholeCourse = Course::named(QStringLiteral("Rolling"), 5000.0);

// Estimates the test answers when it likes: each call is kept with its inputs.
class ScriptedEstimates {
public:
    // One request as the backend made it, with the promise behind the future it was given. The
    // inputs are copies, so they can be read after the backend has moved on.
    struct Call {
        RealLifeVideo route;
        Course course;
        Parameters parameters;
        PowerProfile power;
        // Shared because a QPromise can be moved but not copied, while a Call has to be copyable
        // and the test still needs the promise after the future has been handed out.
        std::shared_ptr<QPromise<std::int64_t>> promise;
    };

    // The returned function holds a bare pointer to this object, so the object must stay in place
    // and outlive each backend that was given the function.
    WorkoutChooserDialogBackend::RideTimeEstimate function()
    {
        return [this](const RealLifeVideo& rlv, const Course& course, const Parameters& parameters, PowerProfile power) {
            auto promise = std::make_shared<QPromise<std::int64_t>>();
            // Started before the future leaves, so the backend gets a running computation that has
            // no result yet.
            promise->start();
            // Recorded before the function returns, so calls.size() counts a request as soon as
            // the backend's call that made it comes back.
            calls.append({rlv, course, parameters, std::move(power), promise});
            return promise->future();
        };
    }

    // Completes one request by its position in calls, counted from 0. The answers may come in
    // another order than the requests, which staleEstimateIsDropped relies on.
    void answer(int call, std::int64_t seconds)
    {
        calls[call].promise->addResult(seconds);
        calls[call].promise->finish();
        // The watcher hears of it through the event loop.
        QTest::qWait(0);
        // A second pass takes up what was posted while the first one ran, so a follow-up signal
        // has a chance to arrive before the test goes on.
        QCoreApplication::processEvents();
    }

    // In the order of asking. Entries are not removed, so an index keeps naming the same request
    // for the whole test.
    QList<Call> calls;
};

// Reads the first column from top to bottom, so the result shows the filter and the sort order
// together when it is given the backend's list model.
QStringList names(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list.append(model.index(row, 0).data().toString());
    return list;
}

// The index counts the rows of workouts(), which follow the table, and not those of the filtered
// and sorted list. An entry that holds another type would come back as a default WorkoutRow and
// fail at the comparison that follows.
WorkoutRow rowOf(const WorkoutChooserDialogBackend& backend, int index)
{
    return backend.workouts().at(index).value<WorkoutRow>();
}

// Turns the records into pairs, which have an equality operator, so a whole graph is compared in
// one step.
QList<QPair<qint64, int>> points(const QList<WorkoutPowerPoint>& samples)
{
    QList<QPair<qint64, int>> list;
    for (const WorkoutPowerPoint& point : samples)
        list.append({point.t, point.p});
    return list;
}

// A second by second graph, given as maps.
QList<QPair<qint64, int>> points(const QVariantList& samples)
{
    // A missing key would read as 0 here, so a wrong key name shows up as wrong seconds or watts
    // and not as an error of its own.
    QList<QPair<qint64, int>> list;
    for (const QVariant& sample : samples) {
        const QVariantMap map = sample.toMap();
        list.append({map.value(QStringLiteral("t")).toLongLong(), map.value(QStringLiteral("p")).toInt()});
    }
    return list;
}

// The chooser window while it is open, and its backend.
QQuickView* openChooser()
{
    // Finds the window by its title. The result is null when none is open, and the tests use that
    // to check that the dialog is gone.
    return velorin::test::openQuickWindow(QStringLiteral("Choose Workout"));
}

WorkoutChooserDialogBackend* chooserOf(QQuickView* view)
{
    // The name must match the context property under which the window publishes its backend to the
    // page.
    return velorin::test::contextObject<WorkoutChooserDialogBackend>(view, "wcd");
}

} // namespace

// Holds one slot for each behaviour, and a slot ending in _data supplies the rows for the slot of
// the same name. The slots share no library or backend: each builds its own, and the environment
// is renewed around each run, so they can run alone or in another order.
class WorkoutChooserDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsOverTheLibraryTable();
    void libraryRecordsJoinWhenTheLibraryArrives();
    void libraryRecordOverridesOwnFacts_data();
    void libraryRecordOverridesOwnFacts();
    void durationTexts_data();
    void durationTexts();
    void explanationEscapesTheFolder();
    void selectionTakesOneSampleASecond_data();
    void selectionTakesOneSampleASecond();
    void textFilterIsLiteralAndTagsReplaceIt();
    void tagPatternTakesTagsLiterally_data();
    void tagPatternTakesTagsLiterally();
    void sortingReversesAndKeepsTheSelection();
    void keysNameVisibleSourceRows_data();
    void keysNameVisibleSourceRows();
    void aKeyStaysWithItsWorkoutWhenAnotherGoes();
    void theChoiceStaysWithItsWorkoutWhileTheListChanges_data();
    void theChoiceStaysWithItsWorkoutWhileTheListChanges();
    void loopRouteRule_data();
    void loopRouteRule();
    void ninetyPercentRule_data();
    void ninetyPercentRule();
    void estimateTakesFixedParameters();
    void estimateRunsOnTheSharedPool();
    void staleEstimateIsDropped();
    void tooLongQuestion_data();
    void tooLongQuestion();
    void emptyLibraryAcceptsNoWorkout();

    void windowHandsTheChoiceBack();
    void frameCloseLeavesTheWorkoutAndStoresTheGeometry();
    void tooLongQuestionInTheWindow_data();
    void tooLongQuestionInTheWindow();
    void aPageThatDoesNotLoadChoosesNothing();

private:
    // Owned here and not in a slot, since it has to exist before the slot starts and until after
    // its locals are gone.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
};

// Qt Test calls this before each test function, and before each data row of a function that has a
// table.
void WorkoutChooserDialogBackendTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
}

void WorkoutChooserDialogBackendTest::cleanup()
{
    // Taken down here and not by the next assignment in init(), which would build the new
    // environment while the old one still existed.
    m_environment.reset();
}

void WorkoutChooserDialogBackendTest::rowsOverTheLibraryTable()
{
    // The intervals take 300 + 0 + 600 + 120 = 1020 s, which is 17 min. At an FTP of 200 the
    // powers are 100 W, then a ramp from 100 to 200 W, then 160 W for the slope. The tags differ
    // in case and blanks on purpose: trimmed, lowered, without blanks and repeats, four of them
    // become two.
    const Workout shaped = own(QStringLiteral("Shaped"),
                               {Interval::steadyPower(300, 0.5, 1, 0), Interval::ramp(0, 2.0, 2.0, 1, 0),
                                Interval::ramp(600, 0.5, 1.0, 1, 0), Interval::slopeInterval(120, 4.0, 0)},
                               {QStringLiteral(" Climb"), QStringLiteral("climb"), QStringLiteral("  "),
                                QStringLiteral("Z2")});
    // Given in plain watts, so its 90 W must come through without being scaled by the FTP. It is
    // made by the other factory function, which is what gives its row another source.
    const Workout service = Workout::libraryWorkout(QStringLiteral("Service"), QString(), QString(), {},
                                                    {Interval::steadyPower(30, 90.0, 0, 0)});
    // The empty workout sits in the middle, so that a key counted over the visible rows ("c:1")
    // would differ from one taken from the table ("c:2").
    std::unique_ptr<WorkoutItemModel> library =
        table({{QStringLiteral("a"), shaped}, {QStringLiteral("b"), Workout()}, {QStringLiteral("c"), service}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QStringLiteral("/w"), ftp, nullptr,
                                        nullptr, estimates.function());

    // The empty workout gives no row; the next keeps its table row in its key.
    QCOMPARE(backend.workouts().size(), 2);
    const WorkoutRow first = rowOf(backend, 0);
    QCOMPARE(first.key, QStringLiteral("c:0"));
    QCOMPARE(rowOf(backend, 1).key, QStringLiteral("c:2"));
    QCOMPARE(first.source, QStringLiteral("mine"));
    QCOMPARE(rowOf(backend, 1).source, QStringLiteral("velorinox"));
    QCOMPARE(first.name, QStringLiteral("Shaped"));
    QCOMPARE(first.author, QStringLiteral("Coach"));
    QCOMPARE(first.description, QStringLiteral("Own words"));
    QCOMPARE(first.durationSec, 1020);
    QCOMPARE(first.durationText, QStringLiteral("17 min"));
    QCOMPARE(first.tags, (QStringList{QStringLiteral("climb"), QStringLiteral("z2")}));
    // No workout manager was passed, so there is no library record to take a summary or a training
    // load from, and the fields keep their empty values.
    QCOMPARE(first.summary, QString());
    QCOMPARE(first.tss, 0.0);
    // Two points an interval, the second at its last millisecond (the ramp's target there
    // rounds to its end); the empty ramp takes no time, the slope counts as 80 % of the FTP.
    QCOMPARE(points(first.samples),
             (QList<QPair<qint64, int>>{{0, 100}, {300, 100}, {300, 100}, {900, 200}, {900, 160}, {1020, 160}}));
    // The highest of the samples, reached at the end of the ramp, and not the highest share in the
    // workout: the empty ramp asks for 2.0, or 400 W, but lasts no time.
    QCOMPARE(first.maxPower, 200);
    QCOMPARE(first.graphSeconds, 1020);
    QCOMPARE(points(rowOf(backend, 1).samples), (QList<QPair<qint64, int>>{{0, 90}, {30, 90}}));
    // A page reads a row and its points by the keys of the record, as it would read maps.
    QQmlEngine engine;
    // Set before the component is created, because the property bindings look up "wcd" when the
    // object is made.
    engine.rootContext()->setContextProperty(QStringLiteral("wcd"), &backend);
    QQmlComponent page(&engine);
    // The page is given as text, and the URL just names it in error messages and as its base.
    // samples[3] is the fourth point, the end of the ramp at 900 s and 200 W.
    page.setData("import QtQml\nQtObject {\n"
                 "    property string point: JSON.stringify(wcd.workouts[0].samples[3])\n"
                 "    property int count: wcd.workouts[0].samples.length\n"
                 "    property string watts: wcd.workouts[0].samples.map(s => s['p']).join(',')\n"
                 "    property string keys: Object.keys(JSON.parse(JSON.stringify(wcd.workouts[0]))).join(',')\n"
                 "    property string name: wcd.workouts[0]['name']\n"
                 "    property string tags: wcd.workouts[0].tags.join('|')\n"
                 "}",
                 QUrl(QStringLiteral("qrc:/page.qml")));
    std::unique_ptr<QObject> reader(page.create());
    // create() gives null when the text does not compile or a type is missing, so the component's
    // own error is put into the failure.
    QVERIFY2(reader, qPrintable(page.errorString()));
    QCOMPARE(reader->property("point").toString(), QStringLiteral("{\"t\":900,\"p\":200}"));
    QCOMPARE(reader->property("count").toInt(), 6);
    QCOMPARE(reader->property("watts").toString(), QStringLiteral("100,100,100,200,160,160"));
    // The order is part of the check: a field added to the record, renamed or moved has to be
    // changed here as well.
    QCOMPARE(reader->property("keys").toString(),
             QStringLiteral("key,source,name,author,description,summary,typeName,tss,ifText,durationSec,"
                            "durationText,tags,samples,maxPower,graphSeconds"));
    QCOMPARE(reader->property("name").toString(), QStringLiteral("Shaped"));
    QCOMPARE(reader->property("tags").toString(), QStringLiteral("climb|z2"));

    // The rows follow the table, whatever the list shows.
    QSignalSpy changed(&backend, &WorkoutChooserDialogBackend::workoutsChanged);
    // Empties the list model but not workouts(), so the changes that follow prove that the rows do
    // not depend on the filter.
    backend.setFilterText(QStringLiteral("nothing like it"));
    QCOMPARE(backend.workoutsModel()->rowCount(), 0);
    library->onWorkoutAdded(QStringLiteral("d"), steady(QStringLiteral("Added"), 60));
    // The change is waited for because the rows are rebuilt later through the event loop and not
    // within onWorkoutAdded.
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitMs);
    QCOMPARE(backend.workouts().size(), 3);
    // The new workout takes table row 3, after the empty one at row 1, which still counts for the
    // numbering.
    QCOMPARE(rowOf(backend, 2).key, QStringLiteral("c:3"));
    library->onWorkoutRemoved(QStringLiteral("a"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 2, waitMs);
    // The row that moved to the front keeps "c:2" although the workout before it in the table has
    // gone.
    QCOMPARE(rowOf(backend, 0).key, QStringLiteral("c:2"));
    // A library loading its workouts in one go: the rows are made once for all of them.
    for (int n = 0; n < 20; ++n)
        library->onWorkoutAdded(QStringLiteral("e%1").arg(n), steady(QStringLiteral("Loaded %1").arg(n), 60));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 3, waitMs);
    // Two rows were left after the removal, the service workout and "Added", and the twenty new
    // ones make 22.
    QCOMPARE(backend.workouts().size(), 22);
    // Lets a surplus signal arrive, so that the count below shows one rebuild for twenty additions
    // and not just the first of several.
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 3);
}

void WorkoutChooserDialogBackendTest::libraryRecordsJoinWhenTheLibraryArrives()
{
    // Declared before the manager, which uses its clock, its API and its folders, and so destroyed
    // after it.
    velorin::test::WorkoutServiceFixture service;
    velorin::util::WorkoutManager manager(
        QFileInfo(service.environment.documents() + QStringLiteral("/Velo-Rin")), service.environment.cacheHome(),
        service.makeApi(), nullptr, service.clock,
        [](const QString&) { return velorin::util::WorkoutManager::WorkoutMap(); });
    // The table's id is "a" and the record's workoutID is 1, so the ids do not match. What the two
    // have in common is the name, the duration and the steady step at half the FTP.
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Hour"), 3600)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, &manager, nullptr,
                                        estimates.function());
    // Before a fetch the manager has no records, so the row is made from the workout's own facts.
    QCOMPARE(rowOf(backend, 0).typeName, QString());
    QSignalSpy changed(&backend, &WorkoutChooserDialogBackend::workoutsChanged);
    QSignalSpy finished(&manager, &velorin::util::WorkoutManager::trainingLibraryFinished);
    const QString libraryPath = QStringLiteral("/api/training/workouts");

    // A failed fetch leaves the rows as they are.
    service.server.route("GET", libraryPath, velorin::test::HttpReply::withStatus(500));
    manager.fetchTrainingLibrary(false);
    QVERIFY(finished.wait(waitMs));
    // The manager's signal has arrived, but the backend puts off its own, so events are run once
    // more before a change is ruled out.
    QCoreApplication::processEvents();
    QCOMPARE(changed.size(), 0);

    // Replaces the failing answer on the same path, so the second fetch differs from the first in
    // nothing but what the server says.
    service.server.route("GET", libraryPath, velorin::test::HttpReply::json(QJsonDocument(QJsonObject{
        {"workouts", QJsonArray{QJsonObject{{"workoutID", 1}, {"name", "Hour"}, {"durationSec", 3600},
                                            {"typeName", "Endurance"}, {"summary", "Steady"}, {"tssAt100", 62.5},
                                            {"intensityFactor", 0.657}, {"description", "Long and steady"},
                                            {"steps", QJsonArray{QJsonObject{{"type", "steady"}, {"durationSec", 3600},
                                                                             {"power", 0.5}}}}}}}})));
    manager.fetchTrainingLibrary(false);
    QVERIFY(finished.wait(waitMs));
    // The first argument of the signal tells success. Checking it here separates a record that was
    // not read from one that was read but not joined.
    QVERIFY(finished.last().first().toBool());
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitMs);
    const WorkoutRow row = rowOf(backend, 0);
    QCOMPARE(row.typeName, QStringLiteral("Endurance"));
    QCOMPARE(row.summary, QStringLiteral("Steady"));
    QCOMPARE(row.tss, 62.5);
    // Two decimals, rounded: 0.657 becomes 0.66.
    QCOMPARE(row.ifText, QStringLiteral("0.66"));
    QCOMPARE(row.description, QStringLiteral("Long and steady"));
}

// Each row gives a record and the facts the row should show afterwards. The workout is the same
// throughout, one hour with "Own words" as its description, so those values in a column mean that
// the record's value was not taken.
void WorkoutChooserDialogBackendTest::libraryRecordOverridesOwnFacts_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<double>("tss");
    QTest::addColumn<QString>("ifText");
    QTest::addColumn<qint64>("durationSec");
    QTest::addColumn<QString>("durationText");
    // An empty object stands for a workout the library does not know.
    QTest::newRow("not in the library") << QJsonObject() << "Own words" << "" << 0.0 << "" << qint64(3600) << "1 h";
    // The fraction of a second is cut off: 3720.9 becomes 3720 s, which is 62 min or "1 h 2 min".
    QTest::newRow("every fact") << QJsonObject{{"typeName", "Endurance"}, {"summary", "Steady"}, {"tssAt100", 62.5},
                                               {"intensityFactor", 0.657}, {"description", "Long and steady"},
                                               {"durationSec", 3720.9}}
                                << "Long and steady" << "Endurance" << 62.5 << "0.66" << qint64(3720) << "1 h 2 min";
    // A number sent as text is not converted but passed over, and an empty description does not
    // wipe out the workout's own.
    QTest::newRow("texts for numbers") << QJsonObject{{"tssAt100", "62"}, {"intensityFactor", "0.7"},
                                                      {"durationSec", "60"}, {"description", ""}}
                                       << "Own words" << "" << 0.0 << "" << qint64(3600) << "1 h";
    // A negative duration and a description that is a number are passed over field by field; the
    // rest of the row is still made.
    QTest::newRow("a duration no count holds") << QJsonObject{{"durationSec", -5.0}, {"description", 7}}
                                               << "Own words" << "" << 0.0 << "" << qint64(3600) << "1 h";
    // These figures are still taken over as they are, 172800 s being 48 h. Together with the next
    // row they fence in the limits, so a lower limit would fail here.
    QTest::newRow("the highest figures a workout has")
        << QJsonObject{{"tssAt100", 9000.0}, {"intensityFactor", 2.5}, {"durationSec", 172800}} << "Own words" << ""
        << 9000.0 << "2.50" << qint64(172800) << "48 h";
    // The pages would show 1e308 with 300 digits, and no range holds a time of years.
    QTest::newRow("figures no workout has")
        << QJsonObject{{"tssAt100", 1e308}, {"intensityFactor", 1e308}, {"durationSec", 1e15}} << "Own words" << ""
        << 0.0 << "" << qint64(3600) << "1 h";
}

void WorkoutChooserDialogBackendTest::libraryRecordOverridesOwnFacts()
{
    QFETCH(QJsonObject, record);
    // Called on the class without a backend, so the joining of record and workout is tested apart
    // from fetching. The 4 is the table row and comes back in the key.
    const WorkoutRow row = WorkoutChooserDialogBackend::workoutRow(4, steady(QStringLiteral("Hour"), 3600), ftp, record);
    QCOMPARE(row.key, QStringLiteral("c:4"));
    QTEST(row.description, "description");
    QTEST(row.typeName, "typeName");
    QTEST(row.tss, "tss");
    QTEST(row.ifText, "ifText");
    QTEST(row.durationSec, "durationSec");
    QTEST(row.durationText, "durationText");
    // A record without a summary gives an empty string on both sides, so the column is not needed
    // in the table.
    QCOMPARE(row.summary, record.value(QStringLiteral("summary")).toString());
}

void WorkoutChooserDialogBackendTest::durationTexts_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 min";
    QTest::newRow("under half a minute") << qint64(29) << "0 min";
    QTest::newRow("half a minute rounds up") << qint64(30) << "1 min";
    QTest::newRow("59 s") << qint64(59) << "1 min";
    QTest::newRow("rounds to the hour") << qint64(3570) << "1 h";
    QTest::newRow("hours and minutes") << qint64(5430) << "1 h 31 min";
    QTest::newRow("two hours") << qint64(7200) << "2 h";
}

void WorkoutChooserDialogBackendTest::durationTexts()
{
    QFETCH(qint64, seconds);
    QTEST(WorkoutChooserDialogBackend::durationText(seconds), "text");
}

// The folder appears twice and needs a different escape in each place: percent encoding in the
// link, where "<" is %3C and a blank %20, and HTML entities in the visible text, where the blank
// stays. The "<b>" in the name would turn into markup if either were missing.
void WorkoutChooserDialogBackendTest::explanationEscapesTheFolder()
{
    const QString text = WorkoutChooserDialogBackend::explanation(QStringLiteral("/home/r<b>/Work outs"));
    QVERIFY2(text.startsWith(QStringLiteral("Add workouts to Velorinox by adding .zwo, .erg or .mrc files in the folder "
                                            "<a href=\"file:///home/r%3Cb%3E/Work%20outs\">/home/r&lt;b&gt;/Work outs</a>.<br>")),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Create or download your own workouts on websites like <a href=\"http")));
    QVERIFY(text.endsWith(QStringLiteral("</a>.")));
}

// Two columns have a special value: samples of -1 means that the number of points is not fixed,
// and lastSecond of -1 means that there is no point to look at.
void WorkoutChooserDialogBackendTest::selectionTakesOneSampleASecond_data()
{
    QTest::addColumn<Workout>("workout");
    QTest::addColumn<int>("samples");
    QTest::addColumn<int>("maxPower");
    QTest::addColumn<qint64>("lastSecond");
    QTest::addColumn<QString>("authorLine");
    // Three seconds give four samples, at 0, 1, 2 and 3, since the start and the end both count.
    // The highest power comes from the last second.
    QTest::newRow("both ends") << own(QStringLiteral("Short"), {Interval::steadyPower(2, 150.0, 0, 0),
                                                               Interval::steadyPower(1, 240.0, 0, 0)})
                               << 4 << 240 << qint64(3) << "Created by Coach";
    // Without any duration there are no samples and the highest power is 0. The author is empty
    // too, which leaves out the whole line and not just the name.
    QTest::newRow("no time at all") << own(QStringLiteral("Nil"), {Interval::steadyPower(0, 150.0, 0, 0)}, {}, {})
                                    << 0 << 0 << qint64(-1) << "";
    // 1.4 W rounds down to 1. A result of 2 would mean that it had been rounded up.
    QTest::newRow("never 2 W") << own(QStringLiteral("Faint"), {Interval::steadyPower(5, 1.4, 0, 0)})
                               << 6 << 1 << qint64(5) << "Created by Coach";
    // The samples are all 0 W, yet the highest power is 1, so a graph scaled by it does not divide
    // by zero.
    QTest::newRow("no power at all") << own(QStringLiteral("Rest"), {Interval::steadyPower(5, 0.0, 0, 0)})
                                     << 6 << 1 << qint64(5) << "Created by Coach";
    // A file may claim years: the graph keeps to what its columns show.
    QTest::newRow("a billion seconds") << own(QStringLiteral("Endless"), {Interval::steadyPower(1'000'000'000, 0.5, 1, 0)})
                                       << -1 << 100 << qint64(1'000'000'000) << "Created by Coach";
}

void WorkoutChooserDialogBackendTest::selectionTakesOneSampleASecond()
{
    QFETCH(Workout, workout);
    QFETCH(int, samples);
    QFETCH(qint64, lastSecond);
    // "Aaa" sorts before each name in the table, so it is the first selection and the workout
    // under test is at list row 1, where choosing it is a real change.
    std::unique_ptr<WorkoutItemModel> library =
        table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 60)}, {QStringLiteral("b"), workout}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QCOMPARE(backend.selectedName(), QStringLiteral("Aaa"));
    QSignalSpy selected(&backend, &WorkoutChooserDialogBackend::selectedChanged);
    backend.setSelectedProxyRow(1);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(backend.selectedProxyRow(), 1);
    QCOMPARE(backend.selectedName(), workout.name());
    QTEST(backend.selectedAuthorLine(), "authorLine");
    QCOMPARE(backend.selectedDescription(), workout.description());
    // The property is an int; the longest duration here, a billion seconds, still fits into 32
    // bits.
    QCOMPARE(backend.workoutDurationSeconds(), int(workout.duration()));
    QTEST(backend.maxPowerWatts(), "maxPower");
    const QList<QPair<qint64, int>> taken = points(backend.powerSamples());
    // Up to the limit there is one sample for each second, so the index is also the time. Beyond
    // it the seconds are thinned out and just the bounds can be checked.
    if (samples >= 0) {
        QCOMPARE(taken.size(), samples);
        for (int i = 0; i < taken.size(); ++i)
            QCOMPARE(taken.at(i).first, qint64(i));
    } else {
        QVERIFY(taken.size() <= velorin::dadozarev::mostPowerGraphPoints);
        QVERIFY(taken.size() >= 2);
    }
    // Holds for the thinned graph as well: it has to keep the first and the last second, or the
    // curve would end before the workout does.
    if (lastSecond >= 0) {
        QCOMPARE(taken.first().first, qint64(0));
        QCOMPARE(taken.last().first, lastSecond);
    }
    // Rows outside the list change nothing.
    backend.setSelectedProxyRow(2);
    // The list has the rows 0 and 1, so 2 is the first row past its end. Neither call may send a
    // signal or clear the selection.
    backend.setSelectedProxyRow(-1);
    QCOMPARE(selected.size(), 1);
    QCOMPARE(backend.selectedProxyRow(), 1);
}

void WorkoutChooserDialogBackendTest::textFilterIsLiteralAndTagsReplaceIt()
{
    // Sorted by name the list is "Sweet spot (2x20)", "sweet SPOT plus", "Tempo"; the row numbers
    // below refer to that order.
    std::unique_ptr<WorkoutItemModel> library =
        table({{QStringLiteral("a"), steady(QStringLiteral("Sweet spot (2x20)"), 60, 0.5, {QStringLiteral("climb")})},
               {QStringLiteral("b"), steady(QStringLiteral("sweet SPOT plus"), 60, 0.5, {QStringLiteral("endurance")})},
               {QStringLiteral("c"), steady(QStringLiteral("Tempo"), 60, 0.5, {QStringLiteral("climb")})}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {QStringLiteral("climb"), QStringLiteral("endurance")},
                                        library.get(), QString(), ftp, nullptr, nullptr, estimates.function());
    // Checks the model's own signals and indexes at each change the test makes, and reports a
    // breach as a test failure.
    QAbstractItemModelTester tester(backend.workoutsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModel& list = *backend.workoutsModel();
    QSignalSpy applied(&backend, &WorkoutChooserDialogBackend::filterApplied);
    QSignalSpy textChanged(&backend, &WorkoutChooserDialogBackend::filterTextChanged);

    // Selects "Tempo", which the next filter hides, so the selection has to move to the first row
    // that is left.
    backend.setSelectedProxyRow(2);
    // The open bracket has no partner, so as a regular expression this would be invalid. It is
    // found because the text is taken letter by letter, without regard to case.
    backend.setFilterText(QStringLiteral("(2X20"));
    QCOMPARE(names(list), QStringList{QStringLiteral("Sweet spot (2x20)")});
    QCOMPARE(backend.selectedProxyRow(), 0);
    QCOMPARE(backend.selectedName(), QStringLiteral("Sweet spot (2x20)"));
    QCOMPARE(applied.size(), 1);
    QCOMPARE(textChanged.size(), 1);
    // The same text again is no change, so the filter is not applied a second time and the page
    // gets no signal.
    backend.setFilterText(QStringLiteral("(2X20"));
    QCOMPARE(applied.size(), 1);

    backend.setFilterText(QStringLiteral("SWEET"));
    QCOMPARE(names(list), (QStringList{QStringLiteral("Sweet spot (2x20)"), QStringLiteral("sweet SPOT plus")}));
    backend.setSelectedProxyRow(1);
    // Nothing left: the selection stays as it was.
    backend.setFilterText(QStringLiteral("sweet.*"));
    QCOMPARE(list.rowCount(), 0);
    QCOMPARE(backend.selectedName(), QStringLiteral("sweet SPOT plus"));
    // One for each different text so far: "(2X20", "SWEET" and "sweet.*".
    QCOMPARE(applied.size(), 3);

    // A tag replaces the text filter, which keeps its text.
    backend.toggleTag(QStringLiteral("climb"), true);
    // "Tempo" does not contain the text that is still in the field, so its being listed shows that
    // the tag works alone and not on top of the text.
    QCOMPARE(names(list), (QStringList{QStringLiteral("Sweet spot (2x20)"), QStringLiteral("Tempo")}));
    QCOMPARE(backend.filterText(), QStringLiteral("sweet.*"));
    QCOMPARE(applied.size(), 4);
    // And the text replaces the tag filter.
    backend.setFilterText(QStringLiteral("tempo"));
    QCOMPARE(names(list), QStringList{QStringLiteral("Tempo")});
    backend.toggleTag(QStringLiteral("climb"), false);
    // Taking away the last tag shows the whole library. The text "tempo" stays in the field but
    // does not come back into force.
    QCOMPARE(list.rowCount(), 3);
}

// A workout must have each of the chosen tags to be shown, in whatever order they were chosen:
// "Climb only" drops out as soon as "endurance" is asked for too. The tags with "+" and brackets
// would mean something else in a pattern if they were not escaped.
void WorkoutChooserDialogBackendTest::tagPatternTakesTagsLiterally_data()
{
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("both in order") << QStringList{"endurance", "climb"} << QStringList{"Both"};
    QTest::newRow("other order") << QStringList{"climb", "endurance"} << QStringList{"Both"};
    QTest::newRow("any case") << QStringList{"CLIMB"} << QStringList{"Both", "Climb only"};
    QTest::newRow("c++ means c++") << QStringList{"c++"} << QStringList{"Coder"};
    QTest::newRow("brackets") << QStringList{"(z2)"} << QStringList{"Zone"};
    QTest::newRow("none") << QStringList{} << QStringList{"Both", "Climb only", "Coder", "Zone"};
}

void WorkoutChooserDialogBackendTest::tagPatternTakesTagsLiterally()
{
    QFETCH(QStringList, chosen);
    std::unique_ptr<WorkoutItemModel> library =
        table({{QStringLiteral("a"), steady(QStringLiteral("Both"), 60, 0.5, {"climb", "endurance"})},
               {QStringLiteral("b"), steady(QStringLiteral("Climb only"), 60, 0.5, {"climb"})},
               {QStringLiteral("c"), steady(QStringLiteral("Coder"), 60, 0.5, {"c++"})},
               {QStringLiteral("d"), steady(QStringLiteral("Zone"), 60, 0.5, {"(z2)", "z2"})}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    // Switched on and off first, so that the checks run on a set of tags that has been used, and
    // the row without tags also goes through the filter.
    backend.toggleTag(QStringLiteral("climb"), true);
    backend.toggleTag(QStringLiteral("climb"), false);
    for (const QString& tag : chosen) {
        backend.toggleTag(tag, true);
        // Switching on a tag that is on already must not switch it off or ask for it twice.
        backend.toggleTag(tag, true);
    }
    QTEST(names(*backend.workoutsModel()), "shown");
}

// Asking for the same column again reverses the order, while a new column starts ascending.
// sortApplied carries the row at which the selected workout has ended up, so that the page can
// scroll to it.
void WorkoutChooserDialogBackendTest::sortingReversesAndKeepsTheSelection()
{
    // Name, author and duration each give a different order, so the resulting list shows which
    // column was used. The table order (Bravo, Alpha, Charlie) differs from the order by name that
    // the list starts with.
    std::unique_ptr<WorkoutItemModel> library =
        table({{QStringLiteral("a"), own(QStringLiteral("Bravo"), {Interval::steadyPower(600, 0.5, 1, 0)}, {}, "Zed")},
               {QStringLiteral("b"), own(QStringLiteral("Alpha"), {Interval::steadyPower(1200, 0.5, 1, 0)}, {}, "Max")},
               {QStringLiteral("c"), own(QStringLiteral("Charlie"), {Interval::steadyPower(60, 0.5, 1, 0)}, {}, "Ann")}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QAbstractItemModelTester tester(backend.workoutsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModel& list = *backend.workoutsModel();
    QCOMPARE(names(list), (QStringList{"Alpha", "Bravo", "Charlie"}));
    QCOMPARE(backend.selectedName(), QStringLiteral("Alpha"));
    // Selects "Bravo", which then stays in the middle when the order by name is reversed.
    backend.setSelectedProxyRow(1);
    QSignalSpy sorted(&backend, &WorkoutChooserDialogBackend::sortChanged);
    QSignalSpy applied(&backend, &WorkoutChooserDialogBackend::sortApplied);
    QSignalSpy selected(&backend, &WorkoutChooserDialogBackend::selectedChanged);

    backend.sortByColumn(0);
    QVERIFY(!backend.sortAscending());
    QCOMPARE(names(list), (QStringList{"Charlie", "Bravo", "Alpha"}));
    QCOMPARE(applied.takeLast().first().toInt(), 1);
    backend.sortByColumn(2);
    // The order was descending just before, so this shows that a new column does not take over the
    // old direction. By duration the order is 60, 600 and 1200 s.
    QVERIFY(backend.sortAscending());
    QCOMPARE(backend.sortColumn(), 2);
    QCOMPARE(names(list), (QStringList{"Charlie", "Bravo", "Alpha"}));
    backend.sortByColumn(1);
    QCOMPARE(names(list), (QStringList{"Charlie", "Alpha", "Bravo"}));
    // By author the order is Ann, Max, Zed, which puts "Bravo" last, at row 2.
    QCOMPARE(applied.takeLast().first().toInt(), 2);
    QCOMPARE(backend.selectedProxyRow(), 2);
    QCOMPARE(sorted.size(), 3);
    // The selected workout is not read again.
    QCOMPARE(selected.size(), 0);
    QCOMPARE(backend.selectedName(), QStringLiteral("Bravo"));

    // Columns beyond the duration are no sort.
    backend.sortByColumn(3);
    // The columns 0, 1 and 2 are name, author and duration. Other numbers leave both the column
    // and the direction alone.
    backend.sortByColumn(-1);
    QCOMPARE(sorted.size(), 3);
    QCOMPARE(backend.sortColumn(), 1);

    // The selected workout filtered away: the first row.
    backend.setFilterText(QStringLiteral("a"));
    // All three names contain an "a", so the list is unchanged and row 2 is still "Bravo".
    backend.setSelectedProxyRow(2);
    QCOMPARE(backend.selectedName(), QStringLiteral("Bravo"));
    // Leaves "Charlie" and "Alpha", in that order by author. Row 1 is then "Alpha", and sorting by
    // the author again turns the order round and brings it to row 0.
    backend.setFilterText(QStringLiteral("ha"));
    backend.setSelectedProxyRow(1);
    backend.sortByColumn(1);
    QCOMPARE(applied.takeLast().first().toInt(), 0);
}

// A key is "c:" in lower case followed by the digits of a table row and nothing else. A sign or a
// blank is listed on its own because the usual conversions from text to number accept both.
void WorkoutChooserDialogBackendTest::keysNameVisibleSourceRows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("taken");
    QTest::newRow("c:7") << "c:7" << true;
    QTest::newRow("capital C") << "C:7" << false;
    QTest::newRow("no prefix") << "7" << false;
    QTest::newRow("a letter") << "c:x" << false;
    QTest::newRow("negative") << "c:-1" << false;
    QTest::newRow("a sign") << "c:+7" << false;
    QTest::newRow("a blank") << "c: 7" << false;
    // The table has nine rows, 0 to 8, so this is the first number past its end.
    QTest::newRow("past the table") << "c:9" << false;
    // Larger than 64 bits can hold: it must be refused and not wrap round to a row that exists.
    QTest::newRow("far past the table") << "c:99999999999999999999" << false;
    // The row exists in the table, but the filter hides its workout, and a workout that is not in
    // the list cannot be ridden by its key.
    QTest::newRow("filtered away") << "c:8" << false;
    QTest::newRow("nothing after the colon") << "c:" << false;
}

void WorkoutChooserDialogBackendTest::keysNameVisibleSourceRows()
{
    QFETCH(QString, key);
    QFETCH(bool, taken);
    Library workouts;
    // Single digits keep the ids in their numeric order, so "Workout 7" is at table row 7.
    for (int n = 0; n < 8; ++n)
        workouts.emplace(QStringLiteral("w%1").arg(n), steady(QStringLiteral("Workout %1").arg(n), 60 + n));
    workouts.emplace(QStringLiteral("w8"), steady(QStringLiteral("Hidden"), 60));
    std::unique_ptr<WorkoutItemModel> library = table(workouts);
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    backend.setFilterText(QStringLiteral("Workout"));
    // The first selection has asked for an estimate already, so what counts is the difference that
    // rideWorkout makes.
    const qsizetype callsBefore = estimates.calls.size();
    backend.rideWorkout(key);
    // The route is no loop, so a key that was taken waits for its estimate and stays pending here,
    // while a refused one leaves no trace.
    QCOMPARE(backend.isAcceptPending(), taken);
    QCOMPARE(estimates.calls.size(), callsBefore + (taken ? 1 : 0));
    if (taken)
        QCOMPARE(backend.selectedName(), QStringLiteral("Workout 7"));
}

// A key names a workout and not a position. If the keys were counted anew after a removal, the
// pane's "c:1" would point to "Charlie" once "Alpha" had gone.
void WorkoutChooserDialogBackendTest::aKeyStaysWithItsWorkoutWhenAnotherGoes()
{
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Alpha"), 60)},
                                                       {QStringLiteral("b"), steady(QStringLiteral("Bravo"), 60)},
                                                       {QStringLiteral("c"), steady(QStringLiteral("Charlie"), 60)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    // The pane holds the key of the rider's choice across every change of its rows.
    const QString selected = rowOf(backend, 1).key;
    QCOMPARE(rowOf(backend, 1).name, QStringLiteral("Bravo"));

    QSignalSpy changed(&backend, &WorkoutChooserDialogBackend::workoutsChanged);
    library->onWorkoutRemoved(QStringLiteral("a"));
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, waitMs);
    QCOMPARE(backend.workouts().size(), 2);
    QString held;
    // Looks the row up by its key, as a holder of the key would, because its position in
    // workouts() has moved from 1 to 0.
    for (const QVariant& row : backend.workouts()) {
        if (row.value<WorkoutRow>().key == selected)
            held = row.value<WorkoutRow>().name;
    }
    QCOMPARE(held, QStringLiteral("Bravo"));
    // The key taken before the removal must still work for riding, and not just for finding the
    // row.
    backend.rideWorkout(selected);
    QVERIFY(backend.isAcceptPending());
    QCOMPARE(backend.selectedName(), QStringLiteral("Bravo"));
}

// The two ways of waiting are crossed with two kinds of change: other workouts arriving, and the
// chosen one being replaced under its own id. The last column is the name of the workout that must
// be handed over.
void WorkoutChooserDialogBackendTest::theChoiceStaysWithItsWorkoutWhileTheListChanges_data()
{
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("othersArrive");
    QTest::addColumn<bool>("choiceChanges");
    QTest::addColumn<QString>("ridden");
    // On a loop the long workout asks at once, and the list changes while the question waits;
    // on a course the list changes while the ride time is estimated.
    QTest::newRow("estimate, nothing arrives") << false << false << false << "Charlie";
    QTest::newRow("estimate, workouts arrive") << false << true << false << "Charlie";
    QTest::newRow("question, nothing arrives") << true << false << false << "Charlie";
    QTest::newRow("question, workouts arrive") << true << true << false << "Charlie";
    // The chosen workout itself changed in the library: its new version is ridden.
    QTest::newRow("estimate, the choice changes") << false << true << true << "Charlie II";
    QTest::newRow("question, the choice changes") << true << true << true << "Charlie II";
}

void WorkoutChooserDialogBackendTest::theChoiceStaysWithItsWorkoutWhileTheListChanges()
{
    QFETCH(bool, loop);
    QFETCH(bool, othersArrive);
    QFETCH(bool, choiceChanges);
    QFETCH(QString, ridden);
    // 80000 s lie above the 77760 s that a loop allows without asking, and below 90 % of the
    // 100000 s given as the estimate on a course.
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Alpha"), 60)},
                                                       {QStringLiteral("b"), steady(QStringLiteral("Bravo"), 60)},
                                                       {QStringLiteral("c"), steady(QStringLiteral("Charlie"), 80000)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(loop), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QSignalSpy confirm(&backend, &WorkoutChooserDialogBackend::confirmTooLongRequested);
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    QCOMPARE(rowOf(backend, 2).name, QStringLiteral("Charlie"));
    backend.rideWorkout(rowOf(backend, 2).key);
    QCOMPARE(confirm.size(), loop ? 1 : 0);

    if (othersArrive) {
        // A download of the library: workouts that sort before the choice, and one read again.
        library->onWorkoutAdded(QStringLiteral("training:1"), steady(QStringLiteral("Able"), 60));
        // "Abbey" and "Able" sort before "Alpha", so the choice moves from list row 2 to row 4. A
        // backend that kept just the row number would ride "Alpha".
        library->onWorkoutAdded(QStringLiteral("training:2"), steady(QStringLiteral("Abbey"), 60));
        library->onWorkoutChanged(QStringLiteral("a"), steady(QStringLiteral("Alpha"), 90));
    }
    // The same id with a new name and the same duration: the outcome of the length check stays,
    // and the name tells which version was taken.
    if (choiceChanges)
        library->onWorkoutChanged(QStringLiteral("c"), steady(QStringLiteral("Charlie II"), 80000));

    if (loop) {
        backend.handleTooLongAnswer(true);
    } else {
        // Every estimate comes back short: the ride outlasts each workout.
        for (int call = 0; call < estimates.calls.size(); ++call) {
            // The number of calls is read anew on each pass, so a request made while an earlier
            // answer is delivered gets its answer too. Requests already answered are skipped,
            // since a promise is finished once.
            if (!estimates.calls.at(call).promise->future().isFinished())
                estimates.answer(call, 100000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!backend.isAcceptPending(), waitMs);
    }
    // Exactly one: neither the changes in the list nor the further estimates may close the window
    // a second time.
    QCOMPARE(closing.size(), 1);
    QVERIFY(backend.isAccepted());
    QCOMPARE(backend.selectedName(), ridden);
    QCOMPARE(backend.selectedWorkout().name(), ridden);
    QCOMPARE(backend.workoutDurationSeconds(), 80000);
    // The row number has been carried along with the workout, so the list marks what will be
    // ridden.
    QCOMPARE(backend.workoutsModel()->index(backend.selectedProxyRow(), 0).data().toString(), ridden);
}

// A loop counts as a ride of one day, 86400 s, and nine tenths of that are 77760 s. A workout of
// exactly that length passes, and the question starts one second later.
void WorkoutChooserDialogBackendTest::loopRouteRule_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("asks");
    QTest::newRow("90 % of a day") << qint64(77760) << false;
    QTest::newRow("a second more") << qint64(77761) << true;
}

void WorkoutChooserDialogBackendTest::loopRouteRule()
{
    QFETCH(qint64, seconds);
    QFETCH(bool, asks);
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Long"), seconds)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(true), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QSignalSpy confirm(&backend, &WorkoutChooserDialogBackend::confirmTooLongRequested);
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    backend.rideWorkout(QStringLiteral("c:0"));
    // A loop is never estimated.
    QVERIFY(estimates.calls.isEmpty());
    QCOMPARE(backend.rideTimeEstimate(), WorkoutChooserDialogBackend::loopRideSeconds);
    QCOMPARE(backend.durationWarning(), asks);
    QCOMPARE(confirm.size(), asks ? 1 : 0);
    // The decision falls within rideWorkout itself, so no waiting is needed between the call and
    // these checks.
    QCOMPARE(closing.size(), asks ? 0 : 1);
    QCOMPARE(backend.isAccepted(), !asks);
    // Also holds while the question is open: pending means waiting for an estimate and not for the
    // rider's answer.
    QVERIFY(!backend.isAcceptPending());
}

// The same rule with an estimated ride of 3600 s: nine tenths are 3240 s, which still pass.
void WorkoutChooserDialogBackendTest::ninetyPercentRule_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<bool>("asks");
    QTest::newRow("90 % of the ride") << qint64(3240) << false;
    QTest::newRow("a second more") << qint64(3241) << true;
}

void WorkoutChooserDialogBackendTest::ninetyPercentRule()
{
    QFETCH(qint64, seconds);
    QFETCH(bool, asks);
    // "Aaa" is selected at the start, so riding "Bbb" changes the selection and asks for an
    // estimate of its own.
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 60)},
                                                       {QStringLiteral("b"), steady(QStringLiteral("Bbb"), seconds)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QSignalSpy warning(&backend, &WorkoutChooserDialogBackend::durationWarningChanged);
    QSignalSpy confirm(&backend, &WorkoutChooserDialogBackend::confirmTooLongRequested);
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    QCOMPARE(estimates.calls.size(), 1);
    backend.rideWorkout(QStringLiteral("c:1"));
    QCOMPARE(estimates.calls.size(), 2);
    // Waiting for the estimate: nothing is decided yet.
    QVERIFY(backend.isAcceptPending());
    QCOMPARE(closing.size(), 0);
    // Request 0 belonged to "Aaa" and stays open; request 1 is the one the backend is waiting for.
    estimates.answer(1, 3600);
    QTRY_VERIFY_WITH_TIMEOUT(!backend.isAcceptPending(), waitMs);
    QCOMPARE(backend.rideTimeEstimate(), 3600);
    QCOMPARE(backend.durationWarning(), asks);
    // The warning is off at the start, so without one there is no change and no signal.
    QCOMPARE(warning.size(), asks ? 1 : 0);
    QCOMPARE(confirm.size(), asks ? 1 : 0);
    QCOMPARE(closing.size(), asks ? 0 : 1);
    QCOMPARE(backend.isAccepted(), !asks);
}

void WorkoutChooserDialogBackendTest::estimateTakesFixedParameters()
{
    const Workout workout = own(QStringLiteral("Two steps"), {Interval::steadyPower(60, 0.5, 1, 0),
                                                              Interval::steadyPower(60, 1.0, 1, 0)});
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), workout}});
    ScriptedEstimates estimates;
    // A part of the route from 1000 to 2500 m, so that passing on the whole route instead would be
    // noticed.
    const Course climb = Course::part(QStringLiteral("Climb"), 1000.0, 2500.0);
    // An FTP of 300 instead of the usual 200: the targets become 150 and 300 W, which shows that
    // the backend uses the value it was given.
    WorkoutChooserDialogBackend backend(route(), climb, {}, library.get(), QString(), 300, nullptr, nullptr,
                                        estimates.function());
    QCOMPARE(estimates.calls.size(), 1);
    const ScriptedEstimates::Call& call = estimates.calls.first();
    QCOMPARE(call.route, route());
    QCOMPARE(call.course, climb);
    // The same rider and bike for everyone, the route's own speed limit.
    QCOMPARE(call.parameters.riderWeight, 72.0);
    QCOMPARE(call.parameters.bikeWeight, 8.0);
    QCOMPARE(call.parameters.maximumSpeed, 17.5);
    // The workout's targets for the chooser's FTP, over the elapsed time.
    QCOMPARE(call.power(std::chrono::milliseconds(0)), 150.0);
    // The last millisecond of the first interval still has its power; the next interval starts at
    // exactly 60000 ms.
    QCOMPARE(call.power(std::chrono::milliseconds(59999)), 150.0);
    QCOMPARE(call.power(std::chrono::milliseconds(60000)), 300.0);
    // The workout is over after two minutes, but the ride may go on. The last target then holds,
    // so that the estimate has a power for the rest of the route.
    QCOMPARE(call.power(std::chrono::hours(5)), 300.0);
}

void WorkoutChooserDialogBackendTest::estimateRunsOnTheSharedPool()
{
    const Workout workout = steady(QStringLiteral("Hour"), 3600, 1.0);
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), workout}});
    // No estimate function is passed, so the backend falls back on its own, which is what this
    // test is about.
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), 250, nullptr);
    // The same calculation, done here at once on the test's thread, with the rider, bike and speed
    // that estimateTakesFixedParameters checks. The lambda may refer to the local workout because
    // the call has ended before it goes away.
    const std::int64_t expected = velorin::util::RideEtaEstimator::estimateWithPowerProfile(
        route(), wholeCourse, Parameters{72.0, 8.0, 17.5},
        [&workout](std::chrono::milliseconds elapsed) { return workout.effortAt(elapsed.count(), 250); }).count();
    // The property is 0 until an estimate arrives, so an expected value of 0 would let the next
    // check pass without any estimate.
    QVERIFY(expected > 0);
    QTRY_COMPARE_WITH_TIMEOUT(backend.rideTimeEstimate(), expected, waitMs);
}

// A choice can be overtaken by another while its estimate is still running. Request 0 comes from
// the first selection, 1 from riding "Aaa" and 2 from selecting "Bbb"; just the last may have an
// effect.
void WorkoutChooserDialogBackendTest::staleEstimateIsDropped()
{
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 600)},
                                                       {QStringLiteral("b"), steady(QStringLiteral("Bbb"), 3000)}});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QSignalSpy confirm(&backend, &WorkoutChooserDialogBackend::confirmTooLongRequested);
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    backend.rideWorkout(QStringLiteral("c:0"));
    // Moves the selection while the first choice is waiting. The wish to ride remains and passes
    // to the newly selected workout.
    backend.setSelectedProxyRow(1);
    QCOMPARE(estimates.calls.size(), 3);
    // The estimate of the first choice arrives after the rider moved on: nothing happens.
    estimates.answer(1, 100);
    // The older answer comes after the newer one, so dropping may not depend on the answers
    // arriving in order.
    estimates.answer(0, 100);
    QCOMPARE(backend.rideTimeEstimate(), 0);
    QVERIFY(backend.isAcceptPending());
    QCOMPARE(closing.size() + confirm.size(), 0);
    // The second choice's estimate decides, for the second choice.
    estimates.answer(2, 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!backend.isAcceptPending(), waitMs);
    QCOMPARE(backend.rideTimeEstimate(), 3000);
    // The workout and the ride both take 3000 s, and nine tenths of the ride are 2700 s, so the
    // question comes. With the 100 s of the dropped answers it would have come too, which is why
    // the estimate is compared as well.
    QCOMPARE(confirm.size(), 1);
    QCOMPARE(backend.selectedName(), QStringLiteral("Bbb"));
}

void WorkoutChooserDialogBackendTest::tooLongQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void WorkoutChooserDialogBackendTest::tooLongQuestion()
{
    QFETCH(bool, yes);
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Long"), 80000)}});
    // A loop asks for no estimate, so no scripted function is needed and the question comes within
    // rideWorkout.
    WorkoutChooserDialogBackend backend(route(true), wholeCourse, {}, library.get(), QString(), ftp, nullptr);
    QSignalSpy confirm(&backend, &WorkoutChooserDialogBackend::confirmTooLongRequested);
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    backend.rideWorkout(QStringLiteral("c:0"));
    QCOMPARE(confirm.size(), 1);
    backend.handleTooLongAnswer(yes);
    QCOMPARE(backend.isAccepted(), yes);
    // "No" keeps the chooser open, so that the rider can pick another workout.
    QCOMPARE(closing.size(), yes ? 1 : 0);
    QVERIFY(!backend.isAcceptPending());
    if (!yes) {
        // Choosing again asks again.
        backend.rideWorkout(QStringLiteral("c:0"));
        // The earlier "no" is not remembered for the workout.
        QCOMPARE(confirm.size(), 2);
        backend.requestReject();
        QVERIFY(!backend.isAccepted());
        // This close comes from requestReject; neither question nor answer had sent one.
        QCOMPARE(closing.size(), 1);
    }
}

// With nothing to select there is no length to check, so accepting closes at once. The result
// counts as accepted and carries an empty workout, which a caller has to tell apart from a
// rejection.
void WorkoutChooserDialogBackendTest::emptyLibraryAcceptsNoWorkout()
{
    std::unique_ptr<WorkoutItemModel> library = table({});
    ScriptedEstimates estimates;
    WorkoutChooserDialogBackend backend(route(), wholeCourse, {}, library.get(), QString(), ftp, nullptr, nullptr,
                                        estimates.function());
    QVERIFY(backend.workouts().isEmpty());
    QCOMPARE(backend.selectedProxyRow(), -1);
    QVERIFY(estimates.calls.isEmpty());
    QSignalSpy closing(&backend, &WorkoutChooserDialogBackend::shouldClose);
    backend.requestAccept();
    QCOMPARE(closing.size(), 1);
    QVERIFY(backend.isAccepted());
    QVERIFY(backend.selectedWorkout().isEmpty());
}

// ---- the window

void WorkoutChooserDialogBackendTest::windowHandsTheChoiceBack()
{
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 60)},
                                                       {QStringLiteral("b"), steady(QStringLiteral("Bbb"), 120)}});
    bool opened = false;
    QSize minimum;
    QSize size;
    Qt::WindowModality modality = Qt::NonModal;
    int rowsShown = 0;
    // The dialog's call below does not return before the window closes, so the work is queued
    // first and runs in its event loop. The references stay valid, because the locals outlive that
    // call.
    QTimer::singleShot(0, [&] {
        QQuickView* view = openChooser();
        opened = view && chooserOf(view);
        if (!opened)
            return;
        minimum = view->minimumSize();
        size = view->size();
        modality = view->modality();
        rowsShown = view->rootObject()->property("rows").toInt();
        // 120 s on a loop need neither an estimate nor a question, so the choice is accepted right
        // here.
        chooserOf(view)->rideWorkout(QStringLiteral("c:1"));
        // A window still open shows as a failure rather than a hang.
        view->close();
    });
    // Filled with another workout, so that the comparison at the end proves it was overwritten.
    Workout chosen = steady(QStringLiteral("Before"), 10);
    QVERIFY(velorin::dadozarev::runWorkoutChooserDialogQml(route(true), wholeCourse, {}, library.get(), QString(), ftp,
                                                           nullptr, &chosen, nullptr, standIn));
    QVERIFY(opened);
    // At most the screen's room, however large the page would like it.
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
    // boundedTo takes the smaller value for width and height separately: on a screen with 1200 by
    // 700 free, the minimum stays 1100 by 680 and the size becomes 1200 by 700.
    QCOMPARE(minimum, QSize(1100, 680).boundedTo(room));
    QCOMPARE(size, QSize(1280, 820).boundedTo(room));
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(rowsShown, 2);
    QCOMPARE(chosen, steady(QStringLiteral("Bbb"), 120));
    QVERIFY(!openChooser());
}

void WorkoutChooserDialogBackendTest::frameCloseLeavesTheWorkoutAndStoresTheGeometry()
{
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 60)}});
    const Workout before = steady(QStringLiteral("Before"), 10);
    Workout chosen = before;
    QRect closedAt;
    QTimer::singleShot(0, [&] {
        if (QQuickView* view = openChooser()) {
            // Larger than the minimum of 1100 by 680, and different from the size a first opening
            // takes, so the stored rectangle cannot be mistaken for the default.
            view->setGeometry(40, 30, 1150, 700);
            // Read back and not assumed, since the window system may place or size a window
            // differently from what was asked.
            closedAt = view->geometry();
            view->close();
        }
    });
    QVERIFY(!velorin::dadozarev::runWorkoutChooserDialogQml(route(true), wholeCourse, {}, library.get(), QString(),
                                                            ftp, nullptr, &chosen, nullptr, standIn));
    QVERIFY(closedAt.isValid());
    // Closing by the frame is a rejection: the call returns false and leaves the caller's workout
    // alone.
    QCOMPARE(chosen, before);
    QCOMPARE(QSettings().value(QStringLiteral("geometry/WorkoutChooserDialog")).toRect(), closedAt);

    // The next time the window opens where it was.
    QRect openedAt;
    QTimer::singleShot(0, [&] {
        if (QQuickView* view = openChooser()) {
            openedAt = view->geometry();
            // Leaves by the backend this time, so both ways of giving up are covered. The close()
            // after it ends the dialog even if the rejection did not.
            chooserOf(view)->requestReject();
            view->close();
        }
    });
    QVERIFY(!velorin::dadozarev::runWorkoutChooserDialogQml(route(true), wholeCourse, {}, library.get(), QString(),
                                                            ftp, nullptr, &chosen, nullptr, standIn));
    QCOMPARE(openedAt, closedAt);
    QCOMPARE(chosen, before);
}

void WorkoutChooserDialogBackendTest::tooLongQuestionInTheWindow_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("chosen");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
}

void WorkoutChooserDialogBackendTest::tooLongQuestionInTheWindow()
{
    QFETCH(int, answer);
    QFETCH(bool, chosen);
    velorin::test::MessageBoxRecorder boxes;
    // Set before the dialog runs, because the recorder answers the box in place of a rider and the
    // test would otherwise wait for a click.
    boxes.answers = {answer};
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Long"), 80000)}});
    bool stillOpen = false;
    QTimer::singleShot(0, [&] {
        QQuickView* view = openChooser();
        if (!view)
            return;
        chooserOf(view)->rideWorkout(QStringLiteral("c:0"));
        // The box has been answered by the time rideWorkout returns. "Yes" has then hidden the
        // window, while "No" leaves it open, and the test has to close it to get out of the
        // dialog's loop.
        stillOpen = view->isVisible();
        if (stillOpen)
            view->close();
    });
    Workout taken;
    QCOMPARE(velorin::dadozarev::runWorkoutChooserDialogQml(route(true), wholeCourse, {}, library.get(), QString(), ftp,
                                                            nullptr, &taken, nullptr, standIn),
             chosen);
    QCOMPARE(boxes.shown.size(), 1);
    const MessageDialogs::OpenBox& box = boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Workout too long"));
    QCOMPARE(box.text, QStringLiteral("This workout will take longer than it will take to finish the ride.<br> "
                                      "Are you sure you want to continue?"));
    // The second argument makes "No" the default button, so pressing Enter without reading does
    // not start the long workout.
    QCOMPARE(box.buttons, MessageDialogs::standardButtonsToList(QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
    QCOMPARE(stillOpen, !chosen);
    // After "No" the workout is still the default one it was made as, whose name is empty.
    QCOMPARE(taken.name(), chosen ? QStringLiteral("Long") : QString());
}

void WorkoutChooserDialogBackendTest::aPageThatDoesNotLoadChoosesNothing()
{
    // Created before the dialog runs, so that the warning written while the page loads is caught.
    velorin::test::LogCapture logs;
    std::unique_ptr<WorkoutItemModel> library = table({{QStringLiteral("a"), steady(QStringLiteral("Aaa"), 60)}});
    Workout chosen;
    // The address leads nowhere. The call has to come back by itself with false, since no timer is
    // queued here that could close a window.
    QVERIFY(!velorin::dadozarev::runWorkoutChooserDialogQml(route(true), wholeCourse, {}, library.get(), QString(), ftp,
                                                            nullptr, &chosen, nullptr,
                                                            QUrl(QStringLiteral("qrc:/nowhere/WorkoutChooserDialog.qml"))));
    QVERIFY(!openChooser());
    QVERIFY(chosen.isEmpty());
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                          QStringLiteral("the page qrc:/nowhere/WorkoutChooserDialog.qml could not be loaded")));
}

// Supplies main() with the application object that the windows and the event loop need. The moc
// output is included below it because the class with Q_OBJECT is defined in this source and not in
// a header.
QTEST_MAIN(WorkoutChooserDialogBackendTest)
#include "tst_workoutchooserdialogbackend.moc"
