/*
 * Finds the newest release in an update feed by streaming through its XML once, without building a
 * tree. The reader tracks its depth to know which item it is in, collects one version text per
 * item, and turns it into four comparable numbers when the item closes. The highest version wins,
 * wherever it stands in the feed. One unreadable version or any XML error discards everything
 * found so far, so a result holds either a version or an error text.
 */
#include "core/appcast.h"

#include "core/buildversion.h"

#include <QStringList>
#include <QXmlStreamReader>

namespace velorin::util {

namespace {

constexpr auto sparkleNamespace = QLatin1String("http://www.andymatuschak.org/xml-namespaces/sparkle");

// Compares the namespace's address and not the prefix, since a feed may bind any prefix to it.
bool isSparkle(const QXmlStreamReader& xml, QLatin1String name)
{
    return xml.namespaceUri() == sparkleNamespace && xml.name() == name;
}

bool isPlain(const QXmlStreamReader& xml, QLatin1String name)
{
    return xml.namespaceUri().isEmpty() && xml.name() == name;
}

// The version an item names, as the feed writes it.
struct ItemVersion {
    QString text;
    // Kept apart from the text, because a version that is present but empty must fail as
    // unreadable, while an item without one is skipped.
    bool named = false;
};

} // namespace

std::optional<ReleaseVersion> ReleaseVersion::fromText(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() > 4)
        return std::nullopt;
    ReleaseVersion version;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // Only plain digits: a sign, a blank or a suffix such as "b2" would be read by
        // toInt's leniency or dropped, and a feed that writes them is not ours.
        if (part.isEmpty() || part.size() > 9)
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        version.numbers[size_t(i)] = part.toInt();
    }
    return version;
}

ReleaseVersion ReleaseVersion::of(const BuildVersion& version)
{
    // The order matters: the comparison goes through the array from the front, so the major number
    // must come first.
    return ReleaseVersion{{version.major(), version.minor(), version.patch(), version.build()}};
}

QString ReleaseVersion::toString() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(numbers[0]).arg(numbers[1]).arg(numbers[2]).arg(numbers[3]);
}

AppcastReading readAppcast(const QByteArray& feed)
{
    QXmlStreamReader xml(feed);
    AppcastReading reading;
    // Clears a version found earlier, so that an error is never returned together with a release.
    const auto fail = [&reading](const QString& error) {
        reading.newest.reset();
        reading.error = error;
        return reading;
    };

    int depth = 0;
    int itemDepth = 0;   // depth of the item being read; 0 outside an item
    ItemVersion item;
    bool elementVersionOpen = false;
    QString elementVersion;

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1 && !isPlain(xml, QLatin1String("rss")))
                return fail(QStringLiteral("not an RSS feed (root element \"%1\")").arg(xml.qualifiedName()));
            if (itemDepth == 0) {
                if (isPlain(xml, QLatin1String("item"))) {
                    itemDepth = depth;
                    item = {};
                }
            } else if (isPlain(xml, QLatin1String("enclosure"))) {
                const auto attributes = xml.attributes();
                for (const QXmlStreamAttribute& attribute : attributes) {
                    // Overwrites a text taken earlier from the item's version element, so the
                    // attribute wins in either order. Among several enclosures with the attribute
                    // the last one counts.
                    if (attribute.namespaceUri() == sparkleNamespace && attribute.name() == QLatin1String("version")) {
                        item.text = attribute.value().toString();
                        item.named = true;
                    }
                }
            } else if (depth == itemDepth + 1 && isSparkle(xml, QLatin1String("version"))) {
                elementVersionOpen = true;
                elementVersion.clear();
            }
            break;
        case QXmlStreamReader::Characters:
            if (elementVersionOpen)
                elementVersion += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            // The depth is lowered only at the end of this case, so here it is still that of the
            // closing element.
            if (elementVersionOpen && depth == itemDepth + 1) {
                elementVersionOpen = false;
                // The enclosure's attribute speaks for the file that would be installed.
                if (!item.named) {
                    item.text = elementVersion;
                    item.named = true;
                }
            }
            if (depth == itemDepth) {
                itemDepth = 0;
                if (item.named) {
                    const std::optional<ReleaseVersion> version = ReleaseVersion::fromText(item.text);
                    if (!version)
                        return fail(QStringLiteral("unreadable release version \"%1\"").arg(item.text.left(40)));
                    // Compared as numbers, so 8.0.10 beats 8.0.9. An equal version later in the
                    // feed changes nothing.
                    if (!reading.newest || *reading.newest < *version)
                        reading.newest = version;
                }
            }
            --depth;
            break;
        default:
            break;
        }
    }
    // An error also ends the loop above, so this check must come before the result is used: a feed
    // cut off halfway may already have given a version.
    if (xml.hasError())
        return fail(QStringLiteral("malformed feed at line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
    if (!reading.newest)
        return fail(QStringLiteral("the feed offers no release"));
    return reading;
}

} // namespace velorin::util
