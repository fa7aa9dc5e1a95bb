#include "dadozarev/ridescreen/screenshotsaver.h"

#include "core/urlfilename.h"
#include "core/wholesavefile.h"

#include "core/logging.h"
#include "core/velorinsettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QQuickItemGrabResult>
#include <QSet>
#include <QThreadPool>

#include <chrono>

namespace velorin::dadozarev {

namespace {

constexpr std::chrono::milliseconds bannerDuration{3000};

// What a save needs, copied to the pool thread. The controller is only carried back to
// the GUI thread, where it is checked before the banner.
struct ScreenshotJob {
    QImage image;
    QString path;
    QPointer<RideGuiControl> rideGuiControl;
    QString successText;
    QString failureText;
};

// The names of the pictures still being written: not on disk yet, and taken all the same.
// A save of any saver claims its name here on the GUI thread and frees it on its worker
// once the file is committed or has failed, so a name is always either on disk or claimed.
struct ClaimedNames {
    QMutex mutex;
    QSet<QString> paths;
};

ClaimedNames& claimedNames()
{
    static ClaimedNames names;
    return names;
}

// The path itself while nothing has that name; else the first free of "<name>-2.jpg",
// "<name>-3.jpg", ...
QString claimFreePath(const QString& path)
{
    const QFileInfo info(path);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    ClaimedNames& names = claimedNames();
    const QMutexLocker lock(&names.mutex);
    QString candidate = path;
    for (int number = 2; names.paths.contains(candidate) || QFileInfo::exists(candidate); ++number)
        candidate = QStringLiteral("%1-%2%3").arg(stem).arg(number).arg(suffix);
    names.paths.insert(candidate);
    return candidate;
}

void freePath(const QString& path)
{
    ClaimedNames& names = claimedNames();
    const QMutexLocker lock(&names.mutex);
    names.paths.remove(path);
}

void runJob(const ScreenshotJob& job)
{
    // Through a save file, so the folder never holds a half-written picture under the final
    // name, and success means the whole file is on disk.
    const bool saved = util::saveImageWhole(job.image, job.path, "JPG", 100);
    freePath(job.path);
    if (saved) {
        qCDebug(lcQml) << "Saved screenshot to" << job.path;
    } else {
        qCWarning(lcQml, "Unable to save screenshot to %s (size = %d x %d)", job.path.toLocal8Bit().constData(),
                  job.image.width(), job.image.height());
    }
    // The application object lives as long as any GUI-thread object the job may report to.
    QObject* guiThreadReceiver = QCoreApplication::instance();
    if (!guiThreadReceiver)
        return;
    const QString banner = saved ? job.successText : job.failureText;
    QMetaObject::invokeMethod(
        guiThreadReceiver,
        [control = job.rideGuiControl, banner] {
            // The ride may have ended while the file was written.
            if (control)
                control->displayTopMessageWithTimeout(banner, bannerDuration);
        },
        Qt::QueuedConnection);
}

} // namespace

ScreenshotSaver::ScreenshotSaver(QObject* parent, const util::time::Clock& clock)
    : QObject(parent), m_clock(clock)
{
}

QString ScreenshotSaver::fileNamePart(const QString& name)
{
    static const QString forbidden = QStringLiteral("/\\<>:\"|?*");
    QString part = name;
    for (QChar& c : part) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || forbidden.contains(c))
            c = QLatin1Char('_');
    }
    return util::boundedFileNamePart(part);
}

QString ScreenshotSaver::screenshotPath(const RealLifeVideo& rlv, const util::time::Clock& clock)
{
    const QString folder = VelorinSettings().screenshotSaveFolder();
    QDir dir(folder);
    if (!dir.exists() && !dir.mkpath(QStringLiteral(".")))
        qCDebug(lcQml) << "Unable to create directory" << dir.absolutePath();
    const QString time = util::time::toDateTime(clock.now()).toLocalTime().toString(
        QStringLiteral("yyyy_MM_dd_HH_mm_ss"));
    return dir.filePath(QStringLiteral("%1_%2.jpg").arg(fileNamePart(rlv.name()), time));
}

void ScreenshotSaver::saveScreenshot(QQuickItemGrabResult* result, RideWrapper* rideWrapper)
{
    const QString named = screenshotPath(rideWrapper ? rideWrapper->rlv() : RealLifeVideo(), m_clock);
    const QImage image = result ? result->image() : QImage();
    if (image.isNull()) {
        qCDebug(lcQml) << "Saving screenshot to" << named;
        qCWarning(lcQml) << "Unable to grab screenshot. Null image received";
        return;
    }
    // Two shots within one second share the time in their name: the later one is numbered,
    // so each keeps its file.
    const QString path = claimFreePath(named);
    qCDebug(lcQml) << "Saving screenshot to" << path;

    ScreenshotJob job;
    job.image = image;
    job.path = path;
    job.rideGuiControl = m_rideGuiControl;
    job.successText = QCoreApplication::translate("ScreenshotSaver", "Screenshot saved");
    job.failureText = QCoreApplication::translate("ScreenshotSaver", "Unable to save screenshot %1").arg(path);
    QThreadPool::globalInstance()->start([job = std::move(job)] { runJob(job); });
}

void ScreenshotSaver::setRideGuiControl(RideGuiControl* rideGuiControl)
{
    m_rideGuiControl = rideGuiControl;
    emit rideGuiControlChanged(rideGuiControl);
}

} // namespace velorin::dadozarev

#include "moc_screenshotsaver.cpp"
