/*
 * Rewrites rich text so that a short list of styling tags survives and other markup goes, while
 * the words between stay. One pass over the markup matches copies the text between them with each
 * stray '<' escaped, and builds every kept tag anew from its name and its checked attributes
 * instead of copying it. Nothing is remembered between calls but the constant patterns and the tag
 * list.
 */
#include "dadozarev/stylingtags.h"

#include <QRegularExpression>
#include <QStringList>

namespace velorin::dadozarev {

namespace {

const QStringList& stylingTags()
{
    static const QStringList tags{QStringLiteral("b"), QStringLiteral("i"), QStringLiteral("u"),
                                  QStringLiteral("br"), QStringLiteral("p"), QStringLiteral("center"),
                                  QStringLiteral("font")};
    return tags;
}

// Only what a font tag styles with; each value must look like one, or it goes.
QString fontAttributes(const QString& attributes)
{
    // The three value groups stand for double-quoted, single-quoted and bare values. At most one
    // of them is filled per match, which is why the reads below go on to the next group when one
    // is empty.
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
        const bool valid = (name == u"color" && colour.match(value).hasMatch())
                           || (name == u"size" && size.match(value).hasMatch())
                           || (name == u"face" && face.match(value).hasMatch());
        // color='red' size=99x keeps the colour alone, as 99x fails the size pattern. None of the
        // three patterns accepts a double quote, so a kept value cannot end its attribute early.
        if (valid)
            kept += QStringLiteral(" %1=\"%2\"").arg(name, value);
    }
    return kept;
}

} // namespace

QString keepStylingTags(const QString& richText)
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
        plainUpTo(match.capturedStart());
        // Moved on before the tag is judged: a dropped tag is thus skipped, and the text behind it
        // is still copied.
        at = match.capturedEnd();
        const QString name = match.captured(2).toLower();
        if (name.isEmpty() || !stylingTags().contains(name))
            continue;
        const bool closing = !match.captured(1).isEmpty();
        QString attributes;
        if (!closing && name == u"font")
            attributes = fontAttributes(match.captured(3));
        else if (!closing && name == u"p") {
            static const QRegularExpression align(
                QStringLiteral(R"re(\balign\s*=\s*["']?(left|right|center|justify)["']?)re"),
                QRegularExpression::CaseInsensitiveOption);
            const QRegularExpressionMatch aligned = align.match(match.captured(3));
            if (aligned.hasMatch())
                attributes = QStringLiteral(" align=\"%1\"").arg(aligned.captured(1).toLower());
        }
        // Attributes not picked out above are lost here: a p tag with class=x and align=CENTER
        // comes out with align="center" alone.
        result += QStringLiteral("<%1%2%3>").arg(closing ? QStringLiteral("/") : QString(), name, attributes);
    }
    plainUpTo(richText.size());
    return result;
}

} // namespace velorin::dadozarev
