#pragma once

#include <benchmark/benchmark.h>

namespace velorin::bench {

// What BENCHMARK_MAIN runs, for the mains that first set up logging or read an option of
// their own; a reporter, when given, prints the results instead of the usual table.
inline int runBenchmarks(int argc, char** argv, benchmark::BenchmarkReporter* reporter = nullptr)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace velorin::bench
