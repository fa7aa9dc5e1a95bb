// What one keystroke in the workout library's search costs with 5,000 workouts: the pane's
// rows filtered anew (sorted once per sort change, not per key), with the selection and the
// page's rows that follow, against a plain numeric sort of the same rows in the same engine,
// which is about the least a list that re-sorted on every key would pay. The keystroke must
// stay within 1.5 times that. The pane has no window, so no list rows are built: the figure is
// the rows' update alone. Figures are the process's processor time per keystroke, each the
// median of five rounds shuffled among the other's.
#include "bench/pageharnessapplication.h"
#include "bench/ratioreporter.h"
#include "tests/support/pageharness.h"
#include "tests/support/workoutfakes.h"

#include <benchmark/benchmark.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QVariant>

#include <memory>

namespace {

constexpr char anchorName[] = "plainNumericSort";
constexpr double ratioTarget = 1.5;
constexpr int workouts = 5000;

struct Library {
    QQmlEngine engine;
    velorin::test::FakeWorkoutChooser backend;
    std::unique_ptr<QObject> pane;

    Library()
    {
        backend.put(QStringLiteral("workouts"), velorin::test::FakeWorkoutChooser::generatedRows(workouts));
        pane.reset(velorin::test::PageHarness::instance()->createPage(
            engine, velorin::test::PageHarness::document(QStringLiteral("TrainingWorkoutsPane.qml")), nullptr,
            {{QStringLiteral("t"), QVariant::fromValue<QObject*>(&backend)},
             {QStringLiteral("width"), 1280},
             {QStringLiteral("height"), 820}}));
    }

    // The rows shown, counted by the pages they fill (25 a page): reading the rows themselves
    // from C++ would copy them all.
    int pages() const { return pane ? pane->property("pageCount").toInt() : -1; }
};

// A letter typed and taken back, in turn: each is one keystroke's new search text.
void keystroke(benchmark::State& state)
{
    Library library;
    if (library.pages() != workouts / 25) {
        state.SkipWithError("the pane lists no workouts");
        return;
    }
    const QString texts[] = {QStringLiteral("a"), QStringLiteral("al")};
    int turn = 0;
    for (auto _ : state) {
        library.pane->setProperty("filterText", texts[turn++ % 2]);
        benchmark::DoNotOptimize(library.pane->property("selectedIndex").toInt());
    }
    if (library.pages() <= 1 || library.pages() >= workouts / 25)
        state.SkipWithError("the search matched none or all of the workouts");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(keystroke)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->MeasureProcessCPUTime();

// The same rows as the pane holds them, sorted by their time.
void plainNumericSort(benchmark::State& state)
{
    Library library;
    QQmlComponent component(&library.engine);
    component.setData(QByteArrayLiteral("import QtQml\n"
                                        "QtObject {\n"
                                        "    property var rows: []\n"
                                        "    function sorted() {\n"
                                        "        return rows.slice().sort((a, b) => a.durationSec - b.durationSec).length\n"
                                        "    }\n"
                                        "}\n"),
                      QUrl(QStringLiteral("qrc:/plainsort.qml")));
    std::unique_ptr<QObject> sorter(component.create());
    if (!sorter || !library.pane) {
        state.SkipWithError("the sorter cannot be made");
        return;
    }
    sorter->setProperty("rows", library.pane->property("allRows"));
    for (auto _ : state) {
        QVariant length;
        QMetaObject::invokeMethod(sorter.get(), "sorted", Q_RETURN_ARG(QVariant, length));
        benchmark::DoNotOptimize(length);
        if (length.toInt() != workouts) {
            state.SkipWithError("the sort lost rows");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(plainNumericSort)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    return velorin::bench::runPageBenchmarks(argc, argv, "per keystroke (5,000 workouts; processor time, median)",
                                             {{"keystroke", anchorName, ratioTarget}}, 5);
}
