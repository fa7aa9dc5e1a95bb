#include "core/numbertext.h"

namespace velorin::util {

std::optional<double> numberFromText(QStringView text, double lowest, double highest)
{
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
