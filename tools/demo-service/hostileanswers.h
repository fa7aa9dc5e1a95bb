#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

namespace velorin::test {
struct HttpReply;
struct HttpRequestRecord;
} // namespace velorin::test

namespace velorin::demo {

// Turns the demo service's answers into answers at the edges of what their fields can hold,
// for finding where the program takes an outside value unchecked. Each field of a JSON answer
// (named by the request's path and the field's place in the answer) gets one edge of its kind,
// or keeps its value, as a hash of the seed and that name decides: a run with one seed repeats
// exactly, and a field added to an answer later gets its edges without a word here. Pictures,
// control files, archives and the update feed get hostile bodies of their own kind.
class HostileAnswers {
public:
    // The edges a field can take, by the kind of field.
    enum class Edge {
        Keep,
        // Numbers, and what stands where a number goes.
        Zero,
        MinusOne,
        Int32Max,
        TwoToThe53,
        Huge,   // 1e308
        TextForNumber,
        NaNText,
        Null,
        ArrayForValue,
        ObjectForValue,
        NumberForText,
        // Texts.
        EmptyText,
        LongText,   // 100,000 characters
        Markup,
        ControlCharacters,
        // Lists.
        EmptyList,
        LongList,   // 100,000 entries
        DuplicateEntry,
        // Addresses.
        FileScheme,
        FtpScheme,
        DataScheme,
        JavascriptScheme,
        RelativeAddress,
        OtherHost,
        // Names and ids.
        DotDot,
        Slash,
        Backslash,
        Nul,
        RidersOwnId,
        SiblingsId,
        // Truth values.
        Flipped,
    };

    static constexpr int longTextLength = 100000;
    static constexpr int longListLength = 100000;
    // The host every foreign address names; it never resolves.
    static constexpr char otherHost[] = "other-host.invalid";

    HostileAnswers(quint32 seed, int ridersOwnId);

    // Leaves the whole answer to this request path as it is.
    void keepAnswer(const QString& requestPath);
    // Leaves the value at this place of the answers to this request path as it is (a JSON
    // pointer such as "/user/0/userID"); a list or object kept this way keeps its shape, and its
    // members go their own ways unless they are kept too.
    void keepField(const QString& requestPath, const QString& pointer);
    // For the control files: seals a body as the service does.
    void setSealer(std::function<QByteArray(const QByteArray&)> seal) { m_seal = std::move(seal); }

    // Rewrites one reply of the service in place: JSON answers field by field, pictures, control
    // files, archives and the feed whole; error answers and videos stay as they are.
    void rewrite(const test::HttpRequestRecord& request, test::HttpReply& reply) const;

    // A JSON document rewritten as rewrite() does it for an answer to the request path.
    QByteArray json(const QString& requestPath, const QByteArray& body) const;
    // The edge a place of an answer takes: a hash of the seed and the place's name, turned on by
    // the indices of the lists it lies in and the numbers in the request's path, so that a list's
    // entries, and the answers about one ride and the next, go through the edges in turn.
    // One place in spread takes each edge; the others keep their value.
    Edge pick(const QString& requestPath, const QString& generalPointer, qint64 indexSum,
              const QList<Edge>& edges, int spread) const;

    static QString longText();

private:
    struct Place {
        QString requestPath;
        QString pointer;          // with indices
        QString generalPointer;   // with "*" for every index
        qint64 indexSum = 0;
        QString key;              // the member's name; empty for a list entry
        // The entry beside the one the value lies in, for an id it can share; empty when none.
        QJsonObject sibling;
    };

    QJsonValue value(const QJsonValue& original, const Place& place) const;
    QJsonValue members(const QJsonObject& object, const Place& place) const;
    QJsonValue entries(const QJsonArray& array, const Place& place) const;
    bool kept(const Place& place) const;

    QByteArray picture(const QString& requestPath, const QByteArray& body) const;
    QByteArray controlFile(const QString& requestPath, const QByteArray& body) const;
    QByteArray archive(const QString& requestPath, const QByteArray& body) const;
    QByteArray feed(const QString& requestPath, const QByteArray& body) const;
    quint64 hash(const QString& name) const;
    // One of count choices for a named place: the hash of its name with each run of digits
    // taken out and added on instead, turned on by turn.
    quint64 choice(const QString& name, quint64 turn, quint64 count) const;

    quint32 m_seed;
    int m_ridersOwnId;
    QSet<QString> m_keptAnswers;
    QSet<QString> m_keptFields;
    std::function<QByteArray(const QByteArray&)> m_seal;
    // The long lists of the answer being rewritten, as text.
    mutable std::vector<QByteArray> m_longLists;
};

} // namespace velorin::demo
