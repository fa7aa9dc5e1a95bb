// What a streamed or pre-downloaded route video costs in cipher and digest work:
// 256 MiB handled as 1 MiB segments, as the segment cache and the pre-download
// folders store them. bench/segmentcrypto-vs-openssl sets the figures beside the
// openssl command line's own on the same machine.
#include "video/cryptfileiodevice.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <openssl/evp.h>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype segmentSize = 1048576;
constexpr int segmentsPerRun = 256;
const QByteArray key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
const QByteArray iv = QByteArray::fromHex("f0e0d0c0b0a090807060504030201000");

QByteArray segment()
{
    QByteArray bytes(segmentSize, Qt::Uninitialized);
    QRandomGenerator generator{42};
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

void countBytes(benchmark::State& state)
{
    state.SetBytesProcessed(state.iterations() * segmentsPerRun * segmentSize);
}

} // namespace

static void encryptSegments(benchmark::State& state)
{
    const QByteArray plain = segment();
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i)
            benchmark::DoNotOptimize(CryptFileIODevice::encryptWithDigest(plain, key, iv));
    }
    countBytes(state);
}
BENCHMARK(encryptSegments)->Unit(benchmark::kMillisecond);

static void decryptSegments(benchmark::State& state)
{
    const QByteArray cipher = CryptFileIODevice::encryptWithDigest(segment(), key, iv);
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i)
            benchmark::DoNotOptimize(CryptFileIODevice::decryptAndVerify(cipher, key, iv));
    }
    countBytes(state);
}
BENCHMARK(decryptSegments)->Unit(benchmark::kMillisecond);

// The hash-list check of every downloaded segment.
static void sha1SegmentsQt(benchmark::State& state)
{
    const QByteArray plain = segment();
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i)
            benchmark::DoNotOptimize(QCryptographicHash::hash(plain, QCryptographicHash::Sha1));
    }
    countBytes(state);
}
BENCHMARK(sha1SegmentsQt)->Unit(benchmark::kMillisecond);

static void sha1SegmentsOpenSsl(benchmark::State& state)
{
    const QByteArray plain = segment();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            EVP_Digest(plain.constData(), size_t(plain.size()), digest, &length, EVP_sha1(), nullptr);
            benchmark::DoNotOptimize(digest);
        }
    }
    countBytes(state);
}
BENCHMARK(sha1SegmentsOpenSsl)->Unit(benchmark::kMillisecond);

// The whole device on files: encrypt and write each segment to a new file. The
// files are removed between runs, outside the timing; rewriting one file in place
// would measure the file system's forced write-back instead.
static void writeSegmentFiles(benchmark::State& state)
{
    const QByteArray plain = segment();
    QTemporaryDir folder;
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            CryptFileIODevice writer(folder.filePath(QStringLiteral("video.mp4_%1.dat").arg(i)), key);
            writer.open(QIODevice::WriteOnly);
            writer.write(plain);
            writer.close();
        }
        state.PauseTiming();
        for (int i = 0; i < segmentsPerRun; ++i)
            QFile::remove(folder.filePath(QStringLiteral("video.mp4_%1.dat").arg(i)));
        state.ResumeTiming();
    }
    countBytes(state);
}
BENCHMARK(writeSegmentFiles)->Unit(benchmark::kMillisecond);

// Read and decrypt segment files that the page cache holds, as a pre-downloaded
// video plays.
static void readSegmentFiles(benchmark::State& state)
{
    const QByteArray plain = segment();
    QTemporaryDir folder;
    constexpr int files = 16;
    for (int i = 0; i < files; ++i) {
        CryptFileIODevice writer(folder.filePath(QStringLiteral("video.mp4_%1.dat").arg(i)), key);
        writer.open(QIODevice::WriteOnly);
        writer.write(plain);
    }
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            CryptFileIODevice reader(folder.filePath(QStringLiteral("video.mp4_%1.dat").arg(i % files)), key);
            reader.open(QIODevice::ReadOnly);
            benchmark::DoNotOptimize(reader.readAll());
        }
    }
    countBytes(state);
}
BENCHMARK(readSegmentFiles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
