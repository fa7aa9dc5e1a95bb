#pragma once

#include "model/quantities.h"

#include <QObject>
#include <QString>

// The texts of quantities in the rider's unit system (the setting "units", read through
// UnitConverter): the numbers and their units, as the ride view and its messages show them.
class QuantityPrinter : public QObject {
    Q_OBJECT

public:
    // How a distance is shown: always in the large unit (km or mi), or in the unit that
    // suits its size (m or km, yards or miles).
    enum DistanceChoice { LargeUnit = 0, Automatic = 1 };
    Q_ENUM(DistanceChoice)

    explicit QuantityPrinter(QObject* parent = nullptr);

    // Two decimals in km or mi (the automatic choice gives whole metres or yards below one
    // large unit), right-aligned in the field width.
    Q_INVOKABLE static QString distanceValueString(double metres, int choice, int fieldWidth);
    // The unit of distanceValueString for the same distance and choice.
    Q_INVOKABLE static QString distanceUnitString(int choice, double metres = 0.0);
    // In metres or feet, rounded to a whole number.
    Q_INVOKABLE static QString altitudeValueString(double metres);
    Q_INVOKABLE static QString altitudeUnitString();
    // In km/h or mph with one decimal, right-aligned in the field width.
    Q_INVOKABLE static QString speedValueString(double metresPerSecond, int fieldWidth);
    // The unit text of a quantity; empty for a quantity without a unit.
    Q_INVOKABLE static QString unitString(velorin::model::quantities::Quantity quantity);
};
