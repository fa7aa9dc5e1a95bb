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
    const QJsonArray users = replybody::array(replybody::topLevelObject(body), accountkey::user);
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
