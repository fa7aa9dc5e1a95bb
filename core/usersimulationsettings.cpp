/*
 * Keeps the rider's simulation values as an immutable record and moves them to and from a
 * QSettings store. Each builder hands a small change to changed(), which applies it to a copy, so
 * the original stays as it was. loadFromSettings() starts from a default record, reads every key
 * with that record's value as the fallback and puts the result together through the same builders.
 * The weight floors are applied at the store's edge, on saving and on loading, while the
 * difficulty is bounded in its builder.
 */
#include "core/usersimulationsettings.h"

#include "core/numbertext.h"

#include <QSettings>

#include <algorithm>

namespace velorin::config {

namespace {

const QString simulationGroup = QStringLiteral("simulation");

// Written as "not above the floor gives the floor", so a weight that is not a number
// (a damaged store) also comes out as the floor instead of poisoning the simulated mass.
double atLeast(double weight, double floor)
{
    return weight > floor ? weight : floor;
}

// The store is a text file the rider can edit: a value that is no finite number ("nan",
// "inf" among them) reads as 0, like any other text that is no number.
double storedNumber(const QSettings& settings, const QString& key, double defaultValue)
{
    // A missing key takes the same way as a stored one: the default is turned into text and parsed
    // back. The 0 is therefore only for text that is present but unusable, not for an absent
    // value.
    return velorin::util::numberFromText(settings.value(key, defaultValue).toString()).value_or(0.0);
}

} // namespace

// Every int gives a weight, so totalWeight() needs no check of its own. With the default values
// kind 1 gives 12.0 and a total of 87.0, and kind 0 or 7 gives 8.0 and a total of 83.0.
double UserSimulationSettings::bikeWeight(int bikeKind) const
{
    switch (bikeKind) {
    case 1:
        return m_mountainBikeWeight;
    case 2:
        return m_gravelBikeWeight;
    default:
        return m_roadBikeWeight;
    }
}

// The weight is kept as given, without the floor. A record built with 40.0 reports 40.0, but
// saving it writes 45.0, so the record loaded afterwards does not compare equal to the one saved.
UserSimulationSettings UserSimulationSettings::withUserWeight(double weight) const
{
    return changed([weight](UserSimulationSettings& s) { s.m_userWeight = weight; });
}

UserSimulationSettings UserSimulationSettings::withRoadBikeWeight(double weight) const
{
    return changed([weight](UserSimulationSettings& s) { s.m_roadBikeWeight = weight; });
}

UserSimulationSettings UserSimulationSettings::withGravelBikeWeight(double weight) const
{
    return changed([weight](UserSimulationSettings& s) { s.m_gravelBikeWeight = weight; });
}

UserSimulationSettings UserSimulationSettings::withMountainBikeWeight(double weight) const
{
    return changed([weight](UserSimulationSettings& s) { s.m_mountainBikeWeight = weight; });
}

UserSimulationSettings UserSimulationSettings::withMaximumUphillForSmartTrainer(double percent) const
{
    return changed([percent](UserSimulationSettings& s) { s.m_maximumUphillForSmartTrainer = percent; });
}

// A signed value: the default is -25.0, not 25.0. It is kept as given, with no check of the sign
// or against the uphill value.
UserSimulationSettings UserSimulationSettings::withMaximumDownhillForSmartTrainer(double percent) const
{
    return changed([percent](UserSimulationSettings& s) { s.m_maximumDownhillForSmartTrainer = percent; });
}

UserSimulationSettings UserSimulationSettings::withDifficultySetting(int percent) const
{
    // This builder is the only code that changes the field, so a record holds 0 to 150 at all
    // times and saving needs no second check. 180 becomes 150 and -10 becomes 0.
    const int clamped = std::clamp(percent, 0, 150);
    return changed([clamped](UserSimulationSettings& s) { s.m_difficultySetting = clamped; });
}

UserSimulationSettings UserSimulationSettings::withPowerForElevationCorrection(int percent) const
{
    return changed([percent](UserSimulationSettings& s) { s.m_powerForElevationCorrection = percent; });
}

UserSimulationSettings UserSimulationSettings::withPacerSlopePowerFactor(double factor) const
{
    return changed([factor](UserSimulationSettings& s) { s.m_pacerSlopePowerFactor = factor; });
}

UserSimulationSettings UserSimulationSettings::withTacxNeoRoadFeelEnabled(bool enabled) const
{
    return changed([enabled](UserSimulationSettings& s) { s.m_tacxNeoRoadFeelEnabled = enabled; });
}

// The switch and the number are separate fields, so turning the rider's own FTP off keeps the
// watts for the next time it is turned on. The target power works the same way.
UserSimulationSettings UserSimulationSettings::withUseUserSuppliedFtp(bool use) const
{
    return changed([use](UserSimulationSettings& s) { s.m_useUserSuppliedFtp = use; });
}

UserSimulationSettings UserSimulationSettings::withUserSuppliedFtp(int watts) const
{
    return changed([watts](UserSimulationSettings& s) { s.m_userSuppliedFtp = watts; });
}

UserSimulationSettings UserSimulationSettings::withUseUserSuppliedTargetPower(bool use) const
{
    return changed([use](UserSimulationSettings& s) { s.m_useUserSuppliedTargetPower = use; });
}

UserSimulationSettings UserSimulationSettings::withUserSuppliedDefaultTargetPower(int watts) const
{
    return changed([watts](UserSimulationSettings& s) { s.m_userSuppliedDefaultTargetPower = watts; });
}

void UserSimulationSettings::saveToSettings(QSettings& settings) const
{
    // The weights are written before beginGroup(), since they belong to the profile group itself;
    // after it their keys would land under "simulation" and loading would not find them.
    settings.setValue(QStringLiteral("user.weight"), atLeast(m_userWeight, userWeightFloor));
    settings.setValue(QStringLiteral("bike.weight"), atLeast(m_roadBikeWeight, roadBikeWeightFloor));
    settings.setValue(QStringLiteral("gravelbike.weight"), atLeast(m_gravelBikeWeight, gravelBikeWeightFloor));
    settings.setValue(QStringLiteral("mountainbike.weight"),
                      atLeast(m_mountainBikeWeight, mountainBikeWeightFloor));

    settings.beginGroup(simulationGroup);
    settings.setValue(QStringLiteral("maximumDownhillForSmartTrainer"), m_maximumDownhillForSmartTrainer);
    settings.setValue(QStringLiteral("maximumUphillForSmartTrainer"), m_maximumUphillForSmartTrainer);
    settings.setValue(QStringLiteral("difficultySetting"), m_difficultySetting);
    settings.setValue(QStringLiteral("powerForElevationCorrection"), m_powerForElevationCorrection);
    settings.setValue(QStringLiteral("overrideFtp"), m_userSuppliedFtp);
    settings.setValue(QStringLiteral("useOverrideFtp"), m_useUserSuppliedFtp);
    settings.setValue(QStringLiteral("overrideDefaultTargetPower"), m_userSuppliedDefaultTargetPower);
    settings.setValue(QStringLiteral("useOverrideDefaultTargetPower"), m_useUserSuppliedTargetPower);
    settings.setValue(QStringLiteral("tacxNeoRoadFeelEnabled"), m_tacxNeoRoadFeelEnabled);
    settings.setValue(QStringLiteral("pacerSlopePowerFactor"), m_pacerSlopePowerFactor);
    // Must match the beginGroup() above, or the caller's later keys would go into the sub-group.
    settings.endGroup();
}

// The store is not const because beginGroup() and endGroup() change its current group; no value is
// written. The caller must have the same group open as for saving.
UserSimulationSettings UserSimulationSettings::loadFromSettings(QSettings& settings)
{
    // Gives the fallback for each missing key, so the defaults stand in one place, the member
    // initialisers in the header.
    const UserSimulationSettings defaults;

    // A text that is no number reads as 0 and so comes back as the floor.
    const double userWeight =
        atLeast(storedNumber(settings, QStringLiteral("user.weight"), defaults.m_userWeight), userWeightFloor);
    const double roadBikeWeight = atLeast(
        storedNumber(settings, QStringLiteral("bike.weight"), defaults.m_roadBikeWeight), roadBikeWeightFloor);
    const double gravelBikeWeight =
        atLeast(storedNumber(settings, QStringLiteral("gravelbike.weight"), defaults.m_gravelBikeWeight),
                gravelBikeWeightFloor);
    const double mountainBikeWeight =
        atLeast(storedNumber(settings, QStringLiteral("mountainbike.weight"), defaults.m_mountainBikeWeight),
                mountainBikeWeightFloor);

    settings.beginGroup(simulationGroup);
    // No floor here: unusable text gives a limit of 0, while a missing key gives -25.0.
    const double downhill = storedNumber(settings, QStringLiteral("maximumDownhillForSmartTrainer"),
                                         defaults.m_maximumDownhillForSmartTrainer);
    const double uphill = storedNumber(settings, QStringLiteral("maximumUphillForSmartTrainer"),
                                       defaults.m_maximumUphillForSmartTrainer);
    // toInt() gives 0 for text that is no whole number, so the default is used only when the key
    // is missing. An out-of-range value is let through here and clamped by its builder below.
    const int difficulty = settings.value(QStringLiteral("difficultySetting"), defaults.m_difficultySetting).toInt();
    const int elevationCorrection =
        settings.value(QStringLiteral("powerForElevationCorrection"), defaults.m_powerForElevationCorrection).toInt();
    const int ftp = settings.value(QStringLiteral("overrideFtp"), defaults.m_userSuppliedFtp).toInt();
    // For a stored text toBool() is false only when it is empty, "0" or "false" in any case;
    // another word, "no" included, reads as true.
    const bool useFtp = settings.value(QStringLiteral("useOverrideFtp"), defaults.m_useUserSuppliedFtp).toBool();
    const int targetPower =
        settings.value(QStringLiteral("overrideDefaultTargetPower"), defaults.m_userSuppliedDefaultTargetPower)
            .toInt();
    const bool useTargetPower =
        settings.value(QStringLiteral("useOverrideDefaultTargetPower"), defaults.m_useUserSuppliedTargetPower)
            .toBool();
    const bool roadFeel =
        settings.value(QStringLiteral("tacxNeoRoadFeelEnabled"), defaults.m_tacxNeoRoadFeelEnabled).toBool();
    const double pacerFactor =
        storedNumber(settings, QStringLiteral("pacerSlopePowerFactor"), defaults.m_pacerSlopePowerFactor);
    settings.endGroup();

    // Each builder sets one field of its own, so the order of the chain does not matter. Going
    // through the builders instead of the fields also clamps a difficulty edited by hand: 200 in
    // the store loads as 150.
    return defaults.withUserWeight(userWeight)
        .withRoadBikeWeight(roadBikeWeight)
        .withGravelBikeWeight(gravelBikeWeight)
        .withMountainBikeWeight(mountainBikeWeight)
        .withMaximumDownhillForSmartTrainer(downhill)
        .withMaximumUphillForSmartTrainer(uphill)
        .withDifficultySetting(difficulty)
        .withPowerForElevationCorrection(elevationCorrection)
        .withUserSuppliedFtp(ftp)
        .withUseUserSuppliedFtp(useFtp)
        .withUserSuppliedDefaultTargetPower(targetPower)
        .withUseUserSuppliedTargetPower(useTargetPower)
        .withTacxNeoRoadFeelEnabled(roadFeel)
        .withPacerSlopePowerFactor(pacerFactor);
}

} // namespace velorin::config
