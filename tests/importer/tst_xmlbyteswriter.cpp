/*
 * Drives one templated call sequence, writeDocument, through Qt's QXmlStreamWriter and through
 * XmlBytesWriter, and compares the bytes and the error state of the two. The text of a data row
 * goes into attributes, text elements and mixed content, since each place has its own escaping and
 * layout. XmlBytesWriter runs twice per row, once gathering its bytes in memory and once handing
 * them to a device. The remaining tests spell out their expected bytes or errors by hand.
 */
#include "importer/xmlbyteswriter.h"

#include <QBuffer>
#include <QTest>
#include <QXmlStreamWriter>

using velorin::importer::XmlBytesWriter;

// Files written through XmlBytesWriter must not change a byte against the framework's
// writer they replace: readers, services and stored checks take them as they were.
class XmlBytesWriterTest : public QObject {
    Q_OBJECT

private slots:
    void equalsTheFrameworksWriter_data();
    void equalsTheFrameworksWriter();
    void halfSurrogatePairIsRefused();
    void deviceFailureIsAnError();
    void plainCharactersGoIntoTheOpenElement();
};

namespace {

// The framework's writer behind the same calls (it takes its texts as strings).
struct FrameworkWriter {
    // Held by reference, so the QXmlStreamWriter must outlive this adapter.
    QXmlStreamWriter& writer;

    void writeStartDocument() { writer.writeStartDocument(); }
    void writeEndDocument() { writer.writeEndDocument(); }
    void writeStartElement(QLatin1StringView name) { writer.writeStartElement(QString(name)); }
    void writeEndElement() { writer.writeEndElement(); }
    void writeAttribute(QLatin1StringView name, QStringView value)
    {
        writer.writeAttribute(QString(name), value.toString());
    }
    void writeAttribute(QLatin1StringView name, QLatin1StringView value)
    {
        writer.writeAttribute(QString(name), QString(value));
    }
    void writeCharacters(QStringView text) { writer.writeCharacters(text.toString()); }
    void writeCharacters(QLatin1StringView text) { writer.writeCharacters(QString(text)); }
    void writeTextElement(QLatin1StringView name, QStringView text)
    {
        writer.writeTextElement(QString(name), text.toString());
    }
    void writeTextElement(QLatin1StringView name, QLatin1StringView text)
    {
        writer.writeTextElement(QString(name), QString(text));
    }
};

// One document of every shape the writer lays out: nested elements, attributes, text and
// empty text elements, an empty element, text beside elements, and text in each place.
template <typename Writer>
void writeDocument(Writer& writer, const QString& text)
{
    // Characters above U+00FF cannot survive the round trip through Latin-1, so a text with "€"
    // compares unequal and skips the Latin-1 calls. The views passed below point into this array,
    // which has to live as long as they are used.
    const QByteArray latin1 = text.toLatin1();
    const bool isLatin1 = QString::fromLatin1(latin1) == text;
    writer.writeStartDocument();
    writer.writeStartElement(QLatin1StringView("Root"));
    writer.writeAttribute(QLatin1StringView("xmlns"), QLatin1StringView("http://example.org/ns"));
    writer.writeAttribute(QLatin1StringView("value"), QStringView(text));
    if (isLatin1)
        writer.writeAttribute(QLatin1StringView("latin1"), QLatin1StringView(latin1));
    writer.writeStartElement(QLatin1StringView("Outer"));
    writer.writeTextElement(QLatin1StringView("Text"), QStringView(text));
    if (isLatin1)
        writer.writeTextElement(QLatin1StringView("Latin1"), QLatin1StringView(latin1));
    // Empty text still counts as content, so this element gets separate start and end tags, while
    // Nothing, ended with no text call, is written as one self-closing tag.
    writer.writeTextElement(QLatin1StringView("Empty"), QStringView());
    writer.writeStartElement(QLatin1StringView("Nothing"));
    writer.writeEndElement();
    writer.writeStartElement(QLatin1StringView("Inner"));
    writer.writeAttribute(QLatin1StringView("xsi:type"), QStringView(text));
    writer.writeStartElement(QLatin1StringView("Deeper"));
    writer.writeTextElement(QLatin1StringView("Number"), QLatin1StringView("12.5"));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeStartElement(QLatin1StringView("Mixed"));
    // Text beside elements suspends the line breaks and indentation there, since added white space
    // would become part of the content.
    writer.writeCharacters(QStringView(text));
    writer.writeTextElement(QLatin1StringView("Child"), QStringView(text));
    writer.writeCharacters(QLatin1StringView("after"));
    writer.writeEndElement();
    // Root, LeftOpen and Inside are still open when the document ends, so writeEndDocument has to
    // close all three, innermost first.
    writer.writeStartElement(QLatin1StringView("LeftOpen"));
    writer.writeStartElement(QLatin1StringView("Inside"));
    writer.writeEndDocument();
}

} // namespace

void XmlBytesWriterTest::equalsTheFrameworksWriter_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("plain") << QStringLiteral("Velorinox https://example.org/path?a=1");
    QTest::newRow("empty") << QString();
    // The ampersand of "&amp;" must be escaped again to "&amp;amp;", or a reader would get back a
    // bare "&".
    QTest::newRow("markup characters") << QStringLiteral("a<b>c & d \"quoted\" 'single' ]]> &amp;");
    // A reader turns a raw tab or line break in an attribute value into a space, so the same
    // characters may need other bytes in an attribute than in element text.
    QTest::newRow("white space") << QStringLiteral(" tab\tline\ncarriage\r\n  end ");
    QTest::newRow("latin-1") << QStringLiteral("Col de l'Iseran, Höhe 2764 m, ½ µ ÿ");
    QTest::newRow("beyond latin-1") << QStringLiteral("€ Ωμέγα 東京 \u2028 \uFFFD \uFEFF");
    QTest::newRow("outside the basic plane") << QStringLiteral("ride 🚴 𝄞 \U0010FFFF");
    QTest::newRow("delete and C1 controls") << QStringLiteral("a\u007Fb\u0085c\u009Fd");
    QTest::newRow("control characters")
        << (QStringLiteral("nul") + QChar(0) + QStringLiteral("bell\u0007vt\u000Bff\u000Cesc\u001Bus\u001F"));
    QTest::newRow("non-characters") << QStringLiteral("a\uFFFEb\uFFFFc");
    QTest::newRow("every character below 256") << [] {
        QString all;
        // The counter is 16 bits wide, as an 8-bit one would wrap from 255 to 0 and never end the
        // loop. With no character above U+00FF, the row also reaches the Latin-1 overloads.
        for (char16_t c = 0; c < 256; ++c)
            all += QChar(c);
        return all;
    }();
}

void XmlBytesWriterTest::equalsTheFrameworksWriter()
{
    QFETCH(QString, text);
    QByteArray expected;
    QBuffer buffer(&expected);
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter reference(&buffer);
    // XmlBytesWriter breaks lines and indents by four spaces with no switch set, which Qt's writer
    // does only with auto-formatting on.
    reference.setAutoFormatting(true);
    FrameworkWriter framework{reference};
    writeDocument(framework, text);

    XmlBytesWriter writer(16);
    writeDocument(writer, text);
    QCOMPARE(writer.bytes().toByteArray(), expected);
    QCOMPARE(writer.hasError(), reference.hasError());

    // Handed to a device in pieces, the same bytes arrive.
    QByteArray handed;
    QBuffer device(&handed);
    device.open(QIODevice::WriteOnly);
    // Seven bytes are far fewer than the document, so it reaches the device in several portions,
    // the last of them from writeEndDocument.
    XmlBytesWriter pieces(&device, 7);
    writeDocument(pieces, text);
    QCOMPARE(handed, expected);
    QVERIFY(pieces.bytes().isEmpty());
    QCOMPARE(pieces.hasError(), reference.hasError());
}

// The framework's writer garbles the rest of its document after half a surrogate pair,
// which no caller can want matched: the half is left out and the error reported.
void XmlBytesWriterTest::halfSurrogatePairIsRefused()
{
    for (const QString& text : {QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
                                QStringLiteral("a") + QChar(0xDC00), QString(QChar(0xDBFF))}) {
        XmlBytesWriter writer;
        writer.writeStartElement(QLatin1StringView("A"));
        writer.writeAttribute(QLatin1StringView("x"), QStringView(text));
        writer.writeTextElement(QLatin1StringView("T"), QStringView(text));
        writer.writeEndElement();
        QVERIFY(writer.hasError());
        QString kept = text;
        // Dropping each surrogate is right only because no text here holds a complete pair. The
        // texts shrink to "ab", "a" and nothing.
        kept.removeIf([](QChar c) { return c.isSurrogate(); });
        const QByteArray keptBytes = kept.toUtf8();
        QCOMPARE(writer.bytes().toByteArray(), "\n<A x=\"" + keptBytes + "\">\n    <T>" + keptBytes + "</T>\n</A>");
    }
}

void XmlBytesWriterTest::deviceFailureIsAnError()
{
    QByteArray bytes;
    QBuffer readOnly(&bytes);
    readOnly.open(QIODevice::ReadOnly);
    // 1000 bytes is more than the document needs, so the first write to the device comes with
    // writeEndDocument.
    XmlBytesWriter writer(&readOnly, 1000);
    writer.writeStartDocument();
    writer.writeStartElement(QLatin1StringView("A"));
    writer.writeTextElement(QLatin1StringView("B"), QStringView(u"text"));
    QVERIFY(!writer.hasError()); // nothing handed over yet
    // Must be set before the call that warns. The test also fails if the warning never comes,
    // which proves that a write was tried.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    writer.writeEndDocument();
    QVERIFY(writer.hasError());
    QVERIFY(bytes.isEmpty());
}

void XmlBytesWriterTest::plainCharactersGoIntoTheOpenElement()
{
    // Less room than the document needs: the writer grows.
    XmlBytesWriter writer(1);
    writer.writeStartElement(QLatin1StringView("A"));
    writer.writeStartElement(QLatin1StringView("N"));
    // Has to finish the open start tag first, and as text it keeps the end tag of N on the same
    // line.
    writer.writePlainCharacters("42");
    writer.writeEndElement();
    writer.writeEndElement();
    QVERIFY(!writer.hasError());
    QCOMPARE(writer.takeBytes(), QByteArray("\n<A>\n    <N>42</N>\n</A>"));
    QVERIFY(writer.bytes().isEmpty());
}

QTEST_GUILESS_MAIN(XmlBytesWriterTest)
#include "tst_xmlbyteswriter.moc"
