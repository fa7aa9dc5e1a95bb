/*
 * Builds the full set of look values for one of three themes and stores it in the theme object
 * when that is made. The path runs one way: the constructor calls preset, which turns the given
 * name into a known id and picks the builder function for it. The classic and modern builders fill
 * in the whole struct themselves, while daylight starts from a copy of modern and replaces part of
 * it. The builders share no state and preset is static, so a set of values can also be had without
 * a theme object.
 */
#include "dadozarev/ridescreen/ridehudtheme.h"

#include "core/ridetables.h"

namespace velorin::dadozarev {

namespace {

// The names passed in are plain Latin-1 colour texts. One that QColor can't parse gives an invalid
// colour and no exception, so a mistyped name doesn't stop the program.
QColor colour(const char* name)
{
    return QColor(QLatin1String(name));
}

// Assigns each field of Values, even those that match the struct's defaults, so a later change of
// a default leaves this theme as it is.
RideHudTheme::Values classicTheme()
{
    using namespace config;
    RideHudTheme::Values values;
    values.id = QString::fromLatin1(hudThemeClassic);
    values.metricsFontFamily = QStringLiteral("Roboto Mono");
    values.metricsLabelFontFamily = QStringLiteral("Roboto Mono");
    values.metricsTextColor = colour(hudWhiteSmoke);
    values.metricsTextOutlined = false;
    values.metricsOutlineColor = colour(hudCharcoal);
    values.metricsPanelRadius = 0;
    // Transparent stands for no visible line: Values has no switch for separators, and
    // profileGridlineColor below uses the same means.
    values.metricsSeparatorColor = QColor(Qt::transparent);
    values.metricsCellBoxed = true;
    values.metricsCellBorderColor = colour(hudClassicBlack);
    values.metricsCellBorderWidth = 3;
    values.metricsLabelInset = 3;
    // The layout was drawn with this rounded ratio, not the exact golden one.
    values.metricsValueColumnRatio = 1.0 / 1.618;
    values.metricsCellGroundColor = colour(hudCharcoal);
    values.metricsPanelTintColor = colour(hudCharcoal);
    values.metricsPanelOpaqueWhenDocked = false;
    values.metricsFontScale = 0.72;
    values.profileGroundColor = QColor(QStringLiteral("skyblue"));
    values.profileBorderColor = colour(hudCharcoal);
    values.profileBorderWidth = 2;
    values.profileInset = 2;
    values.profileLabelColor = colour(hudCharcoal);
    values.profileLabelFontFamily = QStringLiteral("Roboto");
    values.profileLabelFontStyleName = QStringLiteral("Medium");
    values.profileLabelFontScale = 1.0;
    values.profileGridlineColor = QColor(Qt::transparent);
    values.profileMinorGridlineColor = colour(hudClassicDimGray);
    values.profileMarkerOutlineDark = true;
    values.riderMarkerColor = QColor(Qt::black);
    return values;
}

RideHudTheme::Values modernTheme()
{
    using namespace config;
    RideHudTheme::Values values;
    values.id = QString::fromLatin1(hudThemeModern);
    values.metricsFontFamily = QStringLiteral("Digital-7 Mono");
    values.metricsLabelFontFamily = QStringLiteral("Digital-7 Mono");
    values.metricsTextColor = colour(hudWhiteSmoke);
    values.metricsTextOutlined = true;
    values.metricsOutlineColor = colour(hudCharcoal);
    values.metricsPanelRadius = 25;
    // Read as #AARRGGBB: alpha 0x30 is 48 of 255, so this is white at about 19 percent.
    values.metricsSeparatorColor = QColor(QStringLiteral("#30FFFFFF"));
    values.metricsCellBoxed = false;
    values.metricsCellBorderColor = QColor(Qt::transparent);
    values.metricsCellBorderWidth = 0;
    values.metricsLabelInset = 15;
    values.metricsValueColumnRatio = 0.5;
    values.metricsCellGroundColor = colour(hudCharcoal);
    values.metricsPanelTintColor = colour(hudCharcoal);
    values.metricsPanelOpaqueWhenDocked = false;
    values.metricsFontScale = 1.0;
    values.profileGroundColor = colour(hudModernSteelBlue);
    values.profileBorderColor = QColor(Qt::transparent);
    values.profileBorderWidth = 8;
    values.profileInset = 8;
    values.profileLabelColor = colour(hudModernOffWhite);
    values.profileLabelFontFamily = QStringLiteral("Roboto");
    values.profileLabelFontStyleName = QStringLiteral("Medium");
    values.profileLabelFontScale = 1.0;
    values.profileGridlineColor = colour(hudModernOffWhite);
    values.profileMinorGridlineColor = colour(hudCharcoal);
    values.profileMarkerOutlineDark = false;
    values.riderMarkerColor = QColor(Qt::black);
    return values;
}

// The modern panel's shape in light colours for a bright room.
RideHudTheme::Values daylightTheme()
{
    using namespace config;
    // Fields not assigned below keep modern's value, such as panel radius 25, label inset 15 and
    // value column ratio 0.5. A change to one of those in modernTheme therefore changes daylight
    // too, and a new field needs a line here only where daylight differs.
    RideHudTheme::Values values = modernTheme();
    values.id = QString::fromLatin1(hudThemeDaylight);
    values.metricsFontFamily = QStringLiteral("Velorin Seven");
    values.metricsLabelFontFamily = QStringLiteral("Roboto Mono");
    values.metricsTextColor = colour(hudDaylightInk);
    values.metricsTextOutlined = false;
    values.metricsOutlineColor = colour(hudWhiteSmoke);
    values.metricsPanelTintColor = colour(hudDaylightSand);
    values.metricsPanelOpaqueWhenDocked = true;
    values.profileGroundColor = colour(hudDaylightMist);
    values.profileLabelColor = colour(hudCharcoal);
    values.profileLabelFontFamily = QStringLiteral("Roboto Mono");
    values.profileLabelFontStyleName = QStringLiteral("Bold");
    values.profileGridlineColor = colour(hudDaylightGraphite);
    values.profileMinorGridlineColor = colour(hudDaylightSlate);
    values.profileMarkerOutlineDark = true;
    return values;
}

} // namespace

RideHudTheme::RideHudTheme(const QString& name, QObject* parent)
    : QObject(parent), m_values(preset(name))
{
}

QString RideHudTheme::normalizedId(const QString& name)
{
    return config::hudThemeName(name);
}

RideHudTheme::Values RideHudTheme::preset(const QString& name)
{
    // Normalised first, so that the comparisons below see an id and not the raw name.
    const QString id = normalizedId(name);
    if (id == QLatin1String(config::hudThemeClassic))
        return classicTheme();
    if (id == QLatin1String(config::hudThemeDaylight))
        return daylightTheme();
    // No comparison here: whatever id isn't one of the two above ends in a complete set, so the
    // function has no failure case.
    return modernTheme();
}

} // namespace velorin::dadozarev

#include "moc_ridehudtheme.cpp"
