#pragma once

// The first ride's program and rider against a hostile service, with hostile route and workout
// files among the rider's own: every page, dialog and settings pane is visited and a ride is
// ridden on one of the rider's local routes. Whatever a page is handed, the rider looks at it and
// goes on: a step waits for its page to come, then for what the page loads to settle only so
// long, and sees it as it is; a visit that finds nothing to act on (an empty list) is named in
// `passedBy` and the rider goes on to the next.

#include "tests/app/e2e/firstride.h"

#include "core/appidentity.h"
#include "core/sensortables.h"
#include "dadozarev/maps/tilemapitem.h"
#include "importer/ridemanager.h"
#include "tests/support/childprocess.h"
#include "tests/support/hostilefiles.h"
#include "tests/support/testvideos.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTimer>

#include <functional>

namespace velorin::test {

class HostileRide : public FirstRide {
public:
    // How long the rider waits for what a page loads (pictures, lists, tiles) before looking at
    // it as it is: the service answers on 127.0.0.1 at once, the rest runs on threads.
    static constexpr int settleMs = 5000;
    // How long the rider rides the local route.
    static constexpr int hostileRideSeconds = 10;
    // How long the rider waits, at most, for their routes to be read, and for a ride to come
    // of its start.
    static constexpr int importWaitMs = 60000;
    static constexpr int rideWaitMs = 20000;

    // The hostile service is the demo service's program, in a process of its own, as the
    // maker's service runs elsewhere: the time and memory its answers take are not the
    // program's.
    HostileRide(quint32 seed, const QString& serviceProgram)
        : FirstRide(Start::Windowed)
        , m_seed(seed)
    {
        startService(serviceProgram);
        startPowerMeter();
        // From the start-up on, the rider's time goes on while they wait, as a rider's does: what
        // the program does again after a while (a failed answer asked for again) comes. During a
        // ride the walk moves the clock itself.
        QObject::connect(&m_timeGoesOn, &QTimer::timeout, &m_service, [this] { letTimeGoOn(); });
        m_timeGoesOn.start(10);
        // Among the rider's own: the routes in the folder the program looks in first, the
        // workouts in the folder of "My workouts".
        const QString folder = config::documentsFolder();
        routeFiles = hostile::writeRouteFiles(folder + QStringLiteral("/Videos"), seed);
        workoutFiles = hostile::writeWorkoutFiles(folder + QStringLiteral("/Workouts"), seed);
        // The routes' videos are a few bytes no player reads, and the importer leaves a route
        // whose video it cannot read: each gets a real one, made once a kind, so the routes'
        // own values reach the pages and the ride.
        const QString avi = QDir::temp().filePath(QStringLiteral("hostile-ride.avi"));
        const QString mp4 = QDir::temp().filePath(QStringLiteral("hostile-ride.mp4"));
        videosMade = makeTestVideo(avi, mjpegTestVideoArguments()) && makeTestVideo(mp4, h264TestVideoArguments());
        for (const QString& file : std::as_const(routeFiles)) {
            const QString made = file.endsWith(QLatin1String(".avi")) ? avi
                : file.endsWith(QLatin1String(".mp4"))                ? mp4
                                                                      : QString();
            if (!made.isEmpty() && (!QFile::remove(file) || !QFile::copy(made, file)))
                videosMade = false;
        }
    }

    ~HostileRide() override
    {
        m_hostileService.terminate();
        if (!m_hostileService.waitForFinished(5000))
            m_hostileService.kill();
        m_hostileService.waitForFinished(5000);
    }

    quint32 seed() const { return m_seed; }
    // The service's process is up and says where it listens.
    bool serviceStarted() const { return m_serviceUrl.isValid() && m_tokenUrl.isValid(); }

    // Where the program may send what is the rider's: the service, its sign-in and its live
    // sessions, each a host and port.
    QStringList serviceHosts() const
    {
        QStringList hosts;
        for (const QUrl& url : {m_serviceUrl, m_authorizationUrl, m_tokenUrl, m_live.url()})
            hosts.append(QStringLiteral("%1:%2").arg(url.host()).arg(url.port(80)));
        hosts.removeDuplicates();
        return hosts;
    }

    // A wrong thing done at the first step (until it says it is done), which is then seen again,
    // and the rider ends the program.
    void setPlant(std::function<bool(QQuickWindow*)> plant) { m_plant = std::move(plant); }

    // What the walk put among the rider's files, and whether every route got its video.
    QStringList routeFiles;
    QStringList workoutFiles;
    bool videosMade = false;
    // The visits that found nothing to act on, and why.
    QStringList passedBy;
    // The steps seen before what their page loaded had settled.
    QStringList unsettled;

    // The ride on the local route came and was ridden to its stop.
    bool ridden() const { return wasRiding && m_riddenMs >= hostileRideSeconds * 1000; }

protected:
    // The rider's power meter, whatever the account lets them ride with: once the dialog lists
    // it, it is chosen (the dialog rides with its power then) and the configuration named.
    bool chooseSensors(QQuickItem& dialog) override
    {
        if (!settled(&dialog, QStringLiteral("sensor-configuration")))
            return false;
        QQuickItem* pick = namedItem(&dialog, "powerMeterPick");
        QQuickItem* combo = pick ? namedItem(pick, "pickCombo") : nullptr;
        if (!combo)
            return false;
        const QStringList options = sortTexts(combo);
        const auto meter = std::find_if(options.begin(), options.end(), [](const QString& option) {
            return option.contains(QString::number(powerMeter.deviceNumber()));
        });
        if (meter == options.end())
            return false;
        const int row = int(meter - options.begin());
        if (combo->property("currentIndex").toInt() != row) {
            combo->setProperty("currentIndex", row);
            QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, row));
        }
        nameConfiguration(dialog, QStringLiteral("Power meter"));
        QQuickItem* save = namedItem(&dialog, "saveButton");
        return save && save->isEnabled();
    }

    QUrl serviceUrl() const override { return m_serviceUrl; }
    QUrl authorizationUrl() const override { return m_authorizationUrl; }
    QUrl tokenUrl() const override { return m_tokenUrl; }

    void addSteps(RiderScript& rider) override
    {
        if (m_plant) {
            rider.then([this] {
                QQuickView* view = windowWith("tac");
                if (!view)
                    return false;
                see(QStringLiteral("terms"), view);
                return true;
            });
            rider.then([this] {
                QQuickView* view = windowWith("tac");
                if (!view || !m_plant(view))
                    return false;
                see(QStringLiteral("planted"), view);
                return true;
            });
        } else {
            addStartUp(rider);
            visitHome(rider);
            visitCatalogue(rider);
            visitChallenges(rider);
            visitTraining(rider);
            visitSettings(rider);
            // Last, when the rider's routes have had the longest to be read.
            rideALocalRoute(rider);
        }
        rider.then([] {
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            return true;
        });
    }

private:
    // Starts the service with the seed and the key its control files are sealed with, and
    // reads where it listens from its first lines; the program's addresses follow it.
    void startService(const QString& program)
    {
        m_hostileService.setProgram(program);
        m_hostileService.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--quiet"),
                                       QStringLiteral("--hostile"), QString::number(m_seed),
                                       QStringLiteral("--control-file-key"), QString::fromLatin1(controlFileKey().toHex())});
        // Its own complaints are the service's, not the program's.
        m_hostileService.setStandardErrorFile(QDir::temp().filePath(QStringLiteral("hostile-demo-service.log")));
        // A walk that dies (a crash, a sanitizer's report) takes its service with it.
        endsWithThisProcess(m_hostileService);
        m_hostileService.start();
        // A bound of real time: a program starts.
        QElapsedTimer waited;
        waited.start();
        QByteArray said;
        while (!serviceStarted() && waited.elapsed() < 60000
               && (m_hostileService.canReadLine() || m_hostileService.waitForReadyRead(1000) || m_hostileService.state() == QProcess::Running)) {
            while (m_hostileService.canReadLine()) {
                const QString line = QString::fromUtf8(m_hostileService.readLine()).trimmed();
                const auto after = [&line](const char* prefix) {
                    return line.startsWith(QLatin1String(prefix)) ? QUrl(line.mid(qsizetype(qstrlen(prefix)))) : QUrl();
                };
                if (const QUrl url = after("VELORINOX_API_URL="); url.isValid())
                    m_serviceUrl = url;
                if (const QUrl url = after("Google authorization: "); url.isValid())
                    m_authorizationUrl = url;
                if (const QUrl url = after("Google token: "); url.isValid())
                    m_tokenUrl = url;
            }
        }
        if (!serviceStarted())
            return;
        util::detail::resetFlagProvider(util::FlagProvider::defaultDiskCacheFolder(), m_serviceUrl, m_clock);
        qputenv(network::VelorinApiClient::overrideVariable, m_serviceUrl.toString().toUtf8());
        network::detail::resetApiBaseOverride();
    }

    // The rider's ANT+ power meter, heard through the stick while it scans: a power-only page
    // four times a second of the rider's time, each a new event, a steady power at a steady
    // cadence.
    static constexpr ant::ChannelId powerMeter{24680, std::uint8_t(ant::AntSensorType::Power), 5};
    static constexpr int meterPeriodMs = 250;
    static constexpr int meterCadence = 90;

    void startPowerMeter()
    {
        m_ant.replug();
        m_antNetworkKey = ant::AntNetworkKey{0x1f, 0x2e, 0x3d, 0x4c, 0x5b, 0x6a, 0x79, 0x88};
        util::time::Timer* meter = m_clock.createTimer(&m_service);
        QObject::connect(meter, &util::time::Timer::timeout, &m_service, [this] {
            if (!m_ant.isScanning())
                return;
            ++m_meterEvents;
            m_meterPower = std::uint16_t(m_meterPower + fixedPowerWatts);
            const std::uint16_t watts = fixedPowerWatts;
            m_ant.injectBroadcast(0, powerMeter,
                                  {0x10, m_meterEvents, 0xff, meterCadence, std::uint8_t(m_meterPower & 0xff),
                                   std::uint8_t(m_meterPower >> 8), std::uint8_t(watts & 0xff), std::uint8_t(watts >> 8)});
        });
        meter->start(util::time::fromMilliseconds(meterPeriodMs));
    }

    void letTimeGoOn()
    {
        if (!m_timeRuns && windowWith("splash"))
            m_timeRuns = true;
        const qint64 passed = m_realTime.isValid() ? m_realTime.restart() : (m_realTime.start(), 0);
        maingui::MainWindow* main = mainWindow();
        if (!m_timeRuns || (main && main->rideContext()))
            return;
        // A stretch the GUI thread was held for is not made up for at once. The clock moves in
        // an event of its own: what it sets off may hold a dialog open in a loop of its own (the
        // first-run wizard, the sensor dialog), and a timer whose slot is still running does not
        // fire again, which would stop the rider's time until that dialog closed.
        moveClockLater(int(std::min<qint64>(passed, 100)));
    }

    // ---- Looking and waiting.

    // Something under the item is still on its way: a busy indicator turning, a picture
    // loading, a map loading its tiles.
    static bool busyUnder(QQuickItem* root)
    {
        constexpr int loading = 2;   // Image.Loading
        QList<QQuickItem*> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeLast();
            if (!item->isVisible())
                continue;
            if (item->inherits("QQuickBusyIndicator") && item->property("running").toBool())
                return true;
            if (item->inherits("QQuickImageBase") && item->property("status").toInt() == loading)
                return true;
            if (const auto* map = qobject_cast<dadozarev::TileMapItem*>(item); map && map->isLoading())
                return true;
            pending.append(item->childItems());
        }
        return false;
    }

    // True once what is under the item has settled, or once it had its time to; a step
    // seen unsettled is named in `unsettled`.
    bool settled(QQuickItem* root, const QString& step)
    {
        if (!root)
            return false;
        if (!m_settling.isValid())
            m_settling.start();
        const bool busy = busyUnder(root);
        if (busy && m_settling.elapsed() < settleMs)
            return false;
        if (busy)
            unsettled.append(step);
        m_settling.invalidate();
        return true;
    }

    // What a click opened, once it is shown and has settled: true then, and true as well once
    // nothing has come within the time to settle, when the visit is passed by (`gone` set).
    bool arrived(QQuickItem* item, const QString& step, bool& gone)
    {
        gone = false;
        if (!item) {
            if (!m_appearing.isValid())
                m_appearing.start();
            if (m_appearing.elapsed() < settleMs)
                return false;
            m_appearing.invalidate();
            gone = true;
            return passBy(step, QStringLiteral("nothing opened"));
        }
        if (!settled(item, step))
            return false;
        m_appearing.invalidate();
        return true;
    }

    // The shown item of that object name in the shell, when it is visible.
    QQuickItem* shownInShell(const char* name) const
    {
        QQuickWindow* window = shell();
        QQuickItem* item = window ? window->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
        return item && item->isVisible() ? item : nullptr;
    }

    // The first shown, enabled item of that name under the root.
    static QQuickItem* firstShown(QQuickItem* root, const char* name)
    {
        if (!root)
            return nullptr;
        for (QQuickItem* item : shownItems(root, QLatin1String(name))) {
            if (item->isEnabled())
                return item;
        }
        return nullptr;
    }

    // A visit passed by: the rider goes on.
    bool passBy(const QString& visit, const QString& why)
    {
        passedBy.append(visit + QStringLiteral(": ") + why);
        qInfo().noquote() << "hostile ride: passed by" << visit << "-" << why;
        return true;
    }

    // The visible windows of their own (dialogs) now.
    static QSet<QQuickWindow*> dialogWindows()
    {
        QSet<QQuickWindow*> windows;
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            auto* view = qobject_cast<QQuickView*>(window);
            if (view && view->isVisible() && view->rootObject())
                windows.insert(view);
        }
        return windows;
    }

    // ---- Dialogs opened from a page: a card over the shell or a window of its own.

    // Presses the button, which opens a dialog with a loop of its own; the dialog is then
    // seen once settled and closed by its own close control. Three steps; a button that is not
    // there or not enabled is passed by.
    void openAndClose(RiderScript& rider, const QString& step, std::function<QQuickItem*()> button)
    {
        rider.then([this, step, button] {
            QQuickItem* pressed = button();
            if (!pressed || !pressed->isVisible() || !pressed->isEnabled()) {
                m_dialogSkipped = true;
                return passBy(step, QStringLiteral("no button to open it"));
            }
            m_dialogSkipped = false;
            m_cardsBefore = mainWindow()->overlayHost().openCards();
            m_windowsBefore = dialogWindows();
            m_dialogAsked.start();
            return press(pressed, true);
        });
        rider.then([this, step] {
            if (m_dialogSkipped)
                return true;
            maingui::MainWindow* main = mainWindow();
            if (main->overlayHost().openCards() > m_cardsBefore) {
                QQuickItem* overlay = main->overlayHost().overlay();
                QQuickItem* card = overlay && !overlay->childItems().isEmpty() ? overlay->childItems().constLast() : nullptr;
                if (!settled(card, step))
                    return false;
                see(step, shell());
                main->overlayHost().closeTop();
                return true;
            }
            const QSet<QQuickWindow*> opened = dialogWindows() - m_windowsBefore;
            if (opened.isEmpty()) {
                // A button that opens nothing is told by the program another way (a box).
                return m_dialogAsked.elapsed() > settleMs ? passBy(step, QStringLiteral("nothing opened")) : false;
            }
            QQuickWindow* dialog = *opened.begin();
            if (!settled(dialog->contentItem(), step))
                return false;
            see(step, dialog);
            dialog->close();
            return true;
        });
        // Back where it was opened.
        rider.then([this] {
            return m_dialogSkipped
                || (mainWindow()->overlayHost().openCards() <= m_cardsBefore && (dialogWindows() - m_windowsBefore).isEmpty());
        });
    }

    // ---- The visits.

    void visitHome(RiderScript& rider)
    {
        rider.then([this] {
            if (m_state && !m_importHeard) {
                m_importHeard = true;
                QObject::connect(m_state->rideManager(), &util::RideManager::localRidesChanged, &m_service,
                                 [this] { m_localImported = true; });
            }
            maingui::MainWindow* main = mainWindow();
            QQuickItem* page = shownInShell("homePage");
            if (!main || main->overlayHost().openCards() > 0 || !page || !settled(page, QStringLiteral("home")))
                return false;
            see(QStringLiteral("home"), shell());
            QQuickItem* read = firstShown(page, "postRead");
            m_articleAsked = read && press(read);
            return m_articleAsked || passBy(QStringLiteral("home-article"), QStringLiteral("no post to read"));
        });
        rider.then([this] {
            if (!m_articleAsked)
                return true;
            QQuickItem* article = shownInShell("articleView");
            bool gone = false;
            if (!arrived(article, QStringLiteral("home-article"), gone))
                return false;
            if (gone)
                return true;
            see(QStringLiteral("home-article"), shell());
            return press(namedItem(article, "headerBack"));
        });
    }

    QQuickItem* catalogueList(const char* tab) const
    {
        QQuickItem* page = shownInShell("catalogPage");
        QQuickItem* list = page ? namedItem(page, tab) : nullptr;
        return list && list->isVisible() ? shownItems(list, QStringLiteral("catalogList")).value(0) : nullptr;
    }

    // Clicks the first ride a list shows (a list's rows are in no tree order).
    static bool clickFirstRide(QQuickItem* list)
    {
        if (!list || list->property("count").toInt() == 0)
            return false;
        const QPointF top = list->mapToScene(QPointF(list->width() / 3, 30));
        QTest::mouseClick(list->window(), Qt::LeftButton, Qt::NoModifier, top.toPoint());
        return true;
    }

    void visitCatalogue(RiderScript& rider)
    {
        rider.then([this] { return clickRail("Rides"); });
        rider.then([this] {
            QQuickItem* page = shownInShell("catalogPage");
            if (!page || !settled(page, QStringLiteral("catalogue")))
                return false;
            see(QStringLiteral("catalogue"), shell());
            return click(namedItem(page, "mapChoice"));
        });
        rider.then([this] {
            QQuickItem* map = shownInShell("catalogMap");
            bool gone = false;
            if (!arrived(map, QStringLiteral("catalogue-map"), gone))
                return false;
            if (!gone)
                see(QStringLiteral("catalogue-map"), shell());
            return click(namedItem(shownInShell("catalogPage"), "listChoice"));
        });
        // A ride of the service's in its details, then added to a queue.
        rider.then([this] {
            // An empty tab shows no list but its empty state.
            m_webRideAsked = clickFirstRide(catalogueList("webTab"));
            return m_webRideAsked || passBy(QStringLiteral("details-web"), QStringLiteral("no ride of the service listed"));
        });
        rider.then([this] {
            // The queue is built also without a ride to put in it.
            if (!m_webRideAsked)
                return click(namedItem(shownInShell("catalogPage"), "buildQueueSwitch"));
            QQuickItem* details = shownInShell("videoDetails");
            bool gone = false;
            if (!arrived(details, QStringLiteral("details-web"), gone))
                return false;
            if (!gone)
                see(QStringLiteral("details-web"), shell());
            return click(namedItem(shownInShell("catalogPage"), "buildQueueSwitch"));
        });
        rider.then([this] {
            QQuickItem* builder = shownInShell("queueBuilder");
            bool gone = false;
            if (!builder) {
                if (!arrived(builder, QStringLiteral("queue"), gone))
                    return false;
                return true;
            }
            if (!m_queueRideAdded) {
                m_queueRideAdded = true;
                clickFirstRide(catalogueList("webTab"));
                return false;
            }
            if (!settled(builder, QStringLiteral("queue")))
                return false;
            see(QStringLiteral("queue"), shell());
            return click(namedItem(shownInShell("catalogPage"), "buildQueueSwitch"));
        });
        rider.then([this] { return shownInShell("catalogPage") && !shownInShell("queueBuilder"); });
    }

    void rideALocalRoute(RiderScript& rider)
    {
        rider.then([this] { return clickRail("Rides"); });
        rider.then([this] {
            QQuickItem* page = shownInShell("catalogPage");
            return page && click(namedItem(page, "localTabTitle"));
        });
        // The rider's routes are read on threads since the sign-in; a million points take a while.
        rider.then([this] {
            QQuickItem* local = shownInShell("localTab");
            util::RideManager* rides = m_state ? m_state->rideManager() : nullptr;
            if (!local || !rides)
                return false;
            if (!m_importWait.isValid())
                m_importWait.start();
            if (!m_localImported && rides->localRides().empty() && m_importWait.elapsed() < importWaitMs)
                return false;
            if (!settled(local, QStringLiteral("catalogue-local")))
                return false;
            see(QStringLiteral("catalogue-local"), shell());
            return true;
        });
        // Each seed rides another of the first routes the list shows.
        rider.then([this] {
            QQuickItem* list = catalogueList("localTab");
            QList<QQuickItem*> cards = list ? shownItems(list, QStringLiteral("cardArea")) : QList<QQuickItem*>();
            std::sort(cards.begin(), cards.end(), [](const QQuickItem* a, const QQuickItem* b) {
                return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
            });
            QQuickItem* card = cards.isEmpty() ? nullptr : cards.at(qsizetype(m_seed % std::min<quint32>(quint32(cards.size()), 4)));
            m_localRideAsked = card && click(card);
            return m_localRideAsked || passBy(QStringLiteral("ride"), QStringLiteral("no local route listed"));
        });
        rider.then([this] {
            if (!m_localRideAsked)
                return true;
            QQuickItem* details = shownInShell("videoDetails");
            bool gone = false;
            if (!arrived(details, QStringLiteral("details-local"), gone))
                return false;
            if (gone)
                m_localRideAsked = false;
            else
                see(QStringLiteral("details-local"), shell());
            return true;
        });
        openAndClose(rider, QStringLiteral("create-course"), [this] {
            return m_localRideAsked ? firstShown(shownInShell("videoDetails"), "createCourseButton") : nullptr;
        });
        rider.then([this] {
            if (!m_localRideAsked)
                return true;
            QQuickItem* select = firstShown(shownInShell("videoDetails"), "selectRideButton");
            m_localRideAsked = select != nullptr;
            return (select && press(select)) || passBy(QStringLiteral("ride"), QStringLiteral("the route cannot be chosen"));
        });
        rider.then([this] {
            if (!m_localRideAsked)
                return true;
            QQuickItem* page = shownInShell("rideDetails");
            bool gone = false;
            if (!arrived(page, QStringLiteral("ride-start"), gone))
                return false;
            if (gone)
                m_localRideAsked = false;
            else
                see(QStringLiteral("ride-start"), shell());
            return true;
        });
        openAndClose(rider, QStringLiteral("workout-chooser"), [this] {
            return m_localRideAsked ? firstShown(shownInShell("rideDetails"), "chooseWorkoutButton") : nullptr;
        });
        openAndClose(rider, QStringLiteral("competitor-file"), [this] {
            return m_localRideAsked ? firstShown(shownInShell("rideDetails"), "tcxButton") : nullptr;
        });
        rider.then([this] {
            if (!m_localRideAsked)
                return true;
            QQuickItem* start = firstShown(shownInShell("rideDetails"), "startButton");
            m_localRideStarted = start != nullptr;
            return (start && press(start, true)) || passBy(QStringLiteral("ride"), QStringLiteral("the ride cannot start"));
        });
        // The ride, when it began: to its stop, its end and its save. A ride that does not come
        // (no sensor to ride with) is passed by once the program has had its time to start it.
        rider.then([this] {
            if (m_localRideStarted && !simulation()) {
                if (!m_rideWait.isValid())
                    m_rideWait.start();
                if (m_rideWait.elapsed() < rideWaitMs)
                    return false;
                passBy(QStringLiteral("ride"), QStringLiteral("no ride came of the start"));
                m_localRideStarted = false;
            }
            m_noRide = !m_localRideStarted;
            return true;
        });
        addRideToItsStop(rider, hostileRideSeconds);
        rider.then([this] {
            if (!m_localRideStarted)
                return true;
            QQuickView* view = openQuickWindow(QObject::tr("End Ride?"));
            QQuickItem* save = view && view->rootObject() ? namedItem(view->rootObject(), "saveRide") : nullptr;
            if (!save || !save->isEnabled() || !settled(view->contentItem(), QStringLiteral("end-of-ride")))
                return false;
            see(QStringLiteral("end-of-ride"), view);
            return press(save, true);
        });
        rider.then([this] {
            if (!m_localRideStarted)
                return true;
            QQuickView* view = openQuickWindow(QObject::tr("Saving Activity"));
            auto* save = contextObject<dadozarev::SaveRideDialogBackend>(view, "srd");
            if (!save || (save->progress() < 100 && save->noticeLines().isEmpty()))
                return false;
            see(QStringLiteral("saved"), view);
            // The window closes a moment after its end.
            moveClockLater(dadozarev::SaveRideDialogBackend::closeDelayMs);
            return true;
        });
        rider.then([this] {
            maingui::MainWindow* main = mainWindow();
            if (m_localRideStarted && (openQuickWindow(QObject::tr("Saving Activity")) || !main || main->rideContext()))
                return false;
            QQuickItem* notice = shell()->findChild<QQuickItem*>(QStringLiteral("shellNotice"));
            if (notice && notice->isVisible()) {
                see(QStringLiteral("after-the-ride"), shell());
                press(namedItem(notice, "noticeClose"));
            }
            return true;
        });
    }

    void visitChallenges(RiderScript& rider)
    {
        rider.then([this] { return clickRail("Challenges"); });
        rider.then([this] {
            QQuickItem* page = shownInShell("challengesPage");
            if (!page || !settled(page, QStringLiteral("challenges")))
                return false;
            see(QStringLiteral("challenges"), shell());
            QQuickItem* view = firstShown(page, "viewButton");
            m_challengeAsked = view && press(view);
            return m_challengeAsked || passBy(QStringLiteral("challenge-view"), QStringLiteral("no challenge listed"));
        });
        rider.then([this] {
            if (!m_challengeAsked)
                return true;
            QQuickItem* view = shownInShell("challengeView");
            bool gone = false;
            if (!arrived(view, QStringLiteral("challenge-view"), gone))
                return false;
            if (!gone)
                see(QStringLiteral("challenge-view"), shell());
            return true;
        });
    }

    void visitTraining(RiderScript& rider)
    {
        rider.then([this] { return clickRail("Training"); });
        for (const char* tab : {"tabMine", "tabPlans", "tabWorkouts"}) {
            rider.then([this, tab] {
                QQuickItem* page = shownInShell("trainingPage");
                QQuickItem* button = page ? namedItem(page, tab) : nullptr;
                if (!button)
                    return false;
                // "tabMine" asks for the section "mine", which without a plan shows the plans.
                const QString section = QString::fromLatin1(tab + 3).toLower();
                const QString step = QStringLiteral("training-") + section;
                if (page->property("section").toString() != section) {
                    // A tab the page does not offer, or that does not open, is passed by.
                    bool gone = false;
                    if (!button->isVisible() || !button->isEnabled())
                        return passBy(step, QStringLiteral("no tab to open it"));
                    if (!m_appearing.isValid())
                        click(button);
                    return arrived(nullptr, step, gone);
                }
                m_appearing.invalidate();
                if (!settled(page, step))
                    return false;
                see(step, shell());
                return true;
            });
        }
        // A workout of the list in the detail panel.
        rider.then([this] {
            QQuickItem* page = shownInShell("trainingPage");
            QQuickItem* list = page ? shownItems(page, QStringLiteral("workoutList")).value(0) : nullptr;
            QQuickItem* row = list ? firstShown(list, "workoutRow") : nullptr;
            m_workoutAsked = row && click(row);
            return m_workoutAsked || passBy(QStringLiteral("training-workout"), QStringLiteral("no workout listed"));
        });
        rider.then([this] {
            if (!m_workoutAsked)
                return true;
            QQuickItem* page = shownInShell("trainingPage");
            if (!page || !settled(page, QStringLiteral("training-workout")))
                return false;
            see(QStringLiteral("training-workout"), shell());
            return true;
        });
        // A plan of the plans in its own view.
        rider.then([this] {
            QQuickItem* page = shownInShell("trainingPage");
            QQuickItem* button = page ? namedItem(page, "tabPlans") : nullptr;
            if (!button)
                return false;
            if (page->property("section").toString() != QLatin1String("plans")) {
                bool gone = false;
                if (!button->isVisible() || !button->isEnabled())
                    return passBy(QStringLiteral("training-plan"), QStringLiteral("no tab to open it"));
                if (!m_appearing.isValid())
                    click(button);
                return arrived(nullptr, QStringLiteral("training-plan"), gone) && (m_planAsked = false, true);
            }
            m_appearing.invalidate();
            QQuickItem* plan = nullptr;
            for (QQuickItem* card : page->findChildren<QQuickItem*>()) {
                if (card->objectName().startsWith(QLatin1String("planCard_")) && card->isVisible()) {
                    plan = card;
                    break;
                }
            }
            m_planAsked = plan && click(plan);
            return m_planAsked || passBy(QStringLiteral("training-plan"), QStringLiteral("no plan listed"));
        });
        rider.then([this] {
            if (!m_planAsked)
                return true;
            QQuickItem* view = shownInShell("planView");
            bool gone = false;
            if (!arrived(view, QStringLiteral("training-plan"), gone))
                return false;
            if (!gone)
                see(QStringLiteral("training-plan"), shell());
            return true;
        });
    }

    void visitSettings(RiderScript& rider)
    {
        rider.then([this] { return clickRail("Settings"); });
        for (const char* pane : {"general", "rideExperience", "account", "rider", "videos", "sensors", "trainer",
                                 "integrations", "about"}) {
            rider.then([this, pane] {
                QQuickItem* page = shownInShell("settingsPage");
                if (!page)
                    return false;
                // The list's entries and the panes' slots are a repeater's.
                if (page->property("currentKey").toString() != QLatin1String(pane)) {
                    click(shownItems(page, QStringLiteral("paneEntry_") + QLatin1String(pane)).value(0));
                    return false;
                }
                QQuickItem* slot = shownItems(page, QStringLiteral("paneSlot_") + QLatin1String(pane)).value(0);
                auto* item = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
                const QString step = QStringLiteral("settings-") + QLatin1String(pane);
                if (!item || !settled(item, step))
                    return false;
                see(step, shell());
                return true;
            });
            const auto inPane = [this, pane](const char* name) {
                QQuickItem* page = shownInShell("settingsPage");
                QQuickItem* slot = page ? shownItems(page, QStringLiteral("paneSlot_") + QLatin1String(pane)).value(0) : nullptr;
                return firstShown(slot, name);
            };
            if (QLatin1String(pane) == QLatin1String("videos"))
                openAndClose(rider, QStringLiteral("download-test"), [inPane] { return inPane("testButton"); });
            if (QLatin1String(pane) == QLatin1String("sensors")) {
                openAndClose(rider, QStringLiteral("sensor-configuration-edit"), [inPane] { return inPane("editButton"); });
                openAndClose(rider, QStringLiteral("bluetooth-scan"), [inPane] { return inPane("bleScanButton"); });
            }
        }
    }

    quint32 m_seed;
    std::uint8_t m_meterEvents = 0;
    std::uint16_t m_meterPower = 0;
    QTimer m_timeGoesOn;
    QElapsedTimer m_realTime;
    bool m_timeRuns = false;
    QProcess m_hostileService;
    QUrl m_serviceUrl;
    QUrl m_authorizationUrl;
    QUrl m_tokenUrl;
    std::function<bool(QQuickWindow*)> m_plant;
    QElapsedTimer m_settling;
    QElapsedTimer m_appearing;
    QElapsedTimer m_importWait;
    QElapsedTimer m_rideWait;
    bool m_importHeard = false;
    bool m_localImported = false;
    QElapsedTimer m_dialogAsked;
    int m_cardsBefore = 0;
    QSet<QQuickWindow*> m_windowsBefore;
    bool m_dialogSkipped = false;
    bool m_articleAsked = false;
    bool m_webRideAsked = false;
    bool m_queueRideAdded = false;
    bool m_localRideAsked = false;
    bool m_localRideStarted = false;
    bool m_challengeAsked = false;
    bool m_workoutAsked = false;
    bool m_planAsked = false;
};

} // namespace velorin::test
