#include "app/mainwindow.h"

#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/catalogbackends.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/challenges/challengesbackend.h"
#include "dadozarev/common/linkopener.h"
#include "dadozarev/home/homebackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "importer/webrideimporter.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/support/dialogpages.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/riderscript.h"

#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using velorin::maingui::MainWindow;
using velorin::model::Course;
using velorin::test::AccountFixture;
using velorin::test::HttpReply;
using velorin::test::MainWindowRig;
using velorin::test::namedItem;
using velorin::test::pageModel;
using velorin::test::RiderScript;
using velorin::test::shownItems;

namespace {

constexpr int waitMs = 10000;

// A web route of the catalogue; with courses, the whole route and a climb.
RealLifeVideo webRoute(int id, bool withCourses)
{
    velorin::test::CatalogueRouteSpec spec = velorin::test::catalogueSpec(id, QStringLiteral("Route %1").arg(id));
    spec.scheduled = true;
    RealLifeVideo route = velorin::test::catalogueRoute(spec);
    if (withCourses) {
        route.addCourse(Course::named(QStringLiteral("Route %1").arg(id), 10000.0));
        route.addCourse(Course::part(QStringLiteral("Climb"), 2000.0, 5000.0));
    }
    return route;
}

QObject* published(MainWindow& window, const char* name)
{
    return window.engine()->rootContext()->contextProperty(QString::fromLatin1(name)).value<QObject*>();
}

// The settings page at that pane, as the program's settings links show it; the pane, or null.
QQuickItem* settingsPane(MainWindowRig& rig, const char* key, const QString& pane)
{
    if (!velorin::dadozarev::LinkOpener::openLink(QUrl(QStringLiteral("velorinox:settings/%1").arg(QLatin1String(key)))))
        return nullptr;
    // The link builds the page, when it was not built yet.
    auto* page = rig.root()->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
    if (!page)
        return nullptr;
    if (!QTest::qWaitFor([&] { return page->property("currentKey").toString() == QLatin1String(key); }, waitMs))
        return nullptr;
    return shownItems(page, pane).value(0);
}

// The shown item of that name under the item, or null.
QQuickItem* shownItem(QQuickItem* under, const char* name)
{
    return under ? shownItems(under, QString::fromLatin1(name)).value(0) : nullptr;
}

bool click(QQuickItem* button)
{
    return button && button->isEnabled() && QMetaObject::invokeMethod(button, "clicked");
}

// A step of the rider at the next card over the shell: done once a card is open and the
// checks and clicks ran on it, which set `passed` at their end. A failed check leaves the card
// open: it is closed, so the launcher waiting for it returns and the test fails.
std::function<bool()> atNextCard(MainWindow& window, bool& passed, std::function<void(QQuickItem* card)> act)
{
    return [&window, &passed, act = std::move(act)] {
        QQuickItem* overlay = window.overlayHost().overlay();
        if (!overlay || overlay->childItems().isEmpty())
            return false;
        act(overlay->childItems().constLast());
        if (!passed)
            window.overlayHost().closeTop();
        return true;
    };
}

} // namespace

class MainWindowPagesTest : public QObject {
    Q_OBJECT

private slots:
    void publishesHomeAndChallengesOnTheProgramsServices();
    void theOpenRideSignalsReachTheirPages();
    void theStartPageIsThereWhenItsBackendIsHandedARide_data();
    void theStartPageIsThereWhenItsBackendIsHandedARide();
    void challengesSectionShowsItsPage();
    void settingsLinksShowTheirPaneOnTheHostsBackends();
    void videosPaneRunsTheRealTestDialogAsACard();
    void accountPaneSignsOutAndInThroughTheAccountHandler();
    void themeRowFollowsThePlacementUntilAThemeIsChosen();
    void homeSectionShowsItsPage();
};

void MainWindowPagesTest::publishesHomeAndChallengesOnTheProgramsServices()
{
    MainWindowRig rig;
    rig.api.route("GET", QStringLiteral("/api/user/home"),
                  HttpReply::json(QByteArray(R"({"home": {"news": [{"type": "event", "title": "Open day"}]}})")));
    rig.api.route("GET", QStringLiteral("/api/user/challenges"),
                  HttpReply::json(QByteArray(R"({"challenges": {"live": [{"challengeID": 12}]}})")));
    MainWindow& window = rig.openWindow();
    velorin::dadozarev::HomeBackend* home = window.homeBackend();
    velorin::dadozarev::ChallengesBackend* challenges = window.challengesBackend();
    QVERIFY(home);
    QVERIFY(challenges);
    QCOMPARE(published(window, "homeBackend"), home);
    QCOMPARE(published(window, "challengesBackend"), challenges);
    QCOMPARE(home->parent(), &window);
    QCOMPARE(challenges->parent(), &window);

    // The home page's cards follow the program's catalogue.
    emit rig.state->webRideImporter()->allRlvsImported({webRoute(5, false), webRoute(6, false)});
    QCOMPARE(home->scheduledCount(), 2);

    // Both pages ask the program's web service for the rider who signs in.
    home->setActive(true);
    challenges->setActive(true);
    rig.signInWithIntervalsIcu();
    QTRY_VERIFY_WITH_TIMEOUT(home->loaded() && challenges->loaded(), waitMs);
    QCOMPARE(home->posts().first().toMap().value("title").toString(), QStringLiteral("Open day"));
    QCOMPARE(challenges->live().first().toMap().value("challengeID").toInt(), 12);
    QCOMPARE(home->riderName(), QStringLiteral("Rider"));
}

void MainWindowPagesTest::theOpenRideSignalsReachTheirPages()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    // The route's courses are asked for a rider.
    rig.signInWithIntervalsIcu();
    const RealLifeVideo withCourses = webRoute(5, true);
    const RealLifeVideo plain = webRoute(6, false);
    emit rig.state->webRideImporter()->allRlvsImported({withCourses, plain});
    velorin::dadozarev::RideDetailsBackend* startPage = window.rideDetails();

    // Home: the start page shows the route with its first course.
    QVERIFY(window.homeBackend()->openRide(5));
    QCOMPARE(startPage->rlv(), withCourses);
    QCOMPARE(startPage->course(), withCourses.courses().front());

    // Challenges: the same, for a route without courses.
    QVERIFY(window.challengesBackend()->openRide(6));
    QCOMPARE(startPage->rlv(), plain);

    // An unfinished ride: the catalogue selects the route and the details pane shows it.
    velorin::dadozarev::CatalogBackend* web = window.catalogBackends()->webBackend();
    velorin::dadozarev::VideoDetailsBackend* details = window.detailsBackend();
    emit window.homeBackend()->openRideInRidesRequested(withCourses);
    QVERIFY(web->currentRow() >= 0);
    QCOMPARE(web->rlvAt(web->currentRow()).id(), 5);
    QCOMPARE(details->rlv(), withCourses);

    // Shown already, the pane reads the route's courses again, with the unfinished one.
    const QString coursesPath = QStringLiteral("/api/customcourse/5");
    rig.clock.advanceMs(velorin::dadozarev::VideoDetailsBackend::courseRefreshDelayMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.api.requests("GET", coursesPath).isEmpty(), waitMs);
    rig.api.clearRequests();
    emit window.homeBackend()->openRideInRidesRequested(withCourses);
    rig.clock.advanceMs(velorin::dadozarev::VideoDetailsBackend::courseRefreshDelayMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.api.requests("GET", coursesPath).isEmpty(), waitMs);
    QCOMPARE(details->rlv(), withCourses);
}

void MainWindowPagesTest::theStartPageIsThereWhenItsBackendIsHandedARide_data()
{
    QTest::addColumn<QString>("from");
    QTest::newRow("a ride on Home") << QStringLiteral("home");
    QTest::newRow("a ride of a challenge") << QStringLiteral("challenges");
    QTest::newRow("Select ride in the catalogue") << QStringLiteral("catalogue");
}

// The shell builds the ride start page in the background; a ride handed to the page's
// backend before that build is done must still find the page there to hear what the backend
// tells it as it takes the ride (the Live tab, say).
void MainWindowPagesTest::theStartPageIsThereWhenItsBackendIsHandedARide()
{
    QFETCH(QString, from);
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    const RealLifeVideo route = webRoute(5, true);
    emit rig.state->webRideImporter()->allRlvsImported({route});
    QObject* root = rig.root();
    const auto startPage = [root] { return root->findChild<QQuickItem*>(QStringLiteral("rideDetails")); };
    QVERIFY2(!startPage(), "the ride comes before the page's background build is done");
    QQuickItem* pageAsTheRideCame = nullptr;
    int rides = 0;
    connect(window.rideDetails(), &velorin::dadozarev::RideDetailsBackend::rlvChanged, this, [&] {
        pageAsTheRideCame = startPage();
        ++rides;
    });

    if (from == QLatin1String("home")) {
        QVERIFY(window.homeBackend()->openRide(5));
    } else if (from == QLatin1String("challenges")) {
        QVERIFY(window.challengesBackend()->openRide(5));
    } else {
        window.detailsBackend()->setRlv(route);
        window.detailsBackend()->selectRide();
    }
    QCOMPARE(rides, 1);
    QVERIFY(pageAsTheRideCame);
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QVERIFY(pageAsTheRideCame->isVisible());
    // The background build finds it made and makes no second one.
    QTRY_VERIFY_WITH_TIMEOUT(root->property("backgroundBuilt").toBool(), waitMs);
    QCOMPARE(root->findChildren<QQuickItem*>(QStringLiteral("rideDetails")).size(), 1);
    QCOMPARE(startPage(), pageAsTheRideCame);
}

// The shell's Challenges section is the challenges page on the program's backend: it loads
// the list when shown, Home's challenge card opens a challenge in it, and a ride of the
// challenge opens on the start page, which goes back to Challenges.
void MainWindowPagesTest::challengesSectionShowsItsPage()
{
    MainWindowRig rig;
    rig.api.route("GET", QStringLiteral("/api/user/challenges"),
                  HttpReply::json(QByteArray(R"({"challenges": {"live": [{"challengeID": 12, "name": "Alpine Spring"}]}})")));
    rig.api.route("GET", QStringLiteral("/api/user/challenges/12"),
                  HttpReply::json(QByteArray(R"({"challenge": {"challengeID": 12, "name": "Alpine Spring", "status": "live",
                      "rides": [{"rideID": 6, "rideName": "Route 6", "sortOrder": 1},
                                {"rideID": 99, "rideName": "Not yet", "sortOrder": 2}]}})")));
    MainWindow& window = rig.openWindow();
    const RealLifeVideo route = webRoute(6, false);
    emit rig.state->webRideImporter()->allRlvsImported({route});
    rig.signInWithIntervalsIcu();
    QObject* root = rig.root();
    // Not shown yet, the section is not built and asks for nothing.
    QVERIFY(!root->findChild<QQuickItem*>(QStringLiteral("challengesPage")));
    velorin::dadozarev::ChallengesBackend* challenges = window.challengesBackend();
    QCOMPARE(rig.api.requests("GET", QStringLiteral("/api/user/challenges")).size(), 0);

    // Shown, the section is built, active, and loads its list into its cards.
    root->setProperty("normalPage", 4);
    auto* page = root->findChild<QQuickItem*>(QStringLiteral("challengesPage"));
    QVERIFY(page);
    QCOMPARE(page->property("ch").value<QObject*>(), challenges);
    QVERIFY(page->property("active").toBool());
    QTRY_VERIFY_WITH_TIMEOUT(challenges->loaded(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownItems(page, QStringLiteral("challengeCard")).size(), 1, waitMs);

    // Home's challenge card opens the challenge in the section.
    root->setProperty("normalPage", 3);
    QObject* home = root->findChild<QObject*>(QStringLiteral("homePage"));
    QVERIFY(home);
    QVERIFY(QMetaObject::invokeMethod(home, "challengesRequested", Q_ARG(int, 12)));
    QCOMPARE(root->property("normalPage").toInt(), 4);
    QVERIFY(challenges->detailOpen());
    QTRY_VERIFY_WITH_TIMEOUT(!challenges->detailLoading(), waitMs);
    QVERIFY(page->findChild<QQuickItem*>(QStringLiteral("challengeView"))->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(shownItems(page, QStringLiteral("rideRow")).size(), 2, waitMs);

    // A ride of the catalogue opens on the start page; one that is not there opens nothing.
    const QList<QQuickItem*> buttons = shownItems(page, QStringLiteral("rideButton"));
    QCOMPARE(buttons.size(), 2);
    QVERIFY(!buttons.at(1)->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(buttons.at(0), "clicked"));
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QCOMPARE(root->property("originPage").toInt(), 4);
    QCOMPARE(window.rideDetails()->rlv(), route);
    // Back on Challenges the challenge is still open.
    root->setProperty("normalPage", 4);
    QVERIFY(challenges->detailOpen());
}

// The rail's Settings and the program's settings links show the page at their pane, whose
// pane reads the backend the settings host published; a pick there reaches the store.
void MainWindowPagesTest::settingsLinksShowTheirPaneOnTheHostsBackends()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QObject* root = rig.root();
    // Built by the first link to it, not with the shell.
    QVERIFY(!root->findChild<QQuickItem*>(QStringLiteral("settingsPage")));

    QVERIFY(QMetaObject::invokeMethod(root, "openSettings", Q_ARG(QVariant, QVariant())));
    QCOMPARE(root->property("normalPage").toInt(), 6);
    auto* page = root->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
    QVERIFY(page);
    QVERIFY(page->property("active").toBool());
    QCOMPARE(page->property("currentKey").toString(), QStringLiteral("general"));

    const struct {
        const char* key;
        const char* pane;
        const char* backend;
    } panes[] = {{"rider", "SettingsRiderProfilePane", "rider"},
                 {"sensors", "SettingsSensorsPane", "sensors"},
                 {"account", "SettingsAccountPane", "account"},
                 {"videos", "SettingsVideosPane", "videos"},
                 {"trainer", "SettingsTrainerPane", "trainer"},
                 {"rideExperience", "SettingsRideExperiencePane", "rideExperience"},
                 {"integrations", "SettingsIntegrationsPane", "integrations"},
                 {"general", "SettingsGeneralPane", "general"}};
    for (const auto& pane : panes) {
        QVERIFY(velorin::dadozarev::LinkOpener::openLink(QUrl(QStringLiteral("velorinox:settings/%1").arg(QLatin1String(pane.key)))));
        QTRY_COMPARE(page->property("currentKey").toString(), QString::fromLatin1(pane.key));
        const QList<QQuickItem*> shown = shownItems(page, QString::fromLatin1(pane.pane));
        QCOMPARE(shown.size(), 1);
        QObject* backend = published(window, pane.backend);
        QVERIFY(backend);
        QCOMPARE(shown.first()->property("m").value<QObject*>(), backend);
    }

    QQuickItem* general = shownItems(page, QStringLiteral("SettingsGeneralPane")).value(0);
    QQuickItem* units = shownItems(general, QStringLiteral("unitCombo")).value(0);
    QVERIFY(units);
    QCOMPARE(rig.settings().units(), QStringLiteral("Metric"));
    QVERIFY(QMetaObject::invokeMethod(units, "activated", Q_ARG(int, 1)));
    QCOMPARE(rig.settings().units(), QStringLiteral("Imperial"));
    QCOMPARE(units->property("currentIndex").toInt(), 1);
}

// The Videos pane's test button opens the program's own video settings test over the shell,
// on the settings host's backend; its Cancel ends it and the host hears of it.
void MainWindowPagesTest::videosPaneRunsTheRealTestDialogAsACard()
{
    MainWindowRig rig;
    MainWindow& window = rig.openWindow();
    QQuickItem* test = shownItem(settingsPane(rig, "videos", QStringLiteral("SettingsVideosPane")), "testButton");
    QVERIFY(test);
    QSignalSpy closed(window.settingsHost(), &velorin::dadozarev::PreferencesQmlWindow::downloadTestDialogClosed);
    bool checked = false;
    RiderScript rider;
    rider.then(atNextCard(window, checked, [&](QQuickItem* card) {
        QCOMPARE(card->objectName(), QStringLiteral("DownloadTestDialog"));
        QObject* backend = pageModel(card);
        QVERIFY(backend);
        QCOMPARE(backend->metaObject()->className(), "velorin::dadozarev::DownloadTestDialogBackend");
        QCOMPARE(backend->parent(), window.settingsHost());
        QVERIFY(card->property("asCard").toBool());
        QCOMPARE(card->width(), card->implicitWidth());
        QCOMPARE(namedItem(card, "titleLabel")->property("text").toString(), QStringLiteral("Video Settings Test"));
        // Nothing measured yet: the test can start, OK waits for it.
        QVERIFY(namedItem(card, "startButton")->isEnabled());
        QVERIFY(!namedItem(card, "okButton")->isEnabled());
        QVERIFY(click(namedItem(card, "cancelButton")));
        checked = true;
    }));

    QVERIFY(click(test));

    QVERIFY(!rider.timedOut());
    QVERIFY(checked);
    QCOMPARE(window.overlayHost().openCards(), 0);
    QCOMPARE(closed.size(), 1);
}

// Account's Sign Out asks, and on Yes signs the rider out at the account handler; its Sign In
// opens the program's sign-in page as a card, whose Google button starts the handler's
// Google sign-in, and the service's answer signs the rider in and shows them on the pane.
void MainWindowPagesTest::accountPaneSignsOutAndInThroughTheAccountHandler()
{
    MainWindowRig rig;
    QList<QPointer<velorin::test::ScriptedGoogleSignIn>> flows;
    velorin::appstate::ApplicationStateOptions options = rig.stateOptions();
    options.signInHandlers->google = [&flows](QObject* parent) -> velorin::services::GoogleSignInFlow* {
        flows.append(new velorin::test::ScriptedGoogleSignIn(parent));
        return flows.constLast();
    };
    rig.buildState(options);
    rig.api.route("POST", QString::fromLatin1(AccountFixture::userPath), HttpReply::json(AccountFixture::userBody(7)));
    MainWindow& window = rig.openWindow();
    rig.signInWithIntervalsIcu();
    velorin::services::VelorinAccountHandler& account = *rig.state->accountHandler();
    rig.answer = [](const MessageDialogs::OpenBox& box) -> std::optional<int> {
        return box.title == QLatin1String("Sign Out") ? std::optional<int>(QMessageBox::Yes) : std::nullopt;
    };
    QQuickItem* pane = settingsPane(rig, "account", QStringLiteral("SettingsAccountPane"));
    QVERIFY(pane);
    QCOMPARE(shownItem(pane, "emailText")->property("text").toString(), QStringLiteral("rider@example.org"));

    QVERIFY(click(shownItem(pane, "signOutButton")));
    QCOMPARE(rig.boxTitles(), QStringList{QStringLiteral("Sign Out")});
    QVERIFY(!account.isLoggedIn());
    QVERIFY(!shownItem(pane, "signOutButton"));

    const QString email = QStringLiteral("second.rider@example.org");
    bool signedIn = false;
    RiderScript rider;
    rider.then(atNextCard(window, signedIn, [&](QQuickItem* card) {
        QCOMPARE(card->objectName(), QStringLiteral("LoginDialog"));
        QCOMPARE(pageModel(card)->parent(), window.settingsHost());
        QVERIFY(click(namedItem(card, "google")));
        QCOMPARE(flows.size(), 1);
        QCOMPARE(flows.constFirst()->started, 1);
        // Google answers for the rider; the service knows them.
        emit flows.constFirst()->loggedIn({email, QStringLiteral("sub-second"), {}});
        auto* login = qobject_cast<velorin::dadozarev::LoginDialogBackend*>(pageModel(card));
        QVERIFY(login);
        QVERIFY(QTest::qWaitFor([login] { return login->okButtonEnabled(); }, waitMs));
        signedIn = true;
        // The page closes itself a moment later.
        rig.clock.advanceMs(velorin::dadozarev::LoginDialogBackend::closeDelay.count());
    }));

    QVERIFY(click(shownItem(pane, "signInButton")));

    QVERIFY(!rider.timedOut());
    QVERIFY(signedIn);
    QCOMPARE(window.overlayHost().openCards(), 0);
    QVERIFY(account.isLoggedIn());
    QCOMPARE(account.userProfile().savedUserProfile().email(), email);
    QCOMPARE(shownItem(pane, "emailText")->property("text").toString(), email);
    QVERIFY(shownItem(pane, "signOutButton"));
}

// A theme the rider never chose follows the placement in the settings store: the theme row
// shows the one in effect as the placement moves, and a chosen one stays put.
void MainWindowPagesTest::themeRowFollowsThePlacementUntilAThemeIsChosen()
{
    MainWindowRig rig;
    rig.openWindow();
    QQuickItem* pane = settingsPane(rig, "rideExperience", QStringLiteral("SettingsRideExperiencePane"));
    QQuickItem* placement = shownItem(pane, "placementSegments");
    QQuickItem* theme = shownItem(pane, "themeSegments");
    QVERIFY(placement);
    QVERIFY(theme);
    QCOMPARE(placement->property("currentIndex").toInt(), 0);
    QCOMPARE(theme->property("currentIndex").toInt(), 0);   // Modern

    QVERIFY(click(shownItem(placement, "segment1")));   // Below the video
    QVERIFY(rig.settings().isRideControlsBelowVideo());
    QCOMPARE(rig.settings().rideHudTheme(), QStringLiteral("classic"));
    QCOMPARE(theme->property("currentIndex").toInt(), 1);   // Classic

    QVERIFY(click(shownItem(theme, "segment0")));
    QVERIFY(click(shownItem(placement, "segment0")));
    QVERIFY(click(shownItem(placement, "segment1")));
    QCOMPARE(rig.settings().rideHudTheme(), QStringLiteral("modern"));
    QCOMPARE(theme->property("currentIndex").toInt(), 0);
}

// The shell's Home section is the home page on the program's three backends: shown, it loads
// the rider's home data into its sections, and its hero's "Ride it" opens the start page with
// Home to go back to.
void MainWindowPagesTest::homeSectionShowsItsPage()
{
    MainWindowRig rig;
    rig.api.route("GET", QStringLiteral("/api/user/home"),
                  HttpReply::json(QByteArray(R"({"home": {"news": [{"type": "event", "title": "Open day", "slug": "open"}],
                                                          "explorer": {"available": 13, "completed": 1, "pct": 8}}})")));
    MainWindow& window = rig.openWindow();
    const RealLifeVideo route = webRoute(6, false);
    emit rig.state->webRideImporter()->allRlvsImported({route});
    QObject* root = rig.root();
    QVERIFY(!root->findChild<QQuickItem*>(QStringLiteral("homePage")));

    root->setProperty("normalPage", 3);
    auto* page = root->findChild<QQuickItem*>(QStringLiteral("homePage"));
    QVERIFY(page);
    QCOMPARE(page->property("home").value<QObject*>(), window.homeBackend());
    QCOMPARE(page->property("training").value<QObject*>(), published(window, "trainingBackend"));
    QCOMPARE(page->property("status").value<QObject*>(), published(window, "shellStatus"));
    QVERIFY(page->property("active").toBool());
    rig.signInWithIntervalsIcu();
    QTRY_VERIFY_WITH_TIMEOUT(window.homeBackend()->loaded(), waitMs);
    QTRY_COMPARE_WITH_TIMEOUT(shownItems(page, QStringLiteral("postTile")).size(), 1, waitMs);
    QCOMPARE(shownItems(page, QStringLiteral("explorerTile")).size(), 1);

    const QList<QQuickItem*> hero = shownItems(page, QStringLiteral("heroRide"));
    QCOMPARE(hero.size(), 1);
    QVERIFY(QMetaObject::invokeMethod(hero.first(), "clicked"));
    QCOMPARE(root->property("normalPage").toInt(), 1);
    QCOMPARE(root->property("originPage").toInt(), 3);
    QCOMPARE(window.rideDetails()->rlv(), route);
}

QTEST_MAIN(MainWindowPagesTest)
#include "tst_mainwindowpages.moc"
