/*
 * Converts between the metric figures the model keeps and the figures shown to the rider, and
 * formats durations. The unit system comes from one cached value, filled from the settings on
 * first use; the unit getters and display conversions ask for it on each call, so the first call
 * after a reset reads the setting again. Altitudes and distances typed by the rider go through
 * toMetres with the unit the getters give.
 */
#include "model/unitconverter.h"

#include <QSettings>

namespace {

constexpr double metresPerKilometre = 1000.0;
constexpr double yardsPerMetre = 1.0936;
constexpr double metresPerMile = 1609.344;
constexpr double feetPerMetre = 3.2808399;
constexpr double kilometresPerHourPerMetrePerSecond = 3.6;
constexpr double milesPerHourPerMetrePerSecond = 2.236936292054402;
constexpr double poundsPerKilogram = 2.20462262;

// Must differ from metric (0) and imperial (1), since unitSystem takes it as the sign to read the
// settings.
constexpr int notRead = -1;
// Read and written on the GUI thread only, like every text that depends on it.
int cachedUnitSystem = notRead;

} // namespace

double speedFromMetersPerSecond(double metresPerSecond, SpeedUnit unit)
{
    switch (unit) {
    case SpeedUnit::KilometresPerHour:
        return metresPerSecond * kilometresPerHourPerMetrePerSecond;
    case SpeedUnit::MilesPerHour:
        return metresPerSecond * milesPerHourPerMetrePerSecond;
    default:
        return metresPerSecond;
    }
}

UnitConverter::UnitConverter(QObject* parent) : QObject(parent) {}

int UnitConverter::unitSystem()
{
    if (cachedUnitSystem == notRead) {
        const QSettings settings;
        cachedUnitSystem =
            settings.value(QStringLiteral("units")).toString() == QLatin1String("Imperial") ? imperial : metric;
    }
    return cachedUnitSystem;
}

void UnitConverter::resetUnitSystem()
{
    cachedUnitSystem = notRead;
}

double UnitConverter::toMetres(double value, DistanceUnit unit)
{
    // The kilometre and mile factors count metres per unit, so they multiply here; the yard and
    // foot factors count units per metre, so they divide: 100 feet / 3.2808399 is about 30.48 m.
    // Metres, and a code outside the enum, pass unchanged.
    switch (unit) {
    case DistanceUnit::Kilometre:
        return value * metresPerKilometre;
    case DistanceUnit::Yard:
        return value / yardsPerMetre;
    case DistanceUnit::Mile:
        return value * metresPerMile;
    case DistanceUnit::Foot:
        return value / feetPerMetre;
    default:
        return value;
    }
}

double UnitConverter::fromMetres(double metres, DistanceUnit unit)
{
    switch (unit) {
    case DistanceUnit::Kilometre:
        return metres / metresPerKilometre;
    case DistanceUnit::Yard:
        return metres * yardsPerMetre;
    case DistanceUnit::Mile:
        return metres / metresPerMile;
    case DistanceUnit::Foot:
        return metres * feetPerMetre;
    default:
        return metres;
    }
}

DistanceUnit UnitConverter::altitudeUnit()
{
    return isImperial() ? DistanceUnit::Foot : DistanceUnit::Metre;
}

DistanceUnit UnitConverter::distanceUnit()
{
    return isImperial() ? DistanceUnit::Mile : DistanceUnit::Kilometre;
}

SpeedUnit UnitConverter::speedUnit()
{
    return isImperial() ? SpeedUnit::MilesPerHour : SpeedUnit::KilometresPerHour;
}

double UnitConverter::altitudeToDisplay(double metres)
{
    // Uses the factor toMetres divides by, so a displayed altitude converts back to its metres up
    // to rounding.
    return isImperial() ? metres * feetPerMetre : metres;
}

double UnitConverter::altitudeFromDisplay(double value)
{
    return toMetres(value, altitudeUnit());
}

double UnitConverter::distanceFromDisplay(double value)
{
    return toMetres(value, distanceUnit());
}

double UnitConverter::speedToDisplay(double metresPerSecond)
{
    return speedFromMetersPerSecond(metresPerSecond, speedUnit());
}

double UnitConverter::weightToDisplay(double kilograms)
{
    return isImperial() ? kilograms * poundsPerKilogram : kilograms;
}

double UnitConverter::weightFromDisplay(double value)
{
    return isImperial() ? value / poundsPerKilogram : value;
}

QString UnitConverter::durationString(QTime time, bool alwaysLong)
{
    // 00:05:30 becomes 05:30, or stays 00:05:30 when alwaysLong is set. An invalid time gives an
    // empty string.
    return time.toString(alwaysLong || time.hour() != 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss"));
}

#include "moc_unitconverter.cpp"
