#pragma once

#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>

class QJsonParseError;

namespace velorin::network {

// The base of every reply object: wraps one QNetworkReply (and owns it), records
// the HTTP status and the timing of the transfer, hands the outcome to the
// subclass (handleSuccess or handleFailure) and then emits finished once. When the
// transfer is destroyed by someone else before it finished, abandoned is emitted
// instead.
class NetworkReply : public QObject {
    Q_OBJECT
public:
    // Takes ownership of the transfer; without one, finished follows on the next
    // turn of the event loop and the reply counts as failed.
    explicit NetworkReply(QNetworkReply* reply);
    ~NetworkReply() override;

    QNetworkReply* reply() const { return m_reply; }
    int statusCode() const { return m_httpStatus; }
    bool isSuccessStatus() const { return m_httpStatus >= 200 && m_httpStatus <= 299; }
    bool hasFailed() const;
    bool isFinished() const { return m_isFinished; }

    // Everything that remains of the body as JSON: a null document for an empty
    // body, otherwise the parse with its error written to the given record.
    QJsonDocument readJson(QJsonParseError* error = nullptr);
    // "server 1.2s, download 4.4s, 2048 KB of 2048 KB" and the like, for log lines.
    QString timingText() const;
    static QString timingText(qint64 headersAtMs, qint64 totalMs, qint64 bytesReceived, qint64 bytesTotal);

public slots:
    void abort();

signals:
    void finished();
    void abandoned();

protected:
    virtual void handleSuccess();
    virtual void handleFailure();

private:
    void onTransferFinished();
    void onTransferDestroyed();
    qint64 elapsedMs() const;

    QPointer<QNetworkReply> m_reply;
    int m_httpStatus = 0;
    qint64 m_startTicks = 0;
    qint64 m_headersAtMs = -1;
    qint64 m_finishedAtMs = -1;
    qint64 m_bytesReceived = 0;
    qint64 m_bytesTotal = -1;
    bool m_isFinished = false;
};

} // namespace velorin::network
