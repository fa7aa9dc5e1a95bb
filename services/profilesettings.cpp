#include "services/profilesettings.h"

#include "core/appidentity.h"
#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/usersimulationsettings.h"
#include "services/credentialstore.h"

#include <QImage>

#include <array>

namespace velorin::services {

namespace {

using config::ProfileField;

const QString profilesGroup = QString::fromLatin1(config::userProfilesGroup);
const QString currentKey = QString::fromLatin1(config::currentUserProfileKey);
const QString legacyGroup = QString::fromLatin1(config::legacyUserProfileGroup);

constexpr std::array credentialFields{ProfileField::StravaRefreshToken, ProfileField::TrainingPeaksRefreshToken,
                                      ProfileField::IntervalsIcuApiKey};

QString keyOf(ProfileField field)
{
    return config::profileFieldKey(field);
}

// Keeps a QSettings inside a group for one scope and leaves it where it was.
class GroupScope {
public:
    GroupScope(QSettings& settings, const QStringList& groups)
        : m_settings(settings)
        , m_depth(int(groups.size()))
    {
        for (const QString& group : groups)
            m_settings.beginGroup(group);
    }
    ~GroupScope()
    {
        for (int i = 0; i < m_depth; ++i)
            m_settings.endGroup();
    }
    GroupScope(const GroupScope&) = delete;
    GroupScope& operator=(const GroupScope&) = delete;

private:
    QSettings& m_settings;
    int m_depth;
};

} // namespace

ProfileSettings::ProfileSettings(CredentialStore& credentials, QObject* parent)
    : QObject(parent)
    , m_credentials(credentials)
{
    initialize();
}

QString ProfileSettings::profileKeyName(int position)
{
    if (position < int(ProfileField::Email) || position > int(ProfileField::IntervalsIcuApiKey))
        return {};
    return config::profileFieldKey(position);
}

QList<SavedUserProfile> ProfileSettings::savedUserProfiles()
{
    QStringList names;
    {
        GroupScope scope(m_settings, {profilesGroup});
        names = m_settings.childGroups();
    }
    QList<SavedUserProfile> profiles;
    profiles.reserve(names.size());
    for (const QString& name : names)
        profiles.append(readUserProfile(name));
    return profiles;
}

SavedUserProfile ProfileSettings::currentUserProfile()
{
    return readUserProfile(m_settings.value(profilesGroup + QLatin1Char('/') + currentKey).toString());
}

bool ProfileSettings::hasCurrentUserProfile() const
{
    GroupScope scope(m_settings, {profilesGroup});
    if (!m_settings.contains(currentKey))
        return false;
    const QString current = m_settings.value(currentKey).toString();
    if (current.isEmpty())
        return false;
    GroupScope profile(m_settings, {current});
    return !m_settings.value(keyOf(ProfileField::Subject)).toString().isEmpty();
}

SavedUserProfile ProfileSettings::readUserProfile(const QString& groupName)
{
    // An empty name would read the keys of "userProfiles" itself.
    if (groupName.isEmpty())
        return {};
    GroupScope scope(m_settings, {profilesGroup, groupName});
    const QString email = m_settings.value(keyOf(ProfileField::Email)).toString();
    const QString subject = m_settings.value(keyOf(ProfileField::Subject)).toString();
    const QImage picture = m_settings.value(keyOf(ProfileField::Picture)).value<QImage>();
    const QString strava = readCredential(groupName, keyOf(ProfileField::StravaRefreshToken));
    const QString trainingPeaks = readCredential(groupName, keyOf(ProfileField::TrainingPeaksRefreshToken));
    const QString intervalsIcu = readCredential(groupName, keyOf(ProfileField::IntervalsIcuApiKey));
    return SavedUserProfile(email, subject, strava, picture,
                            config::UserSimulationSettings::loadFromSettings(m_settings))
        .withTrainingPeaksRefreshToken(trainingPeaks)
        .withIntervalsIcuApiKey(intervalsIcu);
}

QString ProfileSettings::readCredential(const QString& email, const QString& keyName)
{
    if (m_settings.contains(keyName)) {
        const QString leftover = m_settings.value(keyName).toString();
        // Only once the credential store holds it may the clear copy go.
        if (leftover.isEmpty() || m_credentials.write(email, keyName, leftover)) {
            m_settings.remove(keyName);
            qCDebug(lcConfig).noquote() << "ProfileSettings: moved" << keyName << "of" << util::maskEmailAddress(email)
                                        << "out of the settings file";
        }
        if (!leftover.isEmpty()) {
            m_heldCredentials.insert(email + QLatin1Char('/') + keyName);
            return leftover;
        }
    }
    const std::optional<QString> stored = m_credentials.read(email, keyName);
    const QString entry = email + QLatin1Char('/') + keyName;
    if (!stored || stored->isEmpty())
        m_heldCredentials.remove(entry);
    else
        m_heldCredentials.insert(entry);
    if (!stored) {
        qCWarning(lcConfig).noquote() << "ProfileSettings: unable to read" << keyName << "of"
                                      << util::maskEmailAddress(email);
        return {};
    }
    return *stored;
}

bool ProfileSettings::storeCredential(const QString& email, const QString& keyName, const QString& value)
{
    const QString entry = email + QLatin1Char('/') + keyName;
    // An empty value removes the entry, but only one this run knew the value of: a keyring
    // that did not answer at the read gives an empty value too, and the rider's link to the
    // service must not go because of it.
    if (value.isEmpty() && !m_heldCredentials.contains(entry))
        return true;
    if (m_credentials.write(email, keyName, value)) {
        m_settings.remove(keyName);
        if (value.isEmpty())
            m_heldCredentials.remove(entry);
        else
            m_heldCredentials.insert(entry);
        return true;
    }
    qCWarning(lcConfig).noquote() << "ProfileSettings: unable to" << (value.isEmpty() ? "remove" : "store")
                                  << keyName << "of" << util::maskEmailAddress(email);
    return false;
}

bool ProfileSettings::saveUserProfile(const SavedUserProfile& profile)
{
    if (profile.email().isEmpty()) {
        qCWarning(lcConfig) << "ProfileSettings::saveUserProfile: ignoring save for empty-email profile";
        return false;
    }
    GroupScope scope(m_settings, {profilesGroup});
    m_settings.setValue(currentKey, profile.email());
    GroupScope group(m_settings, {profile.email()});
    m_settings.setValue(keyOf(ProfileField::Email), profile.email());
    m_settings.setValue(keyOf(ProfileField::Subject), profile.subject());
    m_settings.setValue(keyOf(ProfileField::Picture), profile.picture());
    // Every credential is tried, so one refused leaves the others as stored as they can be.
    bool stored = storeCredential(profile.email(), keyOf(ProfileField::StravaRefreshToken),
                                  profile.stravaRefreshToken());
    stored = storeCredential(profile.email(), keyOf(ProfileField::TrainingPeaksRefreshToken),
                             profile.trainingPeaksRefreshToken())
        && stored;
    stored = storeCredential(profile.email(), keyOf(ProfileField::IntervalsIcuApiKey), profile.intervalsIcuApiKey())
        && stored;
    profile.userSimulationSettings().saveToSettings(m_settings);
    // A store object keeps its first error for good; a fresh one's sync writes what is still
    // pending for the file and reports this attempt alone.
    QSettings probe;
    probe.sync();
    if (probe.status() != QSettings::NoError) {
        qCWarning(lcConfig).noquote() << "ProfileSettings: unable to write the profile of"
                                      << util::maskEmailAddress(profile.email()) << "to the settings file";
        return false;
    }
    return stored;
}

void ProfileSettings::removeUserProfile(const SavedUserProfile& profile)
{
    const QString& email = profile.email();
    if (email.isEmpty())
        return;
    {
        GroupScope scope(m_settings, {profilesGroup});
        if (m_settings.value(currentKey).toString() == email)
            m_settings.remove(currentKey);
        m_settings.remove(email);
    }
    for (ProfileField field : credentialFields) {
        if (!m_credentials.remove(email, keyOf(field)))
            qCWarning(lcConfig).noquote() << "ProfileSettings: unable to remove" << keyOf(field) << "of"
                                          << util::maskEmailAddress(email);
    }
    qCDebug(lcConfig) << "ProfileSettings::removeUserProfile: removed profile";
}

void ProfileSettings::initialize()
{
    const QStringList topGroups = m_settings.childGroups();
    if (topGroups.contains(legacyGroup) && !topGroups.contains(profilesGroup))
        migrateLegacyProfile();

    GroupScope scope(m_settings, {profilesGroup});
    if (!m_settings.childGroups().contains(QString()))
        return;
    // Left by an older version that saved a profile before the rider's e-mail was known.
    // The settings store cannot address a group without a name (removing "" would wipe
    // every profile), so the others are set aside and written back.
    QList<std::pair<QString, QVariant>> kept;
    for (const QString& key : m_settings.allKeys()) {
        if (!key.startsWith(QLatin1Char('/')))
            kept.append({key, m_settings.value(key)});
    }
    m_settings.remove(QString());
    for (const auto& [key, value] : kept)
        m_settings.setValue(key, value);
    qCDebug(lcConfig) << "ProfileSettings::initialize: removed stale empty-email profile group";
}

void ProfileSettings::migrateLegacyProfile()
{
    qCDebug(lcConfig) << "Migrating profile settings";
    const QString email = m_settings.value(legacyGroup + QLatin1Char('/') + keyOf(ProfileField::Email)).toString();
    if (email.isEmpty()) {
        // A profile group is named by its e-mail: without one there is nobody to carry over,
        // and the rider signs in anew.
        qCWarning(lcConfig) << "ProfileSettings: the legacy profile has no e-mail; nothing migrated";
        return;
    }
    m_settings.setValue(profilesGroup + QLatin1Char('/') + currentKey, email);

    QStringList keys;
    {
        GroupScope scope(m_settings, {legacyGroup});
        keys = m_settings.allKeys();
    }
    const QString target = profilesGroup + QLatin1Char('/') + email + QLatin1Char('/');
    for (const QString& key : keys) {
        const QString legacyKey = legacyGroup + QLatin1Char('/') + key;
        const QVariant value = m_settings.value(legacyKey);
        const bool isCredential = std::any_of(credentialFields.begin(), credentialFields.end(),
                                              [&key](ProfileField field) { return keyOf(field) == key; });
        if (!isCredential) {
            m_settings.setValue(target + key, value);
            continue;
        }
        // The legacy group is otherwise left as it was; only the secrets leave it, and
        // only once the credential store holds them.
        const QString secret = value.toString();
        if (secret.isEmpty() || m_credentials.write(email, key, secret))
            m_settings.remove(legacyKey);
        else
            qCWarning(lcConfig).noquote() << "ProfileSettings: unable to move" << key << "of"
                                          << util::maskEmailAddress(email) << "into the credential store";
    }

    const config::UserSimulationSettings riderSettings = config::UserSimulationSettings::loadFromSettings(m_settings);
    GroupScope scope(m_settings, {profilesGroup, email});
    riderSettings.saveToSettings(m_settings);
}

} // namespace velorin::services

#include "moc_profilesettings.cpp"
