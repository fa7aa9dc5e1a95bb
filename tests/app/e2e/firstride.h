#pragma once

// A newcomer's first ride through the built program in this process: the program's entry
// against the demo service on 127.0.0.1 (its Google stand-in included), and a rider who
// reads the real pages and presses their items, found by object name. The radios are the
// shared fakes, the media player the fake one on the manual clock that every rule of the
// program runs on. Each step is announced before the rider acts on it, so a caller can look
// at the window the rider sees (the end-to-end test checks, the screenshot tool pictures).

#include "app/mainwindow.h"
#include "app/programentry.h"
#include "app/runend.h"
#include "app/splashscreen.h"
#include "app/startupsequence.h"
#include "app/uiregistrations.h"
#include "core/appstate/applicationstate.h"
#include "core/databasemanager.h"
#include "core/errorreporting.h"
#include "core/messagedialogs.h"
#include "core/usersimulationsettings.h"
#include "core/velorinsettings.h"
#include "model/activitysummary.h"
#include "dadozarev/logindialogbackend.h"
#include "dadozarev/ridedetailsbackend.h"
#include "dadozarev/rideviewbackendfactory.h"
#include "dadozarev/saveridedialogbackend.h"
#include "dadozarev/shelloverlayhost.h"
#include "model/simulation.h"
#include "ride/quickvideowidget.h"
#include "ride/ridecontext.h"
#include "ride/run.h"
#include "services/googleoauthhandler.h"
#include "services/storage/activitydatabase.h"
#include "services/velorinapiclient.h"
#include "tests/support/dialogpages.h"
#include "tests/support/fakeantlibrary.h"
#include "tests/support/fakebluetooth.h"
#include "tests/support/fakeliveserver.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/manualclock.h"
#include "tests/support/riderscript.h"
#include "tools/demo-service/demoservice.h"
#include "video/videoplayer.h"

#include <QApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace velorin::test {

class FirstRide {
public:
    // What the rider sets up in the first-run wizard and its sensor dialog.
    static constexpr int fixedPowerWatts = 180;
    static constexpr double riderWeightKg = 70.0;
    static constexpr double bikeWeightKg = 9.0;
    static inline const QString configurationName = QStringLiteral("No trainer");
    // How long the rider rides once the ride has begun.
    static constexpr int rideSeconds = 60;
    // The time the manual clock moves per turn of the rider's script while riding.
    static constexpr int rideTickMs = 250;

    // Called at each step, before the rider acts, with the window the rider looks at.
    using StepSeen = std::function<void(const QString& step, QQuickWindow* window)>;

    // The key the demo service seals its control files with and the program opens them with.
    static QByteArray controlFileKey() { return QByteArray(32, '\x5a'); }

    FirstRide()
        : m_service(controlFileKey())
    {
        maingui::registerQuantitiesQmlType();
        maingui::registerUiSingletons();
        maingui::registerRideViewTypes();
        m_listening = m_service.listen() && m_live.listen();
        qputenv(network::VelorinApiClient::overrideVariable, m_service.baseUrl().toString().toUtf8());
        network::detail::resetApiBaseOverride();
        // A box that comes up is no step of the first ride: it is kept, and closed.
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            boxes.append(box.title);
            return std::nullopt;
        });
    }

    ~FirstRide()
    {
        MessageDialogs::setResponder({});
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
        util::DatabaseManager::removeConnection();
        util::detail::resetErrorPipeline();
    }

    bool isValid() const { return m_listening; }
    demo::DemoService& service() { return m_service; }

    // Runs the program from its command line to its end, the rider going the whole way:
    // terms, Google sign-in, wizard with a fixed-power configuration, catalogue, details,
    // start page, a minute of ride, end, save, and the upload arriving at the service. The
    // program's exit code; stepsDone and timedOut say how far the rider came.
    int run(StepSeen seen = {})
    {
        m_seen = std::move(seen);
        RiderScript rider;
        addSteps(rider);
        // A rider who got stuck ends the program, whose windows the script has closed.
        QTimer stuck;
        QObject::connect(&stuck, &QTimer::timeout, qApp, [&rider] {
            if (rider.timedOut())
                QCoreApplication::exit(-1);
        });
        stuck.start(100);
        const int result = maingui::doRun(
            *qApp, [this](bool staging) { return makeState(staging); }, m_clock,
            {QStringLiteral("velorinox"), QStringLiteral("--windowed")}, [this] { return mainWindowParts(); });
        maingui::finishRun();
        timedOut = rider.timedOut() || !rider.isDone();
        stepsDone = rider.stepsDone();
        return result;
    }

    // What the run left, read before the program ended.
    QStringList steps;
    QStringList boxes;
    bool timedOut = false;
    int stepsDone = 0;
    RealLifeVideo route;
    std::optional<ActivitySummary> storedRide;
    config::UserSimulationSettings simulationSettings;
    // The ride had begun when the rider's minute began.
    bool wasRiding = false;

private:
    std::unique_ptr<appstate::ApplicationState> makeState(bool staging)
    {
        appstate::ApplicationStateOptions options;
        services::SignInHandlerFactory handlers;
        handlers.google = [this](QObject* parent) -> services::GoogleSignInFlow* {
            const services::GoogleOAuthConfig config{m_service.authorizationUrl(), m_service.tokenUrl(),
                                                     QStringLiteral("127.0.0.1"), QStringLiteral("velorinox-demo"),
                                                     QString()};
            return new services::GoogleOAuthHandler(parent, config, m_browser.opener(), m_clock);
        };
        options.signInHandlers = handlers;
        options.liveEndpoint = m_live.url();
        options.releaseFeed = m_service.baseUrl().resolved(QUrl(QStringLiteral("/feed/appcast.xml")));
        options.apiKey = QStringLiteral("DemoKeyForTestOnly");
        options.clock = &m_clock;
        options.webRides.descriptionsArchiveUrl = m_service.baseUrl().resolved(QUrl(QStringLiteral("/desc_data.zip")));
        options.webRides.controlFileKey = controlFileKey();
        auto state = std::make_unique<appstate::ApplicationState>(staging, nullptr, options);
        m_state = state.get();
        return state;
    }

    maingui::MainWindowParts mainWindowParts()
    {
        maingui::MainWindowParts parts;
        parts.antLibrary = &m_ant;
        parts.bleFactory = &m_bluetooth;
        parts.bluetoothPermission = &m_permission;
        parts.clock = &m_clock;
        parts.networkInformation = []() -> QNetworkInformation* { return nullptr; };
        parts.openBrowser = [](const QUrl&) { return true; };
        parts.makeVideoWidget = [this](Run& run, model::ActivityMetrics& metrics, const RideStartModel& model,
                                       bool embeddedInShell) {
            // The ride's video as a file on disk: the fake player plays it on the manual clock.
            auto chooser = std::make_unique<FakeVideoUrlChooser>([](const FakeVideoUrlChooser::Request& request) {
                FakeVideoUrlChooser::Answer answer;
                answer.videoInformation = VideoInformation(
                    QUrl::fromLocalFile(QStringLiteral("/videos/ride-%1.mp4").arg(request.rlv.id())), QUrl(), 1,
                    QStringLiteral("demo"), 30.0, QStringLiteral("h264"), request.rlv.id() * 10, 30 * 3600, 4000,
                    1000000, 100, QByteArray(), false, 1280);
                return answer;
            });
            return new ride::QuickVideoWidget(m_state->rideServices(), m_backends, std::move(chooser),
                                              m_state->activityDatabase(), *run.actuators(), metrics, model,
                                              run.workoutPlayer(), embeddedInShell, nullptr, m_clock,
                                              [this](bool loop, QObject* parent) {
                                                  auto* media = new FakeMediaPlayer(m_clock);
                                                  m_players.append(media);
                                                  return new video::VideoPlayer(loop, parent, media, m_clock);
                                              });
        };
        return parts;
    }

    maingui::MainWindow* mainWindow() const
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* window = qobject_cast<maingui::MainWindow*>(widget))
                return window;
        }
        return nullptr;
    }

    QQuickWindow* shell() const
    {
        maingui::MainWindow* window = mainWindow();
        return window ? qobject_cast<QQuickWindow*>(window->shellRoot()) : nullptr;
    }

    // The card on top of the shell when it is the page of that name.
    QQuickItem* topCard(const char* page) const
    {
        maingui::MainWindow* window = mainWindow();
        QQuickItem* overlay = window ? window->overlayHost().overlay() : nullptr;
        if (!overlay || overlay->childItems().isEmpty())
            return nullptr;
        QQuickItem* card = overlay->childItems().constLast();
        return card->objectName() == QLatin1String(page) ? card : nullptr;
    }

    static QQuickView* windowWith(const char* contextName)
    {
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* view = qobject_cast<QQuickView*>(window);
            if (view && view->isVisible() && view->status() == QQuickView::Ready && view->rootObject()
                && view->rootContext()->contextProperty(QString::fromLatin1(contextName)).isValid())
                return view;
        }
        return nullptr;
    }

    void see(const QString& step, QQuickWindow* window)
    {
        steps.append(step);
        qInfo().noquote() << "first ride: at" << step;
        if (m_seen)
            m_seen(step, window);
    }

    // A button's click as the rider's: only an enabled one; later on the loop when asked, for
    // a click that opens a window with a loop of its own.
    static bool press(QQuickItem* button, bool later = false)
    {
        if (!button || !button->isVisible() || !button->isEnabled())
            return false;
        return QMetaObject::invokeMethod(button, "clicked", later ? Qt::QueuedConnection : Qt::DirectConnection);
    }

    // A click of the mouse in the middle of the item.
    static bool click(QQuickItem* item)
    {
        if (!item || !item->isVisible() || !item->window())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        return true;
    }

    // A menu entry of the ride screen, chosen (later on the loop: the end of a ride opens
    // the end-of-ride window).
    bool chooseRideMenu(const char* entry)
    {
        QQuickWindow* window = shell();
        QObject* item = window ? window->findChild<QObject*>(QLatin1String(entry)) : nullptr;
        return item && QMetaObject::invokeMethod(item, "triggered", Qt::QueuedConnection);
    }

    model::Simulation* simulation() const
    {
        maingui::MainWindow* window = mainWindow();
        ride::RideContext* context = window ? window->rideContext() : nullptr;
        return context && context->run() ? context->run()->simulation() : nullptr;
    }

    void moveClock(int ms) { m_clock.advanceMs(ms); }
    // For a moment whose rules open windows with loops of their own (the main window and its
    // wizard, the end of a save): from the loop, not from inside the rider's step.
    void moveClockLater(int ms)
    {
        QMetaObject::invokeMethod(qApp, [this, ms] { moveClock(ms); }, Qt::QueuedConnection);
    }

    void addSteps(RiderScript& rider)
    {
        // The terms: agreed to, then OK.
        rider.then([this] {
            QQuickView* view = windowWith("tac");
            if (!view)
                return false;
            see(QStringLiteral("terms"), view);
            QQuickItem* agree = namedItem(view->rootObject(), "agree");
            agree->setProperty("checked", true);
            QMetaObject::invokeMethod(agree, "toggled");
            return press(namedItem(view->rootObject(), "ok"));
        });
        // Sign-in with Google: the browser agrees at the service's consent page.
        rider.then([this] {
            QQuickView* view = windowWith("loginDialog");
            if (!view)
                return false;
            see(QStringLiteral("sign-in"), view);
            return press(namedItem(view->rootObject(), "google"));
        });
        rider.then([this] {
            QQuickView* view = windowWith("loginDialog");
            auto* login = contextObject<dadozarev::LoginDialogBackend>(view, "loginDialog");
            if (!login || !login->okButtonEnabled())
                return false;
            see(QStringLiteral("signed-in"), view);
            moveClockLater(int(dadozarev::LoginDialogBackend::closeDelay.count()));
            return true;
        });
        // The account check and the catalogue, then the splash's last moment.
        rider.then([this] {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                auto* view = qobject_cast<QQuickView*>(window);
                auto* splash = view && view->rootContext()
                    ? qobject_cast<maingui::SplashScreen*>(
                          view->rootContext()->contextProperty(QStringLiteral("splash")).value<QObject*>())
                    : nullptr;
                if (splash && splash->message() == QLatin1String("Startup OK")) {
                    see(QStringLiteral("start-up"), view);
                    moveClockLater(int(maingui::StartupSequence::readyDelay.count()));
                    return true;
                }
            }
            return false;
        });
        // The first-run wizard over the shell: welcome, then the rider's weights.
        rider.then([this] {
            QQuickItem* wizard = topCard("FirstRunWizard");
            if (!wizard || !shell() || !shell()->isExposed())
                return false;
            see(QStringLiteral("wizard-welcome"), shell());
            return press(namedItem(wizard, "nextButton"));
        });
        rider.then([this] {
            QQuickItem* wizard = topCard("FirstRunWizard");
            if (!wizard || wizard->property("currentPage").toInt() != 1)
                return false;
            // The weight fields count tenths of the unit.
            setSpinBox(namedItem(wizard, "riderWeightSb"), riderWeightKg * 10);
            setSpinBox(namedItem(wizard, "bikeWeightSb"), bikeWeightKg * 10);
            see(QStringLiteral("wizard-profile"), shell());
            return press(namedItem(wizard, "nextButton"));
        });
        // Sensors: no trainer, no power meter; a configuration with a fixed power.
        rider.then([this] {
            QQuickItem* wizard = topCard("FirstRunWizard");
            if (!wizard || wizard->property("currentPage").toInt() != 2)
                return false;
            see(QStringLiteral("wizard-sensors"), shell());
            return press(namedItem(wizard, "configureSensorsButton"), true);
        });
        rider.then([this] {
            QQuickItem* dialog = topCard("AddSensorConfigDialog");
            if (!dialog)
                return false;
            QQuickItem* fixed = namedItem(dialog, "fixedRadio");
            if (!fixed->isVisible())
                return false;
            if (!fixed->property("checked").toBool()) {
                fixed->setProperty("checked", true);
                QMetaObject::invokeMethod(fixed, "toggled");
            }
            QQuickItem* watts = namedItem(dialog, "fixedPowerSb");
            watts->setProperty("value", fixedPowerWatts);
            QMetaObject::invokeMethod(watts, "valueModified");
            QQuickItem* name = namedItem(dialog, "nameField");
            name->setProperty("text", configurationName);
            QMetaObject::invokeMethod(name, "textEdited");
            see(QStringLiteral("sensor-configuration"), shell());
            return press(namedItem(dialog, "saveButton"));
        });
        // The rest of the wizard as it comes, to Finish.
        rider.then([this] {
            QQuickItem* wizard = topCard("FirstRunWizard");
            if (!wizard)
                return false;
            const int page = wizard->property("currentPage").toInt();
            const int last = wizard->property("pageCount").toInt() - 1;
            if (page == m_wizardPageSeen)
                return false;
            if (page == 2)
                see(QStringLiteral("wizard-sensors-set-up"), shell());
            else if (page == last)
                see(QStringLiteral("wizard-done"), shell());
            if (!press(namedItem(wizard, "nextButton")))
                return false;
            m_wizardPageSeen = page;
            return page == last;
        });
        // The shell, to the catalogue through the rail.
        rider.then([this] {
            QQuickWindow* window = shell();
            maingui::MainWindow* main = mainWindow();
            if (!window || main->overlayHost().openCards() > 0)
                return false;
            see(QStringLiteral("shell"), window);
            const QString rides = QCoreApplication::translate("MainWindowShell", "Rides");
            for (QQuickItem* entry : shownItems(window->contentItem(), QStringLiteral("railEntry"))) {
                if (entry->property("toolTipText").toString() == rides)
                    return click(entry);
            }
            return false;
        });
        rider.then([this] {
            QQuickWindow* window = shell();
            QQuickItem* page = window->findChild<QQuickItem*>(QStringLiteral("catalogPage"));
            if (!page || !page->isVisible())
                return false;
            const QList<QQuickItem*> cards = shownItems(page, QStringLiteral("cardArea"));
            if (cards.isEmpty() || cards.first()->height() <= 0 || !pictureShown(page, "thumbnail"))
                return false;
            see(QStringLiteral("catalogue"), window);
            return click(cards.first());
        });
        rider.then([this] {
            QQuickWindow* window = shell();
            QQuickItem* details = window->findChild<QQuickItem*>(QStringLiteral("videoDetails"));
            QQuickItem* select = details ? namedItem(details, "selectRideButton") : nullptr;
            if (!select || !select->isVisible() || !select->isEnabled() || !pictureShown(details, "heroImage"))
                return false;
            see(QStringLiteral("details"), window);
            return press(select);
        });
        rider.then([this] {
            QQuickWindow* window = shell();
            QQuickItem* page = window->findChild<QQuickItem*>(QStringLiteral("rideDetails"));
            QQuickItem* start = page ? namedItem(page, "startButton") : nullptr;
            if (!start || !page->isVisible() || !start->isEnabled())
                return false;
            route = mainWindow()->rideDetails()->rlv();
            see(QStringLiteral("ride-start"), window);
            return press(start, true);
        });
        // The ride view's video comes up as the media back end opens and buffers it.
        rider.then([this] {
            if (!simulation() || m_players.isEmpty() || !m_players.last() || m_players.last()->source().isEmpty())
                return false;
            FakeMediaPlayer* media = m_players.last();
            media->setDuration(3600 * 1000);
            media->setMediaStatus(QMediaPlayer::LoadedMedia);
            media->setBufferProgress(1.0f, false);
            media->setMediaStatus(QMediaPlayer::BufferedMedia);
            return true;
        });
        // The fixed power pedals on its own: the warm-up begins; the rider ends it from the
        // ride screen's menu, and the ride begins with the next stroke.
        rider.then([this] {
            model::Simulation* ride = simulation();
            if (!ride)
                return false;
            // A rider without a warm-up rides at once.
            if (ride->simulationState() == model::SimulationState::RIDING)
                return true;
            if (ride->simulationState() != model::SimulationState::WARMING_UP) {
                moveClock(rideTickMs);
                return false;
            }
            see(QStringLiteral("warm-up"), shell());
            return chooseRideMenu("menuMarkLap");
        });
        rider.then([this] {
            model::Simulation* ride = simulation();
            if (!ride)
                return false;
            if (ride->simulationState() != model::SimulationState::RIDING) {
                moveClock(rideTickMs);
                return false;
            }
            wasRiding = true;
            return true;
        });
        rider.then([this] {
            if (!simulation())
                return false;
            moveClock(rideTickMs);
            m_riddenMs += rideTickMs;
            // The decoder's pictures, as the fake player makes them.
            if (!m_players.isEmpty() && m_players.last())
                m_players.last()->deliverFrame();
            if (m_riddenMs == rideSeconds * 1000 / 2)
                see(QStringLiteral("riding"), shell());
            return m_riddenMs >= rideSeconds * 1000;
        });
        rider.then([this] { return chooseRideMenu("menuStopRide"); });
        // The end-of-ride window, then the save window to its end.
        rider.then([this] {
            // The windows are found by their titles, in the language the program speaks.
            QQuickView* view = openQuickWindow(QObject::tr("End Ride?"));
            QQuickItem* save = view && view->rootObject() ? namedItem(view->rootObject(), "saveRide") : nullptr;
            if (!save || !save->isEnabled())
                return false;
            see(QStringLiteral("end-of-ride"), view);
            return press(save, true);
        });
        rider.then([this] {
            QQuickView* view = openQuickWindow(QObject::tr("Saving Activity"));
            auto* save = contextObject<dadozarev::SaveRideDialogBackend>(view, "srd");
            const QString saved
                = QCoreApplication::translate("SaveRideDialogBackend", "Ride has been saved successfully");
            if (!save || save->message() != saved)
                return false;
            see(QStringLiteral("saved"), view);
            // The window closes a moment after its success.
            moveClockLater(1000);
            return true;
        });
        // Back in the shell: the service has the ride, the program knows it as uploaded.
        rider.then([this] {
            if (openQuickWindow(QObject::tr("Saving Activity")) || !mainWindow() || mainWindow()->rideContext())
                return false;
            const std::vector<ActivitySummary> stored = m_state->activityDatabase()->findActivitySummariesForRide(route);
            const bool uploaded = !m_service.uploads().isEmpty() && !m_service.uploads().constLast().fit.isEmpty();
            if (stored.empty() || !uploaded || !stored.front().isUploaded())
                return false;
            storedRide = stored.front();
            simulationSettings = m_state->userSimulationSettings();
            see(QStringLiteral("after-the-ride"), shell());
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        });
    }

    // The first shown picture of that name has come (its download is the program's own, on
    // the network, so the rider waits for it as a person would).
    static bool pictureShown(QQuickItem* under, const char* name)
    {
        constexpr int ready = 1;   // Image.Ready
        const QList<QQuickItem*> pictures = shownItems(under, QString::fromLatin1(name));
        return !pictures.isEmpty() && pictures.first()->property("status").toInt() == ready;
    }

    static void setSpinBox(QQuickItem* box, double value)
    {
        box->setProperty("value", value);
        QMetaObject::invokeMethod(box, "valueModified");
    }

    ManualClock m_clock;
    demo::DemoService m_service;
    bool m_listening = false;
    FakeLiveServer m_live;
    ScriptedBrowser m_browser;
    FakeAntLibrary m_ant;
    FakeBluetooth m_bluetooth{m_clock};
    FakeBluetoothPermission m_permission;
    dadozarev::RideViewBackendFactory m_backends;
    QList<QPointer<FakeMediaPlayer>> m_players;
    appstate::ApplicationState* m_state = nullptr;
    StepSeen m_seen;
    int m_riddenMs = 0;
    int m_wizardPageSeen = -1;
};

} // namespace velorin::test
