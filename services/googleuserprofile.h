#pragma once

#include <QMetaType>
#include <QString>
#include <QUrl>

namespace velorin::services {

// The identity a Google sign-in yields: what the web service needs to know the rider
// (e-mail and subject) and where the profile picture lives.
struct GoogleUserProfile {
    QString email;
    QString subject;
    QUrl picture;

    bool hasSubject() const { return !subject.isEmpty(); }

    friend bool operator==(const GoogleUserProfile&, const GoogleUserProfile&) = default;
};

} // namespace velorin::services

Q_DECLARE_METATYPE(velorin::services::GoogleUserProfile)
