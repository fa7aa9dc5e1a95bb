#include "app/uiregistrations.h"

#include "app/themecolorsqml.h"
#include "app/velorinwebsite.h"
#include "core/logging.h"
#include "dadozarev/debugitemobject.h"
#include "dadozarev/dialbackend.h"
#include "dadozarev/helpmessage.h"
#include "dadozarev/postridesummary.h"
#include "dadozarev/racecompetitors.h"
#include "dadozarev/rideguicontrol.h"
#include "dadozarev/ridehudtheme.h"
#include "dadozarev/rideprofileitem.h"
#include "dadozarev/ridewrapper.h"
#include "dadozarev/screenshotsaver.h"
#include "dadozarev/userwrapper.h"
#include "dadozarev/wattbikeindicator.h"
#include "model/quantities.h"
#include "model/unitconverter.h"

#include <QFont>
#include <QFontDatabase>
#include <QQmlEngine>

#include <mutex>

namespace velorin::maingui {

namespace {

constexpr char uiModule[] = "velorinox";

} // namespace

int loadFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/") + path);
    if (id < 0)
        qCWarning(lcUtil, "Unable to load font %s, using fallback", qPrintable(path));
    return id;
}

void registerFonts()
{
    for (const FontFile& font : fontFiles) {
        const int id = loadFont(QString::fromLatin1(font.path));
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
        qmlRegisterUncreatableMetaObject(model::quantities::staticMetaObject, uiModule, 1, 0, "Quantities",
                                         QStringLiteral("Error: Only contains enums, cannot be instantiated"));
        qRegisterMetaType<model::quantities::Quantity>("Quantity");
    });
}

void registerUiSingletons()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterSingletonType<VelorinWebsite>(uiModule, 1, 0, "VelorinWebsite",
                                                 [](QQmlEngine*, QJSEngine*) -> QObject* { return new VelorinWebsite; });
        qmlRegisterSingletonType<ThemeColors>(uiModule, 1, 0, "ThemeColors",
                                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new ThemeColors; });
    });
}

void registerRideViewTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // The ride view makes them and hands them to the scene; the pages only name their types.
        const QString madeByTheRideView = QStringLiteral("Error: Made by the ride view, cannot be instantiated");
        qmlRegisterUncreatableType<dadozarev::UserWrapper>(uiModule, 1, 0, "User", madeByTheRideView);
        qmlRegisterUncreatableType<dadozarev::RaceCompetitors>(uiModule, 1, 0, "RaceCompetitors", madeByTheRideView);
        // Made by the pages themselves, one per dial cell or wherever a page converts units.
        qmlRegisterType<UnitConverter>(uiModule, 1, 0, "UnitConverter");
        qmlRegisterType<dadozarev::DialBackend>(uiModule, 1, 0, "DialBackend");
        qmlRegisterType<dadozarev::RideProfileItem>(uiModule, 1, 0, "RideProfileItem");
        // Made by the end-of-ride dialog's backend; the page only reads it.
        qmlRegisterAnonymousType<dadozarev::PostRideSummary>(uiModule, 1);
        // Pages make their own as placeholders until the ride view's objects reach them.
        qmlRegisterType<dadozarev::RideWrapper>(uiModule, 1, 0, "Ride");
        qmlRegisterType<dadozarev::RideGuiControl>(uiModule, 1, 0, "RideGuiControl");
        qmlRegisterType<dadozarev::DebugItemObject>(uiModule, 1, 0, "DebugItemObject");
        qmlRegisterType<dadozarev::HelpMessage>(uiModule, 1, 0, "HelpMessage");
        qmlRegisterType<dadozarev::WattBikeIndicator>(uiModule, 1, 0, "WattBikeIndicator");
        qmlRegisterType<dadozarev::ScreenshotSaver>(uiModule, 1, 0, "ScreenshotSaver");
        qmlRegisterUncreatableType<dadozarev::RideHudTheme>(
            uiModule, 1, 0, "RideHudTheme", QStringLiteral("RideHudTheme is created by RideGuiControl"));
    });
}

} // namespace velorin::maingui
