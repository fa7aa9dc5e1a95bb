#pragma once

#include "core/clock.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

namespace velorin::util {

// The outcome of one picture download.
struct FetchedPicture {
    enum class Outcome {
        Decoded,       // image holds the picture, bytes the body as it came
        FetchFailed,   // no usable answer: an error, a refused address, too many bytes, no answer in time
        Undecodable,   // an answer that is no picture we decode
    };
    Outcome outcome = Outcome::FetchFailed;
    QByteArray bytes;
    QImage image;
    QString reason;   // why it failed, for the log; free of the address's query
};

// Downloads pictures from servers the program does not control, on a network access
// manager of its own: plain GET requests without the web API's headers. What a server may
// send is bounded: only http and https addresses are asked, a body above the limit is cut
// off, a reply still open after replyTimeoutMs (on the clock it was handed) is aborted, and
// the bytes are decoded by the bounded picture decoder alone.
class PictureFetcher : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 replyTimeoutMs = 30000;

    using Done = std::function<void(const FetchedPicture&)>;

    PictureFetcher(qint64 maximumBodyBytes, const time::Clock& clock, QObject* parent = nullptr);

    // Calls done once, on this object's thread and never before fetch has returned.
    void fetch(const QUrl& url, Done done);

private:
    QNetworkAccessManager* m_manager;
    qint64 m_maximumBodyBytes;
    const time::Clock& m_clock;
};

} // namespace velorin::util
