#include "dadozarev/dials/dialbackend.h"

#include "core/ridetables.h"
#include "model/quantityprinter.h"

namespace velorin::dadozarev {

namespace {

// Every cell's value is as wide as the widest one the bar shows, a time of day.
const qsizetype valueWidth = QLatin1String(config::dialWidthText).size();
constexpr qsizetype unitWidth = 4;
constexpr int numberFieldWidth = 5;
// Any tertiary value at or below this means the secondary line has a single value.
constexpr double noTertiaryValue = -1.0;

} // namespace

DialBackend::DialBackend(QObject* parent)
    : DialBackend(Quantity::None, Quantity::None, parent)
{ }

DialBackend::DialBackend(Quantity primaryQuantity, Quantity secondaryQuantity, QObject* parent)
    : QObject(parent)
    , m_primaryQuantity(primaryQuantity)
    , m_secondaryQuantity(secondaryQuantity)
    , m_primaryName(QuantityPrinter::abbreviationString(primaryQuantity))
    , m_secondaryName(QuantityPrinter::abbreviationString(secondaryQuantity))
{ }

QString DialBackend::valueText(Quantity quantity, double value)
{
    return QuantityPrinter::valueString(value, quantity, QuantityPrinter::Automatic, numberFieldWidth)
        .rightJustified(valueWidth);
}

QString DialBackend::unitText(Quantity quantity, double value)
{
    return QuantityPrinter::unitString(quantity, QuantityPrinter::Automatic, value).leftJustified(unitWidth);
}

QString DialBackend::pairText(Quantity quantity, double value, double tertiary)
{
    return QuantityPrinter::pairValueString(value, tertiary, quantity).rightJustified(valueWidth);
}

void DialBackend::setPrimaryQuantity(Quantity quantity)
{
    m_primaryQuantity = quantity;
    m_primaryName = QuantityPrinter::abbreviationString(quantity);
    // A cell that names no value shows the quantity's name: it must hear that it changed.
    emit primaryQuantityChanged();
    emit primaryNameChanged();
}

void DialBackend::setSecondaryQuantity(Quantity quantity)
{
    m_secondaryQuantity = quantity;
    // A name the page gave stays, and the cell hears of nothing: it shows that name.
    if (!m_customSecondaryName.isEmpty())
        return;
    m_secondaryName = QuantityPrinter::abbreviationString(quantity);
    emit secondaryQuantityChanged();
}

void DialBackend::setPrimaryName(const QString& name)
{
    m_primaryName = name;
    emit primaryNameChanged();
}

void DialBackend::setSecondaryName(const QString& secondaryName)
{
    m_customSecondaryName = secondaryName;
    m_secondaryName = secondaryName.isEmpty() ? QuantityPrinter::abbreviationString(m_secondaryQuantity) : secondaryName;
    emit secondaryNameChanged();
}

void DialBackend::setPrimaryValue(double value)
{
    m_primaryValue = value;
    emit primaryValueChanged(value);
    setPrimaryUnit(unitText(m_primaryQuantity, value));
    setPrimaryValueString(valueText(m_primaryQuantity, value));
}

void DialBackend::setSecondaryValue(double value)
{
    m_secondaryValue = value;
    emit secondaryValueChanged(value);
    updateSecondaryTexts();
}

void DialBackend::setTertiaryValue(double value)
{
    // A NaN never equals anything, so it is taken again on every call.
    if (value == m_tertiaryValue)
        return;
    m_tertiaryValue = value;
    updateSecondaryTexts();
}

void DialBackend::updateSecondaryTexts()
{
    const QString unit = unitText(m_secondaryQuantity, m_secondaryValue);
    const QString text = m_tertiaryValue > noTertiaryValue
                             ? pairText(m_secondaryQuantity, m_secondaryValue, m_tertiaryValue)
                             : valueText(m_secondaryQuantity, m_secondaryValue);
    setSecondaryUnit(unit);
    setSecondaryValueString(text);
}

void DialBackend::setPrimaryUnit(const QString& primaryUnit)
{
    if (primaryUnit == m_primaryUnit)
        return;
    m_primaryUnit = primaryUnit;
    emit primaryUnitChanged();
}

void DialBackend::setSecondaryUnit(const QString& secondaryUnit)
{
    if (secondaryUnit == m_secondaryUnit)
        return;
    m_secondaryUnit = secondaryUnit;
    emit secondaryUnitChanged();
}

void DialBackend::setPrimaryValueString(const QString& valueString)
{
    if (valueString == m_primaryValueString)
        return;
    m_primaryValueString = valueString;
    emit primaryValueStringChanged();
}

void DialBackend::setSecondaryValueString(const QString& valueString)
{
    if (valueString == m_secondaryValueString)
        return;
    m_secondaryValueString = valueString;
    emit secondaryValueStringChanged();
}

} // namespace velorin::dadozarev

#include "moc_dialbackend.cpp"
