#pragma once

#include <QList>
#include <QString>

#include <array>

struct QMetaObject;

namespace velorin::maingui {

// One application font: its file below ":/" and the family the pages ask for (empty when
// the pages never name it).
struct FontFile {
    const char* path;
    const char* family;
};

inline constexpr std::array<FontFile, 13> fontFiles{{
    {"res/fonts/Roboto-Medium.ttf", "Roboto"},
    {"res/fonts/RobotoMono-Bold.ttf", "Roboto Mono"},
    {"res/fonts/RobotoMono-Regular.ttf", "Roboto Mono"},
    {"res/fonts/Digital7-Mono.ttf", "Digital-7 Mono"},
    {"res/fonts/VelorinSeven-Regular.ttf", "Velorin Seven"},
    {"res/fonts/VelorinSeven-Bold.ttf", "Velorin Seven"},
    {"res/fonts/VelorinFourteen-Bold.ttf", "Velorin Fourteen"},
    {"res/fonts/tabler-icons-levels.ttf", ""},
    {"res/fonts/Inter-Light.ttf", "Inter"},
    {"res/fonts/Inter-Regular.ttf", "Inter"},
    {"res/fonts/Inter-Medium.ttf", "Inter"},
    {"res/fonts/Inter-SemiBold.ttf", "Inter"},
    {"res/fonts/Inter-Bold.ttf", "Inter"},
}};

// Adds ":/" + path to the application fonts; the id, negative (with one warning) when the
// font cannot be loaded.
int loadFont(const QString& path);

// Loads the program's fonts, once per start, before any page exists.
void registerFonts();
// Its two halves: the files, which may load on a thread of their own (the font database
// serialises its callers), giving each file's id in the order of fontFiles; then the families
// the pages ask for, on the GUI thread, where the pages look them up.
QList<int> loadFontFiles();
void nameFontFamilies(const QList<int>& ids);

// The quantities enumeration as the uncreatable type "Quantities" of the UI module; once
// per process, before the application object exists.
void registerQuantitiesQmlType();

// The singletons "VelorinWebsite", "ThemeColors", "WallClock" and "LinkOpener" of the UI module, created by
// each UI engine that uses them, and the map pages' creatable "ApiKeys"; once per process.
void registerUiSingletons();

// The ride scene's objects as types of the UI module: "User" (the rider; a page's own one is
// nobody's), "Ride", "RideGuiControl", "RaceCompetitors", "DebugItemObject", "HelpMessage",
// "WattBikeIndicator" and "ScreenshotSaver" creatable; "RideHudTheme" uncreatable, made by the control; the types
// the pages make themselves ("UnitConverter", "DialBackend", "RideProfileItem",
// "CombinedProfileItem" with its "ProfileRulersItem" and "SceneGraphProfileItem"), the post-ride
// summary the end-of-ride page reads, and the map's "TileMap", "TileMapMarker",
// "TileMapPolyline" and "TileMapLayer"; the workout overlays' "WorkoutIntervalListModel", backends and
// "WorkoutProfileItem" creatable, "WorkoutPlayer" uncreatable. Once per process.
void registerRideViewTypes();

// One type the registrations above added to the UI module: the tests create each one (or see
// it refused) and check the documents against them.
struct UiType {
    enum class Kind { Creatable, Uncreatable, Singleton, Enumerations };
    QString name;
    const QMetaObject* metaObject = nullptr;
    Kind kind = Kind::Creatable;
    // What creating an uncreatable type says.
    QString refusal;
};

// The types registered so far, in the order they were registered.
QList<UiType> registeredUiTypes();

} // namespace velorin::maingui
