/*
 * Checks what becomes of text from outside before Qt shows it: which markup survives, and that
 * laying the result out asks for no outside resource. The two HTML filters are compared as strings
 * first, then through a QTextDocument that records its requests. Markdown goes through
 * StyledText.js into a real QML Text, while a local HTTP server notes which pictures are fetched.
 * The same kind of page shows where overlong Markdown is cut.
 */
#include "dadozarev/common/stylingtags.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/picturefixtures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QTextDocument>

#include <memory>

using velorin::dadozarev::keepDocumentTags;
using velorin::dadozarev::keepStylingTags;

class StylingTagsTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyStyling_data();
    void keepsOnlyStyling();
    void filteredTextFetchesNothing_data();
    void filteredTextFetchesNothing();
    void documentKeepsItsStructureAndLinks_data();
    void documentKeepsItsStructureAndLinks();
    void outsideMarkdownFetchesNothing_data();
    void outsideMarkdownFetchesNothing();
    void outsideMarkdownIsCutToWhatAPageShows_data();
    void outsideMarkdownIsCutToWhatAPageShows();
};

namespace {

// A Markdown text as the pages show outside Markdown: through the module's escape, or as it came.
class MarkdownPage {
public:
    // article chooses the longer limit and counts only together with escaped. If the page can't be
    // made, text() stays null, so the tests check it first.
    MarkdownPage(const QString& markdown, bool escaped, bool article = false)
    {
        QQmlComponent component(&m_engine);
        component.setData(QByteArrayLiteral("import QtQuick\n"
                                            "import \"qrc:/qt/qml/velorinox/dadozarev/StyledText.js\" as StyledText\n"
                                            "Text {\n"
                                            "    property string source\n"
                                            "    property bool escaped\n"
                                            "    property bool article\n"
                                            "    width: 400\n"
                                            "    wrapMode: Text.WordWrap\n"
                                            "    textFormat: Text.MarkdownText\n"
                                            "    text: !escaped ? source : article ? StyledText.markdown(source, StyledText.longestArticle)\n"
                                            "                           : StyledText.markdown(source)\n"
                                            "}\n"),
                          QUrl(QStringLiteral("qrc:/markdownpage.qml")));
        // The values are handed over at creation, before the text binding is first evaluated. Set
        // one after the other later, source could arrive while escaped is still false, and its
        // pictures would be fetched unescaped.
        m_text.reset(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("source"), markdown},
                                                   {QStringLiteral("escaped"), escaped},
                                                   {QStringLiteral("article"), article}})));
        if (!m_text)
            qWarning() << component.errorString();
        else
            m_text->setParentItem(m_window.contentItem());
        // Shown in a real window, so the Text is laid out as on a page and fetches what its text
        // names.
        m_window.resize(420, 300);
        m_window.show();
    }

    QQuickItem* text() const { return m_text.get(); }

private:
    QQmlEngine m_engine;
    QQuickWindow m_window;
    // Declared last and so destroyed first, while the window that shows it and the engine it was
    // made with still exist.
    std::unique_ptr<QQuickItem> m_text;
};

} // namespace

void StylingTagsTest::keepsOnlyStyling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain text") << "Spin up to 100 rpm" << "Spin up to 100 rpm";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("styling tags") << "<b>Hard</b> <i>now</i>, <u>go</u><br>"
                                  << "<b>Hard</b> <i>now</i>, <u>go</u><br>";
    // Names come out in lower case, and "<BR/>" loses its slash.
    QTest::newRow("tag names in capitals") << "<B>Up</B><BR/>" << "<b>Up</b><br>";
    QTest::newRow("centred paragraph") << "<center><p align=\"center\" style=\"x\">Go</p></center>"
                                       << "<center><p align=\"center\">Go</p></center>";
    // Values in single quotes, in double quotes or in none all come out in double quotes. The
    // style attribute goes.
    QTest::newRow("font keeps its colour, size and face")
        << "<font color='#ff0000' size=+2 face=\"Roboto Mono\" style=\"a\">Red</font>"
        << "<font color=\"#ff0000\" size=\"+2\" face=\"Roboto Mono\">Red</font>";
    // A value that does not pass costs the tag that attribute, not the tag itself.
    QTest::newRow("font attribute that is no value") << "<font color=\"url(http://x/y)\">Red</font>"
                                                     << "<font>Red</font>";
    QTest::newRow("picture dropped") << "Go <img src=\"http://127.0.0.1:9/a.png\">now" << "Go now";
    // A '>' inside quotes does not end the tag. If it did, the rest of the tag would be left over
    // and the text would read A">B.
    QTest::newRow("picture with a '>' in quotes") << "A<img src=\"x\" alt=\">\">B" << "AB";
    QTest::newRow("link text kept") << "<a href=\"http://x\">Read</a> me" << "Read me";
    QTest::newRow("table tags dropped") << "<table><tr><td>1</td></tr></table>" << "1";
    QTest::newRow("comment dropped") << "A<!-- <img src=x> -->B" << "AB";
    // Without an end mark the comment reaches to the end of the text, and all of it goes.
    QTest::newRow("unclosed comment dropped") << "A<!-- B" << "A";
    QTest::newRow("doctype dropped") << "<!DOCTYPE html>Hi" << "Hi";
    // Only the '<' could begin a tag, so it alone is escaped; '&' and '>' stay as they are.
    QTest::newRow("lone angle escaped") << "Cadence < 90 & power > 200" << "Cadence &lt; 90 & power > 200";
    // A tag that is never closed is no tag: its text is kept and its '<' escaped, so the text
    // engine can't finish it into a picture.
    QTest::newRow("unfinished tag escaped") << "Go <img src=x" << "Go &lt;img src=x";
    // Escaping the '&' again would show the rider "&lt;b&gt;" in place of "<b>".
    QTest::newRow("entities kept") << "&lt;b&gt; &amp;" << "&lt;b&gt; &amp;";
    QTest::newRow("bold with a picture attribute") << "<b background=\"http://x\">B</b>" << "<b>B</b>";
}

void StylingTagsTest::keepsOnlyStyling()
{
    QFETCH(QString, text);
    QTEST(keepStylingTags(text), "kept");
}

// A document that records every resource the text engine asks for while it lays the text out.
class FetchRecordingDocument : public QTextDocument {
public:
    QStringList fetched;

protected:
    // The document calls this for a resource it needs and does not hold yet. The name is noted
    // before the base class tries to load it, so a failed load counts as well.
    QVariant loadResource(int type, const QUrl& name) override
    {
        fetched.append(name.toString());
        return QTextDocument::loadResource(type, name);
    }
};

void StylingTagsTest::filteredTextFetchesNothing_data()
{
    // Chooses the filter: keepDocumentTags when true, keepStylingTags when false.
    QTest::addColumn<bool>("document");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::newRow("workout message") << false
                                     << "<p style=\"background-image: url(http://127.0.0.1:9/p.png)\"><b>Sprint</b>"
                                        "<img src=\"http://127.0.0.1:9/i.png\"></p><table background=\"http://127.0.0.1:9/t.png\">"
                                        "<tr><td>x</td></tr></table>"
                                     << "Sprint\nx";
    QTest::newRow("news post") << true
                               << "<html><head><link rel=\"stylesheet\" href=\"http://127.0.0.1:9/s.css\"></head>"
                                  "<body background=\"http://127.0.0.1:9/b.png\"><h1>Group ride</h1>"
                                  "<p style=\"background-image: url(http://127.0.0.1:9/p.png)\">Meet at "
                                  "<a href=\"https://x.example\">the café</a><img src=\"http://127.0.0.1:9/i.png\"></p>"
                                  "</body></html>"
                               << "Group ride\nMeet at the café";
}

// What the text engine asks for while it lays the text out: something as it came, nothing at
// all once filtered.
void StylingTagsTest::filteredTextFetchesNothing()
{
    QFETCH(bool, document);
    QFETCH(QString, html);
    QFETCH(QString, plain);
    FetchRecordingDocument unfiltered;
    unfiltered.setHtml(html);
    // Asking for the size forces the layout, and pictures are only requested during layout.
    // Without it an empty list would prove little.
    unfiltered.size();
    // Makes sure the row really asks for something unfiltered, so that the empty list below is the
    // filter's doing.
    QVERIFY(!unfiltered.fetched.isEmpty());

    FetchRecordingDocument filtered;
    filtered.setHtml(document ? keepDocumentTags(html) : keepStylingTags(html));
    filtered.size();
    QCOMPARE(filtered.fetched, QStringList());
    // Filtering must not cost any words. In "Sprint\nx" the break comes from the end of the
    // paragraph, as the table's tags are gone.
    QCOMPARE(filtered.toPlainText(), plain);
}

void StylingTagsTest::documentKeepsItsStructureAndLinks_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    QTest::newRow("headings, lists and quotes")
        << "<h2 id=\"a\">Spring</h2><ul><li>One</li></ul><blockquote>Q</blockquote>"
        << "<h2>Spring</h2><ul><li>One</li></ul><blockquote>Q</blockquote>";
    // target is dropped and both kinds of quotes become double ones. The "&amp;" in the address
    // stays as it is and does not turn into "&amp;amp;".
    QTest::newRow("web and mail links") << "<a href=\"https://x.example/a?b=1&amp;c=2\" target=_blank>Read</a>"
                                           " <a href='mailto:a@x.example'>Mail</a>"
                                        << "<a href=\"https://x.example/a?b=1&amp;c=2\">Read</a>"
                                           " <a href=\"mailto:a@x.example\">Mail</a>";
    // Only the address goes; the bare tag and its text stay.
    QTest::newRow("link to anything else loses its address") << "<a href=\"file:///etc/passwd\">F</a>"
                                                             << "<a>F</a>";
    // The address comes in single quotes and leaves in double ones, so a '"' in it has to become
    // "&quot;". Left alone it would end the value early and make onclick an attribute of its own.
    QTest::newRow("address that breaks out of its quotes") << "<a href='https://x.example/\"onclick=\"y'>L</a>"
                                                           << "<a href=\"https://x.example/&quot;onclick=&quot;y\">L</a>";
    QTest::newRow("picture, table and style sheet dropped")
        << "<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/s.css\"><img src=\"http://127.0.0.1:9/a.png\">"
           "<table background=\"http://127.0.0.1:9/t.png\"><tr><td>Cell</td></tr></table>"
        << "Cell";
    QTest::newRow("span and div without their style") << "<div style=\"background-image:url(x)\"><span class=c>S</span></div>"
                                                      << "<div><span>S</span></div>";
}

void StylingTagsTest::documentKeepsItsStructureAndLinks()
{
    QFETCH(QString, html);
    QTEST(keepDocumentTags(html), "kept");
}

void StylingTagsTest::outsideMarkdownFetchesNothing_data()
{
    // %1 is where the test puts the picture's address on its server.
    QTest::addColumn<QString>("markdown");
    QTest::addColumn<QString>("shown");
    // The '!' stays as text with the picture's name after it, so "![x]" shows as "!x".
    QTest::newRow("inline picture") << "**Hard** ![x](%1) then [read](https://x.example/a)" << "Hard !x then read";
    QTest::newRow("picture by reference") << "Go ![x][p]\n\n[p]: %1" << "Go !x";
    QTest::newRow("picture in a list") << "- one\n- ![two](%1)" << "one\n!two";
    // HTML is shown as written, address included, which is why the expected text has a %1 too.
    QTest::newRow("HTML picture and tags") << "a <b>b</b> &amp; <img src=\"%1\"> c"
                                           << "a <b>b</b> &amp; <img src=\"%1\"> c";
}

// Qt 6.4's Markdown text fetches the picture that a Markdown picture names; through the
// module's escape the same text keeps its emphasis and links, shows its HTML as written, and
// asks for nothing. A page of the text as it came, with a picture of its own last, shows that
// the server sees what is asked for by then.
void StylingTagsTest::outsideMarkdownFetchesNothing()
{
    QFETCH(QString, markdown);
    QFETCH(QString, shown);
    velorin::test::FakeHttpServer server;
    QVERIFY(server.listen());
    // Answers every request with a real picture, so a page that asks gets what it asked for.
    server.setFallback([](const velorin::test::HttpRequestRecord&) {
        return velorin::test::HttpReply::file(velorin::test::encodedPicture(QSize(2, 2), "PNG"), "image/png");
    });
    const QString escapedPicture = server.url(QStringLiteral("/escaped.png")).toString();

    // Each page has a picture path of its own, so the server's record tells whose request came in.
    MarkdownPage escaped(markdown.arg(escapedPicture), true);
    QVERIFY(escaped.text());
    // Reads the escaped text as Markdown once more, because a Text has no property for the plain
    // words it shows.
    QTextDocument laidOut;
    laidOut.setMarkdown(escaped.text()->property("text").toString());
    QCOMPARE(laidOut.toPlainText(), shown.arg(escapedPicture));

    MarkdownPage raw(markdown.arg(server.url(QStringLiteral("/raw.png")).toString())
                         + QStringLiteral("\n\n![c](%1)").arg(server.url(QStringLiteral("/control.png")).toString()),
                     false);
    QVERIFY(raw.text());
    // Once the control picture is asked for, requests are known to get through. Only then does a
    // count of zero for the escaped page, shown earlier, mean anything.
    QVERIFY(QTest::qWaitFor([&server] { return !server.requests("GET", QStringLiteral("/control.png")).isEmpty(); }, 10000));
    // Pictures in HTML are no Markdown pictures: Qt 6.4 asks for none of them, escaped or not.
    // The raw text's own picture goes out on a connection of its own beside the control's, so
    // it may reach the server after it.
    if (markdown.contains(QLatin1String("<img")))
        QCOMPARE(server.requests("GET", QStringLiteral("/raw.png")).size(), 0);
    else
        QTRY_COMPARE_WITH_TIMEOUT(server.requests("GET", QStringLiteral("/raw.png")).size(), 1, 10000);
    QCOMPARE(server.requests("GET", QStringLiteral("/escaped.png")).size(), 0);
}

void StylingTagsTest::outsideMarkdownIsCutToWhatAPageShows_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("article");
    // How many characters are left before the ellipsis; equal to length when nothing is cut.
    QTest::addColumn<int>("kept");
    QTest::newRow("a description of a few paragraphs") << 3000 << false << 3000;
    // 20,000 characters of a workout's description, laid out again as the workouts came, kept
    // the workouts page from answering for ten seconds.
    QTest::newRow("a description of pages") << 20000 << false << 5000;
    // Without the article limit this text would be cut to 5,000 characters.
    QTest::newRow("a long post") << 15000 << true << 15000;
    // 100,000 characters took the detail panel's text half a minute to lay out.
    QTest::newRow("a post beyond any page") << 100000 << true << 20000;
}

void StylingTagsTest::outsideMarkdownIsCutToWhatAPageShows()
{
    QFETCH(int, length);
    QFETCH(bool, article);
    QFETCH(int, kept);
    QString markdown;
    // The line has 27 characters. For 3,000 it is added 112 times, which makes 3,024, and
    // truncate() takes the last 24 off.
    while (markdown.size() < length)
        markdown += QStringLiteral("Ride **hard**, then easy.\n\n");
    markdown.truncate(length);

    MarkdownPage page(markdown, true, article);
    QVERIFY(page.text());
    // The line holds nothing the escape changes, so the shown text can be compared with the source
    // directly.
    const QString shown = page.text()->property("text").toString();
    if (kept < length) {
        // The cut counts characters and ignores paragraphs: 5,000 is 185 whole lines (4,995) and
        // five characters more, so the text ends in "Ride " and the ellipsis.
        QCOMPARE(shown, markdown.left(kept) + QChar(0x2026));
    } else {
        QCOMPARE(shown, markdown);
    }
}

QTEST_MAIN(StylingTagsTest)
#include "tst_stylingtags.moc"
