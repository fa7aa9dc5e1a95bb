#pragma once

#include <benchmark/benchmark.h>

#include "bench/median.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velorin::bench {

// A counter of a benchmark whose name ends in this is a figure of its own, in nanoseconds, named
// by the rest: a benchmark that runs two things in turn, so that they share the machine's load,
// reports each one's time so.
inline constexpr char figureSuffix[] = "_ns";

// The rounds a self-judging program runs unless told otherwise: VELORINOX_BENCH_ROUNDS, or 5.
inline int defaultRounds()
{
    const int rounds = qEnvironmentVariableIntValue("VELORINOX_BENCH_ROUNDS");
    return rounds > 0 ? rounds : 5;
}

// Prints the usual table for each round, then each benchmark's time per item against an anchor
// that ran in the same process, with the verdict the caller gives against its target. A
// program runs its benchmarks in rounds, each of them once a round in an order of its own, so
// that a figure and its anchor run side by side; the table gives each one's median over the
// rounds, and the ratio judged is the median of the rounds' own ratios, which a load that
// changes during the run moves least. The time is the processor time unless the benchmark
// measures real or manual time. A verdict that begins with "MISSED", a benchmark that stopped
// with an error and an anchor that did not run are misses: the program then exits non-zero.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The target text of one benchmark (empty when it has none): its median time and the
    // median of its rounds' ratios.
    using Verdict = std::function<std::string(const std::string& name, double nanoseconds, double ratio)>;
    // The anchors of the benchmarks that are not set against the program's own, by name.
    using Anchors = std::map<std::string, std::string>;

    RatioReporter(std::string anchorName, std::string heading, Verdict verdict, Anchors anchors = {})
        : m_anchorName(std::move(anchorName))
        , m_heading(std::move(heading))
        , m_verdict(std::move(verdict))
        , m_anchors(std::move(anchors))
    {
    }

    // What follows is the next round's runs.
    void beginRound() { m_rounds.emplace_back(); }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        if (m_rounds.empty())
            beginRound();
        Round& round = m_rounds.back();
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
            if (median || !round.fromMedian.count(name)) {
                // Processor time, as the table shows it: on a shared machine the wall clock of
                // work on one thread mostly measures the other programs. A benchmark that asked
                // for real or manual time (work on other threads, files, the network) keeps it;
                // one that asked for the whole process's processor time gets that.
                const std::string& type = run.run_name.time_type;
                const bool wallClock = type.find("real_time") != std::string::npos
                    || type.find("manual_time") != std::string::npos;
                round.fromMedian[name] = median;
                // A benchmark that reports figures of its own has no time of its own to judge:
                // its time is theirs together.
                bool ownFigures = false;
                const std::string_view suffix(figureSuffix);
                for (const auto& [counter, value] : run.counters) {
                    if (counter.size() > suffix.size() && counter.ends_with(suffix)) {
                        round.nanoseconds[counter.substr(0, counter.size() - suffix.size())] = value;
                        ownFigures = true;
                    }
                }
                if (!ownFigures)
                    round.nanoseconds[name] = (wallClock ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime())
                        * nanosecondsPer(run.time_unit);
            }
        }
    }

    // The table of the rounds' medians and their ratios, with the verdicts.
    void judge()
    {
        std::set<std::string> names;
        for (const Round& round : m_rounds)
            for (const auto& [name, nanoseconds] : round.nanoseconds)
                names.insert(name);
        if (figures(m_anchorName).empty()) {
            std::fprintf(stderr, "%s did not run, no ratios: MISSED\n", m_anchorName.c_str());
            m_missed = true;
            return;
        }
        std::printf("\n%-44s %12s %10s %10s  %s\n", m_heading.c_str(), "ns", "x anchor", "rounds", "target");
        for (const std::string& name : names) {
            const auto own = m_anchors.find(name);
            const std::string& anchorName = own == m_anchors.end() ? m_anchorName : own->second;
            const std::vector<double> ratios = roundRatios(name, anchorName);
            if (ratios.empty()) {
                std::fprintf(stderr, "%s did not run beside %s, no ratios: MISSED\n", anchorName.c_str(), name.c_str());
                m_missed = true;
                continue;
            }
            const double nanoseconds = median(figures(name));
            const double ratio = median(ratios);
            const std::string verdict = m_verdict(name, nanoseconds, ratio);
            m_missed = m_missed || verdict.rfind("MISSED", 0) == 0;
            const auto [least, most] = std::minmax_element(ratios.begin(), ratios.end());
            char spread[32];
            std::snprintf(spread, sizeof spread, "%.2f-%.2f", *least, *most);
            std::printf("%-44s %12.2f %10.2f %10s  %s\n", name.c_str(), nanoseconds, ratio, spread, verdict.c_str());
        }
        std::printf("%zu rounds; x anchor is the median of the rounds' own ratios, rounds their range\n",
                    m_rounds.size());
    }

    // What the program returns: non-zero when a target was missed.
    int exitCode() const { return m_missed ? 1 : 0; }

    // The rounds run so far; for a verdict that needs a number of them.
    std::size_t rounds() const { return m_rounds.size(); }

    // The median of a benchmark's figures over the rounds, -1 when none ran; for a verdict
    // that names the figures beside its own.
    double medianOf(const std::string& name) const { return median(figures(name)); }

    // The median of the rounds' own ratios of a figure to another than its anchor, -1 when no
    // round ran both; for a verdict that names a ratio beside the one it judges.
    double medianRatioOf(const std::string& name, const std::string& other) const
    {
        return median(roundRatios(name, other));
    }

private:
    struct Round {
        std::map<std::string, double> nanoseconds;
        std::map<std::string, bool> fromMedian;
    };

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

    // A benchmark's figure in each round that ran it.
    std::vector<double> figures(const std::string& name) const
    {
        std::vector<double> values;
        for (const Round& round : m_rounds) {
            const auto found = round.nanoseconds.find(name);
            if (found != round.nanoseconds.end() && found->second > 0.0)
                values.push_back(found->second);
        }
        return values;
    }

    // The ratio of a benchmark to its anchor in each round that ran both.
    std::vector<double> roundRatios(const std::string& name, const std::string& anchorName) const
    {
        std::vector<double> ratios;
        for (const Round& round : m_rounds) {
            const auto figure = round.nanoseconds.find(name);
            const auto anchor = round.nanoseconds.find(anchorName);
            if (figure != round.nanoseconds.end() && anchor != round.nanoseconds.end() && anchor->second > 0.0)
                ratios.push_back(figure->second / anchor->second);
        }
        return ratios;
    }

    std::string m_anchorName;
    std::string m_heading;
    Verdict m_verdict;
    Anchors m_anchors;
    std::vector<Round> m_rounds;
    bool m_missed = false;
};

// Arguments for the benchmark library with a program's rounds taken out: a round runs every
// benchmark once, in an order of its own. Arguments that ask for repetitions of their own (a
// program that rides its rounds itself) leave one round, repeated by the library as asked.
class RoundArguments {
public:
    RoundArguments(int argc, char** argv, int rounds)
    {
        bool repeated = false;
        for (int i = 0; i < argc; ++i) {
            repeated = repeated || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
            m_arguments.push_back(argv[i]);
        }
        m_rounds = repeated ? 1 : std::max(1, rounds);
        if (m_rounds > 1) {
            m_interleaving = "--benchmark_enable_random_interleaving=true";
            m_arguments.push_back(m_interleaving.data());
        }
        m_arguments.push_back(nullptr);
        m_count = int(m_arguments.size()) - 1;
    }

    int& argc() { return m_count; }
    char** argv() { return m_arguments.data(); }
    int rounds() const { return m_rounds; }

private:
    std::string m_interleaving;
    std::vector<char*> m_arguments;
    int m_count = 0;
    int m_rounds = 1;
};

// Reads the benchmark library's arguments, runs the registered benchmarks in that many rounds
// (fewer where the arguments ask for repetitions) with the reporter, and judges them; what the
// program returns.
inline int runRounds(int argc, char** argv, RatioReporter& reporter, int rounds = defaultRounds())
{
    RoundArguments arguments(argc, argv, rounds);
    benchmark::Initialize(&arguments.argc(), arguments.argv());
    if (benchmark::ReportUnrecognizedArguments(arguments.argc(), arguments.argv()))
        return 1;
    for (int round = 0; round < arguments.rounds(); ++round) {
        if (arguments.rounds() > 1)
            std::printf("round %d of %d\n", round + 1, arguments.rounds());
        reporter.beginRound();
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    reporter.judge();
    benchmark::Shutdown();
    return reporter.exitCode();
}

// Runs the benchmarks with the table of ratios against the anchor, each judged by the verdict;
// non-zero when one missed. Asked for a --benchmark_format, it prints the plain figures
// instead and judges nothing. A Qt application object exists while they run (a
// QGuiApplication or QApplication where the measured work needs windows or widgets).
template <typename Application = QCoreApplication>
int runWithVerdict(int argc, char** argv, const std::string& anchorName, const std::string& heading,
                   RatioReporter::Verdict verdict, RatioReporter::Anchors anchors = {}, int rounds = defaultRounds())
{
    Application app(argc, argv);
    // A caller that asks for a format of its own (bench/run's table) gets the plain figures
    // and judges the ratio itself.
    bool ownFormat = false;
    for (int i = 1; i < argc; ++i)
        ownFormat = ownFormat || std::string_view(argv[i]).starts_with("--benchmark_format");
    if (ownFormat) {
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            return 1;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }
    RatioReporter reporter(anchorName, heading, std::move(verdict), std::move(anchors));
    return runRounds(argc, argv, reporter, rounds);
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

// The arguments of a program that rides its rounds itself and hands them to the library one
// repetition at a time (bench_rideloop): that many repetitions of each benchmark, shuffled
// together. Arguments that ask for repetitions or a format of their own are kept as they are.
class ArgumentsWithRounds {
public:
    ArgumentsWithRounds(int argc, char** argv, int rounds)
    {
        bool own = false;
        for (int i = 0; i < argc; ++i) {
            const std::string_view argument(argv[i]);
            own = own || argument.starts_with("--benchmark_repetitions") || argument.starts_with("--benchmark_format");
            m_arguments.push_back(argv[i]);
        }
        if (!own && rounds > 1) {
            m_added = {"--benchmark_repetitions=" + std::to_string(rounds), "--benchmark_enable_random_interleaving=true",
                       "--benchmark_report_aggregates_only=true"};
            for (std::string& argument : m_added)
                m_arguments.push_back(argument.data());
        }
        m_arguments.push_back(nullptr);
        m_count = int(m_arguments.size()) - 1;
    }

    int& argc() { return m_count; }
    char** argv() { return m_arguments.data(); }

private:
    std::vector<std::string> m_added;
    std::vector<char*> m_arguments;
    int m_count = 0;
};

// One comparison of a program with several anchors: the benchmark, its anchor in the same
// run and the most it may take of it.
struct RatioTarget {
    std::string name;
    std::string anchor;
    double most;
};

// The same, each named benchmark judged against its own anchor ("met" or "MISSED"); the
// others, the anchors among them, are printed against the first target's anchor.
template <typename Application = QCoreApplication>
int runWithRatioTargets(int argc, char** argv, const std::string& heading, const std::vector<RatioTarget>& targets,
                        int rounds = defaultRounds())
{
    RatioReporter::Anchors anchors;
    for (const RatioTarget& target : targets)
        anchors[target.name] = target.anchor;
    return runWithVerdict<Application>(
        argc, argv, targets.empty() ? std::string() : targets.front().anchor, heading,
        [targets](const std::string& name, double, double ratio) {
            for (const RatioTarget& target : targets) {
                if (target.name != name)
                    continue;
                char text[96];
                std::snprintf(text, sizeof text, "%s (<= %gx %s)", ratio <= target.most ? "met" : "MISSED",
                              target.most, target.anchor.c_str());
                return std::string(text);
            }
            return std::string();
        },
        std::move(anchors), rounds);
}

} // namespace velorin::bench
