#include "services/userreply.h"

#include "core/webendpoints.h"
#include "services/replybody.h"

namespace velorin::network {

UserReply::UserReply(QNetworkReply* reply)
    : NetworkReply(reply)
{
}

services::ApiUserProfile UserReply::parse(const QByteArray& body)
{
    const std::optional<QJsonObject> object = replybody::topLevelObject(body);
    if (!object)
        return {};
    const QJsonArray users = object->value(QLatin1String(accountkey::user)).toArray();
    if (users.isEmpty())
        return {};
    return services::ApiUserProfile::fromJson(users.first().toObject());
}

void UserReply::handleSuccess()
{
    m_profile = parse(replybody::readAll(*this));
}

} // namespace velorin::network

#include "moc_userreply.cpp"
