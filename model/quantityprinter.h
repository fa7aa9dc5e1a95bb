#pragma once

#include "model/quantities.h"

#include <QObject>
#include <QString>

// The texts of quantities in the rider's unit system (the setting "units", read through
// UnitConverter): the names, the numbers and their units, as the ride view, its dials and
// the summaries show them. Numbers are written in the C form (a point, no group
// separators) whatever the rider's locale, so the dials' fixed-width texts line up.
class QuantityPrinter : public QObject {
    Q_OBJECT

public:
    // How a distance is shown: always in the large unit (km or mi), in the unit that suits
    // its size (m or km, yards or miles), or always in the small unit (m or yards).
    enum DistanceUnitChoice { LargeUnit = 0, Automatic = 1, SmallUnit = 2 };
    Q_ENUM(DistanceUnitChoice)

    explicit QuantityPrinter(QObject* parent = nullptr);

    // Translated; empty for a quantity without a name.
    Q_INVOKABLE static QString nameString(velorin::model::quantities::Quantity quantity);
    Q_INVOKABLE static QString abbreviationString(velorin::model::quantities::Quantity quantity);

    // The unit that valueString writes for the same quantity, choice and value; "#" for a
    // quantity without a unit of its own (weight has weightUnitString).
    Q_INVOKABLE static QString unitString(velorin::model::quantities::Quantity quantity, int choice = LargeUnit,
                                          double value = 0.0);
    Q_INVOKABLE static QString altitudeUnitString();
    Q_INVOKABLE static QString weightUnitString();
    // The unit of distanceValueString for the same distance and choice.
    Q_INVOKABLE static QString distanceUnitString(int choice, double metres = 0.0);

    // The number of a value given in the model's unit (metres, metres per second, watts,
    // kilograms ...), right-aligned in the field width; empty for None and any value that
    // is no quantity.
    Q_INVOKABLE static QString valueString(double value, velorin::model::quantities::Quantity quantity, int choice,
                                           int fieldWidth);
    // In metres or feet, rounded to a whole number.
    Q_INVOKABLE static QString altitudeValueString(double metres);
    // Two decimals in km or mi, or whole metres or yards for the small unit.
    Q_INVOKABLE static QString distanceValueString(double metres, int choice, int fieldWidth);
    // In km/h or mph with one decimal.
    Q_INVOKABLE static QString speedValueString(double metresPerSecond, int fieldWidth);
    // In kg or lbs with one decimal, in a field of four.
    Q_INVOKABLE static QString weightValueString(double kilograms);

    // Two altitudes as "a / b" with hair spaces around the slash.
    Q_INVOKABLE static QString altitudePairString(double metresA, double metresB);
    // The pair of two values of a quantity; only altitudes come in pairs, every other
    // quantity gives the empty text.
    Q_INVOKABLE static QString pairValueString(double a, double b, velorin::model::quantities::Quantity quantity);
};
