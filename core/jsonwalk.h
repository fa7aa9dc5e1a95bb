#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

namespace velorin::util {

// Reads a JSON document's values one after another from the library's CBOR form of the same
// container (QCborValue::toCbor), which the library writes from the document's own storage in
// one pass. Reading a large answer through QJsonObject makes a string for every key and every
// text it meets, which cost nearly as much as parsing the answer did.
//
// A text comes as the library's UTF-8 of it, in which a stray surrogate has turned into '?':
// `textIsWhole` tells whether a text can be taken as it stands; a caller takes any other one
// from the document itself, where it is whole. A form read straight from the JSON text
// (jsonWalkFormOf) holds whole texts only.
class JsonWalk {
public:
    enum class Kind { Integer, Double, Text, Array, Object, False, True, Null, Undefined, Broken };
    enum class Texts { AsTheLibraryWrites, Whole };

    struct Item {
        Kind kind = Kind::Broken;
        qint64 integer = 0;
        double real = 0.0;
        QByteArrayView text; // UTF-8, for Text
        qsizetype count = 0; // elements of an Array, pairs of an Object
    };

    // An array converted again in the same turn of the thread's event loop (the same answer
    // stored and read into records) is not converted twice.
    static QByteArray cborOf(const QJsonArray& array);
    static QByteArray cborOf(const QJsonObject& object);
    // The document's array or object; empty for a null document.
    static QByteArray cborOf(const QJsonDocument& document);

    explicit JsonWalk(QByteArrayView cbor, Texts texts = Texts::AsTheLibraryWrites)
        : m_at(cbor.data())
        , m_end(cbor.data() + cbor.size())
        , m_texts(texts)
    { }

    bool atEnd() const { return m_at == m_end; }

    // The next value; an Array or an Object is followed by its contents (an Object's as key,
    // value, key, value...), which the caller reads or skips. A form the library does not write
    // for a JSON value, or bytes cut short, give Broken and end the walk.
    Item next()
    {
        // Keys, short texts, small numbers and containers, inline: they are most of a walk.
        if (m_end - m_at >= 2) {
            const quint8 initial = quint8(m_at[0]);
            const int major = initial >> 5;
            const int info = initial & 0x1f;
            if (info <= 24 && (major == 0 || major >= 3) && major <= 5) {
                const qsizetype head = info < 24 ? 1 : 2;
                const qsizetype argument = info < 24 ? info : quint8(m_at[1]);
                Item item;
                if (major == 0) {
                    item.kind = Kind::Integer;
                    item.integer = argument;
                } else if (major == 3) {
                    if (argument > m_end - m_at - head)
                        return nextInFull();
                    item.kind = Kind::Text;
                    item.text = QByteArrayView(m_at + head, argument);
                    m_at += argument;
                } else {
                    item.kind = major == 4 ? Kind::Array : Kind::Object;
                    item.count = argument;
                }
                m_at += head;
                return item;
            }
        }
        return nextInFull();
    }
    // Steps over the contents of the container just read; false when the walk broke.
    bool skipContents(const Item& container);
    // Steps over the next value and all it holds.
    bool skip();

    // Whether a text of the library's writing can be taken as it stands.
    static bool exactText(QByteArrayView utf8);
    bool textIsWhole(QByteArrayView utf8) const { return m_texts == Texts::Whole || exactText(utf8); }
    // A value as the document holds it, for a number or a literal (a Text or container gives
    // Undefined).
    static QJsonValue scalar(const Item& item);

private:
    Item nextInFull();
    bool read(int length, quint64& value);
    Item broken();

    const char* m_at;
    const char* m_end;
    Texts m_texts;
};

} // namespace velorin::util
