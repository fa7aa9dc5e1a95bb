/*
 * Checks the debug lines that the start-up log gets for a fixed instant, one data row at a time.
 * The clock is set by hand to the row's UTC time and main pins the time zone, so the local time
 * can be compared as literal text. The zone has to be set before the tests run.
 */
#include "app/startlines.h"

#include "core/buildversion.h"
#include "tests/support/logcapture.h"
#include "tests/support/manualclock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QTest>

#include <ctime>

using velorin::test::LogCapture;
using velorin::test::ManualClock;
namespace utime = velorin::util::time;

class StartLinesTest : public QObject {
    Q_OBJECT

private slots:
    void linesNameVersionSystemAndLocalTime_data();
    void linesNameVersionSystemAndLocalTime();
};

void StartLinesTest::linesNameVersionSystemAndLocalTime_data()
{
    QTest::addColumn<QDateTime>("utc");
    QTest::addColumn<QString>("localLine");
    QTest::newRow("summer, milliseconds kept")
        << QDateTime(QDate(2026, 7, 1), QTime(10, 0, 0, 250), Qt::UTC)
        << "Local time: \"2026-07-01T12:00:00.250\" \"CEST\"";
    // One hour ahead of UTC in winter, 23:30:05.007 becomes 00:30:05.007 and turns day, month and
    // year over; two hours ahead in July, 10:00 becomes 12:00.
    QTest::newRow("winter, past midnight")
        << QDateTime(QDate(2026, 12, 31), QTime(23, 30, 5, 7), Qt::UTC)
        << "Local time: \"2027-01-01T00:30:05.007\" \"CET\"";
}

void StartLinesTest::linesNameVersionSystemAndLocalTime()
{
    QFETCH(QDateTime, utc);
    QFETCH(QString, localLine);

    ManualClock clock(utime::fromDateTime(utc));
    LogCapture log;
    velorin::maingui::logStartLines(clock);
    // The whole list is compared, so a further debug line in this category fails the test too.
    QCOMPARE(log.messages(QtDebugMsg, QStringLiteral("velorinox.gui")),
             (QStringList{QStringLiteral("Starting Velorinox \"%1\"").arg(BuildVersion::current().toString()),
                          QStringLiteral("OS: \"%1\"").arg(QSysInfo::prettyProductName()), localLine}));
}

int main(int argc, char** argv)
{
    // A zone with summer time, whatever the machine runs in.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QCoreApplication app(argc, argv);
    StartLinesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startlines.moc"
