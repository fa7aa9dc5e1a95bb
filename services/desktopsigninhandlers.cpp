#include "services/desktopsigninhandlers.h"

#include "services/applesigninhandler.h"
#include "services/googleoauthhandler.h"

namespace velorin::services {

SignInHandlerFactory desktopSignInHandlers()
{
    return {[](QObject* parent) -> GoogleSignInFlow* { return new GoogleOAuthHandler(parent); },
            [](QObject* parent) -> AppleSignInFlow* { return new AppleSignInHandler(parent); }};
}

} // namespace velorin::services
