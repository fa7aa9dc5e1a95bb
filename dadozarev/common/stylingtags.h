#pragma once

#include <QObject>
#include <QString>

namespace velorin::dadozarev {

// Rich text that came with a file from outside (a workout's messages) keeps only the tags
// that style its words: b, i, u, br, p, center and font (with its colour, size and face).
// Every other tag is dropped with its text kept, so an <img> or a link cannot make the text
// engine fetch anything; a '<' that opens no tag is escaped.
QString keepStylingTags(const QString& richText);

// A document that came from outside in HTML (a news post of the older store) keeps, besides
// the styling tags, its headings, lists, quotes, code, rules and its links to web pages and
// mail addresses (the address only). Pictures, tables, style sheets and every attribute that
// could name a resource go, so laying the document out fetches nothing.
QString keepDocumentTags(const QString& html);

// The pages' way to the document filter, as the QML singleton "OutsideHtml".
class OutsideHtml : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString document(const QString& html) const { return keepDocumentTags(html); }
};

} // namespace velorin::dadozarev
