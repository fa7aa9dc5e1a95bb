/*
 * Checks that a temporary environment redirects the user's folders and settings for as long as it
 * lives and puts HOME back afterwards, and that a manual clock can stand in for the program's
 * time. Tests of restoring use an inner block, so the environment's destructor has run before the
 * checks that follow it.
 */
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using velorin::test::ManualClock;
using velorin::test::TempEnvironment;
namespace ut = velorin::util::time;

class TempEnvironmentTest : public QObject {
    Q_OBJECT

private slots:
    void redirectsEveryUserFolder();
    void restoresTheEnvironment();
    void settingsLandInTheTemporaryFolder();
    void manualClockMovesOnlyWhenTold();
};

void TempEnvironmentTest::redirectsEveryUserFolder()
{
    TempEnvironment env;
    QVERIFY(env.isValid());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::HomeLocation), env.home());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), env.documents());
    QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), env.desktop());
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).startsWith(env.root()));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).startsWith(env.root()));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).startsWith(env.root()));
    // The locale is pinned to C as well, so number and date formats do not depend on the machine.
    QCOMPARE(QLocale().name(), QLocale::c().name());
}

void TempEnvironmentTest::restoresTheEnvironment()
{
    const QByteArray homeBefore = qgetenv("HOME");
    QString root;
    {
        TempEnvironment env;
        // The path is copied out because it is needed after the environment is gone, to see that
        // the folder went with it.
        root = env.root();
        QCOMPARE(qgetenv("HOME"), env.home().toLocal8Bit());
    }
    QCOMPARE(qgetenv("HOME"), homeBefore);
    QVERIFY(!QFile::exists(root));
}

void TempEnvironmentTest::settingsLandInTheTemporaryFolder()
{
    QString file;
    {
        TempEnvironment env;
        // Declared after the environment and so destroyed before it, while the folder it writes to
        // still exists.
        QSettings settings;
        settings.setValue("probe", 1);
        settings.sync();
        file = settings.fileName();
        QVERIFY2(file.startsWith(env.configHome()), qPrintable(file));
        QVERIFY(QFile::exists(file));
    }
    // A second environment must start empty: the value stored under the first may not show up
    // here.
    TempEnvironment second;
    QSettings fresh;
    QVERIFY(!fresh.contains("probe"));
}

void TempEnvironmentTest::manualClockMovesOnlyWhenTold()
{
    ManualClock clock;
    const ut::ClockOverride use(clock);
    const auto wall = ut::now();
    const auto steady = ut::steadyNow();
    QCOMPARE(ut::now(), wall);
    clock.advance(std::chrono::seconds(60));
    QCOMPARE(ut::now() - wall, ut::DurationType(std::chrono::seconds(60)));
    QCOMPARE(ut::steadyNow() - steady, ut::DurationType(std::chrono::seconds(60)));
    // Setting the wall clock back by 60 s leaves the steady clock at its 60 s, so measured
    // durations do not run backwards.
    clock.setNow(wall);
    QCOMPARE(ut::now(), wall);
    QCOMPARE(ut::steadyNow() - steady, ut::DurationType(std::chrono::seconds(60)));
}

QTEST_GUILESS_MAIN(TempEnvironmentTest)
#include "tst_tempenvironment.moc"
