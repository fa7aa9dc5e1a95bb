#pragma once

#include "services/userprofile.h"

#include <QObject>

namespace velorin::services {

// The outcome numbers of a sign-in; the start-up sequence switches on them.
enum class UserLoginStatus : int {
    Success = 0,
    AccountDisabled = 2,
    LoginFromBadIpAddress = 3,
    AccountUnknown = 4,
    RequestFailed = 5,
};

// The outcome of one sign-in at the web service; reports once through finished. The
// caller that received it owns it.
class UserLoginResult : public QObject {
    Q_OBJECT
public:
    explicit UserLoginResult(SavedUserProfile savedUserProfile, QObject* parent = nullptr);

    // AccountUnknown until the answer is in.
    int status() const { return int(m_status); }
    // The profile whose e-mail and subject were sent.
    const SavedUserProfile& savedUserProfile() const { return m_savedUserProfile; }
    // The profile received; warns when the sign-in did not succeed.
    ApiUserProfile apiUserProfile() const;
    FullUserProfile fullUserProfile() const { return FullUserProfile(m_apiUserProfile, m_savedUserProfile); }
    bool isSuccess() const { return m_status == UserLoginStatus::Success; }
    bool isLoggedIn() const { return status() < int(UserLoginStatus::AccountDisabled); }
    bool isFinished() const { return m_finished; }

    // Records the outcome and emits finished; a second outcome is ignored.
    void setResult(UserLoginStatus status, const ApiUserProfile& apiUserProfile);

signals:
    void finished();

private:
    UserLoginStatus m_status = UserLoginStatus::AccountUnknown;
    SavedUserProfile m_savedUserProfile;
    ApiUserProfile m_apiUserProfile;
    bool m_finished = false;
};

} // namespace velorin::services
