// What saving and reading back a long ride costs: a 4-hour ride, one sample a second
// (14,400 samples) in four laps with a heart-rate strap's RR intervals, written and read as
// FIT and as TCX. bench/fit-vs-fitsdk sets the FIT figures beside the FIT SDK's own
// JavaScript decoder on the same file; "bench_activityfiles --write-fit=<path>" writes it.
#include "importer/fitfilereader.h"
#include "importer/fitfilewriter.h"
#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"

#include <QBuffer>
#include <QFile>
#include <QGeoCoordinate>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

using velorin::model::ActivitySample;

namespace {

constexpr int rideSeconds = 4 * 3600;
constexpr int laps = 4;

ActivityFile fourHourRide()
{
    ActivityFile ride(QStringLiteral("Grand Tour"), QStringLiteral("Full"),
                      QDateTime(QDate(2024, 5, 1), QTime(6, 0), Qt::UTC), true);
    double distance = 0.0;
    for (int second = 0; second < rideSeconds; ++second) {
        if (second > 0 && second % (rideSeconds / laps) == 0)
            ride.startNewSegment(ActivitySegment::LOCATION);
        const double speed = 8.0 + 2.0 * std::sin(second / 300.0);
        distance += speed;
        ActivitySample sample = ActivitySample::atTime(std::int64_t(second) * 1000);
        sample.setGeoPosition(GeoPosition(distance, -1.0,
                                          QGeoCoordinate(45.9 + distance * 9e-6, 6.8 + distance * 4e-6)))
            .setAltitude(600.0 + 400.0 * std::sin(distance / 8000.0))
            .setHeartRate(130 + second % 30)
            .setCadence(80 + second % 15)
            .setPower(180 + second % 120)
            .setPedalBalance(47 + second % 5)
            .setSpeed(speed)
            .setDistanceTravelled(distance)
            .setDistanceOnTrack(distance);
        ride.addSample(sample);
        ride.addRrInterval(400 + second % 40);
        ride.addRrInterval(410 + second % 40);
    }
    return ride;
}

const ActivityFile& ride()
{
    static const ActivityFile activity = fourHourRide();
    return activity;
}

QByteArray tcxBytes(const ActivityFile& activity)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    velorin::importer::RideFileWriter::writeTcx(activity, &buffer);
    return bytes;
}

void countSamples(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * rideSeconds);
}

} // namespace

static void writeFit(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(velorin::importer::FitFileWriter::encode(ride()));
    countSamples(state);
}
BENCHMARK(writeFit)->Unit(benchmark::kMillisecond);

static void decodeFit(benchmark::State& state)
{
    const QByteArray bytes = velorin::importer::FitFileWriter::encode(ride());
    for (auto _ : state)
        benchmark::DoNotOptimize(velorin::importer::decodeFit(bytes));
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeFit)->Unit(benchmark::kMillisecond);

static void readFit(benchmark::State& state)
{
    const QByteArray bytes = velorin::importer::FitFileWriter::encode(ride());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            velorin::importer::fitActivityFromBytes(bytes, QStringLiteral("ride.fit"), 0.0, QString(), QString()));
    }
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readFit)->Unit(benchmark::kMillisecond);

static void writeTcx(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tcxBytes(ride()));
    countSamples(state);
}
BENCHMARK(writeTcx)->Unit(benchmark::kMillisecond);

static void readTcx(benchmark::State& state)
{
    const QString text = QString::fromUtf8(tcxBytes(ride()));
    for (auto _ : state)
        benchmark::DoNotOptimize(velorin::importer::readTcxActivityElement(text, 0.0));
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(readTcx)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    constexpr char writeOption[] = "--write-fit=";
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], writeOption, sizeof(writeOption) - 1) == 0) {
            QFile file(QString::fromLocal8Bit(argv[i] + sizeof(writeOption) - 1));
            if (!file.open(QIODevice::WriteOnly) || !velorin::importer::FitFileWriter::writeFit(ride(), &file)) {
                std::fprintf(stderr, "cannot write %s\n", argv[i] + sizeof(writeOption) - 1);
                return 1;
            }
            return 0;
        }
    }
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*=false"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
