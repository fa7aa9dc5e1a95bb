/*
 * Runs the XML import helpers on small inputs and compares them with hand-written results or with
 * Qt's own reading of the same input. Name tests move a QXmlStreamReader to a tag with advanceTo
 * and then ask the helper about the token it stands on. Bytes, element text and UTC times are read
 * twice, by the helper's route and by Qt's, and both must agree. Where the byte check or the time
 * helper declines an input, only the refusal is tested.
 */
#include "importer/xmlhelpers.h"

#include <QStringDecoder>
#include <QTest>

using namespace velorin::importer;

namespace {

// Reads up to the first token of the wanted type whose raw local name is the given
// one, so that each row can aim at a start or an end tag of a small document.
QXmlStreamReader::TokenType advanceTo(QXmlStreamReader& reader, QXmlStreamReader::TokenType wanted,
                                      const QString& localName)
{
    // atEnd() is also true after a parse error, so Invalid means either a missing tag or a broken
    // document. Reading goes on from the reader's present position and never back, so an end tag
    // can be sought after its start tag.
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == wanted && reader.name() == localName)
            return token;
    }
    return QXmlStreamReader::Invalid;
}

} // namespace

class XmlHelpersTest : public QObject {
    Q_OBJECT

private slots:
    void elementNames_data();
    void elementNames();
    void attributeLookup_data();
    void attributeLookup();
    void firstOfCaseVariantAttributesWins();
    void absentAttributeIsNull();
    void endTagMatchedExactly_data();
    void endTagMatchedExactly();
    void bytesReadAsDecodedUtf8_data();
    void bytesReadAsDecodedUtf8();
    void elementTextAsTheReaderReadsIt_data();
    void elementTextAsTheReaderReadsIt();
    void plainUtcTimeAsIsoDateReadsIt_data();
    void plainUtcTimeAsIsoDateReadsIt();
    void plainUtcTimeEveryMillisecond();
};

void XmlHelpersTest::elementNames_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("atEndTag");
    // tagInDocument is compared exactly, to find the tag, while askedName is what the helpers get.
    QTest::addColumn<QString>("tagInDocument");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<bool>("startMatches");
    QTest::addColumn<bool>("endMatches");

    const QString plain = "<gpx><Name>x</Name></gpx>";
    QTest::newRow("start tag, other case") << plain << false << "Name" << "name" << true << false;
    QTest::newRow("start tag, same case") << plain << false << "Name" << "Name" << true << false;
    QTest::newRow("start tag, upper asked") << plain << false << "Name" << "NAME" << true << false;
    // The name matches here too, but the token type decides: a start-tag question about an end tag
    // is answered with false.
    QTest::newRow("end tag is no start tag") << plain << true << "Name" << "name" << false << true;
    QTest::newRow("other name") << plain << false << "Name" << "names" << false << false;
    // The prefix has to be declared in the document, or the reader stops with an error at the tag.
    // Its name() gives the part after the colon, "Extensions".
    QTest::newRow("prefix is ignored")
        << "<gpx xmlns:gx=\"urn:x\"><gx:Extensions></gx:Extensions></gpx>" << false << "Extensions"
        << "extensions" << true << false;
    QTest::newRow("prefixed end tag")
        << "<gpx xmlns:gx=\"urn:x\"><gx:Extensions></gx:Extensions></gpx>" << true << "Extensions"
        << "EXTENSIONS" << false << true;
    QTest::newRow("namespace not compared")
        << "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\"><trkpt/></gpx>" << false << "trkpt"
        << "TrkPt" << true << false;
    QTest::newRow("empty name never matches") << plain << false << "Name" << "" << false << false;
    // Case folding must cover more than ASCII, since "Ü" and "ü" differ in case as well.
    QTest::newRow("non-ascii letters")
        << QString::fromUtf8("<a><Übung/></a>") << false << QString::fromUtf8("Übung")
        << QString::fromUtf8("üBUNG") << true << false;
}

void XmlHelpersTest::elementNames()
{
    QFETCH(QString, document);
    QFETCH(bool, atEndTag);
    QFETCH(QString, tagInDocument);
    QFETCH(QString, askedName);
    QFETCH(bool, startMatches);
    QFETCH(bool, endMatches);

    QXmlStreamReader reader(document);
    const auto token = advanceTo(reader,
                                 atEndTag ? QXmlStreamReader::EndElement : QXmlStreamReader::StartElement,
                                 tagInDocument);
    QVERIFY2(token != QXmlStreamReader::Invalid, qPrintable(reader.errorString()));
    QCOMPARE(isXmlElementNamed(token, reader, askedName), startMatches);
    QCOMPARE(isXmlEndElementNamed(token, reader, askedName), endMatches);
}

void XmlHelpersTest::attributeLookup_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<QString>("value");

    QTest::newRow("upper asked, lower written") << "<s distance=\"12.5\"/>" << "Distance" << "12.5";
    QTest::newRow("lower asked, upper written") << "<s Distance=\"7\"/>" << "distance" << "7";
    QTest::newRow("later attribute") << "<s a=\"1\" Power=\"0.85\"/>" << "power" << "0.85";
    QTest::newRow("prefixed attribute")
        << "<s xmlns:v=\"urn:v\" v:Cadence=\"90\"/>" << "cadence" << "90";
    QTest::newRow("entities resolved") << "<s Text=\"a &amp; b\"/>" << "text" << "a & b";
}

void XmlHelpersTest::attributeLookup()
{
    QFETCH(QString, tag);
    QFETCH(QString, askedName);
    QFETCH(QString, value);

    QXmlStreamReader reader(tag);
    // The reader reports StartDocument even without an XML declaration, so the tag's attributes
    // are there only after the second read.
    QCOMPARE(reader.readNext(), QXmlStreamReader::StartDocument);
    QCOMPARE(reader.readNext(), QXmlStreamReader::StartElement);
    QCOMPARE(attributeValueCaseInsensitive(reader.attributes(), askedName), value);
}

void XmlHelpersTest::firstOfCaseVariantAttributesWins()
{
    // XML names are case-sensitive, so these are three different attributes and the tag is
    // well-formed; the same spelling twice would be a reader error.
    QXmlStreamReader reader(QStringLiteral("<s Duration=\"30\" duration=\"60\" DURATION=\"90\"/>"));
    reader.readNext();
    reader.readNext();
    QVERIFY(!reader.hasError());
    QCOMPARE(attributeValueCaseInsensitive(reader.attributes(), "duration"), QStringLiteral("30"));
    // An exact match does not take precedence: "DURATION" is written with 90, yet the first in
    // document order, 30, is returned.
    QCOMPARE(attributeValueCaseInsensitive(reader.attributes(), "DURATION"), QStringLiteral("30"));
}

void XmlHelpersTest::absentAttributeIsNull()
{
    QXmlStreamReader reader(QStringLiteral("<s Power=\"\"/>"));
    reader.readNext();
    reader.readNext();
    const QString absent = attributeValueCaseInsensitive(reader.attributes(), "Cadence");
    QVERIFY(absent.isNull());
    QVERIFY(absent.isEmpty());
    // A caller that converts without asking isNull() gets 0 for a missing attribute, the same as
    // for a written "0".
    QCOMPARE(absent.toInt(), 0);
    // A present but empty attribute is not the same as a missing one.
    const QString empty = attributeValueCaseInsensitive(reader.attributes(), "power");
    QVERIFY(!empty.isNull());
    QVERIFY(empty.isEmpty());
}

void XmlHelpersTest::endTagMatchedExactly_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("tagInDocument");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<bool>("matches");

    QTest::newRow("same case") << "<a><Lap></Lap></a>" << "Lap" << "Lap" << true;
    // Unlike isXmlEndElementNamed, this match is case-sensitive, so "lap" does not end a "Lap".
    QTest::newRow("other case") << "<a><lap></lap></a>" << "lap" << "Lap" << false;
    QTest::newRow("prefix is ignored") << "<a xmlns:t=\"urn:t\"><t:Lap></t:Lap></a>" << "Lap" << "Lap" << true;
    QTest::newRow("other name") << "<a><Laps></Laps></a>" << "Laps" << "Lap" << false;
}

void XmlHelpersTest::endTagMatchedExactly()
{
    QFETCH(QString, document);
    QFETCH(QString, tagInDocument);
    QFETCH(QString, askedName);
    QFETCH(bool, matches);

    QXmlStreamReader reader(document);
    const auto start = advanceTo(reader, QXmlStreamReader::StartElement, tagInDocument);
    QVERIFY(!isXmlEndElementExactly(start, reader, askedName));
    // The start tag's own name, as the document wrote it, always finds its end.
    const QString asWritten = reader.name().toString();
    const auto end = advanceTo(reader, QXmlStreamReader::EndElement, tagInDocument);
    QVERIFY2(end != QXmlStreamReader::Invalid, qPrintable(reader.errorString()));
    QCOMPARE(isXmlEndElementExactly(end, reader, askedName), matches);
    QVERIFY(isXmlEndElementExactly(end, reader, asWritten));
}

void XmlHelpersTest::bytesReadAsDecodedUtf8_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asBytes");

    // A hex escape takes in all hex digits that follow, so the text after one must not begin with
    // 0-9 or a-f; the "t" here ends it.
    const QByteArray body = "<gpx><name>Col de la Croix-Fry \xC3\xA9t\xC3\xA9</name></gpx>";
    QTest::newRow("no declaration") << body << true;
    QTest::newRow("declaration without encoding") << "<?xml version=\"1.0\"?>" + body << true;
    QTest::newRow("declared UTF-8") << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + body << true;
    QTest::newRow("declared utf-8, single quotes") << "<?xml version='1.0' encoding = 'utf-8'?>" + body << true;
    QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body << true;
    // The reader would obey the declaration and take each byte as one character, while a UTF-8
    // decoder joins two bytes into one, so the texts would differ.
    QTest::newRow("declared Latin-1") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body << false;
    QTest::newRow("declared utf8 without the dash") << "<?xml version=\"1.0\" encoding=\"utf8\"?>" + body << false;
    QTest::newRow("declaration not closed") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"") << false;
    QTest::newRow("declaration after a blank") << " <?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body << false;
    QTest::newRow("invalid UTF-8") << QByteArray("<gpx><name>\xE9t\xE9</name></gpx>") << false;
    const QString text = QString::fromUtf8(body);
    // size() counts 16-bit units, so the byte count is twice that. QByteArray copies the data, so
    // the rows do not depend on text afterwards.
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) << false;
    QTest::newRow("UTF-16 without byte-order mark")
        << QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2) << false;
}

// Where the bytes may go to the reader as they are, it reads from them the very text it reads
// from their decoding.
void XmlHelpersTest::bytesReadAsDecodedUtf8()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asBytes);
    QCOMPARE(velorin::importer::xmlReadsBytesAsDecodedUtf8(bytes), asBytes);
    if (!asBytes)
        return;
    const auto tokens = [](QXmlStreamReader&& reader) {
        QStringList read;
        while (!reader.atEnd()) {
            const auto token = reader.readNext();
            // One entry per token: type number, local name and text run together. The start tag of
            // name, whose type is 4, gives "4name", so a token split or missing on one side shifts
            // the list.
            read << QString::number(token) + reader.name().toString() + reader.text().toString();
        }
        read << reader.errorString();
        return read;
    };
    // The decoder drops a leading byte-order mark by default, so the marked row compares equal to
    // the reader, which skips the mark itself. The decoded text still declares UTF-8, which the
    // reader ignores for a string.
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString decoded = utf8.decode(bytes);
    QCOMPARE(tokens(QXmlStreamReader(bytes)), tokens(QXmlStreamReader(decoded)));
}

void XmlHelpersTest::elementTextAsTheReaderReadsIt_data()
{
    QTest::addColumn<QString>("document");

    QTest::newRow("plain") << QStringLiteral("<r><v>12.5</v><w/></r>");
    QTest::newRow("entities and character references")
        << QStringLiteral("<r><v>a &amp; b &lt;c&gt; &#x41;&#66;</v><w>x</w></r>");
    QTest::newRow("CDATA beside text") << QStringLiteral("<r><v><![CDATA[x<y]]>z</v></r>");
    // Comments and processing instructions add nothing but split the text into pieces, which must
    // be joined: "1", "2" and "3" give "123".
    QTest::newRow("comment and processing instruction inside")
        << QStringLiteral("<r><v>1<!-- c -->2<?pi x?>3</v><v>4</v></r>");
    QTest::newRow("empty and self-closing") << QStringLiteral("<r><v></v><v/><v> </v></r>");
    // After 500 digits, "7" and an empty value must come back without anything left over in the
    // buffer.
    QTest::newRow("a long value, then short ones in the same buffer")
        << QStringLiteral("<r><v>%1</v><v>7</v><v></v></r>").arg(QString(500, QLatin1Char('9')));
    // Qt's readElementText treats a child element as an error by default, so reading stops there
    // and the second v is never reached.
    QTest::newRow("an element inside fails") << QStringLiteral("<r><v>1<b>2</b>3</v><v>4</v></r>");
    QTest::newRow("cut off in the text") << QStringLiteral("<r><v>12");
    QTest::newRow("broken inside") << QStringLiteral("<r><v>1 & 2</v></r>");
}

// Every <v> read both ways, one buffer for all of them on our side: the same texts, and
// each reader where the other is afterwards, to the end of the document.
void XmlHelpersTest::elementTextAsTheReaderReadsIt()
{
    QFETCH(QString, document);
    QXmlStreamReader ours(document);
    QXmlStreamReader theirs(document);
    QString buffer;
    int values = 0;
    while (!theirs.atEnd()) {
        const auto token = theirs.readNext();
        QCOMPARE(ours.readNext(), token);
        if (token == QXmlStreamReader::StartElement && theirs.name() == u"v") {
            const QString expected = theirs.readElementText();
            // toString() copies the text before the next value reuses the buffer.
            QCOMPARE(readXmlElementText(ours, buffer).toString(), expected);
            ++values;
        }
        // After a good read both stand on the end tag of v; after a failed one both must report
        // the same error, and atEnd() ends the loop.
        QCOMPARE(ours.tokenType(), theirs.tokenType());
        QCOMPARE(ours.name(), theirs.name());
        QCOMPARE(ours.hasError(), theirs.hasError());
        QCOMPARE(ours.errorString(), theirs.errorString());
        QCOMPARE(ours.atEnd(), theirs.atEnd());
    }
    // Without a v in the document the loop would compare no element text and still pass.
    QVERIFY(values > 0);
    // Not on a start tag: nothing read, nothing moved.
    QXmlStreamReader elsewhere(QStringLiteral("<r>text</r>"));
    elsewhere.readNext();
    QVERIFY(readXmlElementText(elsewhere, buffer).isEmpty());
    QCOMPARE(elsewhere.tokenType(), QXmlStreamReader::StartDocument);
}

void XmlHelpersTest::plainUtcTimeAsIsoDateReadsIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");

    QTest::newRow("seconds") << QStringLiteral("2024-06-01T08:00:00Z") << true;
    QTest::newRow("milliseconds") << QStringLiteral("2024-06-01T08:00:00.250Z") << true;
    QTest::newRow("leap day") << QStringLiteral("2024-02-29T23:59:59Z") << true;
    QTest::newRow("first moment of 1970") << QStringLiteral("1970-01-01T00:00:00.000Z") << true;
    // One millisecond before the epoch, so the time in milliseconds is -1 and the arithmetic must
    // hold below zero.
    QTest::newRow("before 1970") << QStringLiteral("1969-12-31T23:59:59.999Z") << true;
    // The plain reading covers the years 1000 to 9999; 999 is refused although it is written with
    // four digits.
    QTest::newRow("year 1000") << QStringLiteral("1000-01-01T00:00:00Z") << true;
    QTest::newRow("year 9999") << QStringLiteral("9999-12-31T23:59:59.999Z") << true;
    // Left to Qt, which reads some of them and refuses the others.
    QTest::newRow("year 999") << QStringLiteral("0999-12-31T23:59:59Z") << false;
    QTest::newRow("no leap day") << QStringLiteral("2023-02-29T12:00:00Z") << false;
    QTest::newRow("hour 24") << QStringLiteral("2024-06-01T24:00:00Z") << false;
    QTest::newRow("second 60") << QStringLiteral("2024-06-01T23:59:60Z") << false;
    QTest::newRow("month 13") << QStringLiteral("2024-13-01T08:00:00Z") << false;
    QTest::newRow("offset") << QStringLiteral("2024-06-01T08:00:00+02:00") << false;
    QTest::newRow("local time") << QStringLiteral("2024-06-01T08:00:00") << false;
    QTest::newRow("two fraction digits") << QStringLiteral("2024-06-01T08:00:00.25Z") << false;
    QTest::newRow("six fraction digits") << QStringLiteral("2024-06-01T08:00:00.123456Z") << false;
    QTest::newRow("comma before the fraction") << QStringLiteral("2024-06-01T08:00:00,250Z") << false;
    QTest::newRow("space for the T") << QStringLiteral("2024-06-01 08:00:00Z") << false;
    // A lenient number conversion would take "+1" as 1, so each place has to be checked for a
    // digit.
    QTest::newRow("sign in a digit") << QStringLiteral("2024-06-+1T08:00:00Z") << false;
    QTest::newRow("letters") << QStringLiteral("yyyy-MM-ddTHH:mm:ssZ") << false;
    QTest::newRow("empty") << QString() << false;
}

// What the plain reading gives must be what Qt's ISO reading gives, to the zone.
void XmlHelpersTest::plainUtcTimeAsIsoDateReadsIt()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    const std::optional<QDateTime> read = plainUtcTime(text);
    QCOMPARE(read.has_value(), plain);
    if (plain) {
        const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
        QVERIFY(iso.isValid());
        QCOMPARE(*read, iso);
        // QDateTime's == compares moments only: 10:00 at +02:00 equals 08:00 UTC. The kind of time
        // and the offset need their own checks.
        QCOMPARE(read->timeSpec(), iso.timeSpec());
        QCOMPARE(read->offsetFromUtc(), iso.offsetFromUtc());
        QCOMPARE(read->toMSecsSinceEpoch(), iso.toMSecsSinceEpoch());
    }
}

void XmlHelpersTest::plainUtcTimeEveryMillisecond()
{
    for (int ms = 0; ms < 1000; ++ms) {
        // Padded to three digits, 7 becomes ".007"; without the zeros it would mean 700
        // milliseconds. With the seconds at 59, a fraction rounded up to a whole second would
        // carry into 08:01:00 and be caught.
        const QString text = QStringLiteral("2024-06-01T08:00:59.%1Z").arg(ms, 3, 10, QLatin1Char('0'));
        const std::optional<QDateTime> read = plainUtcTime(text);
        QVERIFY2(read && *read == QDateTime::fromString(text, Qt::ISODate), qPrintable(text));
    }
}

// No GUI is needed, so the test runs on a QCoreApplication. The moc output follows because the
// Q_OBJECT class is declared in a .cpp.
QTEST_GUILESS_MAIN(XmlHelpersTest)
#include "tst_xmlhelpers.moc"
