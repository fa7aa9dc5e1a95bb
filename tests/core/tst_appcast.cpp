/*
 * Checks how release versions are read from text and how the newest one is picked from a Sparkle
 * appcast. The feeds are built in memory, so no network is needed. Qt Test runs each _data slot
 * first and then calls the slot of the same name once per row. For a feed, the tests expect either
 * a newest release with an empty error text or no release with an error text that is filled.
 */
#include "core/appcast.h"
#include "core/buildversion.h"

#include <QTest>

using velorin::util::readAppcast;
using velorin::util::ReleaseVersion;

namespace {

// The items are pasted in as raw XML, so a row may pass broken or empty content. The sparkle
// prefix is declared on the root here, which is what lets the items use it.
QByteArray feedWith(const QByteArray& items)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
           "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
           "<channel><title>Velorinox</title>\n"
           + items + "</channel></rss>\n";
}

// The version goes unescaped into both the file name and the attribute, so it must not contain
// quotes or XML markup characters.
QByteArray item(const QByteArray& version)
{
    return "<item><title>Release</title><pubDate>Mon, 07 Dec 2026 10:00:00 +0000</pubDate>"
           "<enclosure url=\"https://downloads.invalid/Velorinox-"
           + version + ".exe\" sparkle:version=\"" + version
           + "\" length=\"1024\" type=\"application/octet-stream\"/></item>\n";
}

} // namespace

class AppcastTest : public QObject {
    Q_OBJECT

private slots:
    void readsReleaseVersions_data();
    void readsReleaseVersions();
    void newestRelease_data();
    void newestRelease();
    void rejectsFeedsThatAreNotReadable_data();
    void rejectsFeedsThatAreNotReadable();
    void comparesWithTheRunningVersion();
};

void AppcastTest::readsReleaseVersions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");   // empty: not a version

    QTest::newRow("four numbers") << "3.2.0.1456" << "3.2.0.1456";
    QTest::newRow("missing numbers are 0") << "3.2" << "3.2.0.0";
    QTest::newRow("one number") << "4" << "4.0.0.0";
    // Blanks are dropped at the ends only; the row "blank inside" shows that one between the
    // numbers spoils the text.
    QTest::newRow("blanks around") << " 3.2.1.7\n" << "3.2.1.7";
    QTest::newRow("leading zeros") << "03.02.00.0100" << "3.2.0.100";
    QTest::newRow("five numbers") << "1.2.3.4.5" << "";
    QTest::newRow("suffix") << "3.2.0b2" << "";
    // QString's own integer conversion takes "+2" as 2, so a reader that relies on it alone would
    // let this row through.
    QTest::newRow("sign") << "3.+2.0.1" << "";
    QTest::newRow("negative") << "3.-2.0.1" << "";
    QTest::newRow("empty part") << "3..0.1" << "";
    QTest::newRow("trailing dot") << "3.2." << "";
    QTest::newRow("empty") << "" << "";
    // 99999999999 does not fit in 32 bits; the text must be refused, not wrapped or clamped.
    QTest::newRow("too big for a number") << "3.99999999999.0.1" << "";
    QTest::newRow("blank inside") << "3. 2.0.1" << "";
    // U+0662 is the Arabic-Indic digit two. Unicode counts it as a digit, but only 0 to 9 may pass
    // here.
    QTest::newRow("other digits") << QString::fromUtf8("3.\u0662.0.1") << "";
}

void AppcastTest::readsReleaseVersions()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const std::optional<ReleaseVersion> version = ReleaseVersion::fromText(text);
    // An empty "read" column stands for a refusal, so having a value and having an expected text
    // must go together.
    QCOMPARE(version.has_value(), !read.isEmpty());
    if (version)
        QCOMPARE(version->toString(), read);
}

void AppcastTest::newestRelease_data()
{
    QTest::addColumn<QByteArray>("feed");
    QTest::addColumn<QString>("newest");

    QTest::newRow("one item") << feedWith(item("3.2.0.1456")) << "3.2.0.1456";
    QTest::newRow("newest not first") << feedWith(item("3.1.0.1") + item("3.3.0.5") + item("3.2.9.9")) << "3.3.0.5";
    // Compared as text, "3.9" would beat "3.10", because '9' sorts after '1'.
    QTest::newRow("numbers compare as numbers") << feedWith(item("3.9.0.0") + item("3.10.0.0")) << "3.10.0.0";
    QTest::newRow("version element of the item")
        << feedWith("<item><sparkle:version>3.4.0.2</sparkle:version>"
                    "<enclosure url=\"https://downloads.invalid/a.exe\" length=\"1\"/></item>")
        << "3.4.0.2";
    QTest::newRow("enclosure speaks over the element")
        << feedWith("<item><sparkle:version>9.0</sparkle:version>"
                    "<enclosure url=\"https://downloads.invalid/a.exe\" sparkle:version=\"3.5\"/></item>")
        << "3.5.0.0";
    QTest::newRow("a note without version is no release")
        << feedWith("<item><title>Maintenance notice</title><description>none</description></item>" + item("3.0"))
        << "3.0.0.0";
    // The prefix is only a local alias; the attribute is recognised by the namespace address it is
    // bound to.
    QTest::newRow("other prefix, same namespace")
        << QByteArray("<rss xmlns:s=\"http://www.andymatuschak.org/xml-namespaces/sparkle\"><channel><item>"
                      "<enclosure s:version=\"2.1.0.3\"/></item></channel></rss>")
        << "2.1.0.3";
}

void AppcastTest::newestRelease()
{
    QFETCH(QByteArray, feed);
    QFETCH(QString, newest);
    const auto reading = readAppcast(feed);
    // A failed check leaves the function, so the dereference further down is reached only with a
    // value. The error text is printed to show why the feed was refused.
    QVERIFY2(reading.newest, qPrintable(reading.error));
    QVERIFY(reading.error.isEmpty());
    QCOMPARE(reading.newest->toString(), newest);
}

void AppcastTest::rejectsFeedsThatAreNotReadable_data()
{
    QTest::addColumn<QByteArray>("feed");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not XML") << QByteArray("{\"version\": \"9.9.9.9\"}");
    // 200 bytes end inside the item's pubDate, before its enclosure, so the document stops with
    // open elements.
    QTest::newRow("cut short") << feedWith(item("9.0")).left(200);
    // This page is well-formed XML, so the refusal has to come from its content and not from a
    // syntax error.
    QTest::newRow("HTML page") << QByteArray("<html><body><p>Not found</p></body></html>");
    QTest::newRow("undeclared prefix")
        << QByteArray("<rss><channel><item><enclosure sparkle:version=\"9.0\"/></item></channel></rss>");
    // Here the prefix is declared and the XML is valid, but it is bound to a different address, so
    // the version does not count.
    QTest::newRow("another namespace")
        << QByteArray("<rss xmlns:sparkle=\"urn:other\"><channel><item><enclosure sparkle:version=\"9.0\"/>"
                      "</item></channel></rss>");
    QTest::newRow("no items") << feedWith("");
    // One bad version refuses the whole feed; 3.0 is not reported as the newest. An item with no
    // version at all is merely skipped, as newestRelease shows.
    QTest::newRow("unreadable version beside a good one") << feedWith(item("3.0") + item("9.0-rc1"));
    QTest::newRow("empty version") << feedWith(item(""));
}

void AppcastTest::rejectsFeedsThatAreNotReadable()
{
    QFETCH(QByteArray, feed);
    const auto reading = readAppcast(feed);
    // The message names the release that was wrongly found; the condition inside it avoids
    // dereferencing an empty optional.
    QVERIFY2(!reading.newest, qPrintable(reading.newest ? reading.newest->toString() : QString()));
    QVERIFY(!reading.error.isEmpty());
}

void AppcastTest::comparesWithTheRunningVersion()
{
    const ReleaseVersion running = ReleaseVersion::of(BuildVersion(QStringLiteral("3.2.0.1456"), {}));
    QVERIFY(*ReleaseVersion::fromText(QStringLiteral("3.2.0.1457")) > running);
    QVERIFY(*ReleaseVersion::fromText(QStringLiteral("3.10")) > running);
    QVERIFY(*ReleaseVersion::fromText(QStringLiteral("3.2.0.1456")) == running);
    QVERIFY(*ReleaseVersion::fromText(QStringLiteral("3.2")) < running);
}

QTEST_GUILESS_MAIN(AppcastTest)
#include "tst_appcast.moc"
