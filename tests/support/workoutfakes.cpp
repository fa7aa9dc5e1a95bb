/*
 * Builds the properties and workout rows that the chooser fake opens with. The constructor hands
 * the map from opened() to FakeDialogBackend, and that map takes its twelve rows from
 * generatedRows(). A row follows from its index and the FTP through remainders and small tables,
 * so repeated calls give equal rows. The running time t ties a row together: the power profile
 * advances it, and duration, TSS and graph length are read from its final value.
 */
#include "tests/support/workoutfakes.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <array>

namespace velorin::test {

// opened() is static, so it can run here before the base object is constructed.
FakeWorkoutChooser::FakeWorkoutChooser(QObject* parent) : FakeDialogBackend(this, parent, opened()) {}

QVariantMap FakeWorkoutChooser::opened()
{
    const QString folder = QStringLiteral("/home/rider/Velorinox/Workouts");
    return {{QStringLiteral("workouts"), generatedRows(12)},
            {QStringLiteral("ftp"), 250},
            {QStringLiteral("myWorkoutsFolder"), folder},
            {QStringLiteral("explanationHtml"),
             QStringLiteral("Add workouts to Velorinox by adding .zwo, .erg or .mrc files in the folder "
                            "<a href=\"file://%1\">%1</a>.<br>Create or download your own workouts on websites "
                            "like <a href=\"https://workouts.example.org\">workouts.example.org</a>.")
                 .arg(folder)}};
}

namespace {

// intensity is a share of FTP: it sets the power of the work blocks and, scaled, the listed IF.
struct Kind {
    const char* type;
    const char* word;
    const char* tag;
    double intensity;
};

constexpr std::array<Kind, 6> kinds{{{"Endurance", "Steady", "endurance", 0.62},
                                     {"Sweet Spot", "Under", "sweet", 0.86},
                                     {"Threshold", "Over", "threshold", 0.95},
                                     {"VO2 Max", "Summit", "vo2", 1.02},
                                     {"Recovery", "Spin", "recovery", 0.5},
                                     {"Anaerobic", "Sprint", "sprint", 1.1}}};

constexpr std::array<const char*, 8> places{"Alder", "Birch", "Cedar", "Dune", "Elm", "Fjord", "Gorge", "Heath"};

QVariantMap point(qint64 seconds, int watts)
{
    return {{QStringLiteral("t"), seconds}, {QStringLiteral("p"), watts}};
}

} // namespace

QVariantList FakeWorkoutChooser::generatedRows(int count, int ftp)
{
    QVariantList rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Kind& kind = kinds[i % kinds.size()];
        // Rows 9, 19, 29 and so on are the rider's own; they still take their name and profile
        // from a kind.
        const bool mine = i % 10 == 9;
        const int blocks = 2 + i % 4;
        const qint64 warmUp = 300 + 60 * (i % 5);
        const qint64 work = 240 + 120 * (i % 7);
        const qint64 rest = 180;
        QVariantList samples;
        qint64 t = 0;
        // Starting at 1 keeps the peak above zero even for an FTP of 0.
        int maxPower = 1;
        // Appends a flat stretch as two points, the second one second before the next stretch
        // begins, so no second carries two values: a 300 s warm-up gives points at 0 and 299, and
        // the first block starts at 300. Watts are cut, not rounded: 0.55 of 250 gives 137.
        const auto step = [&](qint64 seconds, double share) {
            const int watts = int(share * ftp);
            samples.append(point(t, watts));
            samples.append(point(t + seconds - 1, watts));
            maxPower = std::max(maxPower, watts);
            t += seconds;
        };
        step(warmUp, 0.5);
        for (int block = 0; block < blocks; ++block) {
            step(work, kind.intensity + 0.05 * (block % 2));
            step(rest, 0.45);
        }
        step(300, 0.4);
        const qint64 seconds = t;
        // Rounds to the nearest minute. Row 11 runs 360 + 5 × (720 + 180) + 300 = 5160 s, so 86
        // minutes, shown as 1 h 26 min.
        const qint64 minutes = (seconds + 30) / 60;
        const QString durationText = minutes < 60        ? QStringLiteral("%1 min").arg(minutes)
                                     : minutes % 60 == 0 ? QStringLiteral("%1 h").arg(minutes / 60)
                                                         : QStringLiteral("%1 h %2 min").arg(minutes / 60).arg(minutes % 60);
        // The place changes once per six rows, so pairs of place and word repeat only after 48
        // rows; a larger count adds the row number to every name.
        const QString name = QStringLiteral("%1 %2 %3×%4")
                                 .arg(QString::fromLatin1(places[(i / kinds.size()) % places.size()]),
                                      QString::fromLatin1(kind.word))
                                 .arg(blocks)
                                 .arg(work / 60);
        // The IF comes from the kind, not from the samples. Row 0 has 0.62 × 0.9 = 0.558 over 1440
        // s, a TSS of about 12.45.
        const double intensity = kind.intensity * (0.9 + 0.02 * (i % 5));
        const double tss = double(seconds) / 3600.0 * intensity * intensity * 100.0;
        QVariantMap row{{QStringLiteral("key"), mine ? QStringLiteral("mine:%1").arg(i) : QStringLiteral("w:%1").arg(1000 + i)},
                        {QStringLiteral("source"), mine ? QStringLiteral("mine") : QStringLiteral("velorinox")},
                        {QStringLiteral("name"), count > int(places.size() * kinds.size()) ? QStringLiteral("%1 #%2").arg(name).arg(i + 1) : name},
                        {QStringLiteral("durationSec"), seconds},
                        {QStringLiteral("durationText"), durationText},
                        {QStringLiteral("author"), mine ? QStringLiteral("Rider") : QStringLiteral("Velorinox")},
                        {QStringLiteral("samples"), samples},
                        {QStringLiteral("maxPower"), maxPower},
                        {QStringLiteral("graphSeconds"), seconds}};
        // Both branches fill the same keys, so a row of either source has the same shape.
        if (mine) {
            row.insert(QStringLiteral("typeName"), QString());
            row.insert(QStringLiteral("tss"), 0.0);
            row.insert(QStringLiteral("ifText"), QString());
            row.insert(QStringLiteral("summary"), QString());
            row.insert(QStringLiteral("description"), QStringLiteral("My own intervals."));
            row.insert(QStringLiteral("tags"), QStringList{});
        } else {
            const QString type = QString::fromLatin1(kind.type);
            row.insert(QStringLiteral("typeName"), type);
            row.insert(QStringLiteral("tss"), tss);
            row.insert(QStringLiteral("ifText"), QString::number(intensity, 'f', 2));
            row.insert(QStringLiteral("summary"),
                       QStringLiteral("%1 blocks of %2 min with %3 min easy between").arg(blocks).arg(work / 60).arg(rest / 60));
            row.insert(QStringLiteral("description"),
                       QStringLiteral("**%1** work: %2 blocks of %3 minutes.\n\nKeep the cadence high and stay "
                                      "seated through every block.")
                           .arg(type)
                           .arg(blocks)
                           .arg(work / 60));
            QStringList tags{type.toLower(), QString::fromLatin1(kind.tag), QStringLiteral("indoor")};
            // Needed where the lowered type equals the tag, as for Endurance, which would
            // otherwise be listed twice.
            tags.removeDuplicates();
            row.insert(QStringLiteral("tags"), tags);
        }
        rows.append(row);
    }
    return rows;
}

} // namespace velorin::test

#include "moc_workoutfakes.cpp"
