/*
 * Drives the queue's list model through its public calls and checks rows, signals, totals and log
 * entries, in one case also the pane that shows it. Helpers build short straight rides whose
 * length, climb and ends are known, so the expected texts can be worked out by hand. Estimates run
 * in the thread pool and answer through the event loop: a total read straight after a call shows
 * what the queue already knew, while QTRY_VERIFY lets answers come in. Each test function makes
 * its own queue on an estimator that init() renews and cleanup() drops once the pool is idle.
 */
#include "dadozarev/queue/queuebuilderbackend.h"

#include "core/errorreporting.h"
#include "dadozarev/common/dialogwindow.h"
#include "model/unitconverter.h"
#include "tests/support/estimatorhome.h"
#include "tests/support/modelsignals.h"

#include <QAbstractItemModelTester>
#include <QGeoCoordinate>
#include <QJsonObject>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

using velorin::dadozarev::QueueBuilderBackend;
using velorin::dadozarev::QueueRunInfo;
using velorin::model::Course;
using velorin::test::EstimatorHome;
using velorin::test::ModelSignals;

namespace {

// In metres, and a multiple of the 500 m between profile points, so the last point falls exactly
// on the route's end.
constexpr double legLength = 3000.0;
const QGeoCoordinate home(45.0, 6.0);
// Filled by the sink that initTestCase() registers and emptied by init() before each test.
QStringList loggedEvents;

// A web route of 3 km climbing 30 m (or at another steady slope), riding from start to end
// in a straight line.
RealLifeVideo route(const QString& name, int id, const QGeoCoordinate& start, const QGeoCoordinate& end,
                    std::vector<Course> courses = {}, double slopePercent = 1.0)
{
    RideInformation information(name + QStringLiteral(".vlrt"), name, QString(), RideTypeWeb);
    information.id = id;
    information.country = QStringLiteral("Italy");
    information.imageUrl = QUrl(QStringLiteral("https://images.invalid/%1.jpg").arg(id));
    const std::vector<GeoPosition> track{GeoPosition(0.0, 90.0, start), GeoPosition(legLength, 90.0, end)};
    std::vector<ProfileEntry> profile;
    // Seven points from 0 to 3000 m. At the default 1 % the altitudes run from 100 m to 130 m,
    // which is where the 30 m of climb come from.
    for (double distance = 0.0; distance <= legLength; distance += 500.0)
        profile.emplace_back(distance, slopePercent, 100.0 + distance * slopePercent / 100.0);
    return RealLifeVideo(information, {VideoInformation::fromUrl(QUrl::fromLocalFile(QStringLiteral("/v/%1.mp4").arg(id)))},
                         std::move(courses), {DistanceMappingEntry(0.0, 0, 0.5)},
                         Profile(1, std::move(profile)), {}, track, {});
}

// A route file of that name in a folder of its own: the readers keep only the file's name,
// and its video lies beside it.
RealLifeVideo localRoute(const QString& name, const QString& folder, const QGeoCoordinate& start,
                         const QGeoCoordinate& end, double slopePercent)
{
    // Two such rides of one name, as ridesOfOneTitleKeepTheirOwnTimes() builds them, agree in
    // title, file name, start and end. Only the folder of the video and the slope tell them apart.
    return route(name, 0, start, end, {}, slopePercent)
        .withInformation(RideInformation(name + QStringLiteral(".gpx"), name, QString(), RideTypeGpx))
        .withVideoInformations({VideoInformation::fromUrl(QUrl::fromLocalFile(folder + QLatin1Char('/') + name + QStringLiteral(".mp4")))});
}

// A route heading east from the start.
RealLifeVideo eastFrom(const QString& name, int id, const QGeoCoordinate& start, std::vector<Course> courses = {})
{
    // Azimuth 90 is due east, so a test can work out a ride's end from its start with the same
    // call.
    return route(name, id, start, start.atDistanceAndAzimuth(legLength, 90.0), std::move(courses));
}

RealLifeVideo invalidRoute()
{
    return RealLifeVideo(RideInformation(QStringLiteral("x.vlrt"), QString(), QString(), RideTypeWeb), {}, {}, {},
                         Profile(), {}, {}, {});
}

// Reads the rows through the model's role, as a view would, and not from entries().
QStringList names(const QueueBuilderBackend& queue)
{
    QStringList shown;
    for (int row = 0; row < queue.rowCount(); ++row)
        shown << queue.index(row).data(QueueBuilderBackend::DisplayNameRole).toString();
    return shown;
}

// One word a row: "<" if it joins the row before, the run's parity, ">" if it joins the row after,
// with "." for no join. ".0> <0. .-1." is a run of two rides followed by a ride in no run.
QString runs(const QueueBuilderBackend& queue)
{
    QStringList shown;
    for (int row = 0; row < queue.rowCount(); ++row) {
        const QModelIndex index = queue.index(row);
        shown << QStringLiteral("%1%2%3")
                     .arg(index.data(QueueBuilderBackend::JoinsPreviousRole).toBool() ? "<" : ".")
                     .arg(index.data(QueueBuilderBackend::RunParityRole).toInt())
                     .arg(index.data(QueueBuilderBackend::JoinsNextRole).toBool() ? ">" : ".");
    }
    return shown.join(QLatin1Char(' '));
}

// Lets every estimate in the pool finish and its answer arrive.
void settleEstimates()
{
    // The pool has to be idle first, or an answer could still be posted after the last turn.
    // Answers reach this thread only while its events are processed, and handling one event may
    // post another, hence several turns.
    QThreadPool::globalInstance()->waitForDone();
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

} // namespace

class QueueBuilderBackendTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before all tests, while init() and cleanup() run around each test and each data
    // row.
    void initTestCase();
    void init();
    void cleanup();
    void passesTheModelTesterThroughEveryChange();
    void addingChoosesTheCourse();
    void unusableCallsChangeNothing();
    void aRideItCannotTakeIsNamedOnThePane_data();
    void aRideItCannotTakeIsNamedOnThePane();
    void moves_data();
    void moves();
    void runsJoinWithinFiftyMetres();
    void totals_data();
    void totals();
    void rideTimeText_data();
    void rideTimeText();
    void oneEstimatePerRouteAndCourse();
    void ridesOfOneTitleKeepTheirOwnTimes_data();
    void ridesOfOneTitleKeepTheirOwnTimes();
    void anAnswerAskedBeforeAClearingIsDropped();
    void startingNeedsTwoRides();

private:
    // Queues hold a pointer to the estimator in here. They are locals of the test functions, so
    // they are gone before cleanup() resets this.
    std::unique_ptr<EstimatorHome> m_home;
};

void QueueBuilderBackendTest::initTestCase()
{
    // Registered once for the whole run; a registration in init() would add one more sink per test
    // and log each event several times.
    velorin::util::addLogEntrySink(
        0, [](const QJsonObject& event) { loggedEvents << event.value(QStringLiteral("logEntry")).toString(); });
}

void QueueBuilderBackendTest::init()
{
    m_home = std::make_unique<EstimatorHome>();
    QVERIFY(m_home->isValid());
    // The setting is written before the reset, in the same order as in totals(), so that the unit
    // system picked up next is the one just chosen.
    QSettings().setValue(QStringLiteral("units"), QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
    loggedEvents.clear();
}

void QueueBuilderBackendTest::cleanup()
{
    // Estimates may still be running for a queue that no longer exists. They must end before the
    // estimator they were asked from is destroyed.
    settleEstimates();
    m_home.reset();
    UnitConverter::resetUnitSystem();
}

void QueueBuilderBackendTest::passesTheModelTesterThroughEveryChange()
{
    QueueBuilderBackend queue(&m_home->estimator);
    // In Fatal mode an inconsistent model aborts the run at the very change that caused it.
    // Declared after the queue, the tester is destroyed before it.
    QAbstractItemModelTester tester(&queue, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy counted(&queue, &QueueBuilderBackend::countChanged);
    QSignalSpy added(&queue, &QueueBuilderBackend::rideAdded);
    ModelSignals seen(queue);
    // The starts lie 20 km apart going north, far too wide for any two rides to join into a run.
    for (int i = 0; i < 4; ++i)
        queue.addRide(eastFrom(QStringLiteral("R%1").arg(i), 100 + i, home.atDistanceAndAzimuth(20000.0 * i, 0.0)));
    QCOMPARE(queue.count(), 4);
    QCOMPARE(added.size(), 4);
    QCOMPARE(added.last().first().toString(), QStringLiteral("R3"));
    // Filtered because other signals, such as changed rows, may be recorded between the
    // insertions.
    QCOMPARE(seen.take().filter(QStringLiteral("inserted")),
             (QStringList{"inserted 0-0", "inserted 1-1", "inserted 2-2", "inserted 3-3"}));
    // The second argument is the row where the ride ends up. R0 goes to row 3, giving R1 R2 R3 R0,
    // and from there to row 1, giving R1 R0 R2 R3.
    queue.moveSegment(0, 3);
    queue.moveSegment(3, 1);
    QCOMPARE(names(queue), (QStringList{"R1", "R0", "R2", "R3"}));
    queue.removeAt(2);
    QCOMPARE(names(queue), (QStringList{"R1", "R0", "R3"}));
    // Forgets the signals of the additions and the removal, so the single one expected below
    // belongs to clear(), however many rows it drops.
    counted.clear();
    queue.clear();
    QCOMPARE(queue.count(), 0);
    QVERIFY(queue.empty());
    QCOMPARE(counted.size(), 1);
    // On an empty queue index(0) is an invalid index, which stands for the root: it has no rows
    // left, and asking it for data gives an invalid value.
    QCOMPARE(queue.rowCount(queue.index(0)), 0);
    QVERIFY(!queue.data(queue.index(0), QueueBuilderBackend::DisplayNameRole).isValid());
}

void QueueBuilderBackendTest::addingChoosesTheCourse()
{
    QueueBuilderBackend queue(&m_home->estimator);
    const std::vector<Course> courses{Course::named(QStringLiteral("Passo"), legLength),
                                      Course::part(QStringLiteral("Climb"), 500.0, 1500.0)};
    const RealLifeVideo withCourses = eastFrom(QStringLiteral("Passo"), 7, home, courses);
    // Only 1 is a usable index other than the first. 7 is past the end, -1 is before the start and
    // the last call names no course; all three fall back to the first course.
    queue.addRide(withCourses, 1);
    queue.addRide(withCourses, 7);
    queue.addRide(withCourses, -1);
    queue.addRide(withCourses);
    const RealLifeVideo bare = eastFrom(QStringLiteral("Lago"), 8, home);
    queue.addRide(bare, 3);
    QCOMPARE(names(queue), (QStringList{"Passo \u2014 Climb", "Passo", "Passo", "Passo", "Lago"}));
    QCOMPARE(queue.entries().at(0).course, courses[1]);
    QCOMPARE(queue.entries().at(1).course, courses[0]);
    QCOMPARE(queue.entries().at(2).course, courses[0]);
    QCOMPARE(queue.entries().at(3).course, courses[0]);
    // A route without courses is ridden whole, under its own name.
    QCOMPARE(queue.entries().at(4).course, Course::named(QStringLiteral("Lago"), legLength));

    const QModelIndex climb = queue.index(0);
    // The part runs from 500 m to 1500 m: 1 km, and at 1 % a climb of 10 m. The figures are the
    // course's, not those of the 3 km route. The leading space belongs to the text.
    QCOMPARE(climb.data(QueueBuilderBackend::DistanceTextRole).toString(), QStringLiteral(" 1.00 km"));
    QCOMPARE(climb.data(QueueBuilderBackend::ElevationTextRole).toString(), QStringLiteral("10 m"));
    QCOMPARE(climb.data(QueueBuilderBackend::CountryRole).toString(), QStringLiteral("Italy"));
    QCOMPARE(climb.data(QueueBuilderBackend::ImageUrlRole).toUrl(), QUrl(QStringLiteral("https://images.invalid/7.jpg")));
    // The model answers to its own roles only, so a view that relies on the display role would
    // show nothing.
    QVERIFY(!climb.data(Qt::DisplayRole).isValid());
    QCOMPARE(queue.roleNames().value(QueueBuilderBackend::RunParityRole), QByteArray("runParity"));
}

void QueueBuilderBackendTest::unusableCallsChangeNothing()
{
    QueueBuilderBackend queue(&m_home->estimator);
    QSignalSpy counted(&queue, &QueueBuilderBackend::countChanged);
    QSignalSpy added(&queue, &QueueBuilderBackend::rideAdded);
    ModelSignals seen(queue);
    // Nothing is queued yet, so the refused ride, the clearing and the start all meet an empty
    // queue.
    queue.addRide(invalidRoute());
    queue.clear();
    queue.startQueue();
    queue.addRide(eastFrom(QStringLiteral("A"), 1, home));
    // The one valid ride has just been announced; from here on no count or model signal may come.
    counted.clear();
    seen.take();
    queue.removeAt(-1);
    queue.removeAt(1);
    queue.moveSegment(0, 0);
    // With a single ride, row 1 is already past the end, both for removing and as a target.
    queue.moveSegment(0, 1);
    queue.moveSegment(-1, 0);
    QCOMPARE(queue.count(), 1);
    QVERIFY(counted.isEmpty());
    // This spy was not cleared: its one signal is ride A's, so the invalid ride at the top was not
    // announced as added.
    QCOMPARE(added.size(), 1);
    QCOMPARE(seen.take(), QStringList());
}

void QueueBuilderBackendTest::aRideItCannotTakeIsNamedOnThePane_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("notice");
    const QString missing = QStringLiteral("cannot be queued: its video or its distance data is missing.");
    QTest::newRow("a named ride") << "Passo dello Stelvio" << "Passo dello Stelvio " + missing;
    QTest::newRow("a ride without a name") << "" << "This ride " + missing;
}

void QueueBuilderBackendTest::aRideItCannotTakeIsNamedOnThePane()
{
    QFETCH(QString, name);
    QueueBuilderBackend queue(&m_home->estimator);
    // Declared after the queue and so destroyed before it, which keeps the page's bindings from
    // outliving the object they read.
    QQuickView pane;
    // Has to be set before the source is loaded, since the document's bindings look the name up
    // while it is being created.
    pane.rootContext()->setContextProperty(QStringLiteral("queueBuilderBackend"), &queue);
    pane.setSource(velorin::dadozarev::uiDocument(QStringLiteral("QueueBuilder.qml")));
    QCOMPARE(pane.status(), QQuickView::Ready);
    auto* notice = pane.rootObject()->findChild<QQuickItem*>(QStringLiteral("notice"));
    auto* label = pane.rootObject()->findChild<QQuickItem*>(QStringLiteral("noticeLabel"));
    QVERIFY(notice && label);
    QVERIFY(!notice->property("visible").toBool());
    QSignalSpy counted(&queue, &QueueBuilderBackend::countChanged);

    // Picked on a card in Build a Queue mode: no video, so nothing to ride.
    queue.addRide(RealLifeVideo(RideInformation(QStringLiteral("x.vlrt"), name, QString(), RideTypeWeb), {}, {}, {},
                                Profile(), {}, {}, {}));
    // The last argument names the data column with the expected text, not the item pointer above.
    QTEST(label->property("text").toString(), "notice");
    QVERIFY(notice->property("visible").toBool());
    QCOMPARE(queue.count(), 0);
    QVERIFY(counted.isEmpty());
}

void QueueBuilderBackendTest::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("order");
    // The row as rowsMoved reports it, counted before the ride is taken out. Moving A from row 0
    // to the end of three rides gives 3, though it ends up in row 2; moving C up to row 0 gives 0.
    QTest::addColumn<int>("destination");   // -1: no move
    QTest::newRow("first to last") << 0 << 2 << QStringList{"B", "C", "A"} << 3;
    QTest::newRow("last to first") << 2 << 0 << QStringList{"C", "A", "B"} << 0;
    QTest::newRow("onto itself") << 1 << 1 << QStringList{"A", "B", "C"} << -1;
    QTest::newRow("past the end") << 0 << 3 << QStringList{"A", "B", "C"} << -1;
    QTest::newRow("before the start") << -1 << 0 << QStringList{"A", "B", "C"} << -1;
}

void QueueBuilderBackendTest::moves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, order);
    QFETCH(int, destination);
    QueueBuilderBackend queue(&m_home->estimator);
    QAbstractItemModelTester tester(&queue, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The letter's code serves as id (65 for A), and the growing count spaces the starts 20 km
    // apart.
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
        queue.addRide(eastFrom(name, name.at(0).unicode(), home.atDistanceAndAzimuth(20000.0 * queue.count(), 0.0)));
    QSignalSpy moved(&queue, &QAbstractItemModel::rowsMoved);
    QSignalSpy counted(&queue, &QueueBuilderBackend::countChanged);
    queue.moveSegment(from, to);
    QCOMPARE(names(queue), order);
    QCOMPARE(moved.size(), destination < 0 ? 0 : 1);
    // Argument 4 of rowsMoved is the destination row.
    if (destination >= 0)
        QCOMPARE(moved.first().at(4).toInt(), destination);
    QVERIFY(counted.isEmpty());
}

void QueueBuilderBackendTest::runsJoinWithinFiftyMetres()
{
    QueueBuilderBackend queue(&m_home->estimator);
    ModelSignals seen(queue);
    // A ends 49.99 m before B starts; B ends 50.05 m from C; C ends where D starts; E stands alone.
    const RealLifeVideo a = eastFrom(QStringLiteral("A"), 1, home);
    // Worked out with the same calls as in eastFrom(), so the gap between two rides is just the
    // step north that is added here.
    const QGeoCoordinate aEnd = home.atDistanceAndAzimuth(legLength, 90.0);
    const RealLifeVideo b = eastFrom(QStringLiteral("B"), 2, aEnd.atDistanceAndAzimuth(49.99, 0.0));
    const QGeoCoordinate bEnd = aEnd.atDistanceAndAzimuth(49.99, 0.0).atDistanceAndAzimuth(legLength, 90.0);
    const RealLifeVideo c = eastFrom(QStringLiteral("C"), 3, bEnd.atDistanceAndAzimuth(50.05, 0.0));
    const QGeoCoordinate cEnd = bEnd.atDistanceAndAzimuth(50.05, 0.0).atDistanceAndAzimuth(legLength, 90.0);
    const RealLifeVideo d = eastFrom(QStringLiteral("D"), 4, cEnd);
    const RealLifeVideo e = eastFrom(QStringLiteral("E"), 5, home.atDistanceAndAzimuth(30000.0, 180.0));
    for (const RealLifeVideo& rlv : {a, b, c, d, e})
        queue.addRide(rlv);
    // A and B join over 49.99 m and form the first run, parity 0. 50.05 m is too far, so C starts
    // the next run with D, parity 1. E, 30 km to the south, joins nothing and gets -1.
    QCOMPARE(runs(queue), QStringLiteral(".0> <0. .1> <1. .-1."));
    QCOMPARE(queue.runInfo(0), (QueueRunInfo{false, true, 0}));
    // Row 5 is past the last ride and gives the default value instead of failing.
    QCOMPARE(queue.runInfo(5), QueueRunInfo());
    // A new ride can alter the run of rows before it, so a change is announced for all five rows
    // and not just for the last.
    QVERIFY(seen.take().contains(QStringLiteral("changed 0-4 [262,263,264]")));

    // A single ride in the queue is in no run; the table follows every change.
    queue.removeAt(1);
    // Without B, A stands alone. C and D are now the first run, so their parity drops from 1 to 0:
    // it is counted afresh from the top after each change.
    QCOMPARE(runs(queue), QStringLiteral(".-1. .0> <0. .-1."));
    queue.moveSegment(3, 0);
    QCOMPARE(runs(queue), QStringLiteral(".-1. .-1. .0> <0."));
    queue.clear();
    queue.addRide(a);
    QCOMPARE(runs(queue), QStringLiteral(".-1."));
}

void QueueBuilderBackendTest::totals_data()
{
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevation");
    // The whole 3 km with 30 m of climb plus the 1 km part with 10 m make 4 km and 40 m, which is
    // 2.49 miles and 131 feet.
    QTest::newRow("metric") << false << QStringLiteral(" 4.00 km") << QStringLiteral("40 m");
    QTest::newRow("imperial") << true << QStringLiteral(" 2.49 mi") << QStringLiteral("131 ft");
}

void QueueBuilderBackendTest::totals()
{
    QFETCH(bool, imperial);
    QFETCH(QString, distance);
    QFETCH(QString, elevation);
    QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
    QueueBuilderBackend queue(&m_home->estimator);
    // An empty queue takes no time, which is known at once; the dash is kept for estimates still
    // awaited.
    QCOMPARE(queue.totalTimeText(), QStringLiteral("0 min"));
    const std::vector<Course> courses{Course::named(QStringLiteral("P"), legLength),
                                      Course::part(QStringLiteral("Climb"), 500.0, 1500.0)};
    queue.addRide(eastFrom(QStringLiteral("P"), 1, home, courses), 0);
    queue.addRide(eastFrom(QStringLiteral("P"), 1, home, courses), 1);
    QCOMPARE(queue.totalDistanceText(), distance);
    QCOMPARE(queue.totalElevationText(), elevation);
    // The time total waits for every ride's estimate.
    QCOMPARE(queue.totalTimeText(), QStringLiteral("\u2014"));
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
    // The sum of the two rides' own estimates, rounded once.
    int seconds = 0;
    // Asks the estimator directly for the same rides and courses, so the expected total does not
    // rest on the times the queue has stored.
    for (const RideQueueEntry& entry : queue.entries()) {
        std::unique_ptr<velorin::util::RideEtaEstimationReply> reply(
            m_home->estimator.estimateAsync(entry.rlv, entry.course));
        // The reply finishes through the event loop, so a spy attached after the request still
        // catches its signal.
        QSignalSpy finished(reply.get(), &velorin::util::RideEtaEstimationReply::finished);
        QVERIFY(finished.wait(10000));
        seconds += int(reply->estimate().count());
    }
    // Keeps the comparison from passing on two totals that are both "0 min".
    QVERIFY(seconds > 60);
    QCOMPARE(queue.totalTimeText(), QueueBuilderBackend::formatRideTime(seconds));
}

void QueueBuilderBackendTest::rideTimeText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    // Minutes with their own symbol: a bare "m" beside the queue's kilometres reads as metres.
    QTest::newRow("nothing") << 0 << QStringLiteral("0 min");
    QTest::newRow("negative") << -400 << QStringLiteral("0 min");
    QTest::newRow("29 s") << 29 << QStringLiteral("0 min");
    // Times are rounded to the nearest minute, half a minute going up: 89 s is 1 min, 90 s is 2
    // min.
    QTest::newRow("89 s rounds down") << 89 << QStringLiteral("1 min");
    QTest::newRow("90 s rounds up") << 90 << QStringLiteral("2 min");
    QTest::newRow("3569 s") << 3569 << QStringLiteral("59 min");
    // 59 min 30 s rounds to 60 minutes, so rounding has to come before the split into hours, or
    // this would read "60 min". Zero minutes are left out after the hours.
    QTest::newRow("3570 s is an hour") << 3570 << QStringLiteral("1 h");
    QTest::newRow("long") << 3 * 3600 + 7 * 60 << QStringLiteral("3 h 7 min");
}

void QueueBuilderBackendTest::rideTimeText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(QueueBuilderBackend::formatRideTime(seconds), text);
}

void QueueBuilderBackendTest::oneEstimatePerRouteAndCourse()
{
    QueueBuilderBackend queue(&m_home->estimator);
    const RealLifeVideo rlv = eastFrom(QStringLiteral("P"), 1, home);
    queue.addRide(rlv);
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
    const QString single = queue.totalTimeText();
    // Counts the replies that are children of the estimator, just before the ride is added again,
    // so that only a new request could raise the number.
    const int repliesBefore = int(m_home->estimator.findChildren<velorin::util::RideEtaEstimationReply*>().size());
    // The same route and course again: its time is known, nothing is asked.
    queue.addRide(rlv);
    const int asked = int(m_home->estimator.findChildren<velorin::util::RideEtaEstimationReply*>().size()) - repliesBefore;
    QCOMPARE(asked, 0);
    // No events have run since the ride was added, so a known total can only come from the stored
    // time.
    QVERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
    QVERIFY(queue.totalTimeText() != single);
    // Removing keeps the time: the route comes back without a new estimate.
    queue.clear();
    queue.addRide(rlv);
    QCOMPARE(queue.totalTimeText(), single);
    // Title and id, then the course's start and end in metres with one decimal. The id keeps
    // routes of one title apart, the two distances the courses of one route.
    QCOMPARE(QueueBuilderBackend::estimateKey(queue.entries().first()), QStringLiteral("P#1|0.0|3000.0"));
}

void QueueBuilderBackendTest::ridesOfOneTitleKeepTheirOwnTimes_data()
{
    QTest::addColumn<bool>("local");
    QTest::newRow("two catalogue rides") << false;
    QTest::newRow("two route files of one name in two folders") << true;
}

// Two rides of one title over the same distance, one of them much steeper: each is estimated
// and keeps its own time.
void QueueBuilderBackendTest::ridesOfOneTitleKeepTheirOwnTimes()
{
    QFETCH(bool, local);
    QueueBuilderBackend queue(&m_home->estimator);
    const QGeoCoordinate end = home.atDistanceAndAzimuth(legLength, 90.0);
    // The number becomes the video's folder for a local file and the id for a catalogue ride;
    // either way it is the mark that separates two rides both titled "Col".
    const auto col = [&](int nr, double slopePercent) {
        return local ? localRoute(QStringLiteral("Col"), QStringLiteral("/rides/%1").arg(nr), home, end, slopePercent)
                     : route(QStringLiteral("Col"), nr, home, end, {}, slopePercent);
    };
    queue.addRide(col(1, 1.0));
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
    const QString gentle = queue.totalTimeText();
    // Leaves the second ride alone in the queue, so the total is its own time and not a sum.
    queue.clear();
    queue.addRide(col(2, 9.0));
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
    // Were the two rides stored under one key, the steep one would be given the gentle one's time
    // at once. 1 % against 9 % is a wide enough gap to show in whole minutes.
    QVERIFY2(queue.totalTimeText() != gentle, qPrintable(gentle));
}

void QueueBuilderBackendTest::anAnswerAskedBeforeAClearingIsDropped()
{
    QueueBuilderBackend queue(&m_home->estimator);
    const RealLifeVideo rlv = eastFrom(QStringLiteral("P"), 1, home);
    queue.addRide(rlv);
    // With the ride gone, the clearing below finds nothing queued to ask for again, and the only
    // answer on its way is the old one.
    queue.removeAt(0);
    // The rider's figures change while that estimate is under way: its answer is stale.
    emit m_home->estimator.cleared();
    // Lets the old answer arrive now. If it were stored, the ride added next would have a time
    // straight away.
    settleEstimates();
    queue.addRide(rlv);
    QCOMPARE(queue.totalTimeText(), QStringLiteral("\u2014"));
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));

    // A clearing with rides queued asks again for each of them, the total unknown meanwhile.
    QSignalSpy counted(&queue, &QueueBuilderBackend::countChanged);
    emit m_home->estimator.cleared();
    // The number of rides is the same, but the total is unknown again, and countChanged is what
    // announces it.
    QCOMPARE(counted.size(), 1);
    QCOMPARE(queue.totalTimeText(), QStringLiteral("\u2014"));
    QTRY_VERIFY(queue.totalTimeText() != QStringLiteral("\u2014"));
}

void QueueBuilderBackendTest::startingNeedsTwoRides()
{
    QueueBuilderBackend queue(&m_home->estimator);
    QSignalSpy startRequested(&queue, &QueueBuilderBackend::startQueueRequested);
    queue.addRide(eastFrom(QStringLiteral("A"), 1012, home));
    QVERIFY(!queue.canStart());
    queue.startQueue();
    QVERIFY(startRequested.isEmpty());
    // A refused start leaves no log entry either.
    QVERIFY(loggedEvents.isEmpty());
    queue.addRide(eastFrom(QStringLiteral("B"), 1013, home.atDistanceAndAzimuth(20000.0, 0.0)));
    QVERIFY(queue.canStart());
    queue.startQueue();
    QCOMPARE(startRequested.size(), 1);
    // The entry lists the ids in the order of the queue.
    QCOMPARE(loggedEvents, QStringList{QStringLiteral("User started Q: 1012, 1013")});
    // Starting leaves the queue as it was.
    QCOMPARE(queue.count(), 2);
}

// The pane test opens a QQuickView, which needs a GUI application; the macro creates one before it
// runs the tests.
QTEST_MAIN(QueueBuilderBackendTest)
#include "tst_queuebuilderbackend.moc"
