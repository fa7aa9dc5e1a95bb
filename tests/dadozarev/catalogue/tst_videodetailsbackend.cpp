/*
 * Drives the pane that shows one ride's details and checks its texts, course list, picture, links,
 * live requests and download row against real services with scripted edges. A fresh rig for each
 * test row builds the pane; a test then routes service answers, hands over a route, attaches
 * signal spies and moves the clock or reports from a download job. Timers run on the rig's
 * scripted clock while HTTP replies arrive in real time, so a delayed request takes both a clock
 * advance and a QTRY wait. Copies of a route share their data, so a change to the test's copy
 * after it was handed over also reaches the pane.
 */
#include "dadozarev/catalogue/videodetailsbackend.h"

#include "app/translations.h"
#include "core/networkaccessmanager.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "importer/customcoursemanager.h"
#include "importer/rideetaestimator.h"
#include "importer/ridemanager.h"
#include "model/unitconverter.h"
#include "services/credentialstore.h"
#include "services/livesessionmanager.h"
#include "services/profilesettings.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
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
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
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

// Upper bound in real milliseconds for the QTRY waits. They return as soon as their condition
// holds, so a generous value costs time only when a test is about to fail.
constexpr int waitMs = 10000;
// The ride id also stands as a literal 31 in the session list of the live-position test, and times
// 100 it gives the number of the ride's video and of its download. Changing it means changing that
// literal too.
constexpr int webRideId = 31;
constexpr int webVideoId = 3100;
// One segment is 1048576 bytes, so this size makes exactly ten. A last segment may be shorter: 9 *
// 1048576 - 200000 bytes still counts as nine, which the test of the finished download relies on.
constexpr qint64 tenSegments = 10 * 1048576;

// A route of 2 km climbing 30 m, with one video of ten segments; the courses are the whole
// route, a part from 500 m and what the test adds.
RealLifeVideo makeRoute(int rideType, const QString& name, int id, std::vector<Course> courses = {},
                        const QString& description = {}, qint64 videoSize = tenSegments)
{
    // The source file name is the same for each route built here. Local routes also share id 0, so
    // two of them with one title differ only by what a test changes afterwards.
    RideInformation information(QStringLiteral("route.vlrt"), name, description, rideType);
    // Only web rides carry an id. For the other types the argument is dropped, and the video's
    // number below becomes 0 with it.
    information.id = rideType == RideTypeWeb ? id : 0;
    information.country = QStringLiteral("Italy");
    information.difficulty = 800;
    information.demoVideoUrl = QUrl(QStringLiteral("https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1"));
    // The two fixed courses go in front of the test's own, so a route without extra courses has
    // the whole route in row 0 and "Climb" in row 1. The route may still order the list itself: a
    // part that starts at 0 m ends up before "Climb", which starts at 500 m.
    courses.insert(courses.begin(), {Course::named(name, 2000.0), Course::part(QStringLiteral("Climb"), 500.0, 1500.0)});
    // The video's number is the ride id times 100, 3100 for ride 31. The download rows of the rig
    // use the same number, so the two have to be changed together.
    const VideoInformation video =
        VideoInformation::fromVideoFile(rideType == RideTypeWeb ? id * 100 : 0, 1280, "h264", 30.0, 4000, videoSize, 100);
    // The two profile points give the texts their numbers: 2000 m of distance, and 130 - 100 = 30
    // m of climbing. The video list must not be empty, since a route without a video is not valid
    // and the pane then shows nothing for it.
    return RealLifeVideo(information, {video}, std::move(courses), {DistanceMappingEntry(0.0, 0, 0.1)},
                         Profile(1, {ProfileEntry(0.0, 1.5, 100.0), ProfileEntry(2000.0, 0.0, 130.0)}), {}, {}, {});
}

RealLifeVideo webRoute(std::vector<Course> courses = {}, qint64 videoSize = tenSegments)
{
    // The description holds markup and a line break on purpose, so that the text test sees both
    // the escaping and the change of the newline to a break. Two calls give routes that compare
    // equal but do not share data, which the tests of reloaded copies depend on.
    return makeRoute(RideTypeWeb, QStringLiteral("Passo Giau"), webRideId, std::move(courses),
                     QStringLiteral("Hairpins <b>and</b> views\nall the way"), videoSize);
}

QJsonObject serviceCourse(int id, const QString& name, double start, double end, bool isPrivate)
{
    // One entry of the "Customcourses" array in the form the service sends it. The private mark is
    // a number, 1 or 0, not a JSON boolean.
    return QJsonObject{{QStringLiteral("customCourseID"), id}, {QStringLiteral("courseName"), name},
                       {QStringLiteral("startDistance"), start}, {QStringLiteral("endDistance"), end},
                       {QStringLiteral("private"), isPrivate ? 1 : 0}};
}

// Pictures pass through JPEG on their way to the disk cache.
bool isNear(const QColor& colour, const QColor& expected)
{
    // Each channel may be off by at most 7: a red of 250 against 255 passes, a difference of 8
    // does not. That absorbs the loss of JPEG while red, green and blue stay far apart.
    return qAbs(colour.red() - expected.red()) < 8 && qAbs(colour.green() - expected.green()) < 8
        && qAbs(colour.blue() - expected.blue()) < 8;
}

QStringList courseNames(const QAbstractItemModel& model)
{
    // Reads the names through the model's role, as a view does. Compared with the other overload,
    // which reads the route itself, it shows whether the visible list and the route's data agree.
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
            if (request.method == "POST" && request.path.endsWith(QLatin1String("/delete")))
                return HttpReply::json(QByteArray("{}"));
            if (request.method == "POST" && request.path == QLatin1String("/api/customcourse"))
                return HttpReply::json(QByteArray("{}"));
            return HttpReply::withStatus(404);
        });
        // The manager has to exist before the services struct is filled below, because its plain
        // pointer is copied there. The web client is likewise handed on to the custom-course
        // manager in the next step.
        rig.makeManager();
        courses = std::make_unique<velorin::util::CustomCourseManager>(rig.settings.get(), rig.client.get());
        // The live-session manager, the network manager, the thumbnailer and the pane take the
        // rig's clock. A test can thus stop a millisecond before a delay ends and then step over
        // it.
        live = std::make_unique<velorin::network::LiveSessionManager>(&liveClient, nullptr, rig.clock);
        network = std::make_unique<velorin::network::NetworkAccessManager>(nullptr, rig.clock);
        thumbnailer = std::make_unique<Thumbnailer>(network.get(), &chooser,
                                                    rig.environment->filePath(QStringLiteral("thumbnails")), nullptr,
                                                    rig.clock);
        browser.setLoadsOpenedPages(false);
        // Only its report of a changed web-ride list is used: the manager finds its rides in the rig.
        rides = std::make_unique<velorin::util::RideManager>(rig.environment->cacheHome(), nullptr, rig.settings.get(),
                                                             nullptr, [](const QUrl&) { return VideoInformation(); });

        // Neither an account handler nor an estimator is set here. That is why the ride time is
        // empty in the general text test, and why the tests about riders fill those two in and
        // build a pane of their own.
        services.settings = rig.settings.get();
        services.apiClient = rig.client.get();
        services.liveSessions = live.get();
        services.customCourses = courses.get();
        services.preDownloads = rig.manager.get();
        services.thumbnailer = thumbnailer.get();
        services.rideManager = rides.get();
        services.clock = &rig.clock;
        services.openBrowser = browser.opener();
        // Stands in for the course window: it notes the route and the thumbnailer it was given and
        // returns at once with what the test put in newCourse. An empty optional means the rider
        // cancelled. The value is read when the window opens, so a test may set it after the pane
        // was built.
        services.runCourseWindow = [this](const RealLifeVideo& rlv, Thumbnailer* given) -> std::optional<NewCourse> {
            courseWindowRoutes.append(rlv);
            courseWindowThumbnailers.append(given);
            return newCourse;
        };
        // The pane is built last, from a struct whose pointers are filled by now.
        backend = std::make_unique<VideoDetailsBackend>(services);
    }

    ~DetailsRig()
    {
        // The pane goes first, as it holds pointers to all that follows, and the services then go
        // in the reverse order of their making: the thumbnailer before the network manager it
        // loads through. The scripted live client and the video chooser are plain members, so they
        // still exist while their users are torn down here.
        backend.reset();
        rides.reset();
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
        // The download has the same number as the video, ride id times 100. Ride 31 therefore has
        // the segment folder 3100 and the removal path /api/download/3100/delete. The computer
        // named in the row is this one, so the manager takes the files for its own.
        return velorin::model::PreDownload(rlv.id() * 100, rlv.id(), rlv.name(), rlv.id() * 100, shared,
                                           rig.thisComputer());
    }
    // Starts the download of a web ride with ten segments; the first one started downloads.
    FakePreDownloadJob* start(const RealLifeVideo& rlv)
    {
        // The route is listed among the web rides first, because the manager finds its rides
        // there. The result is null when the manager made no job for the ride, so callers check it
        // before use.
        rig.webRides[rlv.id()] = rlv;
        rig.manager->startPreDownload(rlv);
        // Jobs are looked up by ride id, not by the number of the download.
        return rig.jobs.last(rlv.id());
    }

    PreDownloadManagerRig rig;
    velorin::test::ScriptedLiveClient liveClient;
    velorin::test::FakeVideoUrlChooser chooser{[](const velorin::test::FakeVideoUrlChooser::Request&) {
        // No video to grab from: a test hands the thumbnailer its frame itself.
        return velorin::test::FakeVideoUrlChooser::Answer{VideoInformation(), QStringLiteral("no video here"), {}, false};
    }};
    velorin::test::ScriptedBrowser browser;
    // Answers are scripted before the call that opens the box. Opened boxes pile up in shown in
    // order, so the counts the tests compare include earlier questions as well as warnings.
    MessageBoxRecorder boxes;
    std::unique_ptr<velorin::util::CustomCourseManager> courses;
    std::unique_ptr<velorin::network::LiveSessionManager> live;
    std::unique_ptr<velorin::network::NetworkAccessManager> network;
    std::unique_ptr<Thumbnailer> thumbnailer;
    std::unique_ptr<velorin::util::RideManager> rides;
    BackendServices services;
    std::optional<NewCourse> newCourse;
    QList<RealLifeVideo> courseWindowRoutes;
    QList<Thumbnailer*> courseWindowThumbnailers;
    std::unique_ptr<VideoDetailsBackend> backend;
};

// Qt Test finds the tests through the private slots: a slot whose name ends in _data supplies the
// rows for the slot of the same name without it. A new test must be declared here to run at all.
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
    void rideTimeComesFromTheEstimator_data();
    void rideTimeComesFromTheEstimator();
    void sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst_data();
    void sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst();
    void courseIndexFallsBackToTheFirstCourse();
    void aSecondLocalRouteOfTheSameTitleIsShown_data();
    void aSecondLocalRouteOfTheSameTitleIsShown();

    void coursesAreFetchedOnceForTheShownRoute();
    void anAnswerAboutACopyNoLongerShownChangesNothing();
    void aCourseMadeOrRemovedMeanwhileIsTheShownCopys_data();
    void aCourseMadeOrRemovedMeanwhileIsTheShownCopys();
    void theCoursesOfARiderWhoLeftLeaveTheList_data();
    void theCoursesOfARiderWhoLeftLeaveTheList();
    void nobodysCoursesAreNotAskedFor_data();
    void nobodysCoursesAreNotAskedFor();
    void newCourseSelectsTheLastCourseOfItsName_data();
    void newCourseSelectsTheLastCourseOfItsName();
    void theChosenCourseStaysChosenWhileTheListChanges_data();
    void theChosenCourseStaysChosenWhileTheListChanges();
    void removalIsOfferedForPrivateCustomCoursesOnly_data();
    void removalIsOfferedForPrivateCustomCoursesOnly();
    void removalAsksAndNeverTakesTheFirstCourse();

    void heroShowsTheTitlePictureOrTheCourseStart();
    void heroGoesWithItsProvider();
    void aLocalRoutesHeroIsItsPreviewAtTheStart();

    void linksOpenTheWebsiteAndThePreview_data();
    void linksOpenTheWebsiteAndThePreview();

    void livePositionsAreAskedOnceASecondAfterAWebRoute();

    void downloadRowFollowsTheManager_data();
    void downloadRowFollowsTheManager();
    void downloadRefusalsAreTold_data();
    void downloadRefusalsAreTold();
    void pauseAndResume();
    void deleteAsksFirst();
    void tooBigRemovesThePartialDownload();
    void stoppedDownloadsAndFailedRemovalsAreTold();
    void progressBarRunsOneSegmentAhead_data();
    void progressBarRunsOneSegmentAhead();
    void progressFollowsTheShownRoute();
    void finishedDownloadIsCountedFromTheListedVideo();

private:
    // Made in init() and dropped in cleanup(), both of which run around each data row too, so
    // nothing a row does to the rig carries over to the next.
    std::unique_ptr<DetailsRig> m_rig;
};

void VideoDetailsBackendTest::initTestCase()
{
    // Signal spies store arguments as QVariant, and several tests read the route back out of
    // rlvDataChanged. The type must be registered before the first spy is made.
    qRegisterMetaType<RealLifeVideo>();
    // The counted texts take their English forms from the program's catalogue, as in the program.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
}

void VideoDetailsBackendTest::init()
{
    m_rig = std::make_unique<DetailsRig>();
    // Qt Test skips the test function when init() fails, so a rig whose environment could not be
    // set up is reported here and not as a string of odd failures further on.
    QVERIFY(m_rig->rig.isValid());
}

void VideoDetailsBackendTest::cleanup()
{
    // The rig goes before the unit system is reset. The unit system is held statically, outside
    // the rig, so without the reset the imperial row of the text test would show through in later
    // tests.
    m_rig.reset();
    UnitConverter::resetUnitSystem();
}

void VideoDetailsBackendTest::courseListServesTheRouteCourses()
{
    CourseListModel model;
    // Checks the model's own signals and indexes against Qt's rules at every change and aborts on
    // the first breach, so a wrong reset is caught where it happens.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // The numbers follow from Qt::UserRole, which is 256, plus one upwards. QML binds to the
    // names, so a renamed role would leave its delegates without data and without a compile error.
    const QHash<int, QByteArray> roles{{257, "name"}, {258, "isResumable"}, {259, "isCustomCourse"}, {260, "isPrivate"}};
    QCOMPARE(model.roleNames(), roles);

    RealLifeVideo route = webRoute({Course::webCustom(7, QStringLiteral("Shared"), 100, 200, false),
                                    Course::resumeUnfinishedRide(900.0, 2000.0)});
    // Added last, yet expected in row 2: the route puts a local custom course after its own parts
    // and before the web courses, and the resume course stays at the end. Row numbers in other
    // tests count on this order.
    route.addCourse(Course::localCustom(QStringLiteral("Mine"), 300, 400));
    model.setCourses(route);
    QCOMPARE(resets.size(), 1);
    QCOMPARE(courseNames(model), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb"),
                                              QStringLiteral("Mine"), QStringLiteral("Shared"),
                                              QStringLiteral("Resume unfinished ride")}));
    const auto cell = [&model](int row, int role) { return model.data(model.index(row, 0), role); };
    QCOMPARE(cell(1, Qt::DisplayRole), QVariant(QStringLiteral("Climb")));
    QCOMPARE(cell(2, CourseListModel::IsCustomCourseRole), QVariant(true));
    QCOMPARE(cell(2, CourseListModel::IsPrivateRole), QVariant(true));
    QCOMPARE(cell(3, CourseListModel::IsCustomCourseRole), QVariant(true));
    QCOMPARE(cell(3, CourseListModel::IsPrivateRole), QVariant(false));
    QCOMPARE(cell(4, CourseListModel::IsResumableRole), QVariant(true));
    QCOMPARE(cell(0, CourseListModel::IsResumableRole), QVariant(false));
    QCOMPARE(cell(0, CourseListModel::IsCustomCourseRole), QVariant(false));
    // A role the model does not serve and the invalid root index both have to give an invalid
    // QVariant, not an empty string.
    QVERIFY(!cell(0, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(QModelIndex(), CourseListModel::NameRole).isValid());
    // A list has no children under its rows. Qt's model contract asks for 0 here, as a tree view
    // would otherwise show a copy of the list below each row.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);

    QCOMPARE(model.courseAt(3), Course::webCustom(7, QStringLiteral("Shared"), 100, 200, false));
    // Off the list: no course at all.
    for (int row : {-1, 5}) {
        const Course none = model.courseAt(row);
        QCOMPARE(none.id(), -1);
        QCOMPARE(none.type(), int(Course::NoCourse));
        QVERIFY(none.name().isEmpty());
        QCOMPARE(none.startDistance(), 0.0);
        QCOMPARE(none.endDistance(), 0.0);
        QVERIFY(none.isPrivate());
    }

    // An empty route empties the list through a full reset, which makes two in all, one for each
    // call of setCourses.
    model.setCourses(RealLifeVideo());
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

    // The name's markup must come out as text: each angle bracket is escaped, while the newline
    // turns into a break tag. Escaping has to come before the break is put in, or the break itself
    // would be shown as text.
    const QString escaped = QStringLiteral("<span>Hairpins &lt;b&gt;and&lt;/b&gt; views<br>all the way</span>");
    // Distances are padded to a fixed width, hence the leading space. The imperial row checks the
    // same route: 2000 m / 1609.344 = 1.24 mi, and 30 m / 0.3048 = 98.4, shown as 98 ft.
    QTest::newRow("web route") << "web" << false << QStringLiteral(" 2.00 km") << QStringLiteral("30 m")
                               << QStringLiteral("800 ") + difficultyName(2) << difficultyColor(2) << escaped << true;
    QTest::newRow("web route, imperial") << "web" << true << QStringLiteral(" 1.24 mi") << QStringLiteral("98 ft")
                                         << QStringLiteral("800 ") + difficultyName(2) << difficultyColor(2) << escaped
                                         << true;
    // A local route without a description still gives an empty span, while the rows without a
    // valid route give an empty string. Only hasDescription tells a view whether there is
    // something to show.
    QTest::newRow("local route") << "local" << false << QStringLiteral(" 2.00 km") << QStringLiteral("30 m")
                                 << QString() << QString() << QStringLiteral("<span></span>") << false;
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

    // The setting is written before the reset, so that the unit system is read anew from it when
    // the texts are made. In the other order a value kept from an earlier row could be used.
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
    // Set before the route is handed over, so the one rlvChanged counted below already covers it.
    // It also lets the webFlags column serve for the favourite mark: true just where a valid web
    // ride is shown.
    if (route.isValid() && route.isWebRide())
        route.setFavorite(true);

    VideoDetailsBackend& backend = *m_rig->backend;
    QSignalSpy changed(&backend, &VideoDetailsBackend::rlvChanged);
    backend.setRlv(route);
    // One announcement for each call, even for an invalid route over an empty pane: the bindings
    // have to read their empty texts as well.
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
    // Read by property name, as QML does it, so that a missing or misspelt property declaration
    // fails here too.
    QCOMPARE(backend.property("selectRideEnabled").toBool(), valid);
    QCOMPARE(backend.property("createNewCourseEnabled").toBool(), valid);
    QCOMPARE(backend.videoPreviewEnabled(), valid);
    QCOMPARE(backend.property("difficultyVisible").toBool(), webFlags);
    QCOMPARE(backend.property("flagsVisible").toBool(), webFlags);
    QCOMPARE(backend.isFavorite(), webFlags);
    QCOMPARE(backend.isScheduled(), false);
    QCOMPARE(backend.coursesModel()->rowCount(), valid ? 2 : 0);
    // The distance -1 marks a course without limits of its own. The first course is the whole
    // route, so it reports -1 for both ends and not 0 and 2000.
    QCOMPARE(backend.currentCourseStartDistance(), -1.0);
    QCOMPARE(backend.currentCourseEndDistance(), -1.0);
    QCOMPARE(backend.removeCourseEnabled(), false);
}

void VideoDetailsBackendTest::rideTimeRoundsToWholeMinutes_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");

    // The rounding is to the nearest minute with halves going up, like (seconds + 30) / 60 in
    // whole numbers: 29 gives 0, 30 gives 1, and 3570 gives 60 minutes, which must carry into the
    // hour as 1:00 and not read 0:60. In the last row 36125 seconds make 602 minutes, shown as
    // 10:02.
    QTest::newRow("an hour and a half") << 5400 << QStringLiteral("~1:30");
    QTest::newRow("half a minute rounds up") << 30 << QStringLiteral("~0:01");
    QTest::newRow("just under half a minute") << 29 << QStringLiteral("~0:00");
    QTest::newRow("nothing") << 0 << QStringLiteral("~0:00");
    QTest::newRow("a minute and a half") << 90 << QStringLiteral("~0:02");
    QTest::newRow("rounds over the hour") << 3570 << QStringLiteral("~1:00");
    QTest::newRow("long ride") << 36000 + 125 << QStringLiteral("~10:02");
}

void VideoDetailsBackendTest::rideTimeRoundsToWholeMinutes()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(VideoDetailsBackend::rideTimeText(seconds), text);
}

void VideoDetailsBackendTest::rideTimeComesFromTheEstimator_data()
{
    QTest::addColumn<bool>("signIn");
    QTest::newRow("the rider's settings stored") << false;
    QTest::newRow("signed in again, the estimates emptied unannounced") << true;
}

// The shown time is the estimator's for the rider, and the pane announces a new one when the
// rider's FTP changes, whether the estimates were emptied for new settings or by a sign-in.
void VideoDetailsBackendTest::rideTimeComesFromTheEstimator()
{
    QFETCH(bool, signIn);
    // The account, the estimator and the pane are locals in this order, so they are destroyed in
    // the reverse one and the pane goes before the things it points to. The services struct is
    // changed before the pane is built from it.
    velorin::services::CredentialStore credentials(velorin::services::CredentialStore::defaultFolder());
    velorin::services::ProfileSettings profiles(credentials);
    velorin::services::VelorinAccountHandler account(*m_rig->rig.client, profiles, *m_rig->rig.settings,
                                                     velorin::services::SignInHandlerFactory{}, nullptr, m_rig->rig.clock);
    const auto setRiderFtp = [&account](int ftp) {
        // Replaces just the service's half of the profile and keeps the saved half. The FTP is the
        // only value that differs between two calls, so a changed ride time can be traced to it.
        const velorin::services::ApiUserProfile api(42, QStringLiteral("Rider"), {}, true, false, {}, 1, ftp, 1,
                                                    false, 3, false);
        account.replaceUserProfile(velorin::services::FullUserProfile(api, account.userProfile().savedUserProfile()));
    };
    velorin::util::RideEtaEstimator estimator(&account);
    m_rig->services.estimator = &estimator;
    m_rig->services.accountHandler = &account;
    VideoDetailsBackend backend(m_rig->services);

    const RealLifeVideo route = webRoute();
    setRiderFtp(250);
    backend.setRlv(route);
    const int seconds = estimator.cachedEstimateSeconds(route);
    // The guard makes the later comparison mean something: an estimate of a minute or less could
    // round to the same text for both riders.
    QVERIFY(seconds > 60);
    const QString strong = backend.estimatedRideTimeText();
    QCOMPARE(strong, VideoDetailsBackend::rideTimeText(seconds));

    // A weaker rider: the pane reads the time again on the signal the text is bound to.
    QSignalSpy announced(&backend, &VideoDetailsBackend::rlvChanged);
    // The profile changes first and the estimator or the sign-in speaks afterwards, so that a pane
    // reading the time on the announcement already finds the weaker rider.
    setRiderFtp(120);
    if (signIn)
        emit account.userLoginCompleted(account.userProfile());
    else
        estimator.clear();
    // Waits for the announcement, since it may come from the event loop. The same route stays
    // shown: just the time is new, not the choice of the ride.
    QTRY_COMPARE(announced.size(), 1);
    QCOMPARE(backend.rlv(), route);
    QCOMPARE(backend.estimatedRideTimeText(), VideoDetailsBackend::rideTimeText(estimator.cachedEstimateSeconds(route)));
    QVERIFY(backend.estimatedRideTimeText() != strong);

    backend.setRlv(RealLifeVideo());
    QVERIFY(backend.estimatedRideTimeText().isEmpty());
    // Nothing is shown, so nothing is announced.
    announced.clear();
    estimator.clear();
    QCoreApplication::processEvents();
    QCOMPARE(announced.size(), 0);
}

void VideoDetailsBackendTest::sameRouteKeepsTheCourseChangedFlagsStartAtTheFirst_data()
{
    QTest::addColumn<QString>("again");
    QTest::addColumn<int>("courseIndex");

    // The chosen course survives when the route is the same ride with the same marks, whether it
    // is the same object, an equal one built again or one whose mark changed in place. A separate
    // copy with different marks counts as a new route and starts at course 0, as does another
    // ride.
    QTest::newRow("the same route") << "same" << 1;
    QTest::newRow("the route built again") << "rebuilt" << 1;
    QTest::newRow("flag changed through the catalogue") << "toggled" << 1;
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
    // Course 1 is the part from 500 m to 1500 m. Starting away from 0 lets the test tell a kept
    // course from a reset one.
    backend.setCurrentCourseIndex(1);
    QCOMPARE(backend.currentCourseStartDistance(), 500.0);
    QCOMPARE(backend.currentCourseEndDistance(), 1500.0);

    RealLifeVideo next = route;
    if (again == QLatin1String("rebuilt")) {
        next = webRoute();
    } else if (again == QLatin1String("toggled")) {
        // The variable next was copied from route before this and shares its data, so the mark
        // shows in the pane's copy as well. The pane learns of it through onRideFlagsChanged, and
        // handing in next afterwards is no change of marks any more.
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
    // The spies are attached after the branches above, so they count only what the call of setRlv
    // itself announces and not the flag report of the toggled row.
    QSignalSpy rlvChanged(&backend, &VideoDetailsBackend::rlvChanged);
    QSignalSpy flagsChanged(&backend, &VideoDetailsBackend::flagsChanged);
    QSignalSpy indexChanged(&backend, &VideoDetailsBackend::currentCourseIndexChanged);
    QSignalSpy downloadChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    backend.setRlv(next);
    QCOMPARE(backend.currentCourseIndex(), courseIndex);
    // The index is announced when it falls from 1 to 0 and stays silent when the course is kept.
    QCOMPARE(indexChanged.size(), courseIndex == 0 ? 1 : 0);
    // Either way the pane reads everything again.
    QCOMPARE(rlvChanged.size(), 1);
    QCOMPARE(flagsChanged.size(), 1);
    QCOMPARE(downloadChanged.size(), 1);
}

void VideoDetailsBackendTest::aSecondLocalRouteOfTheSameTitleIsShown_data()
{
    QTest::addColumn<QString>("sourceFile");
    QTest::addColumn<QString>("folder");
    QTest::newRow("another file") << QStringLiteral("activity_2.gpx") << QStringLiteral("/rides");
    // Two exports, or two folders the rider added, hold a file of one name.
    QTest::newRow("a file of that name in another folder") << QStringLiteral("route.vlrt")
                                                           << QStringLiteral("/more rides");
}

// Route files exported from a ride tracker all carry the title of the time of day; picking the
// second one shows that route, whose courses and video the ride then starts with.
void VideoDetailsBackendTest::aSecondLocalRouteOfTheSameTitleIsShown()
{
    QFETCH(QString, sourceFile);
    QFETCH(QString, folder);
    VideoDetailsBackend& backend = *m_rig->backend;
    // Gives a route one local video in the named folder. The file name is the same each time, so
    // that the folder decides.
    const auto videoIn = [](const QString& place) {
        return std::vector{VideoInformation::fromUrl(QUrl::fromLocalFile(place + QStringLiteral("/Morning Ride.mp4")))};
    };
    // Neither local route has an id to go by: both have 0, the same title and the same courses. A
    // comparison by id and name would take the second for the first and leave the wrong video in
    // the pane.
    const RealLifeVideo first =
        makeRoute(RideTypeGpx, QStringLiteral("Morning Ride"), 0).withVideoInformations(videoIn(QStringLiteral("/rides")));
    RideInformation information = first.information();
    information.sourceFile = sourceFile;
    const RealLifeVideo second = first.withInformation(information).withVideoInformations(videoIn(folder));
    backend.setRlv(first);
    backend.setRlv(second);
    QCOMPARE(backend.rlv().sourceFile(), sourceFile);
    QCOMPARE(backend.rlv().videoInformations().front().url(), second.videoInformations().front().url());
}

void VideoDetailsBackendTest::courseIndexFallsBackToTheFirstCourse()
{
    VideoDetailsBackend& backend = *m_rig->backend;
    QCOMPARE(backend.currentCourse().type(), int(Course::NoCourse));
    backend.setRlv(webRoute());
    backend.setCurrentCourseIndex(7);
    // The index is kept as it was set and not clamped, while the course it stands for falls back
    // to the first one. Code that needs a real row must therefore go through the current course
    // and not use the index to reach into the list.
    QCOMPARE(backend.currentCourseIndex(), 7);
    QCOMPARE(backend.currentCourse(), Course::named(QStringLiteral("Passo Giau"), 2000.0));
    // The course handed out is the whole route, so its limits read -1 here as they do for index 0.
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
    QAbstractItemModelTester tester(backend.coursesModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);

    // A route shown for less than the delay is never asked about.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32));
    // On the clock the first route appears at 0 ms and the second at 5 ms. At 14 ms nothing may
    // have gone out, and at 15 ms, ten after the second route, one request does. Had the delay not
    // started again with the new route, it would have run out at 10 ms.
    m_rig->rig.clock.advanceMs(5);
    const RealLifeVideo route = webRoute();
    backend.setRlv(route);
    m_rig->rig.clock.advanceMs(9);
    // Long enough for a request sent too early to reach the server.
    QTest::qWait(100);
    QCOMPARE(m_rig->rig.api.requests("GET", coursesPath).size(), 0);
    m_rig->rig.clock.advanceMs(1);
    // The clock has released the request, but the reply travels over a real connection, so this
    // has to wait in real time.
    QTRY_VERIFY_WITH_TIMEOUT(!dataChanged.isEmpty(), waitMs);
    QCOMPARE(m_rig->rig.api.requests("GET", coursesPath).size(), 1);
    QCOMPARE(m_rig->rig.api.requests("GET", QStringLiteral("/api/customcourse/32")).size(), 0);

    // The signal carries the route with the service's course in it, and the list shown has to
    // match that copy. The pane still stands on course 0, because a course that arrives behind the
    // chosen one does not move it.
    const RealLifeVideo carried = dataChanged.first().first().value<RealLifeVideo>();
    QCOMPARE(carried, route);
    QCOMPARE(courseNames(carried.courses()), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb"),
                                                          QStringLiteral("Top half")}));
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(carried.courses()));
    QCOMPARE(backend.currentCourseIndex(), 0);

    // A local route has no service courses to ask for.
    m_rig->rig.clock.advanceMs(1000);
    const int requests = m_rig->rig.api.requestCount();
    backend.setRlv(makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0));
    m_rig->rig.clock.advanceMs(1000);
    QCOMPARE(m_rig->rig.api.requestCount(), requests);
}

// The catalogue loaded again holds a copy of the shown route with other marks, which the page
// hands to the pane while the answer about the first copy is still on its way. That answer
// changes nothing: the pane shows the copy it was handed, with that copy's courses, and the
// list is not handed the older copy back to show and ask about again.
void VideoDetailsBackendTest::anAnswerAboutACopyNoLongerShownChangesNothing()
{
    const QString coursesPath = QStringLiteral("/api/customcourse/%1").arg(webRideId);
    HttpReply courses = HttpReply::json(QJsonDocument(QJsonObject{
        {QStringLiteral("Customcourses"), QJsonArray{serviceCourse(71, QStringLiteral("Top half"), 1000, 2000, true)}}}));
    // A held reply is received by the server and kept back until releaseHeldReplies. That leaves
    // two answers open at once, one for the copy shown first and one for its successor.
    courses.held = true;
    m_rig->rig.api.route("GET", coursesPath, courses);
    VideoDetailsBackend& backend = *m_rig->backend;
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);

    const RealLifeVideo first = webRoute();
    backend.setRlv(first);
    m_rig->rig.clock.advanceMs(VideoDetailsBackend::courseRefreshDelayMs);
    // The held count shows that the first request has really reached the server. Without this wait
    // the second copy could be shown before the first was asked about, and the case would not
    // arise.
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 1, waitMs);
    // Equal in id, name and courses, but with data of its own and a favourite mark. The checks
    // below therefore use sharesDataWith, since a plain comparison may not tell the two copies
    // apart.
    RealLifeVideo again = webRoute();
    again.setFavorite(true);
    backend.setRlv(again);
    m_rig->rig.clock.advanceMs(VideoDetailsBackend::courseRefreshDelayMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 2, waitMs);
    m_rig->rig.api.releaseHeldReplies();
    QTRY_VERIFY_WITH_TIMEOUT(!dataChanged.isEmpty(), waitMs);
    // Both a clock advance and a real wait: the first would release another delayed request, the
    // second gives it time to reach the server. The final count of two then proves that the
    // answers set off no third one.
    m_rig->rig.clock.advanceMs(1000);
    QTest::qWait(200);

    for (const QList<QVariant>& carried : std::as_const(dataChanged))
        QVERIFY(carried.first().value<RealLifeVideo>().sharesDataWith(again));
    QVERIFY(backend.rlv().sharesDataWith(again));
    QVERIFY(backend.isFavorite());
    QVERIFY(courseNames(*backend.coursesModel()).contains(QStringLiteral("Top half")));
    QCOMPARE(m_rig->rig.api.requests("GET", coursesPath).size(), 2);
}

void VideoDetailsBackendTest::aCourseMadeOrRemovedMeanwhileIsTheShownCopys_data()
{
    QTest::addColumn<bool>("made");
    QTest::addColumn<bool>("newCopy");
    QTest::newRow("made") << true << false;
    QTest::newRow("made while the catalogue loads again") << true << true;
    QTest::newRow("removed") << false << false;
    QTest::newRow("removed while the catalogue loads again") << false << true;
}

// While the course window or the removal's question waits, the catalogue loaded again hands
// the pane a new copy of the ride. The course made, or removed, is the one of the copy shown:
// the pane lists it, or no longer does, as the rider did it.
void VideoDetailsBackendTest::aCourseMadeOrRemovedMeanwhileIsTheShownCopys()
{
    QFETCH(bool, made);
    QFETCH(bool, newCopy);
    const std::vector<Course> courses{Course::webCustom(8, QStringLiteral("Mine"), 300, 400, true)};
    // The private web course 8 lands in row 2, behind the whole route and "Climb". When a course
    // is to be made, both copies start without it, so finding "Mine" later can only come from the
    // pane.
    const RealLifeVideo first = made ? webRoute() : webRoute(courses);
    const RealLifeVideo again = made ? webRoute() : webRoute(courses);
    BackendServices services = m_rig->services;
    // The callbacks need the pane and the pane needs the callbacks, so they work through this
    // pointer, which is filled once the pane exists. It must be set before a window or a box
    // opens.
    VideoDetailsBackend* pane = nullptr;
    const auto loadedAgain = [&] {
        if (newCopy)
            pane->setRlv(again);
    };
    // The copy is exchanged before the window returns its course, just as a catalogue would finish
    // loading while the rider is still choosing. The route passed in is then no longer the one
    // shown.
    services.runCourseWindow = [&](const RealLifeVideo&, Thumbnailer*) -> std::optional<NewCourse> {
        loadedAgain();
        return NewCourse{300, 400, QStringLiteral("Mine")};
    };
    // For the removal the exchange happens while the question is open, between the moment the
    // course was picked and the moment it is taken off the list.
    m_rig->boxes.whileOpen = [&](const MessageDialogs::OpenBox&) { loadedAgain(); };
    VideoDetailsBackend backend(services);
    pane = &backend;
    backend.setRlv(first);
    if (made) {
        backend.createNewCourse();
        // The new course has to be chosen at once, before the service has answered. The wait after
        // it covers just the saving.
        QCOMPARE(backend.currentCourse().name(), QStringLiteral("Mine"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", QStringLiteral("/api/customcourse")).size(), 1,
                                  waitMs);
    } else {
        backend.setCurrentCourseIndex(2);
        QCOMPARE(backend.currentCourse().name(), QStringLiteral("Mine"));
        backend.removeCurrentCourse();
        QCOMPARE(backend.currentCourseIndex(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", QStringLiteral("/api/customcourse/8/delete")).size(),
                                  1, waitMs);
    }
    // Checks the shown list and the copy behind it separately: a course added to the old copy
    // would leave the list without it, and a pane gone back to the old copy would fail on the
    // shared data.
    QCOMPARE(courseNames(*backend.coursesModel()).contains(QStringLiteral("Mine")), made);
    QVERIFY(backend.rlv().sharesDataWith(newCopy ? again : first));
}

void VideoDetailsBackendTest::theCoursesOfARiderWhoLeftLeaveTheList_data()
{
    QTest::addColumn<int>("next");
    // The rider signed in next; 0 for a sign-out.
    QTest::newRow("signs out") << 0;
    QTest::newRow("another rider signs in") << 43;
    QTest::newRow("the same rider signs in again") << 42;
}

// A rider's own course and unfinished ride on the shown route are theirs: after a sign-out
// the list shows the route as the program left it (without them), and another rider gets the
// courses asked for anew; the same rider again keeps what is shown.
void VideoDetailsBackendTest::theCoursesOfARiderWhoLeftLeaveTheList()
{
    QFETCH(int, next);
    velorin::services::CredentialStore credentials(velorin::services::CredentialStore::defaultFolder());
    velorin::services::ProfileSettings profiles(credentials);
    velorin::services::VelorinAccountHandler account(*m_rig->rig.client, profiles, *m_rig->rig.settings,
                                                     velorin::services::SignInHandlerFactory{}, nullptr, m_rig->rig.clock);
    const auto signIn = [&account](int id) {
        // The profile is in place before the sign-in is announced, so a listener that asks the
        // account on the signal gets the new rider. The saved half differs in address and subject
        // as well, so two riders differ in more than the number.
        account.replaceUserProfile(velorin::services::FullUserProfile(
            velorin::services::ApiUserProfile(id, QStringLiteral("Rider %1").arg(id), {}, true, false, {}, 1, 200, 1,
                                              false, 3, false),
            velorin::services::SavedUserProfile(QStringLiteral("rider%1@example.org").arg(id),
                                                QStringLiteral("subject-%1").arg(id), {}, {}, {})));
        emit account.userLoginCompleted(account.userProfile());
    };
    signIn(42);
    m_rig->services.accountHandler = &account;
    VideoDetailsBackend backend(m_rig->services);
    RealLifeVideo route = webRoute();
    backend.setRlv(route);
    const QString coursesPath = QStringLiteral("/api/customcourse/%1").arg(webRideId);
    // Gets the first fetch out of the way. The count taken further down then starts from a pane at
    // rest, and a later request belongs to the change of rider.
    m_rig->rig.clock.advanceMs(1000);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("GET", coursesPath).size(), 1, waitMs);
    QTest::qWait(50);
    // The service has told of the rider's own course and unfinished ride.
    route.setWebCustomCourses({Course::webCustom(71, QStringLiteral("Forty-two's climb"), 1000, 2000, true)});
    route.setResumeCourse(Course::resumeUnfinishedRide(1500, route.totalDistance()));
    emit m_rig->courses->customCoursesForRlvChanged(route);
    backend.setCurrentCourseIndex(int(courseNames(*backend.coursesModel()).indexOf(QStringLiteral("Forty-two's climb"))));
    QVERIFY(backend.currentCourseIndex() > 0);
    // Routed before the change of rider, because the fetch for the next one may start with the
    // sign-in. The course has another number and name, so the list shows whose answer it holds.
    m_rig->rig.api.route("GET", coursesPath,
                         HttpReply::json(QJsonDocument(QJsonObject{
                             {QStringLiteral("Customcourses"),
                              QJsonArray{serviceCourse(72, QStringLiteral("Forty-three's climb"), 1000, 2000, true)}}})));
    const int asked = int(m_rig->rig.api.requests("GET", coursesPath).size());
    QSignalSpy shown(backend.coursesModel(), &QAbstractItemModel::modelReset);

    if (next == 0) {
        // The program takes the rider's marks off the route before the pages hear of it.
        route.setWebCustomCourses({});
        route.removeResumeCourses();
        account.logout();
    } else {
        signIn(next);
    }
    m_rig->rig.clock.advanceMs(1000);
    // Rider 43 has a request and its reply to wait for, hence the longer time. In the other two
    // rows nothing should arrive, and a short wait is enough for a stray request to show.
    QTest::qWait(next == 43 ? 200 : 50);

    const QStringList names = courseNames(*backend.coursesModel());
    QCOMPARE(names.contains(QStringLiteral("Forty-two's climb")), next == 42);
    QCOMPARE(names.contains(QStringLiteral("Forty-three's climb")), next == 43);
    // The route's own two, and the rider's course and unfinished ride, or the next rider's course.
    QCOMPARE(names.size(), next == 42 ? 4 : next == 43 ? 3 : 2);
    QCOMPARE(backend.currentCourseIndex() > 0, next == 42);
    // For the same rider not even a reset is allowed, as one would make the view build its rows
    // again and lose its place for no change.
    QCOMPARE(shown.isEmpty(), next == 42);
    QCOMPARE(int(m_rig->rig.api.requests("GET", coursesPath).size()), asked + (next == 43 ? 1 : 0));
}

void VideoDetailsBackendTest::nobodysCoursesAreNotAskedFor_data()
{
    QTest::addColumn<QString>("signOut");
    QTest::newRow("the rider stays") << "never";
    QTest::newRow("signs out before the courses are asked") << "while waiting";
    QTest::newRow("the route shown after a sign-out") << "before showing";
}

// The pane asks for the courses of the route shown a moment after it is shown; with nobody
// signed in by then there is no rider to ask for, and nothing goes out with a rider id of nobody.
void VideoDetailsBackendTest::nobodysCoursesAreNotAskedFor()
{
    QFETCH(QString, signOut);
    velorin::services::CredentialStore credentials(velorin::services::CredentialStore::defaultFolder());
    velorin::services::ProfileSettings profiles(credentials);
    velorin::services::VelorinAccountHandler account(*m_rig->rig.client, profiles, *m_rig->rig.settings,
                                                     velorin::services::SignInHandlerFactory{}, nullptr, m_rig->rig.clock);
    account.replaceUserProfile(velorin::services::FullUserProfile(
        m_rig->rig.profile.apiUserProfile(),
        velorin::services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("subject"), {}, {}, {})));
    m_rig->services.accountHandler = &account;
    VideoDetailsBackend backend(m_rig->services);
    // The program's web client names the rider its account holds.
    const auto logOut = [this, &account] {
        account.logout();
        m_rig->rig.profile = velorin::services::FullUserProfile();
    };
    // The two sign-out rows differ in when the delay begins: here it begins with nobody signed in,
    // while in the row below the rider leaves after the route is shown and before the clock moves.
    if (signOut == QLatin1String("before showing"))
        logOut();
    backend.setRlv(webRoute());
    if (signOut == QLatin1String("while waiting"))
        logOut();
    m_rig->rig.clock.advanceMs(1000);
    QTest::qWait(100);

    const QList<velorin::test::HttpRequestRecord> asked
        = m_rig->rig.api.requests("GET", QStringLiteral("/api/customcourse/%1").arg(webRideId));
    QCOMPARE(asked.size(), signOut == QLatin1String("never") ? 1 : 0);
    // Looks through the whole traffic and not just the course requests, so that a picture or
    // download request sent with the id -1 would be found as well.
    for (const velorin::test::HttpRequestRecord& request : m_rig->rig.api.requests())
        QVERIFY2(!request.target.contains("userID=-1") && !request.path.endsWith(QLatin1String("/-1")),
                 request.target.constData());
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
    QTest::newRow("local, a new name") << false << "Summit" << 2;
}

void VideoDetailsBackendTest::newCourseSelectsTheLastCourseOfItsName()
{
    QFETCH(bool, web);
    QFETCH(QString, name);
    QFETCH(int, courseIndex);

    const std::vector<Course> courses{Course::webCustom(5, QStringLiteral("Climb"), 1200, 1900, true)};
    RealLifeVideo route = web ? webRoute(courses) : makeRoute(RideTypeVirtualTraining, QStringLiteral("Loop"), 0, courses);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);
    // The service's list once it took the new course.
    m_rig->rig.api.route("GET", QStringLiteral("/api/customcourse/%1").arg(webRideId),
                         HttpReply::json(QJsonDocument(QJsonObject{
                             {QStringLiteral("Customcourses"),
                              QJsonArray{serviceCourse(5, QStringLiteral("Climb"), 1200, 1900, true),
                                         serviceCourse(77, name, 1500, 1800, true)}}})));

    m_rig->newCourse = NewCourse{1500, 1800, name};
    backend.createNewCourse();
    QCOMPARE(m_rig->courseWindowRoutes.size(), 1);
    QCOMPARE(m_rig->courseWindowRoutes.first(), route);
    QCOMPARE(m_rig->courseWindowThumbnailers.first(), m_rig->thumbnailer.get());
    QCOMPARE(backend.currentCourseIndex(), courseIndex);
    const Course chosen = backend.currentCourse();
    QCOMPARE(chosen.name(), name);
    // A web course is removed by the service's number for it, which comes with its list.
    QCOMPARE(backend.removeCourseEnabled(), !web);
    QCOMPARE(dataChanged.size(), 1);
    // The test's route shares its data with the pane's, so the new course is in it without being
    // handed back.
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(route.courses()));
    if (web) {
        QCOMPARE(chosen.startDistance(), 1500.0);
        const QString savePath = QStringLiteral("/api/customcourse");
        // Saving happens in the background, after the course is already listed and chosen. The
        // body must carry the name and the ride's id, as the path does not name the ride.
        QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", savePath).size(), 1, waitMs);
        const QList<velorin::test::HttpRequestRecord> saves = m_rig->rig.api.requests("POST", savePath);
        const QJsonObject body = QJsonDocument::fromJson(saves.first().body).object();
        QCOMPARE(body.value(QStringLiteral("courseName")).toString(), name);
        QCOMPARE(body.value(QStringLiteral("rideID")).toInt(), webRideId);
        // Once the service's list is in, the placeholder without a number gives way to course 77
        // and removal becomes possible. The row chosen stays the same, so the rider does not
        // notice the exchange.
        QTRY_VERIFY_WITH_TIMEOUT(backend.removeCourseEnabled(), waitMs);
        QCOMPARE(backend.currentCourseIndex(), courseIndex);
        QCOMPARE(backend.currentCourse().id(), 77);
    }

    // A cancelled window, or none in the program, adds nothing.
    m_rig->newCourse.reset();
    const std::size_t count = route.courses().size();
    backend.createNewCourse();
    m_rig->services.runCourseWindow = {};
    VideoDetailsBackend withoutWindow(m_rig->services);
    withoutWindow.setRlv(route);
    // Started after the first cancelled attempt, so the one message counted comes from the pane
    // that has no window.
    LogCapture log;
    withoutWindow.createNewCourse();
    QCOMPARE(route.courses().size(), count);
    QCOMPARE(log.count(QtInfoMsg, QStringLiteral("velorinox.gui"), QStringLiteral("course creation cancelled")), 1);
}

void VideoDetailsBackendTest::theChosenCourseStaysChosenWhileTheListChanges_data()
{
    QTest::addColumn<QJsonArray>("listed");
    QTest::addColumn<QString>("chosenAfter");
    QTest::addColumn<int>("indexAfter");

    // Whole route, "Climb" (part), "Early" (web, 300 m), "Top" (web, 1500 m); "Top" chosen.
    const QJsonObject early = serviceCourse(7, QStringLiteral("Early"), 300, 900, true);
    const QJsonObject top = serviceCourse(8, QStringLiteral("Top"), 1500, 1900, true);
    const QJsonObject earlier = serviceCourse(6, QStringLiteral("Earlier"), 100, 200, true);
    // The choice follows the course and not its row. With "Earlier" in front, "Top" moves from row
    // 3 to 4; without "Early" it moves to 2; and when "Top" itself is gone the pane goes back to
    // row 0. The unchanged list must leave row 3 alone.
    QTest::newRow("the same list") << QJsonArray{early, top} << "Top" << 3;
    QTest::newRow("a course arrives before it") << QJsonArray{earlier, early, top} << "Top" << 4;
    QTest::newRow("a course before it goes") << QJsonArray{top} << "Top" << 2;
    // Gone from the service: the whole route, as after a removal.
    QTest::newRow("the chosen course goes") << QJsonArray{earlier, early} << "Passo Giau" << 0;
}

void VideoDetailsBackendTest::theChosenCourseStaysChosenWhileTheListChanges()
{
    QFETCH(QJsonArray, listed);
    QFETCH(QString, chosenAfter);
    QFETCH(int, indexAfter);

    HttpReply answer = HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("Customcourses"), listed}}));
    m_rig->rig.api.route("GET", QStringLiteral("/api/customcourse/%1").arg(webRideId), answer);
    // The route starts with the two courses an earlier fetch would have left in it, so the answer
    // replaces a list and does not fill an empty one.
    const RealLifeVideo route = webRoute({Course::webCustom(7, QStringLiteral("Early"), 300, 900, true),
                                          Course::webCustom(8, QStringLiteral("Top"), 1500, 1900, true)});
    VideoDetailsBackend& backend = *m_rig->backend;
    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);
    backend.setRlv(route);
    // The rider picks "Top" before the service's list is in.
    backend.setCurrentCourseIndex(3);
    QCOMPARE(backend.currentCourse().name(), QStringLiteral("Top"));
    QSignalSpy indexChanged(&backend, &VideoDetailsBackend::currentCourseIndexChanged);
    QSignalSpy played(&backend, &VideoDetailsBackend::playRequested);
    m_rig->rig.clock.advanceMs(10);
    QTRY_VERIFY_WITH_TIMEOUT(!dataChanged.isEmpty(), waitMs);

    QCOMPARE(backend.currentCourse().name(), chosenAfter);
    QCOMPARE(backend.currentCourseIndex(), indexAfter);
    // The index is announced just when its number changes. With the same list it stays 3 and there
    // is nothing to tell.
    QCOMPARE(indexChanged.isEmpty(), indexAfter == 3);
    QCOMPARE(courseNames(*backend.coursesModel()).value(indexAfter), chosenAfter);
    // Choosing the ride sends the row along with the request to play, so the row must already fit
    // the new list. Had it stayed at 3 after "Earlier" arrived, the ride would start on "Early".
    backend.selectRide();
    QCOMPARE(played.size(), 1);
    QCOMPARE(played.first().at(1).toInt(), indexAfter);
}

void VideoDetailsBackendTest::removalIsOfferedForPrivateCustomCoursesOnly_data()
{
    QTest::addColumn<int>("courseIndex");
    QTest::addColumn<bool>("offered");

    // Whole route, "Climb" (part), local custom, web custom (private), web custom (shared),
    // web custom (private, just saved: the service has not numbered it yet), resume.
    QTest::newRow("whole route") << 0 << false;
    QTest::newRow("part of the route") << 1 << false;
    QTest::newRow("local custom course") << 2 << true;
    QTest::newRow("private web course") << 3 << true;
    QTest::newRow("shared web course") << 4 << false;
    QTest::newRow("private web course not numbered yet") << 5 << false;
    QTest::newRow("resume course") << 6 << false;
}

void VideoDetailsBackendTest::removalIsOfferedForPrivateCustomCoursesOnly()
{
    QFETCH(int, courseIndex);
    QFETCH(bool, offered);

    RealLifeVideo route = webRoute({Course::localCustom(QStringLiteral("Mine"), 100, 200),
                                    Course::webCustom(8, QStringLiteral("Private"), 300, 400, true),
                                    Course::webCustom(9, QStringLiteral("Shared"), 500, 600, false),
                                    Course::webCustom(QStringLiteral("Saving"), 650, 690),
                                    Course::resumeUnfinishedRide(700.0, 2000.0)});
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    QSignalSpy enabledChanged(&backend, &VideoDetailsBackend::removeCourseEnabledChanged);
    backend.setCurrentCourseIndex(courseIndex);
    QCOMPARE(backend.removeCourseEnabled(), offered);
    // Changing the row announces the property even where it stays false, as for row 1, while
    // setting row 0 again is no change at all. A view must read the value and not toggle on the
    // signal.
    QCOMPARE(enabledChanged.size(), courseIndex == 0 ? 0 : 1);
}

void VideoDetailsBackendTest::removalAsksAndNeverTakesTheFirstCourse()
{
    RealLifeVideo route = webRoute({Course::webCustom(8, QStringLiteral("Tom & <Jerry>"), 300, 400, true)});
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);
    const QString removal = QStringLiteral("/api/customcourse/8/delete");

    // Row 0 is the whole route. The request ends before a question is asked, so the box count
    // stays at zero.
    backend.removeCurrentCourse();
    QVERIFY(m_rig->boxes.shown.isEmpty());

    backend.setCurrentCourseIndex(2);
    m_rig->boxes.answers = {int(QMessageBox::No)};
    backend.removeCurrentCourse();
    QCOMPARE(m_rig->boxes.shown.size(), 1);
    const MessageDialogs::OpenBox box = m_rig->boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Question);
    QCOMPARE(box.title, QStringLiteral("Remove custom course?"));
    // The box shows rich text for the sake of the italics, so the course's name has to be escaped.
    // Unescaped, "<Jerry>" would be taken for a tag and vanish from the question.
    QCOMPARE(box.text, QStringLiteral("Are you sure you want to remove custom course <i>Tom &amp; &lt;Jerry&gt;</i>?"));
    QCOMPARE(box.escapeValue, int(QMessageBox::No));
    QVariantMap defaultButton;
    // The default button and the escape value are both No, so neither Enter nor Escape can remove
    // a course by accident. The box hands its buttons on as maps, hence the search by key.
    for (const QVariant& button : box.buttons) {
        if (button.toMap().value(QStringLiteral("isDefault")).toBool())
            defaultButton = button.toMap();
    }
    QCOMPARE(defaultButton.value(QStringLiteral("value")).toInt(), int(QMessageBox::No));
    // Refusing leaves the route and the choice as they were: two fixed courses and the custom one,
    // with row 2 still chosen.
    QCOMPARE(route.courses().size(), std::size_t(3));
    QCOMPARE(backend.currentCourseIndex(), 2);

    QSignalSpy dataChanged(&backend, &VideoDetailsBackend::rlvDataChanged);
    m_rig->boxes.answers = {int(QMessageBox::Yes)};
    backend.removeCurrentCourse();
    QCOMPARE(backend.currentCourseIndex(), 0);
    // The test's route has lost the course as well, because it shares its data with the pane's.
    // The request to the service follows, and the list does not wait for it.
    QCOMPARE(courseNames(route.courses()), (QStringList{QStringLiteral("Passo Giau"), QStringLiteral("Climb")}));
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.requests("POST", removal).size(), 1, waitMs);
    QVERIFY(!dataChanged.isEmpty());
    QCOMPARE(courseNames(dataChanged.last().first().value<RealLifeVideo>().courses()), courseNames(route.courses()));
    QCOMPARE(courseNames(*backend.coursesModel()), courseNames(route.courses()));

    // An index past the list asks nothing.
    backend.setCurrentCourseIndex(5);
    backend.removeCurrentCourse();
    // Index 5 stands for the first course, which cannot be removed, so the count stays at the two
    // questions asked before.
    QCOMPARE(m_rig->boxes.shown.size(), 2);
}

void VideoDetailsBackendTest::heroShowsTheTitlePictureOrTheCourseStart()
{
    HttpReply picture = HttpReply::file(velorin::test::encodedPicture(QSize(64, 36), "PNG", Qt::red), "image/png");
    // Held back so that the time before the title picture has come can be looked at. Otherwise the
    // loading picture might be replaced before the first check.
    picture.held = true;
    m_rig->rig.api.route("GET", QStringLiteral("/Images/lowres/giau.png"), picture);
    RideInformation information = webRoute().information();
    information.imageUrl = m_rig->rig.api.url(QStringLiteral("/Images/lowres/giau.png"));
    // Whole route, "Warm-up" from the start, "Climb" from 500 m.
    const RealLifeVideo route =
        webRoute({Course::part(QStringLiteral("Warm-up"), 0.0, 400.0)}).withInformation(information);

    QQmlEngine engine;
    // The engine owns the provider, so the pointer is good just as long as the engine lives. The
    // pane hands its pictures to the provider and publishes an address that QML loads them by.
    HeroImageQmlProvider* provider = velorin::dadozarev::registerHeroImageProvider(&engine);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setHeroImageProvider(provider);
    QVERIFY(backend.heroImageSource().isEmpty());
    QSignalSpy sourceChanged(&backend, &VideoDetailsBackend::heroImageSourceChanged);
    const auto shown = [provider]() {
        QSize size;
        // The id asked for is ignored: the provider gives out the picture it was last handed. The
        // key in the address has another use, as it changes with the picture and makes QML load
        // again instead of reusing what it has cached.
        return provider->requestPixmap(QStringLiteral("any"), &size, QSize());
    };

    // The thumbnailer answers with its loading picture until the title picture has come.
    backend.setRlv(route);
    const QPixmap loading = shown();
    QVERIFY(!loading.isNull());
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(loading.cacheKey()));
    QCOMPARE(sourceChanged.size(), 1);
    // The same picture again: the address stays.
    backend.setCurrentCourseIndex(7);
    QCOMPARE(sourceChanged.size(), 1);

    QSignalSpy titles(m_rig->thumbnailer.get(), &Thumbnailer::titleImagePixmapUpdated);
    QTRY_COMPARE_WITH_TIMEOUT(m_rig->rig.api.heldReplyCount(), 1, waitMs);
    m_rig->rig.api.releaseHeldReplies();
    QVERIFY(titles.wait(waitMs));
    // The count runs through the whole test: 1 for the loading picture, 2 for the title, 3 for
    // loading again, 4 for the frame at 500 m, 5 and 6 for the course from 0 m, and 7 when the
    // route is taken away.
    QCOMPARE(sourceChanged.size(), 2);
    const QPixmap title = shown();
    QCOMPARE(title.size(), QSize(64, 36));
    QVERIFY(isNear(title.toImage().pixelColor(10, 10), Qt::red));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(title.cacheKey()));

    // A course that starts inside the route shows its start, once the frame is grabbed.
    backend.setCurrentCourseIndex(2);
    QCOMPARE(shown().cacheKey(), loading.cacheKey());
    QCOMPARE(sourceChanged.size(), 3);
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::blue);
    // Reports for another route, another distance or the title picture change nothing.
    m_rig->thumbnailer->onThumbnailFrameReady(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32), 500.0, frame);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 700.0, frame);
    emit m_rig->thumbnailer->titleImagePixmapUpdated(route, title);
    QCOMPARE(sourceChanged.size(), 3);
    // Route and distance both match the start of the chosen course now, so this frame is taken.
    // The blue fill tells it from the red title picture.
    m_rig->thumbnailer->onThumbnailFrameReady(route, 500.0, frame);
    QCOMPARE(sourceChanged.size(), 4);
    QVERIFY(isNear(shown().toImage().pixelColor(5, 5), Qt::blue));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(shown().cacheKey()));

    // A course from the very start is followed too.
    backend.setCurrentCourseIndex(1);
    QCOMPARE(sourceChanged.size(), 5);
    frame.fill(Qt::green);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 0.0, frame);
    QCOMPARE(sourceChanged.size(), 6);
    QVERIFY(isNear(shown().toImage().pixelColor(5, 5), Qt::green));

    // No route: no picture.
    backend.setRlv(RealLifeVideo());
    QVERIFY(backend.heroImageSource().isEmpty());
    QVERIFY(shown().isNull());
    QCOMPARE(sourceChanged.size(), 7);
}

// A local route has no title picture: its whole course shows the preview at its start, as soon
// as the frame is grabbed, not the loading picture for good.
void VideoDetailsBackendTest::aLocalRoutesHeroIsItsPreviewAtTheStart()
{
    QQmlEngine engine;
    HeroImageQmlProvider* provider = velorin::dadozarev::registerHeroImageProvider(&engine);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setHeroImageProvider(provider);
    const auto shown = [provider]() {
        QSize size;
        return provider->requestPixmap(QStringLiteral("any"), &size, QSize());
    };
    const RealLifeVideo route = makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0);
    backend.setRlv(route);
    // Makes sure it is the whole course that is shown, the one for which a web ride would wait for
    // its title picture.
    QCOMPARE(backend.currentCourse().type(), int(Course::WholeRoute));
    const QPixmap loading = shown();
    QVERIFY(!loading.isNull());
    QSignalSpy sourceChanged(&backend, &VideoDetailsBackend::heroImageSourceChanged);
    QImage frame(32, 18, QImage::Format_RGB32);
    frame.fill(Qt::green);
    // A frame further along is not the route's picture.
    m_rig->thumbnailer->onThumbnailFrameReady(route, 500.0, frame);
    QCOMPARE(sourceChanged.size(), 0);
    m_rig->thumbnailer->onThumbnailFrameReady(route, 0.0, frame);
    QCOMPARE(sourceChanged.size(), 1);
    QVERIFY(isNear(shown().toImage().pixelColor(5, 5), Qt::green));
    QCOMPARE(backend.heroImageSource(), QStringLiteral("image://hero/%1").arg(shown().cacheKey()));
}

void VideoDetailsBackendTest::heroGoesWithItsProvider()
{
    VideoDetailsBackend& backend = *m_rig->backend;
    const RealLifeVideo local = makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0);
    {
        QQmlEngine engine;
        backend.setHeroImageProvider(velorin::dadozarev::registerHeroImageProvider(&engine));
        backend.setRlv(local);
        QVERIFY(!backend.heroImageSource().isEmpty());
    }
    // The engine took its provider along: a picture found now is handed to nobody.
    QSignalSpy sourceChanged(&backend, &VideoDetailsBackend::heroImageSourceChanged);
    // The old address pointed into the provider that is gone, so it is cleared and that is
    // announced once. The next change of course finds it empty already and stays silent.
    backend.setRlv(webRoute());
    QVERIFY(backend.heroImageSource().isEmpty());
    QCOMPARE(sourceChanged.size(), 1);
    backend.setCurrentCourseIndex(1);
    QCOMPARE(sourceChanged.size(), 1);
}

void VideoDetailsBackendTest::linksOpenTheWebsiteAndThePreview_data()
{
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("opened");

    // An address with /embed/ in its path is turned into the page for watching, with the id taken
    // from the part after it. The query of the embedded player, such as autoplay, is dropped on
    // the way.
    QTest::newRow("embedded player") << "https://www.youtube.com/embed/dQw4w9WgXcQ?autoplay=1"
                                     << "https://www.youtube.com/watch?v=dQw4w9WgXcQ";
    // The id decodes to a&b=c. It has to stay percent-encoded in the new address, or the ampersand
    // would end the parameter v after the "a" and begin another one named b.
    QTest::newRow("id that would end the query") << "https://player.example/embed/a%26b%3Dc/x"
                                                  << "https://www.youtube.com/watch?v=a%26b%3Dc";
    // Without an id there is no page to build, so the address is opened as it is. The same goes
    // for "/Embed/" in the row further down, since the match is case-sensitive.
    QTest::newRow("empty id") << "https://player.example/embed//x" << "https://player.example/embed//x";
    QTest::newRow("plain preview") << "https://cdn.example/preview/giau.mp4" << "https://cdn.example/preview/giau.mp4";
    QTest::newRow("embed in another case") << "https://cdn.example/Embed/x" << "https://cdn.example/Embed/x";
    QTest::newRow("local file") << "file:///etc/passwd" << "";
    // What stands before the @ is a user name, and the host is evil.example. Such an address looks
    // like one site and leads to another, so nothing is opened; the empty column says so.
    QTest::newRow("user name in the address") << "https://www.youtube.com@evil.example/x" << "";
}

void VideoDetailsBackendTest::linksOpenTheWebsiteAndThePreview()
{
    QFETCH(QString, preview);
    QFETCH(QString, opened);

    RideInformation information = webRoute().information();
    information.demoVideoUrl = QUrl(preview);
    // The web route is built again with another preview address. Everything else about it stays,
    // so the website link checked below is the same in each row.
    const RealLifeVideo route = webRoute().withInformation(information);
    VideoDetailsBackend& backend = *m_rig->backend;
    backend.setRlv(route);

    LogCapture log;
    backend.openVideoPreview();
    if (opened.isEmpty()) {
        QVERIFY(m_rig->browser.opened().isEmpty());
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.gui"), QStringLiteral("Outside link refused")), 1);
    } else {
        QCOMPARE(m_rig->browser.opened(), QList<QUrl>{QUrl(opened)});
        // The text is compared as well as the QUrl, because it pins down the exact encoding the
        // browser gets, which is what the row with the encoded id is about.
        QCOMPARE(m_rig->browser.opened().first().toString(QUrl::FullyEncoded), opened);
    }

    backend.openOnWebsite();
    // The page's address is made of the ride's id, the country and the name, with the space
    // replaced by an underscore. The last opened address is taken, as the preview may have been
    // opened before it.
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
    // Two sessions are riding, one on ride 31 and one on ride 32, so both of the web routes shown
    // below have somebody to ask about.
    m_rig->liveClient.receive(QJsonDocument::fromJson(
        R"({"type":"allSessions","sessions":[{"sid":9,"uid":7,"name":"Anna","rideId":31},{"sid":10,"uid":8,"name":"Bo","rideId":32}]})")
                                  .object());
    // Forgets what was sent while the link came up, so the lists checked below hold requests for
    // positions and nothing from the greeting.
    m_rig->liveClient.clearSent();
    VideoDetailsBackend& backend = *m_rig->backend;

    // A route shown for less than a second is not asked about.
    backend.setRlv(makeRoute(RideTypeWeb, QStringLiteral("Stelvio"), 32));
    // The first route is shown for 500 ms and then replaced, which starts the second anew. After
    // 999 ms more nothing has been sent, and the next millisecond sends one request, for ride 31
    // alone.
    m_rig->rig.clock.advanceMs(500);
    backend.setRlv(webRoute());
    m_rig->rig.clock.advanceMs(999);
    QVERIFY(m_rig->liveClient.sentPayloads().isEmpty());
    m_rig->rig.clock.advanceMs(1);
    const QJsonObject request{{QStringLiteral("type"), QStringLiteral("currentPositionsRequest")},
                              {QStringLiteral("rideId"), webRideId}};
    QCOMPARE(m_rig->liveClient.sentPayloads(), QList<QJsonObject>{request});
    // Ten more seconds bring no further request: the question is put once for a shown route and is
    // not a poll.
    m_rig->rig.clock.advanceMs(10000);
    QCOMPARE(m_rig->liveClient.sentPayloads().size(), 1);

    // Local routes have nobody riding them live.
    backend.setRlv(makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0));
    // Twice the delay, so a request for the local route would have gone out by now if it were
    // made.
    m_rig->rig.clock.advanceMs(2000);
    QCOMPARE(m_rig->liveClient.sentPayloads().size(), 1);
}

namespace {

const QString downloadTip = QStringLiteral("Download video file to avoid video streaming when riding");
const QString busyTip = QStringLiteral("Another video file is being downloaded");
const QString deleteTip = QStringLiteral("Delete downloaded video to free up space on computer");
const QString sharedTip = QStringLiteral("This video file is being shared with you. It should be deleted by the owner");
// Holds each of the characters that matter in rich text. The message boxes must show it escaped,
// and the expected texts spell that form out.
const QString riskyName = QStringLiteral("Tom & Jerry <Alps>");

RealLifeVideo otherWebRoute(int id, const QString& name = {})
{
    return makeRoute(RideTypeWeb, name.isEmpty() ? QStringLiteral("Ride %1").arg(id) : name, id);
}

QList<int> firstSegments(int count)
{
    // Segments are counted from 0, so three of them are 0, 1 and 2, and the next to download has
    // the index 3.
    QList<int> segments;
    for (int segment = 0; segment < count; ++segment)
        segments.append(segment);
    return segments;
}

} // namespace

void VideoDetailsBackendTest::downloadRowFollowsTheManager_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("rowVisible");
    QTest::addColumn<QString>("stateText");
    QTest::addColumn<bool>("downloadVisible");
    QTest::addColumn<bool>("downloadEnabled");
    QTest::addColumn<QString>("downloadTooltip");
    QTest::addColumn<bool>("deleteVisible");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::addColumn<QString>("deleteTooltip");
    QTest::addColumn<bool>("pauseVisible");
    QTest::addColumn<bool>("pauseEnabled");
    QTest::addColumn<QString>("pauseText");
    QTest::addColumn<int>("progressValue");
    QTest::addColumn<int>("progressMaximum");
    QTest::addColumn<QString>("progressText");

    // An empty string for the columns without text. It is not the state "none" of the first row,
    // which stands for a ride that has no download.
    const QString none;
    // The button's caption holds its symbol too, so the whole text must match. It changes with the
    // state: a waiting download shows "Queued" on a disabled button although the state beside it
    // reads "Paused".
    const QString pause = QStringLiteral("\u2016  Pause");
    const QString queued = QStringLiteral("\u2026  Queued");
    const QString resume = QStringLiteral("\u25B6  Resume");
    // Three of ten segments on disk: the download goes on at the fourth, and the bar shows it.
    QTest::newRow("streamed") << "none" << true << none << true << true << downloadTip << false << false << none
                              << false << false << none << 0 << 100 << none;
    QTest::newRow("queued") << "queued" << true << "Paused" << false << false << downloadTip << true << true
                            << deleteTip << true << false << queued << 4 << 10 << "40%";
    QTest::newRow("downloading") << "downloading" << true << "Active" << false << false << downloadTip << true << true
                                 << deleteTip << true << true << pause << 4 << 10 << "40%";
    QTest::newRow("paused") << "paused" << true << "Paused" << false << false << downloadTip << true << true << deleteTip
                            << true << true << resume << 4 << 10 << "40%";
    // Five segments on disk make the sixth the current one, so the bar stands at 6 of 10 and 60%.
    // No job exists here: the state comes from the list and the files alone.
    QTest::newRow("unfinished in an earlier run") << "unfinished" << true << "Paused" << false << false << downloadTip
                                                  << true << true << deleteTip << true << true << resume << 6 << 10
                                                  << "60%";
    QTest::newRow("complete") << "complete" << true << "Downloaded" << false << false << downloadTip << true << true
                              << deleteTip << false << false << none << 0 << 100 << none;
    // The delete button stays visible for a shared video but is disabled, and its tooltip gives
    // the reason. A partial shared video gets no pause button and no bar either, as it is not this
    // rider's download to continue.
    QTest::newRow("shared, complete") << "shared complete" << true << "Downloaded, shared with you" << false << false
                                      << downloadTip << true << false << sharedTip << false << false << none << 0 << 100
                                      << none;
    QTest::newRow("shared, not complete") << "shared partial" << true << "Shared, not completed" << false << false
                                          << downloadTip << true << false << sharedTip << false << false << none << 0
                                          << 100 << none;
    QTest::newRow("three rides busy") << "busy" << true << none << true << false << busyTip << false << false << none
                                      << false << false << none << 0 << 100 << none;
    // At the account limit the button stays enabled, unlike with three busy rides: clicking it
    // opens the message that lists what could be deleted. Before the list has come it is enabled
    // for the same reason.
    QTest::newRow("account limit reached") << "account limit" << true << none << true << true << downloadTip << false
                                           << false << none << false << false << none << 0 << 100 << none;
    QTest::newRow("no list yet") << "no list" << true << none << true << true << downloadTip << false << false << none
                                 << false << false << none << 0 << 100 << none;
    QTest::newRow("local route") << "local" << false << none << false << false << none << false << false << none
                                 << false << false << none << 0 << 100 << none;
    QTest::newRow("download limit 0") << "limit 0" << false << none << false << false << none << false << false << none
                                      << false << false << none << 0 << 100 << none;
}

void VideoDetailsBackendTest::downloadRowFollowsTheManager()
{
    QFETCH(QString, state);
    DetailsRig& rig = *m_rig;
    RealLifeVideo shown = webRoute();
    const int folder = webRideId * 100;

    // The limits are set before the list is received and before the pane is given its route, so
    // that the row is worked out with them from the start.
    if (state == QLatin1String("limit 0"))
        rig.rig.setProfile(PreDownloadManagerRig::accountId, 0);
    if (state == QLatin1String("account limit")) {
        rig.rig.setProfile(PreDownloadManagerRig::accountId, 2);
        QVERIFY(rig.receiveList({rig.rowOf(otherWebRoute(41)), rig.rowOf(otherWebRoute(42))}));
    } else if (state == QLatin1String("none") || state == QLatin1String("busy")) {
        QVERIFY(rig.receiveList({}));
    } else if (state.startsWith(QLatin1String("shared"))) {
        QVERIFY(rig.receiveList({rig.rowOf(shown, true)}));
        rig.rig.writeSegments(folder, firstSegments(state == QLatin1String("shared complete") ? 10 : 3));
    } else if (state != QLatin1String("no list") && state != QLatin1String("local") && state != QLatin1String("limit 0")) {
        // Ride 41 is listed too, so that it can be started ahead of the shown ride in the queued
        // state. The files go in before a job starts, because the job goes on from what is on
        // disk.
        QVERIFY(rig.receiveList({rig.rowOf(shown), rig.rowOf(otherWebRoute(41))}));
        rig.rig.writeSegments(folder, firstSegments(state == QLatin1String("complete") ? 10
                                                    : state == QLatin1String("unfinished") ? 5 : 3));
    }
    // One download runs at a time. Starting ride 41 first takes that place, so the shown ride,
    // started next, has to wait.
    if (state == QLatin1String("queued"))
        QVERIFY(rig.start(otherWebRoute(41)));
    if (state == QLatin1String("queued") || state == QLatin1String("downloading") || state == QLatin1String("paused"))
        QVERIFY(rig.start(shown));
    if (state == QLatin1String("paused"))
        rig.rig.jobs.last(webRideId)->pause();
    if (state == QLatin1String("busy")) {
        // Three started rides, one downloading and two waiting, fill the places there are. The
        // shown ride is not among them, so it finds the button disabled.
        for (int id : {41, 42, 43})
            QVERIFY(rig.start(otherWebRoute(id)));
    }
    // The route is exchanged after the preparations, so the pane shows a local one while the
    // manager has nothing for it.
    if (state == QLatin1String("local"))
        shown = makeRoute(RideTypeVirtualTraining, QStringLiteral("Local loop"), 0);

    VideoDetailsBackend& backend = *rig.backend;
    QSignalSpy stateChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    QSignalSpy progressChanged(&backend, &VideoDetailsBackend::progressChanged);
    // The manager is in its final state before the route is shown, so this checks that the pane
    // reads the whole row on being handed a route and needs no signal from the manager.
    backend.setRlv(shown);
    QCOMPARE(stateChanged.size(), 1);
    QCOMPARE(progressChanged.size(), 1);

    QTEST(backend.downloadRowVisible(), "rowVisible");
    QTEST(backend.downloadStateText(), "stateText");
    QTEST(backend.downloadButtonVisible(), "downloadVisible");
    QTEST(backend.downloadButtonEnabled(), "downloadEnabled");
    QTEST(backend.downloadButtonTooltip(), "downloadTooltip");
    QTEST(backend.deleteDownloadVisible(), "deleteVisible");
    QTEST(backend.deleteDownloadEnabled(), "deleteEnabled");
    QTEST(backend.deleteDownloadTooltip(), "deleteTooltip");
    QTEST(backend.pauseResumeVisible(), "pauseVisible");
    QTEST(backend.pauseResumeEnabled(), "pauseEnabled");
    QTEST(backend.pauseResumeText(), "pauseText");
    // The bar and the pause button belong together, so one column serves both: where there is
    // nothing to pause or resume there is no progress to show.
    QTEST(backend.property("progressBarVisible").toBool(), "pauseVisible");
    QTEST(backend.progressValue(), "progressValue");
    QTEST(backend.progressMaximum(), "progressMaximum");
    QTEST(backend.progressText(), "progressText");
}

void VideoDetailsBackendTest::downloadRefusalsAreTold_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("download list not received") << "no list" << "Couldn't check your downloads"
        << "Velorinox couldn't load your downloads list from the server, so the download hasn't started. It's "
           "trying again now: wait a moment, then click Download again. If this keeps happening, check your "
           "connection or restart Velorinox.";
    QTest::newRow("account limit reached") << "account limit" << "Maximum number of downloads reached"
        << "Your account can keep up to 2 downloaded rides. Delete one of these to download another:<br><ul>"
           "<li>Tom &amp; Jerry &lt;Alps&gt;</li>\n<li>Ride 42</li>\n</ul>";
    QTest::newRow("three rides busy") << "busy" << "Download busy"
        << "Already downloading: <b>Tom &amp; Jerry &lt;Alps&gt;, Ride 42, Ride 43</b>. Wait for a download to "
           "finish, or pause or delete one first.";
    QTest::newRow("accepted") << "free" << "" << "";
}

void VideoDetailsBackendTest::downloadRefusalsAreTold()
{
    QFETCH(QString, state);
    QFETCH(QString, title);
    QFETCH(QString, text);
    DetailsRig& rig = *m_rig;
    if (state == QLatin1String("account limit")) {
        rig.rig.setProfile(PreDownloadManagerRig::accountId, 2);
        QVERIFY(rig.receiveList({rig.rowOf(otherWebRoute(41, riskyName)), rig.rowOf(otherWebRoute(42))}));
    } else if (state != QLatin1String("no list")) {
        QVERIFY(rig.receiveList({}));
    }
    if (state == QLatin1String("busy")) {
        QVERIFY(rig.start(otherWebRoute(41, riskyName)));
        QVERIFY(rig.start(otherWebRoute(42)));
        QVERIFY(rig.start(otherWebRoute(43)));
    }
    VideoDetailsBackend& backend = *rig.backend;
    const RealLifeVideo shown = webRoute();
    // The manager finds its rides in this map, and the accepted row needs the shown one in there
    // to start its download.
    rig.rig.webRides[webRideId] = shown;
    backend.setRlv(shown);
    // Taken just before the click, so that the one extra request expected at the end can be put
    // down to the refusal.
    const int listRequests = rig.rig.listRequests();

    LogCapture log;
    QSignalSpy stateChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    backend.onDownloadButtonClicked();
    // The accepted row ends here: no box, a job that is downloading because the queue was empty,
    // and a row that was read again.
    if (title.isEmpty()) {
        QVERIFY(rig.boxes.shown.isEmpty());
        QVERIFY(rig.rig.jobs.last(webRideId));
        QCOMPARE(rig.rig.jobs.last(webRideId)->state(), FakePreDownloadJob::State::Downloading);
        QVERIFY(!stateChanged.isEmpty());
        return;
    }
    // A refusal must not leave a job behind, since the ride would then show as queued although the
    // rider was told that it was not started.
    QVERIFY(!rig.rig.jobs.last(webRideId));
    QCOMPARE(rig.boxes.shown.size(), 1);
    const MessageDialogs::OpenBox box = rig.boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Information);
    QCOMPARE(box.title, title);
    QCOMPARE(box.text, text);
    // A single OK button: the box informs and asks nothing, so there is no answer to act on.
    QCOMPARE(box.buttons.size(), 1);
    QCOMPARE(box.buttons.first().toMap().value(QStringLiteral("value")).toInt(), int(QMessageBox::Ok));
    if (state == QLatin1String("no list")) {
        QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.util"),
                           QStringLiteral("Download refused: the download list has not been received from the API "
                                          "-- asking again")),
                 1);
        // The refusal asks the service for the list again by itself, so the rider's second click
        // can succeed. The request goes out over the real connection and needs the wait.
        QTRY_COMPARE_WITH_TIMEOUT(rig.rig.listRequests(), listRequests + 1, waitMs);
    }
}

void VideoDetailsBackendTest::pauseAndResume()
{
    DetailsRig& rig = *m_rig;
    const RealLifeVideo shown = webRoute();
    QVERIFY(rig.receiveList({rig.rowOf(shown), rig.rowOf(otherWebRoute(41))}));
    // The segments 0 to 4 are on disk, so the first click, with no job in the manager yet, has to
    // create one that begins at index 5.
    rig.rig.writeSegments(webRideId * 100, firstSegments(5));
    VideoDetailsBackend& backend = *rig.backend;
    rig.rig.webRides[webRideId] = shown;
    backend.setRlv(shown);
    QSignalSpy stateChanged(&backend, &VideoDetailsBackend::downloadStateChanged);

    // Left unfinished by an earlier run: it goes on where its files end.
    backend.onPauseResumeClicked();
    FakePreDownloadJob* job = rig.rig.jobs.last(webRideId);
    QVERIFY(job);
    QCOMPARE(job->startSegment(), 5);
    QCOMPARE(job->state(), FakePreDownloadJob::State::Downloading);
    QCOMPARE(backend.pauseResumeText(), QStringLiteral("\u2016  Pause"));

    backend.onPauseResumeClicked();
    QCOMPARE(job->state(), FakePreDownloadJob::State::Paused);
    QCOMPARE(backend.downloadStateText(), QStringLiteral("Paused"));
    backend.onPauseResumeClicked();
    QCOMPARE(job->state(), FakePreDownloadJob::State::Downloading);
    // The same job is started a second time instead of being replaced, so what it had already done
    // is kept.
    QCOMPARE(job->startCount(), 2);
    QVERIFY(stateChanged.size() >= 3);

    // A download waiting for its turn is neither paused nor resumed.
    const RealLifeVideo waiting = otherWebRoute(41);
    // The shown ride is downloading again, so this one waits and its job stays idle. The click is
    // noted in the log and opens no box.
    QVERIFY(rig.start(waiting));
    backend.setRlv(waiting);
    LogCapture log;
    backend.onPauseResumeClicked();
    QCOMPARE(rig.rig.jobs.last(41)->state(), FakePreDownloadJob::State::Idle);
    QCOMPARE(log.count(QtDebugMsg, QStringLiteral("velorinox.gui"), QStringLiteral("PreDownloader is not busy or paused")), 1);
    QVERIFY(rig.boxes.shown.isEmpty());

    // Without a download of its own while three rides are busy, it is told like the Download button.
    QVERIFY(rig.start(otherWebRoute(43)));
    backend.setRlv(otherWebRoute(42));
    backend.onPauseResumeClicked();
    QCOMPARE(rig.boxes.shown.size(), 1);
    QCOMPARE(rig.boxes.shown.first().title, QStringLiteral("Download busy"));
    QVERIFY(!rig.rig.jobs.last(42));
}

void VideoDetailsBackendTest::deleteAsksFirst()
{
    DetailsRig& rig = *m_rig;
    const RealLifeVideo shown = webRoute();
    QVERIFY(rig.receiveList({rig.rowOf(shown)}));
    rig.rig.writeSegments(webRideId * 100, firstSegments(3));
    // Held weakly, as the manager may delete the job once it is aborted. The check further down
    // accepts either end: gone, or still there and aborted.
    const QPointer<FakePreDownloadJob> job = rig.start(shown);
    VideoDetailsBackend& backend = *rig.backend;
    backend.setRlv(shown);
    const QString removal = QStringLiteral("/api/download/%1/delete").arg(webRideId * 100);

    rig.boxes.answers = {int(QMessageBox::No)};
    backend.onDeleteDownloadClicked();
    QCOMPARE(rig.boxes.shown.size(), 1);
    const MessageDialogs::OpenBox box = rig.boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Question);
    QCOMPARE(box.title, QStringLiteral("Delete downloaded video"));
    QCOMPARE(box.text, QStringLiteral("Delete the downloaded video? You can still stream this ride or download it again."));
    // Answering No must not even pause the download.
    QCOMPARE(job->state(), FakePreDownloadJob::State::Downloading);

    QSignalSpy stateChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    QSignalSpy removed(rig.rig.manager.get(), &velorin::video::PreDownloadManager::preDownloadRemoved);
    rig.boxes.answers = {int(QMessageBox::Yes)};
    backend.onDeleteDownloadClicked();
    // The job is stopped before the service has confirmed, so no segment is written into a folder
    // that is about to be deleted.
    QVERIFY(!job || job->state() == FakePreDownloadJob::State::Aborted);
    QVERIFY(!stateChanged.isEmpty());
    // The service confirms, and the files go.
    QTRY_COMPARE_WITH_TIMEOUT(removed.size(), 1, waitMs);
    QCOMPARE(rig.rig.api.requests("POST", removal).size(), 1);
    // The files go after the service has answered. Were they deleted first and the request then
    // failed, the service would go on listing a video that is no longer on the computer.
    QVERIFY(!QDir(rig.rig.folder(webRideId * 100)).exists());

    // A removal is read again only for the shown route.
    stateChanged.clear();
    // The argument is the ride's id, 31 or 41, and not the number of the download. The slot is
    // called directly so that a foreign ride can be reported without a download of its own.
    backend.onPreDownloadRemoved(41);
    QVERIFY(stateChanged.isEmpty());
    backend.onPreDownloadRemoved(webRideId);
    QCOMPARE(stateChanged.size(), 1);
}

void VideoDetailsBackendTest::tooBigRemovesThePartialDownload()
{
    DetailsRig& rig = *m_rig;
    const RealLifeVideo big = otherWebRoute(41, riskyName);
    QVERIFY(rig.receiveList({rig.rowOf(big)}));
    FakePreDownloadJob* job = rig.start(big);
    QVERIFY(job);
    // Told whichever route the pane shows.
    rig.backend->setRlv(webRoute());

    // The first number is the space needed, the second the space free, both in bytes. Divided by
    // 1048576 and cut to whole numbers, 3000000000 becomes 2861 MB and 1000000000 becomes 953 MB
    // (953.67 before the cut).
    job->reportTooLittleSpace(3000000000LL, 1000000000LL);
    QCOMPARE(rig.boxes.shown.size(), 1);
    const MessageDialogs::OpenBox box = rig.boxes.shown.first();
    QCOMPARE(box.icon, velorin::ui::Icon::Warning);
    QCOMPARE(box.title, QStringLiteral("Video file too big"));
    QCOMPARE(box.text, QStringLiteral("There isn't enough space to download Tom &amp; Jerry &lt;Alps&gt;.<br>It needs "
                                      "2861 MB, but only 953 MB is free."));
    // The job is dropped at once and its removal is sent to the service without a question, so the
    // partial video takes up neither space nor one of the account's places. The path holds 41 *
    // 100.
    QVERIFY(!rig.rig.manager->downloaderFor(big));
    QTRY_COMPARE_WITH_TIMEOUT(rig.rig.api.requests("POST", QStringLiteral("/api/download/4100/delete")).size(), 1, waitMs);
}

void VideoDetailsBackendTest::stoppedDownloadsAndFailedRemovalsAreTold()
{
    DetailsRig& rig = *m_rig;
    const RealLifeVideo stopped = otherWebRoute(41, riskyName);
    const RealLifeVideo shown = webRoute();
    // Makes the removal of the shown ride fail at the service. It is routed before the download is
    // stopped, so that both failures can be told apart by the number of boxes.
    rig.rig.api.route("POST", QStringLiteral("/api/download/%1/delete").arg(webRideId * 100), HttpReply::withStatus(500));
    QVERIFY(rig.receiveList({rig.rowOf(stopped), rig.rowOf(shown)}));
    FakePreDownloadJob* job = rig.start(stopped);
    rig.backend->setRlv(shown);

    // The reason comes from the job as plain text and is escaped like the name, since both end up
    // in one rich text.
    job->fail(QStringLiteral("Disk <full> & more"));
    QTRY_COMPARE_WITH_TIMEOUT(rig.boxes.shown.size(), 1, waitMs);
    QCOMPARE(rig.boxes.shown.first().icon, velorin::ui::Icon::Warning);
    QCOMPARE(rig.boxes.shown.first().title, QStringLiteral("Download stopped"));
    QCOMPARE(rig.boxes.shown.first().text,
             QStringLiteral("The download of Tom &amp; Jerry &lt;Alps&gt; was stopped.<br>Disk &lt;full&gt; &amp; more<br>"
                            "You can start the download again from the ride's page."));

    // Only a failed removal of the shown route is told.
    rig.backend->onPreDownloadUnableToRemove(41);
    QCOMPARE(rig.boxes.shown.size(), 1);
    rig.boxes.answers = {int(QMessageBox::Yes)};
    rig.backend->onDeleteDownloadClicked();
    // The first box told of the stopped download, the second is the question answered with Yes,
    // and the third is the warning after the service's failure.
    QTRY_COMPARE_WITH_TIMEOUT(rig.boxes.shown.size(), 3, waitMs);
    QCOMPARE(rig.boxes.shown.last().icon, velorin::ui::Icon::Warning);
    QCOMPARE(rig.boxes.shown.last().title, QStringLiteral("Unable to remove download"));
    QCOMPARE(rig.boxes.shown.last().text, QStringLiteral("Unable to remove download, please try again later."));
}

void VideoDetailsBackendTest::progressBarRunsOneSegmentAhead_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<int>("total");
    QTest::addColumn<qint64>("secondsRemaining");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("text");

    // The segment is the index of the one being worked on, so the bar shows index + 1. Without a
    // usable total, 0 or -1, it stands at 0 of 100 and so avoids dividing by zero. A time of -1
    // means unknown and adds no text.
    QTest::newRow("nothing to count") << 0 << 0 << qint64(-1) << 0 << 100 << "0 %";
    QTest::newRow("total unknown") << 3 << -1 << qint64(-1) << 0 << 100 << "0 %";
    QTest::newRow("segment 9 of 20") << 9 << 20 << qint64(-1) << 10 << 20 << "50%";
    QTest::newRow("last segment") << 19 << 20 << qint64(-1) << 20 << 20 << "100%";
    // Past the end the value itself is not cut, 26 of 20, while the percentage is held at 100.
    QTest::newRow("past the last") << 25 << 20 << qint64(-1) << 26 << 20 << "100%";
    // The time is padded in front so that texts with and without hours line up: 245 seconds read
    // 4:05 after two spaces, and 3725 seconds read 1:02:05 after one.
    QTest::newRow("with the time left") << 9 << 20 << qint64(245) << 10 << 20 << "50%  4:05 remaining";
    QTest::newRow("hours left") << 0 << 3 << qint64(3725) << 1 << 3 << "33% 1:02:05 remaining";
    QTest::newRow("nothing left") << 2 << 3 << qint64(0) << 3 << 3 << "100%  0:00 remaining";
}

void VideoDetailsBackendTest::progressBarRunsOneSegmentAhead()
{
    QFETCH(int, segment);
    QFETCH(int, total);
    QFETCH(qint64, secondsRemaining);
    const VideoDetailsBackend::Progress progress = VideoDetailsBackend::progressFor(segment, total, secondsRemaining);
    QTEST(progress.value, "value");
    QTEST(progress.maximum, "maximum");
    QTEST(progress.text, "text");
}

void VideoDetailsBackendTest::progressFollowsTheShownRoute()
{
    DetailsRig& rig = *m_rig;
    const RealLifeVideo shown = webRoute();
    const RealLifeVideo other = otherWebRoute(41);
    // The download is listed and has three segments on disk before the route is shown, so the bar
    // already stands at 4 of 10 and the start report must agree with it.
    QVERIFY(rig.receiveList({rig.rowOf(shown)}));
    rig.rig.writeSegments(webRideId * 100, firstSegments(3));
    VideoDetailsBackend& backend = *rig.backend;
    backend.setRlv(shown);
    QSignalSpy progressChanged(&backend, &VideoDetailsBackend::progressChanged);

    // The start report carries the count already on disk.
    FakePreDownloadJob* job = rig.start(shown);
    QCOMPARE(progressChanged.size(), 1);
    QCOMPARE(backend.progressValue(), 4);
    QCOMPARE(backend.progressMaximum(), 10);
    QCOMPARE(backend.progressText(), QStringLiteral("40%"));

    // After each segment the report carries its index, and the time left at the measured speed.
    job->reportProgress(4, 10, 1000);
    QCOMPARE(backend.progressValue(), 5);
    QCOMPARE(backend.progressText(), QStringLiteral("50%  0:40 remaining"));
    FakePreDownloadJob* otherJob = rig.start(other);
    // The report of another ride would put the bar at 9. Neither the value nor the number of
    // announcements may change, so the pane has to compare the ride before it takes the numbers.
    otherJob->reportProgress(8, 10, 1000);
    QCOMPARE(backend.progressValue(), 5);
    QCOMPARE(progressChanged.size(), 2);

    // The last segment: the download is complete, the bar goes.
    rig.rig.writeSegments(webRideId * 100, firstSegments(10));
    job->reportProgress(9, 10, 1000);
    QCOMPARE(backend.progressText(), QStringLiteral("100%  0:00 remaining"));
    job->complete();
    QCOMPARE(backend.downloadStateText(), QStringLiteral("Downloaded"));
    QVERIFY(!backend.pauseResumeVisible());
    QCOMPARE(backend.progressValue(), 0);
    QCOMPARE(backend.progressMaximum(), 100);
    QVERIFY(backend.progressText().isEmpty());
}

void VideoDetailsBackendTest::finishedDownloadIsCountedFromTheListedVideo()
{
    DetailsRig& rig = *m_rig;
    // The pane was handed the route of the cached catalogue, whose video was a segment longer
    // than the one the service has made since; the download gets the nine segments served.
    const RealLifeVideo cached = webRoute();
    // 9 * 1048576 - 200000 = 9237184 bytes, a little under nine full segments, which rounds up to
    // nine. The cached route's video needs ten.
    const RealLifeVideo live = webRoute({}, 9 * 1048576 - 200000);
    // The two compare equal although their videos differ in size, so a comparison of routes alone
    // does not show that the video has changed. The size has to be taken from the ride that is
    // listed now.
    QVERIFY(cached == live);
    QVERIFY(rig.receiveList({rig.rowOf(cached)}));
    VideoDetailsBackend& backend = *rig.backend;
    backend.setRlv(cached);
    // Starting also lists the cached route among the web rides, so the manager reckons with ten
    // segments until the list is replaced below.
    FakePreDownloadJob* job = rig.start(cached);
    QVERIFY(job);
    QSignalSpy stateChanged(&backend, &VideoDetailsBackend::downloadStateChanged);
    QSignalSpy progressChanged(&backend, &VideoDetailsBackend::progressChanged);

    // A running download tells its own progress and end: a new list leaves the row alone.
    emit rig.rides->webRidesChanged();
    QCOMPARE(stateChanged.size(), 0);
    QCOMPARE(progressChanged.size(), 0);

    // Ended before the live catalogue came: the size listed until then wants a tenth segment.
    rig.rig.writeSegments(webRideId * 100, firstSegments(9));
    job->complete();
    // Nine files of the ten expected look like a download left unfinished, so the row offers to
    // resume it although the job has reported its end.
    QCOMPARE(backend.downloadStateText(), QStringLiteral("Paused"));

    // The live catalogue lists the video the service serves: the row is read again with it.
    stateChanged.clear();
    progressChanged.clear();
    // The list is changed before the signal is sent, since the pane reads the row on the signal
    // and must find the new size then. With nine segments wanted and nine on disk, the video
    // counts as complete.
    rig.rig.webRides[webRideId] = live;
    emit rig.rides->webRidesChanged();
    QCOMPARE(stateChanged.size(), 1);
    QCOMPARE(progressChanged.size(), 1);
    QCOMPARE(backend.downloadStateText(), QStringLiteral("Downloaded"));
    QVERIFY(!backend.pauseResumeVisible());
    QCOMPARE(backend.progressText(), QString());
    // So does the stored route, handed in again by the list.
    backend.setRlv(live);
    QCOMPARE(backend.downloadStateText(), QStringLiteral("Downloaded"));
}

// Creates the application object, which the pixmaps, the event loop and the translations need, and
// runs the slots. The test class is declared in a source file, so the moc output has to be
// included after it for the signals and slots to be defined.
QTEST_MAIN(VideoDetailsBackendTest)
#include "tst_videodetailsbackend.moc"
