/*
 * Appends tags, attributes and text as UTF-8 to one growing buffer. A start tag stays open until
 * the next text, child or end tag, so attributes can still join it and an element without contents
 * can end in "/>". Names of open elements lie on a stack, from which end tags and indentation
 * follow. With a device, the buffer is handed over piece by piece and filled again from its start.
 */
#include "importer/xmlbyteswriter.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <utility>

namespace velorin::importer {

XmlBytesWriter::XmlBytesWriter(qsizetype expectedSize)
{
    // The room beyond what is written is never touched: a generous guess costs little.
    m_bytes.resize(std::max<qsizetype>(expectedSize, 256));
    m_data = m_bytes.data();
}

// The extra quarter is room for running past the piece size, since a piece is handed over only
// once an end tag has crossed it: 262144 bytes get a buffer of 327680.
XmlBytesWriter::XmlBytesWriter(QIODevice* device, qsizetype pieceSize)
    : XmlBytesWriter(pieceSize + pieceSize / 4)
{
    m_device = device;
    m_pieceSize = pieceSize;
}

void XmlBytesWriter::writeStartDocument()
{
    finishStartElement(false);
    put("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
}

void XmlBytesWriter::writeEndDocument()
{
    // Elements still open are closed first, innermost first, so the last piece holds their end
    // tags too.
    while (!m_openElements.empty())
        writeEndElement();
    put('\n');
    if (m_device)
        handToDevice();
}

void XmlBytesWriter::writeStartElement(QLatin1StringView name)
{
    // After text no line break is put in, as the blanks would become part of that text.
    if (!finishStartElement(false))
        indent(m_openElements.size());
    m_openElements.push_back(name);
    put('<');
    put(name);
    m_inStartElement = true;
    m_lastWasStartElement = true;
}

void XmlBytesWriter::writeEndElement()
{
    if (m_openElements.empty())
        return;
    const QLatin1StringView name = m_openElements.back();
    m_openElements.pop_back();
    if (m_inStartElement) {
        put("/>");
        m_inStartElement = false;
        m_lastWasStartElement = false;
        return;
    }
    // An element holding only elements ends on a line of its own; one holding text ends
    // right after it.
    if (!finishStartElement(false) && !m_lastWasStartElement)
        indent(m_openElements.size());
    m_lastWasStartElement = false;
    put("</");
    put(name);
    put('>');
    // The layout depends on the flags and the stack, not on bytes already written, so the buffer
    // can be emptied between tags.
    if (m_device && m_size >= m_pieceSize)
        handToDevice();
}

void XmlBytesWriter::handToDevice()
{
    // A short write counts as a failure. Later pieces are then dropped, but the buffer is still
    // emptied, so memory stops growing and hasError tells the caller at the end.
    if (!m_deviceFailed && m_device->write(m_data, m_size) != m_size)
        m_deviceFailed = true;
    m_size = 0;
}

// Belongs straight after writeStartElement or another attribute, while the start tag is open; the
// bytes are simply appended.
void XmlBytesWriter::writeAttribute(QLatin1StringView name, QStringView value)
{
    put(' ');
    put(name);
    put("=\"");
    writeEscaped(value, true);
    put('"');
}

void XmlBytesWriter::writeAttribute(QLatin1StringView name, QLatin1StringView value)
{
    put(' ');
    put(name);
    put("=\"");
    writeEscaped(value, true);
    put('"');
}

void XmlBytesWriter::writeCharacters(QStringView text)
{
    // Empty text closes the start tag as well, so such an element is written "<Name></Name>" and
    // not "<Name/>".
    finishStartElement(true);
    writeEscaped(text, false);
}

void XmlBytesWriter::writeCharacters(QLatin1StringView text)
{
    finishStartElement(true);
    writeEscaped(text, false);
}

void XmlBytesWriter::writeTextElement(QLatin1StringView name, QStringView text)
{
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlBytesWriter::writeTextElement(QLatin1StringView name, QLatin1StringView text)
{
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlBytesWriter::writePlainCharacters(QByteArrayView text)
{
    finishStartElement(true);
    put(text.data(), text.size());
}

QByteArray XmlBytesWriter::takeBytes()
{
    // Cuts off the unused room. The pointer and size are reset because the array leaves the
    // writer; a later write grows a new one from nothing.
    m_bytes.resize(m_size);
    m_data = nullptr;
    m_size = 0;
    return std::exchange(m_bytes, QByteArray());
}

bool XmlBytesWriter::finishStartElement(bool contents)
{
    // The flag is read before it is replaced: the caller learns what came before, the next call
    // what comes now.
    const bool hadSomethingWritten = m_wroteSomething;
    m_wroteSomething = contents;
    if (m_inStartElement) {
        put('>');
        m_inStartElement = false;
    }
    return hadSomethingWritten;
}

void XmlBytesWriter::indent(std::size_t level)
{
    // Level 2 gives a line feed and eight blanks, nine bytes reserved at once.
    const qsizetype blanks = qsizetype(level) * 4;
    reserveMore(1 + blanks);
    m_data[m_size++] = '\n';
    std::memset(m_data + m_size, ' ', std::size_t(blanks));
    m_size += blanks;
}

void XmlBytesWriter::grow(qsizetype size)
{
    // Doubling keeps the number of copies low, and the second value covers one large request: 256
    // full bytes and 300 more give 556. The array may move, so m_data is fetched anew.
    m_bytes.resize(std::max(m_bytes.size() * 2, m_size + size));
    m_data = m_bytes.data();
}

void XmlBytesWriter::put(const char* text, qsizetype size)
{
    reserveMore(size);
    std::memcpy(m_data + m_size, text, std::size_t(size));
    m_size += size;
}

bool XmlBytesWriter::writeSpecial(char16_t c, bool inAttribute)
{
    switch (c) {
    case u'<':
        put("&lt;");
        return true;
    case u'>':
        put("&gt;");
        return true;
    case u'&':
        put("&amp;");
        return true;
    case u'"':
        put("&quot;");
        return true;
    // Kept as they are in text; in an attribute value a reader would turn them into blanks.
    case u'\t':
        inAttribute ? put("&#9;") : put('\t');
        return true;
    case u'\n':
        inAttribute ? put("&#10;") : put('\n');
        return true;
    case u'\r':
        inAttribute ? put("&#13;") : put('\r');
        return true;
    default:
        // A refused character also returns true, so the caller writes nothing for it; only false
        // asks the caller to encode it.
        if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) {
            m_hasError = true;
            return true;
        }
        return false;
    }
}

namespace {

bool needsNoEscape(char16_t c)
{
    return c >= 0x20 && c < 0x80 && c != u'<' && c != u'>' && c != u'&' && c != u'"';
}

} // namespace

void XmlBytesWriter::writeEscaped(QStringView text, bool inAttribute)
{
    const char16_t* c = text.utf16();
    const char16_t* const end = c + text.size();
    // Each UTF-16 unit takes at most three bytes, an escape at most six.
    reserveMore(text.size() * 6);
    while (c != end) {
        const char16_t unit = *c++;
        if (needsNoEscape(unit)) {
            m_data[m_size++] = char(unit);
        } else if (unit < 0x80) {
            // The result can be ignored: each ASCII character that fails needsNoEscape is escaped,
            // kept or refused there.
            writeSpecial(unit, inAttribute);
        } else if (unit < 0x800) {
            // U+00E9 becomes C3 A9.
            m_data[m_size++] = char(0xC0 | (unit >> 6));
            m_data[m_size++] = char(0x80 | (unit & 0x3F));
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            if (unit <= 0xDBFF && c != end && *c >= 0xDC00 && *c <= 0xDFFF) {
                // The second half is consumed here as well: D83D DE00 gives U+1F600, written F0 9F
                // 98 80.
                const char32_t point = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(*c++) - 0xDC00);
                m_data[m_size++] = char(0xF0 | (point >> 18));
                m_data[m_size++] = char(0x80 | ((point >> 12) & 0x3F));
                m_data[m_size++] = char(0x80 | ((point >> 6) & 0x3F));
                m_data[m_size++] = char(0x80 | (point & 0x3F));
            } else {
                // Only this unit is dropped; the one after it is read on its own in the next
                // round.
                m_hasError = true;
            }
        } else if (!writeSpecial(unit, inAttribute)) {
            m_data[m_size++] = char(0xE0 | (unit >> 12));
            m_data[m_size++] = char(0x80 | ((unit >> 6) & 0x3F));
            m_data[m_size++] = char(0x80 | (unit & 0x3F));
        }
    }
}

void XmlBytesWriter::writeEscaped(QLatin1StringView text, bool inAttribute)
{
    reserveMore(text.size() * 6);
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up would be negative and miss the comparisons
        // below.
        const auto c = static_cast<unsigned char>(byte);
        if (needsNoEscape(c)) {
            m_data[m_size++] = byte;
        } else if (c >= 0x80) {
            // Latin-1 ends at U+00FF, so two bytes are enough.
            m_data[m_size++] = char(0xC0 | (c >> 6));
            m_data[m_size++] = char(0x80 | (c & 0x3F));
        } else {
            writeSpecial(c, inAttribute);
        }
    }
}

} // namespace velorin::importer
