#pragma once

#include "core/browseropener.h"
#include "core/clock.h"
#include "model/activitysummary.h"
#include "services/storage/uploadstate.h"
#include "services/upload/thirdpartyactivityuploadreply.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QHttpPart;
class QNetworkReply;

namespace velorin::network {

// How one service's answer to an upload is judged and logged.
struct UploadAnswerRule {
    // The warning's lead, followed by the status ("Error reply from Strava, status code").
    const char* failureText = "";
    // Written before the logged body ("Message (truncated)").
    const char* bodyLabel = "";
    // Bytes of a refused answer's body that are logged; -1 for all of it.
    qsizetype bodyLimit = 200;
    // Statuses handed on to the reply as they are; every other status fails it.
    std::function<bool(int status)> passes;
};

// The title of an activity at an outside service: "Velorinox - <ride>" with " - <workout>"
// for a catalogue ride, the ride's name alone for a local one.
QString uploadActivityTitle(const ActivitySummary& summary);

// One text field of a multipart form upload.
QHttpPart formFieldPart(const char* name, const QString& value);

// How far an upload is, in percent, from a transfer's progress report. An unknown total
// (-1) or none at all says nothing of how far the upload is: 0.
int uploadPercent(qlonglong bytesSent, qlonglong bytesTotal);

// The seconds of a Retry-After header (a number of seconds or an HTTP date); nothing
// when the header is absent or unreadable.
std::optional<int> parseRetryAfter(const QByteArray& header, util::time::TimestampType now);

// What the uploader of one outside service talks to. It never learns how the service
// authenticates or what its requests look like.
class UploadClient : public QObject {
    Q_OBJECT
public:
    explicit UploadClient(QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock());

    virtual UploadTarget target() const = 0;
    // The signed-in rider has connected this service.
    virtual bool isConfigured() const = 0;
    // Someone is signed in. Without a rider, a client that is not configured says nothing
    // of whether the ride's own rider connected the service.
    virtual bool hasRider() const { return true; }
    // Who is signed in, as the client's credentials follow them; empty for a client whose
    // credentials belong to no rider.
    virtual QString signedInRider() const { return {}; }

public slots:
    // Starts the upload of one activity (the file bytes are FIT) and returns its reply at
    // once; the caller owns the reply.
    virtual velorin::network::ThirdPartyActivityUploadReply* uploadRide(const ActivitySummary& activitySummary,
                                                                       const QString& rlvDescription,
                                                                       const QByteArray& tcxBytes) = 0;

protected:
    // Sends the answer's progress to the reply and settles the reply by the rule when the
    // answer has finished. A reply deleted meanwhile is left alone.
    void watchUploadAnswer(QNetworkReply* answer, ThirdPartyActivityUploadReply* reply, UploadAnswerRule rule);
    // Called once an answer has settled its reply, with the answer's HTTP status (0 when none).
    virtual void onUploadAnswered(int status);

    const util::time::Clock& clock() const { return m_clock; }

private:
    void settle(QNetworkReply* answer, ThirdPartyActivityUploadReply* reply, const UploadAnswerRule& rule);

    const util::time::Clock& m_clock;
};

} // namespace velorin::network
