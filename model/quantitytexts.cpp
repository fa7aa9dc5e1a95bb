/*
 * Keeps the English names and short names of the quantities in one map and translates them at each
 * lookup. Both public functions share that lookup and differ only in the member they ask for.
 */
#include "model/quantitytexts.h"

#include <QCoreApplication>
#include <QMap>

namespace velorin::model::quantities {

namespace {

struct QuantityTexts {
    const char* name;
    const char* abbreviation;
};

const QMap<Quantity, QuantityTexts>& quantityTexts()
{
    // Built once, on the first call, even if several threads arrive together. QT_TRANSLATE_NOOP
    // only marks a literal for the translation tools and leaves it in English; its context must
    // stay the same as the one in translated(), or no translation is found.
    static const QMap<Quantity, QuantityTexts> texts{
        {Quantity::Altitude, {QT_TRANSLATE_NOOP("QuantityPrinter", "Altitude"), QT_TRANSLATE_NOOP("QuantityPrinter", "ALT")}},
        {Quantity::Distance, {QT_TRANSLATE_NOOP("QuantityPrinter", "Distance"), QT_TRANSLATE_NOOP("QuantityPrinter", "DST")}},
        {Quantity::Speed, {QT_TRANSLATE_NOOP("QuantityPrinter", "Speed"), QT_TRANSLATE_NOOP("QuantityPrinter", "SPD")}},
        {Quantity::Power, {QT_TRANSLATE_NOOP("QuantityPrinter", "Power"), QT_TRANSLATE_NOOP("QuantityPrinter", "PWR")}},
        {Quantity::HeartRate, {QT_TRANSLATE_NOOP("QuantityPrinter", "Heart rate"), QT_TRANSLATE_NOOP("QuantityPrinter", "HR")}},
        {Quantity::Cadence, {QT_TRANSLATE_NOOP("QuantityPrinter", "Cadence"), QT_TRANSLATE_NOOP("QuantityPrinter", "CAD")}},
        {Quantity::Grade, {QT_TRANSLATE_NOOP("QuantityPrinter", "Slope"), QT_TRANSLATE_NOOP("QuantityPrinter", "SLP")}},
    };
    return texts;
}

// Translated when read, so a language chosen after start-up shows.
QString translated(Quantity quantity, const char* QuantityTexts::*member)
{
    const auto& texts = quantityTexts();
    const auto it = texts.constFind(quantity);
    // None, Weight, FramesPerSecond and Float have no entry and end here.
    if (it == texts.cend())
        return {};
    // Gives back the English text when no translation is installed for it.
    return QCoreApplication::translate("QuantityPrinter", (*it).*member);
}

} // namespace

QString quantityName(Quantity quantity)
{
    return translated(quantity, &QuantityTexts::name);
}

QString quantityAbbreviation(Quantity quantity)
{
    return translated(quantity, &QuantityTexts::abbreviation);
}

} // namespace velorin::model::quantities
