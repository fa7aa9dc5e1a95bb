#pragma once

#include "core/clock.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QNetworkReply;

namespace velorin::network {
class NetworkAccessManager;
}

namespace velorin::video {

// The SHA-1 list of one video's 1 MiB segments: fetched from the video's hash-file
// URL (three attempts a second apart), optionally kept beside a pre-download, and
// asked per segment before a segment is used or stored. Without a list the ride
// goes on unchecked, and the service hears of it once per run.
class VideoSegmentHashChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int maximumAttempts = 3;
    static constexpr int retryDelayMs = 1000;
    static constexpr char storedCopySuffix[] = ".sha1.json";

    // The client is not owned.
    explicit VideoSegmentHashChecker(network::NetworkAccessManager* network, QObject* parent = nullptr,
                                     const util::time::Clock& clock = util::time::currentClock());
    ~VideoSegmentHashChecker() override;

    // The entries of a hash document; nothing (with the parser's text) when it is not
    // a JSON object. A missing or non-array "hashes" gives an empty list, an element
    // that is not a string an empty entry.
    static std::optional<QStringList> parseHashDocument(const QByteArray& document, QString* errorText = nullptr);

    // Parses a downloaded document: true with the list replaced, even by an empty one;
    // false with the list kept and the failure reported.
    bool handleHashDocument(const QByteArray& document, const QUrl& videoUrl);
    // The same parse for a stored copy: true only with at least one entry. Never reports.
    bool loadHashes(const QByteArray& document);

    // A null string when the index has no entry, so a missing entry can be told from
    // an empty one.
    QString hashAt(int index) const;
    int hashCount() const { return int(m_hashes.size()); }
    bool isEmpty() const { return m_hashes.isEmpty(); }
    QStringList hashes() const { return m_hashes; }
    // True when the index has no entry or the data's digest equals it.
    bool checkSegment(int index, const QByteArray& data) const;
    static QString sha1Hex(const QByteArray& data);

    // Puts a list learnt elsewhere in the place of the present one.
    void replaceHashes(QStringList hashes) { m_hashes = std::move(hashes); }

    void setReportsMissingHashes(bool reports) { m_reportsMissingHashes = reports; }
    void warnIfNoHashes(const QUrl& videoUrl) const;

    int attempts() const { return m_attempts; }
    QString lastFailure() const { return m_lastFailure; }

public slots:
    // Starts a run from scratch. With a folder, each document received is also kept
    // there as "<file name of the video URL>.sha1.json".
    void downloadSegmentHashes(const QUrl& videoUrl, const QUrl& hashesUrl, const QString& jsonHashPath = {});
    void clear() { m_hashes.clear(); }

signals:
    // The run is over, with a list or with none; once per run.
    void segmentHashesDownloaded();

private:
    void requestHashes(const QUrl& videoUrl, const QUrl& hashesUrl, const QString& jsonHashPath);
    void retryOrGiveUp(const QUrl& videoUrl, const QUrl& hashesUrl, const QString& jsonHashPath);
    static void storeHashDocument(const QByteArray& document, const QUrl& videoUrl, const QString& jsonHashPath);

    network::NetworkAccessManager* m_network;
    const util::time::Clock& m_clock;
    QStringList m_hashes;
    int m_attempts = 0;
    QString m_lastFailure;
    bool m_reportsMissingHashes = true;
    QPointer<QNetworkReply> m_reply;
    // Replies and retries of an earlier run are ignored once a new run has begun.
    quint64 m_run = 0;
};

} // namespace velorin::video
