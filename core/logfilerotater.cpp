/*
 * Rotating lists the files that start with the prefix, reads an archive number out of each name,
 * and then moves an archive up one number or gzips the live file into number 1. The names on disk
 * are the only state: nothing is remembered in the object between calls. Order matters, because
 * QFile::rename does not overwrite an existing file, so higher numbers have to move before lower
 * ones. A failure is logged and the loop goes on with the next file.
 */
#include "core/logfilerotater.h"

#include "core/wholesavefile.h"

#include "core/appidentity.h"
#include "core/compression.h"
#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace velorin::util {

LogFileRotater::LogFileRotater(QObject* parent)
    : QObject(parent)
{
}

QString LogFileRotater::logDirectory()
{
    const QString folder = config::documentsFolder();
    QDir().mkpath(folder);
    return folder;
}

// Gives the positive number of an archive, 0 for a name that does not fit the pattern, and -1 when
// the digits overflow an int. With "velorinox" and ".log", "velorinox_3.log.gz" gives 3 and
// "velorinox.log" gives 0. Since 0 also comes back for unrelated names, the caller has to compare
// the name before it treats the file as the live log.
int LogFileRotater::archiveNumber(const QFileInfo& file, const QString& prefix, const QString& extension)
{
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(prefix) + QStringLiteral("_(\\d+)") + QRegularExpression::escape(extension)
        + QStringLiteral("\\.gz")));
    const QRegularExpressionMatch match = pattern.match(file.fileName());
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    return ok ? number : -1;
}

QString LogFileRotater::archivePath(const QFileInfo& file, const QString& prefix, const QString& extension,
                                    int number)
{
    return QStringLiteral("%1/%2_%3%4.gz").arg(file.absolutePath(), prefix, QString::number(number), extension);
}

void LogFileRotater::compressLogFile(const QFileInfo& file, const QString& prefix, const QString& extension)
{
    // A file of exactly the maximum size is still compressed; only a larger one is removed.
    if (file.size() > maximumLogFileSize) {
        qCWarning(lcUtil) << "Log file" << file.filePath() << "is too big for compression. It will be removed.";
        QFile::remove(file.filePath());
        return;
    }
    QFile source(file.absoluteFilePath());
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcUtil, "Unable to open file %s for reading", qUtf8Printable(file.absoluteFilePath()));
        return;
    }
    // Written aside and renamed into place, so a full disk leaves no half archive.
    const QString target = archivePath(file, prefix, extension, 1);
    QSaveFile archive(target);
    if (!archive.open(QIODevice::WriteOnly)) {
        qCWarning(lcUtil, "Unable to open file %s for writing", qUtf8Printable(target));
        return;
    }
    archive.write(gzipCompress(source.readAll()));
    if (!util::commitWhole(archive))
        qCWarning(lcUtil, "Unable to write file %s: %s", qUtf8Printable(target), qUtf8Printable(archive.errorString()));
}

void LogFileRotater::shiftArchive(const QFileInfo& file, const QString& prefix, const QString& extension,
                                  int newNumber)
{
    // Archive 5 arrives here with newNumber 6 and is deleted, which frees number 5 for the archive
    // that is now 4.
    if (newNumber > maximumArchives) {
        QFile::remove(file.absoluteFilePath());
        return;
    }
    const QString target = archivePath(file, prefix, extension, newNumber);
    if (!QFile::rename(file.absoluteFilePath(), target)) {
        qCWarning(lcUtil, "Unable to rename log file %s to %s", qUtf8Printable(file.absoluteFilePath()),
                  qUtf8Printable(target));
    }
}

void LogFileRotater::rotateLogFile(const QString& prefix, const QString& extension)
{
    const QDir folder(logDirectory());
    const QString liveName = prefix + extension;
    // The trailing wildcard lets one listing bring both "velorinox.log" and "velorinox_1.log.gz".
    // It also lets in lookalikes, which archiveNumber and the name comparison below sort out.
    QFileInfoList files = folder.entryInfoList({prefix + QLatin1Char('*') + extension + QLatin1Char('*')},
                                               QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // Highest archive first (plain character order), so every move goes to a number
    // that is free already.
    std::sort(files.begin(), files.end(),
              [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() > b.fileName(); });
    for (const QFileInfo& file : files) {
        const int number = archiveNumber(file, prefix, extension);
        if (number > 0) {
            shiftArchive(file, prefix, extension, number + 1);
        } else if (number == 0 && file.fileName() == liveName) {
            // The live file has its turn after its archives, because '.' sorts below '_' and the
            // order is descending; the old archive 1 has had its move to 2 by then.
            compressLogFile(file, prefix, extension);
        }
        // Anything else that merely resembles the log ("velorinox-old.log") is not
        // ours to archive: compressing it into archive 1 would overwrite the archive
        // just made from the previous run.
    }
}

void LogFileRotater::rotateLogFile(const QString& prefix)
{
    rotateLogFile(prefix, QStringLiteral(".log"));
}

} // namespace velorin::util

#include "moc_logfilerotater.cpp"
