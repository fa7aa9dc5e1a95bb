/*
 * Compares the output of keepStylingTags with exact strings, then checks what that output does
 * inside a text engine. The table covers the tags and attributes that survive, the ones that
 * vanish and the angle brackets that get escaped. The last test lays out a message raw and
 * filtered in a QTextDocument that records each resource it is asked for.
 */
#include "dadozarev/stylingtags.h"

#include <QTest>
#include <QTextDocument>

using velorin::dadozarev::keepStylingTags;

class StylingTagsTest : public QObject {
    Q_OBJECT

private slots:
    void keepsOnlyStyling_data();
    void keepsOnlyStyling();
    void filteredTextFetchesNothing();
};

void StylingTagsTest::keepsOnlyStyling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    QTest::newRow("plain text") << "Spin up to 100 rpm" << "Spin up to 100 rpm";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("styling tags") << "<b>Hard</b> <i>now</i>, <u>go</u><br>"
                                  << "<b>Hard</b> <i>now</i>, <u>go</u><br>";
    // Kept tags are written anew rather than copied, so the name turns to lower case and `<BR/>`
    // loses its slash.
    QTest::newRow("tag names in capitals") << "<B>Up</B><BR/>" << "<b>Up</b><br>";
    QTest::newRow("centred paragraph") << "<center><p align=\"center\" style=\"x\">Go</p></center>"
                                       << "<center><p align=\"center\">Go</p></center>";
    // Quotes are made uniform as well: size=+2 comes out as size="+2".
    QTest::newRow("font keeps its colour, size and face")
        << "<font color='#ff0000' size=+2 face=\"Roboto Mono\" style=\"a\">Red</font>"
        << "<font color=\"#ff0000\" size=\"+2\" face=\"Roboto Mono\">Red</font>";
    QTest::newRow("font attribute that is no value") << "<font color=\"url(http://x/y)\">Red</font>"
                                                     << "<font>Red</font>";
    QTest::newRow("picture dropped") << "Go <img src=\"http://127.0.0.1:9/a.png\">now" << "Go now";
    // The '>' inside the quotes must not end the tag, or `">B` would be left in the text.
    QTest::newRow("picture with a '>' in quotes") << "A<img src=\"x\" alt=\">\">B" << "AB";
    QTest::newRow("link text kept") << "<a href=\"http://x\">Read</a> me" << "Read me";
    QTest::newRow("table tags dropped") << "<table><tr><td>1</td></tr></table>" << "1";
    QTest::newRow("comment dropped") << "A<!-- <img src=x> -->B" << "AB";
    QTest::newRow("unclosed comment dropped") << "A<!-- B" << "A";
    QTest::newRow("doctype dropped") << "<!DOCTYPE html>Hi" << "Hi";
    // Just the '<' is escaped here; a bare '&' or '>' passes through unchanged.
    QTest::newRow("lone angle escaped") << "Cadence < 90 & power > 200" << "Cadence &lt; 90 & power > 200";
    QTest::newRow("unfinished tag escaped") << "Go <img src=x" << "Go &lt;img src=x";
    QTest::newRow("entities kept") << "&lt;b&gt; &amp;" << "&lt;b&gt; &amp;";
    QTest::newRow("bold with a picture attribute") << "<b background=\"http://x\">B</b>" << "<b>B</b>";
}

void StylingTagsTest::keepsOnlyStyling()
{
    QFETCH(QString, text);
    QTEST(keepStylingTags(text), "kept");
}

// What the text engine asks for while it lays the message out: nothing at all.
class FetchRecordingDocument : public QTextDocument {
public:
    QStringList fetched;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        fetched.append(name.toString());
        return QTextDocument::loadResource(type, name);
    }
};

void StylingTagsTest::filteredTextFetchesNothing()
{
    const QString message = QStringLiteral(
        "<p style=\"background-image: url(http://127.0.0.1:9/p.png)\"><b>Sprint</b>"
        "<img src=\"http://127.0.0.1:9/i.png\"></p><table background=\"http://127.0.0.1:9/t.png\"><tr><td>x</td></tr></table>");
    FetchRecordingDocument unfiltered;
    unfiltered.setHtml(message);
    // Asking for the size forces a layout, and pictures are requested during layout.
    unfiltered.size();
    // The control run: without it, an empty list below could also mean that the recorder is never
    // called.
    QVERIFY(!unfiltered.fetched.isEmpty());

    FetchRecordingDocument filtered;
    filtered.setHtml(keepStylingTags(message));
    filtered.size();
    QCOMPARE(filtered.fetched, QStringList());
    QCOMPARE(filtered.toPlainText(), QStringLiteral("Sprint\nx"));
}

QTEST_MAIN(StylingTagsTest)
#include "tst_stylingtags.moc"
