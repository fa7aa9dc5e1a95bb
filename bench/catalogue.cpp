// What the catalogue's web tab costs the rider with 5,000 routes listed: a route name typed
// letter by letter into the search field, deleted again, then every sort order in turn, each
// step through the tab's backend, its sort and filter proxy and the route list, with the
// event-loop turn that follows it. Against a plain std::sort of the same 5,000 routes by name,
// in the same run, the mean step should stay within five times that sort and the worst step of
// all the rounds under a 60 Hz frame (16 ms), keystrokes and sort switches judged apart.
// Everything is timed in this thread's processor time, the anchor too. Every step checks the
// rows it leaves. The first filter pass after the ride-time memo was emptied (every route's
// ride time estimated on the spot) is reported beside them without a target. Exits non-zero
// on a miss.
#include "bench/ratioreporter.h"
#include "dadozarev/catalogue/catalogbackend.h"
#include "dadozarev/catalogue/rlvsortfilterproxymodel.h"
#include "dadozarev/catalogue/videolistmodel.h"
#include "tests/support/estimatorhome.h"
#include "tests/support/generatedcatalogue.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <time.h>

using velorin::dadozarev::CatalogBackend;

namespace {

constexpr char anchorName[] = "plainSortByNameAnchor";
constexpr char firstPassName[] = "firstPassWithEmptyMemo";
constexpr double ratioTarget = 5.0;
constexpr double worstTargetMs = 16.0;
constexpr int catalogueSize = 5000;
// Typed as a rider would, with the name's own letter case.
const QString typedName = QStringLiteral("Passo Stelvio Part 1");

const std::vector<RealLifeVideo>& catalogue()
{
    static const std::vector<RealLifeVideo> routes = velorin::test::generatedCatalogue(catalogueSize);
    return routes;
}

// The worst step of each benchmark over every run of it, for the verdict.
std::map<std::string, double>& worstMilliseconds()
{
    static std::map<std::string, double> worst;
    return worst;
}

// The rows a search text leaves, worked out without the proxy: typed letters, digits and
// blanks match themselves in any letter case, somewhere in the search form of the name.
int rowsFor(const QString& text)
{
    if (text.isEmpty())
        return catalogueSize;
    return int(std::count_if(catalogue().begin(), catalogue().end(), [&text](const RealLifeVideo& route) {
        return VideoListModel::normalizedName(route.name()).contains(text, Qt::CaseInsensitive);
    }));
}

// The ride-time estimator and a web tab over the whole catalogue with its slider bounds wide
// open, so that the search text alone decides the rows.
struct WebTab {
    velorin::test::EstimatorHome home;
    VideoListModel list;
    RlvSortFilterProxyModel proxy{nullptr, &home.estimator};
    std::unique_ptr<CatalogBackend> backend;

    WebTab()
    {
        proxy.setSourceModel(&list);
        list.setVideos(catalogue());
        backend = std::make_unique<CatalogBackend>(&proxy, &home.estimator, &home.account.settings(), true);
        openBounds();
    }

    void openBounds()
    {
        backend->setDifficultyBounds(0, 2000);
        backend->setElevationGainBounds(0, 100000);
        backend->setRideTimeBounds(0, 1000000);
        QCoreApplication::processEvents();
    }
};

// The processor time of this thread: on a shared machine the wall clock mostly measures
// the other programs.
double threadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

struct Step {
    enum Kind { Type, Sort } kind;
    QString text;   // the search text after the step
    int sortField = 0;
};

std::vector<Step> keystrokes()
{
    std::vector<Step> steps;
    for (qsizetype length = 1; length <= typedName.size(); ++length)
        steps.push_back({Step::Type, typedName.left(length)});
    for (qsizetype length = typedName.size() - 1; length >= 0; --length)
        steps.push_back({Step::Type, typedName.left(length)});
    return steps;
}

std::vector<Step> sortSwitches()
{
    std::vector<Step> steps;
    for (int field : {1, 2, 3, 4, 5, 6, 7, 0})
        steps.push_back({Step::Sort, QString(), field});
    return steps;
}

// Each step is one keystroke or one change of the sort order, with its event-loop turn, in
// processor time. The reported time is the mean step; the worst is kept for the verdict, and
// the round's counter shows this run's own.
// VELORINOX_BENCH_STEPS set prints every step.
void runSteps(benchmark::State& state, const char* name, const std::vector<Step>& steps)
{
    WebTab tab;
    std::map<QString, int> expected;
    for (const Step& step : steps)
        expected.emplace(step.text, rowsFor(step.text));
    // The memo holds every route's ride time, as after the first pass.
    if (tab.backend->ridesFound() != catalogueSize) {
        state.SkipWithError("the open tab does not list the whole catalogue");
        return;
    }
    double worst = 0.0;
    for (auto _ : state) {
        double total = 0.0;
        for (const Step& step : steps) {
            const double start = threadMilliseconds();
            if (step.kind == Step::Type)
                tab.backend->applyNameFilter(step.text);
            else
                tab.backend->applySortField(step.sortField);
            QCoreApplication::processEvents();
            const double ms = threadMilliseconds() - start;
            if (qEnvironmentVariableIsSet("VELORINOX_BENCH_STEPS"))
                std::fprintf(stderr, "%s \"%s\" %.2f ms\n", step.kind == Step::Type ? "type" : "sort",
                             qPrintable(step.kind == Step::Type ? step.text : QString::number(step.sortField)), ms);
            worst = std::max(worst, ms);
            total += ms;
            if (tab.proxy.rowCount() != expected[step.text] || tab.backend->ridesFound() != expected[step.text]) {
                state.SkipWithError(qPrintable(QStringLiteral("\"%1\" left %2 rows, not %3")
                                                   .arg(step.text)
                                                   .arg(tab.proxy.rowCount())
                                                   .arg(expected[step.text])));
                return;
            }
        }
        state.SetIterationTime(total / double(steps.size()) / 1000.0);
    }
    double& worstOfAll = worstMilliseconds()[name];
    worstOfAll = std::max(worstOfAll, worst);
    state.counters["steps"] = double(steps.size());
    state.counters["worst_ms"] = worst;
}

} // namespace

// A route name typed letter by letter and deleted again.
static void typingAndDeleting(benchmark::State& state)
{
    runSteps(state, "typingAndDeleting", keystrokes());
}
BENCHMARK(typingAndDeleting)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every sort order in turn, over the whole catalogue.
static void switchingSortOrder(benchmark::State& state)
{
    runSteps(state, "switchingSortOrder", sortSwitches());
}
BENCHMARK(switchingSortOrder)->UseManualTime()->Unit(benchmark::kMillisecond);

// The anchor: the same routes in a plain vector, sorted by name as the proxy compares them.
static void plainSortByNameAnchor(benchmark::State& state)
{
    std::vector<RealLifeVideo> routes;
    for (auto _ : state) {
        routes = catalogue();
        // Timed in the same processor time as the steps, the copy left out.
        const double start = threadMilliseconds();
        std::sort(routes.begin(), routes.end(), [](const RealLifeVideo& a, const RealLifeVideo& b) {
            return QString::compare(a.name(), b.name(), Qt::CaseSensitive) < 0;
        });
        benchmark::DoNotOptimize(routes.data());
        state.SetIterationTime((threadMilliseconds() - start) / 1000.0);
    }
    if (routes.size() != std::size_t(catalogueSize) || routes.front().name() > routes.back().name()) {
        state.SkipWithError("the plain sort did not sort");
        return;
    }
}
BENCHMARK(plainSortByNameAnchor)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first pass after the rider's settings changed: every route's ride time is estimated
// on the spot, on the GUI thread. Reported only.
static void firstPassWithEmptyMemo(benchmark::State& state)
{
    WebTab tab;
    for (auto _ : state) {
        state.PauseTiming();
        tab.home.estimator.clear();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        tab.backend->setRideTimeBounds(0, 1000000);
        QCoreApplication::processEvents();
    }
    if (tab.backend->ridesFound() != catalogueSize) {
        state.SkipWithError("the first pass lost routes");
        return;
    }
}
BENCHMARK(firstPassWithEmptyMemo)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return velorin::bench::runWithVerdict<QGuiApplication>(
        argc, argv, anchorName, "per step, 5,000 routes", [](const std::string& name, double nanoseconds, double ratio) {
            if (name == anchorName)
                return std::string();
            if (name == firstPassName)
                return std::string("(no target)");
            const double worst = worstMilliseconds()[name];
            char text[96];
            std::snprintf(text, sizeof text, " (<= %gx, worst %.2f ms < %g ms, mean %.2f ms)", ratioTarget, worst,
                          worstTargetMs, nanoseconds / 1e6);
            return std::string(ratio <= ratioTarget && worst < worstTargetMs ? "met" : "MISSED") + text;
        });
}
