#include "app/translations.h"
#include "tests/support/fakechallengesbackend.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>

// Ride names sort by the collation of the harness's locale (English, United States), not by
// code points as under the C locale.
VELORINOX_PAGE_TEST_MAIN(dadozarev_challenges_pages, [](velorin::test::PageHarness& harness) {
    // The English catalogue: the texts with a count take their singular and plural from it.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    harness.addFake(QStringLiteral("challengesBackend"),
                    [](QObject* parent) { return new velorin::test::FakeChallengesBackend(parent); });
})
