#pragma once

#include <QDateTime>
#include <QString>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>

#include <optional>

// Route, course, activity and workout files come from many tools that disagree on
// the letter case of element and attribute names, and some put every element behind
// a namespace prefix. Every XML reader of the program therefore compares names
// through these helpers: local names only, letter case ignored, the namespace not
// looked at. They keep no state and are safe on any thread that owns the reader.
namespace velorin::importer {

// True when the token the reader's last readNext() returned is a start tag whose
// local name equals name. The token is handed in so that one readNext() can be
// tested against several names in turn.
bool isXmlElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                       const QString& name);

// The same for an end tag.
bool isXmlEndElementNamed(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader,
                          const QString& name);

// True for an end tag whose local name is exactly name, letter case included. Where a
// list or element must end only at its own end tag: XML closes an element with the name
// it was opened with, so the start tag's name as the file wrote it (reader.name() on the
// start tag) finds that element's end in whatever letter case the file uses.
bool isXmlEndElementExactly(QXmlStreamReader::TokenType token, const QXmlStreamReader& reader, QStringView name);

// The value of the first attribute, in document order, whose local name equals name;
// a null text when there is none (which reads as 0 when taken as a number).
QString attributeValueCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name);

// That attribute's value read as a number by the shared number reader; nothing when the
// attribute is missing or its value is no finite number ("nan", "inf", "12abc").
std::optional<double> numberAttributeCaseInsensitive(const QXmlStreamAttributes& attributes, const QString& name);

// Whether an XML reader handed these bytes reads the very text it would read from their UTF-8
// decoding (what the readers that ignore a declared encoding give it): no byte-order mark or
// first bytes but UTF-8's, valid UTF-8 throughout, and a declaration naming no encoding or
// UTF-8. Then the reader can take the bytes, which spares decoding the whole file to UTF-16
// only for the reader to encode it back into UTF-8.
bool xmlReadsBytesAsDecodedUtf8(const QByteArray& bytes);

// What readElementText() reads on a start tag, written into buffer, which keeps its memory
// from one element to the next, so that reading many small values allocates nothing per value.
// The reader ends where readElementText() leaves it, failing as it fails on an element inside
// (its error is a custom one with the same message). The view lasts until buffer changes.
QStringView readXmlElementText(QXmlStreamReader& reader, QString& buffer);

// The form the times of our files and of most devices' GPX and TCX files have,
// "2024-05-01T06:00:00.000Z" or without the milliseconds, read without Qt's date parsers; it
// gives what those give for it (QDateTime::fromString with Qt::ISODate, the TCX reader's
// formats). Nothing for any other text, invalid dates and years before 1000 included, which
// the caller hands to those parsers.
std::optional<QDateTime> plainUtcTime(QStringView text);

} // namespace velorin::importer
