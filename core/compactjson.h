#pragma once

#include <QByteArray>
#include <QJsonDocument>

namespace velorin::util {

// The document as QJsonDocument::toJson(QJsonDocument::Compact) writes it, byte for byte,
// for the large answers stored again after they were read: the library's writer builds a
// separate buffer for every string and grows the output in small steps, which made a
// catalogue of a few megabytes take longer to write than to parse. Empty for a null document.
QByteArray compactJson(const QJsonDocument& document);

} // namespace velorin::util
