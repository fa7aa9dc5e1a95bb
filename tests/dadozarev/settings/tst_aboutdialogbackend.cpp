/*
 * Checks that the about dialog's backend reports the running build's version, both through its
 * getter and through the constant Qt property of the same name.
 */
#include "dadozarev/settings/aboutdialogbackend.h"

#include "core/buildversion.h"

#include <QMetaProperty>
#include <QTest>

class AboutDialogBackendTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheRunningBuildsVersion();
};

void AboutDialogBackendTest::showsTheRunningBuildsVersion()
{
    const AboutDialogBackend about;
    QCOMPARE(about.appVersion(), BuildVersion::current().toString());
    QCOMPARE(about.appVersion().split(QLatin1Char('.')).size(), 4);
    const QMetaProperty property = about.metaObject()->property(about.metaObject()->indexOfProperty("appVersion"));
    QVERIFY(property.isConstant());
    QCOMPARE(property.read(&about).toString(), BuildVersion::current().toString());
}

QTEST_APPLESS_MAIN(AboutDialogBackendTest)
#include "tst_aboutdialogbackend.moc"
