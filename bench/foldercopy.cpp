// Moving downloaded rides to another volume: the verified copy (every file hashed on
// the way, read back and compared before it is put in place) against a plain copy of
// the same files, in the same run. Target: within 2x of the plain copy. The plain copy is
// the least any copy costs: the same kernel copy of each file whole that ours starts with,
// and nothing read back.

#include "bench/ratioreporter.h"
#include "video/downloadfolders.h"
#include "video/foldermove.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

constexpr int segmentFiles = 64;
constexpr qint64 segmentBytes = 1 << 20;
constexpr qint64 treeBytes = segmentFiles * segmentBytes;
constexpr double ratioTarget = 2.0;
const std::string anchorName = "plainCopyAnchor";

// One ride folder of 1 MiB segment files that no file system could share or compress.
class RideTree {
public:
    RideTree()
    {
        m_source = m_dir.path() + QStringLiteral("/Download/1234");
        QDir().mkpath(m_source);
        QByteArray bytes(segmentBytes, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (int i = 0; i < segmentFiles; ++i) {
            generator.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QFile file(QStringLiteral("%1/ride_%2.dat").arg(m_source).arg(i));
            m_valid = m_valid && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        }
    }

    bool isValid() const { return m_valid && m_dir.isValid(); }
    const QString& source() const { return m_source; }
    QString destination() const { return m_dir.path() + QStringLiteral("/Rides/1234"); }
    void clearDestination() const { QDir(destination()).removeRecursively(); }

private:
    QTemporaryDir m_dir;
    QString m_source;
    bool m_valid = true;
};

template<typename Copy>
void copyTree(benchmark::State& state, Copy copy)
{
    const RideTree tree;
    if (!tree.isValid()) {
        state.SkipWithError("cannot write the ride folder");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        tree.clearDestination();
        state.ResumeTiming();
        if (!copy(tree.source(), tree.destination())) {
            state.SkipWithError("the copy failed");
            return;
        }
        state.PauseTiming();
        const qint64 copied = velorin::video::folderSize(tree.destination());
        state.ResumeTiming();
        if (copied != treeBytes) {
            state.SkipWithError("the copy is incomplete");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * treeBytes);
}

} // namespace

static void verifiedCopy(benchmark::State& state)
{
    copyTree(state, [](const QString& source, const QString& destination) {
        return velorin::video::copyFolderRecursively(source, destination);
    });
}
BENCHMARK(verifiedCopy)->UseRealTime()->Unit(benchmark::kMillisecond);

// The anchor: the same files copied plainly, nothing checked.
static void plainCopyAnchor(benchmark::State& state)
{
    copyTree(state, [](const QString& source, const QString& destination) {
        QDir().mkpath(destination);
        const QStringList names = QDir(source).entryList(QDir::Files);
        for (const QString& name : names) {
            QFile in(source + QLatin1Char('/') + name);
            QFile out(destination + QLatin1Char('/') + name);
            if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
                || !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)
                || !velorin::video::copyFileBytes(in, out))
                return false;
        }
        return true;
    });
}
BENCHMARK(plainCopyAnchor)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return velorin::bench::runWithRatioTarget(argc, argv, anchorName, "per 64 MiB ride folder", ratioTarget);
}
