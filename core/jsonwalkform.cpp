#include "core/jsonwalkform.h"

#include <QChar>
#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

// The value's low `bytes` bytes, the most significant first, as CBOR writes numbers.
void putBigEndian(char* at, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        at[i] = char(value >> (8 * (bytes - 1 - i)));
}

// The output, grown as it is written; a value's head and a number take at most nine bytes.
class Form {
public:
    explicit Form(qsizetype expected) { m_bytes.resize(expected + 64); }

    char* room(qsizetype bytes)
    {
        if (m_size + bytes > m_bytes.size())
            m_bytes.resize(std::max(2 * m_bytes.size(), m_size + bytes + 4096));
        return m_bytes.data() + m_size;
    }

    void head(int major, std::uint64_t argument)
    {
        char* at = room(9);
        const char type = char(major << 5);
        if (argument < 24) {
            at[0] = char(type | char(argument));
            m_size += 1;
            return;
        }
        const int length = argument < 0x100 ? 1 : argument < 0x10000 ? 2 : argument < 0x100000000 ? 4 : 8;
        at[0] = char(type | (length == 1 ? 24 : length == 2 ? 25 : length == 4 ? 26 : 27));
        putBigEndian(at + 1, argument, length);
        m_size += 1 + length;
    }
    void integer(qint64 value)
    {
        if (value < 0)
            head(1, std::uint64_t(-1 - value));
        else
            head(0, std::uint64_t(value));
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
        putBigEndian(at + 1, bits, 8);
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
        putBigEndian(head + 1, count, 4);
        return true;
    }

    QByteArray take()
    {
        m_bytes.truncate(m_size);
        return std::move(m_bytes);
    }

private:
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
    // The escape at m_at, its character added to m_unescaped.
    bool unescape();
    bool hexUnit(char16_t& unit);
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
    // Once an escape came, the text is built in m_unescaped, up to `copied` so far.
    const char* copied = nullptr;
    for (;;) {
        while (m_at < m_end && plainBytes[quint8(*m_at)])
            ++m_at;
        if (m_at == m_end)
            return false;
        const quint8 byte = quint8(*m_at);
        if (byte >= 0x80) {
            if (!utf8Character())
                return false;  // bytes that are no UTF-8
            continue;
        }
        if (byte == '"') {
            if (copied) {
                m_unescaped.append(copied, m_at - copied);
                m_form.text(m_unescaped.constData(), m_unescaped.size());
            } else {
                m_form.text(start, m_at - start);
            }
            ++m_at;
            return true;
        }
        if (byte != '\\')
            return false;  // a control character
        if (!copied) {
            m_unescaped.truncate(0);
            copied = start;
        }
        m_unescaped.append(copied, m_at - copied);
        if (!unescape())
            return false;
        copied = m_at;
    }
}

bool Reader::hexUnit(char16_t& unit)
{
    if (m_end - m_at < 4)
        return false;
    unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char digit = m_at[i];
        unit <<= 4;
        if (digit >= '0' && digit <= '9')
            unit |= char16_t(digit - '0');
        else if (digit >= 'a' && digit <= 'f')
            unit |= char16_t(digit - 'a' + 10);
        else if (digit >= 'A' && digit <= 'F')
            unit |= char16_t(digit - 'A' + 10);
        else
            return false;
    }
    m_at += 4;
    return true;
}

bool Reader::unescape()
{
    if (m_end - m_at < 2)
        return false;
    const char escaped = m_at[1];
    m_at += 2;
    switch (escaped) {
    case '"':
    case '\\':
    case '/': m_unescaped.append(escaped); return true;
    case 'b': m_unescaped.append('\b'); return true;
    case 'f': m_unescaped.append('\f'); return true;
    case 'n': m_unescaped.append('\n'); return true;
    case 'r': m_unescaped.append('\r'); return true;
    case 't': m_unescaped.append('\t'); return true;
    case 'u': break;
    default: return false;  // the library takes any other letter as itself; the grammar does not
    }
    char16_t units[2];
    if (!hexUnit(units[0]) || QChar::isLowSurrogate(units[0]))
        return false;  // a low surrogate alone
    qsizetype count = 1;
    if (QChar::isHighSurrogate(units[0])) {
        if (m_end - m_at < 2 || m_at[0] != '\\' || m_at[1] != 'u')
            return false;  // a high surrogate alone
        m_at += 2;
        if (!hexUnit(units[1]) || !QChar::isLowSurrogate(units[1]))
            return false;
        count = 2;
    }
    m_unescaped.append(QStringView(units, count).toUtf8());
    return true;
}

bool Reader::number()
{
    const char* const start = m_at;
    if (*m_at == '-')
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
        qint64 integer = 0;
        const auto [end, error] = std::from_chars(start, m_at, integer);
        if (error == std::errc() && end == m_at) {
            m_form.integer(integer);
            return true;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(start, m_at, value);
    if (error != std::errc() || end != m_at)
        return false;  // out of range: the library tells that itself
    constexpr double twoTo63 = 9223372036854775808.0;
    if (value >= -twoTo63 && value < twoTo63 && std::trunc(value) == value) {
        m_form.integer(qint64(value));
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
