// The end of a four-hour ride: the saver stores the row, encodes the FIT and TCX files on
// the pool and writes them whole. Measured until the FIT file is reported saved, against
// writing the same two files' bytes with one plain write each, flushed to disk. saveRide's
// own time on the GUI thread is reported as a counter: it must stay below the plain writes.
#include "bench/ratioreporter.h"
#include "core/usersimulationsettings.h"
#include "services/upload/ridesaver.h"
#include "services/upload/thirdpartyuploader.h"
#include "services/upload/vlnxuploader.h"
#include "tests/services/upload/uploaderrig.h"
#include "tests/services/upload/uploadrig.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThreadPool>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <memory>

using velorin::network::ThirdPartyUploader;
using velorin::network::VlNxUploader;
using velorin::test::ActivityStore;
using velorin::test::HttpReply;
using velorin::test::ScriptedUploadClient;
using velorin::test::UploadRig;
using velorin::util::RideSaver;

namespace {

// Also the sample count, one a second, and through 8.5 metres a second the course's length: 14400
// * 8.5 = 122400 metres.
constexpr int rideSeconds = 4 * 3600;

// Builds the same ride on each call, so the plain writes and the saver work on equal samples. The
// figures cycle by the remainder of i: power 180 to 239, cadence 85 to 94, heart rate 130 to 159.
// The last sample, i = 14399, lies at 122391.5 metres, just short of the course's end.
ActivityFile fourHourRide()
{
    ActivityFile file(QStringLiteral("ride"), QStringLiteral("Summit"),
                      QDateTime(QDate(2026, 5, 2), QTime(7, 0), Qt::UTC), true);
    for (int i = 0; i < rideSeconds; ++i) {
        file.addSample(velorin::model::ActivitySample::atTime(qint64(i) * 1000)
                           .setType(velorin::model::ActivitySample::RIDING)
                           .setDistanceTravelled(i * 8.5)
                           .setDistanceOnTrack(i * 8.5)
                           .setPower(180 + i % 60)
                           .setCadence(85 + i % 10)
                           .setHeartRate(130 + i % 30));
    }
    return file;
}

RideStartModel startModel()
{
    RideInformation info(QStringLiteral("route.vlrt"), QStringLiteral("Col du Banc"), QString(), RideTypeWeb);
    info.id = 88;
    return RideStartModel(RealLifeVideo(info, {}, {}, {}, Profile(), {}, {}, {}),
                          velorin::model::Course(31, QStringLiteral("Whole"), velorin::model::Course::RoutePart, 0.0,
                                                 rideSeconds * 8.5, false),
                          {}, false, 0, false);
}

// The services answer at once; the saver's uploads run but are not what is measured.
struct SaverWorld {
    SaverWorld()
    {
        rig.signIn(UploadRig::rider());
        rig.settings->setTcxSaveFolder(rig.environment.root() + QStringLiteral("/Rides"));
        // The plain writes cover two files, so the saver has to write both for the ratio to
        // compare like with like.
        rig.settings->setSaveTcxAlongsideFit(true);
        int saves = 0;
        // Answers with an empty JSON object whatever has no route of its own.
        rig.server.setFallback([](const velorin::test::HttpRequestRecord&) {
            return HttpReply::json(QJsonDocument(QJsonObject{}));
        });
        // The count lives in the lambda's own copy, which outlasts the constructor's local;
        // mutable lets it grow, so the first save is answered with ActivityID 1, the next with 2.
        rig.server.route("POST", QStringLiteral("/api/user/ride/save"),
                         [saves](const velorin::test::HttpRequestRecord&) mutable {
                             return HttpReply::json(QJsonDocument(QJsonObject{{QStringLiteral("ActivityID"), ++saves}}));
                         });
    }

    // A fresh saver for each ride, owned by the caller. It is handed plain pointers to this
    // world's members, so it has to go before the world does.
    std::unique_ptr<RideSaver> saver()
    {
        return std::make_unique<RideSaver>(rig.accounts.get(), store.database.get(), &maker, &strava, &trainingPeaks,
                                           &intervalsIcu, &riderSettings, true);
    }

    // The order of these members matters: the store needs the rig's folder, the clients its clock,
    // and the uploaders the clients and the database. They are destroyed in reverse, users before
    // what they use.
    UploadRig rig;
    ActivityStore store{rig.environment.root()};
    ScriptedUploadClient stravaClient{UploadTarget::STRAVA, rig.clock};
    ScriptedUploadClient trainingPeaksClient{UploadTarget::TRAINING_PEAKS, rig.clock};
    ScriptedUploadClient intervalsIcuClient{UploadTarget::INTERVALS_ICU, rig.clock};
    ThirdPartyUploader strava{&stravaClient, store.database.get(), nullptr, rig.clock};
    ThirdPartyUploader trainingPeaks{&trainingPeaksClient, store.database.get(), nullptr, rig.clock};
    ThirdPartyUploader intervalsIcu{&intervalsIcuClient, store.database.get(), nullptr, rig.clock};
    VlNxUploader maker{store.database.get(), rig.apiClient.get()};
    velorin::config::UserSimulationSettings riderSettings;
};

// Made in main once the application exists and reset before it ends; both benchmarks work in its
// folder.
std::unique_ptr<SaverWorld> world;

// Opening for writing truncates, so repeated calls replace the file. flush comes before fsync
// because fsync knows nothing of bytes still in QFile's own buffer. False if any step fails, a
// short write included.
bool writeFlushed(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    return ::fsync(file.handle()) == 0;
}

} // namespace

// The anchor: the FIT and TCX bytes of the same ride, encoded beforehand, one plain write each.
static void plainWritesOfBothFiles(benchmark::State& state)
{
    const ActivityFile ride = fourHourRide();
    const QByteArray fit = RideSaver::activityToFitBytes(ride);
    const QByteArray tcx = RideSaver::activityToTcxBytes(ride);
    const QString folder = world->rig.environment.root();
    for (auto _ : state) {
        // Empty bytes would be written without an error and give an anchor that measures nothing,
        // so they count as a failure.
        if (fit.isEmpty() || tcx.isEmpty() || !writeFlushed(folder + QStringLiteral("/plain.fit"), fit)
            || !writeFlushed(folder + QStringLiteral("/plain.tcx"), tcx)) {
            state.SkipWithError("the plain writes failed");
            return;
        }
    }
}
// Wall time, as waiting for the disk hardly shows in processor time.
BENCHMARK(plainWritesOfBothFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

static void saveFourHourRide(benchmark::State& state)
{
    const ActivityFile ride = fourHourRide();
    const RideStartModel start = startModel();
    double guiThreadNs = 0;
    for (auto _ : state) {
        std::unique_ptr<RideSaver> saver = world->saver();
        // Flags as well as quit, because a signal may come while saveRide is still running, and a
        // quit before exec is lost: the loop would then wait for a signal already gone.
        bool saved = false;
        bool failed = false;
        bool done = false;
        // Declared after the saver and the flags, so it is destroyed first and its connections end
        // while the flags the lambdas write to still exist.
        QEventLoop loop;
        QObject::connect(saver.get(), &RideSaver::localSaveFinished, &loop, [&]() { saved = true; loop.quit(); });
        QObject::connect(saver.get(), &RideSaver::localSaveFailed, &loop, [&]() { failed = true; loop.quit(); });
        QObject::connect(saver.get(), &RideSaver::finished, &loop, [&]() { done = true; loop.quit(); });
        const auto begin = std::chrono::steady_clock::now();
        saver->saveRide(ride, start, velorin::model::ActivityMetaData());
        // Taken as soon as saveRide returns, before the event loop runs, so it holds only the time
        // the call kept this thread busy.
        guiThreadNs += double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                  std::chrono::steady_clock::now() - begin)
                                  .count());
        // finished ends this wait too, so a saver that reports neither outcome does not hang here;
        // saved then stays false and the check below stops the run.
        if (!saved && !failed)
            loop.exec();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        // Manual timing counts only what is passed here, so the waits and checks that follow cost
        // the figure nothing.
        state.SetIterationTime(seconds);
        // The uploads end before the next ride, outside the measured time.
        if (!done)
            loop.exec();
        // The unwatched TCX write too.
        QThreadPool::globalInstance()->waitForDone();
        const QString tcxPath = world->stravaClient.sentSummaries.back().activityFilePath();
        // The signal tells of the FIT file alone; the TCX file is checked on disk, which is sound
        // only after the pool has emptied.
        if (!saved || !QFile::exists(RideSaver::fitPathFor(tcxPath)) || !QFile::exists(tcxPath)) {
            state.SkipWithError("the FIT or TCX file was not saved");
            return;
        }
    }
    // The mean per ride: 6000000 ns over 3 rides gives 2 ms.
    state.counters["saveRide_ms"] = guiThreadNs / double(state.iterations()) / 1e6;
}
BENCHMARK(saveFourHourRide)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    // Set before the application is made, and only when the caller gave no rules of their own.
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "default.debug=false;velorinox.*.debug=false;velorinox.*.info=false");
    QCoreApplication app(argc, argv);
    world = std::make_unique<SaverWorld>();
    velorin::bench::RatioReporter reporter(
        "plainWritesOfBothFiles", "4-hour ride saved", [](const std::string& name, double, double ratio) {
            // The anchor gets no verdict, being what the others are measured against. A ratio of
            // exactly 10.0 is still met, 10.1 is MISSED.
            if (name == "plainWritesOfBothFiles")
                return std::string();
            return std::string(ratio <= 10.0 ? "met" : "MISSED") + " (<= 10x)";
        });
    const int result = velorin::bench::runRounds(argc, argv, reporter);
    // Pool tasks may still use the world's objects, so they end first; the world then goes while
    // the application still exists, not at static destruction.
    QThreadPool::globalInstance()->waitForDone();
    world.reset();
    return result;
}
