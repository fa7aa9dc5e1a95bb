#pragma once

#include "core/clock.h"
#include "services/googleuserprofile.h"
#include "services/signinflows.h"
#include "services/userloginresult.h"
#include "services/userprofile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>

class VelorinSettings;

namespace velorin::network {
class UserReply;
class VelorinApiClient;
}

namespace velorin::services {

class ProfileSettings;

// The one keeper of the rider's account: signs the rider in at the web service with a
// saved profile's e-mail and subject (or those of a fresh Google or Apple identity),
// keeps the login token fresh, answers a rejected token with a new sign-in, signs out,
// and tells the program who rides through userLoginCompleted.
class VelorinAccountHandler : public QObject {
    Q_OBJECT
public:
    // How often the token's expiry is looked at, and how close to it a refresh starts.
    static constexpr std::chrono::milliseconds tokenCheckInterval{60000};
    static constexpr std::chrono::seconds refreshWindow{600};
    // The sign-in page gives up after this long; a Google or Apple sign-in that has not
    // reported by then is ended, so the next press of the button starts a new one.
    static constexpr std::chrono::milliseconds signInWait{180000};

    static constexpr char requestFailedText[] = "Unable to get user profile from API";
    static constexpr char appleMissingEmailText[] =
        "Apple did not share your email. In iOS Settings open your name -> Sign in with Apple -> Velorinox, "
        "stop using Apple ID, then sign in again and choose Share My Email -- or use the Google sign-in button.";

    VelorinAccountHandler(network::VelorinApiClient& apiClient, ProfileSettings& profileSettings,
                          VelorinSettings& settings, SignInHandlerFactory signInHandlers, QObject* parent = nullptr,
                          const util::time::Clock& clock = util::time::currentClock());

    const FullUserProfile& userProfile() const { return m_currentUserProfile; }
    bool isLoggedIn() const { return m_currentUserProfile.isLoggedIn(); }
    QList<SavedUserProfile> savedUserProfiles() const;

signals:
    void userAntProfileChanged(const velorin::services::FullUserProfile& userProfile);
    void userLoginCompleted(const velorin::services::FullUserProfile& userProfile);
    // The rider signed out, or the profile was emptied: the next sign-in is a new one even for them.
    void userLoggedOut();
    void accountUnknown(const velorin::services::SavedUserProfile& userProfile);
    void accountDisabled(const velorin::services::SavedUserProfile& userProfile);
    void loginFromBadIpAddress(const velorin::services::SavedUserProfile& userProfile);
    void error(const QString& errorString);
    void googleSignInOAuthSucceeded(const velorin::services::GoogleUserProfile& googleUserProfile);
    void googleSignInError(const QString& reason);
    // The Google sign-in could not open the rider's browser; it waits for the address to be
    // opened by hand.
    void googleSignInBrowserOpenFailed(const QUrl& address);
    void appleSignInError(const QString& reason);

public slots:
    // The caller owns the result.
    velorin::services::UserLoginResult* login(const velorin::services::SavedUserProfile& targetUserProfile);
    velorin::services::UserLoginResult* loginForCurrentProfile();
    velorin::services::UserLoginResult* verifyGoogleUserProfile(
        const velorin::services::GoogleUserProfile& googleUserProfile);
    velorin::services::UserLoginResult* verifyUserProfile(const QString& email, const QString& subject);
    void signInWithGoogle();
    void signInWithApple();
    // Forgets the rider's saved profile; nothing goes to the service, and only userLoggedOut is announced.
    void logout();
    // Empties the current profile; the saved profiles stay.
    velorin::services::FullUserProfile resetUserProfile();
    // Each keeps the profile as the current one and stores its saved part; false when the
    // store did not take it all (see ProfileSettings::saveUserProfile).
    bool replaceUserProfile(const velorin::services::FullUserProfile& userProfile);
    void replaceApiUserProfile(const velorin::services::ApiUserProfile& apiUserProfile);
    bool replaceSavedUserProfile(const velorin::services::SavedUserProfile& savedUserProfile);
    void notifyUserProfileAntChange();

private:
    // What a sign-in in flight was for: the generation of sign-ins and sign-outs it was
    // started in and whether it only refreshes the token of the rider then signed in.
    struct SignInRequest {
        SavedUserProfile target;
        quint64 generation = 0;
        bool refresh = false;
    };

    UserLoginResult* startSignIn(const SavedUserProfile& targetUserProfile, bool refresh);
    // Whether the answer belongs to a rider no longer wanted: another sign-in or a sign-out
    // came after it, or the refresh's rider is no longer the current one.
    bool isStale(const SignInRequest& request) const;
    void endStale(const QPointer<UserLoginResult>& result);
    void onUserReplyFinished(const SignInRequest& request, network::UserReply* reply,
                             const QPointer<UserLoginResult>& result);
    void onUserReplyAbandoned(const SignInRequest& request, network::UserReply* reply,
                              const QPointer<UserLoginResult>& result);
    void failLogin(const QPointer<UserLoginResult>& result);
    void checkTokenExpiry();
    void onUnauthorized();
    void refreshLogin();
    void onAppleSignedIn(const QString& email, const QString& subject, const QString& fullName);
    // Keeps the flow as the running sign-in of its kind until it reports or the
    // sign-in page would have given up on it.
    void watchSignIn(QPointer<QObject>& running, QObject* flow, const char* kind);
    void failSignIn(QPointer<QObject>& running, const char* kind,
                    void (VelorinAccountHandler::*reported)(const QString&), const QString& reason);
    // Ends the wait for a sign-in flow: it is deleted and reports nothing further.
    void forgetSignIn(QPointer<QObject>& flow);
    SavedUserProfile findSavedProfile(const QString& email, const QString& subject) const;
    void adoptDownloadRegion(const ApiUserProfile& apiUserProfile);

    network::VelorinApiClient& m_apiClient;
    ProfileSettings& m_profileSettings;
    VelorinSettings& m_settings;
    SignInHandlerFactory m_signInHandlers;
    const util::time::Clock& m_clock;
    FullUserProfile m_currentUserProfile;
    util::time::Timer* m_tokenCheckTimer = nullptr;
    bool m_tokenRefreshInProgress = false;
    // Counted up at every sign-in of a rider and every sign-out.
    quint64 m_signInGeneration = 0;
    QPointer<QObject> m_googleSignInHandler;
    QPointer<QObject> m_appleSignInHandler;
};

} // namespace velorin::services
