// What the catalogue list costs per frame while the rider flicks through a thousand rides, on
// the program's own renderer: a real window on a display (tests/support/display-launcher gives
// one), drawn with the program's graphics API on the platform's render loop, which draws on a
// render thread of its own. Each step scrolls half a view on (back up again from the end) and
// waits, idle, until that step's frame has been swapped, so what lands between two frames is
// paid as the program pays it. A step that drew no frame fails the benchmark.
//
// Per step it tells apart:
// - the GUI thread's processor time: the page's bindings, the list's recycling, polish;
// - the scene graph's sync, which runs on the render thread while the GUI thread waits for it
//   (the items' new nodes and the route profiles painted): with the GUI thread, what is ours;
// - the render thread's processor time besides, and the process's other threads (Mesa's
//   rasteriser here): what a graphics card does on a rider's machine, reported, not judged;
// - the frame's wall time, from the move to its frame swapped, and the worst step of a round.
// Targets: ours at most 2.5 times the step of the plain delegates that show the card's four
// texts as the card lays them out, the median of the rounds' own ratios over at least seven
// rounds, since a processor time in milliseconds follows the machine's pace while the
// reference flicked in the same rounds shares it (the milliseconds, and ours against the bare
// plain delegates, are printed, not judged); and the worst frame of a round at most 1.5 times
// that of the same plain delegates with the card's texts in the same round, on the median of
// the rounds' own ratios: a wall time in milliseconds on a software renderer judged the machine
// (18.9 ms on one where those delegates' own worst frame was 15.4 ms). The texts are what every card must show, and Qt's text is most
// of what a card costs: against the bare rectangles, the bound would judge the text engine and
// the machine's pace at drawing glyphs rather than what the card adds to its texts. Beside it,
// for reference, the same list view over the same rows with plain delegates of the card's
// size, which is the least any list of them does and the anchor of the other figures, what
// drawing the shown cards costs by itself and what the card costs without its route profile
// and its two toggles; last, the cards and the plain delegates once on the offscreen
// platform's software renderer (a child process), which draws everything on the GUI thread.
#include "bench/benchmain.h"
#include "bench/pageharnessapplication.h"
#include "bench/processcpu.h"
#include "bench/ratioreporter.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/filelisting.h"
#include "tests/support/pageharness.h"

#include <benchmark/benchmark.h>

#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using velorin::bench::clockNanoseconds;

constexpr char anchorName[] = "plainDelegates";
// What ours is judged against: the plain delegates showing the card's texts.
constexpr char cardTextsName[] = "plainDelegatesWithCardTexts";
// Ours against that reference's step, and the rounds that ratio needs to be judged.
constexpr double oursRatioTarget = 2.5;
constexpr int leastRounds = 7;
// Ours at worst against that reference's worst frame: what the card adds to the slowest step
// of a round beyond its texts. The rounds' median ratio was 1.23 and 1.25x on a machine at load
// 1.3 where the milliseconds missed a 60 Hz frame, and 1.10 and 1.40x here at load 15 (single
// rounds from 0.3 to 3.4x): 1.5x leaves room for the noise of one slowest step a round and still
// fails a card whose worst step costs half as much again as its texts'.
constexpr double worstFrameRatioTarget = 1.5;
constexpr int rides = 1000;
constexpr int viewWidth = 900;
constexpr int viewHeight = 800;
// A pass down the thousand cards and part of the way back.
constexpr int defaultSteps = 300;
// What a test that could not run returns (CTest's and Automake's convention), for bench/run.
constexpr int skippedExitCode = 77;
constexpr char softwareArgument[] = "--software-renderer";

// The figures of a step, and their names in the table (after the benchmark's).
enum Figure { Ours, Gui, Sync, Render, Other, Frame, WorstFrame, FigureCount };
constexpr const char* figureNames[FigureCount] = {"", ".gui", ".sync", ".render", ".other", ".frame", ".worstFrame"};

// The offscreen platform's software renderer, for the reference figure.
bool onSoftwareRenderer = false;

// The flag store once it holds every flag: one small picture for each.
class FlagProvider : public QQuickImageProvider {
public:
    FlagProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString&, QSize* size, const QSize&) override
    {
        QImage flag(30, 20, QImage::Format_RGB32);
        flag.fill(Qt::darkRed);
        if (size)
            *size = flag.size();
        return flag;
    }
};

// What the thread that draws a window tells of its frames, written there and read on the GUI
// thread. Each frame is numbered by its sync, so a step waits for the frame whose sync came
// after its move, not for one that was already on its way, and takes that frame's time.
struct RenderWatch {
    static constexpr int kept = 64;

    std::atomic<bool> clockKnown {false};
    clockid_t renderClock {};
    std::atomic<bool> renderThreadApart {false};
    double syncStartedNs = 0.0; // on the drawing thread only
    std::atomic<double> syncNs {0.0};
    std::atomic<int> syncs {0};
    std::atomic<int> swappedSync {0};
    // When the frame of each of the last syncs was swapped, by its number (0: not, a sync
    // that changed nothing draws no frame).
    std::atomic<double> swappedAtNs[kept] {};

    // When the first frame synced after that many syncs was swapped; 0 when none was yet.
    double swappedAfter(int syncCount) const
    {
        for (int sync = syncCount + 1; sync <= swappedSync.load(); ++sync) {
            if (const double at = swappedAtNs[sync % kept].load(); at > 0.0)
                return at;
        }
        return 0.0;
    }
};

// One step's processor times and its frame's wall time, in nanoseconds.
struct Step {
    double figures[FigureCount] {};
};

// One list in a window of its own, over a tab of generated rides.
struct FlickedList {
    velorin::test::CatalogueScene catalogue;
    QQmlEngine engine;
    QQuickWindow window;
    QObject owner;
    QObject* backend = nullptr;
    std::unique_ptr<QObject> page;
    QQuickItem* list = nullptr;
    RenderWatch watch;
    QTimer watchdog;
    bool down = true;
    QThread* guiThread = QThread::currentThread();

    FlickedList()
    {
        engine.addImageProvider(QStringLiteral("flags"), new FlagProvider);
        // The program's window, made by its engine, hands the engine its incubation controller:
        // the cards the list keeps in its cache are made between frames, not in the frame.
        engine.setIncubationController(window.incubationController());
        window.resize(viewWidth, viewHeight);
        // On the drawing thread, as it draws.
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing, &owner, [this] {
            if (!watch.clockKnown.load(std::memory_order_acquire)) {
                pthread_getcpuclockid(pthread_self(), &watch.renderClock);
                watch.renderThreadApart.store(QThread::currentThread() != guiThread);
                watch.clockKnown.store(true, std::memory_order_release);
            }
            watch.syncStartedNs = clockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::afterSynchronizing, &owner, [this] {
            watch.syncNs.store(watch.syncNs.load() + clockNanoseconds(CLOCK_THREAD_CPUTIME_ID) - watch.syncStartedNs);
            const int sync = watch.syncs.load() + 1;
            watch.swappedAtNs[sync % RenderWatch::kept].store(0.0);
            watch.syncs.store(sync);
        }, Qt::DirectConnection);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &owner, [this] {
            const int sync = watch.syncs.load();
            watch.swappedAtNs[sync % RenderWatch::kept].store(clockNanoseconds(CLOCK_MONOTONIC));
            watch.swappedSync.store(sync);
        }, Qt::DirectConnection);
        watchdog.setSingleShot(true);
        backend = catalogue.generatedTab(&owner, rides);
    }

    // Idle until a frame whose sync came after that many syncs is swapped; false when none
    // came within the time. The wait is an event loop of its own, as the program's is: what
    // the list hands to deleteLater() is deleted there, as it is in the program, and does not
    // pile up in the queue of posted events, which every later step would go through again.
    bool awaitFrameAfter(int syncs, int milliseconds = 10000)
    {
        QEventLoop loop;
        // The loop wakes when a frame is out, or when the time ran out.
        QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(
            &window, &QQuickWindow::frameSwapped, &loop,
            [this, syncs, &loop] {
                if (watch.swappedSync.load() > syncs)
                    loop.quit();
            },
            Qt::QueuedConnection);
        // The frame may have been swapped before the connection was made.
        if (watch.swappedSync.load() <= syncs) {
            watchdog.start(milliseconds);
            loop.exec();
            watchdog.stop();
        }
        return watch.swappedSync.load() > syncs;
    }

    // The window shown and its first frame out; an empty text, or what is wrong.
    QString show(QQuickItem* listItem)
    {
        list = listItem;
        if (!list)
            return QStringLiteral("the list shows no cards");
        window.show();
        if (!awaitFrameAfter(0, 60000))
            return QStringLiteral("the window drew no frame");
        // Settled, as the page stands before the rider flicks it: the flags loaded and drawn,
        // the cards of the list's cache made, their frames out.
        for (int frame = 0; frame < 100 && awaitFrameAfter(watch.syncs.load(), 250); ++frame) {
        }
        if (list->property("count").toInt() != rides)
            return QStringLiteral("the list does not hold every ride");
        if (onSoftwareRenderer)
            return {};
        // What the program's log says as "Rendering on: ...", and its render loop.
        const QSGRendererInterface* renderer = window.rendererInterface();
        if (!renderer || renderer->graphicsApi() == QSGRendererInterface::Software
            || renderer->graphicsApi() == QSGRendererInterface::Unknown)
            return QStringLiteral("the window is not drawn with a graphics API (the software renderer drew it)");
        if (!watch.renderThreadApart.load())
            return QStringLiteral("the window is not drawn on a render thread of its own");
        static bool told = false;
        if (!told) {
            told = true;
            std::printf("Rendering on: %s, on a render thread of its own\n",
                        renderer->graphicsApi() == QSGRendererInterface::OpenGL ? "OpenGL" : "another graphics API");
        }
        return {};
    }

    // Moves the list and waits for the frame; the step's figures, none when no frame came.
    template <typename Move>
    std::optional<Step> stepBy(Move move)
    {
        const bool apart = watch.renderThreadApart.load();
        const double startedNs = clockNanoseconds(CLOCK_MONOTONIC);
        const double guiNs = clockNanoseconds(CLOCK_THREAD_CPUTIME_ID);
        const double processNs = clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double renderNs = apart ? clockNanoseconds(watch.renderClock) : 0.0;
        const double syncNs = watch.syncNs.load();
        const int syncs = watch.syncs.load();
        move();
        if (!awaitFrameAfter(syncs))
            return std::nullopt;
        Step step;
        step.figures[Gui] = clockNanoseconds(CLOCK_THREAD_CPUTIME_ID) - guiNs;
        step.figures[Sync] = apart ? watch.syncNs.load() - syncNs : 0.0;
        step.figures[Ours] = step.figures[Gui] + step.figures[Sync];
        const double renderThreadNs = apart ? clockNanoseconds(watch.renderClock) - renderNs : 0.0;
        step.figures[Render] = renderThreadNs - step.figures[Sync];
        step.figures[Other] =
            clockNanoseconds(CLOCK_PROCESS_CPUTIME_ID) - processNs - step.figures[Gui] - renderThreadNs;
        step.figures[Frame] = step.figures[WorstFrame] = watch.swappedAfter(syncs) - startedNs;
        return step;
    }

    // Half a view on, and back up again from the end.
    std::optional<Step> step()
    {
        return stepBy([this] {
            const qreal end = list->property("contentHeight").toReal() - list->height();
            const qreal y = list->property("contentY").toReal();
            if ((down && y + viewHeight / 2.0 > end) || (!down && y - viewHeight / 2.0 < 0.0))
                down = !down;
            list->setProperty("contentY", std::clamp(y + (down ? 1.0 : -1.0) * viewHeight / 2.0, 0.0, end));
        });
    }
};

// The catalogue's own list of cards, shown; or the list of another document of it. An empty
// text, or what went wrong.
QString showCards(FlickedList& flicked,
                  const QUrl& view = velorin::test::PageHarness::document(QStringLiteral("CatalogView.qml")))
{
    flicked.page.reset(velorin::test::PageHarness::instance()->createPage(flicked.engine, view,
                                           flicked.window.contentItem(),
                                           {{QStringLiteral("m"), QVariant::fromValue(flicked.backend)},
                                            {QStringLiteral("width"), viewWidth},
                                            {QStringLiteral("height"), viewHeight}}));
    return flicked.show(flicked.page ? flicked.page->findChild<QQuickItem*>(QStringLiteral("catalogList")) : nullptr);
}

// The steps' figures into the benchmark's counters: the processor times' means and the frames'
// median and worst, each a figure of its own ("_ns") under the benchmark's name.
void report(benchmark::State& state, const std::string& name, const std::vector<Step>& steps)
{
    if (steps.empty())
        return;
    for (int figure = 0; figure < FigureCount; ++figure) {
        std::vector<double> values;
        for (const Step& step : steps)
            values.push_back(step.figures[figure]);
        double value = 0.0;
        if (figure == Frame)
            value = velorin::bench::median(values);
        else if (figure == WorstFrame)
            value = *std::max_element(values.begin(), values.end());
        else {
            for (double v : values)
                value += v;
            value /= double(values.size());
        }
        state.counters[name + figureNames[figure] + velorin::bench::figureSuffix] = value;
    }
    // Which step drew the round's slowest frame, and what of it was ours: a frame late by the
    // load or the renderer shows little of ours.
    const auto worst = std::max_element(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
        return a.figures[WorstFrame] < b.figures[WorstFrame];
    });
    state.counters["worstStep"] = double(worst - steps.begin());
    state.counters["worstStepOurs"] = worst->figures[Ours];
}

template <typename Stepper>
void flickThrough(benchmark::State& state, const std::string& name, Stepper stepper)
{
    std::vector<Step> steps;
    steps.reserve(std::size_t(state.max_iterations));
    for (auto _ : state) {
        const std::optional<Step> step = stepper();
        if (!step) {
            state.SkipWithError("a step drew no frame");
            return;
        }
        state.SetIterationTime(step->figures[Frame] / 1e9);
        steps.push_back(*step);
    }
    // On the software renderer the benchmark's own time (the process's processor time) is
    // the figure; on a display the counters are.
    if (!onSoftwareRenderer)
        report(state, name, steps);
    state.SetItemsProcessed(state.iterations());
}

void catalogCards(benchmark::State& state, const std::string& name)
{
    FlickedList flicked;
    if (const QString wrong = showCards(flicked); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    flickThrough(state, name, [&flicked] { return flicked.step(); });
}

// What drawing the shown cards costs, for the breakdown of a step: each step moves the list
// one pixel up or down again, so that no card comes or goes and none is rebound, and the
// frame draws every shown card afresh (the move's sync of the cards' nodes included).
void redrawingShownCards(benchmark::State& state, const std::string& name)
{
    FlickedList flicked;
    if (const QString wrong = showCards(flicked); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    const qreal top = flicked.list->property("contentY").toReal();
    bool down = true;
    flickThrough(state, name, [&] {
        return flicked.stepBy([&] {
            flicked.list->setProperty("contentY", down ? top + 1.0 : top);
            down = !down;
        });
    });
}

// Stand-ins of the card's route profile and toggles: items of the same size that draw nothing.
constexpr char bareProfile[] = "import QtQuick\n"
                               "Item {\n"
                               "    property bool showMarkers\n"
                               "    property color themeColor\n"
                               "    property bool transparentBackground\n"
                               "    property var rlv\n"
                               "}\n";
constexpr char bareToggle[] = "import QtQuick\n"
                              "Item {\n"
                              "    property string kind\n"
                              "    property bool on\n"
                              "    property color offColor\n"
                              "    property int size: 22\n"
                              "    signal clicked()\n"
                              "    implicitWidth: size + 8\n"
                              "    implicitHeight: size + 8\n"
                              "}\n";

// The UI module's documents and scripts written into the folder, the card's route profile and
// two toggles swapped for the stand-ins, everything else of the card and of the list as it is
// (the list's own controls among it); the list's URL. Empty when the card no longer holds the
// one profile and the two toggles this swaps.
QUrl writeCardsWithoutProfileOrToggles(const QTemporaryDir& folder)
{
    using velorin::test::PageHarness;
    QString card = PageHarness::documentSource(QStringLiteral("CatalogCard.qml"));
    if (card.count(QLatin1String("RideProfileItem {")) != 1 || card.count(QLatin1String("RideFlagButton {")) != 2)
        return {};
    card.replace(QLatin1String("RideProfileItem {"), QLatin1String("BareProfile {"))
        .replace(QLatin1String("RideFlagButton {"), QLatin1String("BareToggle {"));
    std::vector<std::pair<QString, QString>> documents;
    for (const QString& name : PageHarness::documents({QStringLiteral("*.qml"), QStringLiteral("*.js")}))
        documents.emplace_back(name, PageHarness::documentSource(name));
    documents.emplace_back(QStringLiteral("CatalogCard.qml"), card);
    documents.emplace_back(QStringLiteral("BareProfile.qml"), QString::fromLatin1(bareProfile));
    documents.emplace_back(QStringLiteral("BareToggle.qml"), QString::fromLatin1(bareToggle));
    for (const auto& [name, text] : documents) {
        if (text.isEmpty() || !velorin::test::writeFileAt(folder.filePath(name), text.toUtf8()))
            return {};
    }
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("CatalogView.qml")));
}

// The same flick through the card less its route profile and its two toggles: what the rest
// of the card's content costs a step, for the breakdown.
void cardsWithoutProfileOrToggles(benchmark::State& state, const std::string& name)
{
    const QTemporaryDir folder;
    const QUrl view = folder.isValid() ? writeCardsWithoutProfileOrToggles(folder) : QUrl();
    if (view.isEmpty()) {
        state.SkipWithError("the card without its profile and toggles could not be written");
        return;
    }
    FlickedList flicked;
    if (const QString wrong = showCards(flicked, view); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    flickThrough(state, name, [&flicked] { return flicked.step(); });
}

// A list view like the card list's over the same rows, its delegates of the card's size made
// of a rectangle and what the delegate body adds; the figures of a flick through it.
void flickDelegates(benchmark::State& state, const std::string& name, const QByteArray& delegateBody)
{
    // The card's height, as a list of cards lays it out.
    double cardHeight = 0.0;
    {
        FlickedList cards;
        QQuickItem* first = nullptr;
        if (showCards(cards).isEmpty())
            QMetaObject::invokeMethod(cards.list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, first), Q_ARG(int, 0));
        cardHeight = first ? first->height() : 0.0;
    }
    if (cardHeight <= 0.0) {
        state.SkipWithError("no card to measure");
        return;
    }
    FlickedList flicked;
    QQmlComponent component(&flicked.engine);
    component.setData(QByteArrayLiteral("import QtQuick\n"
                                        "ListView {\n"
                                        "    property var m\n"
                                        "    property real cardHeight\n"
                                        "    anchors.fill: parent\n"
                                        "    anchors.margins: 4\n"
                                        "    model: m.model\n"
                                        "    spacing: 8\n"
                                        "    clip: true\n"
                                        "    reuseItems: true\n"
                                        "    cacheBuffer: 1500\n"
                                        "    delegate: Rectangle {\n"
                                        "        id: card\n"
                                        "        required property int index\n"
                                        "        width: ListView.view.width - 14\n"
                                        "        height: ListView.view.cardHeight\n"
                                        "        radius: 14\n"
                                        "        color: index % 2 ? \"#f0f0f0\" : \"#e8e8e8\"\n")
            + delegateBody
            + QByteArrayLiteral("    }\n"
                                "}\n"),
        QUrl(QStringLiteral("qrc:/delegates.qml")));
    flicked.page.reset(component.createWithInitialProperties(
        {{QStringLiteral("m"), QVariant::fromValue(flicked.backend)}, {QStringLiteral("cardHeight"), cardHeight}}));
    auto* list = qobject_cast<QQuickItem*>(flicked.page.get());
    if (list)
        list->setParentItem(flicked.window.contentItem());
    if (const QString wrong = flicked.show(list); !wrong.isEmpty()) {
        state.SkipWithError(qPrintable(wrong));
        return;
    }
    flickThrough(state, name, [&flicked] { return flicked.step(); });
}

void plainDelegates(benchmark::State& state, const std::string& name)
{
    flickDelegates(state, name, {});
}

// The plain delegates showing the card's four texts as the card lays them out (its fonts, its
// eliding, its line of figures as styled text with the gold star), each recycled delegate
// showing new ones, made of the row's number here and not asked of the backend: what the texts
// a card must show cost by themselves, for the breakdown.
void plainDelegatesWithCardTexts(benchmark::State& state, const std::string& name)
{
    // What the card's body texts share: the font, one line, elided.
    const QByteArray bodyText = R"(
                font.family: "Inter"
                font.preferShaping: false
                font.pointSize: appFont.font.pointSize
                elide: Text.ElideRight
                maximumLineCount: 1
)";
    const QByteArray body = QByteArray(R"(
        FontMetrics { id: appFont }
        Item {
            anchors.fill: parent
            anchors.margins: 12
            anchors.rightMargin: 12 + card.width * 0.4 + 16
            Text {
                id: name
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 70
                text: "Col de Galibier Part " + card.index
                textFormat: Text.PlainText
                font.family: "Inter"
                font.preferShaping: false
                font.pointSize: appFont.font.pointSize + 3
                font.weight: Font.DemiBold
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: country
                anchors.top: name.bottom
                anchors.topMargin: 2
                anchors.left: parent.left
                anchors.leftMargin: 30
                anchors.right: parent.right
                text: ["Italy", "France", "Belgium", "Spain", "Switzerland"][card.index % 5]
                textFormat: Text.PlainText
)") + bodyText
        + R"(
            }
            Text {
                id: line
                anchors.top: country.bottom
                anchors.topMargin: 4
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.rightMargin: 120
                text: (card.index % 60) + ".4 km  \u00b7  " + (card.index % 2500) + " m  \u00b7  ~1:"
                      + (10 + card.index % 50) + "  \u00b7  <font color=\"#f5c542\">\u2605</font> "
                      + (card.index % 5) + "." + (card.index % 10) + "  \u00b7  " + card.index + " rides"
                textFormat: Text.StyledText
)" + bodyText
        + R"(
            }
            Rectangle {
                anchors.right: parent.right
                anchors.verticalCenter: line.verticalCenter
                width: 100
                height: 20
                radius: 10
                color: "#c04040"
                Text {
                    anchors.centerIn: parent
                    text: ["Easy", "Moderate", "Hard", "Very Hard"][card.index % 4] + " " + card.index
                    textFormat: Text.PlainText
                    color: "white"
                    font.family: "Inter"
                    font.preferShaping: false
                    font.pointSize: appFont.font.pointSize - 1
                    font.bold: true
                }
            }
        }
)";
    flickDelegates(state, name, body);
}

// The program's benchmarks by name, each figure of theirs set against the plain delegates' own.
constexpr std::pair<const char*, void (*)(benchmark::State&, const std::string&)> benchmarks[]
    = { { "catalogCards", catalogCards }, { "redrawingShownCards", redrawingShownCards },
          { "cardsWithoutProfileOrToggles", cardsWithoutProfileOrToggles },
          { cardTextsName, plainDelegatesWithCardTexts }, { anchorName, plainDelegates } };

// Every benchmark that many steps: VELORINOX_BENCH_STEPS, or a pass and some. One run of a
// fixed length a round, also under callgrind, where two runs of different lengths tell a
// step's instructions apart from the list's set-up.
void registerBenchmarks()
{
    const int asked = qEnvironmentVariableIntValue("VELORINOX_BENCH_STEPS");
    const int steps = asked > 0 ? asked : defaultSteps;
    for (const auto& [name, function] : benchmarks) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(name, function, std::string(name));
        registered->Unit(benchmark::kMillisecond)->Iterations(steps);
        if (onSoftwareRenderer)
            registered->MeasureProcessCPUTime();
        else
            registered->UseManualTime();
    }
}

// The cards and the plain delegates on the offscreen platform's software renderer, in a child
// process of this program: the process's processor time a step of each, "" when it did not
// run.
std::string softwareRendererReference()
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(softwareArgument), QStringLiteral("--benchmark_format=csv"),
                 QStringLiteral("--benchmark_filter=^(catalogCards|plainDelegates)/")});
    if (!child.waitForFinished(600000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s", child.readAllStandardError().right(2000).constData());
        return {};
    }
    // "name/iterations:300/process_time",iterations,real_time,cpu_time,time_unit,...
    double cards = -1.0;
    double plain = -1.0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> columns = line.split(',');
        if (columns.size() < 5 || !columns[0].startsWith('"'))
            continue;
        const QByteArray name = columns[0].mid(1).split('/').front().replace('"', "");
        const QByteArray unit = QByteArray(columns[4]).replace('"', "");
        const double perMillisecond = unit == "s" ? 1e-3 : unit == "us" ? 1e3 : unit == "ns" ? 1e6 : 1.0;
        const double milliseconds = columns[3].toDouble() / perMillisecond;
        if (name == "catalogCards")
            cards = milliseconds;
        else if (name == anchorName)
            plain = milliseconds;
    }
    if (cards <= 0.0 || plain <= 0.0)
        return {};
    char text[160];
    std::snprintf(text, sizeof text, "cards %.2f ms, plain delegates %.2f ms a step (the process's processor time)",
                  cards, plain);
    return text;
}

// A window to draw on: a display the platform reaches, not the offscreen one.
bool displayAtHand()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], softwareArgument) == 0)
            onSoftwareRenderer = true;
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    if (!onSoftwareRenderer && !displayAtHand()) {
        std::printf("bench_cataloguelist: no display to draw the list on (run it through "
                    "tests/support/display-launcher, which needs Xvfb): skipped\n");
        return skippedExitCode;
    }
    // The window's update comes in the next event-loop turn, as a display's next frame would,
    // not after the platform's default 5 ms of idle waiting, which would only stretch the
    // frame's wall time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    registerBenchmarks();

    using velorin::bench::RatioReporter;
    velorin::test::PageHarness pages(onSoftwareRenderer ? velorin::test::PageHarness::Frames::Manual
                                                        : velorin::test::PageHarness::Frames::AsInTheProgram);
    velorin::bench::PageHarnessApplication app(count, arguments.data());
    if (onSoftwareRenderer)
        return velorin::bench::runBenchmarks(count, arguments.data());

    RatioReporter::Anchors anchors;
    for (const auto& benchmark : benchmarks)
        for (const char* figure : figureNames)
            anchors[std::string(benchmark.first) + figure] = std::string(anchorName) + figure;
    anchors["catalogCards"] = cardTextsName;
    anchors["catalogCards.worstFrame"] = std::string(cardTextsName) + figureNames[WorstFrame];
    const RatioReporter* judged = nullptr;
    auto milliseconds = [&judged](const std::string& name) { return judged->medianOf(name) / 1e6; };
    RatioReporter reporter(
        std::string(anchorName) + figureNames[Ours],
        "per flick step (1000 rides, half a view; medians)",
        [&milliseconds, &judged](const std::string& name, double nanoseconds, double ratio) {
            char text[640];
            if (name == "catalogCards") {
                const int rounds = int(judged->rounds());
                std::snprintf(text, sizeof text,
                              "%s (ours %.2fx the step of the plain delegates with the card's texts <= %gx, the "
                              "median of %d rounds' own ratios, at least %d; not judged: ours %.2fx the plain "
                              "delegates, ours %.2f ms a step, GUI thread %.2f + sync %.2f ms, the card's texts "
                              "%.2f ms, plain delegates %.2f ms)",
                              ratio <= oursRatioTarget && rounds >= leastRounds ? "met" : "MISSED", ratio,
                              oursRatioTarget, rounds, leastRounds, judged->medianRatioOf(name, anchorName),
                              nanoseconds / 1e6, milliseconds("catalogCards.gui"), milliseconds("catalogCards.sync"),
                              milliseconds(cardTextsName), milliseconds(anchorName));
                return std::string(text);
            }
            if (name == "catalogCards.worstFrame") {
                const int rounds = int(judged->rounds());
                std::snprintf(text, sizeof text,
                              "%s (ours %.2fx the worst frame of the plain delegates with the card's texts in the "
                              "same round <= %gx, the median of %d rounds' own ratios, at least %d; not judged: ours "
                              "%.2f ms, theirs %.2f ms, the median frame %.2f ms; the plain delegates' worst %.2f "
                              "and median %.2f ms)",
                              ratio <= worstFrameRatioTarget && rounds >= leastRounds ? "met" : "MISSED", ratio,
                              worstFrameRatioTarget, rounds, leastRounds, nanoseconds / 1e6,
                              milliseconds(std::string(cardTextsName) + figureNames[WorstFrame]),
                              milliseconds("catalogCards.frame"), milliseconds("plainDelegates.worstFrame"),
                              milliseconds("plainDelegates.frame"));
                return std::string(text);
            }
            if (name == "catalogCards.render") {
                std::snprintf(text, sizeof text,
                              "(not judged: render thread %.2f ms and other threads %.2f ms a step; the plain "
                              "delegates' %.2f and %.2f ms)",
                              milliseconds("catalogCards.render"), milliseconds("catalogCards.other"),
                              milliseconds("plainDelegates.render"), milliseconds("plainDelegates.other"));
                return std::string(text);
            }
            return std::string();
        },
        anchors);
    judged = &reporter;
    const int exitCode = velorin::bench::runRounds(count, arguments.data(), reporter,
                                                   std::max(leastRounds, velorin::bench::defaultRounds()));
    const std::string reference = softwareRendererReference();
    std::printf("software renderer, offscreen, for reference (not judged): %s\n",
                reference.empty() ? "did not run" : reference.c_str());
    return exitCode;
}
