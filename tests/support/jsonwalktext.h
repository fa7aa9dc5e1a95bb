#pragma once

#include "core/jsonwalk.h"

#include <QByteArray>

#include <map>
#include <optional>

namespace velorin::test {

// The values of a walk's form as one text, the same for two forms that a reader of records
// reads alike: numbers with their kind (an integer is not a double of the same value), texts
// as their bytes, and an object's keys sorted with a repeated key's last value, as the
// library's document keeps them. Nothing when the form breaks.
inline std::optional<QByteArray> walkText(util::JsonWalk& walk)
{
    using Kind = util::JsonWalk::Kind;
    const util::JsonWalk::Item item = walk.next();
    switch (item.kind) {
    case Kind::Integer: return "i" + QByteArray::number(item.integer);
    case Kind::Double: return "d" + QByteArray::number(item.real, 'g', 17);
    case Kind::Text: return "s" + QByteArray::number(item.text.size()) + ':' + item.text.toByteArray();
    case Kind::False: return QByteArray("f");
    case Kind::True: return QByteArray("t");
    case Kind::Null: return QByteArray("n");
    case Kind::Undefined: return QByteArray("u");
    case Kind::Broken: return std::nullopt;
    case Kind::Array: {
        QByteArray text = "[";
        for (qsizetype i = 0; i < item.count; ++i) {
            const std::optional<QByteArray> element = walkText(walk);
            if (!element)
                return std::nullopt;
            text += *element + ',';
        }
        return text + ']';
    }
    case Kind::Object: {
        std::map<QByteArray, QByteArray> pairs;
        for (qsizetype i = 0; i < item.count; ++i) {
            const util::JsonWalk::Item key = walk.next();
            if (key.kind != Kind::Text)
                return std::nullopt;
            const std::optional<QByteArray> value = walkText(walk);
            if (!value)
                return std::nullopt;
            pairs[key.text.toByteArray()] = *value;
        }
        QByteArray text = "{";
        for (const auto& [key, value] : pairs)
            text += key.toHex() + ':' + value + ',';
        return text + '}';
    }
    }
    return std::nullopt;
}

// The whole form as one text; nothing when it breaks or holds more than one value.
inline std::optional<QByteArray> walkText(QByteArrayView form)
{
    util::JsonWalk walk(form, util::JsonWalk::Texts::Whole);
    std::optional<QByteArray> text = walkText(walk);
    if (!walk.atEnd())
        return std::nullopt;
    return text;
}

} // namespace velorin::test
