/*
 * Builds the network addresses of the program and the texts that link to them from the hosts in
 * the build settings. The address functions go through one helper that joins host and path, and
 * the OAuth functions bundle such addresses with the client's credentials and scope. Two checks
 * judge addresses from elsewhere: isFollowableAddress decides whether one may be opened and asks
 * isServiceHost when the scheme is plain http. Nothing is cached, so each call puts its result
 * together anew.
 */
#include "core/webendpoints.h"

#include "core/appidentity.h"

#include "buildsettings.h"

namespace velorin::network {

namespace {

// A host setting with the path appended; a trailing slash on the setting would
// otherwise double up.
QString hostWithPath(const char* host, const char* path)
{
    QString address = QString::fromUtf8(host);
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    // No slash is inserted here, so a path has to bring its own leading one; an empty path leaves
    // the bare host.
    return address + QLatin1String(path);
}

// The host setting must include its scheme, since none is added; without one QUrl would find no
// host in it and isServiceHost could not match it.
QUrl hostUrl(const char* host, const char* path = "")
{
    return QUrl(hostWithPath(host, path));
}

// "Connect with ... to have your activities upload to <link> automatically." in the
// form the pane's rich-text labels expect.
QString serviceLinkText(const QString& lead, const QUrl& site)
{
    const QString address = site.toString();
    // Both values go in with one arg call, so a percent sequence inside the address is not taken
    // for a placeholder. %2 stands twice, as link target and as visible text.
    return QStringLiteral("<html><head/><body><p>%1 <a href=\"%2\"><span style=\" text-decoration: underline;\">%2"
                          "</span></a> automatically.</p></body></html>")
        .arg(lead, address.toHtmlEscaped());
}

// The texts are inserted as markup without escaping, which lets callers use tags such as <b> in
// the rest; text from outside would have to be escaped first.
QString colouredText(const char* colour, const QString& text, const QString& rest = {})
{
    QString body = QStringLiteral("<span style=\" color:%1;\">%2</span>").arg(QLatin1String(colour), text);
    if (!rest.isEmpty())
        body += QLatin1Char(' ') + rest;
    return QStringLiteral("<html><body>%1</body></html>").arg(body);
}

} // namespace

QUrl productionApiBaseUrl()
{
    return hostUrl(build::apiHost);
}

// Compares host names only, ignoring case; scheme, port and path play no part. The match is exact,
// so a subdomain of a listed host does not count.
bool isServiceHost(const QUrl& address)
{
    const QString host = address.host().toLower();
    // An unset override gives a URL with an empty host, which an address without a host would
    // otherwise match.
    if (host.isEmpty())
        return false;
    // Read at every call, so a host set through the environment counts as one of the program's
    // own.
    const QString override = qEnvironmentVariable(apiBaseOverrideVariable).trimmed();
    for (const QUrl& own : {QUrl(override), productionApiBaseUrl(), stagingApiBaseUrl(),
                            hostUrl(build::downloadStorageHost), hostUrl(build::mapTileHost),
                            hostUrl(build::staticContentHost)}) {
        if (own.host().toLower() == host)
            return true;
    }
    return false;
}

// Accepts https to any host but http only to the service's own hosts. For example, http to the
// production API host passes, http to an unlisted host fails, and https with a user name in the
// address fails as well.
bool isFollowableAddress(const QUrl& address)
{
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty())
        return false;
    const QString scheme = address.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isServiceHost(address));
}

QUrl stagingApiBaseUrl()
{
    return hostUrl(build::stagingApiHost);
}

QString apiKey()
{
    return QString::fromUtf8(build::apiKey);
}

QUrl updateFeedUrl()
{
    return hostUrl(build::downloadStorageHost, updateFeedPath);
}

QUrl downloadPageUrl()
{
    return hostUrl(build::website, "/download");
}

// Fills the settings for both ways of signing in: the browser with its reply page, and Strava's
// app with its own authorization address and redirect.
OAuthClientSettings stravaOAuthClientSettings()
{
    OAuthClientSettings settings;
    settings.serviceNumber = stravaServiceNumber;
    settings.clientId = QString::fromUtf8(build::stravaClientId);
    settings.clientSecret = QString::fromUtf8(build::stravaClientSecret);
    settings.scope = QStringLiteral("activity:write,activity:read,read,profile:read_all");
    settings.authorizationUrl = hostUrl(build::stravaWebHost, "/oauth/authorize");
    settings.tokenUrl = hostUrl(build::stravaWebHost, "/oauth/token");
    // The leading colon marks a Qt resource, so the page has to be compiled into the program under
    // this path.
    settings.replyPage = QStringLiteral(":/network/strava_auth_ready.html");
    // Strava's app hands the code back to this address instead of the loopback page.
    settings.applicationRedirectUrl = config::organisationDomain() + QStringLiteral(".")
        + QString::fromLatin1(config::applicationName).toLower() + QStringLiteral(".app://localhost/strava");
    settings.mobileAuthorizationUrl = hostUrl(build::stravaWebHost, "/oauth/mobile/authorize");
    return settings;
}

// Has no sign-in through an app, so the application redirect and the mobile address keep their
// default values.
OAuthClientSettings trainingPeaksOAuthClientSettings()
{
    OAuthClientSettings settings;
    settings.serviceNumber = trainingPeaksServiceNumber;
    settings.clientId = QString::fromUtf8(build::trainingPeaksClientId);
    settings.clientSecret = QString::fromUtf8(build::trainingPeaksClientSecret);
    settings.scope = QStringLiteral("file:write");
    settings.authorizationUrl = hostUrl(build::trainingPeaksOAuthHost, "/OAuth/Authorize");
    settings.tokenUrl = hostUrl(build::trainingPeaksOAuthHost, "/oauth/token");
    settings.replyPage = QStringLiteral(":/network/trainingpeaks_auth_ready.html");
    return settings;
}

QUrl stravaWebUrl()
{
    return hostUrl(build::stravaWebHost);
}

QUrl trainingPeaksWebUrl()
{
    return hostUrl(build::trainingPeaksWebHost);
}

QUrl stravaUploadUrl()
{
    return hostUrl(build::stravaWebHost, "/api/v3/uploads");
}

QUrl trainingPeaksUploadUrl()
{
    return hostUrl(build::trainingPeaksApiHost, "/v3/file");
}

// Returned as text rather than a QUrl because the functions below extend it with further path
// parts.
QString intervalsIcuBaseUrl()
{
    return hostWithPath(build::intervalsIcuHost, "/api/v1");
}

QString intervalsIcuAthleteUrl()
{
    return QStringLiteral("%1/athlete/0").arg(intervalsIcuBaseUrl());
}

QString intervalsIcuActivitiesUrl()
{
    return QStringLiteral("%1/athlete/0/activities").arg(intervalsIcuBaseUrl());
}

QString intervalsIcuNoKeyText()
{
    return colouredText("#a83a3a", QStringLiteral("Paste your API key into the field first."));
}

QString intervalsIcuKeySavedText()
{
    return colouredText("#3a8a3a", QStringLiteral("API key saved."),
                        QStringLiteral("Click <b>Test Connection</b> to verify it works."));
}

QString intervalsIcuConnectionTestedText()
{
    return colouredText("#3a8a3a", QStringLiteral("Connection OK."),
                        QStringLiteral("Rides will be uploaded to Intervals.icu automatically."));
}

// The lead has to stop right before the address, since serviceLinkText adds the link and the
// closing "automatically." itself; the three texts after this one follow the same pattern.
QString stravaConnectedText()
{
    return serviceLinkText(QStringLiteral("Connected with Strava, your activities will be uploaded to"), stravaWebUrl());
}

QString stravaNotConnectedText()
{
    return serviceLinkText(QStringLiteral("Connect with Strava to have your activities upload to"), stravaWebUrl());
}

QString trainingPeaksConnectedText()
{
    return serviceLinkText(QStringLiteral("Connected with TrainingPeaks, your activities will be uploaded to"),
                           trainingPeaksWebUrl());
}

QString trainingPeaksNotConnectedText()
{
    return serviceLinkText(QStringLiteral("Connect with TrainingPeaks to have your activities upload to"),
                           trainingPeaksWebUrl());
}

} // namespace velorin::network
