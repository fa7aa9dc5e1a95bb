#pragma once

// What a ride run stands on in a test: a private home, a manual clock, the signed-in rider
// on the fake web service, a real activity database with savers on scripted upload
// clients, the crash-safe copy in the home's data folder, recording trainer links on
// ANT+ (which also carry the sensors' readings) and an end-of-ride dialog the test scripts.

#include "core/velorinsettings.h"
#include "ride/endrundialog.h"
#include "ride/rideservices.h"
#include "sensors/sensorconfiguration.h"
#include "services/storage/activityautosavemanager.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/vlnxuploader.h"
#include "services/userprofile.h"
#include "services/velorinaccounthandler.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/support/accountfixture.h"
#include "tests/support/faketrainerlinks.h"

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <utility>

namespace velorin::test {

// Plays the rider's part at the end of a ride. On SAVE it saves as the dialog does, through
// the ride saver of the services it was handed.
class ScriptedEndRunDialog : public ride::EndRunDialog {
public:
    Result runEndRunDialogQml(
        const Inputs& inputs, QWidget*, std::function<void()> onSaveCommitted, int workoutSeconds) override
    {
        shownInputs.push_back(inputs);
        shownWorkoutSeconds.append(workoutSeconds);
        // What goes on in the ride while the rider reads the window, once.
        if (std::function<void()> hook = std::exchange(whileOpen, {}))
            hook();
        if (result == Result::SAVE) {
            util::RideSaver* saver = inputs.services.createRideSaver();
            saver->setParent(&saverOwner);
            QObject::connect(saver, &util::RideSaver::finished, saver, &QObject::deleteLater);
            lastSaver = saver;
            saver->saveRide(inputs.activityFile, inputs.rideStartModel, activityMetaData(inputs, false));
            if (onSaveCommitted)
                onSaveCommitted();
        }
        return result;
    }

    model::ActivityMetaData activityMetaData(const Inputs& inputs, bool withSession) override
    {
        metaDataRequests.push_back({ inputs.ridePhase, withSession });
        return model::ActivityMetaData().setRiderId(7);
    }

    Result result = Result::CANCEL;
    std::function<void()> whileOpen;
    std::vector<Inputs> shownInputs;
    QList<int> shownWorkoutSeconds;
    std::vector<std::pair<int, bool>> metaDataRequests;
    QObject saverOwner;
    QPointer<util::RideSaver> lastSaver;
};

class RunRig {
public:
    static constexpr int trainerNumber = 1700;
    static constexpr int powerMeterNumber = 1800;

    RunRig()
    {
        account = std::make_unique<AccountFixture>(services::SignInHandlerFactory {}, clock);
        VelorinSettings& settings = account->settings();
        settings.setTcxSaveFolder(environment.root() + QStringLiteral("/Rides"));
        settings.setWarmingUpEnabled(false);
        account->handler().replaceUserProfile(services::FullUserProfile(
            services::ApiUserProfile(7, QStringLiteral("Rider"), {}, true, false, {}, 1, 200, 1, false, 0, false),
            services::SavedUserProfile(QStringLiteral("rider@example.org"), QStringLiteral("sub-1"), {}, {}, {})));

        sensor::SensorConfigurations sensors;
        sensors.insert(ant::AntSensorType::SmartTrainer,
            sensor::SensorConfiguration(ant::AntSensorType::SmartTrainer, trainerNumber, {}));
        sensors.insert(
            ant::AntSensorType::Power, sensor::SensorConfiguration(ant::AntSensorType::Power, powerMeterNumber, {}));
        sensor::addNamedSensorConfigurationGroup(
            sensor::SensorConfigurationGroup(QStringLiteral("Trainer"), sensors, 1));
        sensor::saveSelectedConfigurationGroup(QStringLiteral("Trainer"));

        store = std::make_unique<ActivityStore>(environment.root());
        for (UploadTarget target :
            { UploadTarget::STRAVA, UploadTarget::TRAINING_PEAKS, UploadTarget::INTERVALS_ICU }) {
            clients.push_back(std::make_unique<ScriptedUploadClient>(target, clock));
            uploaders.push_back(std::make_unique<network::ThirdPartyUploader>(
                clients.back().get(), store->database.get(), nullptr, clock));
        }
        maker = std::make_unique<network::VlNxUploader>(store->database.get(), &account->client());
        QDir().mkpath(dataFolder());
        autoSave = std::make_unique<ride::ActivityAutoSaveManager>(QFileInfo(dataFolder()), nullptr, clock);
    }

    ~RunRig()
    {
        QThreadPool::globalInstance()->waitForDone();
        autoSave.reset();
        maker.reset();
        uploaders.clear();
        clients.clear();
        store.reset();
        account.reset();
    }

    QString dataFolder() const { return environment.root() + QStringLiteral("/data"); }

    ride::RideServices services()
    {
        return { &account->settings(), &account->handler(), &account->client(), autoSave.get(), [this]() {
                    return new util::RideSaver(&account->handler(), store->database.get(), maker.get(),
                        uploaders[0].get(), uploaders[1].get(), uploaders[2].get(), &riderSettings, true);
                }, {} };
    }

    // Rides on with the power meter at the given power, four readings a second.
    void ride(int seconds, int watts = 250)
    {
        for (int quarter = 0; quarter < 4 * seconds; ++quarter) {
            emit antLink.powerReceived(powerMeterNumber, ant::AntSensorType::Power, watts);
            clock.advanceMs(250);
        }
    }

    QStringList takeJournal() { return std::exchange(journal, {}); }

    // Saved rows of the route.
    int savedRides(const RealLifeVideo& route) const
    {
        return int(store->database->findActivitySummariesForRide(route).size());
    }

    TempEnvironment environment;
    LogCapture logs;
    ManualClock clock;
    std::unique_ptr<AccountFixture> account;
    std::unique_ptr<ActivityStore> store;
    std::vector<std::unique_ptr<ScriptedUploadClient>> clients;
    std::vector<std::unique_ptr<network::ThirdPartyUploader>> uploaders;
    std::unique_ptr<network::VlNxUploader> maker;
    config::UserSimulationSettings riderSettings;
    std::unique_ptr<ride::ActivityAutoSaveManager> autoSave;
    QStringList journal;
    RecordingAntTrainerLink antLink { journal };
    ScriptedEndRunDialog dialog;
};

} // namespace velorin::test
