#include "core/countrynames.h"

#include <QHash>
#include <QLocale>

#include <unicode/uloc.h>

#include <array>

namespace velorin::util {

namespace {

// Names compared as a rider would read them: case, curly apostrophes and runs of blanks aside.
QString comparable(const QString& name)
{
    QString plain = name.simplified().toCaseFolded();
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    return plain;
}

// ICU's name of the region in the display language; empty when it has none.
QString regionName(const QByteArray& code, const QByteArray& language)
{
    std::array<UChar, 128> name{};
    UErrorCode status = U_ZERO_ERROR;
    const QByteArray locale = "und_" + code;
    const int32_t length = uloc_getDisplayCountry(locale.constData(), language.constData(), name.data(),
                                                  int32_t(name.size()), &status);
    if (U_FAILURE(status) || length <= 0 || length > int32_t(name.size()))
        return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name.data()), length);
}

// The two-letter code of every country by its English names: ICU's, and the framework's where
// they differ ("Czech Republic" beside "Czechia").
const QHash<QString, QByteArray>& codesByEnglishName()
{
    static const QHash<QString, QByteArray> codes = [] {
        QHash<QString, QByteArray> byName;
        for (const char* const* code = uloc_getISOCountries(); code && *code; ++code) {
            const QString english = regionName(QByteArray(*code), QByteArrayLiteral("en"));
            if (!english.isEmpty())
                byName.insert(comparable(english), QByteArray(*code));
        }
        for (int territory = QLocale::AnyTerritory + 1; territory <= QLocale::LastTerritory; ++territory) {
            const auto which = QLocale::Territory(territory);
            const QByteArray code = QLocale::territoryToCode(which).toLatin1();
            const QString english = comparable(QLocale::territoryToString(which));
            if (code.size() == 2 && !english.isEmpty() && !byName.contains(english))
                byName.insert(english, code);
        }
        return byName;
    }();
    return codes;
}

} // namespace

QString countryName(const QString& englishName)
{
    return countryName(englishName, QLocale().name());
}

QString countryName(const QString& englishName, const QString& language)
{
    const QString spoken = language.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0);
    // The service's own words are English already.
    if (spoken.isEmpty() || spoken == QLatin1String("C") || spoken == QLatin1String("en"))
        return englishName;
    const QByteArray code = codesByEnglishName().value(comparable(englishName));
    if (code.isEmpty())
        return englishName;
    // Without a name in that language the table answers with the code itself.
    const QString shown = regionName(code, language.toLatin1());
    return shown.isEmpty() || shown == QLatin1String(code) ? englishName : shown;
}

} // namespace velorin::util
