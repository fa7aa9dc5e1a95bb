#include "tests/support/logcapture.h"

#include <QMutexLocker>

#include <atomic>

namespace velorin::test {

namespace {
std::atomic<LogCapture*> activeCapture{nullptr};
} // namespace

LogCapture::LogCapture()
    : m_previousCapture(activeCapture.exchange(this))
{
    m_previousHandler = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previousHandler);
    activeCapture.store(m_previousCapture);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogCapture* capture = activeCapture.load();
    if (!capture)
        return;
    {
        QMutexLocker lock(&capture->m_mutex);
        capture->m_entries.append({type, QString::fromLatin1(context.category), message});
    }
    if (capture->m_previousHandler)
        capture->m_previousHandler(type, context, message);
}

QList<LogCapture::Entry> LogCapture::entries() const
{
    QMutexLocker lock(&m_mutex);
    return m_entries;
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
