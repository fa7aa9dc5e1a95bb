#include "dadozarev/common/countrynames.h"

#include "core/countrynames.h"

#include <QLocale>

namespace velorin::dadozarev {

QString CountryNames::of(const QString& country) const
{
    // The rider may choose another language while the pages show.
    const QString language = QLocale().name();
    const QString key = language + QLatin1Char('\n') + country;
    const auto known = m_shown.constFind(key);
    if (known != m_shown.constEnd())
        return *known;
    const QString shown = util::countryName(country, language);
    m_shown.insert(key, shown);
    return shown;
}

} // namespace velorin::dadozarev

#include "moc_countrynames.cpp"
