#pragma once

#include "core/ridetables.h"
#include "core/usersimulationsettings.h"
#include "model/readingbounds.h"

#include <QDateTime>
#include <QImage>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <cstdint>

namespace velorin::services {

// The web API's credential and the instant it stops being accepted. Either complete
// (text and expiry) or empty; nothing in between is ever made.
struct LoginToken {
    QString token;
    QDateTime expiresAt;

    bool isEmpty() const { return token.isEmpty(); }

    friend bool operator==(const LoginToken&, const LoginToken&) = default;
};

// Reads the "exp" claim of a JSON Web Token; the signature is the service's business.
// A token without a positive whole "exp" gives the empty token.
LoginToken parseLoginToken(const QString& text);

// The account as the web service describes it in its user object.
class ApiUserProfile {
public:
    ApiUserProfile() = default;
    ApiUserProfile(std::int32_t userId, QString userName, LoginToken loginToken, bool isEnabled,
                   bool isLoginFromBadIpAddress, QDateTime createdDate, std::int32_t region, std::int32_t ftp,
                   std::int32_t accessLevel, bool hasFixedPower, std::int32_t downloadLimit, bool activitySharing);

    // The FTP a rider can have, as the rider's own is entered in the settings; the service's
    // outside it is none (0).
    static constexpr std::int32_t lowestFtp = model::lowestFtp;
    static constexpr std::int32_t highestFtp = model::highestFtp;

    // Parses whatever it gets; a user object without the keys a sign-in needs is
    // reported once and still read, so callers decide by isValid().
    static ApiUserProfile fromJson(const QJsonObject& user);

    std::int32_t userId() const { return m_userId; }
    const QString& userName() const { return m_userName; }
    const LoginToken& loginToken() const { return m_loginToken; }
    bool isEnabled() const { return m_isEnabled; }
    bool isLoginFromBadIpAddress() const { return m_isLoginFromBadIpAddress; }
    const QDateTime& createdDate() const { return m_createdDate; }
    std::int32_t region() const { return m_region; }
    std::int32_t ftp() const { return m_ftp; }
    std::int32_t accessLevel() const { return m_accessLevel; }
    bool hasFixedPower() const { return m_hasFixedPower; }
    std::int32_t downloadLimit() const { return m_downloadLimit; }
    bool activitySharing() const { return m_activitySharing; }

    bool isValid() const { return m_userId > 0; }
    bool fixedPowerAllowed() const { return m_hasFixedPower || m_accessLevel == 0; }
    [[nodiscard]] ApiUserProfile withActivitySharing(bool sharing) const;

    friend bool operator==(const ApiUserProfile&, const ApiUserProfile&) = default;

private:
    std::int32_t m_userId = -1;
    QString m_userName;
    LoginToken m_loginToken;
    bool m_isEnabled = false;
    bool m_isLoginFromBadIpAddress = false;
    QDateTime m_createdDate;
    // Nobody has signed in yet: no region chosen, no account FTP.
    std::int32_t m_region = 0;
    std::int32_t m_ftp = 0;
    std::int32_t m_accessLevel = 999;
    bool m_hasFixedPower = false;
    std::int32_t m_downloadLimit = 0;
    bool m_activitySharing = false;
};

// What this machine keeps of one rider. The three credentials for other services are
// secrets: they belong in the credential store, never in a log line.
class SavedUserProfile {
public:
    SavedUserProfile() = default;
    SavedUserProfile(QString email, QString subject, QString stravaRefreshToken, QImage picture,
                     config::UserSimulationSettings userSimulationSettings);

    const QString& email() const { return m_email; }
    const QString& subject() const { return m_subject; }
    const QString& stravaRefreshToken() const { return m_stravaRefreshToken; }
    const QString& trainingPeaksRefreshToken() const { return m_trainingPeaksRefreshToken; }
    const QString& intervalsIcuApiKey() const { return m_intervalsIcuApiKey; }
    const QImage& picture() const { return m_picture; }
    const config::UserSimulationSettings& userSimulationSettings() const { return m_userSimulationSettings; }

    // E-mail and subject are what a sign-in sends; without both there is nothing to sign in.
    bool isValid() const { return !m_email.isEmpty() && !m_subject.isEmpty(); }
    bool hasStravaRefreshToken() const { return !m_stravaRefreshToken.isEmpty(); }
    bool hasTrainingPeaksRefreshToken() const { return !m_trainingPeaksRefreshToken.isEmpty(); }
    bool hasIntervalsIcuApiKey() const { return !m_intervalsIcuApiKey.isEmpty(); }

    [[nodiscard]] SavedUserProfile withStravaRefreshToken(const QString& token) const;
    [[nodiscard]] SavedUserProfile withoutStravaRefreshToken() const;
    [[nodiscard]] SavedUserProfile withTrainingPeaksRefreshToken(const QString& token) const;
    [[nodiscard]] SavedUserProfile withoutTrainingPeaksRefreshToken() const;
    // An empty key removes the key.
    [[nodiscard]] SavedUserProfile withIntervalsIcuApiKey(const QString& key) const;
    [[nodiscard]] SavedUserProfile withPicture(const QImage& picture) const;
    [[nodiscard]] SavedUserProfile withUserSimulationSettings(const config::UserSimulationSettings& settings) const;

private:
    QString m_email;
    QString m_subject;
    QString m_stravaRefreshToken;
    QString m_trainingPeaksRefreshToken;
    QString m_intervalsIcuApiKey;
    QImage m_picture;
    config::UserSimulationSettings m_userSimulationSettings;
};

// The current rider: the account's part from the service and this machine's part.
class FullUserProfile : public ApiUserProfile {
public:
    FullUserProfile() = default;
    explicit FullUserProfile(SavedUserProfile saved);
    FullUserProfile(ApiUserProfile api, SavedUserProfile saved);

    const SavedUserProfile& savedUserProfile() const { return m_saved; }
    const ApiUserProfile& apiUserProfile() const { return *this; }

    // A profile read from the disk is not signed in until the service has answered.
    bool isLoggedIn() const { return m_saved.isValid() && ApiUserProfile::isValid(); }
    bool hasValidSavedProfile() const { return m_saved.isValid(); }

    // The rider's own FTP when the rider switched it on, else the account's.
    std::int32_t ftp() const;
    std::int32_t defaultTargetPower() const;
    // 80 % of the FTP to the nearest 5 W.
    std::int32_t calculatedDefaultTargetPower() const;
    QList<config::TrainingZoneRange> trainingZones() const;

private:
    SavedUserProfile m_saved;
};

} // namespace velorin::services

Q_DECLARE_METATYPE(velorin::services::LoginToken)
Q_DECLARE_METATYPE(velorin::services::ApiUserProfile)
Q_DECLARE_METATYPE(velorin::services::SavedUserProfile)
Q_DECLARE_METATYPE(velorin::services::FullUserProfile)
