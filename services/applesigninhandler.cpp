#include "services/applesigninhandler.h"

#include "core/logging.h"

namespace velorin::services {

AppleSignInHandler::AppleSignInHandler(QObject* parent)
    : AppleSignInFlow(parent)
{
}

void AppleSignInHandler::performSignIn()
{
    qCWarning(lcNetwork) << "AppleSignInHandler::performSignIn called on a non-iOS platform";
    emit error(QString::fromLatin1(unavailableReason));
}

} // namespace velorin::services

#include "moc_applesigninhandler.cpp"
