#pragma once

#include "tests/support/pageharness.h"

#include <QApplication>

namespace velorin::bench {

// The application of a benchmark of the UI module's documents: once it exists the page
// harness (built before it, as it sets the environment) gives it the program's
// registrations, fonts and theme, and it lets the harness finish before it goes.
class PageHarnessApplication : public QApplication {
public:
    PageHarnessApplication(int& argc, char** argv) : QApplication(argc, argv)
    {
        test::PageHarness::instance()->applicationAvailable();
    }
    ~PageHarnessApplication() override { test::PageHarness::instance()->finish(); }
};

} // namespace velorin::bench
