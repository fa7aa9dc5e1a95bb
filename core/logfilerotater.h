#pragma once

#include <QFileInfo>
#include <QObject>
#include <QString>

namespace velorin::util {

// Archives one log of the previous run before the start-up opens it again: the live
// file is gzipped into archive 1 ("velorinox_1.log.gz"), older archives move up one
// number and no more than five survive. The live file itself is left as it was.
class LogFileRotater : public QObject {
    Q_OBJECT
public:
    // Live files above this size are deleted instead of archived: reading and
    // compressing them in memory would stall the start.
    static constexpr qint64 maximumLogFileSize = 200LL * 1024 * 1024;
    static constexpr int maximumArchives = 5;

    explicit LogFileRotater(QObject* parent = nullptr);

public slots:
    void rotateLogFile(const QString& prefix, const QString& extension);
    void rotateLogFile(const QString& prefix);

private:
    static QString logDirectory();
    static int archiveNumber(const QFileInfo& file, const QString& prefix, const QString& extension);
    static QString archivePath(const QFileInfo& file, const QString& prefix, const QString& extension, int number);
    static void compressLogFile(const QFileInfo& file, const QString& prefix, const QString& extension);
    static void shiftArchive(const QFileInfo& file, const QString& prefix, const QString& extension, int newNumber);
};

} // namespace velorin::util
