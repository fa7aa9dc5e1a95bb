#pragma once

#include "services/signinflows.h"

namespace velorin::services {

// The sign-in flows of the desktop program: Google in the rider's browser with the
// build's client registration, and Apple's answer that it is not offered here.
SignInHandlerFactory desktopSignInHandlers();

} // namespace velorin::services
