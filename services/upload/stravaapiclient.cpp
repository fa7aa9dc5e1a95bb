/*
 * Turns a finished ride into a Strava upload and reads Strava's token answers. The base class
 * decides when to upload: it refreshes the access token through readTokenAnswer if needed, then
 * calls buildUpload. That builds a multipart form of fields, description and gzipped file, posts
 * it, and leaves the outcome to watchUploadAnswer. The description comes from the ride's
 * statistics object through plain text helpers, each of which returns an empty string for data it
 * can't use, so a missing part drops out of the text.
 */
#include "services/upload/stravaapiclient.h"

#include "core/compression.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include "buildsettings.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHttpMultiPart>
#include <QJsonValue>
#include <QLocale>
#include <QNetworkReply>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velorin::network {

namespace {

constexpr char separator[] = " \u00b7 ";
// A statistics object is outside input: its star counts draw no more than this.
constexpr int maximumStars = 50;

// The statistics object names a level by its position here, so the order is part of the data
// format. The names are only marked for translation; levelLine translates them when it builds the
// text.
const char* const levelNames[] = {
    QT_TRANSLATE_NOOP("StravaDescription", "Grey"),
    QT_TRANSLATE_NOOP("StravaDescription", "Bronze"),
    QT_TRANSLATE_NOOP("StravaDescription", "Silver"),
    QT_TRANSLATE_NOOP("StravaDescription", "Gold"),
    QT_TRANSLATE_NOOP("StravaDescription", "Diamond"),
    QT_TRANSLATE_NOOP("StravaDescription", "Royal"),
    QT_TRANSLATE_NOOP("StravaDescription", "Legend"),
    QT_TRANSLATE_NOOP("StravaDescription", "Immortal"),
    QT_TRANSLATE_NOOP("StravaDescription", "Transcendent"),
    QT_TRANSLATE_NOOP("StravaDescription", "Eternal"),
};
constexpr int levelCount = int(std::size(levelNames));

// Gives the free functions below a tr() whose context equals the "StravaDescription" of the marked
// strings; with another context the lookups would miss.
struct Description {
    Q_DECLARE_TR_FUNCTIONS(StravaDescription)
};

// The plural text of a count; without a catalogue the English forms are used.
QString ringsText(const char* source, const char* one, const char* other, int count)
{
    // The texts hold %1 and not %n, so tr() leaves the placeholder alone and an untranslated text
    // comes back equal to its source. A count of 1 then gives "1 Ring", 0 or 3 give "0 Rings" and
    // "3 Rings".
    QString text = Description::tr(source, nullptr, count);
    if (text == QLatin1String(source))
        text = QLatin1String(count == 1 ? one : other);
    return text.arg(QLocale().toString(count));
}

// Matches the tier exactly, case included. An unknown or missing tier gives an empty string, and
// description then leaves out the separator too.
QString tierLabel(const QString& tier)
{
    static const char* const tiers[][2] = {
        {"Short", QT_TRANSLATE_NOOP("StravaDescription", "Short ride")},
        {"Solid", QT_TRANSLATE_NOOP("StravaDescription", "Solid ride")},
        {"Big", QT_TRANSLATE_NOOP("StravaDescription", "Big ride")},
        {"Huge", QT_TRANSLATE_NOOP("StravaDescription", "Huge ride")},
        {"Epic", QT_TRANSLATE_NOOP("StravaDescription", "Epic ride")},
    };
    for (const auto& [name, label] : tiers) {
        if (tier == QLatin1String(name))
            return Description::tr(label);
    }
    return {};
}

// Index 3, 2 stars of 5, 12 rings and 30 to the next star give "Rider level: Gold ★★☆☆☆ · 12 Rings
// · 30 to the next star".
QString levelLine(const QJsonObject& level)
{
    // A missing or non-integer index becomes -1, which drops the whole line instead of reading
    // outside levelNames.
    const int index = level.value(QStringLiteral("index")).toInt(-1);
    if (level.isEmpty() || index < 0 || index >= levelCount)
        return {};
    QString line = Description::tr("Rider level: %1").arg(Description::tr(levelNames[index]));
    const int stars = level.value(QStringLiteral("stars")).toInt(0);
    const int perLevel = level.value(QStringLiteral("starsPerLevel")).toInt(5);
    if (stars > 0) {
        const int black = std::min(stars, maximumStars);
        // Filled and empty stars share the one limit: 48 of 60 draws 48 filled and 2 empty, not
        // 12.
        const int white = perLevel > stars ? std::min(perLevel - stars, maximumStars - black) : 0;
        line += QLatin1Char(' ') + QString(black, QChar(0x2605)) + QString(white, QChar(0x2606));
    }
    line += QString::fromUtf8(separator)
        + ringsText(QT_TRANSLATE_N_NOOP("StravaDescription", "%1 Ring(s)"), "%1 Ring", "%1 Rings",
                    level.value(QStringLiteral("rings")).toInt(0));
    const QJsonValue toNextStar = level.value(QStringLiteral("toNextStar"));
    if (toNextStar.isDouble() && toNextStar.toDouble() > 0) {
        // Clamped before rounding, because lround has no defined result for a value outside the
        // range of long, which is 32 bits on some platforms.
        const double clamped = std::min(toNextStar.toDouble(), double(std::numeric_limits<int>::max()));
        const QString n = QLocale().toString(qlonglong(std::lround(clamped)));
        line += QString::fromUtf8(separator);
        // With the star row full, the next step is the next level: Gold with 5 of 5 reads "to
        // Diamond". The last level has no successor, so it stays with stars, which also keeps
        // index + 1 inside the array.
        if (stars < perLevel || index == levelCount - 1)
            line += Description::tr("%1 to the next star").arg(n);
        else
            line += Description::tr("%1 to %2").arg(n, Description::tr(levelNames[index + 1]));
    }
    return line + QLatin1Char('\n');
}

} // namespace

StravaApiClient::StravaApiClient(NetworkAccessManager* networkAccessManager,
                                 services::VelorinAccountHandler* accountHandler, QObject* parent)
    : StravaApiClient(networkAccessManager, accountHandler, OAuthClientConfig::fromSettings(stravaOAuthClientSettings()),
                      stravaUploadUrl(), QString::fromUtf8(build::website), parent)
{
}

StravaApiClient::StravaApiClient(NetworkAccessManager* networkAccessManager,
                                 services::VelorinAccountHandler* accountHandler, OAuthClientConfig config,
                                 QUrl uploadUrl, QString websiteUrl, QObject* parent, BrowserOpener openBrowser,
                                 const util::time::Clock& clock)
    : ThirdPartyUploadClient(networkAccessManager, accountHandler, std::move(config), parent, std::move(openBrowser),
                             clock)
    , m_uploadUrl(std::move(uploadUrl))
    , m_websiteUrl(std::move(websiteUrl))
{
    // The links add their own slash after the site address, so trailing ones are removed here to
    // avoid a double slash.
    while (m_websiteUrl.endsWith(QLatin1Char('/')))
        m_websiteUrl.chop(1);
}

// Reads the fields as a chain: without a refresh token the access token stays empty, and without
// that the expiry is 0. Any gap therefore ends in the one error branch, and a non-empty error
// makes the base class reject the answer.
TokenReply StravaApiClient::readTokenAnswer(const QJsonObject& answer)
{
    TokenReply reply;
    reply.tokens.refreshToken = answer.value(QStringLiteral("refresh_token")).toString();
    if (!reply.tokens.refreshToken.isEmpty())
        reply.tokens.accessToken = answer.value(QStringLiteral("access_token")).toString();
    // Seconds since 1970, read as 64 bits: 32 would turn every expiry after 2038 away.
    const qint64 expiresAt = reply.tokens.accessToken.isEmpty()
        ? 0
        : answer.value(QStringLiteral("expires_at")).toInteger(0);
    // The upper bound keeps the multiplication into ticks below from overflowing 64 bits.
    if (expiresAt <= 0 || expiresAt > std::numeric_limits<std::int64_t>::max() / util::time::ticksPerSecond) {
        reply.tokens.accessTokenExpiry = 0;
        reply.error = QString::fromLatin1(noValidRefreshTokenText);
        return reply;
    }
    reply.tokens.accessTokenExpiry = expiresAt * util::time::ticksPerSecond;
    return reply;
}

// 12 rings with tier "Big" start the text with "+12 Rings · Big ride". The level line follows if
// there is one, then an empty line that sets the statistics apart from the links.
QString StravaApiClient::description(const QJsonObject& stats)
{
    if (stats.isEmpty() || !stats.contains(QStringLiteral("rings")))
        return {};
    QString text = ringsText(QT_TRANSLATE_N_NOOP("StravaDescription", "+%1 Ring(s)"), "+%1 Ring", "+%1 Rings",
                             stats.value(QStringLiteral("rings")).toInt(0));
    const QString label = tierLabel(stats.value(QStringLiteral("ringsTier")).toString());
    if (!label.isEmpty())
        text += QString::fromUtf8(separator) + label;
    text += QLatin1Char('\n');
    text += levelLine(stats.value(QStringLiteral("level")).toObject());
    return text + QLatin1Char('\n');
}

QString StravaApiClient::activityLinks(const ActivitySummary& summary, const QString& websiteUrl)
{
    QString text = description(summary.stats());
    // An activity id below 1 gets no link; the ride link is written regardless.
    if (summary.velorinoxActivityId() >= 1)
        text += QStringLiteral("Activity: %1/activity/%2\n").arg(websiteUrl).arg(summary.velorinoxActivityId());
    text += QStringLiteral("Ride: %1/ride/%2").arg(websiteUrl).arg(summary.velorinoxRideId());
    return text;
}

// This and withRefreshToken tell the base class which profile field holds Strava's token. An empty
// value there means not connected.
QString StravaApiClient::refreshToken(const services::SavedUserProfile& profile) const
{
    return profile.stravaRefreshToken();
}

services::SavedUserProfile StravaApiClient::withRefreshToken(const services::SavedUserProfile& profile,
                                                             const QString& token) const
{
    return profile.withStravaRefreshToken(token);
}

bool StravaApiClient::addGzippedFilePart(QHttpMultiPart* multiPart, const QByteArray& fileBytes)
{
    if (fileBytes.isEmpty())
        return false;
    // The part only points to the buffer, which must live until the body is sent, so the multipart
    // owns it. The data is set before opening, since QBuffer ignores setData while open.
    auto* device = new QBuffer(multiPart);
    device->setData(util::gzipCompress(fileBytes));
    if (!device->open(QIODevice::ReadOnly))
        return false;
    QHttpPart part;
    part.setRawHeader("Content-Type", "application/octet-stream");
    part.setRawHeader("Content-Disposition", "form-data; name=\"file\"; filename=\"upload.fit.gz\"");
    part.setBodyDevice(device);
    multiPart->append(part);
    return true;
}

// Expects a valid access token, which the base class checks first. The ride description passed in
// is not used; the text sent is built from the summary.
void StravaApiClient::buildUpload(ThirdPartyActivityUploadReply* reply, const ActivitySummary& summary,
                                  const QString& title, const QString& /*description*/, const QByteArray& fileBytes)
{
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    multiPart->append(formFieldPart("activity_type", QStringLiteral("virtualride")));
    multiPart->append(formFieldPart("data_type", QStringLiteral("fit.gz")));
    multiPart->append(formFieldPart("name", title));
    // Only ride kind 1 gets statistics and links; other kinds get the fixed sentence.
    multiPart->append(formFieldPart("description", summary.rideKind() == 1 ? activityLinks(summary, m_websiteUrl)
                                                                        : QStringLiteral("A Ride on Velorinox")));
    if (!addGzippedFilePart(multiPart, fileBytes)) {
        qCWarning(lcNetworkUpload) << "Unable to create Strava upload body.";
        // Nothing has been posted yet, so no network reply owns the form; deleting it takes the
        // buffer along.
        multiPart->deleteLater();
        reply->setFailed();
        return;
    }
    QNetworkRequest request(m_uploadUrl);
    addAuthorization(request);
    QNetworkReply* answer = networkAccessManager()->postMultiPart(request, multiPart);
    // The form is read while the request runs, so it must live as long as the network reply and is
    // freed with it.
    multiPart->setParent(answer);
    watchUploadAnswer(answer, reply,
                      {"Error reply from Strava, status code", "Message (truncated)", 200,
                       [](int status) { return (status >= 200 && status <= 299) || status == 304; }});
}

} // namespace velorin::network

#include "moc_stravaapiclient.cpp"
