// Scanning the rider's workouts folder against reading the same workouts from memory:
// what the folder walk and the file reads add to the bare readers.
#include "bench/ratioreporter.h"
#include "importer/workoutmanager.h"
#include "tests/support/tempenvironment.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The scan's result is checked against this count too, and it sets the items processed per pass.
// The reporter's "per 1000 workouts" label spells the number out on its own.
constexpr int fileCount = 1000;
// The name of the benchmark function the scan is held against; renaming that function means
// changing this text too.
constexpr char anchorName[] = "readersFromMemory";
constexpr double scanRatioTarget = 1.5;

// Builds one ZWO workout whose bytes depend on the seed alone, so a rerun reads the same input.
// The repeat count 3 + (seed + i) % 4 stays between 3 and 6: seed 1 gives 4, 5, 6, 3 and then
// starts over.
QByteArray zwoFile(int seed)
{
    QByteArray file = "<?xml version=\"1.0\"?>\n<workout_file>\n<author>Bench</author>\n<name>Workout "
        + QByteArray::number(seed) + "</name>\n<description>Generated</description>\n<tags><tag name=\"bench\"/></tags>\n"
        "<workout>\n<Warmup Duration=\"600\" PowerLow=\"0.4\" PowerHigh=\"0.75\"/>\n";
    for (int i = 0; i < 12; ++i) {
        file += "<IntervalsT Repeat=\"" + QByteArray::number(3 + (seed + i) % 4)
            + "\" OnDuration=\"60\" OffDuration=\"60\" OnPower=\"1.1\" OffPower=\"0.5\" Cadence=\"95\">"
              "<textevent timeoffset=\"0\" message=\"Go\"/></IntervalsT>\n"
              "<SteadyState Duration=\"300\" Power=\"0.7\"/>\n";
    }
    file += "<Cooldown Duration=\"600\" PowerLow=\"0.7\" PowerHigh=\"0.3\"/>\n</workout>\n</workout_file>\n";
    return file;
}

QByteArray ergFile(int seed)
{
    QByteArray file = "[COURSE HEADER]\nVERSION = 2\nUNITS = ENGLISH\nDESCRIPTION = Generated\nFILE NAME = erg"
        + QByteArray::number(seed) + "\nMINUTES WATTS\n[END COURSE HEADER]\n[COURSE DATA]\n";
    double minutes = 0.0;
    // Two points with equal watts make a flat step of 1.5 minutes. The next step starts at the
    // minute where this one ended, so a change of watts is a jump and not a ramp. Seed 4 writes
    // 230 W at 0.00 and 1.50, then 250 W at 1.50 and 3.00; the fortieth step ends at 60.00.
    for (int i = 0; i < 40; ++i) {
        const QByteArray watts = QByteArray::number(150 + ((seed + i) % 8) * 20);
        file += QByteArray::number(minutes, 'f', 2) + "\t" + watts + "\n";
        minutes += 1.5;
        file += QByteArray::number(minutes, 'f', 2) + "\t" + watts + "\n";
    }
    file += "[END COURSE DATA]\n";
    return file;
}

// A generated file with the same bytes that went to disk, so that both benchmarks read equal
// input.
struct WorkoutFile {
    QString name;
    QByteArray bytes;
};

// 1000 workout files, three in four ZWO and the rest ERG, in a private home.
class WorkoutFolder {
public:
    WorkoutFolder()
    {
        m_folder = m_home.filePath(QStringLiteral("Workouts"));
        QDir().mkpath(m_folder);
        m_valid = true;
        for (int i = 0; m_valid && i < fileCount; ++i) {
            // Indexes 0, 4, 8 and so on become ERG: workout0000.erg, then workout0001.zwo to
            // workout0003.zwo, in all 250 ERG and 750 ZWO files.
            const bool isZwo = i % 4 != 0;
            WorkoutFile file{QStringLiteral("workout%1.%2").arg(i, 4, 10, QLatin1Char('0')).arg(isZwo ? "zwo" : "erg"),
                             isZwo ? zwoFile(i) : ergFile(i)};
            QFile out(m_folder + QLatin1Char('/') + file.name);
            // A short write counts as a failure like a failed open, which is also how a folder
            // that could not be made shows up. The loop then stops, and both benchmarks skip with
            // an error.
            m_valid = out.open(QIODevice::WriteOnly) && out.write(file.bytes) == file.bytes.size();
            m_files.push_back(std::move(file));
        }
    }

    bool isValid() const { return m_valid; }
    const QString& folder() const { return m_folder; }
    const std::vector<WorkoutFile>& files() const { return m_files; }

private:
    velorin::test::TempEnvironment m_home;
    QString m_folder;
    std::vector<WorkoutFile> m_files;
    bool m_valid = false;
};

// Written once, on the first call, and shared by both benchmarks and their repetitions. They call
// it before their timed loops, so generating the files is not measured.
WorkoutFolder& workoutFolder()
{
    static WorkoutFolder folder;
    return folder;
}

} // namespace

// The readers alone, over the bytes already in memory.
static void readersFromMemory(benchmark::State& state)
{
    const WorkoutFolder& folder = workoutFolder();
    if (!folder.isValid()) {
        state.SkipWithError("cannot write the workout folder");
        return;
    }
    for (auto _ : state) {
        std::size_t read = 0;
        for (const WorkoutFile& file : folder.files()) {
            QBuffer buffer;
            // The data has to be set before the buffer is opened; QBuffer refuses it afterwards.
            buffer.setData(file.bytes);
            buffer.open(QIODevice::ReadOnly);
            const velorin::model::Workout workout = velorin::util::WorkoutManager::readWorkoutFile(file.name, buffer);
            if (!workout.isEmpty())
                ++read;
            benchmark::DoNotOptimize(workout);
        }
        // Checked on each pass, so that readers which give up early cannot pass for fast ones.
        // After SkipWithError the function has to leave the loop itself.
        if (read != folder.files().size()) {
            state.SkipWithError("a generated workout did not read");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
// Wall-clock time, because waiting for the disk in the scan would not show in processor time; both
// sides must use the same clock for the ratio to mean anything.
BENCHMARK(readersFromMemory)->UseRealTime()->Unit(benchmark::kMillisecond);

// The library's scan: listing, opening and reading every file, naming and the map.
static void scanWorkoutFolder(benchmark::State& state)
{
    const WorkoutFolder& folder = workoutFolder();
    if (!folder.isValid()) {
        state.SkipWithError("cannot write the workout folder");
        return;
    }
    for (auto _ : state) {
        const velorin::util::WorkoutManager::WorkoutMap workouts =
            velorin::util::WorkoutManager::readLocalWorkoutFiles(folder.folder());
        if (workouts.size() != std::size_t(fileCount)) {
            state.SkipWithError("the scan missed generated workouts");
            return;
        }
        benchmark::DoNotOptimize(workouts);
    }
    state.SetItemsProcessed(state.iterations() * fileCount);
}
BENCHMARK(scanWorkoutFolder)->UseRealTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.*.debug=false"));
    // The verdict goes to the scan's line alone, other names get an empty text. A ratio of exactly
    // 1.5 still counts as met. The limit in the printed text is written by hand and has to follow
    // scanRatioTarget.
    velorin::bench::RatioReporter reporter(anchorName, "per 1000 workouts",
                                           [](const std::string& name, double, double ratio) {
                                               if (name == "scanWorkoutFolder")
                                                   return std::string(ratio <= scanRatioTarget ? "met" : "MISSED")
                                                       + " (<= 1.5x)";
                                               return std::string();
                                           });
    return velorin::bench::runRounds(argc, argv, reporter);
}
