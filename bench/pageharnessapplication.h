#pragma once

#include "bench/ratioreporter.h"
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

// The main of a benchmark of the UI module's documents: offscreen unless asked otherwise, the
// page harness around the run, each benchmark the median of that many rounds shuffled among
// the others, each target judged against its anchor.
inline int runPageBenchmarks(int argc, char** argv, const std::string& heading, const std::vector<RatioTarget>& targets,
                             int rounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::PageHarness pages;
    ArgumentsWithRounds arguments(argc, argv, rounds);
    return runWithRatioTargets<PageHarnessApplication>(arguments.argc(), arguments.argv(), heading, targets);
}

} // namespace velorin::bench
