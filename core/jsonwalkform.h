#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace velorin::util {

// A JSON text read straight into the form JsonWalk reads, without the library's document in
// between: for a large stored answer the document's parse and its conversion cost several
// times the reading of its records.
//
// Its texts are whole (walk it with JsonWalk::Texts::Whole). An object's pairs stand in the
// text's order, a repeated key as often as it comes, where the library's document keeps each key
// once, the last one, in sorted order: a reader that lets a later pair win reads the same.
// Containers carry their counts in a head of five bytes.
//
// Nothing when the text is not strict JSON with an array or object at its top, or when it holds
// what the form cannot carry as the library would read it: an escaped surrogate without its
// pair, a byte order mark, an escape the grammar does not know, a number out of range, deeper
// nesting than the library allows. The caller then takes the library's parser, which reads what
// it can and tells what is wrong.
std::optional<QByteArray> jsonWalkFormOf(QByteArrayView json);

} // namespace velorin::util
