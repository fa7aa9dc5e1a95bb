/*
 * Reads the map-tile key once, at construction, so a setting changed later reaches only an ApiKeys
 * object made after it.
 */
#include "dadozarev/common/apikeys.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QSettings>

namespace velorin::dadozarev {

ApiKeys::ApiKeys(QObject* parent)
    : QObject(parent)
{
    // The installation's setting, beside the program's own per-user settings.
    const QSettings installation(QSettings::SystemScope, QCoreApplication::organizationName(),
                                 QCoreApplication::applicationName());
    // The built-in key is used only when the setting is absent.
    m_maptilerApiKey = installation.value(QLatin1String(keyKey), QString::fromUtf8(build::mapTileApiKey)).toString();
}

} // namespace velorin::dadozarev

#include "moc_apikeys.cpp"
