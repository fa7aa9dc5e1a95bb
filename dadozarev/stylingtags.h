#pragma once

#include <QString>

namespace velorin::dadozarev {

// Rich text that came with a file from outside (a workout's messages) keeps only the tags
// that style its words: b, i, u, br, p, center and font (with its colour, size and face).
// Every other tag is dropped with its text kept, so an <img> or a link cannot make the text
// engine fetch anything; a '<' that opens no tag is escaped.
QString keepStylingTags(const QString& richText);

} // namespace velorin::dadozarev
