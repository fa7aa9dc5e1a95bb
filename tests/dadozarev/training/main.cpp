#include "app/translations.h"
#include "tests/support/faketrainingbackend.h"
#include "tests/support/pagetest.h"

#include <QCoreApplication>

VELORINOX_PAGE_TEST_MAIN(dadozarev_training_pages, [](velorin::test::PageHarness& harness) {
    // The English catalogue: the texts with a count take their singular and plural from it.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    harness.addFake(QStringLiteral("trainingBackend"),
                    [](QObject* parent) { return new velorin::test::FakeTrainingBackend(parent); });
})
