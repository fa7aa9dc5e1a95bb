#pragma once

#include <QByteArray>
#include <QString>

// Login tokens of the service's form (header, claims, signature, each base64url without
// padding) for the tests of the account: the client reads the claims, never checks the
// signature.
namespace velorin::test {

inline QString base64Url(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// A token whose claims segment holds these bytes.
inline QString loginTokenWithClaims(const QByteArray& claims)
{
    return base64Url(R"({"alg":"HS256","typ":"JWT"})") + QLatin1Char('.') + base64Url(claims) + QLatin1Char('.')
        + base64Url("signature");
}

} // namespace velorin::test
