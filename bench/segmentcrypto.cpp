// What a streamed or pre-downloaded route video costs in cipher and digest work:
// 256 MiB handled as 1 MiB segments, as the segment cache and the pre-download
// folders store them, each beside openssl doing the same work in the same run.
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

// Plain openssl, the same work as one segment's: AES-256-CBC over the bytes (with padding), and
// SHA-1 of the plain bytes, one after the other. Returns the cipher's length, -1 on failure.
int opensslCipher(const QByteArray& input, unsigned char* output, bool encrypt)
{
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.constData());
    int length = 0;
    int last = 0;
    const bool done = context && EVP_CipherInit_ex(context, EVP_aes_256_cbc(), nullptr, k, v, encrypt ? 1 : 0) == 1
        && EVP_CipherUpdate(context, output, &length, reinterpret_cast<const unsigned char*>(input.constData()),
                            int(input.size())) == 1
        && EVP_CipherFinal_ex(context, output + length, &last) == 1;
    EVP_CIPHER_CTX_free(context);
    return done ? length + last : -1;
}

bool opensslSha1(const char* data, qsizetype size, unsigned char* digest)
{
    unsigned int length = 0;
    return EVP_Digest(data, size_t(size), digest, &length, EVP_sha1(), nullptr) == 1 && length == 20;
}

} // namespace

static void encryptSegments(benchmark::State& state)
{
    const QByteArray plain = segment();
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            // The digest rides inside the cipher, padded to whole blocks.
            if (CryptFileIODevice::encryptWithDigest(plain, key, iv).size() != segmentSize + 32) {
                state.SkipWithError("a segment was not encrypted");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(encryptSegments)->Unit(benchmark::kMillisecond);

// The anchor of encryptSegments: openssl's AES encrypt and SHA-1 one after the other.
static void encryptAndSha1OpenSsl(benchmark::State& state)
{
    const QByteArray plain = segment();
    QByteArray cipher(segmentSize + 16, Qt::Uninitialized);
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            if (!opensslSha1(plain.constData(), plain.size(), digest)
                || opensslCipher(plain, reinterpret_cast<unsigned char*>(cipher.data()), true) != segmentSize + 16) {
                state.SkipWithError("openssl did not encrypt the segment");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(encryptAndSha1OpenSsl)->Unit(benchmark::kMillisecond);

static void decryptSegments(benchmark::State& state)
{
    const QByteArray plain = segment();
    const QByteArray cipher = CryptFileIODevice::encryptWithDigest(plain, key, iv);
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            // decryptAndVerify gives nothing back when the digest does not match.
            if (CryptFileIODevice::decryptAndVerify(cipher, key, iv).size() != segmentSize) {
                state.SkipWithError("a segment was not decrypted and verified");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(decryptSegments)->Unit(benchmark::kMillisecond);

// The anchor of decryptSegments: openssl's AES decrypt and SHA-1 of the plain bytes one after
// the other.
static void decryptAndSha1OpenSsl(benchmark::State& state)
{
    const QByteArray plain = segment();
    QByteArray cipher(segmentSize + 16, Qt::Uninitialized);
    if (opensslCipher(plain, reinterpret_cast<unsigned char*>(cipher.data()), true) != cipher.size()) {
        state.SkipWithError("openssl did not encrypt the segment");
        return;
    }
    QByteArray decrypted(segmentSize + 16, Qt::Uninitialized);
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            const int length = opensslCipher(cipher, reinterpret_cast<unsigned char*>(decrypted.data()), false);
            if (length != segmentSize || !opensslSha1(decrypted.constData(), length, digest)) {
                state.SkipWithError("openssl did not decrypt the segment");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(decryptAndSha1OpenSsl)->Unit(benchmark::kMillisecond);

// The hash-list check of every downloaded segment.
static void sha1SegmentsQt(benchmark::State& state)
{
    const QByteArray plain = segment();
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            if (QCryptographicHash::hash(plain, QCryptographicHash::Sha1).size() != 20) {
                state.SkipWithError("no digest");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(sha1SegmentsQt)->Unit(benchmark::kMillisecond);

static void sha1SegmentsOpenSsl(benchmark::State& state)
{
    const QByteArray plain = segment();
    unsigned char digest[EVP_MAX_MD_SIZE];
    for (auto _ : state) {
        for (int i = 0; i < segmentsPerRun; ++i) {
            if (!opensslSha1(plain.constData(), plain.size(), digest)) {
                state.SkipWithError("no digest");
                return;
            }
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
            if (!writer.lastWriteSucceeded()) {
                state.SkipWithError("a segment file was not written");
                return;
            }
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
            if (reader.readAll() != plain) {
                state.SkipWithError("a segment file did not read back");
                return;
            }
        }
    }
    countBytes(state);
}
BENCHMARK(readSegmentFiles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
