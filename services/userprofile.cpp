#include "services/userprofile.h"

#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/refusedvalues.h"
#include "core/webendpoints.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringList>

#include <cmath>

namespace velorin::services {

namespace {

// A JSON number that is an integer and fits 32 bits; fractions, texts, booleans and
// null are no whole numbers and read as 0.
std::int32_t wholeNumberOrZero(const QJsonValue& value)
{
    return value.toInt(0);
}

// The same rule with another stand-in, for fields where 0 is a real value with rights.
std::int32_t wholeNumberOr(const QJsonValue& value, std::int32_t fallback)
{
    return value.toInt(fallback);
}

// The account's FTP, or none where no rider rides it: the program's figures (zones, targets,
// estimates) are made from it in whole watts.
std::int32_t ftpOf(const QJsonValue& value)
{
    const std::int32_t ftp = wholeNumberOrZero(value);
    if (ftp == 0 || (ftp >= ApiUserProfile::lowestFtp && ftp <= ApiUserProfile::highestFtp))
        return ftp;
    util::logRefusedOnce(lcNetwork(), "account FTP", QStringLiteral("%1 W").arg(ftp));
    return 0;
}

void reportMalformedUser(const QJsonObject& user)
{
    using namespace network::accountkey;
    QStringList missing;
    for (const char* key : {userId, userName, jwtToken}) {
        if (!user.contains(QLatin1String(key)))
            missing.append(QLatin1String(key));
    }
    const QString message
        = QStringLiteral("ApiUserProfile::fromJson got malformed user object -- missing/invalid keys: [%1] "
                         "(userID=%2 keysPresent=%3)")
              .arg(missing.join(QStringLiteral(", ")))
              .arg(wholeNumberOrZero(user.value(QLatin1String(userId))))
              .arg(user.keys().join(QLatin1Char(',')));
    util::reportError(util::ErrorCategory::ApiContract, message, Q_FUNC_INFO, __LINE__, 1);
}

} // namespace

LoginToken parseLoginToken(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() == 3) {
        const QByteArray payload
            = QByteArray::fromBase64(parts.at(1).toUtf8(), QByteArray::Base64UrlEncoding);
        QJsonParseError error;
        const QJsonObject claims = QJsonDocument::fromJson(payload, &error).object();
        if (error.error != QJsonParseError::NoError)
            qCWarning(lcConfig, "JWT parser error: %s", qUtf8Printable(error.errorString()));
        const std::int32_t expiry = wholeNumberOrZero(claims.value(QLatin1String("exp")));
        if (expiry > 0)
            return LoginToken{text, QDateTime::fromSecsSinceEpoch(expiry, Qt::UTC)};
    }
    qCWarning(lcConfig) << "Unable to parse login token";
    return {};
}

ApiUserProfile::ApiUserProfile(std::int32_t userId, QString userName, LoginToken loginToken, bool isEnabled,
                               bool isLoginFromBadIpAddress, QDateTime createdDate, std::int32_t region,
                               std::int32_t ftp, std::int32_t accessLevel, bool hasFixedPower,
                               std::int32_t downloadLimit, bool activitySharing)
    : m_userId(userId)
    , m_userName(std::move(userName))
    , m_loginToken(std::move(loginToken))
    , m_isEnabled(isEnabled)
    , m_isLoginFromBadIpAddress(isLoginFromBadIpAddress)
    , m_createdDate(std::move(createdDate))
    , m_region(region)
    , m_ftp(ftp)
    , m_accessLevel(accessLevel)
    , m_hasFixedPower(hasFixedPower)
    , m_downloadLimit(downloadLimit)
    , m_activitySharing(activitySharing)
{
}

ApiUserProfile ApiUserProfile::fromJson(const QJsonObject& user)
{
    namespace key = network::accountkey;
    const auto value = [&user](const char* name) { return user.value(QLatin1String(name)); };
    const bool wellFormed = user.contains(QLatin1String(key::userId)) && user.contains(QLatin1String(key::userName))
        && user.contains(QLatin1String(key::jwtToken)) && wholeNumberOrZero(value(key::userId)) >= 1;
    if (!wellFormed)
        reportMalformedUser(user);

    const QJsonValue createdText = value(key::createdDate);
    return ApiUserProfile(wholeNumberOrZero(value(key::userId)),
                          value(key::userName).toString(),
                          parseLoginToken(value(key::jwtToken).toString()),
                          value(key::enabled).isBool() && value(key::enabled).toBool(),
                          wholeNumberOrZero(value(key::blockedAddress)) == 1,
                          createdText.isString() ? QDateTime::fromString(createdText.toString(), Qt::ISODate)
                                                 : QDateTime(),
                          wholeNumberOrZero(value(key::region)),
                          ftpOf(value(key::ftp)),
                          // Levels 0 and 1 are the maker's own: an unreadable level grants nothing.
                          wholeNumberOr(value(key::accessLevel), ApiUserProfile().accessLevel()),
                          wholeNumberOrZero(value(key::fixedPower)) > 0,
                          wholeNumberOrZero(value(key::downloadLimit)),
                          wholeNumberOrZero(value(key::activitySharing)) > 0);
}

ApiUserProfile ApiUserProfile::withActivitySharing(bool sharing) const
{
    ApiUserProfile copy = *this;
    copy.m_activitySharing = sharing;
    return copy;
}

SavedUserProfile::SavedUserProfile(QString email, QString subject, QString stravaRefreshToken, QImage picture,
                                   config::UserSimulationSettings userSimulationSettings)
    : m_email(std::move(email))
    , m_subject(std::move(subject))
    , m_stravaRefreshToken(std::move(stravaRefreshToken))
    , m_picture(std::move(picture))
    , m_userSimulationSettings(std::move(userSimulationSettings))
{
}

SavedUserProfile SavedUserProfile::withStravaRefreshToken(const QString& token) const
{
    SavedUserProfile copy = *this;
    copy.m_stravaRefreshToken = token;
    return copy;
}

SavedUserProfile SavedUserProfile::withoutStravaRefreshToken() const
{
    return withStravaRefreshToken({});
}

SavedUserProfile SavedUserProfile::withTrainingPeaksRefreshToken(const QString& token) const
{
    SavedUserProfile copy = *this;
    copy.m_trainingPeaksRefreshToken = token;
    return copy;
}

SavedUserProfile SavedUserProfile::withoutTrainingPeaksRefreshToken() const
{
    return withTrainingPeaksRefreshToken({});
}

SavedUserProfile SavedUserProfile::withIntervalsIcuApiKey(const QString& key) const
{
    SavedUserProfile copy = *this;
    copy.m_intervalsIcuApiKey = key;
    return copy;
}

SavedUserProfile SavedUserProfile::withPicture(const QImage& picture) const
{
    SavedUserProfile copy = *this;
    copy.m_picture = picture;
    return copy;
}

SavedUserProfile SavedUserProfile::withUserSimulationSettings(const config::UserSimulationSettings& settings) const
{
    SavedUserProfile copy = *this;
    copy.m_userSimulationSettings = settings;
    return copy;
}

FullUserProfile::FullUserProfile(SavedUserProfile saved)
    : m_saved(std::move(saved))
{
}

FullUserProfile::FullUserProfile(ApiUserProfile api, SavedUserProfile saved)
    : ApiUserProfile(std::move(api))
    , m_saved(std::move(saved))
{
}

std::int32_t FullUserProfile::ftp() const
{
    const config::UserSimulationSettings& own = m_saved.userSimulationSettings();
    return own.useUserSuppliedFtp() ? own.userSuppliedFtp() : ApiUserProfile::ftp();
}

std::int32_t FullUserProfile::defaultTargetPower() const
{
    const config::UserSimulationSettings& own = m_saved.userSimulationSettings();
    return own.useUserSuppliedTargetPower() ? own.userSuppliedDefaultTargetPower() : calculatedDefaultTargetPower();
}

std::int32_t FullUserProfile::calculatedDefaultTargetPower() const
{
    // std::round rounds halves away from zero.
    return std::int32_t(std::round(double(ftp()) * 0.8 / 5.0) * 5.0);
}

QList<config::TrainingZoneRange> FullUserProfile::trainingZones() const
{
    return config::trainingZoneRanges(ftp());
}

} // namespace velorin::services
