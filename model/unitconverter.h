#pragma once

#include <QObject>
#include <QString>
#include <QTime>

// Codes of the distance units the conversions take.
enum class DistanceUnit : int {
    Metre = 0,
    Kilometre = 1,
    Yard = 2,
    Mile = 3,
    Foot = 4,
};

enum class SpeedUnit : int {
    MetresPerSecond = 0,
    KilometresPerHour = 1,
    MilesPerHour = 2,
};

double speedFromMetersPerSecond(double metresPerSecond, SpeedUnit unit);

// The rider's unit system and the conversions between what the model counts in (metres,
// metres per second, kilograms) and what the rider reads. The unit system is the top-level
// setting "units": exactly "Imperial" means imperial, anything else metric. It is read
// once and kept for the whole process, so a changed setting counts only after
// resetUnitSystem.
class UnitConverter : public QObject {
    Q_OBJECT

public:
    explicit UnitConverter(QObject* parent = nullptr);

    static constexpr int metric = 0;
    static constexpr int imperial = 1;

    static int unitSystem();
    static bool isImperial() { return unitSystem() == imperial; }
    static void resetUnitSystem();

    static double toMetres(double value, DistanceUnit unit);
    static double fromMetres(double metres, DistanceUnit unit);

    static DistanceUnit altitudeUnit();
    static DistanceUnit distanceUnit();
    static SpeedUnit speedUnit();

    static double altitudeToDisplay(double metres);
    static double altitudeFromDisplay(double value);
    static double distanceFromDisplay(double value);
    static double speedToDisplay(double metresPerSecond);
    static double weightToDisplay(double kilograms);
    static double weightFromDisplay(double value);

    // "hh:mm:ss", or "mm:ss" for a time below one hour unless the long form is asked for.
    Q_INVOKABLE static QString durationString(QTime time, bool alwaysLong);
};
