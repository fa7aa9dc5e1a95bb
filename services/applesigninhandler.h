#pragma once

#include "services/signinflows.h"

namespace velorin::services {

// Sign in with Apple is offered on Apple's mobile platform only: on the desktop every
// sign-in ends at once with an error that says so.
class AppleSignInHandler : public AppleSignInFlow {
    Q_OBJECT
public:
    explicit AppleSignInHandler(QObject* parent = nullptr);

    static constexpr char unavailableReason[] = "Sign in with Apple is only available on iOS.";

public slots:
    void performSignIn() override;
};

} // namespace velorin::services
