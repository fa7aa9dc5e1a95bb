// The two application-wide event filters see every event of the program (paints, mouse
// moves, timers, key presses) and act on almost none. Each is run on 1,000,000 events it
// leaves alone, against a filter that returns at once on the same events: what the type
// tests add to the bare call should stay within half of it.
//
// Each filter is called directly, not through the base class as the application calls it.
// The virtual dispatch is the same for every filter and none of theirs, and on a virtual
// machine here it was not even the same from run to run: the processor's prediction of the
// call's target settled, for a whole run of a benchmark, at either of two speeds about 0.9 ns
// a call apart, the anchor's as often as a filter's, so a round's ratio told which speed each
// had landed in (1.87 or 2.80 ms for the anchor's million events, 2.33 or 3.25 ms for the
// tool-tip filter's). Called directly, each keeps one speed.
//
// Each loop and each filter starts on a line of its own (64 bytes): laid out as the link
// placed them, the tool-tip filter, not changed, measured 1.03x and then 1.52x after another
// class had grown, and on another machine 1.62x. And the order of the events is one the branch
// predictor of one processor learns over a run and another's never does: a filter whose test
// branched on the type missed its prediction at every other key press there (callgrind counted
// 122,092 mispredicted branches in a million calls of the Enter filter, none of the anchor),
// 1.69x against 1.03x here; its test now takes no branch before its answer. On a third
// machine the same tests measured 2.04x and 1.63x, where a conditional move in the Enter filter
// and a single joined branch in the tool-tip filter measure 1.45-1.48x and 1.28-1.35x:
// processors differ most in how long a chain of steps between the event's type and the
// answer they hide, so the filters keep that chain short.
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
    // Kept out of line and unknown to the caller, so the bare call stays a call.
    [[gnu::noipa, gnu::aligned(64)]] bool eventFilter(QObject*, QEvent*) override { return false; }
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

// Runs the filter's own function on the events, and stops with an error when any was consumed
// or the count is off.
template<typename Filter> void runFilter(benchmark::State& state, Filter& filter)
{
    const auto& events = eventMix().events;
    for (auto _ : state) {
        int passed = 0;
        for (int i = 0; i < eventsPerRun; ++i) {
            const auto& [watched, event] = events[i & (distinctEvents - 1)];
            passed += filter.Filter::eventFilter(watched, event) ? 0 : 1;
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
    runFilter(state, filter);
}
BENCHMARK(plainTooltipWrapper)->Unit(benchmark::kMillisecond);

void enterActivatesFocusedButton(benchmark::State& state)
{
    maingui::EnterActivatesFocusedButton filter;
    runFilter(state, filter);
}
BENCHMARK(enterActivatesFocusedButton)->Unit(benchmark::kMillisecond);

void returnsAtOnceAnchor(benchmark::State& state)
{
    ReturnsAtOnce filter;
    runFilter(state, filter);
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
