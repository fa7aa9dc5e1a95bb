/*
 * Appends the probe to single strings and rebuilds JSON answers with it. Both marked() overloads
 * enter one recursion: markedObject() decides by a member's name whether its value is outside
 * text, markedArray() hands that decision on to its elements, and markedValue() applies it through
 * text(). All of them read the shared m_probe, and while it is empty an answer comes back without
 * being walked.
 */
#include "tools/screenshots/outsidetext.h"

#include "core/messagedialogs.h"

#include <QJsonValue>
#include <QSet>
#include <QTextDocument>

namespace {

// The members of the service's answers that hold text a rider reads.
const QSet<QString>& outsideTextMembers()
{
    // Compared exactly, capitals included, and at every depth of an answer: a text member missing
    // here stays unmarked.
    static const QSet<QString> members { QStringLiteral("name"), QStringLiteral("rideName"), QStringLiteral("title"),
        QStringLiteral("subtitle"), QStringLiteral("summary"), QStringLiteral("description"), QStringLiteral("body"),
        QStringLiteral("country"), QStringLiteral("courseName"), QStringLiteral("userName"), QStringLiteral("author"),
        QStringLiteral("tags"), QStringLiteral("ringsTier"), QStringLiteral("notes"), QStringLiteral("text"),
        QStringLiteral("rideDescription"), QStringLiteral("typeName"), QStringLiteral("firstName"),
        QStringLiteral("lastName"), QStringLiteral("email") };
    return members;
}

QJsonValue markedValue(const OutsideText& outside, const QJsonValue& value, bool outsideText);

// The elements inherit the array's flag: "tags": ["hill", ""] becomes the marked "hill" and a
// still empty string.
QJsonArray markedArray(const OutsideText& outside, const QJsonArray& array, bool outsideText)
{
    QJsonArray out;
    for (const QJsonValue& value : array)
        out.append(markedValue(outside, value, outsideText));
    return out;
}

QJsonObject markedObject(const OutsideText& outside, const QJsonObject& object)
{
    QJsonObject out;
    // Each member is judged by its own key alone, so in {"title": {"id": "7"}} the id stays "7".
    for (auto member = object.begin(); member != object.end(); ++member)
        out.insert(member.key(), markedValue(outside, member.value(), outsideTextMembers().contains(member.key())));
    return out;
}

QJsonValue markedValue(const OutsideText& outside, const QJsonValue& value, bool outsideText)
{
    if (value.isObject())
        return markedObject(outside, value.toObject());
    if (value.isArray())
        return markedArray(outside, value.toArray(), outsideText);
    // Numbers, booleans, nulls and empty strings fall through to the last return with type and
    // value kept.
    if (value.isString() && outsideText && !value.toString().isEmpty())
        return outside.text(value.toString());
    return value;
}

} // namespace

OutsideText::OutsideText(QObject* parent)
    : QObject(parent)
{ }

QString OutsideText::text(const QString& text) const
{
    return m_probe.isEmpty() ? text : text + m_probe;
}

QStringList OutsideText::texts(const QStringList& texts) const
{
    QStringList out;
    for (const QString& each : texts)
        out.append(text(each));
    return out;
}

QVariantMap OutsideText::box(const QString& message, const QStringList& parts) const
{
    // Only the parts are marked, before they are joined to the message; the rich text question is
    // then put to the joined result.
    const QString text = MessageDialogs::textWithOutsideParts(message, texts(parts));
    return { { QStringLiteral("text"), text }, { QStringLiteral("richText"), Qt::mightBeRichText(text) } };
}

QJsonObject OutsideText::marked(const QJsonObject& answer) const
{
    return m_probe.isEmpty() ? answer : markedObject(*this, answer);
}

QJsonArray OutsideText::marked(const QJsonArray& answer) const
{
    // Strings directly in the outermost array have no member name, hence false; objects in it
    // still judge their own members.
    return m_probe.isEmpty() ? answer : markedArray(*this, answer, false);
}

#include "moc_outsidetext.cpp"
