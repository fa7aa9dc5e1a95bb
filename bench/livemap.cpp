// What the in-ride live map costs the ride screen at each 20 ms position tick, when the rider
// moves on and the race places its field again.
// - Off, it must cost nothing the rider would notice: the ride scene (a full-HD frame with the
//   profile row and its riders and the ranking, as the screen shows them over the video) with
//   the map off against the same scene without it, each tick drawn, within 1.1 times. The two
//   scenes are ticked in turn in one run, each tick's processor time its own scene's.
// - On, on the large card with 100 competitors and the 2500-point course: the whole map
//   document's tick (the rider's and the field's new positions through its model and
//   bindings, then the map's layout) against the tile map's camera step alone over the same
//   route, markers and line, within three times. Neither draws: the camera step draws nothing
//   either; and the race's own interpolation of the field is done beforehand.
// The two scenes' figures are the GUI thread's processor time per tick, where all of their work
// is done; the map's and the camera step's are the process's. Each figure is the median of nine
// rounds shuffled among the others, so that a figure and its anchor share the machine's load. Exits non-zero
// on a miss, or when a tick did not show what it should.
#include "bench/pageharnessapplication.h"
#include "bench/processcpu.h"
#include "bench/ratioreporter.h"
#include "bench/rideontheroute.h"
#include "bench/tilemapride.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemappolyline.h"
#include "tests/support/pageharness.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>
#include <vector>

namespace {

namespace dadozarev = velorin::dadozarev;
using velorin::bench::RideOnTheRoute;

constexpr char sceneAnchor[] = "sceneWithoutMap";
constexpr char sceneWithMapOff[] = "sceneWithMapOff";
constexpr char cameraAnchor[] = "tileMapCameraStep";
constexpr char liveMapOn[] = "liveMapOn";
constexpr int videoWidth = 1920;
constexpr int videoHeight = 1080;
// The ride screen over a still frame: the profile row along the bottom, the ranking at the top
// left and, when asked, the live map's large card at the top right.
constexpr char sceneDocument[] = R"(
import QtQuick
import velorinox 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    property bool withMap: false
    property RideGuiControl guiControl: null
    property ActivityMetrics metrics: null
    property RaceCompetitors race: null
    property Ride ride: null
    readonly property real guiScale: width / 2800

    width: 1920
    height: 1080

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#7FB2E5" }
            GradientStop { position: 0.45; color: "#DCEBF5" }
            GradientStop { position: 0.46; color: "#6E8F4E" }
            GradientStop { position: 1.0; color: "#3F5A2A" }
        }
    }

    ProfileRow {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        height: scene.height * 0.18
        guiControl: scene.guiControl
        ride: scene.ride
        activityMetrics: scene.metrics
        competitors: scene.race
        guiScale: scene.guiScale
        overVideo: true
    }

    Ranking {
        x: 15
        y: 15
        competitors: scene.race
        guiControl: scene.guiControl
        guiScale: scene.guiScale
        maxHeight: scene.height * 0.4
    }

    Loader {
        active: scene.withMap
        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.top: parent.top
        anchors.topMargin: 15
        width: 1.3 * height
        height: scene.width / 6

        sourceComponent: LiveMap {
            objectName: "sceneLiveMap"
            guiControl: scene.guiControl
            activityMetrics: scene.metrics
            competitors: scene.race
            ride: scene.ride
            showPathOnMap: true
        }
    }
}
)";

// The live map alone on its large card.
constexpr char mapDocument[] = R"(
import QtQuick
import velorinox 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

LiveMap {
    width: 416
    height: 320
    showPathOnMap: true
}
)";

// A document of the benchmark in a window of its own, handed the ride.
struct Shown {
    RideOnTheRoute& ride;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;

    Shown(RideOnTheRoute& ride, const char* document, QSize size, QVariantMap properties) : ride(ride)
    {
        window.resize(size);
        QQmlComponent component(&engine);
        component.setData(QByteArray(document), QUrl(QStringLiteral("qrc:/bench/livemap.qml")));
        properties.insert(QStringLiteral("guiControl"), QVariant::fromValue<QObject*>(ride.control.get()));
        root.reset(component.createWithInitialProperties(properties));
        auto* item = qobject_cast<QQuickItem*>(root.get());
        if (!item) {
            for (const QQmlError& error : component.errors())
                qWarning().noquote() << error.toString();
            return;
        }
        item->setParentItem(window.contentItem());
        window.show();
        window.grabWindow();
    }

    template <typename T>
    T* find(const char* objectName) const
    {
        return root ? root->findChild<T*>(QLatin1String(objectName)) : nullptr;
    }
};

QVariantMap sceneProperties(RideOnTheRoute& ride, bool withMap)
{
    return {{QStringLiteral("withMap"), withMap},
            {QStringLiteral("metrics"), QVariant::fromValue<QObject*>(&ride.metrics)},
            {QStringLiteral("race"), QVariant::fromValue<QObject*>(&ride.race)},
            {QStringLiteral("ride"), QVariant::fromValue<QObject*>(&ride.ride)}};
}

// One ride scene with its own ride, ticked and drawn.
struct RideScene {
    RideOnTheRoute ride{false};
    Shown scene;
    dadozarev::TileMapItem* map = nullptr;

    explicit RideScene(bool withMap)
        : scene(ride, sceneDocument, QSize(videoWidth, videoHeight), sceneProperties(ride, withMap))
    {
        map = scene.find<dadozarev::TileMapItem>("map");
    }

    // The processor time of one tick and its frame, in nanoseconds.
    double tick(int step)
    {
        const double start = velorin::bench::threadCpuSeconds();
        ride.tick(step);
        benchmark::DoNotOptimize(scene.window.grabWindow());
        return (velorin::bench::threadCpuSeconds() - start) * 1e9;
    }
};

// Both scenes side by side, a tick of one and then the same tick of the other at every
// iteration, so that they share the machine's load moment by moment; each one's processor time
// per tick is a figure of its own.
void rideScenes(benchmark::State& state)
{
    RideScene without(false);
    RideScene off(true);
    if (!without.scene.root || !off.scene.root) {
        state.SkipWithError("the ride scene was not made");
        return;
    }
    if (without.map || !off.map) {
        state.SkipWithError("the scenes' live maps are not as asked");
        return;
    }
    double withoutNs = 0.0;
    double offNs = 0.0;
    int step = 1;
    // Which goes first changes at every tick: the second finds the caches warmed by the first.
    for (auto _ : state) {
        if (step % 2) {
            withoutNs += without.tick(step);
            offNs += off.tick(step);
        } else {
            offNs += off.tick(step);
            withoutNs += without.tick(step);
        }
        ++step;
    }
    // Off, the map is there but has no size and placed no tile.
    if (off.map->width() != 0.0 || !off.map->placedTiles().isEmpty()) {
        state.SkipWithError("the map off placed tiles");
        return;
    }
    const double ticks = double(state.iterations());
    state.counters[std::string(sceneAnchor) + velorin::bench::figureSuffix] = withoutNs / ticks;
    state.counters[std::string(sceneWithMapOff) + velorin::bench::figureSuffix] = offNs / ticks;
}
BENCHMARK(rideScenes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void tileMapCameraStep(benchmark::State& state)
{
    velorin::bench::TileMapRide ride;
    int step = 1;
    for (auto _ : state)
        ride.step(step++);
    if (!ride.placedSomething()) {
        state.SkipWithError("the camera step placed no route, marker or tile");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(tileMapCameraStep)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

void liveMapOnTick(benchmark::State& state)
{
    RideOnTheRoute ride(true);
    Shown shown(ride, mapDocument, QSize(416, 320),
                {{QStringLiteral("activityMetrics"), QVariant::fromValue<QObject*>(&ride.metrics)},
                 {QStringLiteral("competitors"), QVariant::fromValue<QObject*>(&ride.race)},
                 {QStringLiteral("ride"), QVariant::fromValue<QObject*>(&ride.ride)}});
    auto* map = shown.find<dadozarev::TileMapItem>("map");
    auto* line = shown.find<dadozarev::TileMapPolyline>("routeLine");
    if (!map || !line || shown.root->property("state").toString() != QLatin1String("street")) {
        state.SkipWithError("the live map is not on");
        return;
    }
    int step = 1;
    int pinsShown = 0;
    for (auto _ : state) {
        ride.mapTick(step++);
        map->updateLayout();
    }
    // The pins are the repeater's: the map's child items, not its children as objects.
    for (const QQuickItem* pin : map->childItems())
        pinsShown += pin->objectName() == QLatin1String("competitorMarker") && pin->isVisible() ? 1 : 0;
    if (line->projected().isEmpty() || map->placedTiles().isEmpty() || pinsShown == 0) {
        state.SkipWithError("the live map placed no route, pin or tile");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(liveMapOnTick)->Name(liveMapOn)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char** argv)
{
    return velorin::bench::runPageBenchmarks(argc, argv, "per 20 ms position tick (processor time, median of the rounds)",
                                             {{sceneWithMapOff, sceneAnchor, 1.1}, {liveMapOn, cameraAnchor, 3.0}}, 9);
}
