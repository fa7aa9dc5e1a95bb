#include "core/compactjson.h"

#include "core/jsonwalk.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QString>

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace velorin::util {

namespace {

// Where a value stands: the place of its container and its index there (an object's values
// and keys by the index of their pair). Only a text the walk cannot give as it is is looked
// up by its place, so the document is walked by the library's API for nothing else.
struct Place {
    const Place* container = nullptr;
    qsizetype index = 0;
};

// Writes into one buffer sized from the CBOR form, which the text is seldom much longer than;
// it doubles when it runs out.
class CompactWriter {
public:
    CompactWriter(const QJsonValue& root, qsizetype expected)
        : m_root(root)
    {
        m_out.resize(expected + expected / 4 + 64);
    }

    QByteArray finish()
    {
        m_out.truncate(m_size);
        return std::move(m_out);
    }

    // False when the walk broke.
    bool writeValue(JsonWalk& walk, const Place* place)
    {
        const JsonWalk::Item item = walk.next();
        switch (item.kind) {
        case JsonWalk::Kind::Integer: {
            reserve(24);
            char* begin = m_out.data() + m_size;
            m_size += std::to_chars(begin, begin + 24, item.integer).ptr - begin;
            return true;
        }
        case JsonWalk::Kind::Double:
            writeDouble(item.real);
            return true;
        case JsonWalk::Kind::Text:
            if (!writeUtf8(item.text))
                writeString(valueAt(place).toString());
            return true;
        case JsonWalk::Kind::Array:
            put('[');
            for (qsizetype i = 0; i < item.count; ++i) {
                if (i != 0)
                    put(',');
                const Place element{place, i};
                if (!writeValue(walk, &element))
                    return false;
            }
            put(']');
            return true;
        case JsonWalk::Kind::Object:
            put('{');
            for (qsizetype i = 0; i < item.count; ++i) {
                if (i != 0)
                    put(',');
                const JsonWalk::Item key = walk.next();
                if (key.kind != JsonWalk::Kind::Text)
                    return false;
                if (!writeUtf8(key.text))
                    writeString((valueAt(place).toObject().constBegin() + i).key());
                put(':');
                const Place member{place, i};
                if (!writeValue(walk, &member))
                    return false;
            }
            put('}');
            return true;
        case JsonWalk::Kind::False: putText("false", 5); return true;
        case JsonWalk::Kind::True: putText("true", 4); return true;
        case JsonWalk::Kind::Null:
        case JsonWalk::Kind::Undefined: putText("null", 4); return true;
        case JsonWalk::Kind::Broken: return false;
        }
        return false;
    }

private:
    QJsonValue valueAt(const Place* place) const
    {
        if (!place)
            return m_root;
        const QJsonValue container = valueAt(place->container);
        if (container.isArray())
            return container.toArray().at(place->index);
        return (container.toObject().constBegin() + place->index).value();
    }

    void putText(const char* text, qsizetype length)
    {
        reserve(length);
        std::memcpy(m_out.data() + m_size, text, size_t(length));
        m_size += length;
    }

    // A whole number the document holds as a double (past 2^53) is written in its shortest
    // form as well (1e+16), as the library writes it. A catalogue holds the same few fractions
    // (frame rates, speeds, ratings) over and over: the last texts are kept by value.
    void writeDouble(double value)
    {
        if (!std::isfinite(value)) {
            putText("null", 4);
            return;
        }
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        ShortestText& kept = m_doubles[(bits * 0x9e3779b97f4a7c15ull) >> 60];
        if (kept.length == 0 || kept.bits != bits) {
            const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
            kept.bits = bits;
            kept.length = quint8(std::min<qsizetype>(text.size(), sizeof kept.text));
            std::memcpy(kept.text, text.constData(), kept.length);
            if (text.size() > qsizetype(sizeof kept.text)) {
                kept.length = 0;
                putText(text.constData(), text.size());
                return;
            }
        }
        putText(kept.text, kept.length);
    }

    // Quote, backslash and control characters escaped, everything else as it is; false, with
    // nothing written, for a text the walk may not give as it is (see JsonWalk::exactText).
    bool writeUtf8(QByteArrayView text)
    {
        reserve(6 * text.size() + 2);
        auto* out = reinterpret_cast<unsigned char*>(m_out.data()) + m_size;
        *out++ = '"';
        const auto* source = reinterpret_cast<const unsigned char*>(text.data());
        const unsigned char* const end = source + text.size();
        while (source != end) {
            const unsigned char* plain = source;
            while (plain != end && !special[*plain])
                ++plain;
            std::memcpy(out, source, size_t(plain - source));
            out += plain - source;
            source = plain;
            if (source == end)
                break;
            const unsigned char byte = *source++;
            if (special[byte] == Escaped) {
                out = escaped(out, byte);
            } else if (byte == '?' || (end - source >= 2 && source[0] == 0xbf && source[1] == 0xbd)) {
                return false;
            } else {
                *out++ = byte;
            }
        }
        *out++ = '"';
        m_size = reinterpret_cast<char*>(out) - m_out.data();
        return true;
    }

    static unsigned char* escaped(unsigned char* out, char16_t unit)
    {
        *out++ = '\\';
        switch (unit) {
        case '"': *out++ = '"'; break;
        case '\\': *out++ = '\\'; break;
        case '\b': *out++ = 'b'; break;
        case '\f': *out++ = 'f'; break;
        case '\n': *out++ = 'n'; break;
        case '\r': *out++ = 'r'; break;
        case '\t': *out++ = 't'; break;
        default:
            *out++ = 'u';
            for (int shift = 12; shift >= 0; shift -= 4)
                *out++ = hexDigits[(unit >> shift) & 0xf];
        }
        return out;
    }

    // UTF-8 between quotes, escaped as above, and a surrogate without its partner written as
    // its \u escape.
    void writeString(const QString& text)
    {
        reserve(6 * text.size() + 2);
        auto* out = reinterpret_cast<unsigned char*>(m_out.data()) + m_size;
        *out++ = '"';
        const auto* source = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = source + text.size();
        while (source != end) {
            const char16_t unit = *source++;
            if (unit < 0x80) {
                if (unit >= 0x20 && unit != '"' && unit != '\\')
                    *out++ = static_cast<unsigned char>(unit);
                else
                    out = escaped(out, unit);
            } else if (unit < 0x800) {
                *out++ = static_cast<unsigned char>(0xc0 | (unit >> 6));
                *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3f));
            } else if (!QChar::isSurrogate(unit)) {
                *out++ = static_cast<unsigned char>(0xe0 | (unit >> 12));
                *out++ = static_cast<unsigned char>(0x80 | ((unit >> 6) & 0x3f));
                *out++ = static_cast<unsigned char>(0x80 | (unit & 0x3f));
            } else if (QChar::isHighSurrogate(unit) && source != end && QChar::isLowSurrogate(*source)) {
                const char32_t point = QChar::surrogateToUcs4(unit, *source++);
                *out++ = static_cast<unsigned char>(0xf0 | (point >> 18));
                *out++ = static_cast<unsigned char>(0x80 | ((point >> 12) & 0x3f));
                *out++ = static_cast<unsigned char>(0x80 | ((point >> 6) & 0x3f));
                *out++ = static_cast<unsigned char>(0x80 | (point & 0x3f));
            } else {
                out = escaped(out, unit);
            }
        }
        *out++ = '"';
        m_size = reinterpret_cast<char*>(out) - m_out.data();
    }

    void put(char c)
    {
        reserve(1);
        m_out.data()[m_size++] = c;
    }

    void reserve(qsizetype more)
    {
        if (m_size + more <= m_out.size())
            return;
        m_out.resize(std::max(2 * m_out.size(), m_size + more + 4096));
    }

    static constexpr char hexDigits[] = "0123456789abcdef";

    enum ByteKind : quint8 { Plain, Escaped, Doubtful };
    static constexpr std::array<quint8, 256> special = [] {
        std::array<quint8, 256> kinds{};
        for (int byte = 0; byte < 0x20; ++byte)
            kinds[byte] = Escaped;
        kinds['"'] = Escaped;
        kinds['\\'] = Escaped;
        // '?' and the lead byte of U+FFFD: what the library writes for a stray surrogate.
        kinds['?'] = Doubtful;
        kinds[0xef] = Doubtful;
        return kinds;
    }();

    struct ShortestText {
        quint64 bits = 0;
        quint8 length = 0;
        char text[31];
    };
    std::array<ShortestText, 16> m_doubles{};

    const QJsonValue& m_root;
    QByteArray m_out;
    qsizetype m_size = 0;
};

} // namespace

QByteArray compactJson(const QJsonDocument& document)
{
    if (!document.isArray() && !document.isObject())
        return {};
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    const QByteArray cbor = JsonWalk::cborOf(document);
    JsonWalk walk(cbor);
    CompactWriter writer(root, cbor.size());
    // The walk reads what the library wrote for this very document: it breaks on nothing a
    // JSON document holds, and the library's own writer would still give the same bytes.
    if (!writer.writeValue(walk, nullptr) || !walk.atEnd())
        return document.toJson(QJsonDocument::Compact);
    return writer.finish();
}

} // namespace velorin::util
