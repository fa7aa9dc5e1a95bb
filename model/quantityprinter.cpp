#include "model/quantityprinter.h"

#include "model/unitconverter.h"

#include <cmath>

using velorin::model::quantities::Quantity;

namespace {

bool belowOneLargeUnit(double metres)
{
    return std::abs(UnitConverter::fromMetres(metres, UnitConverter::distanceUnit())) < 1.0;
}

} // namespace

QuantityPrinter::QuantityPrinter(QObject* parent)
    : QObject(parent)
{ }

QString QuantityPrinter::distanceValueString(double metres, int choice, int fieldWidth)
{
    if (choice == Automatic && belowOneLargeUnit(metres)) {
        const DistanceUnit small = UnitConverter::isImperial() ? DistanceUnit::Yard : DistanceUnit::Metre;
        return QStringLiteral("%1").arg(std::round(UnitConverter::fromMetres(metres, small)), fieldWidth, 'f', 0);
    }
    return QStringLiteral("%1").arg(
        UnitConverter::fromMetres(metres, UnitConverter::distanceUnit()), fieldWidth, 'f', 2);
}

QString QuantityPrinter::distanceUnitString(int choice, double metres)
{
    const bool imperial = UnitConverter::isImperial();
    if (choice == Automatic && belowOneLargeUnit(metres))
        return imperial ? tr("yd") : tr("m");
    return imperial ? tr("mi") : tr("km");
}

QString QuantityPrinter::altitudeValueString(double metres)
{
    return QString::number(std::lround(UnitConverter::altitudeToDisplay(metres)));
}

QString QuantityPrinter::altitudeUnitString()
{
    return UnitConverter::isImperial() ? tr("ft") : tr("m");
}

QString QuantityPrinter::speedValueString(double metresPerSecond, int fieldWidth)
{
    return QStringLiteral("%1").arg(UnitConverter::speedToDisplay(metresPerSecond), fieldWidth, 'f', 1);
}

QString QuantityPrinter::unitString(Quantity quantity)
{
    const bool imperial = UnitConverter::isImperial();
    switch (quantity) {
    case Quantity::Altitude:
        return altitudeUnitString();
    case Quantity::Distance:
        return distanceUnitString(LargeUnit);
    case Quantity::Speed:
        return imperial ? tr("mph") : tr("km/h");
    case Quantity::Power:
        return tr("W");
    case Quantity::HeartRate:
        return tr("bpm");
    case Quantity::Cadence:
        return tr("rpm");
    case Quantity::Grade:
        return QStringLiteral("%");
    case Quantity::Weight:
        return imperial ? tr("lbs") : tr("kg");
    case Quantity::FramesPerSecond:
        return tr("fps");
    default:
        return {};
    }
}

#include "moc_quantityprinter.cpp"
