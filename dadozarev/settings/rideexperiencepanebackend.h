#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QString>
#include <QVariantList>

namespace velorin::dadozarev {

// The ride-experience pane: how the ride screen looks, what a ride does and how workouts
// show. Each value is a typed view of one key of the settings store, read afresh on every
// access; the ride screen reads the keys when the next ride starts. A value outside a
// choice list is stored as the store's mapping stores it and reads back by that mapping.
class RideExperiencePaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(int rideControlsPlacement READ rideControlsPlacement WRITE setRideControlsPlacement
                   NOTIFY rideControlsPlacementChanged)
    Q_PROPERTY(QVariantList availableRideControlsPlacements READ availableRideControlsPlacements CONSTANT)
    Q_PROPERTY(QString metricsPreset READ metricsPreset WRITE setMetricsPreset NOTIFY metricsPresetChanged)
    Q_PROPERTY(QVariantList availableMetricsPresets READ availableMetricsPresets CONSTANT)
    Q_PROPERTY(QString rideHudTheme READ rideHudTheme WRITE setRideHudTheme NOTIFY rideHudThemeChanged)
    Q_PROPERTY(QVariantList availableRideHudThemes READ availableRideHudThemes CONSTANT)
    Q_PROPERTY(int metricsOrientation READ metricsOrientation WRITE setMetricsOrientation
                   NOTIFY metricsOrientationChanged)
    Q_PROPERTY(QVariantList availableMetricsOrientations READ availableMetricsOrientations CONSTANT)
    Q_PROPERTY(int metricsOpacity READ metricsOpacity WRITE setMetricsOpacity NOTIFY metricsOpacityChanged)
    Q_PROPERTY(QVariantList availableMetricsOpacities READ availableMetricsOpacities CONSTANT)
    Q_PROPERTY(bool restoreRideView READ restoreRideView WRITE setRestoreRideView NOTIFY restoreRideViewChanged)
    Q_PROPERTY(int altitudeDisplay READ altitudeDisplay WRITE setAltitudeDisplay NOTIFY altitudeDisplayChanged)
    Q_PROPERTY(QVariantList availableAltitudeDisplays READ availableAltitudeDisplays CONSTANT)
    Q_PROPERTY(int powerAveragingMs READ powerAveragingMs WRITE setPowerAveragingMs NOTIFY powerAveragingMsChanged)
    Q_PROPERTY(QVariantList availablePowerAveragings READ availablePowerAveragings CONSTANT)
    Q_PROPERTY(bool poiEnabled READ poiEnabled WRITE setPoiEnabled NOTIFY poiEnabledChanged)
    Q_PROPERTY(bool powerZoneColorEnabled READ powerZoneColorEnabled WRITE setPowerZoneColorEnabled
                   NOTIFY powerZoneColorEnabledChanged)
    Q_PROPERTY(bool videoFillScreen READ videoFillScreen WRITE setVideoFillScreen NOTIFY videoFillScreenChanged)
    Q_PROPERTY(bool pathOnMapEnabled READ pathOnMapEnabled WRITE setPathOnMapEnabled NOTIFY pathOnMapEnabledChanged)
    Q_PROPERTY(QString mapSize READ mapSize WRITE setMapSize NOTIFY mapSizeChanged)
    Q_PROPERTY(QVariantList availableMapSizes READ availableMapSizes CONSTANT)
    Q_PROPERTY(bool warmingUpEnabled READ warmingUpEnabled WRITE setWarmingUpEnabled NOTIFY warmingUpEnabledChanged)
    Q_PROPERTY(bool includeWarmingUpAndCoolingDownInTcx READ includeWarmingUpAndCoolingDownInTcx
                   WRITE setIncludeWarmingUpAndCoolingDownInTcx NOTIFY includeWarmingUpAndCoolingDownInTcxChanged)
    Q_PROPERTY(bool rideLapsOnLoopRides READ rideLapsOnLoopRides WRITE setRideLapsOnLoopRides
                   NOTIFY rideLapsOnLoopRidesChanged)
    Q_PROPERTY(bool playBeepsForIntervalChanges READ playBeepsForIntervalChanges WRITE setPlayBeepsForIntervalChanges
                   NOTIFY playBeepsForIntervalChangesChanged)
    Q_PROPERTY(bool showIntervalList READ showIntervalList WRITE setShowIntervalList NOTIFY showIntervalListChanged)
public:
    // Reaches the settings store of the record.
    explicit RideExperiencePaneBackend(const BackendServices& services, QObject* parent = nullptr);

    // 0 over the video, 1 below it.
    int rideControlsPlacement() const;
    QString metricsPreset() const;
    // "modern", "classic" or "daylight"; any other stored name reads "modern".
    QString rideHudTheme() const;
    // 1 on the left side, 0 at the bottom.
    int metricsOrientation() const;
    // 0 lightest to 4 solid.
    int metricsOpacity() const;
    bool restoreRideView() const;
    // 0 elevation gain, 1 current altitude.
    int altitudeDisplay() const;
    int powerAveragingMs() const;
    bool poiEnabled() const;
    bool powerZoneColorEnabled() const;
    // The video fills the screen, cut where its ratio differs, rather than fitting inside.
    bool videoFillScreen() const;
    bool pathOnMapEnabled() const;
    QString mapSize() const;
    bool warmingUpEnabled() const;
    bool includeWarmingUpAndCoolingDownInTcx() const;
    bool rideLapsOnLoopRides() const;
    bool playBeepsForIntervalChanges() const;
    bool showIntervalList() const;

    // Choices as {"id", "displayName"}, in the order the pane offers them.
    static QVariantList availableRideControlsPlacements();
    static QVariantList availableMetricsPresets();
    static QVariantList availableRideHudThemes();
    static QVariantList availableMetricsOrientations();
    static QVariantList availableMetricsOpacities();
    static QVariantList availableAltitudeDisplays();
    static QVariantList availablePowerAveragings();
    static QVariantList availableMapSizes();

public slots:
    void setRideControlsPlacement(int placement);
    void setMetricsPreset(const QString& presetId);
    void setRideHudTheme(const QString& themeId);
    void setMetricsOrientation(int orientationAsInt);
    void setMetricsOpacity(int opacityAsInt);
    void setRestoreRideView(bool enabled);
    void setAltitudeDisplay(int displayAsInt);
    void setPowerAveragingMs(int ms);
    void setPoiEnabled(bool enabled);
    void setPowerZoneColorEnabled(bool enabled);
    void setVideoFillScreen(bool fillScreen);
    void setPathOnMapEnabled(bool enabled);
    void setMapSize(const QString& sizeId);
    void setWarmingUpEnabled(bool enabled);
    void setIncludeWarmingUpAndCoolingDownInTcx(bool enabled);
    void setRideLapsOnLoopRides(bool enabled);
    void setPlayBeepsForIntervalChanges(bool enabled);
    void setShowIntervalList(bool enabled);
    void refreshAll();

signals:
    void rideControlsPlacementChanged();
    void metricsPresetChanged();
    void rideHudThemeChanged();
    void metricsOrientationChanged();
    void metricsOpacityChanged();
    void restoreRideViewChanged();
    void altitudeDisplayChanged();
    void powerAveragingMsChanged();
    void poiEnabledChanged();
    void powerZoneColorEnabledChanged();
    void videoFillScreenChanged();
    void pathOnMapEnabledChanged();
    void mapSizeChanged();
    void warmingUpEnabledChanged();
    void includeWarmingUpAndCoolingDownInTcxChanged();
    void rideLapsOnLoopRidesChanged();
    void playBeepsForIntervalChangesChanged();
    void showIntervalListChanged();

private:
    // Writes and announces a value that differs from the stored one; the stored one is
    // read before any mapping the property adds.
    template <typename Value, typename Write>
    void change(const Value& stored, const Value& wanted, Write write, void (RideExperiencePaneBackend::*changed)());

    VelorinSettings& m_settings;
};

} // namespace velorin::dadozarev
