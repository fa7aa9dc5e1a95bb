#pragma once

// What a main window stands on in a test: a private home, the program's services on fake
// web and live servers on 127.0.0.1, a manual clock, a scripted ANT+ stick, a fake
// Bluetooth radio, and a responder that answers every message box and keeps what it saw.

#include "app/mainwindow.h"
#include "app/uiregistrations.h"
#include "core/appstate/applicationstate.h"
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "core/messagedialogs.h"
#include "core/velorinsettings.h"
#include "dadozarev/settings/accountpanebackend.h"
#include "dadozarev/settingshost/preferencesqmlwindow.h"
#include "services/upload/uploadmanager.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "services/velorinapiclient.h"
#include "tests/support/accountfixture.h"
#include "tests/support/dialogpages.h"
#include "tests/support/fakeantlibrary.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/shownitems.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace velorin::test {

class MainWindowRig {
public:
    // Where the fake API server takes intervals.icu's uploads.
    static constexpr char intervalsIcuUploads[] = "/intervals/api/v1/athlete/0/activities";

    MainWindowRig()
    {
        // As the program's entry does: the pages and the message boxes read the UI module's
        // singletons, its quantities (the ride screen's dial bar) and its ride view's types.
        maingui::registerQuantitiesQmlType();
        maingui::registerUiSingletons();
        maingui::registerRideViewTypes();
        api.listen();
        live.listen();
        qputenv(network::VelorinApiClient::overrideVariable, api.url(QStringLiteral("/")).toString().toUtf8());
        network::detail::resetApiBaseOverride();
        // Everything the services ask for on their own gets a plain "not found".
        api.setFallback([](const HttpRequestRecord&) { return HttpReply::withStatus(404); });
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            boxes.append(box);
            return answer ? answer(box) : std::nullopt;
        });
    }

    ~MainWindowRig()
    {
        endProgram();
        MessageDialogs::setResponder({});
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
    }

    // The window and the services go as they go when the program ends; the home stays, so
    // a test can start the program again on what this run left.
    void endProgram()
    {
        closeWindow();
        state.reset();
        // One database connection per run in the program.
        util::DatabaseManager::removeConnection();
        util::detail::resetErrorPipeline();
    }

    // The services' links, all to the rig's servers and clock.
    appstate::ApplicationStateOptions stateOptions()
    {
        appstate::ApplicationStateOptions options;
        options.signInHandlers = services::SignInHandlerFactory {};
        options.liveEndpoint = live.url();
        options.releaseFeed = api.url(QStringLiteral("/feed/appcast.xml"));
        options.apiKey = QString::fromLatin1(AccountFixture::apiKey);
        options.clock = &clock;
        options.intervalsIcuBaseUrl = api.url(QStringLiteral("/intervals/api/v1")).toString();
        return options;
    }

    appstate::ApplicationState& buildState() { return buildState(stateOptions()); }

    // The rider has been through the first-run wizard, whose card would otherwise wait over
    // the shell, unless the test is about the first start (firstStart).
    appstate::ApplicationState& buildState(const appstate::ApplicationStateOptions& options)
    {
        state = std::make_unique<appstate::ApplicationState>(false, nullptr, options);
        if (!firstStart)
            state->settings()->setOnboardingCompleted(true);
        return *state;
    }

    // A rider signed in with intervals.icu connected, as the account check leaves them.
    void signInWithIntervalsIcu()
    {
        const services::FullUserProfile profile(
            services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, false),
            services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-7"), {}, {}, {})
                .withIntervalsIcuApiKey(QStringLiteral("intervals-key")));
        state->accountHandler()->replaceUserProfile(profile);
        emit state->accountHandler()->userLoginCompleted(profile);
    }

    // A rider signed in as a completed sign-in leaves them: the account with its token and the
    // saved part, announced to the program.
    void signIn(const services::FullUserProfile& profile)
    {
        state->accountHandler()->replaceUserProfile(profile);
        emit state->accountHandler()->userLoginCompleted(state->accountHandler()->userProfile());
    }

    // The rider signs out as Settings, Account, Sign out does, answering its question Yes;
    // false when nobody was signed out.
    bool signOutThroughSettings()
    {
        dadozarev::PreferencesQmlWindow* host = window ? window->settingsHost() : nullptr;
        if (!host || !host->accountPane() || !state->accountHandler()->isLoggedIn())
            return false;
        const auto before = std::exchange(answer, [](const MessageDialogs::OpenBox&) -> std::optional<int> {
            return int(QMessageBox::Yes);
        });
        host->accountPane()->requestSignOut();
        answer = before;
        return !state->accountHandler()->isLoggedIn();
    }

    // What may hold a rider's data: every object the main window owns (the shell's page
    // backends, the settings host and its panes, their models) but the shell's engine and what
    // it made, and the program's services.
    QList<QObject*> programObjects() const
    {
        QList<QObject*> objects;
        const auto add = [&objects](QObject* owner, QObject* skipped) {
            const QList<QObject*> children = owner->findChildren<QObject*>();
            for (QObject* child : children) {
                bool insideSkipped = false;
                for (QObject* up = child; up && up != owner; up = up->parent())
                    insideSkipped = insideSkipped || up == skipped;
                if (!insideSkipped)
                    objects.append(child);
            }
        };
        if (window)
            add(window.get(), window->engine());
        if (state)
            add(state.get(), nullptr);
        return objects;
    }

    // The program's next start on the same home: a new state whose rider signs in again,
    // which starts the retries of unfinished uploads; true once they have ended.
    bool startAgain()
    {
        endProgram();
        buildState();
        signInWithIntervalsIcu();
        return QTest::qWaitFor([&] { return !state->uploadManager()->recoveryActive(); }, 10000);
    }

    // Runs the event loop until the application quits; the exit code, or -1 when no quit
    // came within the bound.
    static int runUntilQuit(int boundMs = 10000)
    {
        QTimer fallback;
        fallback.setSingleShot(true);
        QObject::connect(&fallback, &QTimer::timeout, qApp, [] { QCoreApplication::exit(-1); });
        fallback.start(boundMs);
        return QCoreApplication::exec();
    }

    // The fakes of the rig, with no reachability object unless the test gives one.
    maingui::MainWindowParts parts()
    {
        maingui::MainWindowParts made;
        made.antLibrary = &ant;
        made.bleFactory = &bluetooth;
        made.bluetoothPermission = &permission;
        made.clock = &clock;
        made.networkInformation = []() -> QNetworkInformation* { return nullptr; };
        return made;
    }

    maingui::MainWindow& openWindow(bool windowed = false)
    {
        return openWindow(windowed, parts());
    }

    maingui::MainWindow& openWindow(bool windowed, maingui::MainWindowParts madeParts)
    {
        if (!state)
            buildState();
        window = std::make_unique<maingui::MainWindow>(*state, nullptr, windowed, std::move(madeParts));
        return *window;
    }

    void closeWindow() { window.reset(); }

    QObject* root() const { return window ? window->shellRoot() : nullptr; }
    VelorinSettings& settings() const { return *state->settings(); }

    QStringList boxTitles() const
    {
        QStringList titles;
        for (const MessageDialogs::OpenBox& box : boxes)
            titles.append(box.title);
        return titles;
    }

    TempEnvironment environment;
    // The home is a first start's: onboarding not completed.
    bool firstStart = false;
    FakeHttpServer api;
    FakeLiveServer live;
    ManualClock clock;
    FakeAntLibrary ant;
    FakeBluetooth bluetooth { clock };
    FakeBluetoothPermission permission;
    // Answers each box; unset or nothing: the box is closed as its window's close control does.
    std::function<std::optional<int>(const MessageDialogs::OpenBox&)> answer;
    QList<MessageDialogs::OpenBox> boxes;
    std::unique_ptr<appstate::ApplicationState> state;
    std::unique_ptr<maingui::MainWindow> window;
};

} // namespace velorin::test
