#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::bench {

// Prints the usual table, then each benchmark's time per item against an anchor that ran
// in the same process, with the verdict the caller gives against its target. The time is
// the processor time unless the benchmark measures real or manual time. A verdict
// that begins with "MISSED", a benchmark that stopped with an error and an anchor that did
// not run are misses: the program then exits non-zero.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The target text of one benchmark (empty when it has none).
    using Verdict = std::function<std::string(const std::string& name, double nanoseconds, double ratio)>;

    RatioReporter(std::string anchorName, std::string heading, Verdict verdict)
        : m_anchorName(std::move(anchorName)), m_heading(std::move(heading)), m_verdict(std::move(verdict))
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred) {
                std::fprintf(stderr, "%s stopped with an error: MISSED\n", run.benchmark_name().c_str());
                m_missed = true;
                continue;
            }
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            // A median, where repetitions made one, wins over the single runs.
            const std::string name = run.run_name.function_name;
            if (median || !m_fromMedian.count(name)) {
                // Processor time, as the table shows it: on a shared machine the wall clock of
                // work on one thread mostly measures the other programs. A benchmark that asked
                // for real or manual time (work on other threads, files, the network) keeps it.
                const bool wallClock = !run.run_name.time_type.empty();
                m_nanoseconds[name]
                    = (wallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) * nanosecondsPer(run.time_unit);
                m_fromMedian[name] = median;
            }
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto anchor = m_nanoseconds.find(m_anchorName);
        if (anchor == m_nanoseconds.end() || anchor->second <= 0.0) {
            std::fprintf(stderr, "%s did not run, no ratios: MISSED\n", m_anchorName.c_str());
            m_missed = true;
            return;
        }
        std::printf("\n%-44s %12s %10s  %s\n", m_heading.c_str(), "ns", "x anchor", "target");
        for (const auto& [name, nanoseconds] : m_nanoseconds) {
            const double ratio = nanoseconds / anchor->second;
            const std::string verdict = m_verdict(name, nanoseconds, ratio);
            m_missed = m_missed || verdict.rfind("MISSED", 0) == 0;
            std::printf("%-44s %12.2f %10.1f  %s\n", name.c_str(), nanoseconds, ratio, verdict.c_str());
        }
    }

    // What the program returns: non-zero when a target was missed.
    int exitCode() const { return m_missed ? 1 : 0; }

private:
    static double nanosecondsPer(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kSecond: return 1e9;
        case benchmark::kMillisecond: return 1e6;
        case benchmark::kMicrosecond: return 1e3;
        case benchmark::kNanosecond: return 1.0;
        }
        return 1.0;
    }

    std::string m_anchorName;
    std::string m_heading;
    Verdict m_verdict;
    std::map<std::string, double> m_nanoseconds;
    std::map<std::string, bool> m_fromMedian;
    bool m_missed = false;
};

// Runs the benchmarks with the table of ratios against the anchor, each judged by the verdict;
// non-zero when one missed. Asked for a --benchmark_format, it prints the plain figures
// instead and judges nothing. A Qt application object exists while they run (a
// QGuiApplication or QApplication where the measured work needs windows or widgets).
template <typename Application = QCoreApplication>
int runWithVerdict(int argc, char** argv, const std::string& anchorName, const std::string& heading,
                   RatioReporter::Verdict verdict)
{
    Application app(argc, argv);
    // A caller that asks for a format of its own (bench/run's table) gets the plain figures
    // and judges the ratio itself.
    bool ownFormat = false;
    for (int i = 1; i < argc; ++i)
        ownFormat = ownFormat || std::string_view(argv[i]).starts_with("--benchmark_format");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (ownFormat) {
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    RatioReporter reporter(anchorName, heading, std::move(verdict));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.exitCode();
}

// The same, each benchmark judged against one target ratio ("met" or "MISSED").
template <typename Application = QCoreApplication>
int runWithRatioTarget(int argc, char** argv, const std::string& anchorName, const std::string& heading,
                       double ratioTarget)
{
    char target[32];
    std::snprintf(target, sizeof target, " (<= %gx)", ratioTarget);
    return runWithVerdict<Application>(
        argc, argv, anchorName, heading,
        [anchorName, ratioTarget, target = std::string(target)](const std::string& name, double, double ratio) {
            if (name == anchorName)
                return std::string();
            return std::string(ratio <= ratioTarget ? "met" : "MISSED") + target;
        });
}

} // namespace velorin::bench
