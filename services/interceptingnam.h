#pragma once

#include <QNetworkAccessManager>
#include <QString>

namespace velorin::services {

// The network access manager of a Google sign-in. The OAuth library says little when
// Google turns a request down, so every failed reply from Google's API hosts is
// logged with its status and the start of its body; replies from other hosts are
// left alone.
class InterceptingNAM : public QNetworkAccessManager {
    Q_OBJECT
public:
    // How much of a failed reply's body goes into the log line.
    static constexpr qint64 loggedBodyLimit = 8192;

    explicit InterceptingNAM(QString apiDomain, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData = nullptr) override;

private:
    void logFailedReply(QNetworkReply* reply);

    QString m_apiDomain;
};

} // namespace velorin::services
