/*
 * Loads a prepared list file with one usable entry and two whose numbers are out of range, then
 * checks which of them the list answers for. It adds an entry so that the list is written again,
 * and compares the keys found on disk.
 */
#include "video/unreadablevideolist.h"

#include "tests/support/tempenvironment.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <limits>

using velorin::test::TempEnvironment;

class UnreadableVideoListTest : public QObject {
    Q_OBJECT

private slots:
    void damagedEntriesAreDropped();

private:
    TempEnvironment m_environment;
};

void UnreadableVideoListTest::damagedEntriesAreDropped()
{
    // Sizes and times no 64-bit integer holds cannot have been written by the program; such
    // an entry is left out (its video is probed again) rather than converted.
    const QString listPath = m_environment.writeFile(
        QStringLiteral("lists/damaged.json"),
        R"({"version": 1, "entries": {"/v/huge.mp4": {"size": 1e300, "mtime": 20},
                                      "/v/late.mp4": {"size": 10, "mtime": -1e30},
                                      "/v/fine.mp4": {"size": 10, "mtime": 20}}})");
    // Converting a double outside the 64-bit range commonly gives the lowest integer on x86-64, so
    // an entry that was converted instead of dropped would match a query with this value.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    {
        UnreadableVideoList list(listPath);
        QVERIFY(list.isKnownUnreadable(QStringLiteral("/v/fine.mp4"), 10, 20));
        QVERIFY(!list.isKnownUnreadable(QStringLiteral("/v/huge.mp4"), lowest, 20));
        QVERIFY(!list.isKnownUnreadable(QStringLiteral("/v/late.mp4"), 10, lowest));
        list.addUnreadable(QStringLiteral("/v/new.mp4"), 30, 40);
    }

    QFile file(listPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const QJsonObject entries = root.value(QStringLiteral("entries")).toObject();
    // QJsonObject returns its keys sorted, so the order is fixed. The exact comparison also shows
    // that the dropped entries are not written back.
    QCOMPARE(entries.keys(), (QStringList{QStringLiteral("/v/fine.mp4"), QStringLiteral("/v/new.mp4")}));
}

QTEST_GUILESS_MAIN(UnreadableVideoListTest)
#include "tst_unreadablevideolist.moc"
