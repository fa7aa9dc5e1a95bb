#pragma once

#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

namespace velorin::util {

// Sends the rider's log files to the maker's support, one HTTP PUT per file to a
// pre-signed link, or saves them with a description as one zip file on the Desktop.
// It knows nothing of the web API: the caller installs a provider of upload links
// and a reporter that tells support about the outcome. One run or one save per
// object; finished() comes exactly once.
class LogUploader : public QObject {
    Q_OBJECT
public:
    // The provider answers exactly once: the links in the order of the files and an
    // empty error, or any list and an error text.
    using UploadLinksReply = std::function<void(const QStringList& links, const QString& error)>;
    using UploadLinkProvider =
        std::function<void(const QString& host, const QJsonArray& files, UploadLinksReply reply)>;
    using UploadReporter = std::function<void(int succeeded, const QString& description, const QString& status,
                                              const QString& bundlePath)>;
    using FileRevealer = std::function<void(const QString& path)>;

    struct UploadItem {
        QString path;
        QString name;
        QUrl url;
    };

    // A PUT that moves no data for this long is given up, so a stalled upload ends.
    static constexpr int defaultTransferTimeoutMs = 30000;

    explicit LogUploader(QObject* parent = nullptr);
    ~LogUploader() override;

    void uploadLogs(int userId, const QString& userLabel, const QString& description);
    void saveLogsToFile(int userId, const QString& userLabel, const QString& description);

    // Letters, digits, "-", "." and "_" stay; every other character becomes "_".
    static QString sanitizeName(const QString& text);
    // The address the rider is asked to mail a saved bundle to.
    static QString supportAddress();

    void setTransferTimeoutMs(int milliseconds);

    UploadLinkProvider uploadLinkProvider;
    UploadReporter uploadReporter;
    // Shows a saved bundle to the rider (its folder, in the program's file manager through
    // the one opener its owner holds); nothing is shown while it is empty.
    FileRevealer showInFileManager;

signals:
    void progress(int percentage);
    void finished(bool success, const QString& summary);

private:
    static QString logDirectory();
    static QStringList collectLogFiles();
    void onUploadLinks(const QStringList& links, const QString& error);
    void failWithoutLinks(const QString& reason);
    void uploadToLinks();
    void onUploadFinished(QNetworkReply* reply);
    void completeRun();
    QString saveLogBundle(const QString& description);
    QString descriptionText(const QString& description) const;

    QNetworkAccessManager* m_network = nullptr;
    QList<UploadItem> m_items;
    int m_completed = 0;
    QString m_user;
    QString m_description;
    int m_succeeded = 0;
    QStringList m_failures;
    qint64 m_totalBytes = 0;
    qint64 m_bytesDone = 0;
    qint64 m_currentSize = 0;
    int m_lastProgress = 0;
};

// The upload links in the service's answer {"urls": [{"url": "..."}, ...]}: the non-empty
// "url" texts in their order. Anything else (no object, no "urls" array, elements without
// a text "url") gives no link for that part.
QStringList uploadLinksFromReply(const QByteArray& body);

} // namespace velorin::util
