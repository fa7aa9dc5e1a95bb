#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QStringView>

#include <vector>

class QIODevice;

namespace velorin::importer {

// An XML document written straight into one UTF-8 byte array, laid out as QXmlStreamWriter
// with auto-formatting lays it out (four blanks an indent level, "<Name/>" for an empty
// element, the same escapes in text and attributes), so the bytes equal that writer's. A
// long ride's document is several megabytes: the framework's writer hands every tag and
// value to its device in a write of its own and builds a string for each, which took most
// of the time to write a ride. Element names are written as given and must outlive the
// writer (string literals).
class XmlBytesWriter {
public:
    // The document kept whole in memory; room for about this many bytes is taken at once.
    explicit XmlBytesWriter(qsizetype expectedSize = 0);
    // The document handed to a device open for writing in pieces of about this size as it
    // grows (the rest when the document ends), so no second copy of it is ever made.
    explicit XmlBytesWriter(QIODevice* device, qsizetype pieceSize = 256 * 1024);

    void writeStartDocument();
    void writeEndDocument();
    void writeStartElement(QLatin1StringView name);
    void writeEndElement();
    void writeAttribute(QLatin1StringView name, QStringView value);
    void writeAttribute(QLatin1StringView name, QLatin1StringView value);
    void writeCharacters(QStringView text);
    void writeCharacters(QLatin1StringView text);
    void writeTextElement(QLatin1StringView name, QStringView text);
    void writeTextElement(QLatin1StringView name, QLatin1StringView text);
    // Text that holds no character XML escapes or refuses (numbers), copied as it is.
    void writePlainCharacters(QByteArrayView text);

    // As QXmlStreamWriter::hasError: the device failed a write, or a text held a character
    // XML cannot carry (a control character but tab, line feed and carriage return, U+FFFE,
    // U+FFFF, half a surrogate pair). Such a character is left out; the framework's writer
    // does the same with the first kinds, and garbles the rest of its document after half a
    // pair.
    bool hasError() const { return m_hasError || m_deviceFailed; }
    // The document kept in memory (not yet handed to the device).
    QByteArrayView bytes() const { return QByteArrayView(m_data, m_size); }
    QByteArray takeBytes();

private:
    // Closes a start tag left open; true when text was written into the open element last.
    bool finishStartElement(bool contents);
    void indent(std::size_t level);
    void writeEscaped(QStringView text, bool inAttribute);
    void writeEscaped(QLatin1StringView text, bool inAttribute);
    // True when the character was written as an escape or refused.
    bool writeSpecial(char16_t c, bool inAttribute);
    // Room for size more bytes at m_data + m_size.
    void reserveMore(qsizetype size)
    {
        if (size > m_bytes.size() - m_size)
            grow(size);
    }
    void grow(qsizetype size);
    void put(char c)
    {
        reserveMore(1);
        m_data[m_size++] = c;
    }
    void put(const char* text, qsizetype size);
    template <qsizetype N>
    void put(const char (&text)[N])
    {
        put(text, N - 1);
    }
    void put(QLatin1StringView text) { put(text.data(), text.size()); }
    void handToDevice();

    // The document so far is m_size bytes at m_data, inside m_bytes, whose size is the room
    // taken: appending through the byte array's own calls took most of the writing time.
    QByteArray m_bytes;
    char* m_data = nullptr;
    qsizetype m_size = 0;
    QIODevice* m_device = nullptr;
    qsizetype m_pieceSize = 0;
    bool m_deviceFailed = false;
    std::vector<QLatin1StringView> m_openElements;
    bool m_inStartElement = false;
    bool m_wroteSomething = false;
    bool m_lastWasStartElement = false;
    bool m_hasError = false;
};

} // namespace velorin::importer
