#pragma once

#include "core/clock.h"
#include "services/googleuserprofile.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace velorin::services {

// The readable part of the ID token Google hands back with a sign-in (a JSON Web
// Token). Only its claims are read; the signature is not checked, because the token
// comes straight from Google's token endpoint over TLS, not through the browser.
namespace idtoken {

// How far the rider's clock may run ahead of Google's before a fresh token counts
// as expired.
inline constexpr qint64 allowedClockSkewSeconds = 300;

// The payload's claims; an empty object when the payload is no JSON object. Nothing
// when the token has no payload part at all (no ".").
std::optional<QJsonObject> decodePayload(const QString& token);

// Why the claims cannot stand for a sign-in of this application (issuer, audience,
// expiry, an unverified e-mail address), or an empty text when they can.
QString rejectionReason(const QJsonObject& claims, const QString& clientId, util::time::TimestampType now);

// E-mail, subject and picture address; a missing claim gives an empty member.
GoogleUserProfile profile(const QJsonObject& claims);

} // namespace idtoken

} // namespace velorin::services
