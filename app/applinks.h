#pragma once

#include "core/settingslink.h"

#include <QString>

class QObject;
class QUrl;

// Links of the program's own "velorinox" scheme inside its texts (message boxes, dialog
// texts). The main window is the scheme's handler.
namespace velorin::maingui {

inline constexpr char appLinkScheme[] = "velorinox";

using util::settingsLinkHtml;
using util::settingsLinkUrl;

// The settings pane a link asks for: the part after "settings" ("general" when there is
// none), empty when the link is no settings link. Empty path parts are dropped, so a
// doubled slash still finds the pane; "settings" is matched case-sensitively.
QString settingsPaneForLink(const QUrl& url);

// Opens the settings page of the shell root on the link's pane through the root's
// invokable openSettings(QVariant). Any other link, or no root, is logged and ignored;
// returns whether the link was handed to the shell.
bool handleAppLink(QObject* shellRoot, const QUrl& url);

} // namespace velorin::maingui
