/*
 * Packs small archives in memory and checks what the zip reading functions hand back: which
 * entries are chosen, in what order, within what limits, and how an entry that cannot be unpacked
 * differs from an empty one. The fixture entries go through makeZipArchive into a byte array,
 * which forEachZipEntry reads directly and the two map functions read through a QBuffer. Results
 * are compared as ordered lists or maps, and captured warnings show whether an entry was unpacked
 * at all.
 */
#include "importer/ziparchive.h"

#include "tests/support/logcapture.h"
#include "tests/support/zipfixture.h"

#include <QBuffer>
#include <QTest>

#include <limits>

using velorin::importer::forEachZipEntry;
using velorin::importer::ZipEntryBounds;
using velorin::importer::zipToEntryMap;
using velorin::importer::zipToFileMap;
using velorin::test::LogCapture;
using velorin::test::makeZipArchive;
using velorin::test::ZipFixtureEntry;

using FileList = QList<std::pair<QString, QByteArray>>;
using EntryMap = std::map<QString, std::optional<QByteArray>>;

namespace {

// Flattens the map into a list in its iteration order, so that comparing with a FileList checks
// order as well as content. The archive comes by value because QBuffer needs a modifiable array
// that outlives it. A buffer that does not open gives the same empty list as an archive without a
// match.
FileList filesOf(QByteArray archive, const QString& suffix)
{
    QBuffer buffer(&archive);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    FileList files;
    for (const auto& [path, bytes] : zipToFileMap(buffer, suffix))
        files.append({path, bytes});
    return files;
}

} // namespace

class ZipArchiveTest : public QObject {
    Q_OBJECT

private slots:
    void selectsEntriesBySuffix_data();
    void selectsEntriesBySuffix();
    void failedEntryIsToldApart();
    void readsFromTheCurrentPosition();
    void readsWithinItsBounds_data();
    void readsWithinItsBounds();
    void unpacksNothingAfterTheTakerStops();
};

void ZipArchiveTest::selectsEntriesBySuffix_data()
{
    QTest::addColumn<QList<ZipFixtureEntry>>("entries");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<FileList>("files");

    QTest::newRow("suffix compared with case")
        << QList<ZipFixtureEntry>{{"1.vlrt", "one"}, {"2.VLRT", "two"}, {"readme.txt", "text"}, {"3.vlrt.bak", "x"}}
        << ".vlrt" << FileList{{"1.vlrt", "one"}};
    QTest::newRow("nested paths keep their folders")
        << QList<ZipFixtureEntry>{{"dir/3.vlrt", "three"}, {"4.vlrt", "four"}, {"a/b/c/5.vlrt", "five"}}
        << ".vlrt" << FileList{{"4.vlrt", "four"}, {"a/b/c/5.vlrt", "five"}, {"dir/3.vlrt", "three"}};
    QTest::newRow("the first of two equal paths wins")
        << QList<ZipFixtureEntry>{{"x.vlrt", "first"}, {"y.vlrt", "other"}, {"x.vlrt", "second"}}
        << ".vlrt" << FileList{{"x.vlrt", "first"}, {"y.vlrt", "other"}};
    // Upper-case B sorts before lower-case a, so paths are ordered by character code and not by a
    // case-blind or locale rule.
    QTest::newRow("path order, not archive order")
        << QList<ZipFixtureEntry>{{"b.json", "[2]"}, {"a.json", "[1]"}, {"B.json", "[0]"}}
        << ".json" << FileList{{"B.json", "[0]"}, {"a.json", "[1]"}, {"b.json", "[2]"}};
    // Each path ends with the empty suffix, so the folder entry is selected as well and arrives
    // with empty bytes.
    QTest::newRow("empty suffix takes folders too")
        << QList<ZipFixtureEntry>{{"dir/", {}, 0}, {"dir/a.vlrt", "a"}, {"notes.txt", "n"}}
        << "" << FileList{{"dir/", {}}, {"dir/a.vlrt", "a"}, {"notes.txt", "n"}};
    QTest::newRow("stored and deflated alike")
        << QList<ZipFixtureEntry>{{"s.vlrt", "stored bytes", 0}, {"d.vlrt", "deflated bytes"}}
        << ".vlrt" << FileList{{"d.vlrt", "deflated bytes"}, {"s.vlrt", "stored bytes"}};
    QTest::newRow("no entry matches") << QList<ZipFixtureEntry>{{"a.txt", "a"}} << ".vlrt" << FileList{};
}

void ZipArchiveTest::selectsEntriesBySuffix()
{
    QFETCH(QList<ZipFixtureEntry>, entries);
    QFETCH(QString, suffix);
    QFETCH(FileList, files);
    QCOMPARE(filesOf(makeZipArchive(entries), suffix), files);
}

void ZipArchiveTest::readsWithinItsBounds_data()
{
    QTest::addColumn<qsizetype>("entries");
    QTest::addColumn<quint64>("entryBytes");
    QTest::addColumn<quint64>("totalBytes");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<EntryMap>("expected");
    const EntryMap all{{"a.vlrt", "aa"}, {"b.vlrt", "bbbbbbbbbb"}, {"c.vlrt", "cc"}, {"d.vlrt", "dd"}};
    // A count of 3 takes in a, b and c, so d is absent altogether, while b, with 10 bytes against
    // a limit of 5, keeps its place as nullopt. It uses up one of the count but none of the total,
    // which is 2 + 2 = 4.
    const EntryMap bounded{{"a.vlrt", "aa"}, {"b.vlrt", std::nullopt}, {"c.vlrt", "cc"}};
    const quint64 unbounded = std::numeric_limits<quint64>::max();
    QTest::newRow("within every bound") << qsizetype(4) << quint64(10) << quint64(16) << true << all;
    QTest::newRow("one beyond the count, one beyond the size")
        << qsizetype(3) << quint64(5) << unbounded << true << bounded;
    // What is left out or not unpacked counts nothing towards the whole.
    QTest::newRow("at the total") << qsizetype(3) << quint64(5) << quint64(4) << true << bounded;
    // The 4 bytes of a and c exceed 3, and the map stays empty: the total is settled before the
    // first entry is handed over, not midway.
    QTest::newRow("beyond the total") << qsizetype(3) << quint64(5) << quint64(3) << false << EntryMap{};
    QTest::newRow("all of them beyond the total") << qsizetype(4) << quint64(10) << quint64(15) << false << EntryMap{};
}

// Four selected entries, one of them larger than the others, beside one that is not selected.
void ZipArchiveTest::readsWithinItsBounds()
{
    QFETCH(qsizetype, entries);
    QFETCH(quint64, entryBytes);
    QFETCH(quint64, totalBytes);
    QFETCH(bool, taken);
    QFETCH(EntryMap, expected);
    // notes.txt stands between b and c, so if unselected entries used up the count, a limit of 3
    // would end before c.
    const QByteArray archive = makeZipArchive({{"a.vlrt", "aa"}, {"b.vlrt", "bbbbbbbbbb"}, {"notes.txt", "not counted"},
                                               {"c.vlrt", "cc"}, {"d.vlrt", "dd"}});
    LogCapture log;
    EntryMap read;
    QCOMPARE(forEachZipEntry(archive, QStringLiteral(".vlrt"), ZipEntryBounds{entries, entryBytes, totalBytes},
                             [&read](const QString& path, std::optional<QByteArray> bytes) {
                                 read.emplace(path, std::move(bytes));
                                 return true;
                             }),
             taken);
    QCOMPARE(read, expected);
}

// A caller that needs only the first entry unpacks only that one.
void ZipArchiveTest::unpacksNothingAfterTheTakerStops()
{
    // First in the archive but second by path. Entries are handed over in path order, so a.json
    // has to arrive first; in archive order the broken entry would be met before the taker could
    // stop.
    ZipFixtureEntry corrupt{"b.json", QByteArray("will not inflate").repeated(4)};
    corrupt.corruptData = true;
    const QByteArray archive = makeZipArchive({corrupt, {"a.json", "[]"}});
    LogCapture log;
    QStringList handed;
    // Returning false ends the walk, yet the call still reports true: stopping early is no
    // failure, unlike going beyond the total.
    QVERIFY(forEachZipEntry(archive, QStringLiteral(".json"), {}, [&handed](const QString& path, std::optional<QByteArray>) {
        handed.append(path);
        return false;
    }));
    QCOMPARE(handed, QStringList{"a.json"});
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("zip: cannot extract")), 0);
}

void ZipArchiveTest::failedEntryIsToldApart()
{
    ZipFixtureEntry corrupt{"bad.vlrt", QByteArray("will not inflate").repeated(4)};
    corrupt.corruptData = true;
    QByteArray archive = makeZipArchive({{"a.vlrt", "good"}, corrupt, {"empty.vlrt", {}}, {"z.txt", "unread"}});

    LogCapture log;
    QBuffer buffer(&archive);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const auto entries = zipToEntryMap(buffer, QStringLiteral(".vlrt"));
    QCOMPARE(entries.size(), std::size_t(3));
    QCOMPARE(entries.at("a.vlrt"), std::optional<QByteArray>("good"));
    QCOMPARE(entries.at("bad.vlrt"), std::nullopt);
    // A truly empty entry is not a failure.
    QCOMPARE(entries.at("empty.vlrt"), std::optional<QByteArray>(QByteArray()));
    // Counted before filesOf reads the same archive again, so the figure covers this one read.
    QCOMPARE(log.count(QtWarningMsg, QStringLiteral("velorinox.util"), QStringLiteral("zip: cannot extract")), 1);

    // The plain map hands the failed entry on as empty bytes.
    QCOMPARE(filesOf(archive, QStringLiteral(".vlrt")),
             (FileList{{"a.vlrt", "good"}, {"bad.vlrt", {}}, {"empty.vlrt", {}}}));

    // No bytes at all, and bytes that are no zip, both end in an empty result.
    QCOMPARE(filesOf(QByteArray(), QStringLiteral(".vlrt")), FileList{});
    QCOMPARE(filesOf("<html><body>Not Found</body></html>", QStringLiteral(".vlrt")), FileList{});
}

void ZipArchiveTest::readsFromTheCurrentPosition()
{
    QByteArray bytes = "HTTP preamble the caller already read" + makeZipArchive({{"a.vlrt", "a"}});
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // The preamble is 37 bytes long, so this puts the buffer on the first byte of the archive. A
    // reader that started from the beginning of the device would meet the preamble instead.
    QVERIFY(buffer.seek(37));
    const auto files = zipToFileMap(buffer, QStringLiteral(".vlrt"));
    QCOMPARE(files.size(), std::size_t(1));
    QCOMPARE(files.at("a.vlrt"), QByteArray("a"));
    QVERIFY2(buffer.isOpen(), "the device stays the caller's");
    // Reading uses up the device to its end, so a caller cannot count on the position it had
    // before.
    QVERIFY(buffer.atEnd());
}

QTEST_GUILESS_MAIN(ZipArchiveTest)
#include "tst_ziparchive.moc"
