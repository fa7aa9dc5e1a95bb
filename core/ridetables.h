#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <array>

// Fixed tables of the ride display and the ride's files, read by the components named
// with each.
namespace velorin::config {

// ---- training zones

struct TrainingZone {
    QString name;
    QColor colour;
    // Upper bound as a fraction of the rider's threshold power.
    double upperBound = 0.0;
};

// The six zones in order.
const QList<TrainingZone>& trainingZones();

// One zone in watts for a threshold power.
struct TrainingZoneRange {
    QString name;
    QColor colour;
    int lowerWatts = 0;
    int upperWatts = 0;

    friend bool operator==(const TrainingZoneRange&, const TrainingZoneRange&) = default;
};

// Each zone from one watt above the previous zone's top to its fraction of the
// threshold, rounded down; the first starts at 0.
QList<TrainingZoneRange> trainingZoneRanges(int thresholdWatts);
// The zone (0 to 5) of a power relative to the threshold: the first whose upper bound
// the power does not exceed.
int trainingZoneIndex(double relativePower);
QColor trainingZoneColour(double relativePower);

// ---- the ride's head-up display

inline constexpr char hudThemeModern[] = "modern";
inline constexpr char hudThemeClassic[] = "classic";
inline constexpr char hudThemeDaylight[] = "daylight";
// The theme a name stands for: any name other than the three is "modern".
QString hudThemeName(const QString& name);

// The colours the themes are drawn with; which colour plays which role is each
// theme's own business.
inline constexpr char hudCharcoal[] = "#353839";        // all themes
inline constexpr char hudWhiteSmoke[] = "#f5f5f5";      // all themes
inline constexpr char hudClassicBlack[] = "#090909";
inline constexpr char hudClassicDimGray[] = "dimgray";
inline constexpr char hudModernSteelBlue[] = "#4E6E8A";
inline constexpr char hudModernOffWhite[] = "#F2F2F2";
inline constexpr char hudDaylightMist[] = "#D5DEE6";
inline constexpr char hudDaylightInk[] = "#14171A";
inline constexpr char hudDaylightSlate[] = "#A9B4BE";
inline constexpr char hudDaylightSand[] = "#E8E4DA";
inline constexpr char hudDaylightGraphite[] = "#6B7680";

// ---- names the ride-view control hands to the ride pages

QString mainViewModeName(int mode);
// The profile row of a ride without a workout, or with one.
QString profileModeName(int mode, bool workoutRide);
QString mapModeName(bool mapOn);
// The metrics panel's background with the opacity step's alpha in front.
QString metricsBackgroundColorName(int opacity);

// ---- distances

// Ruler steps of the painted profiles when distances are shown in miles.
inline constexpr double tenthOfAMileMetres = 160.9344;
inline constexpr double twentiethOfAMileMetres = 80.4672;

// ---- column headers; a column outside the table has the empty text

inline constexpr std::array<const char*, 7> previousActivitiesColumnHeaders{
    "Rank", "Rider", "Date", "Finish Time", "Power", "Watt/Kg", "Speed"};
inline constexpr std::array<const char*, 4> workoutListColumnHeaders{"Name", "Author", "Duration", "Tags"};
QString previousActivitiesColumnHeader(int column);
QString workoutListColumnHeader(int column);

// ---- live competitors

// Live competitor n takes colour n modulo 12 of the framework's twelve standard colours.
QColor liveCompetitorColour(int competitorNumber);

// ---- further constants

// A video information record's codec until one is known.
inline constexpr char unknownCodecName[] = "UNKNOWN_CODEC";
// Activity file times, without and with milliseconds.
inline constexpr char tcxTimeFormat[] = "yyyy-MM-ddTHH:mm:ss";
inline constexpr char tcxTimeFormatWithMilliseconds[] = "yyyy-MM-ddTHH:mm:ss.zzz";
// Dial values are right-justified with blanks to the length of this text.
inline constexpr char dialWidthText[] = "00:00:00";
// One em dash: a value the Bluetooth scan does not know.
inline constexpr char16_t missingValueText[] = u"\u2014";
// How route descriptions mark image references and text entries.
inline constexpr char routeDescriptionImageToken[] = "<img src=\"";
inline constexpr char routeDescriptionTextToken[] = "TEXT(\"";
// Length in bytes of a SHA-1 digest.
int sha1DigestLength();

} // namespace velorin::config
