#include "core/jsonwalkform.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

namespace velorin::util {

namespace {

// The library refuses a document nested deeper than this.
constexpr std::size_t deepestNesting = 1024;

// Bytes a text's plain run may hold: printable ASCII other than the quote and the backslash.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        plain[std::size_t(byte)] = byte != '"' && byte != '\\';
    return plain;
}();

// The output, grown as it is written; a value's head and a number take at most nine bytes.
class Form {
public:
    explicit Form(qsizetype expected) { grow(expected + 64); }

    char* room(qsizetype bytes)
    {
        if (m_size + bytes > m_bytes.size())
            grow(std::max(2 * m_bytes.size(), m_size + bytes + 4096));
        return m_bytes.data() + m_size;
    }

    void head(int major, std::uint64_t argument)
    {
        char* at = room(9);
        const char type = char(major << 5);
        if (argument < 24) {
            at[0] = char(type | char(argument));
            m_size += 1;
        } else if (argument < 0x100) {
            at[0] = char(type | 24);
            at[1] = char(argument);
            m_size += 2;
        } else if (argument < 0x10000) {
            at[0] = char(type | 25);
            at[1] = char(argument >> 8);
            at[2] = char(argument);
            m_size += 3;
        } else if (argument < 0x100000000) {
            at[0] = char(type | 26);
            for (int i = 0; i < 4; ++i)
                at[1 + i] = char(argument >> (24 - 8 * i));
            m_size += 5;
        } else {
            at[0] = char(type | 27);
            for (int i = 0; i < 8; ++i)
                at[1 + i] = char(argument >> (56 - 8 * i));
            m_size += 9;
        }
    }
    void byte(quint8 value) { *room(1) = char(value); m_size += 1; }
    void text(const char* bytes, qsizetype length)
    {
        head(3, std::uint64_t(length));
        std::memcpy(room(length), bytes, std::size_t(length));
        m_size += length;
    }
    void real(double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        char* at = room(9);
        at[0] = char(0xfb);
        for (int i = 0; i < 8; ++i)
            at[1 + i] = char(bits >> (56 - 8 * i));
        m_size += 9;
    }

    // A container's head, its count written when it closes.
    qsizetype openContainer()
    {
        room(5);
        const qsizetype at = m_size;
        m_size += 5;
        return at;
    }
    bool closeContainer(qsizetype at, bool object, std::uint64_t count)
    {
        if (count > 0xffffffff)
            return false;
        char* head = m_bytes.data() + at;
        head[0] = char((object ? 5 : 4) << 5 | 26);
        for (int i = 0; i < 4; ++i)
            head[1 + i] = char(count >> (24 - 8 * i));
        return true;
    }

    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
    void grow(qsizetype size) { m_bytes.resize(size); }

    QByteArray m_bytes;
    qsizetype m_size = 0;
};

class Reader {
public:
    Reader(QByteArrayView json, Form& form)
        : m_at(json.data())
        , m_end(json.data() + json.size())
        , m_form(form)
    { }

    bool read();

private:
    struct Open {
        qsizetype head;
        std::uint64_t count;
        bool object;
    };

    void skipSpace()
    {
        while (m_at < m_end && (*m_at == ' ' || *m_at == '\n' || *m_at == '\r' || *m_at == '\t'))
            ++m_at;
    }
    bool literal(const char* word, std::size_t length)
    {
        if (std::size_t(m_end - m_at) < length || std::memcmp(m_at, word, length) != 0)
            return false;
        m_at += length;
        return true;
    }
    bool text();
    bool escapedText(const char* start);
    bool number();
    // One character of UTF-8 at m_at, checked as the library's decoder checks it.
    bool utf8Character();

    const char* m_at;
    const char* const m_end;
    Form& m_form;
    std::vector<Open> m_open;
    QByteArray m_unescaped;
};

bool Reader::utf8Character()
{
    const auto* at = reinterpret_cast<const quint8*>(m_at);
    const auto* const end = reinterpret_cast<const quint8*>(m_end);
    const quint8 lead = at[0];
    int continuation;
    quint8 low = 0x80;
    quint8 high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        continuation = 1;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        continuation = 2;
        if (lead == 0xe0)
            low = 0xa0;   // no overlong form
        else if (lead == 0xed)
            high = 0x9f;  // no surrogate
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        continuation = 3;
        if (lead == 0xf0)
            low = 0x90;
        else if (lead == 0xf4)
            high = 0x8f;  // nothing past U+10FFFF
    } else {
        return false;
    }
    if (end - at <= continuation || at[1] < low || at[1] > high)
        return false;
    for (int i = 2; i <= continuation; ++i) {
        if (at[i] < 0x80 || at[i] > 0xbf)
            return false;
    }
    m_at += 1 + continuation;
    return true;
}

bool Reader::text()
{
    const char* const start = ++m_at;
    for (;;) {
        while (m_at < m_end && plainBytes[quint8(*m_at)])
            ++m_at;
        if (m_at == m_end)
            return false;
        const quint8 byte = quint8(*m_at);
        if (byte == '"') {
            m_form.text(start, m_at - start);
            ++m_at;
            return true;
        }
        if (byte == '\\')
            return escapedText(start);
        if (byte < 0x80 || !utf8Character())
            return false;  // a control character, or bytes that are no UTF-8
    }
}

bool Reader::escapedText(const char* start)
{
    m_unescaped.truncate(0);
    m_unescaped.append(start, m_at - start);
    const auto hexUnit = [this](char32_t& unit) {
        if (m_end - m_at < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char digit = m_at[i];
            unit <<= 4;
            if (digit >= '0' && digit <= '9')
                unit |= char32_t(digit - '0');
            else if (digit >= 'a' && digit <= 'f')
                unit |= char32_t(digit - 'a' + 10);
            else if (digit >= 'A' && digit <= 'F')
                unit |= char32_t(digit - 'A' + 10);
            else
                return false;
        }
        m_at += 4;
        return true;
    };
    for (;;) {
        const char* const run = m_at;
        while (m_at < m_end && plainBytes[quint8(*m_at)])
            ++m_at;
        m_unescaped.append(run, m_at - run);
        if (m_at == m_end)
            return false;
        const quint8 byte = quint8(*m_at);
        if (byte == '"') {
            m_form.text(m_unescaped.constData(), m_unescaped.size());
            ++m_at;
            return true;
        }
        if (byte >= 0x80) {
            const char* const character = m_at;
            if (!utf8Character())
                return false;
            m_unescaped.append(character, m_at - character);
            continue;
        }
        if (byte != '\\' || m_end - m_at < 2)
            return false;
        const char escaped = m_at[1];
        m_at += 2;
        char plain;
        switch (escaped) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': {
            char32_t unit;
            if (!hexUnit(unit))
                return false;
            if (unit >= 0xdc00 && unit <= 0xdfff)
                return false;  // a low surrogate alone
            if (unit >= 0xd800 && unit <= 0xdbff) {
                char32_t second;
                if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
                    return false;  // a high surrogate alone
                m_at += 2;
                if (!hexUnit(second) || second < 0xdc00 || second > 0xdfff)
                    return false;
                unit = QChar::surrogateToUcs4(char16_t(unit), char16_t(second));
            }
            char bytes[4];
            int length;
            if (unit < 0x80) {
                bytes[0] = char(unit);
                length = 1;
            } else if (unit < 0x800) {
                bytes[0] = char(0xc0 | (unit >> 6));
                bytes[1] = char(0x80 | (unit & 0x3f));
                length = 2;
            } else if (unit < 0x10000) {
                bytes[0] = char(0xe0 | (unit >> 12));
                bytes[1] = char(0x80 | ((unit >> 6) & 0x3f));
                bytes[2] = char(0x80 | (unit & 0x3f));
                length = 3;
            } else {
                bytes[0] = char(0xf0 | (unit >> 18));
                bytes[1] = char(0x80 | ((unit >> 12) & 0x3f));
                bytes[2] = char(0x80 | ((unit >> 6) & 0x3f));
                bytes[3] = char(0x80 | (unit & 0x3f));
                length = 4;
            }
            m_unescaped.append(bytes, length);
            continue;
        }
        default:
            return false;  // the library takes any other letter as itself; the grammar does not
        }
        m_unescaped.append(plain);
    }
}

bool Reader::number()
{
    const char* const start = m_at;
    const bool negative = *m_at == '-';
    if (negative)
        ++m_at;
    if (m_at == m_end)
        return false;
    if (*m_at == '0') {
        ++m_at;
    } else if (*m_at >= '1' && *m_at <= '9') {
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
    } else {
        return false;
    }
    const char* const integerEnd = m_at;
    bool integral = true;
    if (m_at < m_end && *m_at == '.') {
        integral = false;
        const char* const digits = ++m_at;
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        if (m_at == digits)
            return false;
    }
    if (m_at < m_end && (*m_at == 'e' || *m_at == 'E')) {
        integral = false;
        ++m_at;
        if (m_at < m_end && (*m_at == '+' || *m_at == '-'))
            ++m_at;
        const char* const digits = m_at;
        while (m_at < m_end && *m_at >= '0' && *m_at <= '9')
            ++m_at;
        if (m_at == digits)
            return false;
    }
    // As the library reads a number: an integer while it fits in 64 bits, else a double, and a
    // double of an integral value that fits (1.0, 1e2, -0.0) an integer again.
    if (integral) {
        std::uint64_t magnitude = 0;
        bool fits = true;
        for (const char* digit = start + (negative ? 1 : 0); digit < integerEnd; ++digit) {
            const std::uint64_t value = std::uint64_t(*digit - '0');
            if (magnitude > (std::numeric_limits<std::uint64_t>::max() - value) / 10) {
                fits = false;
                break;
            }
            magnitude = magnitude * 10 + value;
        }
        const std::uint64_t largest = std::uint64_t(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
        if (fits && magnitude <= largest) {
            if (negative && magnitude > 0)
                m_form.head(1, magnitude - 1);
            else
                m_form.head(0, magnitude);
            return true;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, m_at, value);
    if (error != std::errc() || end != m_at)
        return false;  // out of range: the library tells that itself
    constexpr double twoTo63 = 9223372036854775808.0;
    if (value >= -twoTo63 && value < twoTo63 && std::trunc(value) == value) {
        const qint64 integer = qint64(value);
        if (integer < 0)
            m_form.head(1, std::uint64_t(-1 - integer));
        else
            m_form.head(0, std::uint64_t(integer));
        return true;
    }
    m_form.real(value);
    return true;
}

bool Reader::read()
{
    skipSpace();
    if (m_at == m_end || (*m_at != '[' && *m_at != '{'))
        return false;
    // Each turn reads one value where one is due; a container's elements follow as turns of
    // their own, and a closed container counts as a value of the one around it.
    bool keyDue = false;
    for (;;) {
        skipSpace();
        if (m_at == m_end)
            return false;
        if (keyDue) {
            if (*m_at != '"' || !text())
                return false;
            skipSpace();
            if (m_at == m_end || *m_at != ':')
                return false;
            ++m_at;
            skipSpace();
            if (m_at == m_end)
                return false;
            keyDue = false;
        }
        const char c = *m_at;
        bool closed = false;
        if (c == '[' || c == '{') {
            if (m_open.size() == deepestNesting)
                return false;
            ++m_at;
            const bool object = c == '{';
            m_open.push_back({m_form.openContainer(), 0, object});
            skipSpace();
            if (m_at < m_end && *m_at == (object ? '}' : ']')) {
                ++m_at;
                closed = true;
            } else {
                keyDue = object;
                continue;
            }
        } else if (c == '"') {
            if (!text())
                return false;
        } else if (c == 't') {
            if (!literal("true", 4))
                return false;
            m_form.byte(0xf5);
        } else if (c == 'f') {
            if (!literal("false", 5))
                return false;
            m_form.byte(0xf4);
        } else if (c == 'n') {
            if (!literal("null", 4))
                return false;
            m_form.byte(0xf6);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            if (!number())
                return false;
        } else {
            return false;
        }
        // After a value: a comma brings the next one, a closer ends the container, and what
        // ends the top container ends the text.
        for (;;) {
            if (closed) {
                const Open open = m_open.back();
                m_open.pop_back();
                if (!m_form.closeContainer(open.head, open.object, open.count))
                    return false;
                if (m_open.empty()) {
                    skipSpace();
                    return m_at == m_end;
                }
            }
            Open& container = m_open.back();
            ++container.count;
            skipSpace();
            if (m_at == m_end)
                return false;
            if (*m_at == ',') {
                ++m_at;
                keyDue = container.object;
                break;
            }
            if (*m_at != (container.object ? '}' : ']'))
                return false;
            ++m_at;
            closed = true;
        }
    }
}

} // namespace

std::optional<QByteArray> jsonWalkFormOf(QByteArrayView json)
{
    Form form(json.size());
    Reader reader(json, form);
    if (!reader.read())
        return std::nullopt;
    return form.take();
}

} // namespace velorin::util
