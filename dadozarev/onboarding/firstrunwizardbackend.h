#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace velorin::dadozarev {

// The first-run wizard: welcome, the rider's profile, sensors, network and video
// quality, the ride screen, done. It holds the unit system and the two weights until the
// rider goes on from the profile page (weights always in kilograms, shown in the unit
// system chosen), writes the ride-screen choices at once, sums up the stored sensor
// configurations and the download settings, and hands the requests to set up sensors and
// to run the network test to the settings host, which opens those dialogs. Finishing or
// cancelling marks the onboarding as done. One backend serves one run of the wizard.
class FirstRunWizardBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString unitSystem READ unitSystem WRITE setUnitSystem NOTIFY unitSystemChanged)
    Q_PROPERTY(double riderWeight READ riderWeight WRITE setRiderWeight NOTIFY weightChanged)
    Q_PROPERTY(double bikeWeight READ bikeWeight WRITE setBikeWeight NOTIFY weightChanged)
    Q_PROPERTY(QString weightSuffix READ weightSuffix NOTIFY unitSystemChanged)
    Q_PROPERTY(double riderWeightMin READ riderWeightMin NOTIFY unitSystemChanged)
    Q_PROPERTY(double riderWeightMax READ riderWeightMax NOTIFY unitSystemChanged)
    Q_PROPERTY(double bikeWeightMin READ bikeWeightMin NOTIFY unitSystemChanged)
    Q_PROPERTY(double bikeWeightMax READ bikeWeightMax NOTIFY unitSystemChanged)
    Q_PROPERTY(QString sensorSummaryHtml READ sensorSummaryHtml NOTIFY sensorSummaryChanged)
    Q_PROPERTY(QString networkSummaryHtml READ networkSummaryHtml NOTIFY networkSummaryChanged)
    Q_PROPERTY(bool controlsBelowVideo READ controlsBelowVideo WRITE setControlsBelowVideo NOTIFY rideDisplayChanged)
    Q_PROPERTY(bool poiEnabled READ poiEnabled WRITE setPoiEnabled NOTIFY rideDisplayChanged)
    Q_PROPERTY(bool powerZoneEnabled READ powerZoneEnabled WRITE setPowerZoneEnabled NOTIFY rideDisplayChanged)
    Q_PROPERTY(int mapModeIndex READ mapModeIndex WRITE setMapModeIndex NOTIFY rideDisplayChanged)
    Q_PROPERTY(QStringList mapModeOptions READ mapModeOptions CONSTANT)

public:
    static constexpr double poundsPerKilogram = 2.20462262;
    // The summary in the log lines is cut to this many characters.
    static constexpr int logSummaryLength = 200;

    // Reaches the settings store, the account handler and the ride-time estimator of the
    // record.
    explicit FirstRunWizardBackend(const BackendServices& services, QObject* parent = nullptr);

    QString unitSystem() const { return m_unitSystem; }
    double riderWeight() const { return toDisplay(m_riderKilograms); }
    double bikeWeight() const { return toDisplay(m_bikeKilograms); }
    QString weightSuffix() const;
    double riderWeightMin() const { return isImperial() ? 88 : 40; }
    double riderWeightMax() const { return isImperial() ? 440 : 200; }
    double bikeWeightMin() const { return isImperial() ? 11 : 5; }
    double bikeWeightMax() const { return isImperial() ? 55 : 25; }
    QString sensorSummaryHtml() const;
    QString networkSummaryHtml() const;
    bool controlsBelowVideo() const;
    bool poiEnabled() const;
    bool powerZoneEnabled() const;
    int mapModeIndex() const;
    QStringList mapModeOptions() const;

    // The stored sensor configurations in one plain line, for the log.
    QString sensorLogSummary() const;

    Q_INVOKABLE void persistRiderProfile();
    // The ride-screen choices are stored as they are made: nothing is left to do.
    Q_INVOKABLE void persistRideDisplay() {}
    Q_INVOKABLE void finishWizard();
    Q_INVOKABLE void cancelWizard();
    Q_INVOKABLE void requestConfigureSensors() { emit configureSensorsRequested(); }
    Q_INVOKABLE void requestRunNetworkTest() { emit runNetworkTestRequested(); }

public slots:
    void setUnitSystem(const QString& system);
    // In the unit system's unit.
    void setRiderWeight(double weight);
    void setBikeWeight(double weight);
    void setControlsBelowVideo(bool enabled);
    void setPoiEnabled(bool enabled);
    void setPowerZoneEnabled(bool enabled);
    void setMapModeIndex(int idx);
    void refreshSensorSummary() { emit sensorSummaryChanged(); }
    void refreshNetworkSummary() { emit networkSummaryChanged(); }

signals:
    void unitSystemChanged();
    void weightChanged();
    void sensorSummaryChanged();
    void networkSummaryChanged();
    void rideDisplayChanged();
    void shouldClose();
    void configureSensorsRequested();
    void runNetworkTestRequested();

private:
    bool isImperial() const;
    double toDisplay(double kilograms) const;
    void setWeight(double displayed, double& held);
    bool fixedPowerAllowed() const;

    BackendServices m_services;
    QString m_unitSystem;
    double m_riderKilograms = 75;
    double m_bikeKilograms = 8;
};

} // namespace velorin::dadozarev
