/*
 * Builds the wrapper around either a default-constructed profile or a copy of the one passed in.
 */
#include "dadozarev/ridescreen/userwrapper.h"

namespace velorin::dadozarev {

UserWrapper::UserWrapper(QObject* parent)
    : QObject(parent)
{
}

UserWrapper::UserWrapper(const services::FullUserProfile& profile, QObject* parent)
    : QObject(parent), m_profile(profile)
{
}

} // namespace velorin::dadozarev

#include "moc_userwrapper.cpp"
