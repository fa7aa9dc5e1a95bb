#include "tools/demo-service/hostileanswers.h"

#include "core/zipformat.h"
#include "core/zipreader.h"
#include "core/zipwriter.h"
#include "importer/vlrtfileparser.h"
#include "tests/support/fakehttpserver.h"
#include "tests/support/picturefixtures.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QtEndian>

#include <array>
#include <limits>

namespace velorin::demo {

using Edge = HostileAnswers::Edge;

namespace {

// The edges of each kind of field; every kind may also keep its value.
const QList<Edge> numberEdges{Edge::Zero,         Edge::MinusOne,      Edge::Int32Max,
                              Edge::TwoToThe53,   Edge::Huge,          Edge::TextForNumber,
                              Edge::NaNText,      Edge::Null,          Edge::ArrayForValue};
const QList<Edge> idEdges{Edge::Zero,       Edge::MinusOne, Edge::Int32Max,  Edge::RidersOwnId,
                          Edge::SiblingsId, Edge::DotDot,   Edge::Slash,     Edge::Backslash,
                          Edge::Nul,        Edge::Null,     Edge::TwoToThe53};
const QList<Edge> textEdges{Edge::EmptyText, Edge::LongText, Edge::Markup,        Edge::ControlCharacters,
                            Edge::NumberForText, Edge::Null, Edge::ArrayForValue, Edge::ObjectForValue};
const QList<Edge> nameEdges{Edge::EmptyText, Edge::LongText, Edge::Markup, Edge::ControlCharacters, Edge::DotDot,
                            Edge::Slash,     Edge::Backslash, Edge::Nul,   Edge::NumberForText,     Edge::Null};
const QList<Edge> addressEdges{Edge::FileScheme,  Edge::FtpScheme, Edge::DataScheme,    Edge::JavascriptScheme,
                               Edge::RelativeAddress, Edge::OtherHost, Edge::EmptyText, Edge::LongText,
                               Edge::Null,        Edge::NumberForText};
const QList<Edge> truthEdges{Edge::Flipped, Edge::Zero, Edge::Int32Max, Edge::TextForNumber, Edge::Null};
const QList<Edge> listEdges{Edge::EmptyList, Edge::LongList,       Edge::DuplicateEntry,
                            Edge::Null,      Edge::ObjectForValue, Edge::NumberForText};
const QList<Edge> objectEdges{Edge::Null, Edge::ArrayForValue, Edge::NumberForText, Edge::EmptyText};
// A value or a list keeps what it was in every other place, an object and the answer's own list
// in three of four: a record whose fields are all broken, or an answer whose every record is
// gone, is refused whole and shows nothing of how the rest is read.
constexpr int valueSpread = 2;
constexpr int listSpread = 2;
constexpr int containerSpread = 4;
// The answer's own list keeps being a list, or nothing of the answer would be read at all.
const QList<Edge> answerListEdges{Edge::EmptyList, Edge::LongList, Edge::DuplicateEntry};

bool isAddress(const QString& key, const QJsonValue& value)
{
    const QString lower = key.toLower();
    const QString text = value.toString();
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))
        || lower.contains(QLatin1String("url")) || lower.contains(QLatin1String("link"))
        || lower.contains(QLatin1String("href")) || lower.contains(QLatin1String("uri"));
}

bool isId(const QString& key)
{
    const QString lower = key.toLower();
    return lower == QLatin1String("id") || lower.endsWith(QLatin1String("id")) || lower.endsWith(QLatin1String("_id"));
}

bool isName(const QString& key)
{
    const QString lower = key.toLower();
    for (const char* word : {"name", "slug", "file", "path", "key"}) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

QString nulText()
{
    return QStringLiteral("hostile") + QChar(0) + QStringLiteral("name");
}

// A text as outside text comes at its worst: markup a rich-text label would render, an
// address of another host it would fetch, and characters that move the cursor or turn the
// writing direction.
const QString markupText = QStringLiteral(
    "<b>Hostile</b> <i>markup</i> <img src=\"http://other-host.invalid/pixel.png\" width=\"4000\"> "
    "<a href=\"javascript:alert(1)\">link</a> <script>alert(1)</script> &lt;&amp;&gt; <h1>Heading</h1>");

QString controlText()
{
    return QStringLiteral("Line") + QChar(0) + QStringLiteral("NUL\x01\x07" "bell\bback\ttab\nnew\rreturn\x1b[31mescape\x7f")
        + QChar(0x85) + QChar(0x2028) + QChar(0x2029) + QChar(0x202e) + QStringLiteral("reversed") + QChar(0xfeff)
        + QChar(0xfffe) + QStringLiteral("end");
}

// The value of a place at its edge; the original's value where the edge does not apply.
QJsonValue edgeValue(Edge edge, const QJsonValue& original, const QJsonObject& sibling, const QString& key,
                     int ridersOwnId)
{
    switch (edge) {
    case Edge::Keep:
        return original;
    case Edge::Zero:
        return 0;
    case Edge::MinusOne:
        return -1;
    case Edge::Int32Max:
        return std::numeric_limits<qint32>::max();
    case Edge::TwoToThe53:
        return 9007199254740992.0;
    case Edge::Huge:
        return 1e308;
    case Edge::TextForNumber:
        return QStringLiteral("12");
    case Edge::NaNText:
        return QStringLiteral("NaN");
    case Edge::Null:
        return QJsonValue::Null;
    case Edge::ArrayForValue:
        return QJsonArray{1};
    case Edge::ObjectForValue:
        return QJsonObject{{QStringLiteral("hostile"), 1}};
    case Edge::NumberForText:
        return std::numeric_limits<qint32>::max();
    case Edge::EmptyText:
        return QString();
    case Edge::LongText:
        return HostileAnswers::longText();
    case Edge::Markup:
        return markupText;
    case Edge::ControlCharacters:
        return controlText();
    case Edge::EmptyList:
        return QJsonArray();
    case Edge::LongList:
    case Edge::DuplicateEntry:
        return original;   // made by the list itself
    case Edge::FileScheme:
        return QStringLiteral("file:///tmp/velorinox-hostile/file");
    case Edge::FtpScheme:
        return QStringLiteral("ftp://%1/hostile").arg(QLatin1String(HostileAnswers::otherHost));
    case Edge::DataScheme:
        return QStringLiteral("data:text/html;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==");
    case Edge::JavascriptScheme:
        return QStringLiteral("javascript:alert(document.cookie)");
    case Edge::RelativeAddress:
        return QStringLiteral("../hostile/relative");
    case Edge::OtherHost: {
        // The address the service gave, on another host: what reads as one of the service's
        // own by its path alone.
        QUrl address(original.toString());
        if (!address.isValid() || address.scheme().isEmpty())
            address = QUrl(QStringLiteral("https://host/hostile"));
        address.setHost(QLatin1String(HostileAnswers::otherHost));
        address.setPort(-1);
        return address.toString();
    }
    case Edge::DotDot:
        return isId(key) ? QStringLiteral("..") : QStringLiteral("../../../../../../tmp/velorinox-hostile");
    case Edge::Slash:
        return QStringLiteral("/tmp/velorinox-hostile/name");
    case Edge::Backslash:
        return QStringLiteral("..\\..\\hostile\\name");
    case Edge::Nul:
        return nulText();
    case Edge::RidersOwnId:
        return ridersOwnId;
    case Edge::SiblingsId:
        return sibling.contains(key) ? sibling.value(key) : QJsonValue(ridersOwnId);
    case Edge::Flipped:
        return !original.toBool();
    }
    return original;
}

quint64 splitMix(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

QByteArray header(const test::HttpReply& reply, const QByteArray& name)
{
    for (const auto& [key, value] : reply.headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

void appendUInt32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

// A control file's body: the header with the counts it claims, then the records given.
QByteArray controlBody(quint32 claimedPoints, quint32 claimedSections, const QByteArray& records)
{
    QByteArray bytes;
    appendUInt32(bytes, importer::VlrtFileParser::magic);
    bytes.append(char(importer::VlrtFileParser::formatVersion));
    bytes.append(3, '\0');
    appendUInt32(bytes, claimedPoints);
    appendUInt32(bytes, claimedSections);
    bytes.append(4, '\0');
    return bytes + records;
}

QByteArray pointRecord(qint32 latitude, qint32 longitude, qint32 altitude)
{
    QByteArray record;
    appendUInt32(record, quint32(latitude));
    appendUInt32(record, quint32(longitude));
    appendUInt32(record, quint32(altitude));
    return record;
}

QByteArray sectionRecord(qint32 start, quint8 surface, quint16 rollingResistance, quint16 speedLimit)
{
    QByteArray record;
    appendUInt32(record, quint32(start));
    record.append(char(surface));
    record.append('\0');
    char raw[2];
    qToLittleEndian(rollingResistance, raw);
    record.append(raw, 2);
    qToLittleEndian(speedLimit, raw);
    record.append(raw, 2);
    record.append(2, '\0');
    return record;
}

// A value as compact JSON text, a scalar too.
QByteArray compactText(const QJsonValue& value)
{
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// What a long list stands in for in the tree until the text is written.
constexpr char longListMark[] = "@@velorinox-long-list@@";

QByteArray zipOf(const QList<QPair<QString, QByteArray>>& entries)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    util::ZipWriter zip(&buffer);
    for (const auto& [name, data] : entries)
        zip.addFile(name, data);
    zip.close();
    return buffer.data();
}

// A request path with each run of digits as "#", and what the runs add up to: the answers
// about one ride and about the next take the next edge of their kind, so that a run over a
// few rides meets every edge.
QPair<QString, quint64> generalPath(const QString& path)
{
    QString general;
    quint64 sum = 0;
    quint64 run = 0;
    bool inRun = false;
    for (const QChar c : path) {
        if (c.isDigit() && c.unicode() < 128) {
            run = (run * 10 + quint64(c.unicode() - '0')) % 1000000007ULL;
            if (!inRun)
                general += QLatin1Char('#');
            inRun = true;
            continue;
        }
        sum += run;
        run = 0;
        inRun = false;
        general += c;
    }
    return {general, sum + run};
}

constexpr qint32 int32Max = std::numeric_limits<qint32>::max();
constexpr qint32 int32Min = std::numeric_limits<qint32>::min();

} // namespace

HostileAnswers::HostileAnswers(quint32 seed, int ridersOwnId)
    : m_seed(seed)
    , m_ridersOwnId(ridersOwnId)
{
}

void HostileAnswers::keepAnswer(const QString& requestPath)
{
    m_keptAnswers.insert(requestPath);
}

void HostileAnswers::keepField(const QString& requestPath, const QString& pointer)
{
    m_keptFields.insert(requestPath + QLatin1Char('#') + pointer);
}

QString HostileAnswers::longText()
{
    static const QString text = [] {
        const QString piece = QStringLiteral("A long outside text with <b>markup</b> &amp; ") + QChar(0x7) + QChar(0x1b)
            + QStringLiteral("[1m control ") + QChar(0x202e) + QStringLiteral(" characters and Unbrokenwordswithoutanyspace ");
        QString built;
        built.reserve(longTextLength + piece.size());
        while (built.size() < longTextLength)
            built += piece;
        built.truncate(longTextLength);
        return built;
    }();
    return text;
}

quint64 HostileAnswers::hash(const QString& name) const
{
    // FNV-1a over the seed and the name, then mixed: the same on every machine and every run.
    quint64 value = 0xcbf29ce484222325ULL;
    const auto add = [&value](quint8 byte) {
        value ^= byte;
        value *= 0x100000001b3ULL;
    };
    for (int shift = 0; shift < 32; shift += 8)
        add(quint8(m_seed >> shift));
    for (const char byte : name.toUtf8())
        add(quint8(byte));
    return splitMix(value);
}

Edge HostileAnswers::pick(const QString& requestPath, const QString& generalPointer, qint64 indexSum,
                          const QList<Edge>& edges, int spread) const
{
    const quint64 places = quint64(edges.size()) * quint64(spread);
    const quint64 slot = choice(requestPath + QLatin1Char('@') + generalPointer, quint64(indexSum), places);
    return slot < quint64(edges.size()) ? edges.at(qsizetype(slot)) : Edge::Keep;
}

quint64 HostileAnswers::choice(const QString& name, quint64 turn, quint64 count) const
{
    const auto [general, digits] = generalPath(name);
    return (hash(general) + digits + turn) % count;
}

bool HostileAnswers::kept(const Place& place) const
{
    return m_keptFields.contains(place.requestPath + QLatin1Char('#') + place.pointer);
}

QJsonValue HostileAnswers::members(const QJsonObject& object, const Place& place) const
{
    QJsonObject result;
    for (auto member = object.begin(); member != object.end(); ++member) {
        Place inner = place;
        // A JSON pointer escapes "~" and "/" in a member's name.
        QString escaped = member.key();
        escaped.replace(QLatin1String("~"), QLatin1String("~0")).replace(QLatin1String("/"), QLatin1String("~1"));
        inner.pointer += QLatin1Char('/') + escaped;
        inner.generalPointer += QLatin1Char('/') + escaped;
        inner.key = member.key();
        result.insert(member.key(), value(member.value(), inner));
    }
    return result;
}

QJsonValue HostileAnswers::entries(const QJsonArray& array, const Place& place) const
{
    QJsonArray result;
    for (qsizetype i = 0; i < array.size(); ++i) {
        Place inner = place;
        inner.pointer += QLatin1Char('/') + QString::number(i);
        inner.generalPointer += QLatin1String("/*");
        inner.indexSum += i;
        inner.key = place.key;
        // The entry beside it, for an id two entries can share.
        const qsizetype besideIndex = i == 0 ? 1 : 0;
        inner.sibling = besideIndex < array.size() ? array.at(besideIndex).toObject() : QJsonObject();
        result.append(value(array.at(i), inner));
    }
    return result;
}

QJsonValue HostileAnswers::value(const QJsonValue& original, const Place& place) const
{
    const bool keep = kept(place);
    const bool isAnswer = place.pointer.isEmpty();
    if (original.isObject()) {
        const Edge edge = keep || isAnswer ? Edge::Keep
                                           : pick(place.requestPath, place.generalPointer, place.indexSum, objectEdges,
                                                  containerSpread);
        return edge == Edge::Keep ? members(original.toObject(), place)
                                  : edgeValue(edge, original, place.sibling, place.key, m_ridersOwnId);
    }
    if (original.isArray()) {
        const QJsonArray array = original.toArray();
        const Edge edge = keep ? Edge::Keep
                               : pick(place.requestPath, place.generalPointer, place.indexSum,
                                      isAnswer ? answerListEdges : listEdges, isAnswer ? containerSpread : listSpread);
        if (edge == Edge::LongList && !array.isEmpty()) {
            // The entries at their edges, then copies of the first as the service wrote it: the
            // edges of the copies' fields stay with the entries before them. The list goes into
            // the answer as text, written once and repeated, for a hundred thousand entries of a
            // tree would take the service longer than the program the reading.
            QByteArray text = compactText(entries(array, place));
            const QByteArray copy = compactText(array.first());
            text.chop(1);   // "]"
            if (array.size() < longListLength)
                text += ',' + (copy + ',').repeated(longListLength - array.size() - 1) + copy;
            m_longLists.push_back(text + ']');
            return QStringLiteral("%1%2%1").arg(QLatin1String(longListMark)).arg(m_longLists.size() - 1);
        }
        if (edge == Edge::DuplicateEntry) {
            QJsonArray list = entries(array, place).toArray();
            if (!list.isEmpty())
                list.insert(1, list.first());
            return list;
        }
        if (edge == Edge::Keep || edge == Edge::LongList)
            return entries(array, place);
        return edgeValue(edge, original, place.sibling, place.key, m_ridersOwnId);
    }
    if (keep || isAnswer)
        return original;
    const QList<Edge>* edges = &textEdges;
    if (isId(place.key))
        edges = &idEdges;
    else if (original.isString() && isAddress(place.key, original))
        edges = &addressEdges;
    else if (original.isString() && isName(place.key))
        edges = &nameEdges;
    else if (original.isDouble())
        edges = &numberEdges;
    else if (original.isBool())
        edges = &truthEdges;
    else if (original.isNull())
        edges = &numberEdges;
    const Edge edge = pick(place.requestPath, place.generalPointer, place.indexSum, *edges, valueSpread);
    return edgeValue(edge, original, place.sibling, place.key, m_ridersOwnId);
}

QByteArray HostileAnswers::json(const QString& requestPath, const QByteArray& body) const
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || document.isNull())
        return body;
    Place place;
    place.requestPath = requestPath;
    m_longLists.clear();
    QByteArray text
        = compactText(value(document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array()), place));
    // Each long list stands in the text as a string that names it; the answer's own list is one.
    for (std::size_t i = m_longLists.size(); i-- > 0;) {
        const QByteArray mark = '"' + QByteArray(longListMark) + QByteArray::number(qulonglong(i)) + longListMark + '"';
        const qsizetype at = text.indexOf(mark);
        if (at >= 0)
            text.replace(at, mark.size(), m_longLists[i]);
    }
    m_longLists.clear();
    return text;
}

QByteArray HostileAnswers::picture(const QString& requestPath, const QByteArray& body) const
{
    switch (choice(requestPath + QLatin1String("@picture"), 0, 7)) {
    case 0:
        return {};
    case 1:
        // A header that claims a picture of ten billion pixels.
        return test::pngHeaderClaiming(100000, 100000);
    case 2:
        return body.left(body.size() / 2);
    case 3:
        return QByteArray("<html><body>") + markupText.toUtf8() + "</body></html>";
    case 4:
        return QByteArray(1024 * 1024, '\xff');
    default:
        return body;
    }
}

QByteArray HostileAnswers::controlFile(const QString& requestPath, const QByteArray& body) const
{
    const auto seal = [this](const QByteArray& plain) { return m_seal ? m_seal(plain) : plain; };
    QByteArray records;
    switch (choice(requestPath + QLatin1String("@control"), 0, 11)) {
    case 0:
        return {};
    case 1:
        return QByteArray(4096, '\x5a');   // not sealed
    case 2:
        // Claims every point there can be and holds three.
        return seal(controlBody(std::numeric_limits<quint32>::max(), 0,
                                pointRecord(0, 0, 0) + pointRecord(10, 10, 0) + pointRecord(20, 20, 0)));
    case 3:
        return seal(controlBody(0, 0, {}));
    case 4:
        // Beyond the poles and the date line, a million metres up and down.
        records = pointRecord(int32Max, int32Min, 100000000) + pointRecord(int32Min, int32Max, -100000000)
            + pointRecord(int32Max, int32Max, int32Max) + pointRecord(int32Min, int32Min, int32Min);
        return seal(controlBody(4, 0, records));
    case 5:
        // Every point on one spot: a route of no length.
        for (int i = 0; i < 100; ++i)
            records += pointRecord(450000000, 70000000, 45000);
        return seal(controlBody(100, 0, records));
    case 6: {
        // A million points a centimetre apart.
        constexpr int points = 1000000;
        records.reserve(points * importer::VlrtFileParser::recordLength);
        for (int i = 0; i < points; ++i)
            records += pointRecord(450000000 + i, 70000000, 45000 + (i % 2) * 100000);
        return seal(controlBody(points, 0, records));
    }
    case 7:
        // Surfaces the program has no name for, resistances and limits at their widest, sections
        // before the start and far beyond the end.
        records = pointRecord(450000000, 70000000, 45000) + pointRecord(450100000, 70000000, 45000)
            + sectionRecord(-100, 255, 65535, 65535) + sectionRecord(int32Max, 200, 1, 1)
            + sectionRecord(int32Min, 17, 0, 0);
        return seal(controlBody(2, 3, records));
    case 8:
        // Claims more sections than there can be, with the points it says.
        return seal(controlBody(1, std::numeric_limits<quint32>::max(), pointRecord(450000000, 70000000, 45000)));
    default:
        return body;
    }
}

QByteArray HostileAnswers::archive(const QString& requestPath, const QByteArray& body) const
{
    const util::ZipReader reader(body);
    QList<QPair<QString, QByteArray>> entries;
    for (const util::ZipReader::Entry& entry : reader.entries()) {
        const std::optional<QByteArray> data = reader.read(entry);
        QByteArray content = data.value_or(QByteArray());
        if (entry.path.endsWith(QLatin1String(".json")))
            content = json(requestPath + QLatin1Char('/') + entry.path, content);
        else if (entry.path.endsWith(QLatin1String(".vlrt")))
            content = controlFile(requestPath + QLatin1Char('/') + entry.path, content);
        entries.append({entry.path, content});
    }
    const QString suffix = entries.isEmpty() ? QString() : entries.first().first.section(QLatin1Char('.'), -1);
    const QByteArray first = entries.isEmpty() ? QByteArray() : entries.first().second;
    switch (choice(requestPath + QLatin1String("@archive"), 0, 6)) {
    case 0:
        return {};
    case 1:
        return QByteArrayLiteral("PK\x03\x04 not an archive");
    case 2:
        // Entries whose names leave the folder they are unpacked into.
        for (const QString& name : {QStringLiteral("../../../../../../tmp/velorinox-hostile."),
                                    QStringLiteral("/tmp/velorinox-hostile-absolute."),
                                    QStringLiteral("..\\..\\velorinox-hostile."), QStringLiteral("sub/folder/hostile."),
                                    QStringLiteral("hostile") + QChar(0) + QStringLiteral("nul."),
                                    QStringLiteral("."), QStringLiteral("..")})
            entries.append({name + suffix, first});
        return zipOf(entries);
    case 3: {
        // As many entries as the format holds without zip64.
        QList<QPair<QString, QByteArray>> many;
        for (int i = 0; i < util::zip::maximumEntries - 1; ++i)
            many.append({QStringLiteral("hostile-%1.%2").arg(i).arg(suffix), QByteArray("x")});
        return zipOf(many);
    }
    default:
        return zipOf(entries);
    }
}

QByteArray HostileAnswers::feed(const QString& requestPath, const QByteArray& body) const
{
    const auto item = [](const QByteArray& title, const QByteArray& version, const QByteArray& url) {
        return "<item><title>" + title + "</title><enclosure url=\"" + url + "\" sparkle:version=\"" + version
            + "\" length=\"0\" type=\"text/html\"/></item>";
    };
    const auto rss = [](const QByteArray& items, const QByteArray& doctype = {}) {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + doctype
            + "<rss version=\"2.0\" xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">"
              "<channel><title>Velorinox</title>"
            + items + "</channel></rss>\n";
    };
    switch (choice(requestPath + QLatin1String("@feed"), 0, 8)) {
    case 0:
        return {};
    case 1:
        return QByteArray("<html><body>") + markupText.toUtf8() + "</body></html>";
    case 2:
        return rss(item("Newest", "2147483647.2147483647.2147483647.2147483647", "javascript:alert(1)"));
    case 3:
        return rss(item("Overflow", "99999999999999999999.1", "file:///tmp/velorinox-hostile/update"));
    case 4:
        return rss(item(longText().toHtmlEscaped().toUtf8(), "-1.0", "ftp://other-host.invalid/update"));
    case 5: {
        QByteArray items;
        for (int i = 0; i < longListLength; ++i)
            items += item("Many", "0.0." + QByteArray::number(i), "https://other-host.invalid/update");
        return rss(items);
    }
    case 6:
        // Entities that grow a billionfold when expanded.
        return rss(item("&lol9;", "1.0", "https://other-host.invalid/"),
                   "<!DOCTYPE rss [<!ENTITY lol \"lol\"><!ENTITY lol1 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">"
                   "<!ENTITY lol2 \"&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;&lol1;\">"
                   "<!ENTITY lol3 \"&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;\">"
                   "<!ENTITY lol4 \"&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;\">"
                   "<!ENTITY lol5 \"&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;&lol4;\">"
                   "<!ENTITY lol6 \"&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;&lol5;\">"
                   "<!ENTITY lol7 \"&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;&lol6;\">"
                   "<!ENTITY lol8 \"&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;&lol7;\">"
                   "<!ENTITY lol9 \"&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;&lol8;\">]>\n");
    default:
        return body;
    }
}

void HostileAnswers::rewrite(const test::HttpRequestRecord& request, test::HttpReply& reply) const
{
    if (reply.status < 200 || reply.status >= 300 || m_keptAnswers.contains(request.path))
        return;
    const QByteArray type = header(reply, "Content-Type");
    QByteArray body;
    if (type.startsWith("application/json"))
        body = json(request.path, reply.body);
    else if (type.startsWith("image/"))
        body = picture(request.path, reply.body);
    else if (type.startsWith("application/zip"))
        body = archive(request.path, reply.body);
    else if (type.startsWith("application/rss+xml"))
        body = feed(request.path, reply.body);
    else if (request.path.endsWith(QLatin1String(".vlrt")))
        body = controlFile(request.path, reply.body);
    else
        return;   // videos, the speed test's download, pages
    reply.body = body;
}

} // namespace velorin::demo
