#pragma once

#include "services/userprofile.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>

namespace velorin::services {

class CredentialStore;

// The riders who have signed in on this machine, one of them current, kept in the
// settings store under "userProfiles". Their credentials for other services live in the
// credential store, never in the settings file; values an older installation left there
// in the clear move out the first time their profile is read or saved.
class ProfileSettings : public QObject {
    Q_OBJECT
public:
    // Migrates the single-profile layout of older installations on construction.
    explicit ProfileSettings(CredentialStore& credentials, QObject* parent = nullptr);

    // "email", "subject", "picture", "stravaRefreshToken", "trainingPeaksRefreshToken",
    // "intervalsIcuApiKey" by position 0 to 5; empty outside.
    static QString profileKeyName(int position);

    // In the order the settings store lists the groups.
    QList<SavedUserProfile> savedUserProfiles();
    SavedUserProfile currentUserProfile();
    // A current profile is named and has a sign-in subject.
    bool hasCurrentUserProfile() const;
    // Writes the profile and makes it current; a profile without e-mail is refused. False
    // when any part of it did not reach the store (refused, the settings file or a
    // credential not written): what the rider was told is kept may then be gone next start.
    bool saveUserProfile(const SavedUserProfile& profile);
    // Removes the profile with this e-mail, with its credentials; it stops being current.
    void removeUserProfile(const SavedUserProfile& profile);
    // The profile stored under the group of that name in "userProfiles".
    SavedUserProfile readUserProfile(const QString& groupName);

public slots:
    void initialize();

private:
    void migrateLegacyProfile();
    // The credential stored for the profile; a clear-text value left in the open group
    // moves into the credential store on the way.
    QString readCredential(const QString& email, const QString& keyName);
    bool storeCredential(const QString& email, const QString& keyName, const QString& value);

    CredentialStore& m_credentials;
    // The credentials whose value was last read or stored here, as "e-mail/key name".
    QSet<QString> m_heldCredentials;
    // Entering a group to read is no change of the store.
    mutable QSettings m_settings;
};

} // namespace velorin::services
