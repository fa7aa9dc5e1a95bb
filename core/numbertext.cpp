#include "core/numbertext.h"

#include <charconv>

namespace velorin::util {

namespace {

// The plain decimals that make up nearly all numbers in route and activity files ("-12",
// "45.1234567", no sign but a minus, no exponent, no blanks), read straight from the
// characters. Such short decimals cannot overflow or vanish toward 0, and the value is the
// correctly rounded one, as the framework's reading gives it. Nothing for any other text,
// which the framework then reads.
std::optional<double> plainDecimal(QStringView text)
{
    constexpr qsizetype longest = 40;
    if (text.isEmpty() || text.size() > longest)
        return std::nullopt;
    char characters[longest];
    qsizetype digitsBefore = 0;
    qsizetype digitsAfter = 0;
    bool point = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9')
            ++(point ? digitsAfter : digitsBefore);
        else if (c == u'.' && !point)
            point = true;
        else if (!(c == u'-' && i == 0))
            return std::nullopt;
        characters[i] = char(c);
    }
    if (digitsBefore == 0 || (point && digitsAfter == 0))
        return std::nullopt;
    double value = 0.0;
    const auto [end, error] = std::from_chars(characters, characters + text.size(), value);
    if (error != std::errc() || end != characters + text.size())
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> numberFromText(QStringView text, double lowest, double highest)
{
    if (const std::optional<double> plain = plainDecimal(text)) {
        if (*plain < lowest || *plain > highest)
            return std::nullopt;
        return *plain + 0.0;
    }
    // The framework reads "nan" and "inf" as numbers, and a number beyond a double as an
    // infinity with ok cleared; both are refused here.
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < lowest || value > highest)
        return std::nullopt;
    // Adding +0 turns -0 into +0, so no text made of it later shows "-0".
    return value + 0.0;
}

} // namespace velorin::util
