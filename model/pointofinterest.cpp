/*
 * Holds a marked place on a route with its texts, and maps the type names of the web service to
 * numbers. Both constructors end in the same one, so a point built from a name differs in nothing
 * from one built from the number.
 */
#include "model/pointofinterest.h"

#include "core/logging.h"
#include "model/fuzzycompare.h"

namespace velorin::model {

PointOfInterest::PointOfInterest(int type, double distance, QString title, QString text, std::int64_t extra)
    : m_type(type), m_distance(distance), m_title(std::move(title)), m_text(std::move(text)), m_extra(extra)
{
}

PointOfInterest::PointOfInterest(const QString& type, double distance, QString title, QString text,
                                 std::int64_t extra)
    : PointOfInterest(typeFromString(type), distance, std::move(title), std::move(text), extra)
{
}

int PointOfInterest::typeFromString(const QString& type)
{
    // The match is exact and case-sensitive, so "Climb" would be read as None.
    if (type == QLatin1String("climb"))
        return Climb;
    if (type == QLatin1String("climb_bot"))
        return ClimbBottom;
    if (type == QLatin1String("climb_top"))
        return ClimbTop;
    if (type == QLatin1String("geographical"))
        return Geographical;
    qCWarning(lcUtil, "Unknown POI type %s", qUtf8Printable(type));
    return None;
}

PointOfInterest PointOfInterest::withText(const QString& text) const
{
    PointOfInterest copy = *this;
    copy.m_text = text;
    return copy;
}

QString PointOfInterest::toolTipHtml() const
{
    // Without a title the text takes its place in bold, so the tooltip never starts with an empty
    // heading.
    if (m_title.isEmpty())
        return QStringLiteral("<center><b>%1</b></center>").arg(m_text.toHtmlEscaped());
    // Both texts go into one arg() call, which replaces in a single pass; with chained calls a
    // "%2" inside the title would be filled with the text.
    return QStringLiteral("<center><b>%1</b></center>%2").arg(m_title.toHtmlEscaped(), m_text.toHtmlEscaped());
}

bool operator==(const PointOfInterest& a, const PointOfInterest& b)
{
    // The extra seconds are not compared, so points that differ only in them are equal.
    return a.m_type == b.m_type && fuzzyEqual(a.m_distance, b.m_distance) && a.m_title == b.m_title
        && a.m_text == b.m_text;
}

} // namespace velorin::model
