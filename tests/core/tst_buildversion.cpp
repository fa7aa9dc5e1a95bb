/*
 * Checks how BuildVersion turns dotted text into four numbers and prints them again, and how the
 * build date and time become one moment in UTC. The parsing tests are table driven: a _data
 * function fills the rows and its namesake runs once per row. The time zone test changes the TZ
 * variable of the whole process, so it has to put it back before it can fail. The last test covers
 * the keys of the profile fields and which of them count as credentials.
 */
#include "core/appidentity.h"
#include "core/buildversion.h"

#include <QTest>

#include <ctime>

namespace config = velorin::config;

class BuildVersionTest : public QObject {
    Q_OBJECT

private slots:
    void parsesVersionText_data();
    void parsesVersionText();
    void runningVersion();
    void buildDate_data();
    void buildDate();
    void buildMomentKeepsAcrossTimeZones();
    void profileFieldKeys();
};

void BuildVersionTest::parsesVersionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("printed");
    QTest::newRow("release") << "8.0.1.300" << QList<int>{8, 0, 1, 300} << "8.0.1.300";
    QTest::newRow("two numbers") << "1.2" << QList<int>{1, 2, 0, 0} << "1.2.0.0";
    QTest::newRow("empty") << "" << QList<int>{0, 0, 0, 0} << "0.0.0.0";
    // An empty part keeps its place as 0, so 3 and 4 stay third and fourth instead of moving left.
    QTest::newRow("empty part") << "1..3.4" << QList<int>{1, 0, 3, 4} << "1.0.3.4";
    QTest::newRow("fifth part ignored") << "1.2.3.4.5" << QList<int>{1, 2, 3, 4} << "1.2.3.4";
    QTest::newRow("words are zero") << "x.2.beta.4" << QList<int>{0, 2, 0, 4} << "0.2.0.4";
    QTest::newRow("no leading zeros") << "08.00.01.0300" << QList<int>{8, 0, 1, 300} << "8.0.1.300";
}

void BuildVersionTest::parsesVersionText()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, printed);
    const QDateTime when(QDate(2026, 11, 18), QTime(10, 0), Qt::UTC);
    const BuildVersion version(text, when);
    // The extra parentheses are needed because the preprocessor would take the commas inside the
    // braces as separators of macro arguments.
    QCOMPARE((QList<int>{version.major(), version.minor(), version.patch(), version.build()}), numbers);
    QCOMPARE(version.toString(), printed);
    QCOMPARE(version.buildDateTime(), when);
}

void BuildVersionTest::runningVersion()
{
    QCOMPARE(BuildVersion::current().toString(), QStringLiteral("8.0.1.300"));
    QVERIFY(BuildVersion::current().buildDateTime().isValid());
    QCOMPARE(BuildVersion::current().buildDateTime().timeSpec(), Qt::UTC);
    // Comparing addresses shows that repeated calls return the same object, not equal copies.
    QCOMPARE(&BuildVersion::current(), &BuildVersion::current());
    const BuildVersion none;
    QCOMPARE(none.toString(), QStringLiteral("0.0.0.0"));
    QVERIFY(none.buildDateTime().isNull());
}

void BuildVersionTest::buildDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<QDateTime>("utc");
    // The compiler's __DATE__ pads a one-digit day with a blank, which leaves two blanks in a row
    // after the month.
    QTest::newRow("single-digit day padded with a blank")
        << "Nov  8 2026" << "11:26:05" << 0 << QDateTime(QDate(2026, 11, 8), QTime(11, 26, 5), Qt::UTC);
    // The offset is subtracted: 11:26:05 at +3600 seconds is 10:26:05 UTC, and 00:30 at -3600
    // below is 01:30 UTC.
    QTest::newRow("one hour east of UTC")
        << "Nov 18 2026" << "11:26:05" << 3600 << QDateTime(QDate(2026, 11, 18), QTime(10, 26, 5), Qt::UTC);
    QTest::newRow("shortly after midnight west of UTC")
        << "Jan  1 2027" << "00:30:00" << -3600 << QDateTime(QDate(2027, 1, 1), QTime(1, 30, 0), Qt::UTC);
}

void BuildVersionTest::buildDate()
{
    QFETCH(QString, date);
    QFETCH(QString, time);
    QFETCH(int, offsetSeconds);
    QFETCH(QDateTime, utc);
    const QDateTime parsed = config::parseBuildDateTime(date, time, QTimeZone(offsetSeconds));
    QCOMPARE(parsed, utc);
    QCOMPARE(parsed.timeSpec(), Qt::UTC);
}

void BuildVersionTest::buildMomentKeepsAcrossTimeZones()
{
    // The same program run in Amsterdam and in New York is one build: a moment that moved
    // with the running machine's zone would count as a new version at every zone change.
    const QByteArray zoneBefore = qgetenv("TZ");
    // qgetenv gives an empty array both for an unset and for an empty variable, so this flag
    // decides between setting and unsetting TZ afterwards.
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    const auto buildMomentIn = [](const char* zone) {
        qputenv("TZ", zone);
        tzset();
        return config::buildDateTime();
    };
    const QDateTime amsterdam = buildMomentIn("Europe/Amsterdam");
    const QDateTime newYork = buildMomentIn("America/New_York");
    // Restored before the checks, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave New York's zone to the tests that follow.
    if (hadZone)
        qputenv("TZ", zoneBefore);
    else
        qunsetenv("TZ");
    tzset();
    QVERIFY(amsterdam.isValid());
    QCOMPARE(newYork, amsterdam);
    QCOMPARE(amsterdam.timeSpec(), Qt::UTC);
}

void BuildVersionTest::profileFieldKeys()
{
    QCOMPARE(config::profileFieldKey(0), QStringLiteral("email"));
    QCOMPARE(config::profileFieldKey(config::ProfileField::IntervalsIcuApiKey), QStringLiteral("intervalsIcuApiKey"));
    QCOMPARE(config::profileFieldKey(7), QStringLiteral("bikeWeight"));
    // 7 is the last index with a key; its neighbour 8 and the negative index give empty text.
    QVERIFY(config::profileFieldKey(8).isEmpty());
    QVERIFY(config::profileFieldKey(-1).isEmpty());
    QVERIFY(config::isCredentialField(config::ProfileField::StravaRefreshToken));
    QVERIFY(!config::isCredentialField(config::ProfileField::Email));
}

QTEST_GUILESS_MAIN(BuildVersionTest)
#include "tst_buildversion.moc"
