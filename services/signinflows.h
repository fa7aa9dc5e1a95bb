#pragma once

#include "services/googleuserprofile.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

namespace velorin::services {

// One Google sign-in in the rider's browser. It reports exactly one outcome, through
// one of its two signals, and is deleted by its owner after that.
class GoogleSignInFlow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void performAuthorization() = 0;

signals:
    void loggedIn(const velorin::services::GoogleUserProfile& googleUserProfile);
    void error(const QString& reason);
    // The rider's browser could not be opened at the consent page's address; the sign-in goes
    // on waiting for that address to be opened some other way. No outcome yet.
    void browserOpenFailed(const QUrl& address);
};

// One Sign in with Apple. The same contract as the Google flow; the outcome may come
// before performSignIn returns, so connect first.
class AppleSignInFlow : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    virtual void performSignIn() = 0;

signals:
    void loggedIn(const QString& email, const QString& subject, const QString& fullName);
    void error(const QString& reason);
};

// Makes the account handler's sign-in flows, as children of the parent handed in.
struct SignInHandlerFactory {
    std::function<GoogleSignInFlow*(QObject* parent)> google;
    std::function<AppleSignInFlow*(QObject* parent)> apple;
};

} // namespace velorin::services
