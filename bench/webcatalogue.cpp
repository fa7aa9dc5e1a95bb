/*
 * Measures how fast a ride catalogue becomes usable, from the search answer, from the encrypted
 * cache and as whole route imports. Generated JSON goes through one shared local service into
 * importers that each work in a cache folder of their own, so one benchmark's cache can't help
 * another. The catalogue benchmarks turn the answer into records and compare the count with what
 * was generated; the import benchmarks drive the importer by its signals in a local event loop.
 * Plain JSON parses of the same answer serve as the yardstick, and the reporter set up in main
 * judges the catalogue times as multiples of them.
 */
#include "bench/ratioreporter.h"
#include "core/networkaccessmanager.h"
#include "importer/reallifevideocache.h"
#include "importer/vlrtfileparser.h"
#include "importer/webrideimporter.h"
#include "services/cataloguereplies.h"
#include "services/velorinapiclient.h"
#include "tests/importer/controlfilebody.h"
#include "tests/support/accountfixture.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <memory>

using velorin::importer::VlrtFileParser;
using velorin::importer::WebRideImporter;

namespace {

// The reporter's label in main spells this number out again, so the two have to change together.
constexpr int catalogueSize = 5000;
constexpr int builtRoutes = 300;
constexpr char anchorName[] = "parseJsonAnchor";
// The same parse again, run right before the warm import: each import is set against the
// parse that ran next to it, so that a load changing during a round weighs on both alike.
constexpr char warmAnchorName[] = "parseJsonBeforeWarm";

// Everything follows from the id, so each run measures the same data. The remainders spread the
// values and keep them in range: the day is rideId % 28 + 1, so ride 27 gives 28 and ride 28 gives
// 01, padded to two digits.
QJsonObject rideJson(int rideId)
{
    // Three videos for each ride: recordsToRoutes counts on that number and reports failure if it
    // changes here alone.
    QJsonArray videos;
    for (int resolution : {1280, 1920, 3840})
        videos.append(QJsonObject{{QStringLiteral("fileID"), rideId * 10 + resolution / 1000},
                                  {QStringLiteral("name"), QStringLiteral("ride%1_%2.mp4").arg(rideId).arg(resolution)},
                                  {QStringLiteral("resolution"), resolution},
                                  {QStringLiteral("effectiveBitRate"), resolution * 4},
                                  {QStringLiteral("formatName"), QStringLiteral("h264")},
                                  {QStringLiteral("size"), 1200000 + rideId}});
    return QJsonObject{
        {QStringLiteral("rideID"), rideId},
        {QStringLiteral("name"), QStringLiteral("Generated ride number %1").arg(rideId)},
        {QStringLiteral("rideLocation"), QJsonObject{{QStringLiteral("country"), QStringLiteral("CH")}}},
        {QStringLiteral("releaseDate"), QStringLiteral("2024-03-%1").arg(rideId % 28 + 1, 2, 10, QLatin1Char('0'))},
        {QStringLiteral("rideData"), QJsonObject{{QStringLiteral("vlDifficulty"), rideId % 5},
                                                 {QStringLiteral("estimatedRideTime"), 3600.5 + rideId}}},
        {QStringLiteral("favorite"), rideId % 7 == 0 ? 1 : 0},
        {QStringLiteral("popularity"), rideId * 3},
        {QStringLiteral("rating"), 3.5 + (rideId % 3) * 0.5},
        {QStringLiteral("completed"), rideId % 5 == 0 ? 1 : 0},
        {QStringLiteral("scheduled"), 0},
        {QStringLiteral("videoDemoUrl"), QStringLiteral("https://media.invalid/demo/%1.mp4").arg(rideId)},
        {QStringLiteral("freeRide"), 0},
        {QStringLiteral("loop"), rideId % 2},
        {QStringLiteral("videoFrameRate"), 29.97},
        {QStringLiteral("ride_type"), rideId % 3},
        {QStringLiteral("max_speed"), 16.5},
        {QStringLiteral("controlFileUrl"), QStringLiteral("https://store.invalid/cf/ride%1.vlrt").arg(rideId)},
        {QStringLiteral("thumbURL"), QStringLiteral("https://media.invalid/thumb/%1.jpg").arg(rideId)},
        {QStringLiteral("videoSaturation"), 110},
        {QStringLiteral("videoFiles"), videos}};
}

// Ids run from 1 up to and including rides, matching the control files that routeImports writes
// for the smaller catalogue. The compact form keeps indentation out of the parsing times.
QByteArray catalogueAnswer(int rides)
{
    QJsonArray array;
    for (int id = 1; id <= rides; ++id)
        array.append(rideJson(id));
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// A signed-in rider on a fake service on 127.0.0.1, and one importer per catalogue.
class Service {
public:
    // The sign-in is tried only if the account fixture is valid, and both results end up in
    // m_valid. A failure doesn't stop the construction, so a benchmark has to ask isValid() before
    // it uses the service.
    Service()
        : m_account(velorin::services::SignInHandlerFactory{}, velorin::util::time::currentClock())
    {
        m_valid = m_account.isValid() && m_account.signIn(4711);
        // The array starts with undefined bytes and generate fills it before its first use. The
        // key is new in each process, so files sealed with it can be read back only during the
        // same run, which suffices because they are written in that run too.
        QByteArray key(VlrtFileParser::keyLength, Qt::Uninitialized);
        QRandomGenerator::global()->generate(key.begin(), key.end());
        m_options.controlFileKey = key;
        m_options.cacheKey = key;
        m_options.descriptionsArchiveUrl = m_account.api().url(QStringLiteral("/desc_data.zip"));
        m_account.api().route("POST", QStringLiteral("/api/ride/controlfiles"),
                              velorin::test::HttpReply::json(QByteArray(
                                  R"({"ControlFiles":[{"LocationURL":"http://127.0.0.1:9/store/","SASKey":"s=1"}]})")));
    }

    bool isValid() const { return m_valid; }
    velorin::test::AccountFixture& account() { return m_account; }

    // Sets what the search answers from here on. The service is shared, and the benchmarks need
    // different catalogues (5,000 rides or 300), so each one that searches calls this before its
    // first request.
    void serve(const QByteArray& answer)
    {
        m_account.api().route("POST", QStringLiteral("/api/ride/search"), velorin::test::HttpReply::json(answer));
    }

    // The importer is given the service's own account parts and network manager, so the service
    // has to outlive it. Two importers with the same cacheDir would share their caches; callers
    // pass a different folder for each kind of measurement.
    std::unique_ptr<WebRideImporter> makeImporter(const QString& cacheDir)
    {
        return std::make_unique<WebRideImporter>(m_account.handler(), m_account.client(), m_account.settings(),
                                                 &m_manager, cacheDir, m_options);
    }
    const QByteArray& key() const { return m_options.controlFileKey; }
    QString folder(const QString& name) const { return m_home.cacheHome() + QLatin1Char('/') + name; }

private:
    // Declared first so that the temporary environment is in place before the account and the
    // network manager are built, and goes away after them. Moving it down would change that order,
    // whatever the constructor's list says.
    velorin::test::TempEnvironment m_home;
    velorin::test::AccountFixture m_account;
    velorin::network::NetworkAccessManager m_manager;
    WebRideImporter::Options m_options;
    bool m_valid = false;
};

// Built at the first call, from inside a benchmark, and thus after main has made the application
// object. The benchmarks share this one sign-in.
Service& service()
{
    static Service instance;
    return instance;
}

// Generated once and kept. Callers fetch it ahead of their timed loop, so the cost of building
// 5,000 rides isn't counted.
const QByteArray& bigAnswer()
{
    static const QByteArray answer = catalogueAnswer(catalogueSize);
    return answer;
}

// What the catalogue keeps of every record: its route information and its video list.
template <typename Answer>
std::size_t recordsToRoutes(const WebRideImporter& importer, const Answer& answer)
{
    // The videos are counted as a check on the conversion: 5,000 rides must give 15,000 videos.
    // With 14,999 the function returns 0, so callers need only compare the result with the
    // expected number of rides to notice either kind of loss.
    std::size_t videos = 0;
    const std::vector<WebRideImporter::Ride> rides = WebRideImporter::parseRides(answer);
    for (const WebRideImporter::Ride& ride : rides) {
        const RideInformation information = importer.routeInformation(ride);
        // Nothing else reads the route information, so without this the compiler could drop work
        // that is meant to be measured.
        benchmark::DoNotOptimize(information);
        videos += WebRideImporter::videoInformations(ride).size();
    }
    return videos == rides.size() * 3 ? rides.size() : 0;
}

// Runs an event loop until the signal comes or 120 seconds have passed, and returns false for the
// timeout. The connection is made here, after the caller has started the import, so it relies on
// the signal arriving through the event loop and not during the start itself. The loop is the
// context of both connections, so they end with it and a late timer can't touch the local
// variables.
template <typename Signal>
bool waitFor(WebRideImporter& importer, Signal signal)
{
    QEventLoop loop;
    bool arrived = false;
    QObject::connect(&importer, signal, &loop, [&] {
        arrived = true;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    return arrived;
}

} // namespace

static void parseJson(benchmark::State& state)
{
    // Fetched before the loop, so that the yardstick holds the parse and a size check, not the
    // generation. The function is registered twice under different names, once for each catalogue
    // it is compared with.
    const QByteArray& answer = bigAnswer();
    for (auto _ : state) {
        const QJsonDocument document = QJsonDocument::fromJson(answer);
        if (document.array().size() != catalogueSize) {
            state.SkipWithError("the generated catalogue did not parse");
            return;
        }
    }
}
// Processor time of every thread, like the two catalogues it anchors.
BENCHMARK(parseJson)->Name(anchorName)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The live search answer from the local service into records, route information and video
// lists, and stored as the encrypted cache.
static void coldCatalogue(benchmark::State& state)
{
    Service& catalogue = service();
    if (!catalogue.isValid()) {
        state.SkipWithError("the fake service did not sign the rider in");
        return;
    }
    catalogue.serve(bigAnswer());
    const auto importer = catalogue.makeImporter(catalogue.folder(QStringLiteral("cold")));
    for (auto _ : state) {
        // A new request for each iteration, so the transfer from the local service is part of the
        // measured time. The finished signal is connected before the loop runs, which is what ends
        // the wait.
        velorin::network::WebRidesReply* reply
            = catalogue.account().client().requestWebRides(QNetworkRequest::User, 1, 25000);
        QEventLoop loop;
        QObject::connect(reply, &velorin::network::NetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        // The document is taken out before the reply is deleted; what follows works on the
        // document alone.
        const QJsonDocument json = reply->json();
        delete reply;
        if (recordsToRoutes(*importer, json) != std::size_t(catalogueSize)) {
            state.SkipWithError("the search answer did not give every ride");
            return;
        }
        importer->persistSearchResponse(json);
    }
    // The writing in the loop returns nothing that is checked there, so the file is looked for
    // once at the end. Without it the time would lack the storing it claims to include.
    if (!QFile::exists(importer->searchCachePath()))
        state.SkipWithError("the cache was not written");
}
// The answer comes in on the network thread and the cache goes to disk: the processor time of
// every thread is the work; the wall clock on a loaded machine is mostly the others' turns.
BENCHMARK(coldCatalogue)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The same catalogue from the encrypted cache file.
static void warmCatalogue(benchmark::State& state)
{
    Service& catalogue = service();
    if (!catalogue.isValid()) {
        state.SkipWithError("the fake service did not sign the rider in");
        return;
    }
    const auto importer = catalogue.makeImporter(catalogue.folder(QStringLiteral("warm")));
    // The cache is written once, untimed, into a folder of its own. The benchmark therefore also
    // works when a filter leaves out coldCatalogue, and the loop measures reading, decrypting and
    // converting.
    importer->persistSearchResponse(QJsonDocument::fromJson(bigAnswer()));
    for (auto _ : state) {
        if (recordsToRoutes(*importer, importer->loadCachedSearch()) != std::size_t(catalogueSize)) {
            state.SkipWithError("the cache did not give every ride back");
            return;
        }
    }
}
// Benchmarks run in the order of their registration, so this line has to stay directly ahead of
// warmCatalogue.
BENCHMARK(parseJson)->Name(warmAnchorName)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(warmCatalogue)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// Whole imports of a smaller catalogue whose control files lie in the cache folder: fresh
// builds (no route cache, no search cache) and Phase 1 (both caches in place).
static void routeImports(benchmark::State& state, bool phase1)
{
    Service& catalogue = service();
    if (!catalogue.isValid()) {
        state.SkipWithError("the fake service did not sign the rider in");
        return;
    }
    const QString folder = catalogue.folder(phase1 ? QStringLiteral("phase1") : QStringLiteral("fresh"));
    QDir().mkpath(folder + QStringLiteral("/controlfiles"));
    // Seals with the key the importer was given in its options; with another key the importer
    // couldn't open the files.
    const VlrtFileParser sealer(catalogue.key(), {}, {});
    for (int id = 1; id <= builtRoutes; ++id) {
        // Each file holds the same 1,800 points, 540,000 over the 300 rides. The largest value,
        // 463000000 + 1799 * 900 = 464,619,100, fits well into a qint32.
        QList<velorin::test::ControlFilePoint> points;
        for (int i = 0; i < 1800; ++i)
            points.append({qint32(463000000 + i * 900), qint32(75000000 + i * 400), qint32(50000 + i * 10)});
        QFile file(folder + QStringLiteral("/controlfiles/ride%1.vlrt").arg(id));
        // Writing nothing counts as a failure too, so an empty result of the encryption is caught
        // here and not later as a missing route.
        if (!file.open(QIODevice::WriteOnly) || file.write(sealer.encrypt(velorin::test::controlFileBody(points))) <= 0) {
            state.SkipWithError("cannot write the control files");
            return;
        }
    }
    catalogue.serve(catalogueAnswer(builtRoutes));
    const auto importer = catalogue.makeImporter(folder);
    std::size_t routes = 0;
    // Connected before waitFor adds its own handler. Qt calls handlers in the order of connection,
    // so routes is already set when the wait ends and the count is compared.
    QObject::connect(importer.get(), &WebRideImporter::allRlvsImported,
                     [&](const std::vector<RealLifeVideo>& list) { routes = list.size(); });
    // One untimed import fills the route cache and the search cache; without it the first measured
    // iteration would be a fresh build.
    if (phase1) {
        importer->startImport();
        if (!waitFor(*importer, &WebRideImporter::allRlvsImported)) {
            state.SkipWithError("the first import did not end");
            return;
        }
    }
    for (auto _ : state) {
        // Each iteration leaves both caches behind, so they are removed before the next one, with
        // the clock stopped. The control files stay, since building from them is what is measured.
        if (!phase1) {
            state.PauseTiming();
            velorin::importer::clearRlvCache(folder);
            QFile::remove(importer->searchCachePath());
            state.ResumeTiming();
        }
        importer->startImport();
        const bool ended = waitFor(*importer, &WebRideImporter::allRlvsImported);
        if (!ended || routes != std::size_t(builtRoutes)) {
            state.SkipWithError("not every route was imported");
            return;
        }
        // The routes are there at allRlvsImported, and the measured time ends with that. The
        // revalidation that follows is waited for off the clock, so that it doesn't run on into
        // the next iteration.
        if (phase1) {
            state.PauseTiming();
            waitFor(*importer, &WebRideImporter::webRidesRevalidated);
            state.ResumeTiming();
        }
    }
    // A rate over the measured time: 3 iterations of 300 routes in 4.5 seconds would show as 200
    // routes/s.
    state.counters["routes/s"]
        = benchmark::Counter(double(builtRoutes) * double(state.iterations()), benchmark::Counter::kIsRate);
}

static void freshRouteBuilds(benchmark::State& state)
{
    routeImports(state, false);
}
// With a fixed count the library doesn't call the function again and again to find one, which
// would write the 300 control files anew each time.
BENCHMARK(freshRouteBuilds)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

static void phase1Hydration(benchmark::State& state)
{
    routeImports(state, true);
}
BENCHMARK(phase1Hydration)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Has to exist before the first benchmark runs, because the waits there need an application
    // for their event loops.
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.debug=false\nvelorinox.*.info=false\n"
                                                    "velorinox.*.warning=false"));
    // Ratios are taken against the first anchor, except for warmCatalogue, which the last argument
    // pairs with the parse next to it. The limits themselves still pass: a ratio of 3.0 is met for
    // the cold catalogue, 3.1 is not.
    velorin::bench::RatioReporter reporter(anchorName, "per 5000-route catalogue",
                                           [](const std::string& name, double, double ratio) {
                                               // Compared with the benchmarks' function names, so
                                               // renaming a function means renaming it here;
                                               // otherwise its verdict silently becomes the empty
                                               // text that the route imports get.
                                               if (name == "coldCatalogue")
                                                   return std::string(ratio <= 3.0 ? "met" : "MISSED") + " (<= 3x)";
                                               if (name == "warmCatalogue")
                                                   return std::string(ratio <= 2.0 ? "met" : "MISSED") + " (<= 2x)";
                                               return std::string();
                                           },
                                           {{"warmCatalogue", warmAnchorName}});
    return velorin::bench::runRounds(argc, argv, reporter);
}
