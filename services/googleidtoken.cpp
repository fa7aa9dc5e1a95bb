#include "services/googleidtoken.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QStringList>

namespace velorin::services::idtoken {

namespace {

bool issuedByGoogle(const QJsonValue& issuer)
{
    const QString text = issuer.toString();
    return text == QLatin1String("https://accounts.google.com") || text == QLatin1String("accounts.google.com");
}

bool meantFor(const QJsonValue& audience, const QString& clientId)
{
    if (clientId.isEmpty())
        return false;
    if (audience.isArray())
        return audience.toArray().contains(QJsonValue(clientId));
    return audience.toString() == clientId;
}

bool explicitlyFalse(const QJsonValue& value)
{
    return (value.isBool() && !value.toBool()) || (value.isString() && value.toString() == QLatin1String("false"));
}

} // namespace

std::optional<QJsonObject> decodePayload(const QString& token)
{
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return std::nullopt;
    // Google leaves the padding off; stray characters are skipped rather than failing.
    const QByteArray json = QByteArray::fromBase64(parts.at(1).toLatin1(), QByteArray::Base64UrlEncoding);
    return QJsonDocument::fromJson(json).object();
}

QString rejectionReason(const QJsonObject& claims, const QString& clientId, util::time::TimestampType now)
{
    if (!issuedByGoogle(claims.value(QLatin1String("iss"))))
        return QStringLiteral("The id_token was not issued by Google");
    if (!meantFor(claims.value(QLatin1String("aud")), clientId))
        return QStringLiteral("The id_token from Google was issued for another application");
    const QJsonValue expiry = claims.value(QLatin1String("exp"));
    if (!expiry.isDouble())
        return QStringLiteral("The id_token from Google has no expiry");
    const qint64 nowSeconds = util::time::toDateTime(now).toSecsSinceEpoch();
    if (double(nowSeconds) > expiry.toDouble() + double(allowedClockSkewSeconds))
        return QStringLiteral("The id_token from Google has expired");
    if (explicitlyFalse(claims.value(QLatin1String("email_verified"))))
        return QStringLiteral("Google has not verified the e-mail address of this account");
    return {};
}

GoogleUserProfile profile(const QJsonObject& claims)
{
    return {claims.value(QLatin1String("email")).toString(), claims.value(QLatin1String("sub")).toString(),
            QUrl(claims.value(QLatin1String("picture")).toString(), QUrl::TolerantMode)};
}

} // namespace velorin::services::idtoken
