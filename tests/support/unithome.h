#pragma once

#include "model/unitconverter.h"
#include "tests/support/tempenvironment.h"

#include <QSettings>

namespace velorin::test {

// A private home whose settings name the rider's unit system. The unit system is kept
// for the whole process once read, so it is forgotten on the way in and on the way out:
// the next test reads its own setting.
struct UnitHome {
    explicit UnitHome(bool imperial)
    {
        QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
        UnitConverter::resetUnitSystem();
    }
    ~UnitHome() { UnitConverter::resetUnitSystem(); }
    UnitHome(const UnitHome&) = delete;
    UnitHome& operator=(const UnitHome&) = delete;

    TempEnvironment environment;
};

} // namespace velorin::test
