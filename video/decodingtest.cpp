/*
 * Gets hold of the test video, has a reader play it on a second thread, and passes the measured
 * frame rate on. startTest goes straight to startRun when a local copy exists, and through
 * download and save first when not. The reader's signals come back queued to this object's thread,
 * so m_reported needs no lock. Once onReaderReady has set it, m_thread and m_reader may already be
 * deleted, so the destructor and startRun check it before touching them.
 */
#include "video/decodingtest.h"

#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/networkaccessmanager.h"
#include "video/decodingtestvideoreader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThread>

namespace velorin::video {

DecodingTest::DecodingTest(QUrl serverUrl, QObject* parent, const util::time::Clock& clock)
    : QObject(parent)
    , m_thread(new QThread)
    , m_reader(new DecodingTestVideoReader(clock))
    , m_serverUrl(std::move(serverUrl))
    , m_clock(clock)
{
    m_thread->setObjectName(QStringLiteral("DecodingTest"));
    // The thread object has no parent, so this frees it after a normal end; it also covers a
    // thread that outlasts the wait in the destructor.
    connect(m_thread, &QThread::finished, m_thread, &QObject::deleteLater);
    m_reader->moveToThread(m_thread);
    connect(m_reader, &DecodingTestVideoReader::framesPerSecondUpdate, this, &DecodingTest::testBusy);
    connect(m_reader, &DecodingTestVideoReader::playbackFailed, this, &DecodingTest::onPlaybackFailed);
    connect(m_reader, &DecodingTestVideoReader::testReady, this, &DecodingTest::onReaderReady);
    m_thread->start();
}

DecodingTest::~DecodingTest()
{
    if (m_reported)
        return;
    // A test still running: its reader is deleted on its own thread (which stops the
    // player and joins the decoder), then the thread ends.
    disconnect(m_reader, nullptr, this, nullptr);
    // This only posts the deletion. A QThread still carries out pending deferred deletions as it
    // finishes, so the reader goes even when quit ends the event loop first.
    m_reader->deleteLater();
    m_thread->quit();
    if (m_thread->wait(threadEndWaitMs)) {
        // Deleting a QThread that is still running aborts the program, hence the branch on wait.
        delete m_thread;
    } else {
        qCWarning(lcVideo) << "[decoding-test] the test's thread did not end within" << threadEndWaitMs
                           << "ms; it is left to end on its own";
    }
}

QUrl DecodingTest::testVideoUrl() const
{
    QUrl url = m_serverUrl;
    QString path = url.path();
    // Keeps the join at a single slash: "/eu/" becomes "/eu" before the test path is added, and a
    // bare "/" becomes empty.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QLatin1String(testVideoPath));
    return url;
}

QString DecodingTest::localCopyFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        + QStringLiteral("/Velo-Rin/DecodingTest");
}

QString DecodingTest::localCopyPath()
{
    return localCopyFolder() + QLatin1Char('/') + QFileInfo(QLatin1String(testVideoPath)).fileName();
}

void DecodingTest::startTest()
{
    if (m_reported) {
        qCWarning(lcVideo) << "[decoding-test] a finished test cannot be started again";
        return;
    }
    const QString folder = localCopyFolder();
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        qCDebug(lcVideo) << "Unable to create directory" << QDir(folder).absolutePath();
    if (QFileInfo(localCopyPath()).isFile())
        startRun();
    else
        downloadTestFile();
}

void DecodingTest::downloadTestFile()
{
    if (!m_network)
        m_network = new network::NetworkAccessManager(this, m_clock);
    QNetworkReply* reply = m_network->get(QNetworkRequest(testVideoUrl()), qint64(0));
    qCDebug(lcVideo) << "Downloading decoding test file";
    emit downloadingTestFile();
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onTestFileDownloaded(reply); });
}

void DecodingTest::onTestFileDownloaded(QNetworkReply* reply)
{
    reply->deleteLater();
    const QByteArray body = network::NetworkAccessManager::readReplyData(reply);
    // A copy cut short would be kept for good and measured as a damaged video every time.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    // An empty body is left to the next check, and a reply without an announced length has nothing
    // to be compared with. With 1000 bytes announced and 600 received, the test fails.
    if (!body.isEmpty() && announced.isValid() && announced.toLongLong() != body.size()) {
        qCWarning(lcVideo) << "Decoding test file incomplete:" << body.size() << "of" << announced.toLongLong()
                           << "bytes";
        emit testFailed(tr("Unable to download test file"));
        return;
    }
    if (body.isEmpty()) {
        emit testFailed(tr("Unable to download test file"));
        return;
    }
    qCDebug(lcVideo) << "Download decoding test file successful";
    // Written beside and moved in place when complete, so a failed write leaves no copy behind.
    QSaveFile file(localCopyPath());
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcVideo) << "Cannot open decoding test file" << file.fileName() << "for writing:" << file.errorString();
        emit testFailed(tr("Unable to save downloaded test file"));
        return;
    }
    if (file.write(body) != body.size() || !util::commitWhole(file)) {
        qCWarning(lcVideo) << "Cannot write decoding test file" << file.fileName() << ":" << file.errorString();
        emit testFailed(tr("Unable to save downloaded test file"));
        return;
    }
    // Queued, so the run starts after this slot has returned, and the call is dropped if this
    // object is destroyed first.
    QMetaObject::invokeMethod(this, &DecodingTest::startRun, Qt::QueuedConnection);
}

void DecodingTest::startRun()
{
    if (m_reported)
        return;
    const QUrl url = QUrl::fromLocalFile(localCopyPath());
    // The reader is the context object, so the lambda runs on its thread and is discarded if the
    // reader is deleted before its turn.
    QMetaObject::invokeMethod(m_reader, [reader = m_reader, url] { reader->runTest(url); }, Qt::QueuedConnection);
}

void DecodingTest::onPlaybackFailed()
{
    // A copy that does not play is fetched again by the next test instead of failing every one.
    if (QFile::remove(localCopyPath()))
        qCInfo(lcVideo) << "[decoding-test] removed the unplayable test file" << localCopyPath();
}

void DecodingTest::onReaderReady(int framesPerSecond)
{
    // Set before the emit, which comes last: a receiver may destroy this object from its slot, and
    // the destructor must then leave the retired thread and reader alone.
    m_reported = true;
    m_reader->deleteLater();
    m_thread->quit();
    emit testReady(framesPerSecond);
}

} // namespace velorin::video

#include "moc_decodingtest.cpp"
