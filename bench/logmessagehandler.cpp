#include "app/logfile.h"

#include "core/appidentity.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

// Every line the program logs passes one handler that writes it to standard error and
// to the log file under one lock, flushed at once. Measured against the plain cost of
// getting the same bytes into a file: one fwrite and one fflush per line.

namespace maingui = velorin::maingui;

Q_LOGGING_CATEGORY(lcBench, "velorinox.bench")

namespace {

constexpr int linesPerRun = 100'000;
constexpr int threadCount = 4;

// A home of its own, so the log goes to a temporary Documents folder.
class BenchHome {
public:
    BenchHome()
    {
        qputenv("HOME", m_dir.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/.config")).toLocal8Bit());
        QDir().mkpath(m_dir.path() + QStringLiteral("/Documents"));
    }
    QString logPath() const { return velorin::config::documentsFolder() + QStringLiteral("/velorinox.log"); }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

BenchHome& home()
{
    static BenchHome instance;
    return instance;
}

// Standard error goes to /dev/null or to a file for the life of this object, so the
// terminal's speed does not enter the figure.
class StandardErrorRedirect {
public:
    explicit StandardErrorRedirect(const QByteArray& target)
        : m_saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StandardErrorRedirect()
    {
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved;
};

qint64 countLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().count('\n');
}

void startLogging()
{
    maingui::detail::resetLogging();
    maingui::setUpLogging();
}

QByteArray standardErrorTarget(const benchmark::State& state)
{
    return state.range(0) == 0 ? QByteArrayLiteral("/dev/null")
                               : QFile::encodeName(home().path(QStringLiteral("standard-error.txt")));
}

// 100,000 ride lines from four threads through the framework's logging and the handler.
void handlerFromFourThreads(benchmark::State& state)
{
    home();
    const StandardErrorRedirect redirect(standardErrorTarget(state));
    startLogging();
    for (auto _ : state) {
        QList<QThread*> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.append(QThread::create([t] {
                for (int i = 0; i < linesPerRun / threadCount; ++i)
                    qCInfo(lcBench, "ride sample %d of thread %d: 215 W, 88 rpm, 34.2 km/h, 142 bpm", i, t);
            }));
            threads.last()->start();
        }
        for (QThread* thread : std::as_const(threads)) {
            thread->wait();
            delete thread;
        }
    }
    maingui::closeLog();
    const qint64 written = countLines(home().logPath());
    if (written < qint64(linesPerRun) * state.iterations())
        state.SkipWithError("the handler wrote fewer lines than were logged");
    state.SetItemsProcessed(qint64(linesPerRun) * state.iterations());
}
BENCHMARK(handlerFromFourThreads)->Arg(0)->Arg(1)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same bytes, one fwrite and one fflush per line, from one thread.
void fwriteAndFlushPerLine(benchmark::State& state)
{
    QList<QByteArray> lines;
    lines.reserve(linesPerRun);
    const QMessageLogContext context(nullptr, 0, nullptr, "velorinox.bench");
    for (int i = 0; i < linesPerRun; ++i) {
        const QString text = QString::asprintf("ride sample %d of thread %d: 215 W, 88 rpm, 34.2 km/h, 142 bpm",
                                               i / threadCount, i % threadCount);
        lines.append(maingui::formatLogLine(QtInfoMsg, context, text) + '\n');
    }
    const QString path = home().path(QStringLiteral("plain.log"));
    std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "w");
    if (!file) {
        state.SkipWithError("cannot open the plain file");
        return;
    }
    for (auto _ : state) {
        for (const QByteArray& line : std::as_const(lines)) {
            std::fwrite(line.constData(), 1, std::size_t(line.size()), file);
            std::fflush(file);
        }
    }
    std::fclose(file);
    if (countLines(path) != qint64(linesPerRun) * state.iterations())
        state.SkipWithError("the plain file lacks lines");
    state.SetItemsProcessed(qint64(linesPerRun) * state.iterations());
}
BENCHMARK(fwriteAndFlushPerLine)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// One warning through the handler itself: an ordinary one, which is written, and the
// two throttled streams, which are mostly dropped.
void warningThroughTheHandler(benchmark::State& state, const QString& text, qint64 expectedLinesPer100)
{
    home();
    const StandardErrorRedirect redirect("/dev/null");
    startLogging();
    const QMessageLogContext context("player.cpp", 120, "void Player::onPacket()", "qt.multimedia.ffmpeg");
    // The first of a stream is always written; it is not what is measured.
    maingui::logMessageHandler(QtWarningMsg, context, text);
    const qint64 before = countLines(home().logPath());
    for (auto _ : state)
        maingui::logMessageHandler(QtWarningMsg, context, text);
    const qint64 added = countLines(home().logPath()) - before;
    const qint64 expected = state.iterations() * expectedLinesPer100 / 100;
    if (added < expected - 1 || added > expected + 1)
        state.SkipWithError("the handler wrote a different number of lines than the throttle allows");
    maingui::closeLog();
}

void writtenWarning(benchmark::State& state)
{
    warningThroughTheHandler(state, QStringLiteral("Video decoder reports a late frame at 00:12:31.040"), 100);
}
BENCHMARK(writtenWarning);

void droppedFfmpegWarning(benchmark::State& state)
{
    warningThroughTheHandler(
        state, QStringLiteral("QFFmpeg::Demuxer received AVPacket with pts == AV_NOPTS_VALUE, stream 0"), 0);
}
BENCHMARK(droppedFfmpegWarning);

// Every hundredth of these is written as a count line, and its cost is included.
void imageProviderWarning(benchmark::State& state)
{
    warningThroughTheHandler(
        state, QStringLiteral("qrc:/Catalogue.qml:41: Failed to get image from provider: image://thumbs/1784"), 1);
}
BENCHMARK(imageProviderWarning);

} // namespace

BENCHMARK_MAIN();
