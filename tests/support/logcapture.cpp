#include "tests/support/logcapture.h"

#include <QMutexLocker>

namespace velorin::test {

namespace {
// A line from another thread may be on its way through the chain while the test's
// thread closes a capture; the chain changes and is walked only under this lock, so a
// closed capture is never written to and no line is dropped in between.
QBasicMutex chainMutex;
LogCapture* activeCapture = nullptr;
// The handler that was there before the outermost capture.
QtMessageHandler outerHandler = nullptr;
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&chainMutex);
    m_previousHandler = qInstallMessageHandler(&LogCapture::handle);
    m_previousCapture = activeCapture;
    activeCapture = this;
    if (!m_previousCapture)
        outerHandler = m_previousHandler;
}

LogCapture::~LogCapture()
{
    QMutexLocker lock(&chainMutex);
    activeCapture = m_previousCapture;
    qInstallMessageHandler(m_previousHandler);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Every open capture records the line (an outer one keeps a whole run), and the line
    // goes on once, to the handler that was there before the outermost capture.
    QtMessageHandler previous = nullptr;
    {
        QMutexLocker chain(&chainMutex);
        // A line that was already on its way when the last capture closed goes where the
        // lines go now.
        previous = outerHandler;
        for (LogCapture* capture = activeCapture; capture; capture = capture->m_previousCapture) {
            {
                QMutexLocker lock(&capture->m_mutex);
                capture->m_entries.append({type, QString::fromLatin1(context.category), message});
            }
            previous = capture->m_previousHandler;
            if (previous != &LogCapture::handle)
                break;
        }
    }
    if (previous && previous != &LogCapture::handle)
        previous(type, context, message);
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    // A list of its own, made under the lock: a shared copy would be detached (its entries
    // copied) by the reader later, while another thread appends to the original.
    QMutexLocker lock(&m_mutex);
    return QList<Entry>(m_entries.cbegin(), m_entries.cend());
}

QStringList LogCapture::messages(const QString& category) const
{
    QStringList texts;
    for (const Entry& entry : entries()) {
        if (entry.category == category)
            texts.append(entry.message);
    }
    return texts;
}

QStringList LogCapture::messages(QtMsgType type, const QString& category) const
{
    QStringList texts;
    for (const Entry& entry : matching(type, category, QString()))
        texts.append(entry.message);
    return texts;
}

QStringList LogCapture::warnings() const
{
    QStringList lines;
    for (const Entry& entry : entries()) {
        if (entry.type != QtDebugMsg && entry.type != QtInfoMsg)
            lines.append(entry.category + QStringLiteral(": ") + entry.message);
    }
    return lines;
}

QList<LogCapture::Entry> LogCapture::matching(QtMsgType type, const QString& category,
                                              const QString& fragment) const
{
    QList<Entry> found;
    for (const Entry& entry : entries()) {
        if (entry.type == type && entry.category == category && entry.message.contains(fragment))
            found.append(entry);
    }
    return found;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_entries.clear();
}

} // namespace velorin::test
