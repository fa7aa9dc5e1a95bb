/*
 * An upload run collects the log files, asks a callback for one link per file, and sends the files
 * one at a time with HTTP PUT. Control passes from uploadLogs through onUploadLinks to
 * uploadToLinks, which starts one request and returns; onUploadFinished records the outcome and
 * calls it again until completeRun closes the run. The members hold the state of a single run,
 * with m_completed as the index of the current item. When anything failed, the logs are zipped
 * into a local bundle that the user can send by email; saveLogsToFile makes the same bundle
 * without any upload.
 */
#include "core/loguploader.h"

#include "core/appidentity.h"
#include "core/clock.h"
#include "core/errorreporting.h"
#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "core/refusedvalues.h"
#include "core/webendpoints.h"
#include "core/zipwriter.h"

#include "buildsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QStandardPaths>
#include <QSysInfo>

#include <algorithm>

namespace velorin::util {

namespace {

// QDir is told not to sort, and the names are put in plain character order here, so the result
// does not depend on the file system's listing order. Sorting first also matters to std::unique,
// which drops only neighbouring duplicates.
QStringList filesMatching(const QDir& folder, const QStringList& patterns)
{
    QStringList names = folder.entryList(patterns, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

LogUploader::LogUploader(QObject* parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
    // A transfer that stalls longer than this is aborted by Qt and ends as a reply with an error,
    // so onUploadFinished counts it as a failure and the run goes on instead of hanging.
    m_network->setTransferTimeout(defaultTransferTimeoutMs);
}

LogUploader::~LogUploader() = default;

void LogUploader::setTransferTimeoutMs(int milliseconds)
{
    m_network->setTransferTimeout(milliseconds);
}

QString LogUploader::supportAddress()
{
    return QString::fromUtf8(build::supportEmail);
}

// Expects a body such as {"urls":[{"url":"..."}]}. Malformed JSON or a missing "urls" falls
// through Qt's empty defaults to an empty list, with no separate error. Entries without a link are
// dropped, so the list can come out shorter than the number of files, a mismatch that
// onUploadLinks turns down.
QStringList uploadLinksFromReply(const QByteArray& body)
{
    QStringList links;
    const QJsonValue urls = QJsonDocument::fromJson(body).object().value(QLatin1String("urls"));
    for (const QJsonValue& entry : urls.toArray()) {
        const QString link = entry.toObject().value(QLatin1String("url")).toString();
        if (!link.isEmpty())
            links.append(link);
    }
    return links;
}

// Replaces characters one for one, so the length stays the same: "my log (1).log" becomes
// "my_log__1_.log". Letters and digits are judged by Unicode, so accented letters stay.
QString LogUploader::sanitizeName(const QString& text)
{
    QString safe = text;
    for (QChar& c : safe) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('.') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    }
    return safe;
}

QString LogUploader::logDirectory()
{
    return config::documentsFolder();
}

QStringList LogUploader::collectLogFiles()
{
    const QDir folder(logDirectory());
    QStringList paths;
    const QStringList logs = filesMatching(folder, {QStringLiteral("velorinox.log"), QStringLiteral("velorinox_*.log.gz"),
                                                    QStringLiteral("sensor.log"), QStringLiteral("sensor_*.log.gz"),
                                                    QStringLiteral("rate-trim.csv"), QStringLiteral("rate-trim_*.csv.gz")});
    for (const QString& name : logs)
        paths.append(folder.absoluteFilePath(name));

    // Only the newest crash dump: the older ones were sent with earlier reports.
    const QFileInfoList dumps =
        folder.entryInfoList({QStringLiteral("velorinox_crash_*.dmp")}, QDir::Files | QDir::CaseSensitive, QDir::NoSort);
    // With no dumps, max_element returns the end iterator, which must not be dereferenced; hence
    // the check that follows.
    const auto newest = std::max_element(dumps.begin(), dumps.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    if (newest != dumps.end())
        paths.append(newest->absoluteFilePath());
    return paths;
}

// Ends with the finished signal on the early exits too, but those send no progress, write no
// bundle and call no reporter. The label and description are stored first because completeRun and
// the bundle's text read them later, after the links and replies have come in.
void LogUploader::uploadLogs(int userId, const QString& userLabel, const QString& description)
{
    m_user = userLabel;
    m_description = description;
    const QString folder = QDir(logDirectory()).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        emit finished(false, tr("Log directory not found at %1").arg(folder));
        return;
    }
    const QStringList files = collectLogFiles();
    if (files.isEmpty()) {
        emit finished(false, tr("No log files found in %1").arg(folder));
        return;
    }

    m_items.clear();
    m_totalBytes = 0;
    QJsonArray fileList;
    for (const QString& path : files) {
        const QFileInfo info(path);
        // The item keeps the real path for opening the file and the sanitized name for the link
        // request and failure texts. Items and fileList grow in the same order, which lets
        // onUploadLinks match links to files by position.
        m_items.append({info.absoluteFilePath(), sanitizeName(info.fileName()), QUrl()});
        m_totalBytes += info.size();
        fileList.append(QJsonObject{{QStringLiteral("name"), m_items.last().name},
                                    {QStringLiteral("size"), info.size()}});
    }
    m_completed = 0;
    m_bytesDone = 0;
    m_lastProgress = 0;
    m_succeeded = 0;
    m_failures.clear();

    qCInfo(lcNetwork) << "LogUploader: starting upload of" << m_items.size() << "log file(s)," << m_totalBytes
                      << "bytes total, userId=" << userId;
    if (!uploadLinkProvider) {
        failWithoutLinks(QStringLiteral("no upload URL provider"));
        return;
    }
    // The answer may come after this object is gone. The guarded pointer becomes null then, and
    // the answer is dropped.
    QPointer<LogUploader> self(this);
    uploadLinkProvider(sanitizeName(QSysInfo::machineHostName()), fileList,
                       [self](const QStringList& links, const QString& error) {
                           if (self)
                               self->onUploadLinks(links, error);
                       });
}

void LogUploader::onUploadLinks(const QStringList& links, const QString& error)
{
    if (!error.isEmpty()) {
        failWithoutLinks(QStringLiteral("could not get upload links from Velorinox (%1)").arg(error));
        return;
    }
    // Links carry no file name here and are matched by index alone, so with a different count
    // there is no telling which link belongs to which file. The whole run fails instead of a part
    // of it.
    if (links.size() != m_items.size()) {
        failWithoutLinks(QStringLiteral("could not get upload links from Velorinox (%1 of %2)")
                             .arg(links.size())
                             .arg(m_items.size()));
        return;
    }
    // The link is parsed as already percent-encoded text. Strict mode makes a malformed one an
    // invalid QUrl, which uploadToLinks later records as a failure of that one file.
    for (qsizetype i = 0; i < m_items.size(); ++i)
        m_items[i].url = QUrl::fromEncoded(links.at(i).toLatin1(), QUrl::StrictMode);
    uploadToLinks();
}

void LogUploader::failWithoutLinks(const QString& reason)
{
    qCWarning(lcNetwork) << "LogUploader: no upload URLs -" << reason;
    m_failures.append(reason);
    // Marking all items as completed makes uploadToLinks skip its loop and go straight to
    // completeRun, so a run without links still gets its summary, its bundle and its finished
    // signal.
    m_completed = int(m_items.size());
    uploadToLinks();
}

// Each pass either records a failure and moves on to the next item, or starts one request and
// leaves the function. Only the finished handler of that request comes back here, so no two files
// of a run are sent at once and m_completed and m_currentSize describe the file under way. Every
// skipped item must advance m_completed, or the loop would not end.
void LogUploader::uploadToLinks()
{
    while (m_completed < m_items.size()) {
        const UploadItem& item = m_items.at(m_completed);
        QFile file(item.path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_failures.append(QStringLiteral("%1: cannot open for reading (%2)").arg(item.path, file.errorString()));
            // The file was not read, so its size on disk stands in for m_currentSize. Failed files
            // count as done bytes as well, which keeps the progress moving toward the total.
            m_bytesDone += QFileInfo(item.path).size();
            ++m_completed;
            continue;
        }
        const QByteArray content = file.readAll();
        file.close();
        m_currentSize = content.size();
        if (!item.url.isValid() || item.url.isEmpty()) {
            m_failures.append(QStringLiteral("%1: no upload link").arg(item.name));
            m_bytesDone += m_currentSize;
            ++m_completed;
            continue;
        }
        // The rider's logs go over the web or to the service itself, never into a file
        // or to a plain-http host the link names.
        if (!network::isFollowableAddress(item.url)) {
            logRefusedOnce(lcNetwork(), "log upload link", network::urlForLog(item.url));
            m_failures.append(QStringLiteral("%1: upload link refused").arg(item.name));
            m_bytesDone += m_currentSize;
            ++m_completed;
            continue;
        }

        QNetworkRequest request(item.url);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        QNetworkReply* reply = m_network->put(request, content);
        QPointer<LogUploader> self(this);
        connect(reply, &QNetworkReply::uploadProgress, this, [self](qint64 sent, qint64) {
            if (!self || self->m_totalBytes <= 0)
                return;
            // With 1000 bytes in total, 400 of them from earlier files and 100 sent of this one,
            // the result is 50. The sizes were summed before the files were read, and a log may
            // have grown since, so the quotient can pass 100. The cap of 99 leaves 100 to
            // completeRun.
            const int percent = int(std::clamp<qint64>((sent + self->m_bytesDone) * 100 / self->m_totalBytes, 0, 99));
            // The network layer reports (0, 0) once a request is done; the rider's bar
            // must not jump back for that.
            if (percent < self->m_lastProgress)
                return;
            self->m_lastProgress = percent;
            emit self->progress(percent);
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { onUploadFinished(reply); });
        return;
    }
    completeRun();
}

void LogUploader::onUploadFinished(QNetworkReply* reply)
{
    // The reply is still emitting its signal, so it must not be deleted directly; deleteLater
    // keeps it usable until control returns to the event loop.
    reply->deleteLater();
    const UploadItem& item = m_items.at(m_completed);
    if (reply->error() != QNetworkReply::NoError) {
        const QString error = network::errorTextForLog(reply);
        m_failures.append(QStringLiteral("%1: %2").arg(item.name, error));
        qCWarning(lcNetwork) << "LogUploader: failed" << item.path << "-" << error;
    } else {
        ++m_succeeded;
        qCDebug(lcNetwork) << "LogUploader: uploaded" << item.path << "to" << network::urlForLog(item.url);
    }
    // These steps come before the next uploadToLinks call, which reads m_completed to choose the
    // file and overwrites m_currentSize. The item reference above also relies on the old index.
    m_bytesDone += m_currentSize;
    ++m_completed;
    uploadToLinks();
}

// Closes a run for which uploadLogs found files, whether or not links came. One failure is enough
// to make the whole run unsuccessful, even if other files arrived. The reporter is called only
// when it is set and the user label is not empty.
void LogUploader::completeRun()
{
    const bool success = m_failures.isEmpty() && m_succeeded > 0;
    QString summary;
    if (success) {
        summary = tr("Logs uploaded successfully. Support will be in touch.");
        if (!m_user.isEmpty()) {
            // The label is the rider's name: keep addresses and home folders out of
            // what goes to the service.
            logEntry(redactForLog(QStringLiteral("User %1 uploaded logs to Wasabi").arg(m_user)), 0, 0, 0);
            if (uploadReporter)
                uploadReporter(m_succeeded, m_description, QString(), QString());
        }
    } else {
        // Once the links are in, each item ends as one success or one failure: two uploaded files
        // and one failure make three attempted.
        const int attempted = m_succeeded + int(m_failures.size());
        const QString failures = m_failures.join(QStringLiteral("; "));
        // The failure text is filled in last, so a percent sign in it is not taken for a
        // placeholder of a later arg call.
        const QString reason = m_succeeded > 0
                                   ? tr("Log upload partially failed (%n of %1 succeeded): %2", nullptr, m_succeeded)
                                         .arg(attempted)
                                         .arg(failures)
                                   : tr("Log upload failed: %1").arg(failures);
        // The bundle takes in all collected logs again, including those that were uploaded. An
        // empty path means that it could not be made, and the summary then gives the reason
        // without the request to email a file.
        const QString bundle = saveLogBundle(m_description);
        summary = bundle.isEmpty() ? reason
                                   : reason + QStringLiteral("\n\n")
                                         + tr("A copy of your logs was saved to:\n%1\n\nPlease email that file to ")
                                               .arg(bundle)
                                         + supportAddress() + QLatin1Char('.');
        if (!m_user.isEmpty()) {
            logEntry(redactForLog(QStringLiteral("User %1 log upload FAILED (%2 of %3 succeeded): %4")
                                      .arg(m_user)
                                      .arg(m_succeeded)
                                      .arg(attempted)
                                      .arg(failures)),
                     0, 0, 0);
            if (uploadReporter) {
                uploadReporter(m_succeeded, m_description,
                               QStringLiteral("%1 of %2 file(s) uploaded. %3").arg(m_succeeded).arg(attempted).arg(failures),
                               bundle);
            }
        }
    }
    emit progress(100);
    emit finished(success, summary);
}

void LogUploader::saveLogsToFile(int /*userId*/, const QString& userLabel, const QString& description)
{
    // descriptionText reads the label from this member, so it has to be set before the bundle is
    // made.
    m_user = userLabel;
    m_description = description;
    const QString bundle = saveLogBundle(description);
    emit progress(100);
    if (bundle.isEmpty()) {
        emit finished(false, tr("Could not save the log bundle. Please check that your Velo-Rin folder exists and "
                                "your Desktop is writable."));
        return;
    }
    emit finished(true, tr("Logs saved to:\n%1\n\nPlease email that file to ").arg(bundle) + supportAddress()
                            + QLatin1Char('.'));
}

QString LogUploader::descriptionText(const QString& description) const
{
    const QDateTime saved = time::toDateTime(time::now()).toLocalTime();
    QString text = QStringLiteral("Velorinox log bundle\n");
    text += QStringLiteral("Saved: %1\n").arg(saved.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    text += QStringLiteral("App version: %1\n").arg(QCoreApplication::applicationVersion());
    text += QStringLiteral("User: %1\n").arg(m_user.isEmpty() ? QStringLiteral("(not logged in)") : m_user);
    text += QStringLiteral("Host: %1\n").arg(QSysInfo::machineHostName());
    text += QStringLiteral("OS: %1\n\n").arg(QSysInfo::prettyProductName());
    text += QStringLiteral("Problem description:\n");
    text += description.isEmpty() ? QStringLiteral("(none provided)") : description;
    text += QLatin1Char('\n');
    return text;
}

// Returns the path of the finished zip, or an empty string on failure; the cause goes to the log
// only. The files are collected afresh, so the bundle does not depend on the items of an upload
// run.
QString LogUploader::saveLogBundle(const QString& description)
{
    const QString folder = logDirectory();
    if (!QFileInfo(folder).isDir()) {
        qCWarning(lcNetwork) << "LogUploader: log dir not found, cannot save bundle" << folder;
        return {};
    }
    const QStringList files = collectLogFiles();
    if (files.isEmpty()) {
        qCWarning(lcNetwork) << "LogUploader: no log files to bundle in" << folder;
        return {};
    }

    // A fresh Linux account may have no Desktop folder yet.
    QString target = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    // mkpath also succeeds for a folder that already exists, so the home folder is used only when
    // there is no Desktop location or it cannot be created.
    if (target.isEmpty() || !QDir().mkpath(target))
        target = QDir::homePath();
    const QDateTime now = time::toDateTime(time::now()).toLocalTime();
    const QString path = QDir(target).absoluteFilePath(
        QStringLiteral("Velorinox-logs-%1.zip").arg(now.toString(QStringLiteral("yyyy-MM-dd_HHmmss"))));

    ZipWriter zip(path);
    if (zip.status() != ZipWriter::Status::NoError) {
        qCWarning(lcNetwork) << "LogUploader: cannot open bundle for writing" << path << zip.errorString();
        return {};
    }
    zip.addFile(QStringLiteral("description.txt"), descriptionText(description).toUtf8(), now);
    for (const QString& file : files) {
        QFile log(file);
        if (!log.open(QIODevice::ReadOnly)) {
            qCWarning(lcNetwork) << "LogUploader: skipping unreadable log file" << file << log.errorString();
            // One unreadable log does not cost the user the rest of the bundle.
            continue;
        }
        zip.addFile(QFileInfo(file).fileName(), log.readAll(), QFileInfo(file).lastModified());
    }
    zip.close();
    // The status is read after close so that an error while finishing the archive counts too. A
    // broken zip is removed, so no path to it reaches the user.
    if (zip.status() != ZipWriter::Status::NoError) {
        qCWarning(lcNetwork) << "LogUploader: zip write failed, status=" << int(zip.status());
        QFile::remove(path);
        return {};
    }
    qCInfo(lcNetwork) << "LogUploader: saved local log bundle to" << path;
    if (showInFileManager)
        showInFileManager(path);
    return path;
}

} // namespace velorin::util

#include "moc_loguploader.cpp"
