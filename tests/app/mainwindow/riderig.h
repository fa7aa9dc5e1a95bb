#pragma once

// A main window that can ride: a sensor group with an ANT+ trainer and power meter and a
// Bluetooth belt that keeps failing to connect, an end-of-ride dialog the test scripts and
// a ride view on a fake video player.

#include "dadozarev/ridescreen/rideviewbackendfactory.h"
#include "dadozarev/ridestart/ridedetailsbackend.h"
#include "model/course.h"
#include "model/simulation.h"
#include "ride/quickvideowidget.h"
#include "ride/ridecontext.h"
#include "ride/run.h"
#include "sensors/sensorconfiguration.h"
#include "tests/app/mainwindow/mainwindowrig.h"
#include "tests/ride/runrig.h"
#include "tests/support/fakemediaplayer.h"
#include "tests/support/fakevideourlchooser.h"
#include "tests/support/generatedroute.h"
#include "video/videoplayer.h"

#include <QPointer>
#include <QSettings>

namespace velorin::test {

// The start page shows the model's route and course, and the rider presses Start.
inline void pressStart(maingui::MainWindow& window, const RideStartModel& model)
{
    dadozarev::RideDetailsBackend* page = window.rideDetails();
    page->setRlv(model.realLifeVideo());
    page->setCourse(model.course());
    page->requestStart();
}

class RideRig : public MainWindowRig {
public:
    static constexpr char beltAddress[] = "AA:BB:CC:DD:EE:01";

    RideRig()
    {
        buildState();
        settings().setOnboardingCompleted(true);
        settings().setWarmingUpEnabled(false);
        settings().setTcxSaveFolder(environment.root() + QStringLiteral("/Rides"));
        sensor::SensorConfigurations sensors;
        sensors.insert(ant::AntSensorType::SmartTrainer,
            sensor::SensorConfiguration(ant::AntSensorType::SmartTrainer, RunRig::trainerNumber, {}));
        sensors.insert(ant::AntSensorType::Power,
            sensor::SensorConfiguration(ant::AntSensorType::Power, RunRig::powerMeterNumber, {}));
        sensors.insert(ant::AntSensorType::HeartRate,
            sensor::SensorConfiguration(ant::AntSensorType::HeartRate, QString::fromLatin1(beltAddress),
                QStringLiteral("Belt")));
        sensor::addNamedSensorConfigurationGroup(sensor::SensorConfigurationGroup(QStringLiteral("Trainer"), sensors, 1));
        sensor::saveSelectedConfigurationGroup(QStringLiteral("Trainer"));
        QSettings store;
        SensorHealthSettings::setFailedSessions(store, QString::fromLatin1(beltAddress), 12);
    }

    maingui::MainWindowParts rideParts()
    {
        maingui::MainWindowParts made = parts();
        made.endRunDialog = &dialog;
        made.makeVideoWidget
            = [this](Run& run, model::ActivityMetrics& metrics, const RideStartModel& model, bool embeddedInShell) {
                  ++widgetsMade;
                  auto chooser = std::make_unique<FakeVideoUrlChooser>(
                      [this](const FakeVideoUrlChooser::Request&) { return videoAnswer; });
                  return new ride::QuickVideoWidget(state->rideServices(), backends, std::move(chooser),
                      state->activityDatabase(), *run.actuators(), metrics, model, run.workoutPlayer(),
                      embeddedInShell, nullptr, clock, [this](bool loop, QObject* parent) {
                          auto* media = new FakeMediaPlayer(clock);
                          players.append(media);
                          return new video::VideoPlayer(loop, parent, media, clock);
                      });
              };
        return made;
    }

    maingui::MainWindow& openRideWindow() { return openWindow(false, rideParts()); }

    // The ride parts, the start model of each ride started written to the place given.
    maingui::MainWindowParts recordingRideParts(std::optional<RideStartModel>& started)
    {
        maingui::MainWindowParts made = rideParts();
        made.makeVideoWidget = [&started, maker = made.makeVideoWidget](Run& run, model::ActivityMetrics& metrics,
                                                                        const RideStartModel& model, bool embedded) {
            started = model;
            return maker(run, metrics, model, embedded);
        };
        return made;
    }

    // The rider of the running ride pedals at that power for a while (the ANT+ stick of
    // the rig is never opened, so the readings go to the simulation as the sensors would).
    void pedal(int seconds, int watts = 200)
    {
        model::Simulation* simulation = window->rideContext()->run()->simulation();
        simulation->setVideoReady();
        for (int second = 0; second < seconds; ++second) {
            simulation->setPower(watts);
            simulation->setCadence(90);
            clock.advanceMs(1000);
        }
    }

    static RideStartModel localRide()
    {
        return RideStartModel(generatedRollingRoute(10000, QStringLiteral("Local"), RideTypeGpx),
            model::Course::part(0.0, 10000.0), {}, false, 0, false);
    }

    static RideStartModel webRide()
    {
        return RideStartModel(generatedRollingRoute(10000), {}, {}, false, 0, false);
    }

    ScriptedEndRunDialog dialog;
    dadozarev::RideViewBackendFactory backends{clock};
    int widgetsMade = 0;
    // What the ride view is told of its video (by default no video), and the players of the
    // ride views, in the order made.
    FakeVideoUrlChooser::Answer videoAnswer;
    QList<QPointer<FakeMediaPlayer>> players;
};

} // namespace velorin::test
