#include "app/translations.h"
#include "tests/support/pagetest.h"
#include "tests/support/workoutfakes.h"

#include <QCoreApplication>

// The workout chooser's window sets its backend as "wcd"; the pane takes its backend as `t`,
// which the tests hand it (a FakeWorkoutChooser of the test module).
VELORINOX_PAGE_TEST_MAIN(dadozarev_workouts_pages, [](velorin::test::PageHarness& harness) {
    // The English catalogue: the texts with a count take their singular and plural from it.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    harness.addFake(QStringLiteral("wcd"), [](QObject* parent) { return new velorin::test::FakeWorkoutChooser(parent); });
})
