#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <memory>

namespace velorin::video {

// A pre-downloaded video as one read-only, random-access file: the bytes come from
// the video's encrypted segment files "<file name>_<n>.dat" in its pre-download
// folder. When a segment turns out to be missing or unreadable during playback the
// device emits readFailed once, so the player can fall back to streaming.
class PreDownloadIODevice : public QIODevice {
    Q_OBJECT
public:
    static constexpr qint64 segmentSize = 1048576;

    PreDownloadIODevice(const QString& folder, const QString& fileName, const QByteArray& key, qint64 fileSize,
                        QObject* parent = nullptr);
    ~PreDownloadIODevice() override;

    bool isSequential() const override { return false; }
    bool open(OpenMode mode) override;
    void close() override;
    qint64 size() const override { return m_fileSize; }

    QString segmentPath(int segment) const;

signals:
    // Emitted at most once in the device's life, on the thread that reads.
    void readFailed(int segmentNumber, const QString& reason);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool openSegment(int segment);
    void takeSizeFromLastSegment(int last);
    void signalReadFailed(int segment, const QString& reason);

    QString m_folder;
    QString m_fileName;
    QByteArray m_key;
    qint64 m_fileSize = 0;
    int m_currentSegment = -1;
    std::unique_ptr<QIODevice> m_segmentDevice;
    bool m_readFailedSignalled = false;
};

} // namespace velorin::video
