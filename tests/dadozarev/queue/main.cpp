/*
 * Sets up the run of the queue's page tests: the English texts are installed first, then two fakes
 * are registered by name, each made by a factory with the parent it is given.
 */
#include "app/translations.h"
#include "tests/support/pagetest.h"
#include "tests/support/queuefakes.h"

#include <QCoreApplication>

VELORINOX_PAGE_TEST_MAIN(dadozarev_queue_pages, [](velorin::test::PageHarness& harness) {
    // The counted texts take their English forms from the program's catalogue.
    velorin::maingui::installTranslations(*QCoreApplication::instance(), QStringLiteral("en"));
    harness.addFake(QStringLiteral("queueBuilderBackend"),
                    [](QObject* parent) { return new velorin::test::FakeQueueBuilder(parent); });
    harness.addFake(QStringLiteral("qsum"), [](QObject* parent) { return new velorin::test::FakeQueueSummary(parent); });
})
