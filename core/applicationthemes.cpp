/*
 * Holds the program's colour themes and applies one of them to the running application. A table
 * ties each key to a display name, a sample colour and a function that builds the palette.
 * Applying a theme looks up its key, falls back to the default theme if the key is unknown, and
 * then sets style, palette and style sheet in that order. Widgets that already exist are
 * recoloured last, one by one. The palettes are built on demand, since they start from the
 * application's current palette and replace only the roles a theme names.
 */
#include "core/applicationthemes.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <array>

namespace velorin::ui {

namespace {

// The colours one theme sets, role by role; every other role keeps what the application's
// palette had.
struct ThemeColours {
    QColor window;
    QColor windowText;
    QColor base;
    QColor alternateBase;
    QColor toolTipBase;
    QColor toolTipText;
    QColor text;
    QColor button;
    QColor buttonText;
    QColor brightText;
    QColor link;
    QColor highlight;
    QColor highlightedText;
    // Text and ButtonText of disabled widgets.
    QColor disabledText;
};

QPalette paletteOf(const ThemeColours& colours)
{
    QPalette palette;
    // Pairs each role with the field that colours it. The size is written out and has to match the
    // entries: with fewer than 13, the remaining pairs would hold null pointers, which the loop
    // below dereferences.
    const std::array<std::pair<QPalette::ColorRole, const QColor*>, 13> roles{{
        {QPalette::Window, &colours.window},
        {QPalette::WindowText, &colours.windowText},
        {QPalette::Base, &colours.base},
        {QPalette::AlternateBase, &colours.alternateBase},
        {QPalette::ToolTipBase, &colours.toolTipBase},
        {QPalette::ToolTipText, &colours.toolTipText},
        {QPalette::Text, &colours.text},
        {QPalette::Button, &colours.button},
        {QPalette::ButtonText, &colours.buttonText},
        {QPalette::BrightText, &colours.brightText},
        {QPalette::Link, &colours.link},
        {QPalette::Highlight, &colours.highlight},
        {QPalette::HighlightedText, &colours.highlightedText},
    }};
    for (const auto& [role, colour] : roles)
        palette.setColor(role, *colour);
    // Must follow the loop: setting a role without a group colours the disabled state as well and
    // would overwrite these two.
    palette.setColor(QPalette::Disabled, QPalette::Text, colours.disabledText);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colours.disabledText);
    return palette;
}

// The framework's pure green lightened by half (value raised, the excess taken from the
// saturation). Written out: the framework's own lightening rounds the halves down to 127.
QColor lightGreen()
{
    return QColor(128, 255, 128);
}

} // namespace

QPalette lightThemePalette()
{
    return paletteOf({{245, 245, 247}, {28, 28, 30}, {255, 255, 255}, {235, 235, 240}, {255, 255, 230}, {28, 28, 30},
                      {28, 28, 30}, {238, 238, 240}, {28, 28, 30}, {220, 30, 30}, {25, 118, 210}, {25, 118, 210},
                      {255, 255, 255}, {160, 160, 165}});
}

QPalette lightForestThemePalette()
{
    return paletteOf({{245, 247, 244}, {26, 46, 26}, {255, 255, 255}, {232, 239, 230}, {255, 255, 255}, {26, 46, 26},
                      {26, 46, 26}, {232, 239, 230}, {26, 46, 26}, {200, 60, 60}, {45, 106, 45}, {45, 106, 45},
                      {255, 255, 255}, {122, 154, 122}});
}

QPalette alpineThemePalette()
{
    // The link is a darker blue than the highlight, and the text on the highlight is dark, unlike
    // in the other light themes, which put white on it.
    return paletteOf({{248, 250, 255}, {15, 31, 61}, {255, 255, 255}, {238, 244, 255}, {255, 255, 255}, {15, 31, 61},
                      {15, 31, 61}, {238, 244, 255}, {15, 31, 61}, {220, 38, 38}, {2, 132, 199}, {14, 165, 233},
                      {12, 35, 55}, {122, 154, 184}});
}

QPalette sunriseThemePalette()
{
    return paletteOf({{252, 247, 240}, {50, 38, 32}, {255, 251, 245}, {245, 234, 222}, {255, 232, 213}, {50, 38, 32},
                      {50, 38, 32}, {245, 234, 222}, {50, 38, 32}, {200, 60, 60}, {216, 102, 50}, {255, 138, 76},
                      {255, 255, 255}, {175, 160, 145}});
}

QPalette darkSlateThemePalette()
{
    // The highlight is a bright green, so the text on it is nearly black, although the theme's
    // other text is light.
    return paletteOf({{28, 28, 40}, {232, 232, 248}, {35, 35, 58}, {46, 46, 74}, {46, 46, 74}, {232, 232, 248},
                      {232, 232, 248}, {46, 46, 74}, {232, 232, 248}, {204, 68, 136}, {0, 201, 167}, {0, 201, 167},
                      {18, 30, 28}, {102, 102, 170}});
}

QPalette midnightBlueThemePalette()
{
    return paletteOf({{10, 15, 30}, {226, 232, 240}, {15, 23, 41}, {22, 32, 64}, {22, 32, 64}, {226, 232, 240},
                      {226, 232, 240}, {22, 32, 64}, {226, 232, 240}, {239, 68, 68}, {59, 130, 246}, {59, 130, 246},
                      {255, 255, 255}, {100, 116, 139}});
}

QPalette darkCarbonThemePalette()
{
    return paletteOf({{15, 17, 23}, {230, 237, 243}, {22, 27, 34}, {33, 38, 45}, {33, 38, 45}, {230, 237, 243},
                      {230, 237, 243}, {33, 38, 45}, {230, 237, 243}, {248, 81, 73}, {255, 107, 43}, {255, 107, 43},
                      {32, 16, 0}, {110, 118, 129}});
}

QPalette adrenalineThemePalette()
{
    return paletteOf({{17, 17, 17}, {245, 245, 245}, {26, 26, 26}, {34, 34, 34}, {34, 34, 34}, {245, 245, 245},
                      {245, 245, 245}, {34, 34, 34}, {245, 245, 245}, {255, 200, 80}, {220, 38, 38}, {220, 38, 38},
                      {255, 255, 255}, {115, 115, 115}});
}

QPalette trailblazerThemePalette()
{
    // The one grey serves as window, alternate rows and buttons. Tool tips and selections are
    // light green instead, hence black text on both while the rest is white.
    const QColor panel(53, 53, 53);
    return paletteOf({panel, Qt::white, QColor(15, 15, 15), panel, lightGreen(), Qt::black, Qt::white, panel, Qt::white,
                      Qt::red, Qt::green, lightGreen(), Qt::black, Qt::darkGray});
}

// The order here is the order of the list callers get. The sample colour repeats the theme's
// highlight, so a change to one belongs in the other too; for Alpine both are 14, 165, 233. The
// flag is true for the themes with a dark window. The names are only marked for translation in the
// "SettingsDialog" context and stored in English, so they have to be translated where they are
// shown.
const QList<ThemeEntry>& themeTable()
{
    // A function-local static: built once, on first use, guarded by the language.
    static const QList<ThemeEntry> table{
        {"light", QT_TRANSLATE_NOOP("SettingsDialog", "Light"), QColor(25, 118, 210), false, lightThemePalette},
        {"light_forest", QT_TRANSLATE_NOOP("SettingsDialog", "Light Forest"), QColor(45, 106, 45), false,
         lightForestThemePalette},
        {"alpine", QT_TRANSLATE_NOOP("SettingsDialog", "Alpine"), QColor(14, 165, 233), false, alpineThemePalette},
        {"sunrise", QT_TRANSLATE_NOOP("SettingsDialog", "Sunrise"), QColor(255, 138, 76), false, sunriseThemePalette},
        {"dark_slate", QT_TRANSLATE_NOOP("SettingsDialog", "Dark Slate"), QColor(0, 201, 167), true,
         darkSlateThemePalette},
        {"midnight_blue", QT_TRANSLATE_NOOP("SettingsDialog", "Midnight Blue"), QColor(59, 130, 246), true,
         midnightBlueThemePalette},
        {"dark_carbon", QT_TRANSLATE_NOOP("SettingsDialog", "Dark Carbon"), QColor(255, 107, 43), true,
         darkCarbonThemePalette},
        {"adrenaline", QT_TRANSLATE_NOOP("SettingsDialog", "Adrenaline"), QColor(220, 38, 38), true,
         adrenalineThemePalette},
        {"trailblazer", QT_TRANSLATE_NOOP("SettingsDialog", "Trailblazer"), lightGreen(), true,
         trailblazerThemePalette},
    };
    return table;
}

// Returns a copy of the entry, or nothing if no key matches exactly; case counts, so "Light" is
// not found.
std::optional<ThemeEntry> findTheme(const QByteArray& key)
{
    // "dark" is accepted as a second name for "dark_slate" and has no entry of its own in the
    // table.
    const QByteArray wanted = key == "dark" ? QByteArray("dark_slate") : key;
    for (const ThemeEntry& entry : themeTable()) {
        if (entry.key == wanted)
            return entry;
    }
    return std::nullopt;
}

// Must name an entry of the table: applyApplicationTheme uses the result of this lookup without
// checking it.
QByteArray defaultThemeKey()
{
    return QByteArrayLiteral("dark_slate");
}

// Links in labels take their colour from here, written as six hex digits: Dark Slate's 0, 201, 167
// becomes #00c9a7. The sheet therefore belongs to one palette and has to be made anew with each
// theme.
QString themeStyleSheet(const QPalette& palette)
{
    return QStringLiteral("QLabel a { color: %1; text-decoration: none; font-weight: bold; }"
                          "QLabel a:hover { text-decoration: underline; }"
                          "QToolTip { max-width: 400px; }")
        .arg(palette.color(QPalette::Link).name(QColor::HexRgb));
}

void applyApplicationTheme(QApplication& application, const QByteArray& key)
{
    // The key may be one the table does not know, and the default theme is used then.
    std::optional<ThemeEntry> theme = findTheme(key);
    if (!theme)
        theme = findTheme(defaultThemeKey());
    const QPalette palette = theme->buildPalette();

    // The style first: its own standard palette would otherwise replace the theme's.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Without a class name this is the palette of the graphical application as well, which
    // the declarative pages follow.
    QApplication::setPalette(palette);
    application.setStyleSheet(themeStyleSheet(palette));

    // A widget with colours of its own does not follow the application's palette. This loop gives
    // the existing widgets the theme's colours as their own, so a later change of theme has to go
    // through them again; setting the application's palette alone would leave them in the old
    // colours.
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        widget->setPalette(palette);
        widget->update();
    }
}

} // namespace velorin::ui
