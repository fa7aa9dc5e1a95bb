/*
 * Checks that the cached route files are deleted when the stored version differs from the running
 * one, and that they survive otherwise. Each test row works on a new environment, database and
 * VersionManager, so no version is recorded at its beginning. Tests that need a known version
 * therefore call clearRideCacheOnVersionChange() once beforehand, which stores it.
 */
#include "core/buildversion.h"
#include "core/databasemanager.h"
#include "core/versionmanager.h"
#include "services/storage/ridecachereset.h"
#include "tests/support/logcapture.h"
#include "tests/support/tempenvironment.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <memory>

using velorin::ride::clearRideCacheOnVersionChange;
using velorin::test::LogCapture;
using velorin::test::TempEnvironment;
using velorin::util::DatabaseManager;
using velorin::util::VersionManager;

namespace {

// A version consists of its number and its build time, and a difference in either one counts as a
// change.
const BuildVersion running(QStringLiteral("8.0.1.300"), QDateTime(QDate(2026, 11, 8), QTime(11, 26, 5), Qt::UTC));

} // namespace

class RideCacheResetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstStartCountsAsANewVersion_data();
    void firstStartCountsAsANewVersion();
    void sameVersionLeavesTheCache();
    void newBuildEmptiesOnlyTheRouteCacheFiles();
    void missingCacheFolder();

private:
    QString cacheFile(const QString& name) const { return m_env->cacheHome() + QStringLiteral("/rlv/") + name; }
    void writeCacheFile(const QString& name) const
    {
        // Creates the parent of the file rather than just the cache folder, because a name may
        // contain a subfolder, as nested/c.rlvdat does.
        QDir().mkpath(QFileInfo(cacheFile(name)).absolutePath());
        QFile file(cacheFile(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("cached");
    }

    // The order matters: the version manager keeps to the database it was given, and the database
    // is opened inside the environment. init() builds from top to bottom and cleanup() takes down
    // in reverse.
    std::unique_ptr<TempEnvironment> m_env;
    std::unique_ptr<DatabaseManager> m_database;
    std::unique_ptr<VersionManager> m_versions;
};

void RideCacheResetTest::init()
{
    m_env = std::make_unique<TempEnvironment>();
    m_database = std::make_unique<DatabaseManager>();
    QVERIFY(m_database->database().isOpen());
    m_versions = std::make_unique<VersionManager>(m_database.get());
}

void RideCacheResetTest::cleanup()
{
    m_versions.reset();
    m_database.reset();
    // Qt keeps a named connection after its user is gone and expects it to be unused when removed,
    // so this follows the reset of the database manager and precedes that of the environment.
    DatabaseManager::removeConnection();
    m_env.reset();
}

void RideCacheResetTest::firstStartCountsAsANewVersion_data()
{
    QTest::addColumn<bool>("cached");
    QTest::newRow("nothing cached yet") << false;
    QTest::newRow("a cache from before the version record") << true;
}

void RideCacheResetTest::firstStartCountsAsANewVersion()
{
    QFETCH(bool, cached);
    if (cached)
        writeCacheFile(QStringLiteral("a.rlvdat"));
    LogCapture log;
    // The result tells whether files were removed, not whether the version changed: with nothing
    // cached it is false, although the update is logged and the version stored.
    QCOMPARE(clearRideCacheOnVersionChange(*m_versions, running, m_env->cacheHome()), cached);
    QVERIFY(log.contains(QtDebugMsg, "velorinox.util", "Version update noticed, emptying rides cache."));
    QVERIFY(!QFile::exists(cacheFile(QStringLiteral("a.rlvdat"))));
    QCOMPARE(m_versions->storedVersion(), running);
}

void RideCacheResetTest::sameVersionLeavesTheCache()
{
    // Records the running version and returns false because nothing is cached yet. The file is
    // written only afterwards, or this call would delete it.
    QVERIFY(!clearRideCacheOnVersionChange(*m_versions, running, m_env->cacheHome()));
    writeCacheFile(QStringLiteral("a.rlvdat"));
    // Starts after the first call, whose "Version update noticed" message would otherwise break
    // the check below.
    LogCapture log;
    QVERIFY(!clearRideCacheOnVersionChange(*m_versions, running, m_env->cacheHome()));
    QVERIFY(log.contains(QtDebugMsg, "velorinox.util", "No version update."));
    QVERIFY(!log.contains(QtDebugMsg, "velorinox.util", "Version update noticed"));
    QVERIFY(QFile::exists(cacheFile(QStringLiteral("a.rlvdat"))));
}

void RideCacheResetTest::newBuildEmptiesOnlyTheRouteCacheFiles()
{
    clearRideCacheOnVersionChange(*m_versions, running, m_env->cacheHome());
    for (const char* name : {"a.rlvdat", "b.rlvdat", "notes.txt", "a.rlvdat.part", "nested/c.rlvdat"})
        writeCacheFile(QString::fromLatin1(name));

    // The same version number built an hour later, so the build time alone has to trigger the
    // clearing.
    const BuildVersion rebuilt(running.toString(), running.buildDateTime().addSecs(3600));
    QVERIFY(clearRideCacheOnVersionChange(*m_versions, rebuilt, m_env->cacheHome()));
    QVERIFY(!QFile::exists(cacheFile(QStringLiteral("a.rlvdat"))));
    QVERIFY(!QFile::exists(cacheFile(QStringLiteral("b.rlvdat"))));
    QVERIFY(QFile::exists(cacheFile(QStringLiteral("notes.txt"))));
    // Names must end in .rlvdat to be deleted, and the next check shows that subfolders are not
    // searched.
    QVERIFY(QFile::exists(cacheFile(QStringLiteral("a.rlvdat.part"))));
    QVERIFY(QFile::exists(cacheFile(QStringLiteral("nested/c.rlvdat"))));
    QCOMPARE(m_versions->storedVersion(), rebuilt);
}

void RideCacheResetTest::missingCacheFolder()
{
    const QString nowhere = m_env->root() + QStringLiteral("/no-cache-here");
    // No version is stored yet, so this call does try to clear the cache. A missing folder counts
    // as nothing removed and must not be created along the way.
    QVERIFY(!clearRideCacheOnVersionChange(*m_versions, running, nowhere));
    QVERIFY(!QFileInfo::exists(nowhere));
}

QTEST_GUILESS_MAIN(RideCacheResetTest)
#include "tst_ridecachereset.moc"
