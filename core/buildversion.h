#pragma once

#include <QDateTime>
#include <QString>

// The program's own version: four numbers and the moment of the build.
class BuildVersion {
public:
    BuildVersion() = default;
    // Reads up to four dot-separated numbers; a missing or unreadable one is 0.
    BuildVersion(const QString& versionText, const QDateTime& buildDateTime);

    // The running program's version, fixed before the program's entry runs.
    static const BuildVersion& current();

    QString toString() const;

    int major() const { return m_major; }
    int minor() const { return m_minor; }
    int patch() const { return m_patch; }
    int build() const { return m_build; }
    QDateTime buildDateTime() const { return m_buildDateTime; }

    friend bool operator==(const BuildVersion&, const BuildVersion&) = default;

private:
    int m_major = 0;
    int m_minor = 0;
    int m_patch = 0;
    int m_build = 0;
    QDateTime m_buildDateTime;
};
