/*
 * Checks the Intervals.icu upload client over HTTP against the local server inside UploadRig. init
 * builds the rig, points the client at the server and signs in a rider with an API key. A test
 * sets a route, starts an upload or a connection test, waits for the signal, and then compares the
 * result with the request the server recorded and the lines that were logged. cleanup searches for
 * traces of the key, both plain and as sent in the Authorization header.
 */
#include "services/upload/intervalsicuclient.h"
#include "tests/services/upload/uploadrig.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using velorin::network::IntervalsIcuClient;
using velorin::network::ThirdPartyActivityUploadReply;
using namespace velorin::test;

namespace {

// The client is given the server's address up to /api/v1 and adds the rest of these paths itself.
const QString activitiesPath = QStringLiteral("/api/v1/athlete/0/activities");
const QString athletePath = QStringLiteral("/api/v1/athlete/0");

// The id and name reappear in the form: 42 becomes the external id "velorinox-42", and the name is
// sent as "Velorinox - Col du Galibier".
ActivitySummary catalogueRide()
{
    ActivitySummary summary;
    summary.setId(42).setRideKind(1).setRideName(QStringLiteral("Col du Galibier"));
    return summary;
}

} // namespace

class IntervalsIcuClientTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void uploadOutcomes_data();
    void uploadOutcomes();
    void uploadCarriesPlainFitAndTheCurrentKey();
    void uploadWithoutKeyFailsWithoutRequest();
    void unsavedActivityHasNoExternalId();
    void connectionTest_data();
    void connectionTest();

private:
    // The reply belongs to the caller, and the tests hold it in a unique_ptr. It finishes later,
    // from the event loop, so a spy created after this call still hears it.
    ThirdPartyActivityUploadReply* upload()
    {
        return m_client->uploadRide(catalogueRide(), QStringLiteral("A climb in the Alps"), sampleFitBytes);
    }

    std::unique_ptr<UploadRig> m_rig;
    std::unique_ptr<IntervalsIcuClient> m_client;
};

void IntervalsIcuClientTest::init()
{
    m_rig = std::make_unique<UploadRig>();
    // The client takes its accounts from the rig and exists before the rider signs in, so it
    // cannot rely on a key read at construction.
    m_client = std::make_unique<IntervalsIcuClient>(m_rig->networkAccessManager.get(), m_rig->accounts.get(),
                                                    m_rig->server.url(QStringLiteral("/api/v1")).toString(),
                                                    nullptr, m_rig->clock);
    m_rig->signIn(UploadRig::rider({}, {}, dummyApiKey));
}

void IntervalsIcuClientTest::cleanup()
{
    // The client goes before the network manager and accounts it was given pointers to.
    m_client.reset();
    // The Base64 form is searched for as well, because Basic authentication sends the key that way
    // and a logged header would not contain the plain text.
    const QStringList leaked = m_rig->leakedSecrets({dummyApiKey, QString::fromLatin1(
        QStringLiteral("API_KEY:%1").arg(dummyApiKey).toUtf8().toBase64())});
    // Released before the check, since QVERIFY2 returns from the function when it fails.
    m_rig.reset();
    QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QLatin1Char('\n'))));
}

void IntervalsIcuClientTest::uploadOutcomes_data()
{
    // The status is passed on for 200 and 201; the other rows report 0, whatever the server sent.
    // A retryAfter of -1 means that the answer had no Retry-After header.
    QTest::addColumn<HttpReply>("answer");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("retryAfter");
    QTest::addColumn<bool>("warned");
    QTest::newRow("200") << HttpReply::withStatus(200) << 200 << -1 << false;
    QTest::newRow("201") << HttpReply::withStatus(201, "{\"id\":\"i1\"}") << 201 << -1 << false;
    // A 2xx code alone is not enough: 202 is reported and logged as a failure.
    QTest::newRow("202 is no success here") << HttpReply::withStatus(202) << 0 << -1 << true;
    QTest::newRow("304") << HttpReply::withStatus(304) << 0 << -1 << true;
    QTest::newRow("401") << HttpReply::withStatus(401, "bad key") << 0 << -1 << true;
    // The header's 30 seconds reach the caller even though the status is reported as 0.
    QTest::newRow("429") << HttpReply::withStatus(429).withHeader("Retry-After", "30") << 0 << 30 << true;
    QTest::newRow("503 without Retry-After") << HttpReply::withStatus(503) << 0 << -1 << true;
    QTest::newRow("500") << HttpReply::withStatus(500, "storage full") << 0 << -1 << true;
    QTest::newRow("drop") << droppedReply() << 0 << -1 << true;
}

void IntervalsIcuClientTest::uploadOutcomes()
{
    QFETCH(HttpReply, answer);
    QFETCH(int, status);
    QFETCH(int, retryAfter);
    QFETCH(bool, warned);
    // The route has to exist before the upload starts.
    m_rig->server.route("POST", activitiesPath, answer);

    std::unique_ptr<ThirdPartyActivityUploadReply> reply(upload());
    QSignalSpy finished(reply.get(), &ThirdPartyActivityUploadReply::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(reply->statusCode(), status);
    QCOMPARE(reply->retryAfterSeconds(), retryAfter);
    const auto warnings = m_rig->logs.matching(QtWarningMsg, QStringLiteral("velorinox.network.upload"),
                                               QStringLiteral("Intervals.icu upload failed, status code"));
    QCOMPARE(!warnings.isEmpty(), warned);
    // A refused upload is logged with the whole body.
    if (!answer.body.isEmpty() && warned)
        QVERIFY(warnings.first().message.contains(QString::fromUtf8(answer.body)));
    // Gives a second finished signal the chance to arrive, as the reply must report its end
    // exactly once.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);
}

void IntervalsIcuClientTest::uploadCarriesPlainFitAndTheCurrentKey()
{
    m_rig->server.route("POST", activitiesPath, HttpReply::withStatus(201));
    // The same client is used for both keys, so the second round fails if the client holds on to
    // the first key.
    for (const QString& key : {dummyApiKey, QStringLiteral("dummyOtherKey")}) {
        m_rig->signIn(UploadRig::rider({}, {}, key));
        std::unique_ptr<ThirdPartyActivityUploadReply> reply(upload());
        QSignalSpy finished(reply.get(), &ThirdPartyActivityUploadReply::finished);
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(reply->isSuccess());
        const HttpRequestRecord request = m_rig->server.requests("POST", activitiesPath).constLast();
        // Basic authentication with the fixed user name API_KEY and the rider's key as the
        // password, joined by a colon and encoded in Base64.
        QCOMPARE(request.header("authorization"), "Basic " + ("API_KEY:" + key.toUtf8()).toBase64());
    }

    const QList<HttpRequestRecord> requests = m_rig->server.requests("POST", activitiesPath);
    for (const HttpRequestRecord& request : requests) {
        const QList<FormPart> parts = formParts(request);
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0).name(), "file");
        QCOMPARE(parts.at(0).header("content-disposition"), "form-data; name=\"file\"; filename=\"ride.fit\"");
        QCOMPARE(parts.at(0).header("content-type"), "application/octet-stream");
        // The bytes arrive exactly as handed over, not compressed, which fits the file name
        // ride.fit.
        QCOMPARE(parts.at(0).body, sampleFitBytes);
        QCOMPARE(parts.at(1).name(), "name");
        QCOMPARE(parts.at(1).body, "Velorinox - Col du Galibier");
        QCOMPARE(parts.at(2).name(), "description");
        QCOMPARE(parts.at(2).body, "A climb in the Alps");
        // The same id for every upload of the activity.
        QCOMPARE(parts.at(3).name(), "external_id");
        QCOMPARE(parts.at(3).body, "velorinox-42");
        // Parts 1 to 3 are plain form fields; the file alone has a content type.
        for (int text = 1; text < 4; ++text)
            QVERIFY(parts.at(text).header("content-type").isEmpty());
    }
}

void IntervalsIcuClientTest::unsavedActivityHasNoExternalId()
{
    m_rig->server.route("POST", activitiesPath, HttpReply::withStatus(201));
    // An id of 0 stands for an activity that was never saved. Sending it would give such rides the
    // same external id, so the part is left out and three remain.
    std::unique_ptr<ThirdPartyActivityUploadReply> reply(
        m_client->uploadRide(catalogueRide().withId(0), QStringLiteral("A climb in the Alps"), sampleFitBytes));
    QSignalSpy finished(reply.get(), &ThirdPartyActivityUploadReply::finished);
    QTRY_COMPARE(finished.count(), 1);

    const QList<FormPart> parts = formParts(m_rig->server.requests("POST", activitiesPath).constLast());
    QCOMPARE(parts.size(), 3);
    for (const FormPart& part : parts)
        QVERIFY(part.name() != "external_id");
    QCOMPARE(parts.at(0).body, sampleFitBytes);
}

void IntervalsIcuClientTest::uploadWithoutKeyFailsWithoutRequest()
{
    // Replaces the rider from init with one who has no key.
    m_rig->signIn(UploadRig::rider());
    QVERIFY(!m_client->isConfigured());
    // A reply is returned even though nothing can be sent, so callers need no separate path for a
    // missing key.
    std::unique_ptr<ThirdPartyActivityUploadReply> reply(upload());
    // Connected after the call, and still heard.
    QSignalSpy finished(reply.get(), &ThirdPartyActivityUploadReply::finished);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(reply->statusCode(), 0);
    // The failure is decided before anything reaches the network.
    QCOMPARE(m_rig->server.requestCount(), 0);
    QVERIFY(m_rig->logs.contains(QtWarningMsg, QStringLiteral("velorinox.network.upload"),
                                 QStringLiteral("ApiKeyUploadClient::uploadRide called without an API key configured")));
}

void IntervalsIcuClientTest::connectionTest_data()
{
    // Three kinds of expectation share the error column: empty means success, "network" means some
    // text from the network layer, and anything else has to match exactly.
    QTest::addColumn<HttpReply>("answer");
    QTest::addColumn<QString>("error");   // empty: success
    QTest::newRow("200") << HttpReply::json(QByteArray("{\"id\":\"i7\"}")) << QString();
    // 204 is no network error, yet it fails the test; the client then words the message itself
    // from the status.
    QTest::newRow("204") << HttpReply::withStatus(204) << QStringLiteral("HTTP status 204");
    // The network layer reports a 401 as an error of its own, with its own text.
    QTest::newRow("401") << HttpReply::withStatus(401, "unauthorized") << QStringLiteral("network");
    QTest::newRow("drop") << droppedReply() << QStringLiteral("network");
}

void IntervalsIcuClientTest::connectionTest()
{
    QFETCH(HttpReply, answer);
    QFETCH(QString, error);
    m_rig->server.route("GET", athletePath, answer);
    QSignalSpy succeeded(m_client.get(), &IntervalsIcuClient::testConnectionSucceeded);
    QSignalSpy failed(m_client.get(), &IntervalsIcuClient::testConnectionFailed);
    m_client->testConnection();
    // Waiting for the sum ends on either signal, so a wrong outcome fails at once in the checks
    // below and not by a timeout.
    QTRY_COMPARE(succeeded.count() + failed.count(), 1);
    // value(0) gives an empty record if no request arrived, so the comparison fails where an index
    // would go out of range.
    QCOMPARE(m_rig->server.requests("GET", athletePath).value(0).header("authorization"),
             "Basic " + ("API_KEY:" + dummyApiKey.toUtf8()).toBase64());
    if (error.isEmpty()) {
        QCOMPARE(succeeded.count(), 1);
        return;
    }
    QCOMPARE(failed.count(), 1);
    const QString text = failed.at(0).at(0).toString();
    if (error == QLatin1String("network")) {
        // The wording depends on Qt, so the check asks for some text that is not the client's own
        // "HTTP status" message.
        QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("HTTP status")), qPrintable(text));
    } else {
        QCOMPARE(text, error);
    }
    QVERIFY(m_rig->logs.contains(QtWarningMsg, QStringLiteral("velorinox.network.upload"),
                                 QStringLiteral("Intervals.icu testConnection failed:")));
}

QTEST_GUILESS_MAIN(IntervalsIcuClientTest)
#include "tst_intervalsicuclient.moc"
