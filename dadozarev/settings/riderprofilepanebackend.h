#pragma once

#include "core/usersimulationsettings.h"
#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// The rider-profile pane: the rider's and the bikes' weights, the FTP (the account's and
// the rider's own) and the coach's slope factor. It keeps nothing: every value is read
// from the rider's saved profile in the account handler, weights in the rider's unit
// system, and every change is stored there at once, after which the ride-time estimates
// made with the old values are dropped.
class RiderProfilePaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(double userWeight READ userWeight WRITE setUserWeight NOTIFY userWeightChanged)
    Q_PROPERTY(double roadBikeWeight READ roadBikeWeight WRITE setRoadBikeWeight NOTIFY roadBikeWeightChanged)
    Q_PROPERTY(double gravelBikeWeight READ gravelBikeWeight WRITE setGravelBikeWeight NOTIFY gravelBikeWeightChanged)
    Q_PROPERTY(double mountainBikeWeight READ mountainBikeWeight WRITE setMountainBikeWeight
                   NOTIFY mountainBikeWeightChanged)
    Q_PROPERTY(double userWeightMin READ userWeightMin NOTIFY unitChanged)
    Q_PROPERTY(double roadBikeWeightMin READ roadBikeWeightMin NOTIFY unitChanged)
    Q_PROPERTY(double gravelBikeWeightMin READ gravelBikeWeightMin NOTIFY unitChanged)
    Q_PROPERTY(double mountainBikeWeightMin READ mountainBikeWeightMin NOTIFY unitChanged)
    Q_PROPERTY(QString weightUnitSuffix READ weightUnitSuffix NOTIFY unitChanged)
    Q_PROPERTY(bool mountainBikeWeightVisible READ mountainBikeWeightVisible CONSTANT)
    Q_PROPERTY(int derivedFtp READ derivedFtp NOTIFY derivedFtpChanged)
    Q_PROPERTY(bool derivedFtpValid READ derivedFtpValid NOTIFY derivedFtpChanged)
    Q_PROPERTY(bool useUserSuppliedFtp READ useUserSuppliedFtp WRITE setUseUserSuppliedFtp
                   NOTIFY useUserSuppliedFtpChanged)
    Q_PROPERTY(int userSuppliedFtp READ userSuppliedFtp WRITE setUserSuppliedFtp NOTIFY userSuppliedFtpChanged)
    Q_PROPERTY(int pacerSlopeSliderValue READ pacerSlopeSliderValue WRITE setPacerSlopeSliderValue
                   NOTIFY pacerSlopeSliderValueChanged)
    Q_PROPERTY(QString pacerSlopeLabel READ pacerSlopeLabel NOTIFY pacerSlopeSliderValueChanged)
public:
    // Reaches the account handler and the ride-time estimator of the record.
    explicit RiderProfilePaneBackend(const BackendServices& services, QObject* parent = nullptr);

    double userWeight() const;
    double roadBikeWeight() const;
    double gravelBikeWeight() const;
    double mountainBikeWeight() const;
    double userWeightMin() const;
    double roadBikeWeightMin() const;
    double gravelBikeWeightMin() const;
    double mountainBikeWeightMin() const;
    QString weightUnitSuffix() const;
    // The page keeps the mountain bike's row hidden; its value still works.
    bool mountainBikeWeightVisible() const { return false; }
    // The account's FTP; 0 while nobody is signed in.
    int derivedFtp() const;
    bool derivedFtpValid() const;
    bool useUserSuppliedFtp() const;
    int userSuppliedFtp() const;
    // Twice the slope factor, cut to a whole number: the slider moves in steps of 0.5.
    int pacerSlopeSliderValue() const;
    QString pacerSlopeLabel() const;

public slots:
    // Weights in the rider's unit system.
    void setUserWeight(double weight);
    void setRoadBikeWeight(double weight);
    void setGravelBikeWeight(double weight);
    void setMountainBikeWeight(double weight);
    void setUseUserSuppliedFtp(bool use);
    void setUserSuppliedFtp(int ftp);
    void setPacerSlopeSliderValue(int sliderValue);
    // The unit system changed: the weights, their minimums and the unit read anew.
    void refreshUnitDependent();
    void refreshAll();

signals:
    void userWeightChanged();
    void roadBikeWeightChanged();
    void gravelBikeWeightChanged();
    void mountainBikeWeightChanged();
    void derivedFtpChanged();
    void useUserSuppliedFtpChanged();
    void userSuppliedFtpChanged();
    void pacerSlopeSliderValueChanged();
    void unitChanged();

private:
    using Builder = config::UserSimulationSettings (config::UserSimulationSettings::*)(double) const;
    using Reader = double (config::UserSimulationSettings::*)() const;

    config::UserSimulationSettings settings() const;
    void setWeight(double displayWeight, Reader read, Builder build, void (RiderProfilePaneBackend::*changed)());
    void store(const config::UserSimulationSettings& settings);

    BackendServices m_services;
};

} // namespace velorin::dadozarev
