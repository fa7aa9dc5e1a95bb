#include "services/userloginresult.h"

#include "core/logging.h"

namespace velorin::services {

UserLoginResult::UserLoginResult(SavedUserProfile savedUserProfile, QObject* parent)
    : QObject(parent)
    , m_savedUserProfile(std::move(savedUserProfile))
{
}

ApiUserProfile UserLoginResult::apiUserProfile() const
{
    if (m_status != UserLoginStatus::Success)
        qCWarning(lcNetwork) << "Returning API user profile but login was not a success!";
    return m_apiUserProfile;
}

void UserLoginResult::setResult(UserLoginStatus status, const ApiUserProfile& apiUserProfile)
{
    if (m_finished)
        return;
    m_finished = true;
    m_status = status;
    m_apiUserProfile = apiUserProfile;
    emit finished();
}

} // namespace velorin::services

#include "moc_userloginresult.cpp"
