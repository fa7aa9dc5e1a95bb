#pragma once

#include <QString>

// Links to a settings pane inside the program's own texts (message boxes, dialog texts),
// in its "velorinox" scheme. The main window handles the scheme and opens the pane.
namespace velorin::util {

// "velorinox:settings/" followed by the pane key.
QString settingsLinkUrl(const QString& pane);
// An anchor to the settings pane; the text is escaped for HTML, the pane key is ours.
QString settingsLinkHtml(const QString& pane, const QString& text);

} // namespace velorin::util
