/*
 * Checks how a URL or free text becomes one file name that can't leave its folder. There are two
 * policies: fileNameOfUrl and urlFilePathInFolder refuse a doubtful name and return an empty
 * string, while the neutralizing functions put an underscore in place of each doubtful character.
 * For URLs, both policies judge the name after percent-decoding, so "%2F" counts as a slash.
 * Callers of the refusing functions have to treat an empty result as "no file".
 */
#include "core/urlfilename.h"

#include <QTest>

using velorin::util::fileNameOfUrl;
using velorin::util::filePathInFolder;
using velorin::util::isSafeFileName;
using velorin::util::neutralizedFileName;
using velorin::util::neutralizedFileNameOfUrl;
using velorin::util::urlFilePathInFolder;

class UrlFileNameTest : public QObject {
    Q_OBJECT

private slots:
    void takesTheLastPathSegmentDecoded_data();
    void takesTheLastPathSegmentDecoded();
    void pathsStayInsideTheirFolder_data();
    void pathsStayInsideTheirFolder();
    void neutralizedNamesStayOneFile_data();
    void neutralizedNamesStayOneFile();
};

void UrlFileNameTest::takesTheLastPathSegmentDecoded_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    // The query is not part of the path, so it never reaches the file name.
    QTest::newRow("plain") << "https://cdn.example.org/videos/ride.mp4?Signature=abc" << "ride.mp4";
    QTest::newRow("encoded space") << "https://cdn.example.org/videos/Col%20du%20Galibier.mp4" << "Col du Galibier.mp4";
    QTest::newRow("non-ASCII") << "https://cdn.example.org/v/R%C3%BCtli.mp4" << QString::fromUtf8("Rütli.mp4");
    QTest::newRow("dots inside a word") << "https://cdn.example.org/v/ride.v2.mp4" << "ride.v2.mp4";
    QTest::newRow("no path") << "https://cdn.example.org" << "";
    // A path ending in a slash has an empty last segment; the folder name is not used in its
    // place.
    QTest::newRow("folder only") << "https://cdn.example.org/videos/" << "";
    QTest::newRow("parent") << "https://cdn.example.org/videos/.." << "";
    QTest::newRow("encoded parent") << "https://cdn.example.org/videos/%2E%2E" << "";
    // The path is cut at its real slashes first, then decoded. The decoded segment
    // "../../etc/passwd" is refused as a whole, not shortened to "passwd".
    QTest::newRow("encoded slash") << "https://cdn.example.org/videos/..%2F..%2Fetc%2Fpasswd" << "";
    QTest::newRow("encoded slash only") << "https://cdn.example.org/videos/a%2Fb.mp4" << "";
    QTest::newRow("backslash") << "https://cdn.example.org/videos/..%5Cwin.ini" << "";
    QTest::newRow("backslash without dots") << "https://cdn.example.org/videos/a%5Cb.mp4" << "";
    QTest::newRow("NUL") << "https://cdn.example.org/videos/ride.mp4%00.txt" << "";
    // Two dots in a row are refused anywhere in the name, while the separate dots of "ride.v2.mp4"
    // pass.
    QTest::newRow("double dot inside") << "https://cdn.example.org/videos/ride..mp4" << "";
    QTest::newRow("single dot") << "https://cdn.example.org/videos/." << "";
}

void UrlFileNameTest::takesTheLastPathSegmentDecoded()
{
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(fileNameOfUrl(QUrl(url)), name);
}

void UrlFileNameTest::pathsStayInsideTheirFolder_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("path");
    QTest::newRow("hash copy") << "/data/Download/1234" << "https://cdn.example.org/v/ride.mp4?x=1" << ".sha1.json"
                               << "/data/Download/1234/ride.mp4.sha1.json";
    // The folder is tidied before joining: the doubled slash and the one at the end both
    // disappear.
    QTest::newRow("untidy folder") << "/data/Download//1234/" << "https://cdn.example.org/v/ride.mp4" << "_0.dat"
                                   << "/data/Download/1234/ride.mp4_0.dat";
    // The root already ends in a slash, so joining must not produce "//ride.mp4".
    QTest::newRow("root folder") << "/" << "https://cdn.example.org/v/ride.mp4" << "" << "/ride.mp4";
    QTest::newRow("escape refused") << "/data/Download/1234" << "https://cdn.example.org/v/..%2F..%2Fbashrc" << ""
                                    << "";
    // An empty folder is refused; joining anyway would give a path relative to the root or the
    // working directory.
    QTest::newRow("no folder") << "" << "https://cdn.example.org/v/ride.mp4" << ".sha1.json" << "";
    // The suffix is checked too. Joined unchecked it would give "/data/x/ride.mp4/../y", which is
    // the different file "/data/x/y".
    QTest::newRow("suffix cannot escape") << "/data/x" << "https://cdn.example.org/v/ride.mp4" << "/../y" << "";
}

void UrlFileNameTest::pathsStayInsideTheirFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, url);
    QFETCH(QString, suffix);
    QFETCH(QString, path);
    QCOMPARE(urlFilePathInFolder(folder, QUrl(url), suffix), path);
}

void UrlFileNameTest::neutralizedNamesStayOneFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("neutralized");
    QTest::newRow("plain") << "Passo Giau_1500.jpg" << "Passo Giau_1500.jpg";
    QTest::newRow("single dots stay") << ".hidden.v2.jpg" << ".hidden.v2.jpg";
    QTest::newRow("separators") << "a/b\\c.jpg" << "a_b_c.jpg";
    // A dot is replaced when it has a dot beside it or is the whole name; other single dots stay,
    // also at the start.
    QTest::newRow("parent") << ".." << "__";
    QTest::newRow("lone dot") << "." << "_";
    // The replacement is one for one: the six characters of "../../" become six underscores, and
    // the slash before "passwd" a seventh.
    QTest::newRow("escape") << "../../etc/passwd" << "______etc_passwd";
    QTest::newRow("run of dots") << "ride...jpg" << "ride___jpg";
    // Built from parts because a plain C string would end at the NUL.
    QTest::newRow("NUL") << (QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << "a_b";
    QTest::newRow("empty") << "" << "";
}

// Runs each name twice, once as plain text and once percent-encoded as the end of a URL. Encoding
// turns "/" into "%2F", so the name arrives as one path segment and both ways must agree.
void UrlFileNameTest::neutralizedNamesStayOneFile()
{
    QFETCH(QString, name);
    QFETCH(QString, neutralized);
    QCOMPARE(neutralizedFileName(name), neutralized);
    // An empty name stays empty, so there is no usable name to check.
    if (!name.isEmpty())
        QVERIFY(isSafeFileName(neutralizedFileName(name)));
    // A URL's encoded separators are neutralised after decoding.
    QCOMPARE(neutralizedFileNameOfUrl(QUrl("https://img.example.org/t/" + QUrl::toPercentEncoding(name))),
             neutralized);
}

QTEST_GUILESS_MAIN(UrlFileNameTest)
#include "tst_urlfilename.moc"
