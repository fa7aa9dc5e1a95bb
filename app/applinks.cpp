/*
 * Links end in a queued or direct call on the shell's root object, depending on the root's thread;
 * whatever cannot be delivered ends in one warning and false.
 */
#include "app/applinks.h"

#include "core/logging.h"

#include <QMetaObject>
#include <QObject>
#include <QUrl>
#include <QVariant>

namespace velorin::maingui {

QString settingsPaneForLink(const QUrl& url)
{
    // Decoding comes before the split, so an encoded slash separates parts too.
    // "velorinox:/settings//video" gives "settings" and "video", hence the pane "video".
    const QStringList parts = url.path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first() != QLatin1String("settings"))
        return {};
    return parts.size() > 1 ? parts.at(1) : QStringLiteral("general");
}

bool handleAppLink(QObject* shellRoot, const QUrl& url)
{
    const QString pane = settingsPaneForLink(url);
    if (shellRoot && !pane.isEmpty()) {
        // The shell opens the page now, or once a running ride has ended.
        if (QMetaObject::invokeMethod(shellRoot, "openSettings", Qt::AutoConnection, Q_ARG(QVariant, QVariant(pane))))
            return true;
    }
    // Also reached when the root has no matching openSettings: invokeMethod then returns false.
    qCWarning(lcGui) << "unhandled in-app link" << url.toString();
    return false;
}

} // namespace velorin::maingui
