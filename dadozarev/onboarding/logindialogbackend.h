#pragma once

#include "core/clock.h"
#include "services/googleuserprofile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class QNetworkReply;

namespace velorin::services {
class FullUserProfile;
class SavedUserProfile;
class VelorinAccountHandler;
}

namespace velorin::dadozarev {

// What the sign-in page shows and does: starts a Google or Apple sign-in through the
// account handler, turns its outcome into one status line and two button states,
// fetches the rider's Google picture into the saved profile once the service has
// accepted the sign-in, and tells the window when to close, when to come to the front
// and which account problem occurred.
class LoginDialogBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString statusText READ statusText NOTIFY statusTextChanged)
    Q_PROPERTY(bool signInButtonEnabled READ signInButtonEnabled NOTIFY signInButtonEnabledChanged)
    Q_PROPERTY(bool okButtonEnabled READ okButtonEnabled NOTIFY okButtonEnabledChanged)
    // The consent page's address while the rider's browser could not be opened at it: opened
    // by hand in a browser on this computer, it still completes the sign-in. Empty otherwise.
    Q_PROPERTY(QString signInAddress READ signInAddress NOTIFY signInAddressChanged)
    Q_PROPERTY(bool signInAddressCopied READ signInAddressCopied NOTIFY signInAddressChanged)
public:
    // How long a sign-in started here may take before the page offers another try.
    static constexpr std::chrono::milliseconds signInWait{180000};
    // How long the final text stays before the page closes.
    static constexpr std::chrono::milliseconds closeDelay{1000};

    // The account handler is not owned and outlives the backend.
    explicit LoginDialogBackend(services::VelorinAccountHandler* accountHandler, QObject* parent = nullptr,
                                const util::time::Clock& clock = util::time::currentClock());

    QString statusText() const { return m_statusText; }
    bool signInButtonEnabled() const { return m_signInButtonEnabled; }
    bool okButtonEnabled() const { return m_okButtonEnabled; }
    QString signInAddress() const { return m_signInAddress; }
    bool signInAddressCopied() const { return m_signInAddressCopied; }

    Q_INVOKABLE void signInWithGoogle();
    Q_INVOKABLE void signInWithApple();
    Q_INVOKABLE void requestClose();
    // Puts the sign-in address on the clipboard.
    Q_INVOKABLE void copySignInAddress();

signals:
    void statusTextChanged();
    void signInButtonEnabledChanged();
    void okButtonEnabledChanged();
    void accountDisabled(const QString& email);
    void accountBadIp(const QString& email);
    void accountUnknown(const QString& email);
    void errorAuthenticating(const QString& reason);
    void shouldClose();
    void bringToFront();
    void signInAddressChanged();

private:
    void connectAccountHandler();
    void setStatusText(const QString& text);
    void setSignInButtonEnabled(bool enabled);
    void setOkButtonEnabled(bool enabled);
    void setSignInAddress(const QString& address);
    void onBrowserOpenFailed(const QUrl& address);
    void startSignIn(const QString& statusText);
    void showFailure(const QString& statusText);
    void onGoogleSignInOAuthSucceeded(const services::GoogleUserProfile& googleUserProfile);
    void onLoginCompleted(const services::FullUserProfile& userProfile);
    bool isThisPagesSignIn(const services::FullUserProfile& signedIn) const;
    void fetchProfilePicture(const services::FullUserProfile& signedIn);
    void onProfilePictureReceived(QNetworkReply* reply, const services::GoogleUserProfile& owner);
    void storePicture(const QImage& picture, const services::GoogleUserProfile& owner);
    void finishSignIn();
    void onSignInTimeout();
    void onSignedOut();
    void showUnfinished();

    services::VelorinAccountHandler* m_accountHandler;
    const util::time::Clock& m_clock;
    // The kind of the sign-in last started here: it tells how its completion is known.
    enum class SignInKind { None, Google, Apple };
    SignInKind m_signInKind = SignInKind::None;
    services::GoogleUserProfile m_lastGoogleProfile;
    QString m_statusText;
    util::time::Timer* m_signInTimer = nullptr;
    bool m_signInButtonEnabled = true;
    bool m_okButtonEnabled = false;
    QString m_signInAddress;
    bool m_signInAddressCopied = false;
    // The page's finished sign-in waits for its picture on this transfer.
    QPointer<QNetworkReply> m_pictureReply;
};

} // namespace velorin::dadozarev
