// What a 20 ms tick costs the whole ride screen page (the program's own document in its ride
// context, a full-HD frame over a still video): the rider moves on, the race places its field
// again, the bar's figures change as the sensors and the clock report, and the frame is drawn.
// - With 50 competitors on the profile, the live map's large card and the ranking, the tick
//   must take at most three times the same tick with no competitor and the map off.
// - The bar's, the profile's and the map's shares of the full tick are told by the same page
//   with that one part out of its view (the bar and the profile by the view modes that leave
//   them out, the map off), set against the full page's tick: what the part costs while it
//   shows.
// The five pages are ticked in turn, a tick of each at every iteration in a changing order, so
// that they share the machine's load moment by moment; each figure is the GUI thread's
// processor time per tick of its page, where all of the page's work is done, the median of
// nine rounds shuffled among the others. Exits non-zero on a miss, or when a page did not show
// what it should.
#include "bench/pageharnessapplication.h"
#include "bench/processcpu.h"
#include "bench/ratioreporter.h"
#include "bench/rideontheroute.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "tests/support/pageharness.h"
#include "tests/support/shownitems.h"
#include "video/videoplayerwrapper.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTime>

#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

namespace dadozarev = velorin::dadozarev;
using velorin::bench::RideOnTheRoute;
using velorin::test::shownItems;

constexpr int competitors = 50;
constexpr int videoWidth = 1920;
constexpr int videoHeight = 1080;
// The sensors report four times a second, the ride's clock once.
constexpr int ticksPerReading = 12;
constexpr int ticksPerSecond = 50;

constexpr char fullPage[] = "fieldOnProfileMapAndRanking";
constexpr char barePage[] = "noFieldMapOff";
constexpr char pageWithoutBar[] = "fullWithoutBar";
constexpr char pageWithoutProfile[] = "fullWithoutProfile";
constexpr char pageWithoutMap[] = "fullWithoutMap";

const QUrl pageUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/RideGuiMain.qml"));

// The page in a window of its own with the seven objects of a ride's context, as the ride view
// puts them there before the page loads.
class RidePage {
public:
    RidePage(RideOnTheRoute::Display display, int field) : m_ride(display, field)
    {
        m_context.setContextProperty(QStringLiteral("metrics"), &m_ride.metrics);
        m_context.setContextProperty(QStringLiteral("rideGuiControl"), m_ride.control.get());
        m_context.setContextProperty(QStringLiteral("rideWrapper"), &m_ride.ride);
        m_context.setContextProperty(QStringLiteral("raceCompetitors"), &m_ride.race);
        m_context.setContextProperty(QStringLiteral("userWrapper"), &m_user);
        m_context.setContextProperty(QStringLiteral("workoutPlayerProperty"), QVariant::fromValue<QObject*>(nullptr));
        m_context.setContextProperty(QStringLiteral("videoPlayer"), &m_player);
        m_window.resize(videoWidth, videoHeight);
        QQmlComponent component(&m_engine, pageUrl);
        m_page.reset(qobject_cast<QQuickItem*>(component.create(&m_context)));
        if (!m_page) {
            for (const QQmlError& error : component.errors())
                qWarning().noquote() << error.toString();
            return;
        }
        m_page->setParentItem(m_window.contentItem());
        m_page->setSize(QSizeF(videoWidth, videoHeight));
        m_window.show();
        tick(0);
    }

    ~RidePage()
    {
        // The page goes before the objects it binds to.
        m_page.reset();
    }

    bool made() const { return m_page != nullptr; }
    QQuickItem* page() const { return m_page.get(); }

    // The processor time of one tick and its frame, in nanoseconds.
    double tick(int step)
    {
        const double start = velorin::bench::threadCpuSeconds();
        m_ride.tick(step);
        // The simulation's step moves the rider's speed and distance; the sensors' readings
        // and the ride's clock come less often.
        const double speed = 8.0 + std::sin(step / 40.0);
        m_ride.metrics.speedMeasure()->setCurrentValue(speed * 3.6);
        m_ride.metrics.setDistanceTravelled(step * speed * 0.02);
        if (step % ticksPerReading == 0) {
            const int reading = step / ticksPerReading;
            m_ride.metrics.powerMeasure()->setCurrentValue(200 + reading % 23);
            m_ride.metrics.cadenceMeasure()->setCurrentValue(85 + reading % 7);
            m_ride.metrics.heartRateMeasure()->setCurrentValue(130 + reading % 11);
        }
        if (step % ticksPerSecond == 0) {
            const QTime time = QTime(0, 0).addSecs(step / ticksPerSecond);
            m_ride.metrics.setRideTime(time);
            m_ride.metrics.setRideDurationString(time.toString(QStringLiteral("H:mm:ss")));
        }
        benchmark::DoNotOptimize(m_window.grabWindow());
        return (velorin::bench::threadCpuSeconds() - start) * 1e9;
    }

    int shown(const char* name) const { return int(shownItems(m_page.get(), QLatin1String(name)).size()); }

    // The map's card is up and placed tiles.
    bool mapShown() const
    {
        const auto maps = m_page->findChildren<dadozarev::TileMapItem*>(QStringLiteral("map"));
        for (const dadozarev::TileMapItem* map : maps) {
            if (map->isVisible() && map->width() > 0.0 && !map->placedTiles().isEmpty())
                return true;
        }
        return false;
    }

private:
    RideOnTheRoute m_ride;
    dadozarev::UserWrapper m_user;
    velorin::video::VideoPlayerWrapper m_player;
    QQmlEngine m_engine;
    QQmlContext m_context{m_engine.rootContext()};
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_page;
};

// What one page of the five must show, or the reason it does not.
std::string wrongOnPage(const RidePage& page, bool field, bool bar, bool profile, bool map)
{
    if (!page.made())
        return "the page was not made";
    if ((page.shown("bottomRow") > 0) != bar)
        return "the bar is not as asked";
    if ((page.shown("profile") > 0) != profile)
        return "the profile is not as asked";
    if (page.mapShown() != map)
        return "the map is not as asked";
    const int onProfile = page.shown("competitorMarker");
    const int ranked = page.shown("rankingName");
    if (field && (ranked < 2 || (profile && onProfile < 1)))
        return "the field is not on the ranking and the profile";
    if (!field && ranked > 0)
        return "a field shows on the bare page";
    return {};
}

// The five pages side by side; which goes first moves on at every tick, since a page finds
// the caches warmed by those before it.
void ridePageTicks(benchmark::State& state)
{
    using Display = RideOnTheRoute::Display;
    const char* names[] = {fullPage, barePage, pageWithoutBar, pageWithoutProfile, pageWithoutMap};
    std::array<std::unique_ptr<RidePage>, 5> pages{
        std::make_unique<RidePage>(Display{true, MainViewMode::ALL}, competitors),
        std::make_unique<RidePage>(Display{false, MainViewMode::ALL}, 0),
        std::make_unique<RidePage>(Display{true, MainViewMode::VIDEO_AND_PROFILE}, competitors),
        std::make_unique<RidePage>(Display{true, MainViewMode::VIDEO_AND_METRICS}, competitors),
        std::make_unique<RidePage>(Display{false, MainViewMode::ALL}, competitors)};
    const std::string wrong[] = {wrongOnPage(*pages[0], true, true, true, true),
                                 wrongOnPage(*pages[1], false, true, true, false),
                                 wrongOnPage(*pages[2], true, false, true, true),
                                 wrongOnPage(*pages[3], true, true, false, true),
                                 wrongOnPage(*pages[4], true, true, true, false)};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!wrong[i].empty()) {
            state.SkipWithError((std::string(names[i]) + ": " + wrong[i]).c_str());
            return;
        }
    }
    std::array<double, 5> ns{};
    int step = 1;
    for (auto _ : state) {
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const std::size_t at = (i + std::size_t(step)) % pages.size();
            ns[at] += pages[at]->tick(step);
        }
        ++step;
    }
    const double ticks = double(state.iterations());
    for (std::size_t i = 0; i < pages.size(); ++i)
        state.counters[std::string(names[i]) + velorin::bench::figureSuffix] = ns[i] / ticks;
    // Each part's share of the full page's tick, in per cent.
    state.counters["barSharePercent"] = 100.0 * (ns[0] - ns[2]) / ns[0];
    state.counters["profileSharePercent"] = 100.0 * (ns[0] - ns[3]) / ns[0];
    state.counters["mapSharePercent"] = 100.0 * (ns[0] - ns[4]) / ns[0];
}
BENCHMARK(ridePageTicks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    return velorin::bench::runPageBenchmarks(argc, argv, "ride page per 20 ms tick (processor time, median of the rounds)",
                                             {{fullPage, barePage, 3.0}}, 9);
}
