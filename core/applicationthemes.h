#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPalette>

#include <optional>

class QApplication;

namespace velorin::ui {

// One colour theme the rider can choose: the stored key, the name the settings pane shows,
// the swatch beside that name and the palette of every window and page.
struct ThemeEntry {
    QByteArray key;
    // A source text; the settings pane translates it in its own context.
    const char* displayName = "";
    QColor swatch;
    bool isDark = false;
    QPalette (*buildPalette)() = nullptr;
};

QPalette lightThemePalette();
QPalette lightForestThemePalette();
QPalette alpineThemePalette();
QPalette sunriseThemePalette();
QPalette darkSlateThemePalette();
QPalette midnightBlueThemePalette();
QPalette darkCarbonThemePalette();
QPalette adrenalineThemePalette();
QPalette trailblazerThemePalette();

// The nine themes in the order the settings pane lists them; the same list for the whole run.
const QList<ThemeEntry>& themeTable();

// The row of that key ("dark", the old name, stands for "dark_slate"); nothing when no row has it.
std::optional<ThemeEntry> findTheme(const QByteArray& key);

QByteArray defaultThemeKey();

// The style sheet that gives rich-text links in labels the colour of the palette's links.
QString themeStyleSheet(const QPalette& palette);

// Makes the theme of that key (the default one when no theme has it) the look of every
// widget, window and page, and repaints what is open.
void applyApplicationTheme(QApplication& application, const QByteArray& key);

} // namespace velorin::ui
