#pragma once

#include "model/unitconverter.h"
#include "tests/support/tempenvironment.h"

#include <QSettings>

namespace velorin::test {

// Names the rider's unit system in the settings. The unit system is kept for the whole
// process once read, so it is forgotten here: what reads it next reads this one.
inline void storeUnitSystem(bool imperial)
{
    QSettings().setValue(QStringLiteral("units"), imperial ? QStringLiteral("Imperial") : QStringLiteral("Metric"));
    UnitConverter::resetUnitSystem();
}

// The rider's unit system named in the settings of the home a test already has, forgotten
// again on the way out.
struct StoredUnitSystem {
    explicit StoredUnitSystem(bool imperial) { storeUnitSystem(imperial); }
    ~StoredUnitSystem() { UnitConverter::resetUnitSystem(); }
    StoredUnitSystem(const StoredUnitSystem&) = delete;
    StoredUnitSystem& operator=(const StoredUnitSystem&) = delete;
};

// A private home whose settings name the rider's unit system, forgotten again on the way
// out: the next test reads its own setting.
struct UnitHome {
    explicit UnitHome(bool imperial) { storeUnitSystem(imperial); }
    ~UnitHome() { UnitConverter::resetUnitSystem(); }
    UnitHome(const UnitHome&) = delete;
    UnitHome& operator=(const UnitHome&) = delete;

    TempEnvironment environment;
};

} // namespace velorin::test
