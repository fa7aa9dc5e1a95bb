/*
 * Puts a pane key behind the program's link scheme and, for rich text, wraps that address in an
 * anchor.
 */
#include "core/settingslink.h"

namespace velorin::util {

QString settingsLinkUrl(const QString& pane)
{
    return QStringLiteral("velorinox:settings/") + pane;
}

QString settingsLinkHtml(const QString& pane, const QString& text)
{
    // One arg() call fills both places in a single pass, so a "%1" inside the text stays as it is.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(settingsLinkUrl(pane), text.toHtmlEscaped());
}

} // namespace velorin::util
