// A rider who marks a ride, signs out and signs in again, end to end through the built
// program's pages against the demo service: after the second sign-in each address is asked
// a few times at most while the rider looks at the ride, and the pages show the rider's marks
// and account again.

#include "tests/app/e2e/firstride.h"

#include "core/appstate/applicationstate.h"
#include "dadozarev/catalogue/videodetailsbackend.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "importer/ridemanager.h"
#include "services/velorinaccounthandler.h"
#include "tests/support/requestwatch.h"
#include "tests/support/tempenvironment.h"

#include <QElapsedTimer>
#include <QMap>
#include <QQmlContext>
#include <QTest>

using velorin::demo::DemoService;
using velorin::test::FirstRide;
using velorin::test::RiderScript;
using velorin::test::namedItem;
using velorin::test::shownItems;

namespace {

// The rider, signed in again, looks at the ride this long (the program's time goes on with it).
// It stays real time: the demo service is a process of its own, so requests that answer one
// another go as fast as the loopback carries them, hundreds a second, and only a real while
// shows whether they stop.
constexpr int lookingMs = 8000;

class SignInAgain : public FirstRide {
public:
    SignInAgain()
    {
        // The rider means the sign-out and closes any other box.
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            boxes.append(box.title);
            if (box.title == QCoreApplication::translate("PreferencesQmlWindow", "Sign Out"))
                return int(QMessageBox::Yes);
            return std::nullopt;
        });
    }

    // Where the demo service's log stood when the rider opened the sign-in's address again.
    qsizetype servedAtSecondSignIn = -1;
    // What the pages showed once the rider had looked: the ride's marks in its card and its
    // details, and the account pane's e-mail.
    bool cardMarked = false;
    bool detailsMarked = false;
    QString accountEmail;

protected:
    void addSteps(RiderScript& rider) override
    {
        addStartUp(rider);
        rider.then([this] {
            QQuickWindow* window = shell();
            QQuickItem* page = window ? window->findChild<QQuickItem*>(QStringLiteral("homePage")) : nullptr;
            if (!page || !page->isVisible() || mainWindow()->overlayHost().openCards() > 0)
                return false;
            see(QStringLiteral("home"), window);
            return clickRail("Rides");
        });
        // Demo Ride, looked for by name: its details, then the heart and the bell on its card.
        rider.then([this] {
            QQuickItem* page = catalogue();
            QQuickItem* search = page ? shownItems(page, QStringLiteral("searchField")).value(0) : nullptr;
            if (!search || shownItems(page, QStringLiteral("cardArea")).isEmpty())
                return false;
            see(QStringLiteral("catalogue"), shell());
            search->forceActiveFocus();
            search->setProperty("text", QStringLiteral("Demo Ride"));
            return QMetaObject::invokeMethod(search, "textEdited");
        });
        rider.then([this] {
            QQuickItem* card = demoRideCard();
            if (!card || !pictureShown(catalogue(), "thumbnail"))
                return false;
            see(QStringLiteral("catalogue-demo-ride"), shell());
            return click(namedItem(card, "cardArea"));
        });
        rider.then([this] {
            if (mainWindow()->detailsBackend()->rlv().id() != DemoService::rideId)
                return false;
            see(QStringLiteral("details"), shell());
            return press(namedItem(demoRideCard(), "favoriteToggle"));
        });
        rider.then([this] { return posted("favorite") && press(namedItem(demoRideCard(), "scheduledToggle")); });
        rider.then([this] {
            if (!posted("scheduled"))
                return false;
            see(QStringLiteral("marked"), shell());
            return clickRail("Settings");
        });
        // Settings, Account, Sign out, Yes; then Sign In, and the address opened by hand.
        rider.then([this] {
            QQuickItem* pane = accountPane();
            QQuickItem* signOut = pane ? namedItem(pane, "signOutButton") : nullptr;
            if (!signOut || !signOut->isVisible())
                return false;
            see(QStringLiteral("settings-account"), shell());
            return press(signOut);
        });
        rider.then([this] {
            QQuickItem* signIn = namedItem(accountPane(), "signInButton");
            if (account().isLoggedIn() || !signIn || !signIn->isVisible())
                return false;
            see(QStringLiteral("signed-out"), shell());
            return press(signIn, true);
        });
        rider.then([this] {
            QQuickItem* card = topCard("LoginDialog");
            if (!card)
                return false;
            see(QStringLiteral("sign-in-again"), shell());
            return press(namedItem(card, "google"));
        });
        rider.then([this] {
            QQuickItem* card = topCard("LoginDialog");
            QQuickItem* address = card ? namedItem(card, "signInAddress") : nullptr;
            if (!address || !address->isVisible() || address->property("text").toString().isEmpty())
                return false;
            servedAtSecondSignIn = served.size();
            m_browser.open(QUrl::fromEncoded(address->property("text").toString().toUtf8()));
            return true;
        });
        rider.then([this] {
            QQuickItem* card = topCard("LoginDialog");
            auto* login = card ? qobject_cast<velorin::dadozarev::LoginDialogBackend*>(
                                     qmlContext(card)->contextProperty(QStringLiteral("loginDialog")).value<QObject*>())
                               : nullptr;
            if (!login || !login->okButtonEnabled() || !account().isLoggedIn())
                return false;
            see(QStringLiteral("signed-in-again"), shell());
            moveClockLater(int(velorin::dadozarev::LoginDialogBackend::closeDelay.count()));
            return true;
        });
        rider.then([this] { return !topCard("LoginDialog") && clickRail("Rides"); });
        // Back on Demo Ride, the rider looks at it a while.
        rider.then([this] {
            QQuickItem* card = demoRideCard();
            if (!card || !click(namedItem(card, "cardArea")))
                return false;
            m_looking.start();
            m_lookedMs = 0;
            return true;
        });
        rider.then([this] {
            const qint64 looked = m_looking.elapsed();
            moveClock(int(looked - m_lookedMs));
            m_lookedMs = looked;
            if (looked < lookingMs)
                return false;
            QQuickItem* card = demoRideCard();
            const velorin::dadozarev::VideoDetailsBackend& details = *mainWindow()->detailsBackend();
            cardMarked = card && namedItem(card, "favoriteToggle")->property("on").toBool()
                && namedItem(card, "scheduledToggle")->property("on").toBool();
            detailsMarked = details.rlv().id() == DemoService::rideId && details.isFavorite() && details.isScheduled();
            see(QStringLiteral("details-again"), shell());
            return clickRail("Settings");
        });
        rider.then([this] {
            QQuickItem* pane = accountPane();
            if (!pane)
                return false;
            accountEmail = account().userProfile().savedUserProfile().email();
            see(QStringLiteral("settings-account-again"), shell());
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        });
    }

private:
    velorin::services::VelorinAccountHandler& account() const { return *m_state->accountHandler(); }

    // Demo Ride's card in the catalogue's list; none while the list does not show it.
    QQuickItem* demoRideCard() const
    {
        QQuickItem* page = catalogue();
        if (!page || !page->isVisible())
            return nullptr;
        for (QQuickItem* toggle : shownItems(page, QStringLiteral("favoriteToggle"))) {
            for (QQuickItem* up = toggle; up; up = up->parentItem()) {
                const QVariant ride = up->property("ride");
                if (ride.isValid())
                    return ride.value<RealLifeVideo>().id() == DemoService::rideId ? up : nullptr;
            }
        }
        return nullptr;
    }

    // The account pane of the settings page, once it is the one shown.
    QQuickItem* accountPane() const
    {
        QQuickItem* page = shell()->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
        if (!page || !page->isVisible())
            return nullptr;
        if (page->property("currentKey").toString() != QLatin1String("account")) {
            click(shownItems(page, QStringLiteral("paneEntry_account")).value(0));
            return nullptr;
        }
        QQuickItem* slot = shownItems(page, QStringLiteral("paneSlot_account")).value(0);
        return slot ? qobject_cast<QQuickItem*>(slot->property("item").value<QObject*>()) : nullptr;
    }

    // The service has taken the mark of that kind ("favorite", "scheduled").
    bool posted(const char* kind) const
    {
        return served.contains(QStringLiteral("POST /api/user/%1/save 200").arg(QLatin1String(kind)));
    }

    QElapsedTimer m_looking;
    qint64 m_lookedMs = 0;
};

} // namespace

class SignInAgainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { velorin::maingui::registerFonts(); }
    void aRiderWhoSignsInAgainIsLoadedOnce();
};

void SignInAgainTest::aRiderWhoSignsInAgainIsLoadedOnce()
{
    velorin::test::TempEnvironment environment;
    QVERIFY(environment.isValid());
    SignInAgain ride;
    QVERIFY(ride.isValid());
    velorin::test::RequestWatch requests(&ride.clock());

    QCOMPARE(ride.run([&requests](const QString& step, QQuickWindow*) { requests.setStep(step); }), 0);
    QVERIFY2(!ride.timedOut, qPrintable(QStringLiteral("stuck after: ") + ride.steps.join(QStringLiteral(", "))));
    QVERIFY(ride.boxes.contains(QStringLiteral("Sign Out")));

    // What the program asked of the service from the second sign-in on (the address opened),
    // each request by its method and path.
    QVERIFY(ride.servedAtSecondSignIn > 0);
    QMap<QString, int> asked;
    for (const QString& line : ride.served.mid(ride.servedAtSecondSignIn))
        ++asked[line.section(QLatin1Char(' '), 0, 1)];
    QStringList counts;
    int total = 0;
    for (auto request = asked.cbegin(); request != asked.cend(); ++request) {
        counts.append(QStringLiteral("%1: %2").arg(request.key()).arg(request.value()));
        total += request.value();
    }
    qInfo().noquote() << "after signing in again," << total << "requests in" << lookingMs / 1000
                      << "s and more:" << counts.join(QStringLiteral("; "));
    const int courses = asked.value(QStringLiteral("GET /api/customcourse/%1").arg(DemoService::rideId));
    const int checks = asked.value(QStringLiteral("GET /api/user/checkride/%1/%2").arg(DemoService::rideId)
                                       .arg(DemoService::riderId));
    QVERIFY2(courses >= 1 && courses <= 3, qPrintable(counts.join(QLatin1Char('\n'))));
    QVERIFY2(checks >= 1 && checks <= 3, qPrintable(counts.join(QLatin1Char('\n'))));
    for (auto request = asked.cbegin(); request != asked.cend(); ++request)
        QVERIFY2(request.value() <= 4, qPrintable(counts.join(QLatin1Char('\n'))));
    const velorin::test::RequestWatch::Busiest busiest = requests.busiest();
    qInfo().noquote() << "the busiest request:" << busiest.request << busiest.times << "times within 10 s, at"
                      << busiest.step;
    const QStringList storms = requests.storms();
    QVERIFY2(storms.isEmpty(), qPrintable(storms.join(QLatin1Char('\n'))));

    // The rider's again: the ride's heart and bell on its card and in its details, and the
    // account.
    QVERIFY(ride.cardMarked);
    QVERIFY(ride.detailsMarked);
    QCOMPARE(ride.accountEmail, QString::fromLatin1(DemoService::riderEmail));
}

QTEST_MAIN(SignInAgainTest)
#include "tst_signinagain.moc"
