#pragma once

#include "services/userprofile.h"

#include <QObject>

namespace velorin::dadozarev {

// The signed-in rider as the ride scene's pages read it, fixed for the ride: a copy of the
// profile taken when the ride view is built.
class UserWrapper : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ftp READ ftp CONSTANT)

public:
    // A profile of nobody: the pages' own placeholder elements.
    explicit UserWrapper(QObject* parent = nullptr);
    UserWrapper(const services::FullUserProfile& profile, QObject* parent);

    // Watts: the rider's own FTP when switched on, else the account's.
    int ftp() const { return m_profile.ftp(); }

private:
    services::FullUserProfile m_profile;
};

} // namespace velorin::dadozarev
