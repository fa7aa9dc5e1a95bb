#pragma once

#include "dadozarev/common/backendservices.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velorin::network {
class NetworkReply;
}
namespace velorin::services {
class UserLoginResult;
}

namespace velorin::dadozarev {

// The Account pane and the rider's name and picture in the rail: who is signed in, the
// accounts saved on this computer and the switch between them, sign-in and sign-out, and
// whether the rider's activities are shared at the web service. Every value is read from
// the account handler when asked; the pane keeps only what is under way.
class AccountPaneBackend : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isLoggedIn READ isLoggedIn NOTIFY profileChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY profileChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY profileChanged)
    Q_PROPERTY(QString userPictureDataUrl READ userPictureDataUrl NOTIFY profileChanged)
    Q_PROPERTY(QString signInButtonText READ signInButtonText NOTIFY profileChanged)
    Q_PROPERTY(bool signOutVisible READ signOutVisible NOTIFY profileChanged)
    Q_PROPERTY(QVariantList availableProfiles READ availableProfiles NOTIFY profilesChanged)
    Q_PROPERTY(int currentProfileIndex READ indexOfCurrentProfile NOTIFY profileChanged)
    Q_PROPERTY(bool profilePickerEnabled READ profilePickerEnabled NOTIFY profilesChanged)
    Q_PROPERTY(bool activitySharingEnabled READ activitySharingEnabled NOTIFY activitySharingChanged)
    Q_PROPERTY(bool userSwitchInProgress READ userSwitchInProgress NOTIFY userSwitchInProgressChanged)
public:
    // Reaches the account handler and the web-API client of the record.
    explicit AccountPaneBackend(const BackendServices& services, QObject* parent = nullptr);
    ~AccountPaneBackend() override;

    bool isLoggedIn() const;
    QString userEmail() const;
    QString userName() const;
    // "data:image/png;base64,..." of the rider's picture; empty without one.
    QString userPictureDataUrl() const;
    QString signInButtonText() const;
    bool signOutVisible() const { return isLoggedIn(); }
    // {"email"} per saved account, in the handler's order.
    QVariantList availableProfiles() const;
    // The first saved account with exactly the signed-in e-mail; -1 when none.
    int indexOfCurrentProfile() const;
    bool profilePickerEnabled() const;
    // The flag the service last confirmed, signed in or not.
    bool activitySharingEnabled() const;
    bool userSwitchInProgress() const { return m_userSwitchInProgress; }

    Q_INVOKABLE void requestSignIn();
    Q_INVOKABLE void requestSignOut();
    // Signs in the saved account at that index; nothing for the signed-in one or an index
    // outside the list.
    Q_INVOKABLE void selectProfile(int index);
    // One request at a time: a choice made while one runs is sent when it ends, if it
    // still differs from what the service then holds.
    Q_INVOKABLE void setActivitySharing(bool enabled);

public slots:
    void notifyAfterLoginDialog();
    void refreshAll();
    void confirmSignOut();

signals:
    void profileChanged();
    void profilesChanged();
    void activitySharingChanged();
    void userSwitchInProgressChanged();
    void signInDialogRequested();
    void signOutConfirmRequested(const QString& email);
    void userSwitchFailed();

private:
    void setUserSwitchInProgress(bool inProgress);
    // False when there was nothing to send.
    bool sendActivitySharing(bool enabled);
    void onActivitySharingSaved(network::NetworkReply* reply, bool enabled);

    BackendServices m_services;
    bool m_userSwitchInProgress = false;
    // Both are this pane's to delete; a pane that goes first takes them along.
    QPointer<network::NetworkReply> m_sharingReply;
    QPointer<services::UserLoginResult> m_switchLogin;
    // The account the request in flight was made for.
    int m_sharingAccountId = 0;
    // The rider's latest choice while a request runs, and the account it was made on.
    std::optional<bool> m_pendingSharing;
    int m_pendingAccountId = 0;
};

} // namespace velorin::dadozarev
