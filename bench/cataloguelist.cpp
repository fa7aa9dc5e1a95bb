// What the catalogue list costs per frame while the rider flicks through a thousand rides:
// each step scrolls half a view further and draws the frame, the list recycling its cards and
// building the ones that come into its cache. A step ends as a frame of the program's window
// does: the move asks the render loop for an update, and the event loop turns until the loop
// has drawn it into the window, so what lands between two frames (the flags the new cards
// asked for, the cards the list let go) is paid as the program pays it. (A window grab drew
// the frame without the event loop ever turning, and copied the window's picture.) Every
// step's frame is counted: a step that drew none fails the benchmark. Target: at most 3 ms of
// processor a step (a 60 Hz frame is 16.7 ms, and the step is twice a fast flick). Beside it,
// for reference, the same list view over the same rows with plain delegates of the card's
// size, which is the least any list of them does, what drawing the shown cards costs by
// itself, and what the card costs without its route profile and its two toggles. Figures are
// the process's processor time per step, the median of five rounds of them side by side.
#include "bench/pageharnessapplication.h"
#include "bench/ratioreporter.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/filelisting.h"
#include "tests/support/pageharness.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <memory>
#include <utility>

namespace {

constexpr char anchorName[] = "plainDelegates";
constexpr double stepTargetMs = 3.0;
constexpr int rides = 1000;
constexpr int viewWidth = 900;
constexpr int viewHeight = 800;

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

// One list in a window of its own, over a tab of generated rides.
struct FlickedList {
    velorin::test::CatalogueScene catalogue;
    QQmlEngine engine;
    QQuickWindow window;
    QObject owner;
    QObject* backend = nullptr;
    std::unique_ptr<QObject> page;
    QQuickItem* list = nullptr;
    int frames = 0;

    FlickedList()
    {
        engine.addImageProvider(QStringLiteral("flags"), new FlagProvider);
        window.resize(viewWidth, viewHeight);
        QObject::connect(&window, &QQuickWindow::frameSwapped, &owner, [this] { ++frames; });
        backend = catalogue.generatedTab(&owner, rides);
    }

    bool show(QQuickItem* listItem)
    {
        list = listItem;
        window.show();
        window.grabWindow();
        return list && list->property("count").toInt() == rides;
    }

    // The event-loop turns until the render loop has drawn the update the last change asked
    // for; false when no frame came.
    bool drawFrame()
    {
        const int before = frames;
        for (int turn = 0; turn < 100 && frames == before; ++turn)
            QCoreApplication::processEvents();
        return frames != before;
    }

    // Half a view on, from the top again at the end; then the frame.
    bool step()
    {
        const qreal end = list->property("contentHeight").toReal() - viewHeight;
        qreal y = list->property("contentY").toReal() + viewHeight / 2.0;
        if (y > end)
            y = 0.0;
        list->setProperty("contentY", y);
        return drawFrame();
    }
};

// The catalogue's own list of cards, shown; or the list of another document of it.
bool showCards(FlickedList& flicked,
               const QUrl& view = velorin::test::PageHarness::document(QStringLiteral("CatalogView.qml")))
{
    flicked.page.reset(velorin::test::PageHarness::instance()->createPage(flicked.engine, view,
                                           flicked.window.contentItem(),
                                           {{QStringLiteral("m"), QVariant::fromValue(flicked.backend)},
                                            {QStringLiteral("width"), viewWidth},
                                            {QStringLiteral("height"), viewHeight}}));
    return flicked.show(flicked.page ? flicked.page->findChild<QQuickItem*>(QStringLiteral("catalogList")) : nullptr);
}

void flickThrough(benchmark::State& state, FlickedList& flicked)
{
    int drawn = 0;
    const int framesBefore = flicked.frames;
    for (auto _ : state)
        drawn += flicked.step() ? 1 : 0;
    state.counters["frames"] = double(flicked.frames - framesBefore) / double(state.iterations());
    if (drawn != int(state.iterations())) {
        state.SkipWithError("a step drew no frame");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}

// A second of steps, or exactly VELORINOX_BENCH_STEPS of them: under callgrind a second of
// processor time is a handful of steps, and two runs of different lengths tell a step's
// instructions apart from the list's set-up.
void stepsOrOneSecond(benchmark::internal::Benchmark* benchmark)
{
    const int steps = qEnvironmentVariableIntValue("VELORINOX_BENCH_STEPS");
    if (steps > 0)
        benchmark->Iterations(steps);
    else
        benchmark->MinTime(1.0);
}

void catalogCards(benchmark::State& state)
{
    FlickedList flicked;
    if (!showCards(flicked)) {
        state.SkipWithError("the list shows no cards");
        return;
    }
    flickThrough(state, flicked);
}
BENCHMARK(catalogCards)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Apply(stepsOrOneSecond);

// What drawing the shown cards costs, for the breakdown of a step: each step moves the list
// one pixel up or down again, so that no card comes or goes and none is rebound, and the
// frame paints every shown card afresh, each with its flag, texts, pills and profile (the
// move's sync of the cards' nodes included). Reported without a target.
void redrawingShownCards(benchmark::State& state)
{
    FlickedList flicked;
    if (!showCards(flicked)) {
        state.SkipWithError("the list shows no cards");
        return;
    }
    const qreal top = flicked.list->property("contentY").toReal();
    int drawn = 0;
    bool down = true;
    for (auto _ : state) {
        flicked.list->setProperty("contentY", down ? top + 1.0 : top);
        down = !down;
        drawn += flicked.drawFrame() ? 1 : 0;
    }
    if (drawn != int(state.iterations())) {
        state.SkipWithError("a step drew no frame");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(redrawingShownCards)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Apply(stepsOrOneSecond);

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

// The catalogue's list and card written into the folder, the card's route profile and two
// toggles swapped for the stand-ins, everything else of the card as it is; the list's URL.
// Empty when the card no longer holds the one profile and the two toggles this swaps.
QUrl writeCardsWithoutProfileOrToggles(const QTemporaryDir& folder)
{
    using velorin::test::PageHarness;
    QString card = PageHarness::documentSource(QStringLiteral("CatalogCard.qml"));
    if (card.count(QLatin1String("RideProfileItem {")) != 1 || card.count(QLatin1String("RideFlagButton {")) != 2)
        return {};
    card.replace(QLatin1String("RideProfileItem {"), QLatin1String("BareProfile {"))
        .replace(QLatin1String("RideFlagButton {"), QLatin1String("BareToggle {"));
    const std::pair<QString, QString> documents[] = {
        {QStringLiteral("CatalogView.qml"), PageHarness::documentSource(QStringLiteral("CatalogView.qml"))},
        {QStringLiteral("CatalogCard.qml"), card},
        {QStringLiteral("DialRounding.js"), PageHarness::documentSource(QStringLiteral("DialRounding.js"))},
        {QStringLiteral("BareProfile.qml"), QString::fromLatin1(bareProfile)},
        {QStringLiteral("BareToggle.qml"), QString::fromLatin1(bareToggle)}};
    for (const auto& [name, text] : documents) {
        if (text.isEmpty() || !velorin::test::writeFileAt(folder.filePath(name), text.toUtf8()))
            return {};
    }
    return QUrl::fromLocalFile(folder.filePath(QStringLiteral("CatalogView.qml")));
}

// The same flick through the card less its route profile and its two toggles: what the rest
// of the card's content costs a step, for the breakdown. Reported without a target.
void cardsWithoutProfileOrToggles(benchmark::State& state)
{
    const QTemporaryDir folder;
    const QUrl view = folder.isValid() ? writeCardsWithoutProfileOrToggles(folder) : QUrl();
    if (view.isEmpty()) {
        state.SkipWithError("the card without its profile and toggles could not be written");
        return;
    }
    FlickedList flicked;
    if (!showCards(flicked, view)) {
        state.SkipWithError("the list shows no cards");
        return;
    }
    flickThrough(state, flicked);
}
BENCHMARK(cardsWithoutProfileOrToggles)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Apply(stepsOrOneSecond);

void plainDelegates(benchmark::State& state)
{
    // The card's height, as a list of cards lays it out.
    double cardHeight = 0.0;
    {
        FlickedList cards;
        QQuickItem* first = nullptr;
        if (showCards(cards))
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
                                        "        required property int index\n"
                                        "        width: ListView.view.width - 14\n"
                                        "        height: ListView.view.cardHeight\n"
                                        "        radius: 14\n"
                                        "        color: index % 2 ? \"#f0f0f0\" : \"#e8e8e8\"\n"
                                        "    }\n"
                                        "}\n"),
                      QUrl(QStringLiteral("qrc:/plain.qml")));
    flicked.page.reset(component.createWithInitialProperties(
        {{QStringLiteral("m"), QVariant::fromValue(flicked.backend)}, {QStringLiteral("cardHeight"), cardHeight}}));
    auto* list = qobject_cast<QQuickItem*>(flicked.page.get());
    if (list)
        list->setParentItem(flicked.window.contentItem());
    if (!flicked.show(list)) {
        state.SkipWithError("the plain list shows no rows");
        return;
    }
    flickThrough(state, flicked);
}
BENCHMARK(plainDelegates)->Unit(benchmark::kMillisecond)->MinTime(1.0)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    // The window's update comes in the next event-loop turn, as a display's next frame would,
    // not after the platform's default 5 ms of idle waiting, which would only stretch the run.
    if (qEnvironmentVariableIsEmpty("QT_QPA_UPDATE_IDLE_TIME"))
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    return velorin::bench::runPageBenchmarks(
        argc, argv, anchorName, "per flick step (1000 rides, half a view; processor time, median)",
        [](const std::string& name, double nanoseconds, double) {
            if (name == "redrawingShownCards" || name == "cardsWithoutProfileOrToggles")
                return std::string("(no target)");
            if (name != "catalogCards")
                return std::string();
            return std::string(nanoseconds <= stepTargetMs * 1e6 ? "met" : "MISSED") + " (<= 3 ms a step)";
        },
        5);
}
