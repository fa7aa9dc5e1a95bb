/*
 * Checks the logging categories: the name and default thresholds behind each accessor in the
 * table, what reaches the log, what a filter rule changes, and that threads share one category
 * object. init() clears the filter rules before it starts a LogCapture, and cleanup() ends the
 * capture and clears the rules again. Filter rules belong to the whole process, so a rule left by
 * one test would change what the next one captures.
 */
#include "core/logging.h"
#include "tests/support/logcapture.h"

#include <QStringList>
#include <QTest>
#include <QtConcurrent>

#include <optional>

using velorin::test::LogCapture;

namespace {

using Accessor = const QLoggingCategory& (*)();

} // namespace

class LoggingCategoriesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAndThresholds_data();
    void namesAndThresholds();
    void perfDebugStaysOutOfTheLog();
    void filterRuleEnablesPerfDebug();
    void oneObjectFromEveryThread();

private:
    // Every line written since the test began, as "category: message".
    QStringList captured() const;

    std::optional<LogCapture> m_log;
};

QStringList LoggingCategoriesTest::captured() const
{
    QStringList lines;
    for (const LogCapture::Entry& entry : m_log->entries())
        lines.append(QStringLiteral("%1: %2").arg(entry.category, entry.message));
    return lines;
}

void LoggingCategoriesTest::init()
{
    QLoggingCategory::setFilterRules(QString());
    m_log.emplace();
}

void LoggingCategoriesTest::cleanup()
{
    m_log.reset();
    QLoggingCategory::setFilterRules(QString());
}

void LoggingCategoriesTest::namesAndThresholds_data()
{
    QTest::addColumn<void*>("accessor");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("debugOn");
    // The accessor travels as void* because the table's columns need a type known to Qt's
    // meta-type system. namesAndThresholds() casts it back to the same function type before
    // calling it.
    const auto row = [](Accessor accessor, const char* name, bool debugOn) {
        QTest::newRow(name) << reinterpret_cast<void*>(accessor) << QString::fromLatin1(name) << debugOn;
    };
    row(lcAnt, "velorinox.ant", true);
    row(lcBle, "velorinox.ble", true);
    row(lcConfig, "velorinox.config", true);
    row(lcCrypto, "velorinox.crypto", true);
    row(lcDb, "velorinox.db", true);
    row(lcGui, "velorinox.gui", true);
    row(lcImporter, "velorinox.importer", true);
    row(lcNetwork, "velorinox.network", true);
    row(lcNetworkOauth, "velorinox.network.oauth", true);
    row(lcPerf, "velorinox.perf", false);
    row(lcQml, "velorinox.qml", true);
    row(lcRide, "velorinox.ride", true);
    row(lcNetworkUpload, "velorinox.network.upload", true);
    row(lcUtil, "velorinox.util", true);
    row(lcVideo, "velorinox.video", true);
}

void LoggingCategoriesTest::namesAndThresholds()
{
    QFETCH(void*, accessor);
    QFETCH(QString, name);
    QFETCH(bool, debugOn);
    const QLoggingCategory& category = reinterpret_cast<Accessor>(accessor)();
    QCOMPARE(QString::fromLatin1(category.categoryName()), name);
    QCOMPARE(category.isDebugEnabled(), debugOn);
    // One column serves both levels: the perf category is off for debug and info, and still on for
    // warning and critical.
    QCOMPARE(category.isInfoEnabled(), debugOn);
    QVERIFY(category.isWarningEnabled());
    QVERIFY(category.isCriticalEnabled());
}

void LoggingCategoriesTest::perfDebugStaysOutOfTheLog()
{
    qCDebug(lcPerf) << "thumbnail requested";
    qCDebug(lcUtil) << "state built";
    qCWarning(lcPerf) << "slow";
    // The first perf line is missing and the order of the other two is kept.
    QCOMPARE(captured(), (QStringList{QStringLiteral("velorinox.util: state built"),
                                    QStringLiteral("velorinox.perf: slow")}));
}

void LoggingCategoriesTest::filterRuleEnablesPerfDebug()
{
    // The rule is set after init() cleared all rules, and cleanup() takes it away again.
    QLoggingCategory::setFilterRules(QStringLiteral("velorinox.perf.debug=true"));
    qCDebug(lcPerf) << "thumbnail requested";
    QCOMPARE(captured(), QStringList{QStringLiteral("velorinox.perf: thumbnail requested")});
}

void LoggingCategoriesTest::oneObjectFromEveryThread()
{
    // The 16 zeros only set the number of calls. Addresses are compared, not names, since two
    // objects could carry one name.
    const QList<int> runs(16, 0);
    const QList<const QLoggingCategory*> seen = QtConcurrent::blockingMapped(runs, [](int) {
        return &lcVideo();
    });
    for (const QLoggingCategory* category : seen)
        QCOMPARE(category, &lcVideo());
}

QTEST_GUILESS_MAIN(LoggingCategoriesTest)
#include "tst_logging.moc"
