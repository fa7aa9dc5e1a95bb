/*
 * Downloads one picture per call to fetch and reports to its callback either the decoded image
 * with its bytes or a reason for the failure. The handlers of a reply share one Transfer, which
 * gathers the body and notes why we stopped. The time and size limits all go through cutOff, whose
 * abort leads to the finished handler, where the result is settled.
 */
#include "dadozarev/pictures/picturefetcher.h"

#include "core/boundedpicture.h"
#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <memory>

namespace velorin::util {

namespace {

struct Transfer {
    // Holds at most one byte more than the limit.
    QByteArray body;
    QString cutOffReason;   // set when we ended the transfer ourselves
    bool done = false;
};

} // namespace

PictureFetcher::PictureFetcher(qint64 maximumBodyBytes, const time::Clock& clock, QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
    , m_maximumBodyBytes(maximumBodyBytes)
    , m_clock(clock)
{
    // The reply time-out on the clock is the rule; the network layer's own stall limit only
    // backs it up, as its default is none.
    m_manager->setTransferTimeout(int(replyTimeoutMs));
}

void PictureFetcher::fetch(const QUrl& url, Done done)
{
    // The addresses come from the service's answers: only the web's own schemes, and plain
    // http only to the service's own hosts.
    if (!network::isFollowableAddress(url)) {
        FetchedPicture refused;
        refused.reason = QStringLiteral("not an https address, nor one of the service's own");
        // Queued, so that done runs after fetch has returned, as it does for a real download.
        QMetaObject::invokeMethod(this, [done = std::move(done), refused] { done(refused); }, Qt::QueuedConnection);
        return;
    }

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    QNetworkReply* reply = m_manager->get(request);
    auto transfer = std::make_shared<Transfer>();
    const qint64 limit = m_maximumBodyBytes;
    const auto cutOff = [reply, transfer](const QString& reason) {
        // The first reason stands, and it is set before abort(), which can emit finished before it
        // returns; the handler there reads it.
        if (transfer->cutOffReason.isEmpty())
            transfer->cutOffReason = reason;
        reply->abort();
    };

    // A child of the reply, so it goes when the reply is deleted.
    time::Timer* timer = m_clock.createTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &time::Timer::timeout, reply,
            [cutOff] { cutOff(QStringLiteral("no answer within %1 s").arg(replyTimeoutMs / 1000)); });
    // Not restarted when data arrives: it bounds the whole transfer, so a slow trickle is cut off
    // too.
    timer->start(time::fromMilliseconds(replyTimeoutMs));

    const QString tooLarge = QStringLiteral("body over %1 bytes").arg(limit);
    connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, limit, cutOff, tooLarge] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // Spares the download when the announced length is already too large. Without the header,
        // the count of received bytes decides.
        if (length.isValid() && length.toLongLong() > limit)
            cutOff(tooLarge);
    });
    connect(reply, &QNetworkReply::readyRead, reply, [reply, transfer, limit, cutOff, tooLarge] {
        // Asks for one byte past the limit to tell a full body from one too long: with a limit of
        // 1000 and 990 bytes held, it reads at most 11, and 1001 is over.
        transfer->body += reply->read(limit + 1 - transfer->body.size());
        if (transfer->body.size() > limit)
            cutOff(tooLarge);
    });
    connect(reply, &QNetworkReply::finished, this, [reply, transfer, timer, limit, tooLarge, done = std::move(done)] {
        if (transfer->done)
            return;
        transfer->done = true;
        timer->stop();
        // Deleted later because we are still inside the reply's own signal.
        reply->deleteLater();
        FetchedPicture result;
        if (transfer->cutOffReason.isEmpty() && reply->error() == QNetworkReply::NoError) {
            // Takes what is left in the reply's buffer, under the same bound.
            transfer->body += reply->read(limit + 1 - transfer->body.size());
            if (transfer->body.size() > limit)
                transfer->cutOffReason = tooLarge;
        }
        // Comes before the network error, since our own abort also leaves an error on the reply
        // and would hide the limit that was hit.
        if (!transfer->cutOffReason.isEmpty()) {
            result.reason = transfer->cutOffReason;
        } else if (reply->error() != QNetworkReply::NoError) {
            result.reason = network::errorTextForLog(reply);
        } else {
            DecodedPicture picture = decodePicture(transfer->body);
            if (picture.image.isNull()) {
                result.outcome = FetchedPicture::Outcome::Undecodable;
                result.reason = picture.refusal;
            } else {
                result.outcome = FetchedPicture::Outcome::Decoded;
                // The bytes as received go along with the image, so the caller can save them
                // without encoding again. They are moved only after decoding.
                result.bytes = std::move(transfer->body);
                result.image = std::move(picture.image);
            }
        }
        done(result);
    });
}

} // namespace velorin::util

#include "moc_picturefetcher.cpp"
