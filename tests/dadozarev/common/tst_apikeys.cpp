/*
 * Checks which map key ApiKeys hands out: the build's own while no setting exists, and the one in
 * the system-wide settings once it is stored there. initTestCase names the application and points
 * system-scope settings at a temporary folder, so the test that stores a key and ApiKeys meet
 * under the same names. The tests share that folder, and none of them removes the stored key.
 */
#include "dadozarev/common/apikeys.h"

#include "core/appidentity.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

using velorin::dadozarev::ApiKeys;
using velorin::test::LogCapture;

namespace {

const QString installedKey = QStringLiteral("Ab3dEf6hIj9kLm2nOp5q");

} // namespace

class ApiKeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs the slots in the order declared, so this one has to stay ahead of the one that
    // stores a key.
    void withoutASettingTheBuildsKey();
    void theInstallationsKeyIsReadAndNeverLogged();

private:
    velorin::test::TempEnvironment m_environment;
};

void ApiKeysTest::initTestCase()
{
    QCoreApplication::setOrganizationName(QString::fromLatin1(velorin::config::organisationName));
    QCoreApplication::setApplicationName(QString::fromLatin1(velorin::config::applicationName));
    // The installation's settings of this test, not the machine's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_environment.filePath(QStringLiteral("system")));
}

void ApiKeysTest::withoutASettingTheBuildsKey()
{
    const ApiKeys keys;
    QCOMPARE(keys.maptilerApiKey(), QString::fromUtf8(velorin::build::mapTileApiKey));
}

void ApiKeysTest::theInstallationsKeyIsReadAndNeverLogged()
{
    LogCapture logs;
    {
        // The block ends this object's life before ApiKeys is created, and its destructor writes
        // pending changes out.
        QSettings installation(QSettings::SystemScope, QCoreApplication::organizationName(),
                               QCoreApplication::applicationName());
        installation.setValue(QLatin1String(ApiKeys::keyKey), installedKey);
    }
    // Every page that declares one reads the same key, as stored.
    const ApiKeys catalogueMap;
    const ApiKeys liveMap;
    QCOMPARE(catalogueMap.maptilerApiKey(), installedKey);
    QCOMPARE(liveMap.property("maptilerApiKey").toString(), installedKey);
    // The rider's own settings do not hold it.
    QSettings rider;
    // A user-scope QSettings also searches the system scope by default; with that left on,
    // contains() would find the key stored above and the check would fail.
    rider.setFallbacksEnabled(false);
    QVERIFY(!rider.contains(QLatin1String(ApiKeys::keyKey)));
    for (const LogCapture::Entry& entry : logs.entries())
        QVERIFY2(!entry.message.contains(installedKey), qPrintable(entry.message));
}

QTEST_GUILESS_MAIN(ApiKeysTest)
#include "tst_apikeys.moc"
