/*
 * Checks the dialog backend that reads a recorded ride from a file and stores it as a competitor
 * for one course. The helpers build a route, a ride along it and that ride's bytes as TCX or FIT,
 * so a test can bend one property at a time: the offset from the start, the length, missing
 * positions or missing distances. Loading judges the file and switches OK; accepting stores the
 * ride in a database under a temporary folder, where the tests look for it again. The last tests
 * run the blocking window function and act from a timer queued before it.
 */
#include "dadozarev/ridestart/loadcompetitorfromtcxdialogbackend.h"

#include "core/databasemanager.h"
#include "core/velorinsettings.h"
#include "importer/fitfilewriter.h"
#include "model/activitysample.h"
#include "services/storage/activitydatabase.h"
#include "tests/support/generatedroute.h"
#include "tests/support/logcapture.h"
#include "tests/support/riderscript.h"
#include "tests/support/messageboxrecorder.h"
#include "tests/support/tempenvironment.h"

#include <QApplication>
#include <QGeoCoordinate>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using velorin::dadozarev::LoadCompetitorFromTcxDialogBackend;
using velorin::model::ActivitySample;
using velorin::model::Course;
using velorin::services::FullUserProfile;

namespace {

// The page comes with the UI pages; until then the window shows a stand-in of it.
const QUrl standIn(QStringLiteral("qrc:/ridestart/LoadCompetitorFromTcxDialog.qml"));
// The route starts here and runs north, so an offset to the east is an offset away from the route.
const QGeoCoordinate origin(46.5, 11.9);
// A whole second in UTC, so that it comes back unchanged from both file formats and does not
// depend on the machine's time zone. The times written out in tcxOf() match it.
const QDateTime recorded(QDate(2026, 4, 1), QTime(9, 0), Qt::UTC);
// 2000 m long and starting 1000 m into the route, so a mix-up of distance on the route and
// distance ridden shows.
const Course middle = Course::part(QStringLiteral("Middle"), 1000.0, 3000.0);

// A 5 km route due north from the origin, a position every 100 m; without its track it has
// no positions at all.
RealLifeVideo route(bool withTrack = true)
{
    const RealLifeVideo rolling = velorin::test::generatedRollingRoute(5000.0, QStringLiteral("Passo"));
    // Without the track the route still has its length and profile, which leaves the backend
    // nothing but the distance to judge by.
    if (!withTrack)
        return rolling;
    std::vector<GeoPosition> track;
    // 51 positions, both ends included; azimuth 0 is north.
    for (double distance = 0.0; distance <= 5000.0; distance += 100.0)
        track.emplace_back(distance, 0.0, origin.atDistanceAndAzimuth(distance, 0.0));
    return rolling.withTrack(std::move(track), rolling.roadSurfaceSections());
}

// East of the point by that many metres: at least that far by the great-circle measure,
// not a hair less.
QGeoCoordinate eastOf(const QGeoCoordinate& point, double metres)
{
    // The limit under test is 10 m, and rounding could place a point meant for 10.0 m at a hair
    // under it, where it would be accepted. Each pass starts again from the original point and
    // reaches a nanometre further until the measured distance is no longer short.
    QGeoCoordinate placed = point.atDistanceAndAzimuth(metres, 90.0);
    for (int nudge = 1; placed.distanceTo(point) < metres; ++nudge)
        placed = point.atDistanceAndAzimuth(metres + nudge * 1e-9, 90.0);
    return placed;
}

// One recorded point. An unset position or distance leaves its element out of the TCX file
// altogether, which differs from writing a zero.
struct Point {
    qint64 seconds = 0;
    std::optional<QGeoCoordinate> position;
    std::optional<double> distance;
};

// A ride of the course: ten points a minute apart, the first one that many metres east of
// the course's start and the rest on the route, covering the given distance. A first point
// without a position leaves the position to the second.
QList<Point> rideOf(const RealLifeVideo& rlv, double firstOffset, double distance, bool firstHasPosition = true,
                    bool withDistance = true, double firstDistance = 0.0)
{
    QList<Point> points;
    // A route without a track has no valid position at the course's start, so the ride is laid
    // from the origin instead.
    const QGeoCoordinate start = rlv.geoPositionAt(middle.startDistance()).isValid()
        ? rlv.geoPositionAt(middle.startDistance()).coordinate()
        : origin;
    for (int i = 0; i < 10; ++i) {
        Point point;
        point.seconds = i * 60;
        // Ninths, so that the tenth point lands on the full distance: for 2100 m from 0 the points
        // are 233.3 m apart. With a firstDistance of 6 the ride counts from 6 to 2100.
        const double along = firstDistance + (distance - firstDistance) * i / 9.0;
        if (withDistance)
            point.distance = along;
        if (i == 0 && firstHasPosition)
            point.position = eastOf(start, firstOffset);
        else if (i == 1 && !firstHasPosition)
            point.position = eastOf(start, firstOffset);
        else if (i > 0)
            point.position = origin.atDistanceAndAzimuth(middle.startDistance() + along, 0.0);
        points.append(point);
    }
    return points;
}

// Writes the smallest TCX document these tests need, one lap with one track. The offset tests
// depend on its number format.
QByteArray tcxOf(const QList<Point>& points)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<TrainingCenterDatabase xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">"
                      "<Activities><Activity Sport=\"Biking\"><Id>2026-04-01T09:00:00Z</Id>"
                      "<Lap StartTime=\"2026-04-01T09:00:00Z\"><Track>";
    for (const Point& point : points) {
        text += "<Trackpoint><Time>" + recorded.addSecs(point.seconds).toString(Qt::ISODate).toLatin1() + "</Time>";
        if (point.position) {
            // 17 significant digits bring a double back exactly. Fewer would move the points and
            // blur the 9.9 m and 10.0 m cases.
            text += "<Position><LatitudeDegrees>" + QByteArray::number(point.position->latitude(), 'g', 17)
                + "</LatitudeDegrees><LongitudeDegrees>" + QByteArray::number(point.position->longitude(), 'g', 17)
                + "</LongitudeDegrees></Position>";
        }
        if (point.distance)
            text += "<DistanceMeters>" + QByteArray::number(*point.distance, 'g', 17) + "</DistanceMeters>";
        text += "<Cadence>85</Cadence></Trackpoint>";
    }
    return text + "</Track></Lap></Activity></Activities></TrainingCenterDatabase>\n";
}

// The same points as a FIT file. Times go in as milliseconds, and a missing distance is written as
// 0, so the case without distances is tested with TCX alone.
QByteArray fitOf(const QList<Point>& points)
{
    // The name "Recorded" must not survive the import: the backend names the activity after the
    // ride.
    ActivityFile file(QStringLiteral("Recorded"), QString(), recorded, true);
    for (const Point& point : points) {
        ActivitySample sample = ActivitySample::atTime(point.seconds * 1000).setType(ActivitySample::RIDING);
        sample.setDistanceTravelled(point.distance.value_or(0.0)).setPower(200).setCadence(85);
        if (point.position)
            sample.setGeoPosition(GeoPosition(0.0, GeoPosition::noBearing, *point.position));
        file.addSample(sample);
    }
    return velorin::importer::FitFileWriter::encode(file);
}

// A signed-in rider. The account id of 5 is the one failedStoreIsNoSuccess() stores a ride under,
// which makes both the same rider.
FullUserProfile signedIn(const QString& name, int accountId = 5)
{
    return FullUserProfile(
        velorin::services::ApiUserProfile(accountId, name, {}, true, false, {}, 1, 250, 0, false, 5, false),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("subject"), {}, {}, {}));
}

// Finds the window by its title; callers take null to mean that it is not open.
QQuickView* openWindow()
{
    return velorin::test::openQuickWindow(QStringLiteral("Load competitor file for ride"));
}

// The page sees the backend under the name "ltcx", so the name has to match in the runner, the
// page and here.
LoadCompetitorFromTcxDialogBackend* backendOf(QQuickView* view)
{
    return velorin::test::contextObject<LoadCompetitorFromTcxDialogBackend>(view, "ltcx");
}

} // namespace

// init() and cleanup() run around each test and each data row, so each begins with an empty
// database. Otherwise the second row to load the same ride would be turned away as a duplicate.
class LoadCompetitorFromTcxDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void riderNameComesFromTheSignedInRider();
    void readerByEnding_data();
    void readerByEnding();
    void fitTest_data();
    void fitTest();
    void okFollowsTheLastFile();
    void storedFileIsACompetitorAndThenADuplicate();
    void emptyNameIsStoredAsUnknownRider();
    void aNameOfAnyLengthIsCutToItsBound_data();
    void aNameOfAnyLengthIsCutToItsBound();
    void failedStoreIsNoSuccess();
    void aFileTheCourseWouldNotListIsNeverStored();
    void okWhileDisabledDoesNothing();
    void windowChoosesAFileAndStoresIt();
    void cancelledChoiceAndFrameClose();
    void aPageThatDoesNotLoadOpensNothing();
    void theProgramsPageShowsTheBackend();

private:
    QString write(const QString& name, const QByteArray& bytes) const { return m_environment->writeFile(name, bytes); }
    // The settings and the database are lent as plain pointers and stay with the fixture; backends
    // are locals or temporaries and are gone before cleanup(). The default profile is that of
    // nobody signed in.
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> dialog(const RealLifeVideo& rlv = route(),
                                                               const FullUserProfile& profile = {})
    {
        return std::make_unique<LoadCompetitorFromTcxDialogBackend>(rlv, middle, m_settings.get(), profile,
                                                                    m_database.get());
    }

    // Declared in the order of dependence: the database works through the manager and in a folder
    // of the environment.
    std::unique_ptr<velorin::test::TempEnvironment> m_environment;
    std::unique_ptr<VelorinSettings> m_settings;
    std::unique_ptr<velorin::util::DatabaseManager> m_databaseManager;
    std::unique_ptr<velorin::ride::ActivityDatabase> m_database;
};

// The environment has to stand before the settings and the database are made, as both are meant to
// work inside it.
void LoadCompetitorFromTcxDialogBackendTest::init()
{
    m_environment = std::make_unique<velorin::test::TempEnvironment>();
    m_settings = std::make_unique<VelorinSettings>();
    m_databaseManager = std::make_unique<velorin::util::DatabaseManager>();
    m_database = std::make_unique<velorin::ride::ActivityDatabase>(
        m_databaseManager.get(), m_environment->documents() + QStringLiteral("/Velo-Rin"));
}

void LoadCompetitorFromTcxDialogBackendTest::cleanup()
{
    // The database goes before the manager it points to. The connection is removed after both and
    // before the environment, so that no open connection is left on files that are about to
    // disappear.
    m_database.reset();
    m_databaseManager.reset();
    velorin::util::DatabaseManager::removeConnection();
    m_settings.reset();
    m_environment.reset();
}

void LoadCompetitorFromTcxDialogBackendTest::riderNameComesFromTheSignedInRider()
{
    // The temporary backend lives until the end of the statement, long enough for the comparison.
    QCOMPARE(dialog(route(), signedIn(QStringLiteral("Anna")))->riderName(), QStringLiteral("Anna"));
    // With nobody signed in the field starts as "Unknown" and not empty.
    QCOMPARE(dialog()->riderName(), QStringLiteral("Unknown"));
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    QCOMPARE(backend->rideName(), QStringLiteral("Passo"));
    QCOMPARE(backend->courseName(), QStringLiteral("Middle"));
    QVERIFY(!backend->okEnabled());
    QSignalSpy renamed(backend.get(), &LoadCompetitorFromTcxDialogBackend::riderNameChanged);
    backend->setRiderName(QStringLiteral("Bo"));
    backend->setRiderName(QStringLiteral("Bo"));
    // Setting the same name again is no change and announces nothing.
    QCOMPARE(renamed.size(), 1);
    QSignalSpy choose(backend.get(), &LoadCompetitorFromTcxDialogBackend::chooseFileRequested);
    backend->requestChooseFile();
    // The backend opens no file dialog itself. It asks for one and passes the folder to start in,
    // and the runner does the rest.
    QCOMPARE(choose.first().first().toString(), m_settings->tcxSaveFolder());
}

// The ending alone picks the reader: .fit in whatever case means FIT, everything else is read as
// TCX. The contents are not looked at to correct a wrong ending, so a mismatch is refused.
void LoadCompetitorFromTcxDialogBackendTest::readerByEnding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fitBytes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("FIT in capitals") << "ride.FIT" << true << true;
    QTest::newRow("fit") << "ride.fit" << true << true;
    QTest::newRow("FIT bytes named tcx") << "ride.tcx" << true << false;
    QTest::newRow("tcx") << "ride.tcx" << false << true;
    QTest::newRow("TCX text named fit") << "ride.Fit" << false << false;
    QTest::newRow("no ending reads as TCX") << "ride" << false << true;
    QTest::newRow("another ending reads as TCX") << "ride.gpx" << false << true;
}

void LoadCompetitorFromTcxDialogBackendTest::readerByEnding()
{
    QFETCH(QString, name);
    QFETCH(bool, fitBytes);
    QFETCH(bool, accepted);
    // FIT keeps positions to a centimetre; a metre off the start leaves room for it.
    const QList<Point> points = rideOf(route(), 1.0, 2100.0);
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    const QString path = write(name, fitBytes ? fitOf(points) : tcxOf(points));
    backend->loadActivityFile(path);
    QCOMPARE(backend->okEnabled(), accepted);
    // A refusal gives exactly one warning, an accepted file none.
    QCOMPARE(warnings.size(), accepted ? 0 : 1);
    if (accepted) {
        QCOMPARE(backend->fileName(), path);
        QCOMPARE(backend->activity().startTime(), recorded);
        // Name and description are those of the ride and the course, whatever the file says about
        // itself.
        QCOMPARE(backend->activity().name(), QStringLiteral("Passo"));
        QCOMPARE(backend->activity().description(), QStringLiteral("Middle"));
        QCOMPARE(backend->activity().totalDistance(), 2100.0);
        QCOMPARE(backend->activity().allSamples().size(), std::size_t(10));
    } else {
        // A file that can't be read gets the same title as one from another course.
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Not a file for this ride and course"));
    }
}

// Two conditions decide. The first valid position must be less than 10 m from the course's start,
// so 9.9 passes and 10.0 does not. The distance must be more than the course's 2000 m, so 2001
// passes and exactly 2000 does not. On a route without positions the first condition drops out,
// which is why an offset of 3000 m passes there.
void LoadCompetitorFromTcxDialogBackendTest::fitTest_data()
{
    QTest::addColumn<bool>("withTrack");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("firstHasPosition");
    QTest::addColumn<bool>("withDistance");
    QTest::addColumn<QString>("warning");
    const QString refused = QStringLiteral("This file was not recorded for this ride and course. "
                                           "Velorinox will not be able to use it.");
    const QString noDistance = refused + QStringLiteral("\n\nNote: There is no distance information in the file.");
    QTest::newRow("9.9 m off, 1 m longer") << true << 9.9 << 2001.0 << true << true << "";
    QTest::newRow("10.0 m off") << true << 10.0 << 2001.0 << true << true << refused;
    QTest::newRow("exactly the course's length") << true << 0.0 << 2000.0 << true << true << refused;
    QTest::newRow("short of the end") << true << 0.0 << 1500.0 << true << true << refused;
    QTest::newRow("another route") << true << 3000.0 << 2100.0 << true << true << refused;
    QTest::newRow("first valid position decides") << true << 9.9 << 2001.0 << false << true << "";
    QTest::newRow("first valid position is off") << true << 50.0 << 2001.0 << false << true << refused;
    // The distances are missing rather than zero; the warning then carries an extra note so that
    // the rider learns why.
    QTest::newRow("no distance in the file") << true << 0.0 << 0.0 << true << false << noDistance;
    QTest::newRow("route without positions") << false << 3000.0 << 2001.0 << true << true << "";
    QTest::newRow("route without positions, too short") << false << 0.0 << 2000.0 << true << true << refused;
}

void LoadCompetitorFromTcxDialogBackendTest::fitTest()
{
    QFETCH(bool, withTrack);
    QFETCH(double, offset);
    QFETCH(double, distance);
    QFETCH(bool, firstHasPosition);
    QFETCH(bool, withDistance);
    QFETCH(QString, warning);
    const RealLifeVideo rlv = route(withTrack);
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog(rlv);
    QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    backend->loadActivityFile(write(QStringLiteral("ride.tcx"),
                                    tcxOf(rideOf(rlv, offset, distance, firstHasPosition, withDistance))));
    // An empty warning in the row stands for an accepted file.
    QCOMPARE(backend->okEnabled(), warning.isEmpty());
    if (warning.isEmpty()) {
        QCOMPARE(warnings.size(), 0);
    } else {
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Not a file for this ride and course"));
        // The whole text is compared, so the note about missing distances may not turn up in the
        // other refusals.
        QCOMPARE(warnings.first().at(1).toString(), warning);
    }
}

// OK belongs to the file chosen last, while the file name shown stays with the last one accepted.
void LoadCompetitorFromTcxDialogBackendTest::okFollowsTheLastFile()
{
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    QSignalSpy ok(backend.get(), &LoadCompetitorFromTcxDialogBackend::okEnabledChanged);
    QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    const QString good = write(QStringLiteral("good.tcx"), tcxOf(rideOf(route(), 0.0, 2100.0)));
    backend->loadActivityFile(good);
    backend->loadActivityFile(good);
    QVERIFY(backend->okEnabled());
    // The second load of the good file leaves OK as it was, so it is announced once.
    QCOMPARE(ok.size(), 1);
    // Garbage: no samples, so no distance either; the earlier file stays but OK goes.
    backend->loadActivityFile(write(QStringLiteral("garbage.tcx"), "not a ride at all"));
    QVERIFY(!backend->okEnabled());
    QCOMPARE(ok.size(), 2);
    QVERIFY(warnings.last().at(1).toString().endsWith(QStringLiteral("Note: There is no distance information in the file.")));
    QCOMPARE(backend->fileName(), good);
    // A missing file is refused the same way.
    backend->loadActivityFile(m_environment->filePath(QStringLiteral("missing.fit")));
    QCOMPARE(warnings.size(), 2);
    // OK was already off after the garbage file, so the missing file adds a warning but no further
    // change.
    QCOMPARE(ok.size(), 2);
}

// Goes the whole way from file to database, then offers the same file once more.
void LoadCompetitorFromTcxDialogBackendTest::storedFileIsACompetitorAndThenADuplicate()
{
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    const QString path = write(QStringLiteral("anna.tcx"), tcxOf(rideOf(route(), 0.0, 2100.0)));
    backend->loadActivityFile(path);
    backend->setRiderName(QStringLiteral("Anna"));
    QSignalSpy information(backend.get(), &LoadCompetitorFromTcxDialogBackend::information);
    QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    QSignalSpy closing(backend.get(), &LoadCompetitorFromTcxDialogBackend::shouldClose);
    // Order matters on success: the message is sent and the window asked to close, each once.
    backend->requestAccept();
    QCOMPARE(warnings.size(), 0);
    QCOMPARE(information.size(), 1);
    QCOMPARE(information.first().at(0).toString(), QStringLiteral("Activity added"));
    QCOMPARE(information.first().at(1).toString(), QStringLiteral("Activity is added and can be used as a competitor"));
    QCOMPARE(closing.size(), 1);

    // The start page's list finds it among the recorded rides of the course.
    const std::vector<ActivitySummary> stored = m_database->findActivitySummariesForCourse(route(), middle);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front().riderName(), QStringLiteral("Anna"));
    QCOMPARE(stored.front().activityFilePath(), path);
    QCOMPARE(stored.front().startTime(), recorded);
    // The dialog asks for no weight, so the stored ride carries 75.0.
    QCOMPARE(stored.front().metrics().riderWeight(), 75.0);

    // The same file again is a duplicate.
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> again = dialog();
    QSignalSpy duplicate(again.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    again->loadActivityFile(path);
    QVERIFY(!again->okEnabled());
    QCOMPARE(duplicate.size(), 1);
    QCOMPARE(duplicate.first().at(0).toString(), QStringLiteral("Duplicate Activity"));
    QCOMPARE(duplicate.first().at(1).toString(),
             QStringLiteral("This file contains an activity that is already stored in your database."));
}

// A name the rider cleared is stored as "Unknown Rider", which differs from the "Unknown" the
// field starts with.
void LoadCompetitorFromTcxDialogBackendTest::emptyNameIsStoredAsUnknownRider()
{
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    backend->loadActivityFile(write(QStringLiteral("ride.tcx"), tcxOf(rideOf(route(), 0.0, 2100.0))));
    backend->setRiderName(QString());
    backend->requestAccept();
    const std::vector<ActivitySummary> stored = m_database->findActivitySummariesForCourse(route(), middle);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front().riderName(), QStringLiteral("Unknown Rider"));
}

// The service's name for the rider, or a name pasted into the field, is cut where a rider's
// name ends, before the window shows it and before the ride's database keeps it for every
// ranking it races in; a letter of two halves is not cut in two.
void LoadCompetitorFromTcxDialogBackendTest::aNameOfAnyLengthIsCutToItsBound_data()
{
    QTest::addColumn<QString>("signedInAs");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    const qsizetype longest = LoadCompetitorFromTcxDialogBackend::longestRiderName;
    QTest::newRow("typed, as long as a name may be") << QString() << QString(longest, u'B') << QString(longest, u'B');
    QTest::newRow("typed, 100,000 letters") << QString() << QString(100'000, u'B') << QString(longest, u'B');
    QTest::newRow("the service's, 100,000 letters") << QString(100'000, u'A') << QString() << QString(longest, u'A');
    // The bicycle takes two UTF-16 units. With longest - 1 letters before it, its first half would
    // still fit and its second would not, so the whole sign is dropped and the name ends one short
    // of the bound.
    QTest::newRow("a letter of two halves at the end")
        << QString() << QString(longest - 1, u'B') + QStringLiteral("\U0001F6B2 and more") << QString(longest - 1, u'B');
}

void LoadCompetitorFromTcxDialogBackendTest::aNameOfAnyLengthIsCutToItsBound()
{
    QFETCH(QString, signedInAs);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend
        = dialog(route(), signedInAs.isEmpty() ? FullUserProfile() : signedIn(signedInAs));
    // A null text means that the row types nothing and keeps the signed-in name. Setting it anyway
    // would clear that name.
    if (!typed.isNull())
        backend->setRiderName(typed);
    // Checked before storing as well, so the cut is made in the backend and not first in the
    // database.
    QCOMPARE(backend->riderName(), stored);
    backend->loadActivityFile(write(QStringLiteral("ride.tcx"), tcxOf(rideOf(route(), 0.0, 2100.0))));
    backend->requestAccept();
    const std::vector<ActivitySummary> kept = m_database->findActivitySummariesForCourse(route(), middle);
    QCOMPARE(kept.size(), std::size_t(1));
    QCOMPARE(kept.front().riderName(), stored);
}

// Storing is checked: a competitor that was not stored is no success, a warning says so
// and the window stays open. The signed-in rider's own name belongs to the account's rider,
// whose rides are stored under it: another rider of that name is refused, and another name
// goes in.
void LoadCompetitorFromTcxDialogBackendTest::failedStoreIsNoSuccess()
{
    const RealLifeVideo rlv = route();
    // The rider's own ride, three days earlier than the file, so the refusal below can't come from
    // the check for duplicates.
    ActivityFile own(QStringLiteral("Passo"), QStringLiteral("Middle"), recorded.addDays(-3), true);
    own.addSample(ActivitySample::atTime(0).setType(ActivitySample::RIDING).setDistanceOnTrack(1000.0));
    own.addSample(ActivitySample::atTime(600000).setType(ActivitySample::RIDING).setDistanceOnTrack(3000.0)
                      .setDistanceTravelled(2000.0));
    // Stored for account 5 under the name "Anna", which makes that name the account's own.
    QVERIFY(m_database->saveActivity(rlv, middle, own, QString(), {}, 5, QStringLiteral("Anna"), 70.0).id() > 0);
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog(rlv, signedIn(QStringLiteral("Anna")));
    backend->loadActivityFile(write(QStringLiteral("other.tcx"), tcxOf(rideOf(rlv, 0.0, 2100.0))));
    // The file itself is fine and OK is on; the name is first refused when storing.
    QVERIFY(backend->okEnabled());
    QSignalSpy information(backend.get(), &LoadCompetitorFromTcxDialogBackend::information);
    QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
    QSignalSpy closing(backend.get(), &LoadCompetitorFromTcxDialogBackend::shouldClose);
    backend->requestAccept();
    QCOMPARE(information.size(), 0);
    QCOMPARE(closing.size(), 0);
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Activity not added"));
    QCOMPARE(m_database->findActivitySummariesForCourse(rlv, middle).size(), std::size_t(1));
    // OK stays on after the failure, so the rider can change the name and try again without
    // choosing the file anew.
    QVERIFY(backend->okEnabled());
    backend->setRiderName(QStringLiteral("Anna's friend"));
    backend->requestAccept();
    QCOMPARE(information.size(), 1);
    QCOMPARE(closing.size(), 1);
    // The account's own ride and the friend's are both listed now.
    QCOMPARE(m_database->findActivitySummariesForCourse(rlv, middle).size(), std::size_t(2));
}

// A recording that began a few metres into the course passes the look at its start, but the
// course's list of rides starts closer: it would be stored where the start page never finds
// it. It is refused when chosen, and stored never, however often the rider tries.
void LoadCompetitorFromTcxDialogBackendTest::aFileTheCourseWouldNotListIsNeverStored()
{
    const RealLifeVideo rlv = route();
    // The first point lies 6 m beside the start and already counts 6 m. That is within the 10 m
    // limit, and 2100 m is long enough, so neither of the conditions in fitTest_data() refuses it.
    const QString path = write(QStringLiteral("late.tcx"), tcxOf(rideOf(rlv, 6.0, 2100.0, true, true, 6.0)));
    // Each attempt opens a new backend, so an earlier refusal can't be what stops a later one.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog(rlv);
        QSignalSpy warnings(backend.get(), &LoadCompetitorFromTcxDialogBackend::warning);
        QSignalSpy information(backend.get(), &LoadCompetitorFromTcxDialogBackend::information);
        backend->loadActivityFile(path);
        QVERIFY(!backend->okEnabled());
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Not a file for this ride and course"));
        backend->requestAccept();
        QCOMPARE(information.size(), 0);
        // Looks through the whole ride and not just the course, since a ride stored by mistake
        // would be missing from the course's list.
        QVERIFY(m_database->findActivitySummariesForRide(rlv).empty());
    }
}

void LoadCompetitorFromTcxDialogBackendTest::okWhileDisabledDoesNothing()
{
    std::unique_ptr<LoadCompetitorFromTcxDialogBackend> backend = dialog();
    QSignalSpy information(backend.get(), &LoadCompetitorFromTcxDialogBackend::information);
    QSignalSpy closing(backend.get(), &LoadCompetitorFromTcxDialogBackend::shouldClose);
    // Asked before a file was chosen at all, and again below after one that is far too short. Both
    // have to pass without a message.
    backend->requestAccept();
    backend->loadActivityFile(write(QStringLiteral("short.tcx"), tcxOf(rideOf(route(), 0.0, 100.0))));
    backend->requestAccept();
    QCOMPARE(information.size(), 0);
    QCOMPARE(closing.size(), 0);
    QVERIFY(m_database->findActivitySummariesForRide(route()).empty());
    // Cancelling closes the window whatever the state of OK, and stores nothing.
    backend->requestReject();
    QCOMPARE(closing.size(), 1);
    QVERIFY(m_database->findActivitySummariesForRide(route()).empty());
}

void LoadCompetitorFromTcxDialogBackendTest::windowChoosesAFileAndStoresIt()
{
    // Keeps the message boxes in a list, so the test can check them once the window has closed.
    velorin::test::MessageBoxRecorder boxes;
    const QString path = write(QStringLiteral("anna.fit"), fitOf(rideOf(route(), 0.0, 2100.0)));
    struct Asked {
        QString caption;
        QString folder;
        QString filter;
    };
    QList<Asked> asked;
    // Takes the place of the file dialog: it notes what it was asked and returns the prepared path
    // at once.
    const velorin::dadozarev::OpenFileChooser chooser = [&](QWidget*, const QString& caption, const QString& folder,
                                                            const QString& filter) {
        asked.append({caption, folder, filter});
        return path;
    };
    bool opened = false;
    QString title;
    QSize minimum;
    QSize size;
    // Queued before the runner starts, since that blocks until the window closes; the steps run
    // inside its event loop.
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        LoadCompetitorFromTcxDialogBackend* backend = backendOf(view);
        opened = backend != nullptr;
        if (!opened)
            return;
        title = view->rootObject()->property("title").toString();
        minimum = view->minimumSize();
        size = view->size();
        // The chooser answers within this call, so the file is loaded by the time requestAccept()
        // runs on the next line.
        backend->requestChooseFile();
        backend->requestAccept();
        // Whatever happened, the window goes, so a failure shows instead of a hang.
        view->close();
    });
    velorin::dadozarev::runLoadCompetitorFromTcxDialogQml(route(), middle, m_settings.get(), signedIn("Bo"),
                                                          m_database.get(), nullptr, chooser, standIn);
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Passo - Middle"));
    QCOMPARE(minimum, QSize(440, 380));
    QCOMPARE(size, QSize(520, 420));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().caption, QStringLiteral("Choose a file for Passo - Middle"));
    QCOMPARE(asked.first().folder, m_settings->tcxSaveFolder());
    QCOMPARE(asked.first().filter, QStringLiteral("Activity Files (*.fit *.tcx)"));
    // One box for the stored ride, and no warning beside it.
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown.first().icon, velorin::ui::Icon::Information);
    QCOMPARE(boxes.shown.first().title, QStringLiteral("Activity added"));
    QVERIFY(!openWindow());
    // The runner returns nothing, so the database is where the outcome can be read.
    const std::vector<ActivitySummary> stored = m_database->findActivitySummariesForCourse(route(), middle);
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored.front().riderName(), QStringLiteral("Bo"));
}

void LoadCompetitorFromTcxDialogBackendTest::cancelledChoiceAndFrameClose()
{
    velorin::test::MessageBoxRecorder boxes;
    int asked = 0;
    const velorin::dadozarev::OpenFileChooser chooser = [&](QWidget*, const QString&, const QString&, const QString&) {
        ++asked;
        // An empty path is how a chooser reports a cancel. It has to be dropped and not loaded as
        // a file, or a warning box would appear.
        return QString();
    };
    // Starts as true, so the check fails if the steps in the window never ran.
    bool okAfterCancel = true;
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        if (!view)
            return;
        LoadCompetitorFromTcxDialogBackend* backend = backendOf(view);
        backend->requestChooseFile();
        okAfterCancel = backend->okEnabled();
        view->close();
    });
    velorin::dadozarev::runLoadCompetitorFromTcxDialogQml(route(), middle, m_settings.get(), {}, m_database.get(),
                                                          nullptr, chooser, standIn);
    QCOMPARE(asked, 1);
    QVERIFY(!okAfterCancel);
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(!openWindow());
    QVERIFY(m_database->findActivitySummariesForRide(route()).empty());
}

void LoadCompetitorFromTcxDialogBackendTest::aPageThatDoesNotLoadOpensNothing()
{
    // Has to exist before the runner is called, or the warning would be missed.
    velorin::test::LogCapture logs;
    velorin::dadozarev::runLoadCompetitorFromTcxDialogQml(route(), middle, m_settings.get(), {}, m_database.get(),
                                                          nullptr, {},
                                                          QUrl(QStringLiteral("qrc:/nowhere/LoadCompetitorFromTcxDialog.qml")));
    QVERIFY(!openWindow());
    QVERIFY(logs.contains(QtWarningMsg, QStringLiteral("velorinox.gui"),
                          QStringLiteral("the page qrc:/nowhere/LoadCompetitorFromTcxDialog.qml could not be loaded")));
}

// Without a page of its own the runner loads the program's, which reads the backend it is given.
void LoadCompetitorFromTcxDialogBackendTest::theProgramsPageShowsTheBackend()
{
    QString ride;
    QString rider;
    // Becomes true only if the button is found and is disabled, as it should be with no file
    // chosen.
    bool okShown = false;
    QTimer::singleShot(0, [&] {
        QQuickView* view = openWindow();
        if (!view)
            return;
        const QObject* root = view->rootObject();
        // The page's items are found by objectName, so these names have to stay as they are in the
        // page.
        if (const QObject* value = root->findChild<QObject*>(QStringLiteral("rideValue")))
            ride = value->property("text").toString();
        if (const QObject* field = root->findChild<QObject*>(QStringLiteral("riderField")))
            rider = field->property("text").toString();
        if (const QObject* ok = root->findChild<QObject*>(QStringLiteral("okButton")))
            okShown = !ok->property("enabled").toBool();
        view->close();
    });
    velorin::dadozarev::runLoadCompetitorFromTcxDialogQml(route(), middle, m_settings.get(), signedIn("Bo"),
                                                          m_database.get(), nullptr, {}, QUrl());
    QCOMPARE(ride, QStringLiteral("Passo"));
    QCOMPARE(rider, QStringLiteral("Bo"));
    QVERIFY(okShown);
}

// The windows need a GUI application, which this macro sets up.
QTEST_MAIN(LoadCompetitorFromTcxDialogBackendTest)
#include "tst_loadcompetitorfromtcxdialogbackend.moc"
