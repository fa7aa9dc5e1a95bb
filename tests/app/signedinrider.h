#pragma once

#include "core/velorinsettings.h"
#include "services/credentialstore.h"
#include "services/profilesettings.h"
#include "services/userprofile.h"

#include <QDateTime>
#include <QString>

namespace velorin::test {

// A rider who accepted the terms and signed in on an earlier run: the start-up then opens
// no window of its own and goes straight to the account check. Call it inside a
// TempEnvironment, under the program's settings names.
inline void rememberSignedInRider(const QString& email, const QString& subject)
{
    VelorinSettings().setTermsAndConditionsAcceptedDateTime(QDateTime::currentDateTimeUtc());
    services::CredentialStore credentials(services::CredentialStore::defaultFolder());
    services::ProfileSettings(credentials).saveUserProfile(services::SavedUserProfile(email, subject, {}, {}, {}));
}

} // namespace velorin::test
