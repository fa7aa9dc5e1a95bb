/*
 * Filters HTML text down to a fixed list of tags. Both public filters run the same pass, keepTags,
 * and differ only in the list they hand it. That pass copies the text between tags, drops tags
 * that are not listed and writes the listed ones anew, so an attribute gets through only when a
 * branch here rebuilds it.
 */
#include "dadozarev/common/stylingtags.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace velorin::dadozarev {

namespace {

// The names are in lower case because keepTags lowers a tag's name before looking it up.
const QStringList& stylingTags()
{
    static const QStringList tags{QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                  QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("center"),
                                  QStringLiteral("font")};
    return tags;
}

const QStringList& documentTags()
{
    // Built on the styling list, so a tag added there is kept in documents too.
    static const QStringList tags = stylingTags() + QStringList{
        QStringLiteral("a"),  QStringLiteral("h1"), QStringLiteral("h2"), QStringLiteral("h3"),
        QStringLiteral("h4"), QStringLiteral("h5"), QStringLiteral("h6"), QStringLiteral("ul"),
        QStringLiteral("ol"), QStringLiteral("li"), QStringLiteral("em"), QStringLiteral("strong"),
        QStringLiteral("blockquote"), QStringLiteral("pre"), QStringLiteral("code"), QStringLiteral("hr"),
        QStringLiteral("sub"), QStringLiteral("sup"), QStringLiteral("s"), QStringLiteral("small"),
        QStringLiteral("span"), QStringLiteral("div")};
    return tags;
}

// A link's address when it names a web page or a mail address, written as an attribute.
QString linkAttributes(const QString& attributes)
{
    static const QRegularExpression href(
        QStringLiteral(R"re(\bhref\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = href.match(attributes);
    if (!match.hasMatch())
        return {};
    // The address is in one of three groups, by how it was written: in double quotes, in single
    // quotes or bare. The groups that took no part are empty.
    QString address = match.captured(1);
    if (address.isEmpty())
        address = match.captured(2);
    if (address.isEmpty())
        address = match.captured(3);
    // "&amp;" is undone first because the address is escaped again below: "?a=1&amp;b=2" would
    // otherwise come out with "&amp;amp;". That escaping also turns a double quote, possible
    // inside a single-quoted value, into "&quot;", so it cannot end the attribute early.
    address = address.trimmed().replace(QLatin1String("&amp;"), QLatin1String("&"));
    const QString scheme = QUrl(address).scheme().toLower();
    // A relative address has an empty scheme and is turned down here as well. The link's tag then
    // stays without an address, and its words still show.
    if (scheme != u"http" && scheme != u"https" && scheme != u"mailto")
        return {};
    return QStringLiteral(" href=\"%1\"").arg(address.toHtmlEscaped());
}

// Only what a font tag styles with; each value must look like one, or it goes.
QString fontAttributes(const QString& attributes)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([a-zA-Z-]+)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))re"));
    static const QRegularExpression colour(QStringLiteral(R"(^(#[0-9a-fA-F]{3,8}|[a-zA-Z]{1,30})$)"));
    static const QRegularExpression size(QStringLiteral(R"(^[+-]?[0-9]{1,2}$)"));
    static const QRegularExpression face(QStringLiteral(R"(^[a-zA-Z0-9 ,_-]{1,100}$)"));
    QString kept;
    auto matches = attribute.globalMatch(attributes);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        const QString name = match.captured(1).toLower();
        QString value = match.captured(2);
        if (value.isEmpty())
            value = match.captured(3);
        if (value.isEmpty())
            value = match.captured(4);
        // The patterns cover the whole value: "#ff8000", "+2" and "Arial, sans-serif" stay, while
        // "rgb(1,2,3)" and "12px" go. None of them admits a quote or an angle bracket, which is
        // why the value is written back below without escaping.
        const bool valid = (name == u"color" && colour.match(value).hasMatch())
                           || (name == u"size" && size.match(value).hasMatch())
                           || (name == u"face" && face.match(value).hasMatch());
        if (valid)
            kept += QStringLiteral(" %1=\"%2\"").arg(name, value);
    }
    return kept;
}

// Rebuilds the text from left to right, with `at` marking the end of the last markup handled. For
// the styling list, `1 < 2 <img src="x>y">and <B>3</B>` becomes `1 &lt; 2 and <b>3</b>`: a '>'
// inside quotes does not end a tag.
QString keepTags(const QString& richText, const QStringList& kept)
{
    // A tag, a comment, or a declaration such as a doctype.
    static const QRegularExpression markup(
        QStringLiteral(R"re(<!--.*?-->|<!--.*$|<![^>]*>|<\?[^>]*>|<(/?)([a-zA-Z][a-zA-Z0-9]*)((?:[^>"']|"[^"]*"|'[^']*')*)>)re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString result;
    result.reserve(richText.size());
    qsizetype at = 0;
    auto plainUpTo = [&](qsizetype end) {
        for (qsizetype i = at; i < end; ++i) {
            if (richText.at(i) == u'<')
                result += QStringLiteral("&lt;");
            else
                result += richText.at(i);
        }
    };
    auto matches = markup.globalMatch(richText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // Must run before `at` moves, since it copies from `at` up to this match.
        plainUpTo(match.capturedStart());
        at = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        // Comments and declarations match without a tag name, so they are dropped here too.
        if (name.isEmpty() || !kept.contains(name))
            continue;
        const bool closing = !match.captured(1).isEmpty();
        QString attributes;
        if (!closing && name == u"font")
            attributes = fontAttributes(match.captured(3));
        else if (!closing && name == u"a")
            attributes = linkAttributes(match.captured(3));
        else if (!closing && name == u"p") {
            static const QRegularExpression align(
                QStringLiteral(R"re(\balign\s*=\s*["']?(left|right|center|justify)["']?)re"),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch aligned = align.match(match.captured(3));
            if (aligned.hasMatch())
                attributes = QStringLiteral(" align=\"%1\"").arg(aligned.captured(1).toLower());
        }
        // All three values go in with one arg() call, which does not look for place markers in
        // what it inserts; with chained calls, a "%2" inside an address would be replaced.
        result += QStringLiteral("<%1%2%3>").arg(closing ? QStringLiteral("/") : QString(), name, attributes);
    }
    // The text after the last tag, or the whole text when nothing matched.
    plainUpTo(richText.size());
    return result;
}

} // namespace

QString keepStylingTags(const QString& richText)
{
    return keepTags(richText, stylingTags());
}

QString keepDocumentTags(const QString& html)
{
    return keepTags(html, documentTags());
}

} // namespace velorin::dadozarev

#include "moc_stylingtags.cpp"
