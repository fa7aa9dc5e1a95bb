#include "core/appidentity.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velorin::config {

QString organisationDomain()
{
    return QString::fromUtf8(build::organisationDomain);
}

void nameApplication()
{
    QCoreApplication::setOrganizationDomain(organisationDomain());
    QCoreApplication::setOrganizationName(QString::fromLatin1(organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(applicationName));
}

QDateTime parseBuildDateTime(const QString& compilerDate, const QString& compilerTime,
                             const QTimeZone& buildZone)
{
    const QString date = QString(compilerDate).replace(QRegularExpression(QStringLiteral(" +")),
                                                       QStringLiteral(" "));
    const QDate day = QLocale::c().toDate(date, QStringLiteral("MMM d yyyy"));
    const QTime time = QTime::fromString(compilerTime, QStringLiteral("hh:mm:ss"));
    return QDateTime(day, time, buildZone).toUTC();
}

QDateTime buildDateTime()
{
    // This file is compiled in UTC (core/CMakeLists.txt): the compiler's date and time
    // are the build's moment there, never the running machine's local time.
    return parseBuildDateTime(QStringLiteral(__DATE__), QStringLiteral(__TIME__), QTimeZone::utc());
}

QString profileFieldKey(int field)
{
    static const char* const keys[] = {
        "email",
        "subject",
        "picture",
        "stravaRefreshToken",
        "trainingPeaksRefreshToken",
        "intervalsIcuApiKey",
        "userWeight",
        "bikeWeight",
    };
    if (field < 0 || field >= int(std::size(keys)))
        return {};
    return QString::fromLatin1(keys[field]);
}

bool isCredentialField(ProfileField field)
{
    return field == ProfileField::StravaRefreshToken || field == ProfileField::TrainingPeaksRefreshToken
        || field == ProfileField::IntervalsIcuApiKey;
}

QString documentsFolder()
{
    // Read at every call rather than once: the location follows HOME, and a fresh
    // system may not have the folder yet (its users create it when they write).
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    return documents + QStringLiteral("/Velo-Rin");
}

} // namespace velorin::config
