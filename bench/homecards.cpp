// The home page draws its scheduled, top-rated and hero cards from the catalogue in memory
// whenever the catalogue or a route's flags change: with 5,000 routes listed and a feed of
// ten recent rides and ten posts shown, one rebuild of the cards (the walk over the routes,
// the choice of the best five, the cards' texts and the feed rows' catalogue facts) against
// one plain pass over the same routes reading the same fields, in the same run. The rebuild
// should stay within three times that pass. Exits non-zero on a miss.
#include "bench/ratioreporter.h"
#include "dadozarev/home/homebackend.h"
#include "tests/support/generatedcatalogue.h"
#include "tests/support/pagehome.h"

#include <benchmark/benchmark.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <memory>

using velorin::dadozarev::HomeBackend;

namespace {

constexpr char anchorName[] = "onePassReadingTheSameFields";
constexpr double ratioTarget = 3.0;
constexpr int catalogueSize = 5000;
constexpr int rowsPerList = 10;

const std::vector<RealLifeVideo>& catalogue()
{
    static const std::vector<RealLifeVideo> routes = velorin::test::generatedCatalogue(catalogueSize);
    return routes;
}

// Recent rides and ride announcements of routes spread over the catalogue.
QByteArray feed()
{
    QJsonArray rides;
    QJsonArray news;
    for (int i = 0; i < rowsPerList; ++i) {
        const int rideId = catalogue()[std::size_t(i * (catalogueSize / rowsPerList) + 7)].id();
        rides.append(QJsonObject{{"recordID", i + 1}, {"rideID", rideId}, {"rideName", "Ride"}, {"distanceKm", 20.5}});
        news.append(QJsonObject{{"type", "newRide"}, {"rideID", rideId + 1}, {"title", "New"}, {"distanceKm", 12.0}});
    }
    return QJsonDocument(QJsonObject{{"home", QJsonObject{{"recentRides", rides}, {"news", news}}}}).toJson();
}

// The backend of a signed-in rider over the catalogue, its feed loaded from the fake service.
struct HomeWithCatalogue {
    velorin::test::PageHome home;
    std::unique_ptr<HomeBackend> backend;

    bool load()
    {
        home.setWebRides(catalogue());
        home.account.api().route("GET", QStringLiteral("/api/user/home"), velorin::test::HttpReply::json(feed()));
        backend = std::make_unique<HomeBackend>(home.services(), nullptr, nullptr);
        backend->setActive(true);
        home.signIn(7);
        return QTest::qWaitFor([this] { return backend->loaded(); }, 10000)
            && backend->recentRides().size() == rowsPerList;
    }
};

int scheduledInCatalogue()
{
    int count = 0;
    for (const RealLifeVideo& route : catalogue())
        count += route.scheduled() ? 1 : 0;
    return count;
}

} // namespace

static void rebuildCatalogueLists(benchmark::State& state)
{
    HomeWithCatalogue page;
    if (!page.load()) {
        state.SkipWithError("the home feed did not load");
        return;
    }
    for (auto _ : state)
        page.backend->rebuildCatalogueLists();
    const QVariantMap firstRide = page.backend->recentRides().first().toMap();
    if (page.backend->scheduledCount() != scheduledInCatalogue() || page.backend->topRatedNotDone().size() != 5
        || page.backend->heroRide().isEmpty() || firstRide.value(QStringLiteral("flagCountry")).toString().isEmpty()) {
        state.SkipWithError("the cards or the rows' catalogue facts are wrong");
        return;
    }
    state.SetItemsProcessed(state.iterations() * catalogueSize);
}
BENCHMARK(rebuildCatalogueLists)->Unit(benchmark::kMicrosecond);

// The anchor: the same routes, each read once for the fields the rebuild looks at.
static void onePassReadingTheSameFields(benchmark::State& state)
{
    std::int64_t sum = 0;
    for (auto _ : state) {
        for (const RealLifeVideo& route : catalogue()) {
            sum += route.id() + (route.scheduled() ? 1 : 0) + (route.alreadyCompleted() ? 2 : 0) + route.popularity()
                + std::int64_t(route.rating() * 10.0f) + route.releaseDate().toJulianDay();
        }
        benchmark::DoNotOptimize(sum);
    }
    if (sum == 0) {
        state.SkipWithError("nothing was read");
        return;
    }
    state.SetItemsProcessed(state.iterations() * catalogueSize);
}
BENCHMARK(onePassReadingTheSameFields)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithRatioTarget(argc, argv, anchorName, "per rebuild, 5,000 routes", ratioTarget);
}
