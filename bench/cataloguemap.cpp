// What the catalogue's map costs the GUI thread per pan step while it shows a pin for each of a
// thousand rides: each step moves the centre a little (as a drag does) and lays the map out as
// a frame does before it is drawn, placing its tiles and every pin. Against the same map
// document over the same view with no pin at all, in the same run; the pins should keep the
// step within three times that. The drawing itself is the render loop's (on the graphics card
// in the program), as in the in-ride map's benchmark.
#include "bench/pageharnessapplication.h"
#include "bench/ratioreporter.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemapmarker.h"
#include "dadozarev/pictures/catalogimageproviders.h"
#include "tests/support/cataloguescene.h"
#include "tests/support/pageharness.h"

#include <benchmark/benchmark.h>

#include <QGeoCoordinate>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

#include <cmath>
#include <memory>

namespace {

constexpr char anchorName[] = "panWithoutPins";
constexpr double ratioTarget = 3.0;
constexpr int rides = 1000;
constexpr int viewWidth = 900;
constexpr int viewHeight = 700;

// One catalogue map in a window of its own, shown, over a tab of generated rides.
struct PannedMap {
    velorin::test::CatalogueScene catalogue;
    QQmlEngine engine;
    QQuickWindow window;
    QObject owner;
    std::unique_ptr<QObject> page;
    velorin::dadozarev::TileMapItem* map = nullptr;
    int pins = 0;
    int step = 0;

    explicit PannedMap(int rideCount)
    {
        engine.addImageProvider(QStringLiteral("mappin"), new velorin::dadozarev::MapPinQmlProvider);
        window.resize(viewWidth, viewHeight);
        QObject* backend = catalogue.generatedTab(&owner, rideCount);
        page.reset(velorin::test::PageHarness::instance()->createPage(
            engine, velorin::test::PageHarness::document(QStringLiteral("CatalogMap.qml")), window.contentItem(),
            {{QStringLiteral("m"), QVariant::fromValue(backend)},
             {QStringLiteral("width"), viewWidth},
             {QStringLiteral("height"), viewHeight}}));
        if (!page)
            return;
        page->setProperty("active", true);
        // The first fit waits for the event loop.
        QCoreApplication::processEvents();
        map = page->findChild<velorin::dadozarev::TileMapItem*>(QStringLiteral("map"));
        pins = page->property("pins").toList().size();
        // Both sides over the same ground, where the generated rides start: the map without
        // pins has nothing to fit to and would stay on its start view, with other tiles.
        if (map) {
            map->setCenter(QGeoCoordinate(45.5, 7.2));
            map->setZoomLevel(8.0);
        }
        window.show();
        window.grabWindow();
    }

    // A few pixels' worth of drag, back and forth, then the layout of the frame.
    void pan()
    {
        const QGeoCoordinate centre = map->center();
        const double east = (step++ % 40 < 20 ? 1.0 : -1.0) * 0.01;
        map->setCenter(QGeoCoordinate(centre.latitude(), centre.longitude() + east));
        map->updateLayout();
    }
};

void panSteps(benchmark::State& state, int rideCount)
{
    PannedMap panned(rideCount);
    if (!panned.map || panned.pins != rideCount) {
        state.SkipWithError("the map shows not a pin per ride");
        return;
    }
    for (auto _ : state)
        panned.pan();
    // The step must have placed the tiles and, with rides, pins in the view.
    int inView = 0;
    const QRectF view(0.0, 0.0, panned.map->width(), panned.map->height());
    // The pins stand in a layer of the map.
    QList<QQuickItem*> items = panned.map->childItems();
    while (!items.isEmpty()) {
        QQuickItem* item = items.takeLast();
        items += item->childItems();
        if (const auto* marker = qobject_cast<const velorin::dadozarev::TileMapMarker*>(item))
            inView += view.contains(marker->mapToItem(panned.map, marker->anchorPoint())) ? 1 : 0;
    }
    if (panned.map->placedTiles().isEmpty() || (rideCount > 0 && inView == 0)) {
        state.SkipWithError("the pan step placed no tile or no pin in view");
        return;
    }
    state.SetItemsProcessed(state.iterations());
}

void panWithThousandPins(benchmark::State& state)
{
    panSteps(state, rides);
}
BENCHMARK(panWithThousandPins)->Unit(benchmark::kMicrosecond);

void panWithoutPins(benchmark::State& state)
{
    panSteps(state, 0);
}
BENCHMARK(panWithoutPins)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Before the application: the harness sets the environment.
    velorin::test::PageHarness pages;
    return velorin::bench::runWithRatioTarget<velorin::bench::PageHarnessApplication>(
        argc, argv, anchorName, "per pan step (1000 pins, laid out)", ratioTarget);
}
