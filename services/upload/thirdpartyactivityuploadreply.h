#pragma once

#include <QObject>

namespace velorin::network {

// The outcome of one upload to an outside service. The client that made it sets the
// outcome once; finished follows on a later turn of the event loop, so a caller that
// connects right after asking for the upload never misses it. The caller owns the
// reply and deletes it (deleteLater) once it has read the outcome.
class ThirdPartyActivityUploadReply : public QObject {
    Q_OBJECT
public:
    explicit ThirdPartyActivityUploadReply(QObject* parent = nullptr);

    // The service's HTTP status; 0 until set, and 0 for a failed upload.
    int statusCode() const { return m_statusCode; }
    bool isSuccess() const { return m_statusCode >= 200 && m_statusCode <= 299; }
    // How long the service asked to be left alone (429, 503), in seconds; -1 when it did not say.
    int retryAfterSeconds() const { return m_retryAfterSeconds; }
    bool hasOutcome() const { return m_hasOutcome; }

signals:
    void finished();
    void uploadProgress(qlonglong bytesSent, qlonglong bytesTotal);

public slots:
    void setFailed();
    // Only the first outcome counts; a later one is ignored, so finished comes once.
    void setStatusCode(int statusCode);
    void setUploadProgress(qlonglong bytesSent, qlonglong bytesTotal);
    // Fails the reply, keeping the service's wish to be asked again later.
    void setFailedWithRetryAfter(int seconds);

private:
    int m_statusCode = 0;
    int m_retryAfterSeconds = -1;
    bool m_hasOutcome = false;
};

} // namespace velorin::network
