#include "tests/support/faketrainingbackend.h"
#include "tests/support/pagetest.h"

VELORINOX_PAGE_TEST_MAIN(dadozarev_training_pages, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("trainingBackend"),
                    [](QObject* parent) { return new velorin::test::FakeTrainingBackend(parent); });
})
