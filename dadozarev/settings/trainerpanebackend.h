#pragma once

#include "core/usersimulationsettings.h"
#include "dadozarev/common/backendservices.h"

#include <QObject>

namespace velorin::dadozarev {

// The trainer pane: how much of the route's gradient reaches a smart trainer in SIM mode,
// the ERG target power, the Tacx Neo road feel, the elevation correction and, for bike
// studios, the Wattbike airbrake indicator. All but the indicator (a setting of this
// computer) are the rider's own values in the saved profile, read afresh on every access
// and stored at once on every change.
class TrainerPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int maxUphill READ maxUphill WRITE setMaxUphill NOTIFY maxUphillChanged)
    Q_PROPERTY(int maxDownhill READ maxDownhill WRITE setMaxDownhill NOTIFY maxDownhillChanged)
    Q_PROPERTY(int difficultySetting READ difficultySetting WRITE setDifficultySetting NOTIFY difficultySettingChanged)
    Q_PROPERTY(int derivedErgTargetPower READ derivedErgTargetPower NOTIFY derivedErgTargetPowerChanged)
    Q_PROPERTY(bool derivedErgTargetPowerValid READ derivedErgTargetPowerValid NOTIFY derivedErgTargetPowerChanged)
    Q_PROPERTY(bool useUserSuppliedTargetPower READ useUserSuppliedTargetPower WRITE setUseUserSuppliedTargetPower
                   NOTIFY useUserSuppliedTargetPowerChanged)
    Q_PROPERTY(int userSuppliedTargetPower READ userSuppliedTargetPower WRITE setUserSuppliedTargetPower
                   NOTIFY userSuppliedTargetPowerChanged)
    Q_PROPERTY(bool tacxNeoRoadFeelEnabled READ tacxNeoRoadFeelEnabled WRITE setTacxNeoRoadFeelEnabled
                   NOTIFY tacxNeoRoadFeelEnabledChanged)
    Q_PROPERTY(bool bikeStudioVisible READ bikeStudioVisible NOTIFY bikeStudioVisibleChanged)
    Q_PROPERTY(bool wattbikeAirbrakeIndicator READ wattbikeAirbrakeIndicator WRITE setWattbikeAirbrakeIndicator
                   NOTIFY wattbikeAirbrakeIndicatorChanged)
    Q_PROPERTY(int powerForElevationCorrection READ powerForElevationCorrection WRITE setPowerForElevationCorrection
                   NOTIFY powerForElevationCorrectionChanged)
public:
    // Reaches the settings, the account handler and the ride-time estimator of the record.
    explicit TrainerPaneBackend(const BackendServices& services, QObject* parent = nullptr);

    // The gradient limits in whole percent, cut toward zero.
    int maxUphill() const;
    int maxDownhill() const;
    int difficultySetting() const;
    // 80 % of the rider's FTP on a 5 W grid; 0 while nobody is signed in.
    int derivedErgTargetPower() const;
    bool derivedErgTargetPowerValid() const;
    bool useUserSuppliedTargetPower() const;
    int userSuppliedTargetPower() const;
    bool tacxNeoRoadFeelEnabled() const;
    // Only accounts allowed fixed power are bike studios.
    bool bikeStudioVisible() const;
    bool wattbikeAirbrakeIndicator() const;
    int powerForElevationCorrection() const;

public slots:
    void setMaxUphill(int value);
    void setMaxDownhill(int value);
    void setDifficultySetting(int value);
    void setUseUserSuppliedTargetPower(bool use);
    void setUserSuppliedTargetPower(int watts);
    void setTacxNeoRoadFeelEnabled(bool enabled);
    void setWattbikeAirbrakeIndicator(bool enabled);
    void setPowerForElevationCorrection(int correctionPercent);
    void refreshAll();

signals:
    void maxUphillChanged();
    void maxDownhillChanged();
    void difficultySettingChanged();
    void derivedErgTargetPowerChanged();
    void useUserSuppliedTargetPowerChanged();
    void userSuppliedTargetPowerChanged();
    void tacxNeoRoadFeelEnabledChanged();
    void bikeStudioVisibleChanged();
    void wattbikeAirbrakeIndicatorChanged();
    void powerForElevationCorrectionChanged();

private:
    config::UserSimulationSettings settings() const;
    void store(const config::UserSimulationSettings& settings);
    // One stored simulation value: written and announced only when it differs.
    template <typename Value>
    void change(Value wanted, Value (config::UserSimulationSettings::*read)() const,
                config::UserSimulationSettings (config::UserSimulationSettings::*build)(Value) const,
                void (TrainerPaneBackend::*changed)());

    BackendServices m_services;
};

} // namespace velorin::dadozarev
