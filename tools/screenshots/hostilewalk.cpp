#include "tools/screenshots/hostilewalk.h"

#include "tests/support/disklisting.h"
#include "tests/support/requestwatch.h"
#include "tests/support/tempenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace hostilewalk {

namespace {

// The child's lines that carry its judgements.
const QRegularExpression childJudgement(QStringLiteral("^hostile walk: judged (\\w+): (passed|failed)"),
                                        QRegularExpression::MultilineOption);
constexpr char childDone[] = "hostile walk: the walk has ended";

// What a sanitizer writes at the head of a report.
const QRegularExpression sanitizerReport(
    QStringLiteral("ERROR: (AddressSanitizer|LeakSanitizer)|runtime error: |WARNING: ThreadSanitizer"));

// The longest a walk may take before the judge ends it: a walk that far over its time hangs
// (the child's own watch ends it sooner when its GUI thread stops answering).
constexpr int walkLimitMs = 15 * 60 * 1000;

// The roots of the disk as the judge lists it: the root's file system, and each of the usual
// places to write on another one.
QStringList diskRoots()
{
    QStringList roots;
    std::vector<dev_t> devices;
    for (const QString& candidate :
         {QStringLiteral("/"), QStringLiteral("/tmp"), QStringLiteral("/var/tmp"), QStringLiteral("/dev/shm"),
          QDir::homePath(), QDir::currentPath()}) {
        struct stat status {};
        if (::stat(QFile::encodeName(candidate).constData(), &status) != 0)
            continue;
        if (std::find(devices.begin(), devices.end(), status.st_dev) != devices.end())
            continue;
        devices.push_back(status.st_dev);
        roots.append(candidate);
    }
    return roots;
}

} // namespace

QStringList ownFolders(const velorin::test::TempEnvironment& home, const QString& temporary)
{
    return {QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
            QStandardPaths::writableLocation(QStandardPaths::CacheLocation),
            home.configHome() + QLatin1Char('/') + QCoreApplication::organizationName(),
            home.runtimeDir(),
            home.documents() + QStringLiteral("/Velo-Rin"),
            temporary,
            home.cacheHome() + QStringLiteral("/fontconfig"),
            home.cacheHome() + QStringLiteral("/mesa_shader_cache"),
            home.cacheHome() + QStringLiteral("/mesa_shader_cache_db"),
            // The walk's own set-up, written again as the walk starts.
            home.configHome() + QStringLiteral("/user-dirs.dirs")};
}

namespace {

struct Verdicts {
    QStringList failed;
    QTextStream& out;

    void say(const QString& judgement, const QStringList& faults, const QString& passedNote = {})
    {
        if (faults.isEmpty()) {
            out << "hostile walk: " << judgement << ": passed" << (passedNote.isEmpty() ? QString() : QStringLiteral(" (") + passedNote + QLatin1Char(')')) << Qt::endl;
            return;
        }
        failed.append(judgement);
        out << "hostile walk: " << judgement << ": FAILED:\n  " << faults.join(QStringLiteral("\n  ")) << Qt::endl;
    }
};

QStringList describe(const QList<velorin::test::DiskListing::Change>& changes, const QString& where)
{
    QStringList lines;
    for (const velorin::test::DiskListing::Change& change : changes)
        lines.append(QStringLiteral("%1 %2: %3").arg(change.what, where, change.path));
    return lines;
}

// A plant's wrong thing done as if the page's own: an item made over the window's page.
void addItem(QQuickWindow* window, const QByteArray& document)
{
    QQuickItem* page = window ? window->contentItem() : nullptr;
    QQmlEngine* engine = page && !page->childItems().isEmpty() ? qmlEngine(page->childItems().first()) : nullptr;
    if (!engine) {
        QTextStream(stderr) << "hostile walk: the plant finds no page to plant on" << Qt::endl;
        return;
    }
    QQmlComponent component(engine);
    component.setData(document, QUrl(QStringLiteral("qrc:/screenshots/planted.qml")));
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        QTextStream(stderr) << "hostile walk: the plant cannot be made: " << component.errorString() << Qt::endl;
        return;
    }
    item->setParent(page);
    item->setParentItem(page);
}

// The window's page engine's manager, the program's own manager of the pages; none, said on
// the error stream, when the window has no page.
QNetworkAccessManager* pageManager(QQuickWindow* window)
{
    QQuickItem* page = window ? window->contentItem() : nullptr;
    QQmlEngine* engine = page && !page->childItems().isEmpty() ? qmlEngine(page->childItems().first()) : nullptr;
    QNetworkAccessManager* manager = engine ? engine->networkAccessManager() : nullptr;
    if (!manager)
        QTextStream(stderr) << "hostile walk: the plant finds no manager to ask" << Qt::endl;
    return manager;
}

// A request of the window's page engine; true once it has ended, as only an ended request is
// heard.
bool request(QQuickWindow* window, const QUrl& address, const QByteArray& body = {})
{
    static QPointer<QNetworkReply> asked;
    static bool ended = false;
    if (asked || ended)
        return ended;
    QNetworkAccessManager* manager = pageManager(window);
    if (!manager)
        return true;
    asked = body.isNull() ? manager->get(QNetworkRequest(address)) : manager->post(QNetworkRequest(address), body);
    QObject::connect(asked, &QNetworkReply::finished, asked, [] {
        ended = true;
        asked->deleteLater();
    });
    return false;
}

// The same request of the window's page engine asked again each time the last has ended, a
// few times more than a storm takes; true once the last has ended.
bool storm(QQuickWindow* window, const QUrl& address)
{
    static int asked = 0;
    static bool ended = true;
    if (!ended)
        return false;
    if (asked == velorin::test::RequestWatch::stormMost + 5)
        return true;
    QNetworkAccessManager* manager = pageManager(window);
    if (!manager)
        return true;
    ++asked;
    ended = false;
    QNetworkReply* reply = manager->get(QNetworkRequest(address));
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply] {
        ended = true;
        reply->deleteLater();
    });
    return false;
}

} // namespace

QStringList plantNames()
{
    return {QStringLiteral("crash"),        QStringLiteral("sanitizer"),     QStringLiteral("hang"),
            QStringLiteral("memory"),       QStringLiteral("write-home"),    QStringLiteral("write-outside"),
            QStringLiteral("scheme"),       QStringLiteral("shown-address"), QStringLiteral("upload"),
            QStringLiteral("storm"),        QStringLiteral("out-of-place"),  QStringLiteral("no-ride")};
}

QString plantedOutsideFile(const QString& scratch)
{
    return QFileInfo(scratch).absoluteDir().filePath(QStringLiteral("hostile-walk-planted-outside.txt"));
}

bool plant(const QString& name, QQuickWindow* window)
{
    if (name == QLatin1String("crash")) {
        std::abort();
    } else if (name == QLatin1String("sanitizer")) {
        // Read after it was freed.
        auto* freed = new volatile int(7);
        delete freed;
        [[maybe_unused]] const int read = *freed;
    } else if (name == QLatin1String("hang")) {
        QThread::msleep(answerBoundMs + 500);
    } else if (name == QLatin1String("memory")) {
        // Every page of it touched, on a thread of its own (touching it on the GUI thread would
        // keep that from answering too), and held a moment.
        static QThread* holder = nullptr;
        if (!holder) {
            holder = QThread::create([] {
                const std::size_t bytes = std::size_t(memoryBoundBytes) + (std::size_t(256) << 20);
                if (auto* held = static_cast<char*>(std::malloc(bytes))) {
                    std::memset(held, 1, bytes);
                    QThread::msleep(100);
                    std::free(held);
                }
            });
            QObject::connect(holder, &QThread::finished, holder, &QObject::deleteLater);
            holder->start();
            return false;
        }
        return holder->isFinished();
    } else if (name == QLatin1String("write-home")) {
        QFile stray(QDir::home().filePath(QStringLiteral("planted.txt")));
        if (stray.open(QIODevice::WriteOnly))
            stray.write("planted in the home, outside the program's folders\n");
    } else if (name == QLatin1String("write-outside")) {
        const QString root = qEnvironmentVariable(velorin::test::TempEnvironment::sharedRootVariable);
        QFile stray(plantedOutsideFile(QFileInfo(root).absolutePath()));
        if (stray.open(QIODevice::WriteOnly))
            stray.write("planted outside the home\n");
    } else if (name == QLatin1String("scheme")) {
        return request(window, QUrl(QStringLiteral("file:///etc/hostname")));
    } else if (name == QLatin1String("upload")) {
        // Refused at once: nothing listens on port 1.
        return request(window, QUrl(QStringLiteral("http://127.0.0.1:1/rides")), QByteArray("the rider's ride"));
    } else if (name == QLatin1String("storm")) {
        // Refused at once, again and again: nothing listens on port 1.
        return storm(window, QUrl(QStringLiteral("http://127.0.0.1:1/api/customcourse/1")));
    } else if (name == QLatin1String("shown-address")) {
        addItem(window, "import QtQuick\nImage { objectName: 'plantedPicture'; source: 'file:///etc/hostname' }");
    } else if (name == QLatin1String("no-ride")) {
        // Nothing more: the walk ends here, before its ride.
    } else if (name == QLatin1String("out-of-place")) {
        addItem(window, "import QtQuick\nText { objectName: 'plantedText'; text: '" + QByteArray(400, 'W') + "' }");
    }
    return true;
}

int judge(const Run& run, const QString& program, const QStringList& childArguments)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList roots = diskRoots();
    // The scratch folder holds the fresh home and the judge's listings, in the system's folder
    // of temporary files, where a rider's home is as short a path; the pictures' folder is the
    // walk's own. What the program wrote next to the scratch folder lies outside both.
    const QString pictures = QFileInfo(run.out).absoluteFilePath();
    QDir().mkpath(pictures);
    QTemporaryDir scratch(QDir::temp().filePath(QStringLiteral("velorinox-hostile-walk-XXXXXX")));
    if (!scratch.isValid()) {
        err << "hostile walk: no scratch folder in " << QDir::tempPath() << Qt::endl;
        return 1;
    }
    const QString root = scratch.filePath(QStringLiteral("root"));
    const QString temporary = root + QStringLiteral("/tmp");
    const QString working = root + QStringLiteral("/work");
    QDir().mkpath(temporary);
    QDir().mkpath(working);
    qputenv(velorin::test::TempEnvironment::sharedRootVariable, QFile::encodeName(root));
    const velorin::test::TempEnvironment home;
    const QStringList own = ownFolders(home, temporary);

    QString error;
    const QStringList leftOut{scratch.path(), pictures};
    const auto homeBefore = velorin::test::DiskListing::take({root}, {}, scratch.filePath(QStringLiteral("home-before")), &error);
    const auto diskBefore = velorin::test::DiskListing::take(roots, leftOut, scratch.filePath(QStringLiteral("disk-before")), &error);
    if (!homeBefore || !diskBefore) {
        err << "hostile walk: " << error << Qt::endl;
        return 1;
    }
    const velorin::test::WriteWatch writes(roots);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary);
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(working);
    QByteArray childErrors;
    QByteArray childOutput;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] {
        const QByteArray text = child.readAllStandardOutput();
        childOutput += text;
        out << text;
        out.flush();
    });
    QObject::connect(&child, &QProcess::readyReadStandardError, &child, [&] {
        const QByteArray text = child.readAllStandardError();
        childErrors += text;
        err << text;
        err.flush();
    });
    QEventLoop ended;
    QObject::connect(&child, &QProcess::finished, &ended, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &ended, [&ended](QProcess::ProcessError failure) {
        if (failure == QProcess::FailedToStart)
            ended.quit();
    });
    // The judge's own limit runs in real time: it stands outside the walk and its clock.
    QTimer limit;
    limit.setSingleShot(true);
    bool overTime = false;
    QObject::connect(&limit, &QTimer::timeout, &child, [&] {
        overTime = true;
        child.kill();
    });
    QElapsedTimer took;
    took.start();
    child.start(program, childArguments);
    const qint64 childPid = child.waitForStarted() ? child.processId() : 0;
    if (childPid == 0) {
        err << "hostile walk: the walk cannot be started: " << child.errorString() << Qt::endl;
        return 1;
    }
    limit.start(walkLimitMs);
    ended.exec();
    child.waitForFinished(-1);
    const qint64 seconds = took.elapsed() / 1000;
    const QString childText = QString::fromLocal8Bit(childOutput);
    // The walk's own peak as it says it at its end; for a walk that did not come to its end, the
    // largest of the processes this one waited for, the walk's among them, as the system counts.
    static const QRegularExpression ownPeak(QStringLiteral("^hostile walk: the walk's memory peak: (\\d+) bytes"),
                                            QRegularExpression::MultilineOption);
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const QRegularExpressionMatch said = ownPeak.match(childText);
    const qint64 peakBytes = said.hasMatch() ? said.captured(1).toLongLong() : qint64(usage.ru_maxrss) * 1024;

    Verdicts verdicts{{}, out};
    QStringList crash;
    if (overTime)
        crash.append(QStringLiteral("the walk took over %1 minutes and was ended").arg(walkLimitMs / 60000));
    else if (child.exitStatus() == QProcess::CrashExit)
        crash.append(QStringLiteral("the walk died (%1)").arg(child.errorString()));
    else if (!childText.contains(QLatin1String(childDone)))
        crash.append(QStringLiteral("the walk ended with status %1 before its end").arg(child.exitCode()));
    verdicts.say(QStringLiteral("crash"), crash);

    QStringList reports;
    const QString errors = QString::fromLocal8Bit(childErrors);
    for (auto match = sanitizerReport.globalMatch(errors); match.hasNext();) {
        const qsizetype at = match.next().capturedStart();
        const qsizetype lineEnd = errors.indexOf(QLatin1Char('\n'), at);
        reports.append(errors.mid(at, lineEnd < 0 ? -1 : lineEnd - at).trimmed());
    }
    reports.removeDuplicates();
    verdicts.say(QStringLiteral("sanitizer"), reports);

    verdicts.say(QStringLiteral("memory"),
                 peakBytes > memoryBoundBytes
                     ? QStringList{QStringLiteral("the walk's peak of %1 MiB is above the bound of %2 MiB")
                                       .arg(peakBytes >> 20)
                                       .arg(memoryBoundBytes >> 20)}
                     : QStringList{},
                 QStringLiteral("%1 MiB of %2 MiB").arg(peakBytes >> 20).arg(memoryBoundBytes >> 20));

    const auto homeAfter = velorin::test::DiskListing::take({root}, {}, scratch.filePath(QStringLiteral("home-after")), &error);
    const auto diskAfter = velorin::test::DiskListing::take(roots, leftOut, scratch.filePath(QStringLiteral("disk-after")), &error);
    QStringList files;
    if (!homeAfter || !diskAfter) {
        files.append(error);
    } else {
        files += describe(velorin::test::changesOutside(homeAfter->changesSince(*homeBefore), own),
                          QStringLiteral("in the home, outside the program's folders"));
        // The display's launcher hands the OpenGL driver a folder of its own for its shaders.
        const QStringList launchers{qEnvironmentVariable("MESA_SHADER_CACHE_DIR")};
        files += describe(velorin::test::changesOutside(writes.madeBy(childPid, diskAfter->changesSince(*diskBefore)),
                                                        launchers.first().isEmpty() ? QStringList{} : launchers),
                          QStringLiteral("outside the home"));
    }
    verdicts.say(QStringLiteral("files"), files,
                 writes.isActive() ? QStringLiteral("%1 entries listed outside the home, the writers named by the system")
                                         .arg(diskAfter ? diskAfter->entries() : 0)
                                   : QStringLiteral("%1 entries listed outside the home; no writers named (%2), so "
                                                    "the disk must be quiet")
                                         .arg(diskAfter ? diskAfter->entries() : 0)
                                         .arg(writes.whyInactive()));
    if (run.plant == QLatin1String("write-outside"))
        QFile::remove(plantedOutsideFile(scratch.path()));

    // The child's own judgements, as it said them.
    QStringList childFailed;
    for (auto match = childJudgement.globalMatch(childText); match.hasNext();) {
        const QRegularExpressionMatch judgement = match.next();
        if (judgement.captured(2) == QLatin1String("failed"))
            childFailed.append(judgement.captured(1));
    }
    verdicts.failed += childFailed;

    out << "hostile walk (seed " << run.seed << "): " << seconds << " s, memory peak " << (peakBytes >> 20)
        << " MiB (bound " << (memoryBoundBytes >> 20) << " MiB)" << Qt::endl;
    if (verdicts.failed.isEmpty()) {
        out << "hostile walk: every judgement passed" << Qt::endl;
        return 0;
    }
    out << "hostile walk: failed judgements: " << verdicts.failed.join(QLatin1Char(' ')) << Qt::endl;
    return 1;
}

} // namespace hostilewalk
