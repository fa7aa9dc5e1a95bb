#include "app/logfile.h"
#include "app/runend.h"

#include "core/appidentity.h"
#include "tests/app/runlog.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QTest>

using velorin::test::TempEnvironment;
namespace maingui = velorin::maingui;

class RunEndTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { maingui::detail::resetLogging(); }

    void connectionLeavesBeforeTheLogCloses();
};

// A handle still alive at the end (a service that leaked one) makes the framework
// complain when the connection goes: the complaint must still reach the log, and the
// log must end with its closing line.
void RunEndTest::connectionLeavesBeforeTheLogCloses()
{
    TempEnvironment environment;
    const QString name = QString::fromLatin1(velorin::config::databaseConnectionName);
    maingui::setUpLogging();
    {
        QSqlDatabase leaked = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        leaked.setDatabaseName(environment.filePath(QStringLiteral("velorinox.db")));
        QVERIFY(leaked.open());
        QVERIFY(QSqlDatabase::contains(name));

        maingui::finishRun();
        QVERIFY(!QSqlDatabase::contains(name));
    }

    const QStringList lines = velorin::test::logLines(environment);
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.last(), QStringLiteral("Closing log."));
    QVERIFY2(lines.at(lines.size() - 2).contains(QStringLiteral("connection '%1' is still in use").arg(name)),
             qPrintable(lines.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(RunEndTest)
#include "tst_runend.moc"
