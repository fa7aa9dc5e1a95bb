#pragma once

#include <QMetaType>

class QSettings;

namespace velorin::config {

// The rider's own simulation values: body and bike weights, how much of the route's
// gradient reaches a smart trainer, the elevation correction, the rider's own FTP and
// target power, the road feel and the pacers' slope factor. A value that never changes:
// every change goes through a with... builder that returns a changed copy, so a reader
// that keeps a record never sees it move under it.
class UserSimulationSettings {
public:
    UserSimulationSettings() = default;

    double userWeight() const { return m_userWeight; }
    double roadBikeWeight() const { return m_roadBikeWeight; }
    double gravelBikeWeight() const { return m_gravelBikeWeight; }
    double mountainBikeWeight() const { return m_mountainBikeWeight; }
    double maximumUphillForSmartTrainer() const { return m_maximumUphillForSmartTrainer; }
    double maximumDownhillForSmartTrainer() const { return m_maximumDownhillForSmartTrainer; }
    int difficultySetting() const { return m_difficultySetting; }
    int powerForElevationCorrection() const { return m_powerForElevationCorrection; }
    int userSuppliedFtp() const { return m_userSuppliedFtp; }
    int userSuppliedDefaultTargetPower() const { return m_userSuppliedDefaultTargetPower; }
    bool useUserSuppliedFtp() const { return m_useUserSuppliedFtp; }
    bool useUserSuppliedTargetPower() const { return m_useUserSuppliedTargetPower; }
    bool tacxNeoRoadFeelEnabled() const { return m_tacxNeoRoadFeelEnabled; }
    double pacerSlopePowerFactor() const { return m_pacerSlopePowerFactor; }

    // Bike kinds: 1 mountain bike, 2 gravel bike; every other kind rides the road bike.
    double bikeWeight(int bikeKind) const;
    double totalWeight(int bikeKind) const { return bikeWeight(bikeKind) + m_userWeight; }

    [[nodiscard]] UserSimulationSettings withUserWeight(double weight) const;
    [[nodiscard]] UserSimulationSettings withRoadBikeWeight(double weight) const;
    [[nodiscard]] UserSimulationSettings withGravelBikeWeight(double weight) const;
    [[nodiscard]] UserSimulationSettings withMountainBikeWeight(double weight) const;
    [[nodiscard]] UserSimulationSettings withMaximumUphillForSmartTrainer(double percent) const;
    [[nodiscard]] UserSimulationSettings withMaximumDownhillForSmartTrainer(double percent) const;
    // Clamped to 0..150 percent of the route's gradient.
    [[nodiscard]] UserSimulationSettings withDifficultySetting(int percent) const;
    [[nodiscard]] UserSimulationSettings withPowerForElevationCorrection(int percent) const;
    [[nodiscard]] UserSimulationSettings withPacerSlopePowerFactor(double factor) const;
    [[nodiscard]] UserSimulationSettings withTacxNeoRoadFeelEnabled(bool enabled) const;
    [[nodiscard]] UserSimulationSettings withUseUserSuppliedFtp(bool use) const;
    [[nodiscard]] UserSimulationSettings withUserSuppliedFtp(int watts) const;
    [[nodiscard]] UserSimulationSettings withUseUserSuppliedTargetPower(bool use) const;
    [[nodiscard]] UserSimulationSettings withUserSuppliedDefaultTargetPower(int watts) const;

    // The store is open on the rider's profile group: the weights go into it, the rest
    // into its sub-group "simulation". Weights at or below their floor are stored as the
    // floor, so a profile never carries a rider or a bike too light to simulate.
    void saveToSettings(QSettings& settings) const;
    static UserSimulationSettings loadFromSettings(QSettings& settings);

    static constexpr double userWeightFloor = 45.0;
    static constexpr double roadBikeWeightFloor = 6.8;
    static constexpr double gravelBikeWeightFloor = 7.5;
    static constexpr double mountainBikeWeightFloor = 7.5;

    friend bool operator==(const UserSimulationSettings&, const UserSimulationSettings&) = default;

private:
    template <typename Change>
    UserSimulationSettings changed(Change change) const
    {
        UserSimulationSettings copy = *this;
        change(copy);
        return copy;
    }

    double m_userWeight = 75.0;
    double m_roadBikeWeight = 8.0;
    double m_gravelBikeWeight = 9.0;
    double m_mountainBikeWeight = 12.0;
    double m_maximumUphillForSmartTrainer = 25.0;
    double m_maximumDownhillForSmartTrainer = -25.0;
    int m_difficultySetting = 100;
    int m_powerForElevationCorrection = 0;
    int m_userSuppliedFtp = 220;
    int m_userSuppliedDefaultTargetPower = 176;
    bool m_useUserSuppliedFtp = false;
    bool m_useUserSuppliedTargetPower = false;
    bool m_tacxNeoRoadFeelEnabled = true;
    double m_pacerSlopePowerFactor = 0.0;
};

} // namespace velorin::config

Q_DECLARE_METATYPE(velorin::config::UserSimulationSettings)
