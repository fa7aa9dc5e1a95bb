#include "tests/support/fakechallengesbackend.h"
#include "tests/support/pagetest.h"

// Ride names sort by the collation of the harness's locale (English, United States), not by
// code points as under the C locale.
VELORINOX_PAGE_TEST_MAIN(dadozarev_challenges_pages, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("challengesBackend"),
                    [](QObject* parent) { return new velorin::test::FakeChallengesBackend(parent); });
})
