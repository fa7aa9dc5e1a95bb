#include "core/compactjson.h"

#include "core/slicedwork.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QString>
#include <QThread>
#include <QVariant>

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace velorin::util {

namespace {

constexpr qsizetype sliceLength = 256;
constexpr int maxHelpers = 7;

// Writes into one buffer that doubles when it runs out, so the whole text is copied a
// handful of times at most.
class CompactWriter {
public:
    QByteArray finish()
    {
        m_out.truncate(m_size);
        return std::move(m_out);
    }

    void writeArray(const QJsonArray& array)
    {
        put('[');
        writeElements(array, 0, array.size());
        put(']');
    }

    // The elements in [begin, end) with commas between them.
    void writeElements(const QJsonArray& array, qsizetype begin, qsizetype end)
    {
        for (qsizetype i = begin; i < end; ++i) {
            if (i != begin)
                put(',');
            writeValue(array.at(i));
        }
    }

    void putText(const char* text, qsizetype length)
    {
        reserve(length);
        std::memcpy(m_out.data() + m_size, text, size_t(length));
        m_size += length;
    }

    void writeObject(const QJsonObject& object)
    {
        put('{');
        bool first = true;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            if (!first)
                put(',');
            first = false;
            writeString(it.key());
            put(':');
            writeValue(it.value());
        }
        put('}');
    }

private:
    void writeValue(const QJsonValue& value)
    {
        switch (value.type()) {
        case QJsonValue::Object:
            writeObject(value.toObject());
            return;
        case QJsonValue::Array:
            writeArray(value.toArray());
            return;
        case QJsonValue::String:
            writeString(value.toString());
            return;
        case QJsonValue::Bool:
            value.toBool() ? putText("true", 4) : putText("false", 5);
            return;
        case QJsonValue::Double:
            writeNumber(value.toVariant());
            return;
        case QJsonValue::Null:
        case QJsonValue::Undefined:
            putText("null", 4);
            return;
        }
    }

    // A number the parser kept as a whole number is written in full, one it kept as a
    // double in its shortest form; neither is told from the other by the value alone
    // (2000000 against 2e+06).
    void writeNumber(const QVariant& number)
    {
        if (number.typeId() == QMetaType::LongLong) {
            reserve(24);
            char* begin = m_out.data() + m_size;
            m_size += std::to_chars(begin, begin + 24, number.toLongLong()).ptr - begin;
            return;
        }
        const double value = number.toDouble();
        if (!std::isfinite(value)) {
            putText("null", 4);
            return;
        }
        const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        putText(text.constData(), text.size());
    }

    // UTF-8 between quotes; quote, backslash and control characters escaped, and a
    // surrogate without its partner written as its \u escape.
    void writeString(const QString& text)
    {
        static constexpr char hexDigits[] = "0123456789abcdef";
        reserve(6 * text.size() + 2);
        auto* out = reinterpret_cast<unsigned char*>(m_out.data()) + m_size;
        *out++ = '"';
        const auto* source = reinterpret_cast<const char16_t*>(text.constData());
        const char16_t* const end = source + text.size();
        while (source != end) {
            const char16_t unit = *source++;
            if (unit < 0x80) {
                if (unit >= 0x20 && unit != '"' && unit != '\\') {
                    *out++ = static_cast<unsigned char>(unit);
                    continue;
                }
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
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hexDigits[unit >> 4];
                    *out++ = hexDigits[unit & 0xf];
                }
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
                *out++ = '\\';
                *out++ = 'u';
                *out++ = hexDigits[unit >> 12];
                *out++ = hexDigits[(unit >> 8) & 0xf];
                *out++ = hexDigits[(unit >> 4) & 0xf];
                *out++ = hexDigits[unit & 0xf];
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

    QByteArray m_out;
    qsizetype m_size = 0;
};

} // namespace

QByteArray compactJson(const QJsonDocument& document)
{
    if (document.isObject()) {
        CompactWriter writer;
        writer.writeObject(document.object());
        return writer.finish();
    }
    if (!document.isArray())
        return {};
    // A long array is written in slices side by side and joined.
    const QJsonArray array = document.array();
    const qsizetype count = array.size();
    const int slices = int((count + sliceLength - 1) / sliceLength);
    if (slices <= 1) {
        CompactWriter writer;
        writer.writeArray(array);
        return writer.finish();
    }
    std::vector<QByteArray> parts(static_cast<size_t>(slices));
    runSlices(slices, std::min(maxHelpers, QThread::idealThreadCount() - 1), [&](int slice) {
        const QJsonArray elements = array;
        CompactWriter writer;
        writer.writeElements(elements, slice * sliceLength, std::min(count, (slice + 1) * sliceLength));
        parts[size_t(slice)] = writer.finish();
    });
    qsizetype total = 2 + slices - 1;
    for (const QByteArray& part : parts)
        total += part.size();
    QByteArray json;
    json.reserve(total);
    json.append('[');
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i != 0)
            json.append(',');
        json.append(parts[i]);
    }
    json.append(']');
    return json;
}

} // namespace velorin::util
