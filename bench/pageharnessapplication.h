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
// page harness around the run, that many rounds of the benchmarks side by side (or
// VELORINOX_BENCH_ROUNDS), each judged by the verdict on its median and the median of its
// rounds' ratios to the anchor.
inline int runPageBenchmarks(int argc, char** argv, const std::string& anchorName, const std::string& heading,
                             RatioReporter::Verdict verdict, int rounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::PageHarness pages;
    if (qEnvironmentVariableIntValue("VELORINOX_BENCH_ROUNDS") > 0)
        rounds = defaultRounds();
    return runWithVerdict<PageHarnessApplication>(argc, argv, anchorName, heading, std::move(verdict), {}, rounds);
}

// The same, each target judged on the median of its rounds' ratios to its anchor.
inline int runPageBenchmarks(int argc, char** argv, const std::string& heading, const std::vector<RatioTarget>& targets,
                             int rounds)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    test::PageHarness pages;
    if (qEnvironmentVariableIntValue("VELORINOX_BENCH_ROUNDS") > 0)
        rounds = defaultRounds();
    return runWithRatioTargets<PageHarnessApplication>(argc, argv, heading, targets, rounds);
}

} // namespace velorin::bench
