/*
 * Latches the result of one upload: every way of failing or succeeding ends in setStatusCode,
 * which keeps the first status and queues finished, while progress is passed on at once.
 */
#include "services/upload/thirdpartyactivityuploadreply.h"

#include "core/logging.h"

namespace velorin::network {

ThirdPartyActivityUploadReply::ThirdPartyActivityUploadReply(QObject* parent)
    : QObject(parent)
{
}

void ThirdPartyActivityUploadReply::setFailed()
{
    // Zero lies outside 200 to 299, so isSuccess stays false.
    setStatusCode(0);
}

void ThirdPartyActivityUploadReply::setStatusCode(int statusCode)
{
    if (m_hasOutcome) {
        qCWarning(lcNetworkUpload) << "Upload reply already has its outcome; status" << statusCode << "ignored";
        return;
    }
    m_hasOutcome = true;
    m_statusCode = statusCode;
    // The reply is the context: a reply deleted before the next turn emits nothing.
    QMetaObject::invokeMethod(this, [this] { emit finished(); }, Qt::QueuedConnection);
}

void ThirdPartyActivityUploadReply::setUploadProgress(qlonglong bytesSent, qlonglong bytesTotal)
{
    emit uploadProgress(bytesSent, bytesTotal);
}

void ThirdPartyActivityUploadReply::setFailedWithRetryAfter(int seconds)
{
    // Checked before setFailed settles the reply, so a late call can't change the wait of an
    // earlier outcome.
    if (!m_hasOutcome)
        m_retryAfterSeconds = seconds;
    setFailed();
}

} // namespace velorin::network

#include "moc_thirdpartyactivityuploadreply.cpp"
