/*
 * Times three steps on control files: opening and decoding one, building a route from one, and
 * unpacking an archive of many. Inputs are generated and sealed or zipped before the timed loop,
 * so the loops measure the reading side alone. Each pass checks its result and ends the benchmark
 * with an error when it falls short, so a quick failure cannot pass for a good time.
 */
#include "core/zipwriter.h"
#include "importer/bulkcontrolfilesdownloader.h"
#include "importer/vlrtfileparser.h"
#include "tests/importer/controlfilebody.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sodium.h>

#include <cmath>

namespace {

// The key is random and new on each call, so an envelope opens only with a parser built on the
// same key. It comes back empty when libsodium cannot start.
QByteArray benchKey()
{
    // A repeated call returns 1, not a negative value, so the second benchmark to ask for a key
    // gets one too.
    if (sodium_init() < 0)
        return {};
    QByteArray key(velorin::importer::VlrtFileParser::keyLength, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    return key;
}

// A route of one point a second, as the service sends it, with a surface change every
// kilometre or so.
QByteArray controlFileBody(int points, int sections)
{
    QList<velorin::test::ControlFilePoint> track;
    track.reserve(points);
    // At 36000 points the first coordinate ends near 478.8 million, well inside qint32.
    for (int i = 0; i < points; ++i)
        track.append({qint32(450000000 + i * 800 + 5000 * std::sin(i / 120.0)),
                      qint32(60000000 + i * 300 + 5000 * std::cos(i / 90.0)), qint32(80000 + 30000 * std::sin(i / 1500.0))});
    QList<velorin::test::ControlFileSection> surfaces;
    // Callers pass a section per 200 points: 3600 points give 18 sections, starting at 0 to
    // 1700000.
    for (int i = 0; i < sections; ++i)
        surfaces.append({i * 100000, quint8(i % 10), 0, 0});
    return velorin::test::controlFileBody(track, surfaces);
}

// The same seed gives the same bytes, so an archive's entries differ from each other but not from
// run to run.
QByteArray randomBytes(qsizetype size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

// The bulk archive: sealed control files do not compress, so the entries are random bytes.
QByteArray bulkArchive(int entries, int entrySize)
{
    QByteArray archive;
    QBuffer buffer(&archive);
    buffer.open(QIODevice::WriteOnly);
    velorin::util::ZipWriter writer(&buffer);
    for (int i = 0; i < entries; ++i)
        writer.addFile(QStringLiteral("%1.vlrt").arg(i), randomBytes(entrySize, quint32(i)));
    // Closed before the return, since the writer fills the archive through the buffer.
    writer.close();
    return archive;
}

} // namespace

static void openAndDecodeControlFile(benchmark::State& state)
{
    const QByteArray key = benchKey();
    const velorin::importer::VlrtFileParser parser(key, {}, {});
    const QByteArray envelope = parser.encrypt(controlFileBody(int(state.range(0)), int(state.range(0) / 200)));
    const RideInformation information;
    const std::size_t points = std::size_t(state.range(0));
    for (auto _ : state) {
        const auto body = velorin::importer::VlrtFileParser::parseBody(parser.decrypt(envelope), information);
        if (!body || body->trackPoints.size() != points) {
            state.SkipWithError("the control file did not give every point back");
            return;
        }
    }
    // Counts the sealed size, not that of the decoded body.
    state.SetBytesProcessed(state.iterations() * envelope.size());
}
BENCHMARK(openAndDecodeControlFile)->Arg(3600)->Arg(36000)->Unit(benchmark::kMicrosecond);

static void buildRouteFromControlFile(benchmark::State& state)
{
    const QByteArray key = benchKey();
    const velorin::importer::VlrtFileParser parser(key, {}, {});
    const QByteArray envelope = parser.encrypt(controlFileBody(int(state.range(0)), int(state.range(0) / 200)));
    const RideInformation information(QStringLiteral("Bench.vlrt"), QStringLiteral("Bench"), QString(), RideTypeWeb);
    const std::vector<VideoInformation> videos{
        VideoInformation::fromUrlRateAndSize(QUrl(QStringLiteral("https://cdn.invalid/Bench.mp4")), 30.0, 0)};
    for (auto _ : state) {
        // Takes the envelope still sealed, so the time includes opening it.
        if (!parser.parseControlFile(information, envelope, videos).isValid()) {
            state.SkipWithError("the control file gave no valid route");
            return;
        }
    }
}
BENCHMARK(buildRouteFromControlFile)->Arg(3600)->Unit(benchmark::kMillisecond);

// Unpacking and writing the archive of all control files, as the background task does it.
static void unpackBulkArchive(benchmark::State& state)
{
    const QByteArray archive = bulkArchive(int(state.range(0)), 40000);
    // One folder serves all passes, so later ones write to names the first has already used.
    QTemporaryDir folder;
    for (auto _ : state) {
        const int written = velorin::importer::BulkControlFilesDownloader::extractControlFiles(folder.path(), archive);
        if (written != state.range(0)) {
            state.SkipWithError("not every control file of the archive was written");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * archive.size());
}
BENCHMARK(unpackBulkArchive)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
