/*
 * Drives the demo service's hostile mode, in which a seed decides how its answers are bent away
 * from the normal ones. A session is one pass over sessionRequests against a new service;
 * runSession packs the answers, and the test class keeps a session per seed for the tests that
 * compare them. Two sessions are compared index by index, which needs both to ask the same
 * requests in the same order. Differences in JSON go through EdgeCollector and those in pictures
 * and control files through binaryEdge; both turn a difference into a named edge that a test then
 * looks for. The last tests sign the rider in against hostile services and run the service as a
 * process of its own.
 */
#include "tools/demo-service/demoservice.h"
#include "tools/demo-service/hostileanswers.h"

#include "core/velorinsettings.h"
#include "core/webendpoints.h"
#include "core/zipreader.h"
#include "importer/vlrtfileparser.h"
#include "services/googleoauthhandler.h"
#include "tests/support/fakeoauthserver.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"
#include "tests/tools/demorideraccount.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <memory>
#include <optional>

#include <signal.h>

using velorin::demo::DemoService;
using velorin::demo::HostileAnswers;

namespace {

// Holds a path without an address: ask() sets it on the base it is given, so one list of requests
// can go to two services on different ports.
struct Request {
    QByteArray method;
    QString path;
    QByteArray body;
};

// Status 0 is no HTTP status, so it marks a request that got no answer, whether it ran out of time
// or the connection failed.
struct Answer {
    int status = 0;
    QByteArray type;
    QByteArray body;
};

// The whole answer (a few real seconds at most: the service is on the loopback, in this thread).
Answer ask(const QUrl& base, const Request& request)
{
    // Declared before the reply so that it is destroyed after it: a manager deletes the replies it
    // still owns, and the unique_ptr would then delete this one a second time.
    QNetworkAccessManager manager;
    QUrl url = base;
    url.setPath(request.path);
    QNetworkRequest sent(url);
    // Only a GET without a body goes out without a content type; a POST gets one even when its
    // body is empty.
    if (!request.body.isEmpty() || request.method != "GET")
        sent.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    std::unique_ptr<QNetworkReply> reply(manager.sendCustomRequest(sent, request.method, request.body));
    // The service answers from this thread's event loop, so waiting has to run a loop; a blocking
    // wait would keep the service from ever seeing the request.
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    // A reply that has finished already sends no second signal, and the loop would then run until
    // the 30-second timer ended it.
    if (!reply->isFinished())
        loop.exec();
    if (!reply->isFinished())
        return {};
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
            reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
}

// What a rider's program asks of the service in a session: every route the service has, with
// a body naming a ride where one is needed, and the fallback's ride and course lists and tiles.
QList<Request> sessionRequests(const DemoService& service)
{
    QList<Request> requests;
    const QString token = QString::fromLatin1(DemoService::tokenPath);
    for (const auto& [method, path] : service.routes()) {
        if (path == token)
            continue;   // its id token names the time it was issued at
        QByteArray body;
        // Tested before the method, so this route gets its own body, with the field spelt
        // videofileID, whatever its method is.
        if (path == QLatin1String(velorin::network::apipath::videoFiles))
            body = R"({"videofileID":10})";
        else if (method != "GET")
            body = R"({"rideID":1,"videoFileID":10,"userID":1001})";
        requests.append({method, path, body});
    }
    for (const int ride : {1, 2, 3, 4, 5, 6})
        requests.append({"GET", QStringLiteral("/api/customcourse/%1").arg(ride), {}});
    for (const int ride : {1, 2, 3, 4, 5, 6})
        requests.append({"GET", QStringLiteral("/api/ride/%1/activities").arg(ride), {}});
    for (int x = 0; x < 8; ++x)
        requests.append({"GET", QStringLiteral("/maps/streets/256/3/%1/2.png").arg(x), {}});
    return requests;
}

QByteArray normalised(const Answer& answer, const QByteArray& key);

// A control file opened (its seal differs at every answer); as it came when it does not open.
QByteArray opened(const QByteArray& body, const QByteArray& key)
{
    const velorin::importer::VlrtFileParser parser(key, {}, {});
    const QByteArray plain = parser.decrypt(body);
    // The prefix tells an opened file from raw bytes. binaryEdge tests for it and steps over its 7
    // characters, so the two have to change together.
    return plain.isEmpty() ? body : "opened:" + plain;
}

// An answer as it compares between two runs: control files opened, archives listed entry by
// entry with their contents opened.
QByteArray normalised(const Answer& answer, const QByteArray& key)
{
    QByteArray result = QByteArray::number(answer.status) + ' ' + answer.type + '\n';
    if (answer.type.startsWith("application/zip")) {
        const velorin::util::ZipReader reader(answer.body);
        // Sealed files inside an archive make its raw bytes differ between equal runs, hence the
        // comparison by entry. An entry that cannot be read counts as empty.
        for (const velorin::util::ZipReader::Entry& entry : reader.entries())
            result += entry.path.toUtf8() + '=' + opened(reader.read(entry).value_or(QByteArray()), key) + '\n';
        return result + "entries:" + QByteArray::number(reader.entries().size());
    }
    return result + opened(answer.body, key);
}

// generate() overwrites the whole range, so no uninitialised byte is left. The service that seals
// and the parser that opens must be given the same key, or opened() hands back the sealed bytes.
QByteArray randomKey()
{
    QByteArray key(velorin::importer::VlrtFileParser::keyLength, Qt::Uninitialized);
    QRandomGenerator::global()->generate(key.begin(), key.end());
    return key;
}

// Goes by the ending alone, in upper or lower case: rideID and videoFileID count as ids, thumbURL
// does not.
bool isIdKey(const QString& key)
{
    return key.toLower().endsWith(QLatin1String("id"));
}

// What a hostile value is, set against the value the normal service gave in its place: the
// names of the edges it shows.
class EdgeCollector {
public:
    // Grows over all the answers compared. The names are looked up by their exact text, so a
    // changed spelling here has to be changed in everyJsonEdge too.
    QSet<QString> seen;

    // Walks both values side by side and records an edge where they part. The key stays the same
    // through a list's entries, and normalSiblings is the nearest normal list around the value.
    // Pairs of the same container kind are descended into first, so that the tests below meet only
    // a changed value or a changed kind.
    void compare(const QJsonValue& normal, const QJsonValue& hostile, const QString& key,
                 const QJsonArray& normalSiblings)
    {
        if (normal.isObject() && hostile.isObject()) {
            // Goes by the normal object's members. One that the hostile object lacks compares as
            // undefined, which matches no case below, and one that only the hostile object has is
            // not looked at.
            const QJsonObject n = normal.toObject();
            const QJsonObject h = hostile.toObject();
            // The members of a list's entry can take another entry's value.
            for (auto member = n.begin(); member != n.end(); ++member)
                compare(member.value(), h.value(member.key()), member.key(), normalSiblings);
            return;
        }
        if (normal.isArray() && hostile.isArray()) {
            const QJsonArray n = normal.toArray();
            const QJsonArray h = hostile.toArray();
            if (h.isEmpty() && !n.isEmpty()) {
                seen.insert(QStringLiteral("empty list"));
                return;
            }
            if (h.size() == HostileAnswers::longListLength)
                seen.insert(QStringLiteral("long list"));
            // A repeated first entry makes the list one longer: normal [a, b, c] against hostile
            // [a, a, b, c]. The length alone decides how the entries are paired below; the edge is
            // recorded only if the first two are equal.
            const bool duplicated = h.size() == n.size() + 1 && n.size() > 0;
            if (duplicated && h.at(0) == h.at(1))
                seen.insert(QStringLiteral("duplicate entry"));
            // With one entry more, index 1 is stepped over: i = 1 pairs b with h.at(2), and i = 2
            // pairs c with h.at(3). Without that shift each later entry would be set against its
            // neighbour and show false edges. A long list is compared only as far as the normal
            // one reaches.
            for (qsizetype i = 0; i < n.size() && i < h.size(); ++i)
                compare(n.at(i), h.at(duplicated && i > 0 ? i + 1 : i), key, n);
            return;
        }
        // A value the normal service gives as well is no edge, so a 0 that was 0 before does not
        // count.
        if (normal == hostile)
            return;
        if (hostile.isNull())
            seen.insert(QStringLiteral("null"));
        else if (hostile.isArray() && !normal.isArray())
            seen.insert(QStringLiteral("list for a value"));
        else if (hostile.isObject() && !normal.isObject())
            seen.insert(QStringLiteral("object for a value"));
        else if (hostile.isDouble())
            number(normal, hostile.toDouble(), key, normalSiblings);
        else if (hostile.isString())
            text(normal, hostile.toString(), key);
    }

private:
    // One value can show several edges: -1 in place of a text under rideID gives "number for a
    // text", "-1" and "id -1".
    void number(const QJsonValue& normal, double value, const QString& key, const QJsonArray& siblings)
    {
        if (normal.isString())
            seen.insert(QStringLiteral("number for a text"));
        // Exact comparison works here: 2147483647 and 2^53 are held exactly by a double, and 1e308
        // parses to the same double as the literal.
        if (value == 0)
            seen.insert(QStringLiteral("0"));
        else if (value == -1)
            seen.insert(QStringLiteral("-1"));
        else if (value == 2147483647.0)
            seen.insert(QStringLiteral("2^31-1"));
        else if (value == 9007199254740992.0)
            seen.insert(QStringLiteral("2^53"));
        else if (value == 1e308)
            seen.insert(QStringLiteral("1e308"));
        if (!isIdKey(key))
            return;
        if (value == DemoService::riderId)
            seen.insert(QStringLiteral("the rider's own id"));
        // The list holds the entry itself too, but its own value cannot match, as compare() has
        // turned equal values away. A sibling without the key reads as 0, so 0 is kept from
        // matching.
        for (const QJsonValue& sibling : siblings) {
            if (sibling.toObject().value(key).toDouble() == value && value != 0)
                seen.insert(QStringLiteral("another entry's id"));
        }
        if (value == 0)
            seen.insert(QStringLiteral("id 0"));
        if (value == -1)
            seen.insert(QStringLiteral("id -1"));
    }

    void text(const QJsonValue& normal, const QString& value, const QString& key)
    {
        // JSON has no number NaN, so it can come only as a text where a number or a boolean stood.
        if (normal.isDouble() || normal.isBool())
            seen.insert(value == QLatin1String("NaN") ? QStringLiteral("NaN") : QStringLiteral("text for a number"));
        if (value.isEmpty())
            seen.insert(QStringLiteral("empty text"));
        if (value.size() == HostileAnswers::longTextLength)
            seen.insert(QStringLiteral("long text"));
        if (value.contains(QLatin1String("<b>")) || value.contains(QLatin1String("<a href")))
            seen.insert(QStringLiteral("markup"));
        if (value.contains(QChar(0x1b)) || value.contains(QChar(0x7)))
            seen.insert(QStringLiteral("control characters"));
        // The key decides the name of the edge: whatever is not an id is called a name, even if
        // the field holds a description or an address.
        if (value.contains(QChar(0)))
            seen.insert(isIdKey(key) ? QStringLiteral("id with NUL") : QStringLiteral("name with NUL"));
        // A text under ../hostile/ is left out here; where an address stood it counts as a
        // relative address further down.
        if (value.contains(QLatin1String("..")) && !value.startsWith(QLatin1String("../hostile/")))
            seen.insert(isIdKey(key) ? QStringLiteral("id with ..") : QStringLiteral("name with .."));
        if (value.startsWith(QLatin1Char('/')))
            seen.insert(QStringLiteral("name with /"));
        if (value.contains(QLatin1Char('\\')))
            seen.insert(QStringLiteral("name with \\"));
        // The address edges count only where the normal value was an http or https address. A
        // normal value that is no text gives an empty string here and ends the method as well.
        const QString address = normal.toString();
        if (!address.startsWith(QLatin1String("http")))
            return;
        const QUrl url(value);
        for (const char* scheme : {"file", "ftp", "data", "javascript"}) {
            if (url.scheme() == QLatin1String(scheme))
                seen.insert(QStringLiteral("%1: address").arg(QLatin1String(scheme)));
        }
        // An empty QUrl is relative too, hence the second test; the empty text has its own edge
        // above.
        if (url.isRelative() && !value.isEmpty())
            seen.insert(QStringLiteral("relative address"));
        // Only the hosts are compared, so another port or path on the same host is no edge.
        if (url.scheme().startsWith(QLatin1String("http")) && url.host() != QUrl(address).host())
            seen.insert(QStringLiteral("other host"));
    }
};

// The edges one seed has to show in a single session. A name added here that EdgeCollector does
// not insert fails the test; one that is only inserted there is never asked for.
const QStringList everyJsonEdge{
    QStringLiteral("0"),
    QStringLiteral("-1"),
    QStringLiteral("2^31-1"),
    QStringLiteral("2^53"),
    QStringLiteral("1e308"),
    QStringLiteral("text for a number"),
    QStringLiteral("NaN"),
    QStringLiteral("null"),
    QStringLiteral("list for a value"),
    QStringLiteral("object for a value"),
    QStringLiteral("number for a text"),
    QStringLiteral("empty text"),
    QStringLiteral("long text"),
    QStringLiteral("markup"),
    QStringLiteral("control characters"),
    QStringLiteral("empty list"),
    QStringLiteral("long list"),
    QStringLiteral("duplicate entry"),
    QStringLiteral("file: address"),
    QStringLiteral("ftp: address"),
    QStringLiteral("data: address"),
    QStringLiteral("javascript: address"),
    QStringLiteral("relative address"),
    QStringLiteral("other host"),
    QStringLiteral("name with .."),
    QStringLiteral("name with /"),
    QStringLiteral("name with \\"),
    QStringLiteral("name with NUL"),
    QStringLiteral("id with .."),
    QStringLiteral("id with NUL"),
    QStringLiteral("id 0"),
    QStringLiteral("id -1"),
    QStringLiteral("the rider's own id"),
    QStringLiteral("another entry's id"),
};

// What a hostile binary answer is, set against the normal one.
QString binaryEdge(const Answer& normal, const Answer& hostile, const QByteArray& key)
{
    // Equal bytes settle the matter for pictures. An unchanged control file still differs here
    // because of its seal, and is recognised only after opening, further down.
    if (hostile.body == normal.body)
        return {};
    if (hostile.body.isEmpty())
        return QStringLiteral("empty");
    if (normal.type.startsWith("image/")) {
        const QImage picture = QImage::fromData(hostile.body);
        // Judged by the PNG signature and a length under 200 bytes; the width and height it states
        // are not read.
        if (hostile.body.startsWith("\x89PNG") && hostile.body.size() < 200)
            return QStringLiteral("picture claiming a huge size");
        if (hostile.body.startsWith("<html>"))
            return QStringLiteral("page for a picture");
        // An empty body would be the beginning of any picture, which is why it has been dealt with
        // above.
        if (normal.body.startsWith(hostile.body))
            return QStringLiteral("picture cut short");
        return picture.isNull() ? QStringLiteral("not a picture") : QStringLiteral("another picture");
    }
    const QByteArray plain = opened(hostile.body, key);
    if (plain == opened(normal.body, key))
        return {};
    // Without the prefix the body did not open under the key, so it is named before any of its
    // bytes are read as a header.
    if (!plain.startsWith("opened:"))
        return QStringLiteral("unsealed");
    // The counts are read from the header, so a file that ends before the header does has to be
    // turned away first. The 7 is the length of "opened:".
    if (plain.size() < 7 + velorin::importer::VlrtFileParser::headerLength)
        return QStringLiteral("too short");
    // Two little-endian 32-bit counts, at bytes 8 and 12 of the header.
    const quint32 points = qFromLittleEndian<quint32>(plain.constData() + 7 + 8);
    const quint32 sections = qFromLittleEndian<quint32>(plain.constData() + 7 + 12);
    // How many whole records really follow the header, against which the stated count can be held.
    const qsizetype records = (plain.size() - 7 - velorin::importer::VlrtFileParser::headerLength)
        / velorin::importer::VlrtFileParser::recordLength;
    // Comes before the test for a million, which 0xffffffff would pass as well.
    if (points == 0xffffffffU || sections == 0xffffffffU)
        return QStringLiteral("count beyond its records");
    if (points == 0)
        return QStringLiteral("no points");
    if (points >= 1000000)
        return QStringLiteral("a million points");
    if (sections > 0)
        return QStringLiteral("surfaces out of range");
    // The last two edges are told apart by number alone: four points stated and four records
    // present mean the coordinates, and what is left over is one spot. The coordinates themselves
    // are not read.
    if (qsizetype(points) == records && points == 4)
        return QStringLiteral("coordinates out of range");
    return QStringLiteral("one spot");
}

} // namespace

// The answers of one session with a service, each with the service's own address written as
// one that does not change with its port.
struct Session {
    // Runs parallel to packed: the answer at an index belongs to the request at that index. Both
    // stay empty if the service could not listen.
    QList<Request> requests;
    // Kept packed: a hostile session's answers come to hundreds of megabytes.
    QList<Answer> packed;

    qsizetype size() const { return packed.size(); }
    Answer at(qsizetype i) const
    {
        // Unpacks a new copy at each call, so a caller that needs several fields does better to
        // keep the result.
        Answer answer = packed.at(i);
        answer.body = qUncompress(answer.body);
        return answer;
    }
};

// A full http address and not a bare marker, because EdgeCollector parses addresses and compares
// their hosts. Both sessions share this host, so only a changed one shows as another.
constexpr char sessionBase[] = "http://service.base";

Session runSession(std::optional<quint32> seed, const QByteArray& key)
{
    DemoService service(key);
    if (seed)
        service.setHostile(*seed);
    Session session;
    if (!service.listen())
        return session;
    session.requests = sessionRequests(service);
    for (const Request& request : session.requests) {
        Answer answer = ask(service.baseUrl(), request);
        // The address is replaced before packing, as it could not be found in the compressed
        // bytes. Level 1 is zlib's fastest, which suits answers that are read again within the
        // same run.
        answer.body = qCompress(answer.body.replace(service.baseUrl().toEncoded(), sessionBase), 1);
        session.packed.append(answer);
    }
    return session;
}

// Qt Test calls the slots on one object, so the key and the kept sessions last from one test to
// the next.
class HostileDemoServiceTest : public QObject {
    Q_OBJECT

private slots:
    void sameSeedGivesTheSameAnswers();
    void otherSeedsGiveOtherAnswers();
    void everyEdgeAppearsOverARun_data();
    void everyEdgeAppearsOverARun();
    void picturesAndControlFilesComeAtTheirEdges();
    void signInStillLetsTheRiderIn_data();
    void signInStillLetsTheRiderIn();
    void programAnswersAsTheServiceInEitherMode();

private:
    // A session of each seed (none: the normal service) once, for the tests that compare them.
    const Session& session(std::optional<quint32> seed)
    {
        // Seeds are unsigned 32-bit values, so in 64 bits -1 can stand for the normal service
        // without meeting any seed.
        const qint64 name = seed ? qint64(*seed) : -1;
        if (!m_sessions.contains(name))
            m_sessions.insert(name, runSession(seed, m_key));
        return m_sessions[name];
    }

    const QByteArray m_key = randomKey();
    QHash<qint64, Session> m_sessions;
};

void HostileDemoServiceTest::sameSeedGivesTheSameAnswers()
{
    const Session& first = session(1);
    // Run directly, since session(1) would hand back the kept answers and the test would compare
    // them with themselves.
    const Session second = runSession(1, m_key);
    QCOMPARE(second.size(), first.size());
    int rewritten = 0;
    for (qsizetype i = 0; i < first.size(); ++i) {
        const Request& request = first.requests.at(i);
        const Answer one = first.at(i);
        // Two requests that both went unanswered would compare as equal, so each has to have a
        // status.
        QVERIFY2(one.status != 0, qPrintable(request.path));
        QVERIFY2(normalised(one, m_key) == normalised(second.at(i), m_key), qPrintable(request.method + ' ' + request.path));
        rewritten += one.status == 200 ? 1 : 0;
    }
    // Counts the answers with status 200, so that two sessions made of the same errors do not
    // pass.
    QVERIFY(rewritten > 20);
}

void HostileDemoServiceTest::otherSeedsGiveOtherAnswers()
{
    const Session& first = session(1);
    const Session& second = session(7);
    // json takes the paths whose answers could differ, differing those that did. Three quarters
    // have to: of 40 at least 30, as 30 * 4 = 40 * 3.
    QStringList differing;
    QStringList json;
    for (qsizetype i = 0; i < first.size(); ++i) {
        const Answer one = first.at(i);
        // An answer with no field ("{}", the answer to a change) has nothing to set at an edge.
        if (!one.type.startsWith("application/json") || one.status != 200 || one.body.size() <= 2)
            continue;
        json.append(first.requests.at(i).path);
        if (one.body != second.at(i).body)
            differing.append(first.requests.at(i).path);
    }
    // Nearly every answer has a field or two that the two seeds set at different edges.
    QVERIFY2(differing.size() * 4 >= json.size() * 3,
             qPrintable(QStringLiteral("%1 of %2 differ").arg(differing.size()).arg(json.size())));
    // Named one by one, because the share above would let either of them be among the quarter that
    // stays the same.
    QVERIFY(differing.contains(QLatin1String(velorin::network::apipath::rideSearch)));
    QVERIFY(differing.contains(QLatin1String(velorin::network::apipath::home)));
}

void HostileDemoServiceTest::everyEdgeAppearsOverARun_data()
{
    QTest::addColumn<quint32>("seed");
    // Seeds 1 and 7 are the ones the tests before this one ask for, so in a full run their
    // sessions are at hand already.
    QTest::newRow("seed 1") << 1U;
    QTest::newRow("seed 7") << 7U;
}

void HostileDemoServiceTest::everyEdgeAppearsOverARun()
{
    QFETCH(quint32, seed);
    const Session& normal = session(std::nullopt);
    const Session& hostile = session(seed);
    QCOMPARE(hostile.size(), normal.size());
    EdgeCollector collector;
    for (qsizetype i = 0; i < normal.size(); ++i) {
        const Answer n = normal.at(i);
        if (!n.type.startsWith("application/json") || n.status != 200)
            continue;
        const QJsonDocument normalDocument = QJsonDocument::fromJson(n.body);
        const QJsonDocument hostileDocument = QJsonDocument::fromJson(hostile.at(i).body);
        // The edges have to come inside well-formed JSON: a body that does not parse gives a null
        // document and fails here.
        QVERIFY2(!hostileDocument.isNull(), qPrintable(normal.requests.at(i).path));
        collector.compare(normalDocument.isArray() ? QJsonValue(normalDocument.array()) : QJsonValue(normalDocument.object()),
                          hostileDocument.isArray() ? QJsonValue(hostileDocument.array())
                                                    : QJsonValue(hostileDocument.object()),
                          {}, {});
    }
    // Gathers all the missing names before failing, so that one run tells the whole of what a seed
    // does not show.
    QStringList missing;
    for (const QString& edge : everyJsonEdge) {
        if (!collector.seen.contains(edge))
            missing.append(edge);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void HostileDemoServiceTest::picturesAndControlFilesComeAtTheirEdges()
{
    const QByteArray key = randomKey();
    DemoService normal(key);
    DemoService hostile(key);
    hostile.setHostile(5);
    QVERIFY(normal.listen());
    QVERIFY(hostile.listen());
    QList<Request> requests;
    for (const QJsonValue& ride : normal.catalogue()) {
        const QJsonObject object = ride.toObject();
        // Only the path of each address is kept, since the same request goes to two services
        // listening on different ports.
        requests.append({"GET", QUrl(object.value(QStringLiteral("thumbURL")).toString()).path(), {}});
        requests.append({"GET", QUrl(object.value(QStringLiteral("controlFileUrl")).toString()).path(), {}});
    }
    for (int x = 0; x < 8; ++x)
        requests.append({"GET", QStringLiteral("/maps/streets/256/3/%1/2.png").arg(x), {}});
    QSet<QString> seen;
    for (const Request& request : requests) {
        const Answer n = ask(normal.baseUrl(), request);
        const Answer h = ask(hostile.baseUrl(), request);
        // The hostile service sets its edges in the body; the status stays that of a good answer.
        QCOMPARE(h.status, 200);
        seen.insert(binaryEdge(n, h, key));
    }
    // binaryEdge can also give "too short" and "another picture"; this seed is not required to
    // show them.
    for (const char* edge : {"empty", "picture claiming a huge size", "page for a picture", "picture cut short",
                             "not a picture", "unsealed", "count beyond its records", "no points",
                             "a million points", "surfaces out of range", "coordinates out of range", "one spot"})
        QVERIFY2(seen.contains(QLatin1String(edge)), edge);
    // And some come as they are.
    QVERIFY(seen.contains(QString()));
}

void HostileDemoServiceTest::signInStillLetsTheRiderIn_data()
{
    QTest::addColumn<quint32>("seed");
    // Each seed bends other fields, so signing in is tried against eight of them, each a row of
    // its own.
    for (const quint32 seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U})
        QTest::addRow("seed %u", seed) << seed;
}

void HostileDemoServiceTest::signInStillLetsTheRiderIn()
{
    QFETCH(quint32, seed);
    velorin::test::TempEnvironment environment;
    velorin::test::ManualClock clock;
    DemoService service;
    service.setHostile(seed);
    QVERIFY(service.listen());

    // Google's part: the consent page and the token exchange, with the id token checked.
    velorin::test::ScriptedBrowser browser;
    const velorin::services::GoogleOAuthConfig config{service.authorizationUrl(), service.tokenUrl(),
                                                      QStringLiteral("127.0.0.1"), QStringLiteral("demo-client"),
                                                      QString()};
    velorin::services::GoogleOAuthHandler google(nullptr, config, browser.opener(), clock);
    // Both spies are set before the authorization starts, so that no signal can go by unseen.
    QSignalSpy errors(&google, &velorin::services::GoogleOAuthHandler::error);
    QSignalSpy loggedIn(&google, &velorin::services::GoogleOAuthHandler::loggedIn);
    google.performAuthorization();
    // Waits for either signal, so a refused sign-in ends the wait at once and not after 20
    // seconds; the next check then tells the two apart.
    QTRY_VERIFY_WITH_TIMEOUT(!loggedIn.isEmpty() || !errors.isEmpty(), 20000);
    QVERIFY(errors.isEmpty());

    // The service's part: the account, which lets the demo rider in.
    const velorin::test::ApiPointedAt restore(service);
    VelorinSettings settings;
    velorin::test::DemoRiderAccount account(settings, clock);
    QVERIFY(account.signIn(10000));
    // Being let in is not enough: the profile must hold the demo rider's id, so a bent id in the
    // sign-in's answers would show.
    QCOMPARE(account.handler().userProfile().userId(), DemoService::riderId);
    QVERIFY(account.handler().userProfile().isLoggedIn());
}

void HostileDemoServiceTest::programAnswersAsTheServiceInEitherMode()
{
    // The service's program without the option answers the demo's catalogue; with it, the
    // hostile one of that seed.
    for (const QStringList& options : {QStringList(), QStringList{QStringLiteral("--hostile"), QStringLiteral("9")}}) {
        QProcess program;
        // Port 0 lets the system pick a free one, so the address has to be read from what the
        // program prints.
        program.start(QStringLiteral(VELORINOX_DEMO_SERVICE_PROGRAM), QStringList{QStringLiteral("--port"),
                                                                                  QStringLiteral("0")} + options);
        QVERIFY(program.waitForStarted(10000));
        QUrl base;
        QByteArray printed;
        QDeadlineTimer deadline(30000);
        while (!base.isValid() && !deadline.hasExpired() && program.state() == QProcess::Running) {
            // Only whole lines are read, since half an address could pass for a valid one. After a
            // wait the loop's conditions are tested again, which also ends it when the program has
            // stopped.
            if (!program.canReadLine() && !program.waitForReadyRead(int(deadline.remainingTime())))
                continue;
            const QByteArray line = program.readLine();
            // Reading ends at the address line, so the note about the seed that is looked for
            // below has to be printed before it.
            printed += line;
            if (line.startsWith("VELORINOX_API_URL="))
                base = QUrl(QString::fromUtf8(line.mid(int(qstrlen("VELORINOX_API_URL="))).trimmed()));
        }
        QVERIFY2(base.isValid(), printed.constData());

        DemoService inProcess;
        if (!options.isEmpty())
            inProcess.setHostile(9);
        QVERIFY(inProcess.listen());
        const Request search{"POST", QString::fromLatin1(velorin::network::apipath::rideSearch), "{}"};
        QByteArray fromProgram = ask(base, search).body;
        QByteArray fromService = ask(inProcess.baseUrl(), search).body;
        // The two services differ in their port and so in the addresses inside their answers; a
        // common marker leaves only the content to compare.
        fromProgram.replace(base.toEncoded(), "<base>");
        fromService.replace(inProcess.baseUrl().toEncoded(), "<base>");
        ::kill(pid_t(program.processId()), SIGTERM);
        // The program is stopped before the checks, because a failing one returns from the test at
        // once.
        program.waitForFinished(10000);
        QCOMPARE(printed.contains("Hostile answers from seed 9"), !options.isEmpty());
        // ask() gives an empty body when no answer comes, and two of those would be equal.
        QVERIFY(!fromService.isEmpty());
        QVERIFY(fromProgram == fromService);
        // The normal catalogue is the demo's own, as the service states it.
        if (options.isEmpty())
            QCOMPARE(QJsonDocument::fromJson(fromService).array().size(), inProcess.catalogue().size());
    }
}

QTEST_MAIN(HostileDemoServiceTest)
#include "tst_hostiledemoservice.moc"
