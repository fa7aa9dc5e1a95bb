/*
 * Holds the fixed tables and number-to-name mappings of the ride display and turns a number or
 * name into an entry. The training zone functions share one table of rising bounds, from which
 * watt ranges, zone index and zone colour all follow. Input outside a mapping falls to a default,
 * an empty text or, for competitors, wraps round.
 */
#include "core/ridetables.h"

#include <QCryptographicHash>
#include <QMap>

#include <cmath>

namespace velorin::config {

const QList<TrainingZone>& trainingZones()
{
    // The bounds must rise: the index lookup stops at the first one that fits, and each watt range
    // starts above the one before. The last bound, 100 times the threshold, acts as an open top.
    static const QList<TrainingZone> zones{
        {QStringLiteral("1 Active Recovery"), QColor(50, 139, 255), 0.55},
        {QStringLiteral("2 Endurance"), QColor(89, 192, 87), 0.75},
        {QStringLiteral("3 Tempo"), QColor(255, 204, 63), 0.9},
        {QStringLiteral("4 Lactate Treshold"), QColor(255, 103, 56), 1.05},
        {QStringLiteral("5 VO2Max"), QColor(255, 49, 17), 1.21},
        {QStringLiteral("6 Anaerobic"), QColor(128, 0, 128), 100},
    };
    return zones;
}

QList<TrainingZoneRange> trainingZoneRanges(int thresholdWatts)
{
    QList<TrainingZoneRange> ranges;
    int lower = 0;
    for (const TrainingZone& zone : trainingZones()) {
        // For 250 watts the first tops are 137 (from 137.5), 187 (from 187.5) and 225, giving 0 to
        // 137, 138 to 187 and 188 to 225, with no watt shared or left out.
        const int upper = int(std::floor(zone.upperBound * thresholdWatts));
        ranges.append({zone.name, zone.colour, lower, upper});
        lower = upper + 1;
    }
    return ranges;
}

int trainingZoneIndex(double relativePower)
{
    const auto& zones = trainingZones();
    for (int i = 0; i < zones.size(); ++i) {
        // A bound belongs to its own zone: 0.9 gives index 2, 0.91 gives 3. A power above the last
        // bound, or one that is not a number, leaves the loop and counts as the last zone.
        if (relativePower <= zones.at(i).upperBound)
            return i;
    }
    return int(zones.size()) - 1;
}

QColor trainingZoneColour(double relativePower)
{
    return trainingZones().at(trainingZoneIndex(relativePower)).colour;
}

QString hudThemeName(const QString& name)
{
    // The comparison is exact, case included, so "Classic" becomes "modern".
    if (name == QLatin1String(hudThemeClassic) || name == QLatin1String(hudThemeDaylight))
        return name;
    return QString::fromLatin1(hudThemeModern);
}

QString mainViewModeName(int mode)
{
    switch (mode) {
    case 1:
        return QStringLiteral("allProfileOnTop");
    case 2:
        return QStringLiteral("profileAndVideo");
    case 3:
        return QStringLiteral("dialsAndVideo");
    case 4:
        return QStringLiteral("onlyVideo");
    default:
        return QStringLiteral("all");
    }
}

QString profileModeName(int mode, bool workoutRide)
{
    // Mode 1 wins with or without a workout. After that, mode 4 matters with a workout and mode 2
    // without one; mode 2 in a workout ride gives "workout".
    if (mode == 1)
        return QStringLiteral("onlyComplete");
    if (workoutRide)
        return mode == 4 ? QStringLiteral("workoutAndCompleteProfile") : QStringLiteral("workout");
    return mode == 2 ? QStringLiteral("onlyZoomed") : QStringLiteral("default");
}

QString mapModeName(bool mapOn)
{
    return mapOn ? QStringLiteral("street") : QStringLiteral("off");
}

QString metricsBackgroundColorName(int opacity)
{
    // The first two hex digits are the alpha: steps 0 to 4 are 20, 40, 60, 80 and 100 percent.
    // Step 2 has no case because the default, 99, is its value.
    switch (opacity) {
    case 0:
        return QStringLiteral("#33353839");
    case 1:
        return QStringLiteral("#66353839");
    case 3:
        return QStringLiteral("#CC353839");
    case 4:
        return QStringLiteral("#FF353839");
    default:
        return QStringLiteral("#99353839");
    }
}

namespace {
// N comes from the array, so the range check follows a table that grows or shrinks.
template<std::size_t N>
QString headerAt(const std::array<const char*, N>& headers, int column)
{
    if (column < 0 || column >= int(N))
        return {};
    return QString::fromLatin1(headers[std::size_t(column)]);
}
} // namespace

QString previousActivitiesColumnHeader(int column)
{
    return headerAt(previousActivitiesColumnHeaders, column);
}

QString workoutListColumnHeader(int column)
{
    return headerAt(workoutListColumnHeaders, column);
}

QColor liveCompetitorColour(int competitorNumber)
{
    static constexpr std::array<Qt::GlobalColor, 12> colours{
        Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta, Qt::yellow,
        Qt::darkRed, Qt::darkGreen, Qt::darkBlue, Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow,
    };
    // A negative number must not index before the table.
    const int index = ((competitorNumber % 12) + 12) % 12;
    // The remainder keeps its sign in C++: -1 gives -1, plus 12 is 11, dark yellow; 13 gives 1,
    // green.
    return QColor(colours[std::size_t(index)]);
}

int sha1DigestLength()
{
    static const int length = QCryptographicHash::hashLength(QCryptographicHash::Sha1);
    return length;
}

} // namespace velorin::config
