#pragma once

#include "core/networkreply.h"
#include "services/userprofile.h"

namespace velorin::network {

// The sign-in answer: the account's user object, read into a profile.
class UserReply : public NetworkReply {
    Q_OBJECT
public:
    explicit UserReply(QNetworkReply* reply);

    // The empty profile until a successful answer named an account.
    const services::ApiUserProfile& apiUserProfile() const { return m_profile; }

    // The first element of the answer's "user" array; the empty profile when there is none.
    static services::ApiUserProfile parse(const QByteArray& body);

protected:
    void handleSuccess() override;

private:
    services::ApiUserProfile m_profile;
};

} // namespace velorin::network
