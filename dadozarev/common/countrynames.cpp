#include "dadozarev/common/showncountries.h"

#include "core/countrynames.h"

namespace velorin::dadozarev {

QString CountryNames::of(const QString& country) const
{
    return util::countryName(country);
}

} // namespace velorin::dadozarev

#include "moc_showncountries.cpp"
