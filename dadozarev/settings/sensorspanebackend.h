#pragma once

#include "core/sensortables.h"
#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velorin::sensor {
class SensorConfigurationGroup;
}

namespace velorin::dadozarev {

// The Sensors pane of the settings page: the stored sensor configurations and the one
// rides use, a line per sensor of it, how the ride gets its power, a Bluetooth sensor
// that keeps failing to connect, and the ANT channel group. It caches nothing: every
// value is read from the settings store and the account when the page asks, so a
// configuration written by a dialog shows at the next refresh.
class SensorsPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList availableConfigurations READ availableConfigurations NOTIFY configurationsChanged)
    Q_PROPERTY(QString currentConfigurationName READ currentConfigurationName WRITE setCurrentConfigurationName
                   NOTIFY currentConfigurationChanged)
    Q_PROPERTY(bool editDeleteEnabled READ editDeleteEnabled NOTIFY configurationsChanged)
    Q_PROPERTY(bool antChannelGroupVisible READ antChannelGroupVisible CONSTANT)
    Q_PROPERTY(QVariantList antChannelGroupOptions READ antChannelGroupOptions CONSTANT)
    Q_PROPERTY(QString antChannelGroup READ antChannelGroup WRITE setAntChannelGroup NOTIFY antChannelGroupChanged)
    Q_PROPERTY(QString heartRateSensorLabel READ heartRateSensorLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString cadenceSensorLabel READ cadenceSensorLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString speedSensorLabel READ speedSensorLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString powerSensorLabel READ powerSensorLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString smartTrainerSensorLabel READ smartTrainerSensorLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString simulationSettingLabel READ simulationSettingLabel NOTIFY currentConfigurationChanged)
    Q_PROPERTY(bool hasStaleSensor READ hasStaleSensor NOTIFY currentConfigurationChanged)
    Q_PROPERTY(QString staleSensorWarning READ staleSensorWarning NOTIFY currentConfigurationChanged)

public:
    explicit SensorsPaneBackend(const BackendServices& services, QObject* parent = nullptr);

    QStringList availableConfigurations() const;
    QString currentConfigurationName() const;
    bool editDeleteEnabled() const;
    bool antChannelGroupVisible() const { return true; }
    QVariantList antChannelGroupOptions() const;
    QString antChannelGroup() const;
    QString heartRateSensorLabel() const;
    QString cadenceSensorLabel() const;
    QString speedSensorLabel() const;
    QString powerSensorLabel() const;
    QString smartTrainerSensorLabel() const;
    QString simulationSettingLabel() const;
    bool hasStaleSensor() const;
    QString staleSensorWarning() const;

    Q_INVOKABLE void createConfiguration();
    Q_INVOKABLE void editConfiguration();
    Q_INVOKABLE void deleteConfiguration();
    Q_INVOKABLE void runBleScan();
    Q_INVOKABLE void removeStaleSensor();

public slots:
    void setCurrentConfigurationName(const QString& name);
    void setAntChannelGroup(const QString& channel);
    // Re-announces everything and tells the program the sensor profile may have changed.
    void refreshAll();
    // Re-announces everything, nothing more.
    void refreshDisplay();
    void confirmDeleteConfiguration(const QString& configurationName);

signals:
    void configurationsChanged();
    void currentConfigurationChanged();
    void antChannelGroupChanged();
    void createConfigurationRequested();
    void editConfigurationRequested(const QString& configurationName);
    void deleteConfigurationConfirmRequested(const QString& configurationName);
    void bleScanRequested();
    void antChannelGroupRestartRequired();
    // A configuration chosen, deleted or rid of a stale sensor here holds only until the
    // program ends: the store's file took none of it.
    void configurationSaveFailed();

private:
    bool fixedPowerAllowed() const;
    sensor::SensorConfigurationGroup selectedGroup() const;
    // Whether the stored selection is a group this rider may ride, and so one the pane shows.
    bool showsSelectedGroup() const;
    QString sensorLabel(ant::AntSensorType kind) const;
    void notifyAntProfileChange();
    void announceAll();

    BackendServices m_services;
};

} // namespace velorin::dadozarev
