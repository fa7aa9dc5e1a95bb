// The ID token of a Google sign-in comes from outside: its payload is decoded, its claims
// checked and read. The first byte picks how the rest is used: as the whole token, or as
// the payload's bytes, encoded into a token here so that mutations reach the JSON reader.
#include "services/googleidtoken.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

using namespace velorin::services;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    QString token;
    if (data[0] % 2 == 0)
        token = QString::fromUtf8(rest);
    else
        token = QStringLiteral("e30.")
            + QString::fromLatin1(rest.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals))
            + QStringLiteral(".c2ln");
    const std::optional<QJsonObject> claims = idtoken::decodePayload(token);
    if (!claims)
        return 0;
    idtoken::rejectionReason(*claims, QStringLiteral("client.apps.googleusercontent.com"),
                             velorin::util::time::TimestampType{});
    idtoken::profile(*claims);
    return 0;
}
