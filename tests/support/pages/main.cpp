#include "tests/support/pagetest.h"

#include <QObject>

// A named fake and a named value, for the harness's own test.
VELORINOX_PAGE_TEST_MAIN(support_pages, [](velorin::test::PageHarness& harness) {
    harness.addFake(QStringLiteral("greeter"), [](QObject* parent) {
        auto* greeter = new QObject(parent);
        greeter->setObjectName(QStringLiteral("greeter"));
        return greeter;
    });
    harness.addValue(QStringLiteral("greeting"), QStringLiteral("Hello"));
})
