// The two application-wide event filters see every event of the program (paints, mouse
// moves, timers, key presses) and act on almost none. Each is run on 1,000,000 events it
// leaves alone, against a filter that returns at once on the same events: what the type
// tests add to the bare call should stay within half of it.
#include "app/enteractivatesfocusedbutton.h"
#include "app/plaintooltipwrapper.h"

#include "bench/ratioreporter.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QQuickWindow>
#include <QTimerEvent>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

namespace maingui = velorin::maingui;

namespace {

constexpr char anchorName[] = "returnsAtOnceAnchor";
constexpr double ratioTarget = 1.5;
constexpr int eventsPerRun = 1'000'000;
constexpr int distinctEvents = 1024;

class ReturnsAtOnce : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};

// What an application's filters see while a rider rides: mostly timers, update requests,
// paints and mouse moves, now and then a key (a letter, Shift+Enter, the release of an
// Enter) and tool-tip changes of objects that are no widgets.
struct EventMix {
    QWidget widget;
    QQuickWindow window;
    QObject plainObject;
    QTimerEvent timer{1};
    QEvent updateRequest{QEvent::UpdateRequest};
    QPaintEvent paint{QRect(0, 0, 100, 100)};
    QMouseEvent mouseMove{QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier};
    QKeyEvent letter{QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")};
    QKeyEvent shiftEnter{QEvent::KeyPress, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r")};
    QKeyEvent enterRelease{QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier};
    QEvent tooltipChange{QEvent::ToolTipChange};
    std::vector<std::pair<QObject*, QEvent*>> events;

    EventMix()
    {
        struct Kind {
            QObject* watched;
            QEvent* event;
            int share; // of 32
        };
        const std::array<Kind, 9> kinds = {{
            {&window, &timer, 9},
            {&window, &updateRequest, 7},
            {&widget, &paint, 5},
            {&window, &mouseMove, 6},
            {&window, &letter, 1},
            {&window, &shiftEnter, 1},
            {&window, &enterRelease, 1},
            {&plainObject, &tooltipChange, 1},
            {&widget, &mouseMove, 1},
        }};
        std::vector<std::pair<QObject*, QEvent*>> round;
        for (const Kind& kind : kinds)
            round.insert(round.end(), kind.share, {kind.watched, kind.event});
        // An order the branch predictor cannot learn in a few steps.
        quint32 seed = 12345;
        for (int i = 0; i < distinctEvents; ++i) {
            seed = seed * 1664525u + 1013904223u;
            events.push_back(round[(seed >> 16) % round.size()]);
        }
    }
};

EventMix& eventMix()
{
    static EventMix mix;
    return mix;
}

// Runs the filter on the events through a base pointer, as the application does, and
// stops with an error when any was consumed or the count is off.
void runFilter(benchmark::State& state, QObject* filter)
{
    const auto& events = eventMix().events;
    for (auto _ : state) {
        int passed = 0;
        for (int i = 0; i < eventsPerRun; ++i) {
            const auto& [watched, event] = events[i & (distinctEvents - 1)];
            passed += filter->eventFilter(watched, event) ? 0 : 1;
        }
        if (passed != eventsPerRun) {
            state.SkipWithError("the filter consumed events it must leave alone");
            return;
        }
        benchmark::DoNotOptimize(passed);
    }
    state.SetItemsProcessed(state.iterations() * eventsPerRun);
}

void plainTooltipWrapper(benchmark::State& state)
{
    maingui::PlainTooltipWrapper filter;
    runFilter(state, &filter);
}
BENCHMARK(plainTooltipWrapper)->Unit(benchmark::kMillisecond);

void enterActivatesFocusedButton(benchmark::State& state)
{
    maingui::EnterActivatesFocusedButton filter;
    runFilter(state, &filter);
}
BENCHMARK(enterActivatesFocusedButton)->Unit(benchmark::kMillisecond);

void returnsAtOnceAnchor(benchmark::State& state)
{
    ReturnsAtOnce filter;
    runFilter(state, &filter);
}
BENCHMARK(returnsAtOnceAnchor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets and Qt Quick windows need the widget application.
    return velorin::bench::runWithRatioTarget<QApplication>(argc, argv, anchorName, "per 1,000,000 events",
                                                            ratioTarget);
}
