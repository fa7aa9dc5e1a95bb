#include "core/numberwriting.h"

#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>

namespace velorin::util {

namespace {

// True when the value may lie exactly halfway between two texts of the given number of
// significant digits: its shortest round-trip form then has one digit more, a 5. (Such a
// halfway value has that form, for a tie of a double lies far wider apart than its spacing.)
bool mayBeHalfwayAtDigits(double value, int digits)
{
    char shortest[32];
    const auto [end, error] = std::to_chars(shortest, shortest + sizeof(shortest), value,
                                            std::chars_format::scientific);
    if (error != std::errc())
        return true;
    int count = 0;
    char last = '0';
    for (const char* c = shortest; c != end && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') {
            ++count;
            last = *c;
        }
    }
    return count == digits + 1 && last == '5';
}

} // namespace

NumberText::NumberText(double value, char format, int precision)
{
    // Adding +0 turns -0 into +0, which the framework writes without a sign.
    value += 0.0;
    if (!std::isfinite(value)) {
        setThroughFramework(value, format, precision);
        return;
    }
    // The standard conversions round a value lying exactly halfway to the even digit, the
    // framework rounds it away from zero; everything else they round alike. Such values
    // are rare and are handed to the framework.
    if (format == 'g' && precision >= 1 && precision <= 15) {
        if (value != 0.0 && mayBeHalfwayAtDigits(value, precision))
            setThroughFramework(value, format, precision);
        else
            setSignificant(value, precision);
        return;
    }
    if (format == 'f' && precision >= 0 && precision <= 15 && std::abs(value) < 1e15) {
        // A value halfway between two texts of precision decimals is an odd multiple of
        // 2^-(precision + 1): 5 * 10^-(precision + 1) has no other binary form.
        const double scaled = std::ldexp(value, precision + 1);
        const bool mayBeHalfway = scaled == std::floor(scaled) && value != std::floor(value);
        if (!mayBeHalfway && setFixed(value, precision))
            return;
    }
    setThroughFramework(value, format, precision);
}

NumberText::NumberText(std::int64_t value)
{
    m_size = int(std::to_chars(m_text, m_text + sizeof(m_text), value).ptr - m_text);
}

void NumberText::put(const char* text, int size)
{
    std::memcpy(m_text + m_size, text, std::size_t(size));
    m_size += size;
}

// The framework's 'g': the digits in decimal form when the exponent lies in [-4, precision),
// else in exponent form with at least two exponent digits; trailing zeros dropped.
void NumberText::setSignificant(double value, int precision)
{
    char scientific[40];
    const auto [end, error] = std::to_chars(scientific, scientific + sizeof(scientific), value,
                                            std::chars_format::scientific, precision - 1);
    if (error != std::errc()) {
        setThroughFramework(value, 'g', precision);
        return;
    }
    const char* c = scientific;
    const bool negative = *c == '-';
    if (negative)
        ++c;
    char digits[20];
    int count = 0;
    for (; c != end && *c != 'e'; ++c) {
        if (*c != '.')
            digits[count++] = *c;
    }
    // "e+06", "e-05"
    int exponent = 0;
    const bool negativeExponent = c + 1 < end && c[1] == '-';
    for (const char* e = c + 2; e < end; ++e)
        exponent = exponent * 10 + (*e - '0');
    if (negativeExponent)
        exponent = -exponent;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative)
        put('-');
    if (exponent < -4 || exponent >= precision) {
        put(digits[0]);
        if (count > 1) {
            put('.');
            put(digits + 1, count - 1);
        }
        put('e');
        put(exponent < 0 ? '-' : '+');
        const int magnitude = std::abs(exponent);
        if (magnitude < 10)
            put('0');
        m_size = int(std::to_chars(m_text + m_size, m_text + sizeof(m_text), magnitude).ptr - m_text);
    } else if (exponent < 0) {
        put("0.", 2);
        for (int i = exponent + 1; i < 0; ++i)
            put('0');
        put(digits, count);
    } else {
        const int whole = exponent + 1;
        put(digits, std::min(whole, count));
        for (int i = count; i < whole; ++i)
            put('0');
        if (count > whole) {
            put('.');
            put(digits + whole, count - whole);
        }
    }
}

bool NumberText::setFixed(double value, int precision)
{
    const auto [end, error] =
        std::to_chars(m_text, m_text + sizeof(m_text), value, std::chars_format::fixed, precision);
    if (error != std::errc())
        return false;
    m_size = int(end - m_text);
    return true;
}

void NumberText::setThroughFramework(double value, char format, int precision)
{
    m_size = 0;
    m_long = QString::number(value, format, precision).toLatin1();
}

} // namespace velorin::util
