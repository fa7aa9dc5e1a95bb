#include "app/uiregistrations.h"

#include "app/themecolorsqml.h"
#include "app/velorinwebsite.h"
#include "core/logging.h"
#include "dadozarev/common/apikeys.h"
#include "dadozarev/common/linkopener.h"
#include "dadozarev/common/countrynames.h"
#include "dadozarev/common/styledtextmetrics.h"
#include "dadozarev/common/stylingtags.h"
#include "dadozarev/common/wallclock.h"
#include "dadozarev/dials/dialbackend.h"
#include "dadozarev/dials/workoutoverviewdialitembackend.h"
#include "dadozarev/dials/workouttargetsdialitembackend.h"
#include "dadozarev/endofride/endrundialogbackend.h"
#include "dadozarev/endofride/postridesummary.h"
#include "dadozarev/maps/tilemapitem.h"
#include "dadozarev/maps/tilemaplayer.h"
#include "dadozarev/maps/tilemapmarker.h"
#include "dadozarev/maps/tilemappolyline.h"
#include "dadozarev/overlays/wattbikeindicator.h"
#include "dadozarev/overlays/workoutmessageitembackend.h"
#include "dadozarev/overlays/workoutprofilequickitem.h"
#include "dadozarev/profile/profilerulers.h"
#include "dadozarev/profile/rideprofileitem.h"
#include "dadozarev/profile/scenegraphprofileitem.h"
#include "dadozarev/ridescreen/combinedprofileitem.h"
#include "dadozarev/ridescreen/debugitemobject.h"
#include "dadozarev/ridescreen/helpmessage.h"
#include "dadozarev/ridescreen/racecompetitors.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridehudtheme.h"
#include "dadozarev/ridescreen/ridewrapper.h"
#include "dadozarev/ridescreen/screenshotsaver.h"
#include "dadozarev/ridescreen/userwrapper.h"
#include "model/activitymetrics.h"
#include "model/measure.h"
#include "model/quantities.h"
#include "model/unitconverter.h"
#include "ride/workoutbeepplayer.h"
#include "ride/workoutintervallistmodel.h"
#include "ride/workoutplayer.h"

#include <QFont>
#include <QFontDatabase>
#include <QQmlEngine>

#include <mutex>

namespace velorin::maingui {

namespace {

constexpr char uiModule[] = "velorinox";

QList<UiType>& typeTable()
{
    static QList<UiType> types;
    return types;
}

template <typename T>
void creatable(const char* name)
{
    qmlRegisterType<T>(uiModule, 1, 0, name);
    typeTable().append({QString::fromLatin1(name), &T::staticMetaObject, UiType::Kind::Creatable, {}});
}

template <typename T>
void uncreatable(const char* name, const QString& refusal)
{
    qmlRegisterUncreatableType<T>(uiModule, 1, 0, name, refusal);
    typeTable().append({QString::fromLatin1(name), &T::staticMetaObject, UiType::Kind::Uncreatable, refusal});
}

template <typename T>
void singleton(const char* name)
{
    qmlRegisterSingletonType<T>(uiModule, 1, 0, name, [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
    typeTable().append({QString::fromLatin1(name), &T::staticMetaObject, UiType::Kind::Singleton, {}});
}

} // namespace

QList<UiType> registeredUiTypes()
{
    return typeTable();
}

int loadFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/") + path);
    if (id < 0)
        qCWarning(lcUtil, "Unable to load font %s, using fallback", qPrintable(path));
    return id;
}

void registerFonts()
{
    nameFontFamilies(loadFontFiles());
}

QList<int> loadFontFiles()
{
    QList<int> ids;
    for (const FontFile& font : fontFiles)
        ids.append(loadFont(QString::fromLatin1(font.path)));
    return ids;
}

void nameFontFamilies(const QList<int>& ids)
{
    for (qsizetype index = 0; index < ids.size() && index < qsizetype(fontFiles.size()); ++index) {
        const FontFile& font = fontFiles[std::size_t(index)];
        const int id = ids.at(index);
        if (id < 0 || !*font.family)
            continue;
        // The faces this build ships may carry a family name of their own; the pages ask
        // for the family they were designed with.
        const QString wanted = QString::fromLatin1(font.family);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty() && !families.contains(wanted) && !QFont::substitutes(wanted).contains(families.first()))
            QFont::insertSubstitution(wanted, families.first());
    }
    QFont::insertSubstitutions(QStringLiteral("Roboto Mono"), {QStringLiteral("Lucida Console"), QStringLiteral("Menlo")});
}

void registerQuantitiesQmlType()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const QString refusal = QStringLiteral("Error: Only contains enums, cannot be instantiated");
        qmlRegisterUncreatableMetaObject(model::quantities::staticMetaObject, uiModule, 1, 0, "Quantities", refusal);
        typeTable().append({QStringLiteral("Quantities"), &model::quantities::staticMetaObject,
                            UiType::Kind::Enumerations, refusal});
        qRegisterMetaType<model::quantities::Quantity>("Quantity");
    });
}

void registerUiSingletons()
{
    static std::once_flag once;
    std::call_once(once, [] {
        singleton<VelorinWebsite>("VelorinWebsite");
        singleton<ThemeColors>("ThemeColors");
        singleton<dadozarev::WallClock>("WallClock");
        // Every link a page opens goes through it.
        singleton<dadozarev::LinkOpener>("LinkOpener");
        // Outside HTML documents, kept to what lays out without fetching anything.
        singleton<dadozarev::OutsideHtml>("OutsideHtml");
        // A route's country in the rider's language.
        singleton<dadozarev::CountryNames>("CountryNames");
        // The natural width of a line of styled text, for a page that places things by it.
        creatable<dadozarev::StyledTextMetrics>("StyledTextMetrics");
        // The map pages declare their own to read the map-tile key.
        creatable<dadozarev::ApiKeys>("ApiKeys");
    });
}

void registerRideViewTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // What the ride view alone makes and hands to the scene; the pages only name the type.
        const QString madeByTheRideView = QStringLiteral("Error: Made by the ride view, cannot be instantiated");
        // The ride view hands the scene its rider; a page's own element stands for nobody.
        creatable<dadozarev::UserWrapper>("User");
        // Made by the pages themselves, one per dial cell or wherever a page converts units.
        creatable<UnitConverter>("UnitConverter");
        creatable<dadozarev::DialBackend>("DialBackend");
        // The ride view publishes its own; pages declare an empty one as a property's default.
        creatable<dadozarev::RaceCompetitors>("RaceCompetitors");
        creatable<dadozarev::RideProfileItem>("RideProfileItem");
        // The route profile of the ride screen; its rulers and silhouette are its own
        // children, registered so that the pages know their types.
        creatable<dadozarev::CombinedProfileQuickItem>("CombinedProfileItem");
        creatable<dadozarev::ProfileRulersItem>("ProfileRulersItem");
        creatable<dadozarev::SceneGraphProfileItem>("SceneGraphProfileItem");
        // Made by the end-of-ride dialog's backend; the page only reads it.
        qmlRegisterAnonymousType<dadozarev::PostRideSummary>(uiModule, 1);
        // The end-of-ride page names the backend's results.
        uncreatable<dadozarev::EndRunDialogBackend>("EndRunDialogBackend",
            QStringLiteral("Error: Made by the end-of-ride window, cannot be instantiated"));
        // Pages make their own as placeholders until the ride view's objects reach them.
        creatable<dadozarev::RideWrapper>("Ride");
        creatable<dadozarev::RideGuiControl>("RideGuiControl");
        creatable<dadozarev::DebugItemObject>("DebugItemObject");
        creatable<dadozarev::HelpMessage>("HelpMessage");
        creatable<dadozarev::WattBikeIndicator>("WattBikeIndicator");
        creatable<dadozarev::ScreenshotSaver>("ScreenshotSaver");
        uncreatable<dadozarev::RideHudTheme>("RideHudTheme", QStringLiteral("RideHudTheme is created by RideGuiControl"));
        // The live map and the catalogue map.
        creatable<dadozarev::TileMapItem>("TileMap");
        creatable<dadozarev::TileMapMarker>("TileMapMarker");
        creatable<dadozarev::TileMapPolyline>("TileMapPolyline");
        creatable<dadozarev::TileMapLayer>("TileMapLayer");
        // The workout overlays: the pages make their backends and the strip and bind them to
        // the ride's player, which only the ride view makes.
        uncreatable<ride::WorkoutPlayer>("WorkoutPlayer", madeByTheRideView);
        creatable<ride::WorkoutIntervalListModel>("WorkoutIntervalListModel");
        creatable<dadozarev::WorkoutMessageItemBackend>("WorkoutMessageItemBackend");
        creatable<dadozarev::WorkoutOverviewDialItemBackend>("WorkoutOverviewDialItemBackend");
        creatable<dadozarev::WorkoutTargetsDialItemBackend>("WorkoutTargetsDialItemBackend");
        creatable<dadozarev::WorkoutProfileQuickItem>("WorkoutProfileItem");
        // The workout message overlay sounds the countdown's beeps through its own.
        creatable<ride::WorkoutBeepPlayer>("WorkoutBeepPlayer");
        // The ride's figures, which the ride view hands to the dial bar; the dial cells
        // declare empty ones as their properties' defaults until the ride's reach them.
        creatable<model::ActivityMetrics>("ActivityMetrics");
        creatable<model::Measure>("Measure");
    });
}

} // namespace velorin::maingui
