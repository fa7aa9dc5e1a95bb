#pragma once

#include <QString>

// The service names a route's country by its English name ("Switzerland", "Côte d'Ivoire"),
// which is also the key of its flag and of the catalogue's country filter. The pages show it in
// the rider's language, from the platform's table of country names in every language.
namespace velorin::util {

// The country's name in the language of the default locale ("Schweiz" for a German rider);
// the name as it came when it names no country the table knows, and for an English rider.
QString countryName(const QString& englishName);

// The same in the language of that locale name ("de", "fr_CA", ...).
QString countryName(const QString& englishName, const QString& language);

} // namespace velorin::util
