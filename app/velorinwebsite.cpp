/*
 * Serves the website's address and the support email from build settings; the address forms all
 * pass through websiteBaseUrl, which trims it.
 */
#include "app/velorinwebsite.h"

#include "buildsettings.h"

namespace velorin::maingui {

VelorinWebsite::VelorinWebsite(QObject* parent)
    : QObject(parent)
{
}

QString VelorinWebsite::url() const
{
    return websiteBaseUrl();
}

QString VelorinWebsite::supportEmail() const
{
    return QString::fromUtf8(build::supportEmail);
}

QString VelorinWebsite::link(const QString& path) const
{
    return websiteBaseUrl() + path;
}

QString websiteBaseUrl()
{
    QString address = QString::fromUtf8(build::website);
    // A loop, so that several trailing slashes all go; link can then append a path beginning with
    // a slash without doubling it.
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString websiteUrl(const QString& text)
{
    QString pointed = text;
    const QString address = websiteBaseUrl();
    if (!address.isEmpty())
        pointed.replace(address, address, Qt::CaseSensitive);
    return pointed;
}

QString websiteLink()
{
    // Escaped once for both places, the quoted attribute and the visible text.
    const QString address = websiteBaseUrl().toHtmlEscaped();
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(address);
}

} // namespace velorin::maingui

#include "moc_velorinwebsite.cpp"
