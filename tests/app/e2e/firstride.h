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
#include "core/webendpoints.h"
#include "dadozarev/endofride/saveridedialogbackend.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/onboarding/logindialogbackend.h"
#include "dadozarev/pictures/flagprovider.h"
#include "dadozarev/ridescreen/rideviewbackendfactory.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "dadozarev/shell/shelloverlayhost.h"
#include "model/activitysummary.h"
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
#include <QClipboard>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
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
    // What the rider looks for in the catalogue, and the order they put it in.
    static inline const QString catalogueFilter = QStringLiteral("e");
    static inline const QString catalogueSort = QStringLiteral("Rating");
    // How long the rider rides once the ride has begun.
    static constexpr int rideSeconds = 60;
    // The time the manual clock moves per turn of the rider's script while riding.
    static constexpr int rideTickMs = 250;

    // Called at each step, before the rider acts, with the window the rider looks at.
    using StepSeen = std::function<void(const QString& step, QQuickWindow* window)>;

    // The key the demo service seals its control files with and the program opens them with.
    static QByteArray controlFileKey() { return QByteArray(32, '\x5a'); }

    // How the program's window starts: windowed (its command line's --windowed), or maximized
    // on the screen as a rider's plain start has it.
    enum class Start { Windowed, Maximized };

    explicit FirstRide(Start start = Start::Windowed)
        : m_service(controlFileKey())
        , m_start(start)
    {
        // The newcomer's machine: a plain display with no web browser to start, no Bluetooth
        // adapter and no ANT+ stick.
        m_browser.setStarts(false);
        m_bluetooth.setAdapters({});
        m_ant.unplug();
        maingui::registerQuantitiesQmlType();
        maingui::registerUiSingletons();
        maingui::registerRideViewTypes();
        m_listening = m_service.listen() && m_live.listen();
        QObject::connect(&m_service, &demo::DemoService::requestServed, &m_service,
                         [this](const QString& line) { served.append(line); });
        // The flags come from the static host, which a demo build names the demo service.
        util::detail::resetFlagProvider(util::FlagProvider::defaultDiskCacheFolder(), m_service.baseUrl(), m_clock);
        qputenv(network::VelorinApiClient::overrideVariable, m_service.baseUrl().toString().toUtf8());
        network::detail::resetApiBaseOverride();
        // A box is kept and looked at; the rider keeps the ride they were asked to discard, and
        // closes any other box.
        MessageDialogs::setResponder([this](const MessageDialogs::OpenBox& box) -> std::optional<int> {
            boxes.append(box.title);
            auto* window = qobject_cast<QQuickWindow*>(box.window);
            see(QStringLiteral("message-box"), window ? window : shell());
            if (box.title == reallyDiscard())
                return int(QMessageBox::Cancel);
            return std::nullopt;
        });
    }

    virtual ~FirstRide()
    {
        util::detail::resetFlagProvider({}, {}, util::time::systemClock());
        MessageDialogs::setResponder({});
        qunsetenv(network::VelorinApiClient::overrideVariable);
        network::detail::resetApiBaseOverride();
        util::DatabaseManager::removeConnection();
        util::detail::resetErrorPipeline();
    }

    bool isValid() const { return m_listening; }
    // The program's own window (the shell), once it is up; the dialogs belong to it.
    QQuickWindow* programWindow() const { return shell(); }
    demo::DemoService& service() { return m_service; }

    // Runs the program from its command line to its end, the rider going the whole way:
    // terms, Google sign-in, wizard with a fixed-power configuration, catalogue, details,
    // start page, a minute of ride, end, save, and the upload arriving at the service; then a
    // look at the other pages: Challenges and a challenge, Training's three tabs and every
    // settings pane. The program's exit code; stepsDone and timedOut say how far the rider came.
    int run(StepSeen seen = {})
    {
        m_seen = std::move(seen);
        // What reads the current clock (the ride's measures, the map's tiles) keeps the
        // rider's time too.
        const util::time::ClockOverride ridersTime(m_clock);
        RiderScript rider;
        addSteps(rider);
        // A rider who got stuck ends the program, whose windows the script has closed.
        QTimer stuck;
        QObject::connect(&stuck, &QTimer::timeout, qApp, [&rider] {
            if (rider.timedOut())
                QCoreApplication::exit(-1);
        });
        stuck.start(100);
        QStringList commandLine{QStringLiteral("velorinox")};
        if (m_start == Start::Windowed)
            commandLine.append(QStringLiteral("--windowed"));
        const int result = maingui::doRun(
            *qApp, [this](bool staging) { return makeState(staging); }, m_clock, commandLine,
            [this] { return mainWindowParts(); });
        maingui::finishRun();
        timedOut = rider.timedOut() || !rider.isDone();
        stepsDone = rider.stepsDone();
        return result;
    }

    // The program's time, which the rider's script moves.
    const util::time::Clock& clock() const { return m_clock; }

    // What the run left, read before the program ended.
    QStringList steps;
    // The demo service's log: every request it answered, with the answer's status.
    QStringList served;
    QStringList boxes;
    // What the sign-in showed to open by hand, and what the copy button put on the clipboard.
    QString signInAddress;
    QString copiedAddress;
    // The sensor dialog's word on the radios.
    QString noRadioText;
    // The end-of-ride window's file line and its note of what the files keep.
    QString endOfRideFiles;
    QString endOfRideNote;
    // The shell's notice after the save, and the home page's newest recent ride: its name,
    // its Rings and its link to the ride's page on the website.
    QString savedNotice;
    QString recentRideName;
    QString recentRideRings;
    bool recentRideOnTheWebsite = false;
    // Every address the program handed to the desktop's browser, in order.
    QList<QUrl> openedLinks;
    bool timedOut = false;
    int stepsDone = 0;
    RealLifeVideo route;
    std::optional<ActivitySummary> storedRide;
    config::UserSimulationSettings simulationSettings;
    // The ride had begun when the rider's minute began.
    bool wasRiding = false;
    // Before the ride, the program asked the paused video for the picture to show.
    bool firstPictureAsked = false;

protected:
    // What the rider sets up in the sensor dialog of the wizard, once it offers it: true then,
    // and the dialog is seen and saved. The newcomer has no radio and rides with a fixed power.
    virtual bool chooseSensors(QQuickItem& dialog)
    {
        QQuickItem* fixed = namedItem(&dialog, "fixedRadio");
        if (!fixed->isVisible())
            return false;
        noRadioText = namedItem(&dialog, "noRadioText")->property("text").toString();
        if (!fixed->property("checked").toBool()) {
            fixed->setProperty("checked", true);
            QMetaObject::invokeMethod(fixed, "toggled");
        }
        QQuickItem* watts = namedItem(&dialog, "fixedPowerSb");
        watts->setProperty("value", fixedPowerWatts);
        QMetaObject::invokeMethod(watts, "valueModified");
        nameConfiguration(dialog, configurationName);
        return true;
    }

    static void nameConfiguration(QQuickItem& dialog, const QString& configuration)
    {
        QQuickItem* name = namedItem(&dialog, "nameField");
        name->setProperty("text", configuration);
        QMetaObject::invokeMethod(name, "textEdited");
    }

    // The service the program talks to, and its Google sign-in: the demo service in this
    // process, unless a walk runs one of its own.
    virtual QUrl serviceUrl() const { return m_service.baseUrl(); }
    virtual QUrl authorizationUrl() const { return m_service.authorizationUrl(); }
    virtual QUrl tokenUrl() const { return m_service.tokenUrl(); }

    std::unique_ptr<appstate::ApplicationState> makeState(bool staging)
    {
        appstate::ApplicationStateOptions options;
        services::SignInHandlerFactory handlers;
        handlers.google = [this](QObject* parent) -> services::GoogleSignInFlow* {
            const services::GoogleOAuthConfig config{authorizationUrl(), tokenUrl(),
                                                     QStringLiteral("127.0.0.1"), QStringLiteral("velorinox-demo"),
                                                     QString()};
            return new services::GoogleOAuthHandler(parent, config, m_browser.opener(), m_clock);
        };
        options.signInHandlers = handlers;
        options.liveEndpoint = m_live.url();
        options.releaseFeed = serviceUrl().resolved(QUrl(QString::fromLatin1(network::updateFeedPath)));
        options.apiKey = QStringLiteral("DemoKeyForTestOnly");
        options.clock = &m_clock;
        options.webRides.descriptionsArchiveUrl = serviceUrl().resolved(QUrl(QStringLiteral("/desc_data.zip")));
        options.webRides.controlFileKey = controlFileKey();
        auto state = std::make_unique<appstate::ApplicationState>(staging, nullptr, options);
        m_state = state.get();
        return state;
    }

    maingui::MainWindowParts mainWindowParts()
    {
        maingui::MainWindowParts parts;
        parts.antLibrary = &m_ant;
        parts.antNetworkKey = m_antNetworkKey;
        parts.bleFactory = &m_bluetooth;
        parts.bluetoothPermission = &m_permission;
        parts.clock = &m_clock;
        parts.networkInformation = []() -> QNetworkInformation* { return nullptr; };
        parts.openBrowser = [this](const QUrl& link) {
            openedLinks.append(link);
            return true;
        };
        // The maps' tiles are the demo service's, as in the demo build.
        parts.mapTileHost = serviceUrl();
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

    // One tick of the ride, the decoder's picture with it as the fake player makes them.
    void rideOn()
    {
        moveClock(rideTickMs);
        m_riddenMs += rideTickMs;
        if (!m_players.isEmpty() && m_players.last())
            m_players.last()->deliverFrame();
    }

    // A key the rider presses on the ride screen.
    void pressKey(Qt::Key key) const
    {
        if (QQuickWindow* window = shell())
            QTest::keyClick(window, key);
    }

    // The tour of the ride screen: every view a key reaches, one stop after another. Each stop
    // names the keys that lead to it from the stop before, and is pictured with the shortcut
    // keys shown (H), which the next H puts away at once: the five views over the video (V); the
    // four that dock (O, which does nothing in "onlyVideo"); the profile's other modes (P); the
    // map on, in each of its sizes (M, Z); the ranking put away and asked for again (R, R),
    // which on this ride alone brings its banner, last, as the banner stays while the clock
    // stands still. Each key is pressed again where the stops after it need what it changed, so
    // the ride goes on as it was.
    struct TourStop {
        QList<Qt::Key> keys;
    };

    static QList<TourStop> rideScreenTour()
    {
        using K = Qt::Key;
        return {{{}},
                {{K::Key_V}},
                {{K::Key_V}},
                {{K::Key_V}},
                {{K::Key_V}},
                {{K::Key_V, K::Key_O}},
                {{K::Key_V}},
                {{K::Key_V}},
                {{K::Key_V}},
                {{K::Key_V, K::Key_V, K::Key_O, K::Key_P}},
                {{K::Key_P}},
                {{K::Key_P, K::Key_M}},
                {{K::Key_Z}},
                {{K::Key_Z}},
                {{K::Key_Z, K::Key_M, K::Key_R, K::Key_R}}};
    }

    // What a stop shows, named from the screen itself: so the names tell what each key did.
    static QString stopName(const TourStop& stop, QQuickItem& page, QQuickItem& frame)
    {
        QObject* control = page.property("guiControl").value<QObject*>();
        const QString view = frame.property("state").toString();
        switch (stop.keys.isEmpty() ? Qt::Key_V : stop.keys.constLast()) {
        case Qt::Key_R:
            return QStringLiteral("ride-ranking");
        case Qt::Key_M:
            return QStringLiteral("ride-map-") + control->property("mapModeVal").toString();
        case Qt::Key_Z:
            return QStringLiteral("ride-map-") + control->property("mapSizeVal").toString();
        case Qt::Key_P: {
            QQuickItem* modes = page.findChild<QQuickItem*>(QStringLiteral("profileRow"));
            return QStringLiteral("ride-profile-") + (modes ? modes->property("state").toString() : QString());
        }
        default:
            return (control->property("showTransparentProfile").toBool() ? QStringLiteral("ride-view-")
                                                                          : QStringLiteral("ride-docked-"))
                + view;
        }
    }

    // Nothing on the ride screen is still on its way: no message fading in or out (the panels
    // fade on the animation timer) and no map tile loading. A message item's panel settles at
    // half while it holds a text, else at none; the message in the middle at the opacity its
    // controller asks for (none, full, or half once a message that stays has had its time).
    static bool rideScreenSettled(QQuickItem& page)
    {
        for (QQuickItem* message : page.findChildren<QQuickItem*>(QStringLiteral("messageRectangle"))) {
            const QQuickItem* holder = message->parentItem();
            const QVariant text = holder ? holder->property("messageText") : QVariant();
            const auto* control = message->property("guiControl").value<QObject*>();
            const double settled = text.isValid() ? (text.toString().isEmpty() ? 0.0 : 0.5)
                : control                         ? control->property("messageOpacity").toDouble()
                                                  : 0.0;
            if (message->opacity() != settled)
                return false;
        }
        const QList<dadozarev::TileMapItem*> maps = page.findChildren<dadozarev::TileMapItem*>();
        return std::none_of(maps.begin(), maps.end(), [](const dadozarev::TileMapItem* map) {
            return map->isVisible() && map->isLoading();
        });
    }

    // One step of the tour a turn; done after its last stop.
    bool tourTheRideScreen()
    {
        QQuickWindow* window = shell();
        QQuickItem* page = window ? window->findChild<QQuickItem*>(QStringLiteral("rideGuiMain")) : nullptr;
        QQuickItem* frame = page ? page->findChild<QQuickItem*>(QStringLiteral("contentRect")) : nullptr;
        QQuickItem* help = page ? page->findChild<QQuickItem*>(QStringLiteral("helpMessageRect")) : nullptr;
        if (!frame || !help)
            return false;
        static const QList<TourStop> tour = rideScreenTour();
        if (m_tourStop >= tour.size())
            return true;
        if (!m_framesCounted) {
            QObject::connect(window, &QQuickWindow::frameSwapped, &m_service, [this] { ++m_framesShown; });
            m_framesCounted = true;
        }
        const TourStop& stop = tour[m_tourStop];
        switch (m_tourStep) {
        case TourStep::Keys:
            for (Qt::Key key : stop.keys)
                pressKey(key);
            pressKey(Qt::Key_H);
            m_framesAtKeys = m_framesShown;
            m_tourStep = TourStep::Shortcuts;
            return false;
        case TourStep::Shortcuts:
            // A frame drawn since the keys: what they changed is laid out, and the map has asked
            // for the tiles of its new place.
            if (m_framesShown == m_framesAtKeys) {
                window->update();
                return false;
            }
            if (!help->isVisible() || !rideScreenSettled(*page))
                return false;
            see(stopName(stop, *page, *frame), window);
            pressKey(Qt::Key_H);
            m_tourStep = TourStep::ShortcutsPutAway;
            return false;
        case TourStep::ShortcutsPutAway:
            // The second H puts them away at once: the clock stands still meanwhile.
            if (help->isVisible())
                return false;
            ++m_tourStop;
            m_tourStep = TourStep::Keys;
            return false;
        }
        return false;
    }
    // For a moment whose rules open windows with loops of their own (the main window and its
    // wizard, the end of a save): from the loop, not from inside the rider's step.
    void moveClockLater(int ms)
    {
        QMetaObject::invokeMethod(qApp, [this, ms] { moveClock(ms); }, Qt::QueuedConnection);
    }

    // The first ride: the start-up with its first-run wizard, then the ride and the pages.
    virtual void addSteps(RiderScript& rider)
    {
        addStartUp(rider);
        addFirstRide(rider);
        addPageVisits(rider);
        rider.then([] {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        });
    }

    // From the terms to the end of the first-run wizard, which leaves the rider in the shell.
    void addStartUp(RiderScript& rider)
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
        // Sign-in with Google. No browser can be started: the dialog says so and shows the
        // consent page's address, which the rider copies and opens in a browser by hand,
        // where the service's consent page agrees.
        rider.then([this] {
            QQuickView* view = windowWith("loginDialog");
            if (!view)
                return false;
            see(QStringLiteral("sign-in"), view);
            return press(namedItem(view->rootObject(), "google"));
        });
        rider.then([this] {
            QQuickView* view = windowWith("loginDialog");
            QQuickItem* address = view ? namedItem(view->rootObject(), "signInAddress") : nullptr;
            if (!address || !address->isVisible() || address->property("text").toString().isEmpty())
                return false;
            signInAddress = address->property("text").toString();
            see(QStringLiteral("sign-in-without-a-browser"), view);
            if (!press(namedItem(view->rootObject(), "copyAddress")))
                return false;
            copiedAddress = QGuiApplication::clipboard()->text();
            m_browser.open(QUrl::fromEncoded(signInAddress.toUtf8()));
            return true;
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
        // Sensors: the configuration the rider chooses.
        rider.then([this] {
            QQuickItem* wizard = topCard("FirstRunWizard");
            if (!wizard || wizard->property("currentPage").toInt() != 2)
                return false;
            see(QStringLiteral("wizard-sensors"), shell());
            return press(namedItem(wizard, "configureSensorsButton"), true);
        });
        rider.then([this] {
            QQuickItem* dialog = topCard("AddSensorConfigDialog");
            if (!dialog || !chooseSensors(*dialog))
                return false;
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
            else
                see(QStringLiteral("wizard-page-%1").arg(page + 1), shell());
            if (!press(namedItem(wizard, "nextButton")))
                return false;
            m_wizardPageSeen = page;
            return page == last;
        });
    }

    // The shell's home, the catalogue, a ride of it to its end and save, and the recent ride
    // on the home page; the rider is left on Challenges.
    void addFirstRide(RiderScript& rider)
    {
        // The shell opens on the home page; on to the catalogue through the rail.
        rider.then([this] {
            QQuickWindow* window = shell();
            maingui::MainWindow* main = mainWindow();
            if (!window || main->overlayHost().openCards() > 0)
                return false;
            QQuickItem* page = window->findChild<QQuickItem*>(QStringLiteral("homePage"));
            if (!page || !page->isVisible() || shownItems(page, QStringLiteral("hero")).isEmpty())
                return false;
            see(QStringLiteral("home"), window);
            return clickRail("Rides");
        });
        // The catalogue, scrolled a little way down its list before the rider narrows it.
        rider.then([this] {
            QQuickItem* page = catalogue();
            if (!page || !page->isVisible())
                return false;
            const QList<QQuickItem*> cards = shownItems(page, QStringLiteral("cardArea"));
            if (cards.isEmpty() || cards.first()->height() <= 0 || !pictureShown(page, "thumbnail"))
                return false;
            see(QStringLiteral("catalogue"), shell());
            QQuickItem* list = shownItems(page, QStringLiteral("catalogList")).value(0);
            return list && turnWheel(list, -2);
        });
        rider.then([this] {
            QQuickItem* list = shownItems(catalogue(), QStringLiteral("catalogList")).value(0);
            if (!list || list->property("moving").toBool() || list->property("contentY").toReal() <= 0)
                return false;
            QQuickItem* search = shownItems(catalogue(), QStringLiteral("searchField")).value(0);
            m_ridesListed = shownItems(catalogue(), QStringLiteral("countLabel")).value(0)->property("text").toString();
            search->forceActiveFocus();
            search->setProperty("text", catalogueFilter);
            return QMetaObject::invokeMethod(search, "textEdited");
        });
        rider.then([this] {
            QQuickItem* count = shownItems(catalogue(), QStringLiteral("countLabel")).value(0);
            if (!count || count->property("text").toString() == m_ridesListed || !pictureShown(catalogue(), "thumbnail"))
                return false;
            see(QStringLiteral("catalogue-filtered"), shell());
            QQuickItem* sort = shownItems(catalogue(), QStringLiteral("sortCombo")).value(0);
            return sort && click(sort);
        });
        rider.then([this] {
            QQuickItem* sort = shownItems(catalogue(), QStringLiteral("sortCombo")).value(0);
            auto* choices = sort ? sort->property("popup").value<QObject*>() : nullptr;
            if (!choices || !choices->property("opened").toBool())
                return false;
            see(QStringLiteral("catalogue-sort-choices"), shell());
            const QStringList options = sortTexts(sort);
            // The sort is found by its label in the rider's language.
            const int row = int(options.indexOf(
                QCoreApplication::translate("velorin::dadozarev::CatalogBackend", qPrintable(catalogueSort))));
            if (row < 0)
                return false;
            sort->setProperty("currentIndex", row);
            QMetaObject::invokeMethod(sort, "activated", Q_ARG(int, row));
            return QMetaObject::invokeMethod(choices, "close");
        });
        rider.then([this] {
            QQuickItem* sort = shownItems(catalogue(), QStringLiteral("sortCombo")).value(0);
            auto* choices = sort ? sort->property("popup").value<QObject*>() : nullptr;
            if (!choices || choices->property("visible").toBool() || !pictureShown(catalogue(), "thumbnail"))
                return false;
            see(QStringLiteral("catalogue-sorted"), shell());
            // The ride the list shows first: a list's rows are in no tree order.
            QQuickItem* list = shownItems(catalogue(), QStringLiteral("catalogList")).value(0);
            if (!list)
                return false;
            const QPointF top = list->mapToScene(QPointF(list->width() / 3, 30));
            QTest::mouseClick(list->window(), Qt::LeftButton, Qt::NoModifier, top.toPoint());
            return true;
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
        addRideToItsStop(rider, rideSeconds);
        // The end-of-ride window: the rider thinks of throwing the ride away, keeps it when
        // asked, and saves it; then the save window to its end.
        rider.then([this] {
            // The windows are found by their titles, in the language the program speaks.
            QQuickView* view = openQuickWindow(QObject::tr("End Ride?"));
            QQuickItem* save = view && view->rootObject() ? namedItem(view->rootObject(), "saveRide") : nullptr;
            if (!save || !save->isEnabled())
                return false;
            endOfRideFiles = namedItem(view->rootObject(), "savePath")->property("text").toString();
            endOfRideNote = namedItem(view->rootObject(), "summaryNote")->property("text").toString();
            see(QStringLiteral("end-of-ride"), view);
            return press(namedItem(view->rootObject(), "discard"), true);
        });
        rider.then([this] {
            QQuickView* view = openQuickWindow(QObject::tr("End Ride?"));
            QQuickItem* save = view && view->rootObject() ? namedItem(view->rootObject(), "saveRide") : nullptr;
            if (!save || !boxes.contains(reallyDiscard()))
                return false;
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
            // The shell tells what became of the ride.
            QQuickItem* notice = shell()->findChild<QQuickItem*>(QStringLiteral("shellNotice"));
            if (!notice || !notice->isVisible())
                return false;
            savedNotice = namedItem(notice, "noticeText")->property("text").toString();
            see(QStringLiteral("after-the-ride"), shell());
            // Read, the notice is put away: it would lie over the top of every page after it.
            return press(namedItem(notice, "noticeClose"));
        });
        // Home: the ride among the recent rides, as on the website, with its Rings.
        rider.then([this] {
            return clickRail("Home");
        });
        rider.then([this] {
            QQuickItem* home = shell()->findChild<QQuickItem*>(QStringLiteral("homePage"));
            const QList<QQuickItem*> rides = home && home->isVisible()
                ? shownItems(home, QStringLiteral("recentRide"))
                : QList<QQuickItem*>();
            if (rides.isEmpty() || namedItem(rides.first(), "recentName")->property("text").toString() != route.name())
                return false;
            // Scrolled to, the row is looked at once its marks have been drawn: two frames on.
            if (!m_recentRideScrolled) {
                scrollIntoView(rides.first());
                m_recentRideScrolled = true;
                QObject::connect(shell(), &QQuickWindow::frameSwapped, &m_service, [this] { ++m_framesSinceScroll; });
                shell()->update();
                return false;
            }
            if (m_framesSinceScroll < 2) {
                shell()->update();
                return false;
            }
            recentRideName = namedItem(rides.first(), "recentName")->property("text").toString();
            recentRideRings = namedItem(rides.first(), "ringsPill")->property("pillText").toString();
            recentRideOnTheWebsite = namedItem(rides.first(), "activityLink")->isVisible();
            see(QStringLiteral("home-recent-ride"), shell());
            return clickRail("Challenges");
        });
    }

    // The ride once its start was pressed: the video comes up, the warm-up is ended from the
    // ride screen's menu, then the rider rides for the seconds given, touring every view of
    // the ride screen halfway, and stops the ride from the menu. Passed through at once while
    // m_noRide is set (a walk whose ride could not start).
    void addRideToItsStop(RiderScript& rider, int seconds)
    {
        // The ride view's video comes up as the media back end opens and buffers it.
        rider.then([this] {
            if (m_noRide)
                return true;
            if (!simulation() || m_players.isEmpty() || !m_players.last() || m_players.last()->source().isEmpty())
                return false;
            FakeMediaPlayer* media = m_players.last();
            media->setDuration(3600 * 1000);
            const qsizetype before = media->calls().size();
            media->setMediaStatus(QMediaPlayer::LoadedMedia);
            media->setBufferProgress(1.0f, false);
            media->setMediaStatus(QMediaPlayer::BufferedMedia);
            // Loaded and paused, the back end shows a picture only when asked for a position:
            // the program asks, and the picture it answers with stands while the rider warms up.
            firstPictureAsked = media->calls().mid(before).filter(QStringLiteral("seek")).size() > 0;
            if (firstPictureAsked)
                media->deliverFrame();
            return true;
        });
        // The power (a fixed one, or a walk's own meter) pedals on its own: the warm-up begins;
        // the rider ends it from the ride screen's menu, and the ride begins with the next stroke.
        rider.then([this] {
            if (m_noRide)
                return true;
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
            if (m_noRide)
                return true;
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
        // Halfway, once nothing on the ride screen is on its way (its panels fade in real time,
        // the clock stands still meanwhile): on a route shorter than the first seconds' ride,
        // "Ride Finished" has just come and stays through the cool-down.
        rider.then([this, seconds] {
            if (m_noRide)
                return true;
            if (!simulation())
                return false;
            if (m_riddenMs < seconds * 1000 / 2) {
                rideOn();
                return false;
            }
            QQuickWindow* window = shell();
            QQuickItem* page = window ? window->findChild<QQuickItem*>(QStringLiteral("rideGuiMain")) : nullptr;
            if (!page || !rideScreenSettled(*page))
                return false;
            see(QStringLiteral("riding"), shell());
            return true;
        });
        // Every view of the ride screen a key reaches.
        rider.then([this] { return m_noRide || tourTheRideScreen(); });
        rider.then([this, seconds] {
            if (m_noRide)
                return true;
            if (!simulation())
                return false;
            rideOn();
            return m_riddenMs >= seconds * 1000;
        });
        rider.then([this] { return m_noRide || chooseRideMenu("menuStopRide"); });
    }

    // After the ride, the pages the rider has not been to yet, each once its content has come:
    // the challenges and the first one's view, Training's three tabs, and every settings pane.
    void addPageVisits(RiderScript& rider)
    {
        rider.then([this] {
            QQuickItem* page = shell()->findChild<QQuickItem*>(QStringLiteral("challengesPage"));
            if (!page || !page->isVisible() || namedItem(page, "listBusy")->isVisible())
                return false;
            const QList<QQuickItem*> cards = shownItems(page, QStringLiteral("challengeCard"));
            if (cards.isEmpty() || !pictureShown(cards.first(), "homeImagePicture"))
                return false;
            see(QStringLiteral("challenges"), shell());
            return press(namedItem(cards.first(), "viewButton"));
        });
        rider.then([this] {
            QQuickItem* view = shell()->findChild<QQuickItem*>(QStringLiteral("challengeView"));
            if (!view || !view->isVisible() || namedItem(view, "detailBusy")->isVisible()
                || !namedItem(view, "challengeBoard")->isVisible())
                return false;
            see(QStringLiteral("challenge-view"), shell());
            return clickRail("Training");
        });
        for (const char* tab : {"tabMine", "tabPlans", "tabWorkouts"}) {
            rider.then([this, tab] {
                QQuickItem* page = shell()->findChild<QQuickItem*>(QStringLiteral("trainingPage"));
                QQuickItem* button = page && page->isVisible() ? namedItem(page, tab) : nullptr;
                if (!button || namedItem(page, "busyIndicator")->isVisible())
                    return false;
                // "tabMine" shows the section "mine".
                const QString section = QString::fromLatin1(tab + 3).toLower();
                if (page->property("shown").toString() != section) {
                    click(button);
                    return false;
                }
                const QList<QQuickItem*> lists = shownItems(page, QStringLiteral("workoutList"));
                if (section == QLatin1String("workouts") && (lists.isEmpty() || lists.first()->property("count").toInt() == 0))
                    return false;
                see(QStringLiteral("training-") + section, shell());
                return true;
            });
        }
        rider.then([this] { return clickRail("Settings"); });
        for (const char* pane : {"general", "rideExperience", "account", "rider", "videos", "sensors", "trainer",
                                 "integrations", "about"}) {
            rider.then([this, pane] {
                QQuickItem* page = shell()->findChild<QQuickItem*>(QStringLiteral("settingsPage"));
                if (!page || !page->isVisible())
                    return false;
                // The list's entries and the panes' slots are a repeater's.
                if (page->property("currentKey").toString() != QLatin1String(pane)) {
                    click(shownItems(page, QStringLiteral("paneEntry_") + QLatin1String(pane)).value(0));
                    return false;
                }
                QQuickItem* slot = shownItems(page, QStringLiteral("paneSlot_") + QLatin1String(pane)).value(0);
                if (!slot || !slot->property("item").value<QObject*>())
                    return false;
                see(QStringLiteral("settings-") + QLatin1String(pane), shell());
                return true;
            });
        }
    }

    QQuickItem* catalogue() const
    {
        QQuickWindow* window = shell();
        return window ? window->findChild<QQuickItem*>(QStringLiteral("catalogPage")) : nullptr;
    }

    // The rail's entry of that label, clicked.
    // The title of the box that asks whether to throw the ride away, in the rider's language.
    static QString reallyDiscard() { return QCoreApplication::translate("QObject", "Really discard?"); }

    // The entry is found by its label in the rider's language.
    bool clickRail(const char* label) const
    {
        const QString shown = QCoreApplication::translate("MainWindowShell", label);
        QQuickWindow* window = shell();
        for (QQuickItem* entry : shownItems(window->contentItem(), QStringLiteral("railEntry"))) {
            if (entry->property("toolTipText").toString() == shown)
                return click(entry);
        }
        return false;
    }

    // The mouse wheel turned over the middle of the item, by notches (negative: down the page).
    static bool turnWheel(QQuickItem* item, int notches)
    {
        if (!item || !item->window())
            return false;
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QWheelEvent wheel(centre, item->window()->mapToGlobal(centre), QPoint(), QPoint(0, notches * 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(item->window(), &wheel);
        return true;
    }

    // The texts of a drop-down's rows.
    static QStringList sortTexts(QQuickItem* combo)
    {
        QStringList texts;
        const int rows = combo->property("count").toInt();
        for (int row = 0; row < rows; ++row) {
            QString text;
            QMetaObject::invokeMethod(combo, "textAt", Q_RETURN_ARG(QString, text), Q_ARG(int, row));
            texts.append(text);
        }
        return texts;
    }

    // The first shown picture of that name has come (its download is the program's own, on
    // the network, so the rider waits for it as a person would).
    static bool pictureShown(QQuickItem* under, const char* name)
    {
        constexpr int ready = 1;   // Image.Ready
        const QList<QQuickItem*> pictures = shownItems(under, QString::fromLatin1(name));
        return !pictures.isEmpty() && pictures.first()->property("status").toInt() == ready;
    }

    // Scrolls the page that holds the item so that the item stands near its top, as a rider
    // scrolls down to it.
    static void scrollIntoView(QQuickItem* item)
    {
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable"))
                continue;
            QQuickItem* content = up->property("contentItem").value<QQuickItem*>();
            const qreal wanted = content ? item->mapToItem(content, QPointF(0, 0)).y() - 24 : 0;
            const qreal most = std::max<qreal>(0, up->property("contentHeight").toReal() - up->height());
            up->setProperty("contentY", std::clamp<qreal>(wanted, 0, most));
            return;
        }
    }

    static void setSpinBox(QQuickItem* box, double value)
    {
        box->setProperty("value", value);
        QMetaObject::invokeMethod(box, "valueModified");
    }

    ManualClock m_clock;
    demo::DemoService m_service;
    Start m_start = Start::Windowed;
    bool m_listening = false;
    FakeLiveServer m_live;
    ScriptedBrowser m_browser;
    FakeAntLibrary m_ant;
    // The ANT+ network's key, for a walk with a stick; without one the program opens none.
    std::optional<ant::AntNetworkKey> m_antNetworkKey;
    FakeBluetooth m_bluetooth{m_clock};
    FakeBluetoothPermission m_permission;
    dadozarev::RideViewBackendFactory m_backends{m_clock};
    QList<QPointer<FakeMediaPlayer>> m_players;
    appstate::ApplicationState* m_state = nullptr;
    StepSeen m_seen;
    int m_riddenMs = 0;
    bool m_noRide = false;
    int m_wizardPageSeen = -1;
    QString m_ridesListed;
    enum class TourStep { Keys, Shortcuts, ShortcutsPutAway };
    TourStep m_tourStep = TourStep::Keys;
    qsizetype m_tourStop = 0;
    bool m_framesCounted = false;
    int m_framesShown = 0;
    int m_framesAtKeys = 0;
    bool m_recentRideScrolled = false;
    int m_framesSinceScroll = 0;
};

} // namespace velorin::test
