#include "importer/xmlhelpers.h"

#include "core/numbertext.h"

namespace velorin::importer {

namespace {

// Full Unicode lower-casing of both sides, independent of the locale, so that a
// Turkish or German system reads the same file the same way.
bool sameNameIgnoringCase(QStringView a, const QString& b)
{
    return a.toString().toLower() == b.toLower();
}

} // namespace

bool isXmlElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                       const QString& name)
{
    return token == QXmlStreamReader::StartElement && sameNameIgnoringCase(reader.name(), name);
}

bool isXmlEndElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                          const QString& name)
{
    return token == QXmlStreamReader::EndElement && sameNameIgnoringCase(reader.name(), name);
}

bool isXmlEndElementExactly(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader, QStringView name)
{
    return token == QXmlStreamReader::EndElement && reader.name() == name;
}

QString attributeValueCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (sameNameIgnoringCase(attribute.name(), name))
            return attribute.value().toString();
    }
    return QString();
}

std::optional<double> numberAttributeCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name)
{
    return util::numberFromText(attributeValueCaseInsensitive(attributes, name));
}

} // namespace velorin::importer
