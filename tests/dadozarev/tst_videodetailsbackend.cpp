/*
 * Drives VideoDetailsBackend and its CourseListModel the way the details pane would: a route goes
 * in through setRlv, a course is picked by index, and the texts, signals and outgoing requests are
 * compared. DetailsRig supplies the services, and init() and cleanup() build and drop one rig
 * around each test function and each data row. Delays run on the rig's clock and pass when a test
 * advances it, while replies from the fake server need the event loop and are waited for. The
 * route builders put the same two courses first, so the row numbers in the tests rest on them.
 */
#include "dadozarev/videodetailsbackend.h"

#include "core/networkaccessmanager.h"
#include "dadozarev/catalogimageproviders.h"
#include "importer/customcoursemanager.h"
#include "model/unitconverter.h"
#include "services/livesessionmanager.h"
#include "services/velorinapiclient.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/logcapture.h"
#include "tests/support/messageboxrecorder.h"
#include "tests/support/picturefixtures.h"
#include "tests/support/predownloadmanagerrig.h"
#include "tests/support/scriptedliveclient.h"
#include "video/thumbnailer.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>

using velorin::dadozarev::BackendServices;
using velorin::dadozarev::CourseListModel;
using velorin::dadozarev::HeroImageQmlProvider;
using velorin::dadozarev::NewCourse;
using velorin::dadozarev::VideoDetailsBackend;
using velorin::model::Course;
using velorin::test::FakePreDownloadJob;
using velorin::test::HttpReply;
using velorin::test::LogCapture;
using velorin::test::MessageBoxRecorder;
using velorin::test::PreDownloadManagerRig;

namespace {

// An upper limit for waits on the event loop, not a pause: the waits end as soon as their
// condition holds.
constexpr int waitMs = 10000;
// The session list in the live-position test spells this id out as 31 in its JSON, so the two have
// to change together.
constexpr int webRideId = 31;
constexpr int webVideoId = 3100;
constexpr qint64 tenSegments = 10 * 1048576;

// A route of 2 km climbing 30 m, with one video of ten segments; the courses are the whole
// route, a part from 500 m and what the test adds.
RealLifeVideo makeRoute(int rideType, const QString& name, int id, std::vector<Course> courses = {},
                        const QString& description = {})
{
    RideInformation information(QStringLiteral("route.vlrt"), name, description, rideType);
    // Routes that are not web rides get id 0 whatever the caller passes, and their video gets id 0
    // as well. A web ride's video id is the ride id times 100, so ride 31 has video 3100.
    information.id = rideType == RideTypeWeb ? id : 0;
    information.country = QStringLiteral("Italy");
    information.difficulty = 800;
    information.demoVideoUrl = QUrl(QStringLiteral("https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1"));
    // The two fixed courses go in front of the caller's, so the whole route is course 0, "Climb"
    // is course 1 and added courses start at 2. The tests select courses by these positions.
    courses.insert(courses.begin(), {Course::named(name, 2000.0), Course::part(QStringLiteral("Climb"), 500.0, 1500.0)});
    const VideoInformation video =
        VideoInformation::fromVideoFile(rideType == RideTypeWeb ? id * 100 : 0, 1280, "h264", 30.0, 4000, tenSegments, 100);
    // The climb follows from the profile: 1.5 percent over 2000 m takes the height from 100 to
    // 130, which gives the 30 m that routeTexts expects.
    return RealLifeVideo(information, {video}, std::move(courses), {DistanceMappingEntry(0.0, 0, 0.1)},
                         Profile(1, {ProfileEntry(0.0, 1.5, 100.0), ProfileEntry(2000.0, 0.0, 130.0)}), {}, {}, {});
}

RealLifeVideo webRoute(std::vector<Course> courses = {})
{
    // The description holds a tag and a line break on purpose, so that routeTexts can tell escaped
    // text from markup that was passed on.
    return makeRoute(RideTypeWeb, QStringLiteral("Passo Giau"), webRideId, std::move(courses),
                     QStringLiteral("Hairpins <b>and</b> views\nall the way"));
}

QJsonObject serviceCourse(int id, const QString& name, double start, double end, bool isPrivate)
{
    // The flag travels as the number 1 or 0, not as a JSON boolean.
    return QJsonObject{{QStringLiteral("customCourseID"), id}, {QStringLiteral("courseName"), name},
                       {QStringLiteral("startDistance"), start}, {QStringLiteral("endDistance"), end},
                       {QStringLiteral("private"), isPrivate ? 1 : 0}};
}

// Pictures pass through JPEG on their way to the disk cache.
bool isNear(const QColor& colour, const QColor& expected)
{
    // Each channel may be off by up to 7, so pure red still matches after lossy compression while
    // red and blue stay far apart.
    return qAbs(colour.red() - expected.red()) < 8 && qAbs(colour.green() - expected.green()) < 8
        && qAbs(colour.blue() - expected.blue()) < 8;
}

QStringList courseNames(const QAbstractItemModel& model)
{
    // Reads the names through the model's role, as a view would. Comparing the result with the
    // overload for a course vector shows whether the list and the route agree.
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(CourseListModel::NameRole).toString());
    return names;
}

QStringList courseNames(const std::vector<Course>& courses)
{
    QStringList names;
    for (const Course& course : courses)
        names.append(course.name());
    return names;
}

} // namespace

// The details pane on the real services: the pre-download manager with scripted downloads and
// the custom-course manager on the fake web service, the live-session manager on a scripted
// link, the thumbnailer, a recording browser and a stand-in for the rider at message boxes.
class DetailsRig {
public:
    DetailsRig()
    {
        // Title pictures, course lists and removals answer unless a test routes otherwise.
        rig.api.setFallback([](const velorin::test::HttpRequestRecord& request) {
            // The course id stands in the middle of a removal path, as in
            // /api/customcourse/8/delete, so the end of the path is matched. A save goes to the
            // bare path and is matched whole.
            if (request.method == "POST" && request.path.endsWith(QLatin1String("/delete")))
                return HttpReply::json(QByteArray("{}"));
            if (request.method == "POST" && request.path == QLatin1String("/api/customcourse"))
                return HttpReply::json(QByteArray("{}"));
            return HttpReply::withStatus(404);
        });
        // Comes before the services are filled in below, because rig.manager is handed over there.
        rig.makeManager();
        courses = std::make_unique<velorin::util::CustomCourseManager>(rig.settings.get(), rig.client.get());
        live = std::make_unique<velorin::network::LiveSessionManager>(&liveClient, nullptr, rig.clock);
        network = std::make_unique<velorin::network::NetworkAccessManager>(nullptr, rig.clock);
        thumbnailer = std::make_unique<Thumbnailer>(network.get(), &chooser,
                                                    rig.environment->filePath(QStringLiteral("thumbnails")), nullptr,
                                                    rig.clock);
        browser.setLoadsOpenedPages(false);

        services.settings = rig.settings.get();
        services.apiClient = rig.client.get();
        services.liveSessions = live.get();
        services.customCourses = courses.get();
        services.preDownloads = rig.manager.get();
        services.thumbnailer = thumbnailer.get();
        services.clock = &rig.clock;
        services.openBrowser = browser.opener();
        // Stands in for the course window: it notes the route and thumbnailer it was given and
        // answers with newCourse as it is at the time of the call. A test can therefore set or
        // reset newCourse after the rig is built.
        services.runCourseWindow = [this](const RealLifeVideo& rlv, Thumbnailer* given) -> std::optional<NewCourse> {
            courseWindowRoutes.append(rlv);
            courseWindowThumbnailers.append(given);
            return newCourse;
        };
        // Built last, when each pointer in services has been filled in.
        backend = std::make_unique<VideoDetailsBackend>(services);
    }

    ~DetailsRig()
    {
        // The backend goes first because services gave it raw pointers to the objects below. The
        // thumbnailer follows before the network manager it was built on, and the rest go in the
        // reverse of their construction order.
        backend.reset();
        thumbnailer.reset();
        network.reset();
        live.reset();
        courses.reset();
    }

    // The download list as the service sends it, received by the manager.
    bool receiveList(const std::vector<velorin::model::PreDownload>& rows) { return rig.receiveList(rows); }
    // The route's row on this computer.
    velorin::model::PreDownload rowOf(const RealLifeVideo& rlv, bool shared = false) const
    {
        return velorin::model::PreDownload(rlv.id() * 100, rlv.id(), rlv.name(), rlv.id() * 100, shared,
                                           rig.thisComputer());
    }
    // Starts the download of a web ride with ten segments; the first one started downloads.
    FakePreDownloadJob* start(const RealLifeVideo& rlv)
    {
        rig.webRides[rlv.id()] = rlv;
        rig.manager->startPreDownload(rlv);
        return rig.jobs.last(rlv.id());
    }

    // Declared first and so destroyed last: the settings, API client, clock and download manager
    // that the other members point to belong to it.
    PreDownloadManagerRig rig;
    velorin::test::ScriptedLiveClient liveClient;
    velorin::test::FakeVideoUrlChooser chooser{[](const velorin::test::FakeVideoUrlChooser::Request&) {
        // No video to grab from: a test hands the thumbnailer its frame itself.
        return velorin::test::FakeVideoUrlChooser::Answer{VideoInformation(), QStringLiteral("no video here"), {}, false};
    }};
    velorin::test::ScriptedBrowser browser;
    MessageBoxRecorder boxes;
    std::unique_ptr<velorin::util::CustomCourseManager> courses;
    std::unique_ptr<velorin::network::LiveSessionManager> live;
    std::unique_ptr<velorin::network::NetworkAccessManager> network;
    std::unique_ptr<Thumbnailer> thumbnailer;
    BackendServices services;
    std::optional<NewCourse> newCourse;
    QList<RealLifeVideo> courseWindowRoutes;
    QList<Thumbnailer*> courseWindowThumbnailers;
    std::unique_ptr<VideoDetailsBackend> backend;
};

class VideoDetailsBackendTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void courseListServesTheRouteCourses();
    void routeTexts_data();
    void routeTexts();
    void rideTimeRoundsToWholeMinutes_data();
    void rideTimeRoundsToWholeMinutes();
    void sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst_data();
    void sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst();
    void courseIndexFallsBackToTheFirstCourse();

    void coursesAreFetchedOnceForTheShownRoute();
    void newCourseSelectsTheLastCourseOfItsName_data();
    void newCourseSelectsTheLastCourseOfItsName();
    void removalIsOfferedForPrivateCustomCoursesOnly_data();
    void removalIsOfferedForPrivateCustomCoursesOnly();
    void removalAsksAndNeverTakesTheFirstCourse();

    void heroShowsTheTitlePictureOrTheCourseStart();
    void heroGoesWithItsProvider();

    void linksOpenTheWebsiteAndThePreview_data();
    void linksOpenTheWebsiteAndThePreview();

    void livePositionsAreAskedOnceASecondAfterAWebRoute();

private:
    // Owns everything a test touches. Courses, flags and recorded requests do not carry over from
    // one data row to the next.
    std::unique_ptr<DetailsRig> m_rig;
};

void VideoDetailsBackendTest::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants by their meta type, and the tests read
    // routes back out of rlvDataChanged with value<RealLifeVideo>().
    qRegisterMetaType<RealLifeVideo>();
}

void VideoDetailsBackendTest::init()
{
    m_rig = std::make_unique<DetailsRig>();
    // A failure inside init() makes Qt Test skip the test function, so no test runs on a
    // half-built rig.
    QVERIFY(m_rig->rig.isValid());
}

void VideoDetailsBackendTest::cleanup()
{
    m_rig.reset();
    // The unit system is reached through a static call and is not tied to the rig's lifetime, so
    // it has to be dropped separately.
    UnitConverter::resetUnitSystem();
}

void VideoDetailsBackendTest::courseListServesTheRouteCourses()
{
    CourseListModel model;
    // Stays attached through the resets below and aborts the test as soon as the model breaks the
    // rules for item models, for example with a wrong parent or row count.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // The numbers are written out, starting one above Qt::UserRole (256), so that a reordered role
    // enum or a renamed role shows up here. QML delegates reach the roles by these names.
    const QHash<int, QByteArray> roles{{257, "name"}, {258, "isResumable"}, {259, "isCustomCourse"}, {260, "isPrivate"}};
    QCOMPARE(model.roleNames(), roles);

    RealLifeVideo route = webRoute({Course::webCustom(7, QStringLiteral("Shared"), 100, 200, false),
                                    Course::resumeUnfinishedRide(900.0, 2000.0)});
    // Added last, yet expected in row 2: local custom courses are placed after the parts of the
    // route and before the web custom ones.
    route.addCourse(Course::localCustom(QStringLiteral("Mine"), 300, 400));
    model.setCourses(route);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(courseNames(model), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb"),
                                              QStringLiteral("Mine"), QStringLiteral("Shared"),
                                              QStringLiteral("Resume unfinished ride")}));
    const auto cell = [&model](int row, int role) { return model.data(model.index(row, 0), role); };
    QCOMPARE(cell(1, Qt::DisplayRole), QVariant(QStringLiteral("Climb")));
    QCOMPARE(cell(2, CourseListModel::IsCustomCourseRole), QVariant(true));
    // A local custom course counts as private although nobody marked it so; this is also what lets
    // it be removed.
    QCOMPARE(cell(2, CourseListModel::IsPrivateRole), QVariant(true));
    QCOMPARE(cell(3, CourseListModel::IsCustomCourseRole), QVariant(true));
    QCOMPARE(cell(3, CourseListModel::IsPrivateRole), QVariant(false));
    QCOMPARE(cell(4, CourseListModel::IsResumableRole), QVariant(true));
    QCOMPARE(cell(0, CourseListModel::IsResumableRole), QVariant(false));
    QCOMPARE(cell(0, CourseListModel::IsCustomCourseRole), QVariant(false));
    // A role the model does not serve gives an invalid variant, as does an invalid index on the
    // next line.
    QVERIFY(!cell(0, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(QModelIndex(), CourseListModel::NameRole).isValid());
    // The list is flat: a row must report no children of its own.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    QCOMPARE(model.courseAt(3), Course::webCustom(7, QStringLiteral("Shared"), 100, 200, false));
    // Off the list: no course at all.
    for (int row : {-1, 5}) {
        // The five courses sit in rows 0 to 4, so -1 and 5 are the nearest rows outside on either
        // side. The answer is a placeholder with id -1 and type NoCourse that also reports itself
        // as private, so being private alone does not mean there is a course to remove.
        const Course none = model.courseAt(row);
        QCOMPARE(none.id(), -1);
        QCOMPARE(none.type(), int(Course::NoCourse));
        QVERIFY(none.name().isEmpty());
        QCOMPARE(none.startDistance(), 0.0);
        QCOMPARE(none.endDistance(), 0.0);
        QVERIFY(none.isPrivate());
    }

    model.setCourses(RealLifeVideo());
    // A default-built route empties the list, again with a single reset.
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(resets.size(), 2);
}

void VideoDetailsBackendTest::routeTexts_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("imperial");
    QTest::addColumn<QString>("distance");
    QTest::addColumn<QString>("elevationGain");
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<QString>("difficultyColor");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("webFlags");

    // The tag from the description must appear as text, so its angle brackets are escaped, while
    // the line break turns into a real <br>. Escaping after the line break was replaced would
    // spoil that <br> too.
    const QString escaped = QStringLiteral("<span>Hairpins &lt;b&gt;and&lt;/b&gt; views<br>all the way</span>");
    // The space in front of the distance is part of the expected text. A difficulty of 800 falls
    // in level 2, which supplies both the name after the number and the colour.
    QTest::newRow("web route") << "web" << false << QStringLiteral(" 2.00 km") << QStringLiteral("30 m")
                               << QStringLiteral("800 ") + difficultyName(2) << difficultyColor(2) << escaped << true;
    // 2000 m divided by 1609.344 is 1.243, shown as 1.24 mi, and 30 m times 3.281 is 98.4, shown
    // as 98 ft.
    QTest::newRow("web route, imperial") << "web" << true << QStringLiteral(" 1.24 mi") << QStringLiteral("98 ft")
                                         << QStringLiteral("800 ") + difficultyName(2) << difficultyColor(2) << escaped
                                         << true;
    // A valid route without a description still gets the empty span, so descriptionHtml() being
    // non-empty does not mean there is something to read; hasDescription() tells that.
    QTest::newRow("local route") << "local" << false << QStringLiteral(" 2.00 km") << QStringLiteral("30 m")
                                 << QString() << QString() << QStringLiteral("<span></span>") << false;
    // A web ride without a video is not a valid route, and the pane then shows the same blanks as
    // with no route at all.
    QTest::newRow("invalid web route") << "invalid" << false << QString() << QString() << QString() << QString()
                                       << QString() << false;
    QTest::newRow("no route") << "none" << false << QString() << QString() << QString() << QString() << QString()
                              << false;
}

void VideoDetailsBackendTest::routeTexts()
{
    QFETCH(QString, kind);
    QFETCH(bool, imperial);
    QFETCH(QString, distance);
    QFETCH(QString, elevationGain);
    QFETCH(QString, difficulty);
    QFETCH(QString, difficultyColor);
    QFETCH(QString, description);
    QFETCH(bool, webFlags);

    // Stored before the reset, so that the texts below are formed from the new setting and not
    // from a unit system read earlier.
    QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
    RealLifeVideo route;
    if (kind == QLatin1String("web"))
        route = webRoute();
    else if (kind == QLatin1String("local"))
        route = makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0);
    else if (kind == QLatin1String("invalid"))
        route = RealLifeVideo(RideInformation(QStringLiteral("x.vlrt"), QStringLiteral("No video"), {}, RideTypeWeb), {},
                              {}, {}, Profile(), {}, {}, {});
    // The flag is set just on the rows whose webFlags column is true, so that one column can also
    // predict isFavorite() below.
    if (route.isValid() && route.isWebRide())
        route.setFavorite(true);

    VideoDetailsBackend& backend = *m_rig->backend;
    QSignalSpy changed(&backend, &VideoDetailsBackend::rlvChanged);
    backend.setRlv(route);
    // One signal is expected for an empty or invalid route too, even on a backend that has shown
    // nothing yet.
    QCOMPARE(changed.size(), 1);
    const bool valid = route.isValid();
    QCOMPARE(backend.distanceText(), distance);
    QCOMPARE(backend.elevationGainText(), elevationGain);
    QCOMPARE(backend.difficultyText(), difficulty);
    QCOMPARE(backend.difficultyColor(), difficultyColor);
    QCOMPARE(backend.descriptionHtml(), description);
    QCOMPARE(backend.hasDescription(), kind == QLatin1String("web"));
    // Without an estimator the time has no text; the time itself is shown below.
    QVERIFY(backend.estimatedRideTimeText().isEmpty());
    // Read by name, as QML does. A renamed property would give an invalid variant, read as false,
    // and fail the rows that expect true.
    QCOMPARE(backend.property("selectRideEnabled").toBool(), valid);
    QCOMPARE(backend.property("createNewCourseEnabled").toBool(), valid);
    QCOMPARE(backend.videoPreviewEnabled(), valid);
    QCOMPARE(backend.property("difficultyVisible").toBool(), webFlags);
    QCOMPARE(backend.property("flagsVisible").toBool(), webFlags);
    QCOMPARE(backend.isFavorite(), webFlags);
    QCOMPARE(backend.isScheduled(), false);
    QCOMPARE(backend.coursesModel()->rowCount(), valid ? 2 : 0);
    // The current course is either the whole route or none. Both report -1 here, not the route's
    // own 0 and 2000, so -1 means that there is no part to mark.
    QCOMPARE(backend.currentCourseStartDistance(), -1.0);
    QCOMPARE(backend.currentCourseEndDistance(), -1.0);
    QCOMPARE(backend.removeCourseEnabled(), false);
}

void VideoDetailsBackendTest::rideTimeRoundsToWholeMinutes_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    // 5400 s are exactly 90 minutes, shown as hours and two-digit minutes.
    QTest::newRow("an hour and a half") << 5400 << QStringLiteral("~1:30");
    QTest::newRow("half a minute rounds up") << 30 << QStringLiteral("~0:01");
    QTest::newRow("just under half a minute") << 29 << QStringLiteral("~0:00");
    QTest::newRow("nothing") << 0 << QStringLiteral("~0:00");
    QTest::newRow("a minute and a half") << 90 << QStringLiteral("~0:02");
    // 3570 s are 59.5 minutes and round to 60, which has to carry into the hour: "~1:00", not
    // "~0:60". Rounding therefore comes before the split into hours and minutes.
    QTest::newRow("rounds over the hour") << 3570 << QStringLiteral("~1:00");
    // 36125 s are 602 minutes and 5 seconds, so 10 hours and 2 minutes; the hours take as many
    // digits as they need.
    QTest::newRow("long ride") << 36000 + 125 << QStringLiteral("~10:02");
}

void VideoDetailsBackendTest::rideTimeRoundsToWholeMinutes()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    // A static function, tested directly because the rig has no estimator and the backend's own
    // time text stays empty.
    QCOMPARE(VideoDetailsBackend::rideTimeText(seconds), text);
}

void VideoDetailsBackendTest::sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst_data()
{
    QTest::addColumn<QString>("again");
    QTest::addColumn<int>("courseIndex");

    QTest::newRow("the same route") << "same" << 1;
    QTest::newRow("the route built again") << "rebuilt" << 1;
    QTest::newRow("flag changed through the catalogue") << "toggled" << 1;
    // A flag that differs in the incoming route makes it count as another route, even with the
    // same id, name and courses.
    QTest::newRow("favourite changed") << "favourite" << 0;
    QTest::newRow("scheduled changed") << "scheduled" << 0;
    QTest::newRow("another route") << "other" << 0;
}

void VideoDetailsBackendTest::sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst()
{
    QFETCH(QString, again);
    QFETCH(int, courseIndex);

    VideoDetailsBackend& backend = *m_rig->backend;
    RealLifeVideo route = webRoute();
    backend.setRlv(route);
    // Starts from the second course, so that a return to the first one can be seen in the index.
    backend.setCurrentCourseIndex(1);
    QCOMPARE(backend.currentCourseStartDistance(), 500.0);
    QCOMPARE(backend.currentCourseEndDistance(), 1500.0);

    RealLifeVideo next = route;
    if (again == QLatin1String("rebuilt")) {
        // Built separately from the same values: the comparison must go by content and not by
        // identity.
        next = webRoute();
    } else if (again == QLatin1String("toggled")) {
        // `next` was taken from `route` before the flag is set. The backend hears of the new flag
        // through onRideFlagsChanged first, so the later setRlv brings it nothing that differs and
        // course 1 stays selected.
        route.setFavorite(true);
        backend.onRideFlagsChanged(webRideId);
    } else if (again == QLatin1String("favourite")) {
        next = webRoute();
        next.setFavorite(true);
    } else if (again == QLatin1String("scheduled")) {
        next = webRoute();
        next.setScheduled(true);
    } else if (again == QLatin1String("other")) {
        next = makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32);
    }
    // The spies start after the setup above, so they count just the signals of the second setRlv.
    QSignalSpy rlvChanged(&backend, &VideoDetailsBackend::rlvChanged);
    QSignalSpy flagsChanged(&backend, &VideoDetailsBackend::flagsChanged);
    QSignalSpy indexChanged(&backend, &VideoDetailsBackend::currentCourseIndexChanged);
    QSignalSpy downloadChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    backend.setRlv(next);
    QCOMPARE(backend.currentCourseIndex(), courseIndex);
    // The index signal follows the value: it fires when the index goes from 1 to 0 and stays
    // silent when 1 is kept.
    QCOMPARE(indexChanged.size(), courseIndex == 0 ? 1 : 0);
    // Either way the pane reads everything again.
    QCOMPARE(rlvChanged.size(), 1);
    QCOMPARE(flagsChanged.size(), 1);
    QCOMPARE(downloadChanged.size(), 1);
}

void VideoDetailsBackendTest::courseIndexFallsBackToTheFirstCourse()
{
    VideoDetailsBackend& backend = *m_rig->backend;
    // Before a route has been set there is no first course to fall back to, so the placeholder
    // course is returned.
    QCOMPARE(backend.currentCourse().type(), int(Course::NoCourse));
    backend.setRlv(webRoute());
    backend.setCurrentCourseIndex(7);
    // The index is kept as it was set, although the route has courses 0 and 1 only. The fallback
    // happens when the course is read, so index and current course can disagree.
    QCOMPARE(backend.currentCourseIndex(), 7);
    QCOMPARE(backend.currentCourse(), Course::named(QStringLiteral("Passo Giau"), 2000.0));
    // Falling back gives the whole route, which reports no start of its own.
    QCOMPARE(backend.currentCourseStartDistance(), -1.0);
}

void VideoDetailsBackendTest::coursesAreFetchedOnceForTheShownRoute()
{
    const QString coursesPath = QStringLiteral("/api/customcourse/%1").arg(webRideId);
    m_rig->rig.api.route("GET", coursesPath,
                         HttpReply::json(QJsonDocument(QJsonObject{
                             {QStringLiteral("Customcourses"),
                              QJsonArray{serviceCourse(71, QStringLiteral("Top half"), 1000, 2000, true)}}})));
    VideoDetailsBackend& backend = *m_rig->backend;
    // Watches the model while the fetched course is merged in, which happens later than setRlv and
    // outside its call.
    QAbstractItemModelTester tester(backend.coursesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);

    // A route shown for less than the delay is never asked about.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32));
    m_rig->rig.clock.advanceMs(5);
    // The delay is 10 ms and starts over with each route. The other route had 5 ms; this one gets
    // 9 ms without a request although 14 ms have passed in all, and the tenth sends it.
    const RealLifeVideo route = webRoute();
    backend.setRlv(route);
    m_rig->rig.clock.advanceMs(9);
    // Long enough for a request sent too early to reach the server.
    QTest::qWait(100);
    QCOMPARE(m_rig->rig.api.requests("GET", coursesPath).size(), 0);
    m_rig->rig.clock.advanceMs(1);
    QTRY_VERIFY_WITH_TIMEOUT(!dataChanged.isEmpty(), waitMs);
    QCOMPARE(m_rig->rig.api.requests("GET", coursesPath).size(), 1);
    QCOMPARE(m_rig->rig.api.requests("GET", QStringLiteral("/api/customcourse/32")).size(), 0);

    // The signal carries the route with the fetched course already in it, so a receiver need not
    // ask the backend again.
    const RealLifeVideo carried = dataChanged.first().first().value<RealLifeVideo>();
    QCOMPARE(carried, route);
    QCOMPARE(courseNames(carried.courses()), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb"),
                                                          QStringLiteral("Top half")}));
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(carried.courses()));
    // Taking in the service's courses leaves the selection alone.
    QCOMPARE(backend.currentCourseIndex(), 0);

    // A local route has no service courses to ask for.
    m_rig->rig.clock.advanceMs(1000);
    // Counted after another second on the clock, so that a request still due for the web route
    // cannot be mistaken for one about the local route.
    const int requests = m_rig->rig.api.requestCount();
    backend.setRlv(makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0));
    m_rig->rig.clock.advanceMs(1000);
    QCOMPARE(m_rig->rig.api.requestCount(), requests);
}

void VideoDetailsBackendTest::newCourseSelectsTheLastCourseOfItsName_data()
{
    QTest::addColumn<bool>("web");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("courseIndex");

    // Web: whole route, "Climb" (part), "Climb" (web, 1200 m), the new "Climb" (web, 1500 m).
    QTest::newRow("web, a name taken twice") << true << "Climb" << 3;
    QTest::newRow("web, a new name") << true << "Summit" << 3;
    // Local: whole route, "Climb" (part), the new one (local custom), "Climb" (web, 1200 m).
    QTest::newRow("local, a name taken twice") << false << "Climb" << 3;
    // A new local course goes in front of the web custom one and lands in row 2. With the name
    // "Climb" the selection moves on to row 3, the older web course, because the last course of
    // that name is chosen and not the one just added.
    QTest::newRow("local, a new name") << false << "Summit" << 2;
}

void VideoDetailsBackendTest::newCourseSelectsTheLastCourseOfItsName()
{
    QFETCH(bool, web);
    QFETCH(QString, name);
    QFETCH(int, courseIndex);

    // Together with the built-in part this makes two courses called "Climb" before the new one is
    // added.
    const std::vector<Course> courses{Course::webCustom(5, QStringLiteral("Climb"), 1200, 1900, true)};
    RealLifeVideo route = web ? webRoute(courses) : makeRoute(RideTypeVirtualTraining, QStringLiteral("Loop"), 0, courses);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    // Attached after setRlv, so the single signal expected below belongs to createNewCourse().
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);

    m_rig->newCourse = NewCourse{1500, 1800, name};
    backend.createNewCourse();
    QCOMPARE(m_rig->courseWindowRoutes.size(), 1);
    QCOMPARE(m_rig->courseWindowRoutes.first(), route);
    QCOMPARE(m_rig->courseWindowThumbnailers.first(), m_rig->thumbnailer.get());
    QCOMPARE(backend.currentCourseIndex(), courseIndex);
    const Course chosen = backend.currentCourse();
    QCOMPARE(chosen.name(), name);
    QVERIFY(backend.removeCourseEnabled());
    QCOMPARE(dataChanged.size(), 1);
    // The course was added by the backend, yet it shows in the test's own `route` as well: both
    // look at the same list of courses.
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(route.courses()));
    if (web) {
        // The older web "Climb" starts at 1200, so 1500 proves that the new one was chosen. Local
        // rows are left out, since there the last namesake is the older course.
        QCOMPARE(chosen.startDistance(), 1500.0);
        const QString savePath = QStringLiteral("/api/customcourse");
        // The list and the selection were already checked above without running the event loop:
        // the pane does not wait for the save to reach the service.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", savePath).size(), 1, waitMs);
        const QList<velorin::test::HttpRequestRecord> saves = m_rig->rig.api.requests("POST", savePath);
        const QJsonObject body = QJsonDocument::fromJson(saves.first().body).object();
        QCOMPARE(body.value(QStringLiteral("courseName")).toString(), name);
        QCOMPARE(body.value(QStringLiteral("rideID")).toInt(), webRideId);
    }

    // A cancelled window, or none in the program, adds nothing.
    m_rig->newCourse.reset();
    const std::size_t count = route.courses().size();
    backend.createNewCourse();
    m_rig->services.runCourseWindow = {};
    VideoDetailsBackend withoutWindow(m_rig->services);
    withoutWindow.setRlv(route);
    // Capturing starts here, after the cancelled window above, so the one message counted comes
    // from the backend that has no window.
    LogCapture log;
    withoutWindow.createNewCourse();
    QCOMPARE(route.courses().size(), count);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("course creation cancelled")), 1);
}

void VideoDetailsBackendTest::removalIsOfferedForPrivateCustomCoursesOnly_data()
{
    QTest::addColumn<int>("courseIndex");
    QTest::addColumn<bool>("offered");

    // Whole route, "Climb" (part), local custom, web custom (private), web custom (shared), resume.
    QTest::newRow("whole route") << 0 << false;
    QTest::newRow("part of the route") << 1 << false;
    QTest::newRow("local custom course") << 2 << true;
    QTest::newRow("private web course") << 3 << true;
    QTest::newRow("shared web course") << 4 << false;
    QTest::newRow("resume course") << 5 << false;
}

void VideoDetailsBackendTest::removalIsOfferedForPrivateCustomCoursesOnly()
{
    QFETCH(int, courseIndex);
    QFETCH(bool, offered);

    // The added courses are given in the order in which the list keeps them, so they take rows 2
    // to 5.
    RealLifeVideo route = webRoute({Course::localCustom(QStringLiteral("Mine"), 100, 200),
                                    Course::webCustom(8, QStringLiteral("Private"), 300, 400, true),
                                    Course::webCustom(9, QStringLiteral("Shared"), 500, 600, false),
                                    Course::resumeUnfinishedRide(700.0, 2000.0)});
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    QSignalSpy enabledChanged(&backend, &VideoDetailsBackend::removeCourseEnabledChanged);
    backend.setCurrentCourseIndex(courseIndex);
    QCOMPARE(backend.removeCourseEnabled(), offered);
    // The signal follows a change of index and not of the answer: going from course 0 to 1 fires
    // it once although removal is off for both. Setting index 0 again changes nothing and stays
    // silent.
    QCOMPARE(enabledChanged.size(), courseIndex == 0 ? 0 : 1);
}

void VideoDetailsBackendTest::removalAsksAndNeverTakesTheFirstCourse()
{
    // The message box text is rich text, so a name with '&' and angle brackets shows whether it is
    // escaped before it goes between the <i> tags.
    RealLifeVideo route = webRoute({Course::webCustom(8, QStringLiteral("Tom & <Jerry>"), 300, 400, true)});
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    const QString removal = QStringLiteral("/api/customcourse/8/delete");

    // The first course is current here, and removal ends before a question is asked.
    backend.removeCurrentCourse();
    QVERIFY(m_rig->boxes.shown.isEmpty());

    backend.setCurrentCourseIndex(2);
    // The recorder answers the next box with this value in the rider's place.
    m_rig->boxes.answers = {int(QMessageBox::No)};
    backend.removeCurrentCourse();
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const MessageDialogs::OpenBox box = m_rig->boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Question);
    QCOMPARE(box.title, QStringLiteral("Remove custom course?"));
    QCOMPARE(box.text, QStringLiteral("Are you sure you want to remove custom course <i>Tom &amp; &lt;Jerry&gt;</i>?"));
    // Escape gives No, and No is the default button as well, so a stray key press keeps the
    // course.
    QCOMPARE(box.escapeValue, int(QMessageBox::No));
    QVariantMap defaultButton;
    for (const QVariant& button : box.buttons) {
        if (button.toMap().value(QStringLiteral("isDefault")).toBool())
            defaultButton = button.toMap();
    }
    QCOMPARE(defaultButton.value(QStringLiteral("value")).toInt(), int(QMessageBox::No));
    // After No the route still has its two fixed courses and the custom one, and the selection has
    // not moved.
    QCOMPARE(route.courses().size(), std::size_t(3));
    QCOMPARE(backend.currentCourseIndex(), 2);

    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);
    m_rig->boxes.answers = {int(QMessageBox::Yes)};
    backend.removeCurrentCourse();
    // The removed course was the current one, so its index would now point past the end; the
    // selection returns to the whole route.
    QCOMPARE(backend.currentCourseIndex(), 0);
    QCOMPARE(courseNames(route.courses()), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb")}));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", removal).size(), 1, waitMs);
    QVERIFY(!dataChanged.isEmpty());
    // The last signal is looked at because more than one may arrive by now; it has to carry the
    // shortened list.
    QCOMPARE(courseNames(dataChanged.last().first().value<RealLifeVideo>().courses()), courseNames(route.courses()));
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(route.courses()));

    // An index past the list asks nothing.
    backend.setCurrentCourseIndex(5);
    backend.removeCurrentCourse();
    // The two boxes are those answered with No and Yes above.
    QCOMPARE(m_rig->boxes.shown.size(), 2);
}

void VideoDetailsBackendTest::heroShowsTheTitlePictureOrTheCourseStart()
{
    HttpReply picture = HttpReply::file(velorin::test::encodedPicture(QSize(64, 36), "PNG", Qt::red), "image/png");
    // The reply is held back on the server, which keeps the loading picture up long enough to be
    // checked.
    picture.held = true;
    m_rig->rig.api.route("GET", QStringLiteral("/Images/lowres/giau.png"), picture);
    RideInformation information = webRoute().information();
    // The address is known only at run time, because it comes from the fake server of this rig.
    information.imageUrl = m_rig->rig.api.url(QStringLiteral("/Images/lowres/giau.png"));
    const RealLifeVideo route = webRoute().withInformation(information);

    QQmlEngine engine;
    // The engine takes ownership of the provider, so this pointer is good for as long as the
    // engine lives.
    HeroImageQmlProvider* provider = velorin::dadozarev::registerHeroImageProvider(&engine);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setHeroImageProvider(provider);
    QVERIFY(backend.heroImageSource().isEmpty());
    QSignalSpy sourceChanged(&backend, &VideoDetailsBackend::heroImageSourceChanged);
    const auto shown = [provider]() {
        QSize size;
        // The provider is asked with an arbitrary id and still returns the current picture. The id
        // in the address serves to make it differ: QML caches pictures by address and would not
        // ask again if it stayed the same.
        return provider->requestPixmap(QStringLiteral("any"), &size, QSize());
    };

    // The thumbnailer answers with its loading picture until the title picture has come.
    backend.setRlv(route);
    const QPixmap loading = shown();
    QVERIFY(!loading.isNull());
    // The address ends in the pixmap's cache key, so it changes exactly when a different pixmap is
    // shown.
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(loading.cacheKey()));
    QCOMPARE(sourceChanged.size(), 1);
    // The same picture again: the address stays.
    backend.setCurrentCourseIndex(7);
    // Index 7 is off the list and falls back to the whole route, whose picture is already up.
    QCOMPARE(sourceChanged.size(), 1);

    QSignalSpy titles(m_rig->thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    // The request has to arrive before held replies are released, or there would be nothing to let
    // go.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 1, waitMs);
    m_rig->rig.api.releaseHeldReplies();
    QVERIFY(titles.wait(waitMs));
    QCOMPARE(sourceChanged.size(), 2);
    const QPixmap title = shown();
    QCOMPARE(title.size(), QSize(64, 36));
    QVERIFY(isNear(title.toImage().pixelColor(10, 10), Qt::red));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(title.cacheKey()));

    // A course that starts inside the route shows its start, once the frame is grabbed.
    backend.setCurrentCourseIndex(1);
    // No frame for 500 m exists yet, so the loading picture returns with the same cache key as
    // before; the address changes a third time, back to its first value.
    QCOMPARE(shown().cacheKey(), loading.cacheKey());
    QCOMPARE(sourceChanged.size(), 3);
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // Reports for another route, another distance or the title picture change nothing.
    m_rig->thumbnailer->onThumbnailFrameReady(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32), 500.0, frame);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 700.0, frame);
    emit m_rig->thumbnailer->titleImagePixmapUpdated(route, title);
    QCOMPARE(sourceChanged.size(), 3);
    // Route and distance both match now: 500 m is where "Climb" starts.
    m_rig->thumbnailer->onThumbnailFrameReady(route, 500.0, frame);
    QCOMPARE(sourceChanged.size(), 4);
    QVERIFY(isNear(shown().toImage().pixelColor(5, 5), Qt::blue));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(shown().cacheKey()));

    // No route: no picture.
    backend.setRlv(RealLifeVideo());
    QVERIFY(backend.heroImageSource().isEmpty());
    QVERIFY(shown().isNull());
    // Five changes in all: loading, title picture, loading again, the grabbed frame and the empty
    // address.
    QCOMPARE(sourceChanged.size(), 5);
}

void VideoDetailsBackendTest::heroGoesWithItsProvider()
{
    VideoDetailsBackend& backend = *m_rig->backend;
    const RealLifeVideo local = makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0);
    {
        QQmlEngine engine;
        // The inner scope ends the engine's life, and with it the provider's, while the backend
        // lives on. The backend must notice this and not call into the destroyed provider.
        backend.setHeroImageProvider(velorin::dadozarev::registerHeroImageProvider(&engine));
        backend.setRlv(local);
        QVERIFY(!backend.heroImageSource().isEmpty());
    }
    // The engine took its provider along: a picture found now is handed to nobody.
    QSignalSpy sourceChanged(&backend, &VideoDetailsBackend::heroImageSourceChanged);
    backend.setRlv(webRoute());
    QVERIFY(backend.heroImageSource().isEmpty());
    // The single change is from the old address to an empty one. Choosing a course afterwards
    // leaves it empty, so no further signal follows.
    QCOMPARE(sourceChanged.size(), 1);
    backend.setCurrentCourseIndex(1);
    QCOMPARE(sourceChanged.size(), 1);
}

void VideoDetailsBackendTest::linksOpenTheWebsiteAndThePreview_data()
{
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("opened");

    // The id is the path segment after "embed"; the player's own query, here autoplay=1, is
    // dropped and the id goes into the address of the watch page.
    QTest::newRow("embedded player") << "https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1"
                                     << "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
    // %26 and %3D stand for '&' and '='. Decoded, the id would split the query into v=a and b=c,
    // so it has to stay escaped on its way into the new address.
    QTest::newRow("id that would end the query") << "https://player.example/embed/a%26b%3Dc/x"
                                                  << "https://www.youtube.com/watch?v=a%26b%3Dc";
    // With nothing between the slashes there is no id to build a watch address from, so the
    // preview opens as it is.
    QTest::newRow("empty id") << "https://player.example/embed//x" << "https://player.example/embed//x";
    QTest::newRow("plain preview") << "https://cdn.example/preview/giau.mp4" << "https://cdn.example/preview/giau.mp4";
    // The segment is matched with its case, so "Embed" is not taken for a player address.
    QTest::newRow("embed in another case") << "https://cdn.example/Embed/x" << "https://cdn.example/Embed/x";
    // An empty second column means that no page may open.
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    // The host is what follows the '@'; the familiar name in front of it is just a user name, and
    // such addresses are refused.
    QTest::newRow("user name in the address") << "https://www.youtube.com@evil.example/x" << "";
}

void VideoDetailsBackendTest::linksOpenTheWebsiteAndThePreview()
{
    QFETCH(QString, preview);
    QFETCH(QString, opened);

    RideInformation information = webRoute().information();
    information.demoVideoUrl = QUrl(preview);
    const RealLifeVideo route = webRoute().withInformation(information);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);

    LogCapture log;
    backend.openVideoPreview();
    if (opened.isEmpty()) {
        QVERIFY(m_rig->browser.opened().isEmpty());
        // A refusal is not silent: it leaves exactly one warning in the log.
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("Outside link refused")), 1);
    } else {
        QCOMPARE(m_rig->browser.opened(), QList<QUrl>{QUrl(opened)});
        // The encoded form is compared as text too, which shows that the percent signs in the id
        // survived.
        QCOMPARE(m_rig->browser.opened().first().toString(QUrl::FullyEncoded), opened);
    }

    backend.openOnWebsite();
    // The page path is made of the ride id, the country and the name, with underscores for spaces.
    // last() is used because the preview may have opened a page before.
    QCOMPARE(m_rig->browser.opened().last(),
             QUrl(velorin::network::siteUrl(QStringLiteral("/ride/%1/Italy_Passo_Giau").arg(webRideId))));

    // A local route has no page on the website.
    const int count = int(m_rig->browser.opened().size());
    backend.setRlv(makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0));
    backend.openOnWebsite();
    QCOMPARE(m_rig->browser.opened().size(), count);
}

void VideoDetailsBackendTest::livePositionsAreAskedOnceASecondAfterAWebRoute()
{
    m_rig->liveClient.bringUp();
    // Both routes have a rider in the session list, so silence about ride 32 below comes from the
    // timing and not from an empty road.
    m_rig->liveClient.receive(QJsonDocument::fromJson(
        R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":31},{"sid":10,"uid":8,"name":"Bo","rideId":32}]})")
                                  .object());
    // Drops what was sent while the link came up, so that the lists below hold position requests
    // and nothing earlier.
    m_rig->liveClient.clearSent();
    VideoDetailsBackend& backend = *m_rig->backend;

    // A route shown for less than a second is not asked about.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32));
    m_rig->rig.clock.advanceMs(500);
    backend.setRlv(webRoute());
    // Each new route starts the second over: 500 ms on the other route and 999 ms on this one make
    // 1499 ms without a request, and the next millisecond sends it.
    m_rig->rig.clock.advanceMs(999);
    QVERIFY(m_rig->liveClient.sentPayloads().isEmpty());
    m_rig->rig.clock.advanceMs(1);
    const QJsonObject request{{QStringLiteral("type"), QStringLiteral("currentPositionsRequest")},
                              {QStringLiteral("rideId"), webRideId}};
    QCOMPARE(m_rig->liveClient.sentPayloads(), QList<QJsonObject>{request});
    m_rig->rig.clock.advanceMs(10000);
    // Ten more seconds bring no second request: the positions are asked for one time per shown
    // route, not at an interval.
    QCOMPARE(m_rig->liveClient.sentPayloads().size(), 1);

    // Local routes have nobody riding them live.
    backend.setRlv(makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0));
    m_rig->rig.clock.advanceMs(2000);
    // Still the one request from before, although twice the delay has passed on the local route.
    QCOMPARE(m_rig->liveClient.sentPayloads().size(), 1);
}

QTEST_MAIN(VideoDetailsBackendTest)
#include "tst_videodetailsbackend.moc"
