// What saving and reading back a long ride costs: a 4-hour ride, one sample a second
// (14,400 samples) in four laps with a heart-rate strap's RR intervals, written and read as
// FIT and as TCX. bench/run sets the FIT read beside the FIT SDK's own JavaScript
// decoder on the same file; "bench_activityfiles --write-fit=<path>" writes it.
#include "importer/fitfilereader.h"
#include "importer/fitfilewriter.h"
#include "importer/ridefilewriter.h"
#include "importer/tcxfilereader.h"

#include <QBuffer>
#include <QFile>
#include <QGeoCoordinate>
#include <QLoggingCategory>
#include <QXmlStreamReader>

#include "benchmain.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>

using velorin::model::ActivitySample;

namespace {

constexpr int rideSeconds = 4 * 3600;
// Has to divide rideSeconds evenly. 14,400 / 4 starts a lap every 3,600 seconds, and wholeRide()
// expects exactly this many segments.
constexpr int laps = 4;

// Computes every value from the second alone, with no random source, so each run writes and reads
// the same ride.
ActivityFile fourHourRide()
{
    ActivityFile ride(QStringLiteral("Grand Tour"), QStringLiteral("Full"),
                      QDateTime(QDate(2024, 5, 1), QTime(6, 0), Qt::UTC), true);
    double distance = 0.0;
    for (int second = 0; second < rideSeconds; ++second) {
        // Second 0 is left out because the samples before the first boundary form the first lap.
        // New segments start at 3,600, 7,200 and 10,800, which makes four in all.
        if (second > 0 && second % (rideSeconds / laps) == 0)
            ride.startNewSegment(ActivitySegment::LOCATION);
        // Swings between 6 and 10. As one step is one second, the speed can be added to the
        // distance as it is.
        const double speed = 8.0 + 2.0 * std::sin(second / 300.0);
        distance += speed;
        ActivitySample sample = ActivitySample::atTime(std::int64_t(second) * 1000);
        // The position moves in a straight line with the distance: 1,000 m adds 0.009 degrees of
        // latitude and 0.004 of longitude. Neighbouring samples therefore differ, as they do in a
        // real track.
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
        // Two intervals go with every sample, 28,800 over the ride. They run from 400 to 439 and
        // from 410 to 449.
        ride.addRrInterval(400 + second % 40);
        ride.addRrInterval(410 + second % 40);
    }
    return ride;
}

// Built once on first use and shared by the benchmarks. Those that call it inside the timed loop
// still build it only in the first iteration.
const ActivityFile& ride()
{
    static const ActivityFile activity = fourHourRide();
    return activity;
}

// The buffer writes straight into the byte array, so no file system time enters the TCX figures.
QByteArray tcxBytes(const ActivityFile& activity)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    velorin::importer::RideFileWriter::writeTcx(activity, &buffer);
    return bytes;
}

// Called after the loop, when the iteration count is final. It makes the items per second mean
// samples per second for writers and readers alike.
void countSamples(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * rideSeconds);
}

// Adds up the samples over all segments, since a ride split into laps has no single list to
// measure.
std::size_t sampleCount(const ActivityFile& activity)
{
    std::size_t count = 0;
    for (const ActivitySegment& segment : activity.segments())
        count += segment.samples.size();
    return count;
}

// A reader that lost samples, or laps, did not do the work being timed.
bool wholeRide(const ActivityFile& activity)
{
    return sampleCount(activity) == std::size_t(rideSeconds) && activity.segmentCount() == laps;
}

} // namespace

static void writeFit(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray bytes = velorin::importer::FitFileWriter::encode(ride());
        // A coarse lower bound of 14,400 bytes. It catches an empty or cut-off result without
        // decoding the file inside the timed loop.
        if (bytes.size() < rideSeconds) {
            state.SkipWithError("the FIT writer wrote less than a byte a sample");
            return;
        }
        benchmark::DoNotOptimize(bytes.constData());
    }
    countSamples(state);
}
BENCHMARK(writeFit)->Unit(benchmark::kMillisecond);

// Part of the work only: the messages decoded into record values, no activity built.
static void decodeFitMessagesOnly(benchmark::State& state)
{
    // Encoded once outside the loop, so only the decoding is timed.
    const QByteArray bytes = velorin::importer::FitFileWriter::encode(ride());
    for (auto _ : state) {
        const velorin::importer::FitDecodeResult decoded = velorin::importer::decodeFit(bytes);
        if (decoded.records.size() != std::size_t(rideSeconds) || decoded.laps.size() != std::size_t(laps)) {
            state.SkipWithError("the FIT decode lost records or laps");
            return;
        }
        benchmark::DoNotOptimize(decoded.records.data());
    }
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decodeFitMessagesOnly)->Unit(benchmark::kMillisecond);

// The full read: every message, the CRC checked, the activity built.
static void readFit(benchmark::State& state)
{
    const QByteArray bytes = velorin::importer::FitFileWriter::encode(ride());
    for (auto _ : state) {
        // Takes the same bytes as decodeFitMessagesOnly, so the gap between the two figures is
        // what the full read adds to the bare decoding.
        const ActivityFile activity =
            velorin::importer::fitActivityFromBytes(bytes, QStringLiteral("ride.fit"), 0.0, QString(), QString());
        if (!wholeRide(activity)) {
            state.SkipWithError("the FIT read lost samples or laps");
            return;
        }
    }
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(readFit)->Unit(benchmark::kMillisecond);

static void writeTcx(benchmark::State& state)
{
    for (auto _ : state) {
        const QByteArray bytes = tcxBytes(ride());
        // The search text includes the opening bracket, so closing tags do not match and each
        // sample counts once.
        if (bytes.count("<Trackpoint>") != rideSeconds) {
            state.SkipWithError("the TCX writer did not write every sample");
            return;
        }
    }
    countSamples(state);
}
BENCHMARK(writeTcx)->Unit(benchmark::kMillisecond);

// As a stored ride's file is read: its bytes.
static void readTcx(benchmark::State& state)
{
    const QByteArray text = tcxBytes(ride());
    for (auto _ : state) {
        // The activity is a temporary, so destroying it belongs to the time measured.
        if (!wholeRide(velorin::importer::readTcxActivityBytes(text, 0.0))) {
            state.SkipWithError("the TCX read lost samples or laps");
            return;
        }
    }
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(readTcx)->Unit(benchmark::kMillisecond);

// The anchor of the TCX read: the XML reader alone over the same bytes, tokens only.
static void scanTcx(benchmark::State& state)
{
    const QByteArray text = tcxBytes(ride());
    for (auto _ : state) {
        // The reader uses up its device, so each pass needs a new buffer and a new reader. The
        // data is set before opening because QBuffer ignores setData() while it is open.
        QBuffer device;
        device.setData(text);
        device.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&device);
        int trackpoints = 0;
        while (!reader.atEnd()) {
            // Only start elements are counted, otherwise the matching end element would double the
            // number.
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"Trackpoint")
                ++trackpoints;
        }
        // atEnd() also turns true on a parse error, so the loop can stop early. Both tests
        // together show that the scan reached the end and saw all 14,400 trackpoints.
        if (reader.hasError() || trackpoints != rideSeconds) {
            state.SkipWithError("the scan did not see every trackpoint");
            return;
        }
    }
    countSamples(state);
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(scanTcx)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    constexpr char writeOption[] = "--write-fit=";
    // Looked for before the benchmark library sees the arguments, as it would report the option as
    // unknown. The first match writes the file and ends the program without running a benchmark.
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], writeOption, sizeof(writeOption) - 1) == 0) {
            // sizeof counts the terminating zero, hence the minus one. "--write-fit=ride.fit"
            // leaves "ride.fit".
            QFile file(QString::fromLocal8Bit(argv[i] + sizeof(writeOption) - 1));
            if (!file.open(QIODevice::WriteOnly) || !velorin::importer::FitFileWriter::writeFit(ride(), &file)) {
                std::fprintf(stderr, "cannot write %s\n", argv[i] + sizeof(writeOption) - 1);
                return 1;
            }
            return 0;
        }
    }
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*=false"));
    return velorin::bench::runBenchmarks(argc, argv);
}
