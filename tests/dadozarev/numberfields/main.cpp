#include "tests/support/onboardingfakes.h"
#include "tests/support/pagetest.h"
#include "tests/support/sensordialogfakes.h"

// Every number field of the pages and dialogs, typed into key by key, on the fakes of the
// pages' backends; the panes' and the ride start page's fakes are the module's own QML types.
VELORINOX_PAGE_TEST_MAIN(dadozarev_numberfields, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("addSensorConfig"),
                    [](QObject* parent) { return new velorin::test::FakeAddSensorConfig(parent); });
    harness.addFake(QStringLiteral("bleScan"), [](QObject* parent) { return new velorin::test::FakeBleScan(parent); });
    harness.addFake(QStringLiteral("wizard"), [](QObject* parent) { return new velorin::test::FakeWizard(parent); });
})
