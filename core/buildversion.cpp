#include "core/buildversion.h"

#include "core/appidentity.h"

#include <QStringList>

BuildVersion::BuildVersion(const QString& versionText, const QDateTime& buildDateTime)
    : m_buildDateTime(buildDateTime)
{
    const QStringList parts = versionText.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    int* const numbers[] = {&m_major, &m_minor, &m_patch, &m_build};
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const int value = parts.at(i).toInt(&ok, 10);
        *numbers[i] = ok ? value : 0;
    }
}

const BuildVersion& BuildVersion::current()
{
    static const BuildVersion version(QString::fromLatin1(velorin::config::versionText),
                                      velorin::config::buildDateTime());
    return version;
}

QString BuildVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(m_major).arg(m_minor).arg(m_patch).arg(m_build);
}
