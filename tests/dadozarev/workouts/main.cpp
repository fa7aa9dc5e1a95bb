#include "tests/support/pagetest.h"
#include "tests/support/workoutfakes.h"

// The workout chooser's window sets its backend as "wcd"; the pane takes its backend as `t`,
// which the tests hand it (a FakeWorkoutChooser of the test module).
VELORINOX_PAGE_TEST_MAIN(dadozarev_workouts_pages, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("wcd"), [](QObject* parent) { return new velorin::test::FakeWorkoutChooser(parent); });
})
