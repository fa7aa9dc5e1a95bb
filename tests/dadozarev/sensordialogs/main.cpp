#include "tests/support/pagetest.h"
#include "tests/support/sensordialogfakes.h"

// The sensor dialogs on their backends' fakes, which a test changes as the backends would
// and which record what the pages write and call. The title of the configuration dialog is
// not given here: a test that wants one gives it as a context value.
VELORINOX_PAGE_TEST_MAIN(dadozarev_sensordialogs, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("addSensorConfig"),
                    [](QObject* parent) { return new velorin::test::FakeAddSensorConfig(parent); });
    harness.addFake(QStringLiteral("bleScan"), [](QObject* parent) { return new velorin::test::FakeBleScan(parent); });
})
