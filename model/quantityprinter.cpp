/*
 * Turns model values into display texts: UnitConverter changes the number to the rider's units,
 * then one shared formatter writes it. The unit text comes from a separate call, so a caller
 * builds a full figure from two. For distances both calls use the same size test, so number and
 * unit match as long as they are given the same choice and the same metres. The methods are static
 * and keep nothing between calls.
 */
#include "model/quantityprinter.h"

#include "model/quantitytexts.h"
#include "model/unitconverter.h"

#include <cmath>

using velorin::model::quantities::Quantity;

namespace {

// A minimum, not a limit: 72.5 fills it, 8.5 gets one space in front, and 102.5 is written in
// full.
constexpr int weightFieldWidth = 4;

// The plain placeholder, not the locale form: a point and no group separators, whatever
// locale the rider runs.
QString number(double value, int fieldWidth, char format, int precision)
{
    return QStringLiteral("%1").arg(value, fieldWidth, format, precision);
}

// Half away from zero, which the fixed format alone does not promise.
QString wholeNumber(double value, int fieldWidth)
{
    // So 2.5 gives 3 and -2.5 gives -3.
    return number(std::round(value), fieldWidth, 'f', 0);
}

// A choice outside the enum counts as LargeUnit. Automatic goes by the absolute value, so a
// negative distance gets the same unit as its positive twin; in metric 999 m stays in metres and
// 1000 m goes to km.
bool smallDistanceUnit(int choice, double metres)
{
    if (choice == QuantityPrinter::SmallUnit)
        return true;
    if (choice != QuantityPrinter::Automatic)
        return false;
    // Below one large unit (km or mi).
    return std::abs(metres) < UnitConverter::distanceFromDisplay(1.0);
}

} // namespace

QuantityPrinter::QuantityPrinter(QObject* parent)
    : QObject(parent)
{ }

QString QuantityPrinter::nameString(Quantity quantity)
{
    return velorin::model::quantities::quantityName(quantity);
}

QString QuantityPrinter::abbreviationString(Quantity quantity)
{
    return velorin::model::quantities::quantityAbbreviation(quantity);
}

QString QuantityPrinter::unitString(Quantity quantity, int choice, double value)
{
    switch (quantity) {
    case Quantity::Altitude:
        return altitudeUnitString();
    case Quantity::Distance:
        // The value matters only here, and only under Automatic, where the default of 0 gives the
        // small unit.
        return distanceUnitString(choice, value);
    case Quantity::Speed:
        return UnitConverter::isImperial() ? QStringLiteral("mph") : QStringLiteral("km/h");
    case Quantity::Power:
        return tr("W");
    case Quantity::HeartRate:
        return tr("bpm");
    case Quantity::Cadence:
        return tr("rpm");
    case Quantity::Grade:
        return QStringLiteral("%");
    case Quantity::FramesPerSecond:
        return QStringLiteral("FPS");
    // None, Weight and Float end here, although valueString writes numbers for the last two.
    default:
        return QStringLiteral("#");
    }
}

QString QuantityPrinter::altitudeUnitString()
{
    return UnitConverter::isImperial() ? QStringLiteral("ft") : QStringLiteral("m");
}

QString QuantityPrinter::weightUnitString()
{
    return UnitConverter::isImperial() ? QStringLiteral("lbs") : QStringLiteral("kg");
}

QString QuantityPrinter::distanceUnitString(int choice, double metres)
{
    const bool small = smallDistanceUnit(choice, metres);
    if (UnitConverter::isImperial())
        return small ? QStringLiteral("y") : QStringLiteral("mi");
    return small ? QStringLiteral("m") : QStringLiteral("km");
}

QString QuantityPrinter::valueString(double value, Quantity quantity, int choice, int fieldWidth)
{
    switch (quantity) {
    // The field width is dropped for altitude, which is not padded, and for weight, which has its
    // own.
    case Quantity::Altitude:
        return altitudeValueString(value);
    case Quantity::Distance:
        return distanceValueString(value, choice, fieldWidth);
    case Quantity::Speed:
        return speedValueString(value, fieldWidth);
    case Quantity::Power:
    case Quantity::HeartRate:
    case Quantity::Cadence:
    case Quantity::FramesPerSecond:
        return wholeNumber(value, fieldWidth);
    case Quantity::Grade:
        return number(value, fieldWidth, 'f', 1);
    case Quantity::Weight:
        return weightValueString(value);
    case Quantity::Float:
        // Six significant digits, not six decimals: 0.5 stays 0.5, while 1234567 becomes
        // 1.23457e+06.
        return number(value, fieldWidth, 'g', 6);
    default:
        return {};
    }
}

QString QuantityPrinter::altitudeValueString(double metres)
{
    return wholeNumber(UnitConverter::altitudeToDisplay(metres), 0);
}

QString QuantityPrinter::distanceValueString(double metres, int choice, int fieldWidth)
{
    // Decided on the metres before conversion, as in distanceUnitString. Under Automatic in
    // metric, 850 m gives 850 and 1234 m gives 1.23.
    if (smallDistanceUnit(choice, metres)) {
        const DistanceUnit small = UnitConverter::isImperial() ? DistanceUnit::Yard : DistanceUnit::Metre;
        return wholeNumber(UnitConverter::fromMetres(metres, small), fieldWidth);
    }
    return number(UnitConverter::fromMetres(metres, UnitConverter::distanceUnit()), fieldWidth, 'f', 2);
}

QString QuantityPrinter::speedValueString(double metresPerSecond, int fieldWidth)
{
    return number(UnitConverter::speedToDisplay(metresPerSecond), fieldWidth, 'f', 1);
}

QString QuantityPrinter::weightValueString(double kilograms)
{
    return number(UnitConverter::weightToDisplay(kilograms), weightFieldWidth, 'f', 1);
}

QString QuantityPrinter::altitudePairString(double metresA, double metresB)
{
    // Holds the numbers only; the unit comes from altitudeUnitString.
    return QStringLiteral("%1\u200A/\u200A%2").arg(altitudeValueString(metresA), altitudeValueString(metresB));
}

QString QuantityPrinter::pairValueString(double a, double b, Quantity quantity)
{
    return quantity == Quantity::Altitude ? altitudePairString(a, b) : QString();
}

#include "moc_quantityprinter.cpp"
