#include "importer/xmlhelpers.h"

#include <QTest>

using namespace velorin::importer;

namespace {

// Reads up to the first token of the wanted type whose raw local name is the given
// one, so that each row can aim at a start or an end tag of a small document.
QXmlStreamReader::TokenType advanceTo(QXmlStreamReader& reader, QXmlStreamReader::TokenType wanted,
                                      const QString& localName)
{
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
};

void XmlHelpersTest::elementNames_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("atEndTag");
    QTest::addColumn<QString>("tagInDocument");
    QTest::addColumn<QString>("askedName");
    QTest::addColumn<bool>("startMatches");
    QTest::addColumn<bool>("endMatches");

    const QString plain = "<gpx><Name>x</Name></gpx>";
    QTest::newRow("start tag, other case") << plain << false << "Name" << "name" << true << false;
    QTest::newRow("start tag, same case") << plain << false << "Name" << "Name" << true << false;
    QTest::newRow("start tag, upper asked") << plain << false << "Name" << "NAME" << true << false;
    QTest::newRow("end tag is no start tag") << plain << true << "Name" << "name" << false << true;
    QTest::newRow("other name") << plain << false << "Name" << "names" << false << false;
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
    QCOMPARE(reader.readNext(), QXmlStreamReader::StartDocument);
    QCOMPARE(reader.readNext(), QXmlStreamReader::StartElement);
    QCOMPARE(attributeValueCaseInsensitive(reader.attributes(), askedName), value);
}

void XmlHelpersTest::firstOfCaseVariantAttributesWins()
{
    QXmlStreamReader reader(QStringLiteral("<s Duration=\"30\" duration=\"60\" DURATION=\"90\"/>"));
    reader.readNext();
    reader.readNext();
    QVERIFY(!reader.hasError());
    QCOMPARE(attributeValueCaseInsensitive(reader.attributes(), "duration"), QStringLiteral("30"));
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

QTEST_GUILESS_MAIN(XmlHelpersTest)
#include "tst_xmlhelpers.moc"
