#include "importer/xmlhelpers.h"

#include "core/numbertext.h"

#include <QStringConverter>

#include <algorithm>

namespace velorin::importer {

namespace {

// The digits at [from, from + count) as a number, or -1 when one of them is not a digit.
int digitsAt(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool isAscii(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

char16_t asciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

// Full Unicode lower-casing of both sides, independent of the locale, so that a
// Turkish or German system reads the same file the same way. Names are nearly always
// ASCII, where lower-casing changes only A to Z; they are compared in place, since every
// token of a large file goes through here several times.
bool sameNameIgnoringCase(QStringView a, const QString& b)
{
    if (isAscii(a) && isAscii(b)) {
        return a.size() == b.size()
            && std::equal(a.begin(), a.end(), b.begin(),
                          [](QChar x, QChar y) { return asciiLower(x.unicode()) == asciiLower(y.unicode()); });
    }
    return a.toString().toLower() == b.toLower();
}

} // namespace

bool isXmlElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                       const QString& name)
{
    return token == QXmlStreamReader::StartElement && sameNameIgnoringCase(reader.name(), name);
}

bool isXmlEndElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                          const QString& name)
{
    return token == QXmlStreamReader::EndElement && sameNameIgnoringCase(reader.name(), name);
}

bool isXmlEndElementExactly(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader, QStringView name)
{
    return token == QXmlStreamReader::EndElement && reader.name() == name;
}

QString attributeValueCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (sameNameIgnoringCase(attribute.name(), name))
            return attribute.value().toString();
    }
    return QString();
}

std::optional<double> numberAttributeCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name)
{
    return util::numberFromText(attributeValueCaseInsensitive(attributes, name));
}

bool xmlReadsBytesAsDecodedUtf8(const QByteArray& bytes)
{
    const std::optional<QStringConverter::Encoding> detected = QStringConverter::encodingForData(bytes, u'<');
    if (detected && *detected != QStringConverter::Utf8)
        return false;
    QByteArrayView text(bytes);
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    // The reader honours a declaration only at the very start; one anywhere near it is left to
    // the decoding path, which ignores it either way.
    constexpr qsizetype declarationWindow = 1024;
    const QByteArrayView head = text.first(std::min(text.size(), declarationWindow));
    if (head.startsWith("<?xml")) {
        const qsizetype end = head.indexOf("?>");
        if (end < 0)
            return false;
        const QByteArrayView declaration = head.first(end);
        const qsizetype encoding = declaration.indexOf("encoding");
        if (encoding >= 0) {
            const QByteArrayView rest = declaration.sliced(encoding + 8).trimmed();
            if (!rest.startsWith('='))
                return false;
            const QByteArrayView quoted = rest.sliced(1).trimmed();
            if (quoted.size() < 7 || (quoted[0] != '"' && quoted[0] != '\'') || quoted[6] != quoted[0]
                || QByteArrayView(quoted.sliced(1, 5)).compare("utf-8", Qt::CaseInsensitive) != 0)
                return false;
        }
    } else if (head.contains("<?xml")) {
        return false;
    }
    return bytes.isValidUtf8();
}

QStringView readXmlElementText(QXmlStreamReader& reader, QString& buffer)
{
    // Keeps the capacity, unlike clear().
    buffer.resize(0);
    if (!reader.isStartElement())
        return buffer;
    while (true) {
        switch (reader.readNext()) {
        case QXmlStreamReader::Characters:
        case QXmlStreamReader::EntityReference:
            buffer.append(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            return buffer;
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::Comment:
            break;
        default:
            if (!reader.hasError())
                reader.raiseError(QStringLiteral("Expected character data."));
            return buffer;
        }
    }
}

std::optional<QDateTime> plainUtcTime(QStringView text)
{
    constexpr qsizetype secondsLength = 20;
    constexpr qsizetype millisecondsLength = 24;
    if (text.size() != secondsLength && text.size() != millisecondsLength)
        return std::nullopt;
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' || text[16] != u':'
        || text.back() != u'Z' || (text.size() == millisecondsLength && text[19] != u'.'))
        return std::nullopt;
    const int year = digitsAt(text, 0, 4);
    const int month = digitsAt(text, 5, 2);
    const int day = digitsAt(text, 8, 2);
    const int hour = digitsAt(text, 11, 2);
    const int minute = digitsAt(text, 14, 2);
    const int second = digitsAt(text, 17, 2);
    const int millisecond = text.size() == millisecondsLength ? digitsAt(text, 20, 3) : 0;
    // Years before 1000 and invalid dates or times are left to the format parser's rules.
    if (year < 1000 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || millisecond < 0)
        return std::nullopt;
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, millisecond);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

} // namespace velorin::importer
