/*
 * Writes a ride to disk while it is being ridden, so that it can be restored after a crash. A
 * start moves an older unrecovered file aside, opens a new one and queues a header; each sample
 * then adds one record to the same queue, which is written out at once and kept for another try
 * when the disk refuses. The end of the ride deletes the file, leaves it for recovery, or keeps it
 * under a number until the outcome of a save is reported. Reading takes the header and then whole
 * records up to the first one that is cut or broken.
 */
#include "services/storage/activityautosavemanager.h"

#include "core/logging.h"
#include "model/activitysample.h"
#include "model/course.h"
#include "model/reallifevideo.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QtEndian>

#include <functional>
#include <optional>

namespace velorin::ride {

namespace {

// Fixed, so that a newer framework never changes what an older file means.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

// The names are built in setAsideUnrecoveredFile and searched for in leftOverFiles with the same
// two constants; changing either would hide files that were set aside before.
const QString setAsidePrefix = QStringLiteral("activity-autosave-");
const QString setAsideSuffix = QStringLiteral(".dat");

// Builds the bytes in memory first, so that writePending knows their full length and can write
// them again after a failure.
QByteArray encoded(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(streamVersion);
    write(out);
    return bytes;
}

// The fields and their order must match what readAutoSaveFile takes from the stream.
QByteArray headerBytes(const QString& routeName, const QString& courseName, const QDateTime& start)
{
    return encoded([&](QDataStream& out) {
        out << ActivityAutoSaveManager::fileMagic << ActivityAutoSaveManager::formatVersion << routeName << courseName
            << start;
    });
}

QByteArray recordBytes(const model::ActivitySample& sample)
{
    const GeoPosition& position = sample.geoPosition();
    const QGeoCoordinate& coordinate = position.coordinate();
    return encoded([&](QDataStream& out) {
        // The casts fix the width of each integer, and the stream writes real numbers as 8 bytes,
        // so all records are equally long: 8 for the time, 24 for three reals, 12 for three
        // integers, 32 for four reals and 4 for the type make 80. readRecord takes them in this
        // order.
        out << qint64(sample.timeMs()) << sample.distanceTravelled() << sample.speed() << sample.altitude()
            << qint32(sample.power()) << qint32(sample.cadence()) << qint32(sample.heartRate())
            << coordinate.latitude() << coordinate.longitude() << coordinate.altitude() << position.bearing()
            << qint32(sample.type());
    });
}

// The file may be cut, foreign or hostile: no length read from it is trusted beyond the
// bytes that are really left.
bool readText(QDataStream& in, QString& text)
{
    quint32 bytes = 0;
    in >> bytes;
    if (in.status() != QDataStream::Ok)
        return false;
    // The stream's mark for a null string, as opposed to a length of 0 for an empty one.
    if (bytes == 0xFFFFFFFFu) {
        text = QString();
        return true;
    }
    // The length counts bytes of UTF-16, so an odd one cannot be right. It is compared with the
    // rest of the file before memory is reserved for it; a name of 4 characters has 8 bytes.
    if (bytes % 2 != 0 || qint64(bytes) > in.device()->bytesAvailable()) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    text = QString(qsizetype(bytes / 2), Qt::Uninitialized);
    if (in.readRawData(reinterpret_cast<char*>(text.data()), int(bytes)) != int(bytes)) {
        in.setStatus(QDataStream::ReadPastEnd);
        return false;
    }
    // readRawData does no byte swapping, while the stream stored the characters in big-endian
    // order; they are converted in place.
    qFromBigEndian<char16_t>(text.data(), text.size(), text.data());
    return true;
}

// The framework's own reader of a date-time would also read a time zone by name; the
// writer only ever stores UTC, so only the plain forms are taken.
bool readDateTime(QDataStream& in, QDateTime& dateTime)
{
    qint64 julianDay = 0;
    quint32 milliseconds = 0;
    qint8 spec = 0;
    in >> julianDay >> milliseconds >> spec;
    if (in.status() != QDataStream::Ok)
        return false;
    const QDate date = QDate::fromJulianDay(julianDay);
    // The all-ones value stands for a null time, which must not be passed on as a count of
    // milliseconds.
    const QTime time = milliseconds == 0xFFFFFFFFu ? QTime() : QTime::fromMSecsSinceStartOfDay(int(milliseconds));
    switch (spec) {
    case Qt::LocalTime:
    case Qt::UTC:
        dateTime = QDateTime(date, time, Qt::TimeSpec(spec));
        return true;
    // Only this form has a further field, the offset in seconds: 3600 is one hour ahead of UTC.
    case Qt::OffsetFromUTC: {
        qint32 offset = 0;
        in >> offset;
        dateTime = QDateTime(date, time, Qt::OffsetFromUTC, offset);
        return in.status() == QDataStream::Ok;
    }
    default:
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
}

std::optional<model::ActivitySample> readRecord(QDataStream& in)
{
    // Ends the reading at the end of the file as well as at a record cut short. With records of 80
    // bytes, 200 remaining bytes give two samples and the last 40 are dropped.
    if (in.device()->bytesAvailable() < ActivityAutoSaveManager::recordSize)
        return std::nullopt;
    qint64 timeMs = 0;
    double distance = 0.0, speed = 0.0, altitude = 0.0;
    qint32 power = 0, cadence = 0, heartRate = 0, type = 0;
    double latitude = 0.0, longitude = 0.0, coordinateAltitude = 0.0, bearing = 0.0;
    in >> timeMs >> distance >> speed >> altitude >> power >> cadence >> heartRate >> latitude >> longitude
        >> coordinateAltitude >> bearing >> type;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    model::ActivitySample sample = model::ActivitySample::atTime(timeMs);
    // The file holds one distance per record, so the same number serves as the travelled distance
    // and as the first argument of the position.
    sample.setType(type)
        .setCadence(cadence)
        .setHeartRate(heartRate)
        .setPower(power)
        .setDistanceTravelled(distance)
        .setAltitude(altitude)
        .setSpeed(speed)
        .setGeoPosition(GeoPosition(distance, bearing, QGeoCoordinate(latitude, longitude, coordinateAltitude)));
    return sample;
}

} // namespace

ActivityAutoSaveManager::ActivityAutoSaveManager(const QFileInfo& dataFolder, QObject* parent,
                                                 const util::time::Clock& clock)
    : QObject(parent)
    , m_folder(dataFolder.absoluteFilePath())
    , m_path(QDir(dataFolder.absoluteFilePath()).absoluteFilePath(QString::fromLatin1(fileName)))
    , m_clock(clock)
{
}

// Closes the file without deleting it, so a ride still being recorded is found at the next start.
ActivityAutoSaveManager::~ActivityAutoSaveManager()
{
    closeFile();
}

// Also true for the file of the ride being recorded, which is why callers that mean a left-over
// file check isRecording() too.
bool ActivityAutoSaveManager::hasAutoSaveFile() const
{
    return QFileInfo::exists(m_path);
}

ActivityFile ActivityAutoSaveManager::readAutoSaveFile() const
{
    return readAutoSaveFile(m_path);
}

// A file that cannot be opened, is foreign or has a broken header gives a default activity;
// setAsideUnrecoveredFile relies on isEmpty() to notice that there is nothing to keep.
ActivityFile ActivityAutoSaveManager::readAutoSaveFile(const QString& path)
{
    qCDebug(lcRide) << "Reading activity from auto save file" << path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcRide) << "Cannot read auto save file" << path << ":" << file.errorString();
        return {};
    }
    QDataStream in(&file);
    in.setVersion(streamVersion);

    quint32 magic = 0;
    in >> magic;
    if (magic != fileMagic) {
        qCDebug(lcRide) << path << "is not a valid Velo-Rin auto save file";
        return {};
    }
    qint32 version = 0;
    QString routeName;
    QString courseName;
    QDateTime start;
    in >> version;
    if (!readText(in, routeName) || !readText(in, courseName) || !readDateTime(in, start)) {
        qCWarning(lcRide) << "Cannot recover auto save. Header broken";
        return {};
    }

    ActivityFile activity(routeName, courseName, start, true);
    // A broken record ends the loop but costs none of the samples before it.
    while (const std::optional<model::ActivitySample> sample = readRecord(in))
        activity.addSample(*sample);
    return activity;
}

QStringList ActivityAutoSaveManager::leftOverFiles() const
{
    const QDir folder(m_folder);
    QStringList files;
    // The names carry the start time, so their order is the order of the rides.
    for (const QString& name : folder.entryList({setAsidePrefix + QLatin1Char('*') + setAsideSuffix}, QDir::Files,
                                                QDir::Name))
        files.append(folder.absoluteFilePath(name));
    // Comes last as the most recent ride, and is left out while a ride is writing to it.
    if (!isRecording() && hasAutoSaveFile())
        files.append(m_path);
    return files;
}

bool ActivityAutoSaveManager::removeLeftOverFile(const QString& path)
{
    // The path must be spelled exactly as leftOverFiles returns it. This also keeps the file of a
    // running recording from being removed.
    if (!leftOverFiles().contains(path))
        return false;
    dispose(path);
    // Looks at the disk because dispose may have only emptied the file: the result is then false,
    // although no ride is left in it.
    return !QFileInfo::exists(path);
}

void ActivityAutoSaveManager::onActivityStarted(const RealLifeVideo& rlv, const model::Course& course)
{
    // The previous file must be written out and closed before the next step reads and renames it.
    closeFile();
    if (!setAsideUnrecoveredFile())
        return;

    auto file = std::make_unique<QFile>(m_path);
    // Unbuffered: every record goes to the operating system as it is written, so a killed
    // process loses nothing that was handed over.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        qCWarning(lcRide) << "Cannot open auto save file" << m_path << "for writing:" << file->errorString()
                          << "-- ride will NOT be recoverable if the app crashes.";
        return;
    }
    // Taken over only once it is open, so a failed open leaves no recording behind.
    m_file = std::move(file);
    m_writtenSize = 0;
    m_writeFailing = false;
    // The header goes through the same queue as the samples: if its write fails, it stays in front
    // of them and is tried again with the first one.
    m_pending = headerBytes(rlv.name(), course.name(), util::time::toDateTime(m_clock.now()));
    writePending();
}

void ActivityAutoSaveManager::onSampleTaken(const model::ActivitySample& sample)
{
    if (sample.type() == model::ActivitySample::OTHER)
        return;
    if (!isRecording()) {
        if (!m_notOpenWarned) {
            qCWarning(lcRide) << "Auto save file not open -- this ride will NOT be crash-recoverable. Save location:"
                              << m_path;
            m_notOpenWarned = true;
        }
        return;
    }
    // Appended rather than written directly, so that samples held back by a failed write go out
    // first and the order of the ride is kept.
    m_pending += recordBytes(sample);
    writePending();
}

void ActivityAutoSaveManager::onActivityFinished()
{
    if (!isRecording())
        return;
    // Closed before the delete, which Windows refuses for an open file. Unlike closeFile, this
    // drops the queue unwritten, as the file is about to go.
    m_file->close();
    m_file.reset();
    m_pending.clear();
    dispose(m_path);
}

void ActivityAutoSaveManager::onActivityLeftUnsaved()
{
    if (!isRecording())
        return;
    closeFile();
    qCInfo(lcRide) << "Ride ended without a completed save; auto save file" << m_path << "kept for recovery";
}

// Closes the file and returns the number under which the caller later reports how the save ended,
// or 0 when no ride was being recorded.
quint64 ActivityAutoSaveManager::onActivityLeftToSave()
{
    if (!isRecording())
        return 0;
    closeFile();
    m_copiesBeingSaved.insert(++m_lastCopy, m_path);
    qCInfo(lcRide) << "Ride ended with its save under way; auto save file" << m_path << "kept until the save ends";
    return m_lastCopy;
}

void ActivityAutoSaveManager::onSaveSucceeded(quint64 copy)
{
    // Looked up only now because setAsideUnrecoveredFile may have renamed the copy since the
    // number was given out. Taking the entry out makes a second report for the same number do
    // nothing.
    const QString path = m_copiesBeingSaved.take(copy);
    if (path.isEmpty())
        return;
    // The ride recording now writes into the same name; its copy is not this one.
    if (path == m_path && isRecording())
        return;
    if (QFileInfo::exists(path))
        dispose(path);
}

void ActivityAutoSaveManager::onSaveFailed(quint64 copy)
{
    // Only the entry goes; the file stays on disk, where leftOverFiles can find it.
    const QString path = m_copiesBeingSaved.take(copy);
    if (!path.isEmpty())
        qCInfo(lcRide) << "Ride's save failed; auto save file" << path << "kept for recovery";
}

void ActivityAutoSaveManager::removeAutoSaveFile()
{
    if (isRecording() || !hasAutoSaveFile())
        return;
    dispose(m_path);
}

// Makes sure the ride is not offered again, trying in turn to delete the file, to empty it and to
// rename it.
void ActivityAutoSaveManager::dispose(const QString& path)
{
    QFile file(path);
    if (file.remove())
        return;
    // Fetched before the open below, which would replace the error of the failed delete.
    const QString error = file.errorString();
    // A folder that refuses the delete usually still lets the file be written: an empty
    // copy reads as no ride and is dropped quietly.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.close();
        qCWarning(lcRide) << "Cannot delete auto save file" << path << ":" << error
                          << "-- emptied it, so the ride is not restored again";
        return;
    }
    // The added ending no longer fits the pattern that leftOverFiles searches for.
    const QString target = path + QStringLiteral(".done");
    if (QFile::rename(path, target)) {
        qCWarning(lcRide) << "Cannot delete auto save file" << path << ":" << error << "-- renamed it to" << target
                          << ", so the ride is not restored again";
        return;
    }
    qCWarning(lcRide) << "Cannot delete, empty or rename auto save file" << path << ":" << error
                      << "-- the ride will be restored again at the next start";
}

// Tells whether m_path may be written to. That holds when there is no file, when the file has no
// ride in it and can be overwritten, or when it was moved away; false keeps the old ride at the
// cost of recording the new one.
bool ActivityAutoSaveManager::setAsideUnrecoveredFile()
{
    if (!hasAutoSaveFile())
        return true;
    const ActivityFile unrecovered = readAutoSaveFile(m_path);
    if (unrecovered.isEmpty())
        return true;

    // In UTC, so that a change of time zone or daylight saving does not upset the order of the
    // names. An invalid start time gives an empty stamp, and the name still fits the search
    // pattern.
    const QString stamp = unrecovered.startTime().toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QDir folder(m_folder);
    QString target = folder.absoluteFilePath(setAsidePrefix + stamp + setAsideSuffix);
    // QFile::rename does not replace an existing file, so a free name is needed: a second ride
    // with the same stamp gets the ending -2, a third -3.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = folder.absoluteFilePath(setAsidePrefix + stamp + QLatin1Char('-') + QString::number(n) + setAsideSuffix);
    if (!QFile::rename(m_path, target)) {
        qCWarning(lcRide) << "Cannot move the unrecovered auto save file" << m_path << "aside to" << target
                          << "-- keeping it; this ride will NOT be recoverable if the app crashes.";
        return false;
    }
    // The entry has to follow the file to its new name, or the end of that save would look for its
    // copy under the name the new ride now uses.
    for (QString& copy : m_copiesBeingSaved) {
        if (copy == m_path) {
            // Still the next start's to recover should the program end before the save does.
            copy = target;
            qCInfo(lcRide) << "Auto save file of the ride being saved kept as" << target << "until its save ends";
            return true;
        }
    }
    qCInfo(lcRide) << "Unrecovered auto save file kept as" << target << "for the next start";
    return true;
}

// Writes the whole queue or leaves the file as it was. With 880 bytes in the file and 160 queued,
// a write that stops after 100 is cut back to 880, and all 160 stay queued. Needs an open m_file,
// and may close it.
void ActivityAutoSaveManager::writePending()
{
    const qint64 written = m_file->write(m_pending);
    if (written == m_pending.size()) {
        // Counts complete writes only, so it marks the end of the last whole record.
        m_writtenSize += written;
        m_pending.clear();
        if (m_writeFailing) {
            qCInfo(lcRide) << "Auto save file" << m_path << "is written again";
            m_writeFailing = false;
        }
        return;
    }

    // A record cut short would shift every later one and turn the rest of the ride into
    // garbage for the reader, so the file goes back to its last whole record and what is
    // missing is written again with the next sample.
    // A write cut short by a full disk sets no error of its own.
    const QString error = m_file->error() == QFileDevice::NoError
        ? QStringLiteral("the file system took only part of the data")
        : m_file->errorString();
    // Cleared after its text was taken, so that the next failure is not mistaken for this one.
    m_file->unsetError();
    // Shortening the file does not move the write position; without the seek the next write would
    // leave a gap before its first byte.
    const bool cutBack = m_file->resize(m_writtenSize) && m_file->seek(m_writtenSize);
    // One warning for a run of failures; the flag also lets the first good write report that it
    // works again.
    if (!m_writeFailing) {
        qCWarning(lcRide) << "Cannot write auto save file" << m_path << ":" << error << "(" << written << "of"
                          << m_pending.size() << "bytes written) -- keeping the samples to write them again";
        m_writeFailing = true;
    }
    if (!cutBack) {
        qCWarning(lcRide) << "Cannot cut auto save file" << m_path << "back to its last whole record:"
                          << m_file->errorString() << "-- ride will NOT be recoverable if the app crashes.";
        // With a partial record stuck at the end, further records would be unreadable, so
        // recording stops here for this ride.
        m_file.reset();
        m_pending.clear();
    }
}

void ActivityAutoSaveManager::closeFile()
{
    if (!isRecording())
        return;
    // The last try for samples held back earlier; what fails now is dropped below. writePending
    // may already have released the file, and releasing it again does nothing.
    if (!m_pending.isEmpty())
        writePending();
    m_file.reset();
    m_pending.clear();
}

} // namespace velorin::ride

#include "moc_activityautosavemanager.cpp"
