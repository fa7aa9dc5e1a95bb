#pragma once

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace velorin::test {

// Records every log line written while it exists, from any thread, and passes each
// on to the handler that was installed before, so the test's own output still shows
// them. Captures nest: each open one records.
class LogCapture {
public:
    struct Entry {
        QtMsgType type;
        QString category;
        QString message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QList<Entry> entries() const;
    // The texts of every line of one category, whatever its type, in the order written.
    QStringList messages(const QString& category) const;
    // The same for the lines of one type only.
    QStringList messages(QtMsgType type, const QString& category) const;
    // Every warning and worse of any category, as "category: text", in the order written.
    QStringList warnings() const;
    // Lines of one type and category whose text contains the fragment.
    QList<Entry> matching(QtMsgType type, const QString& category, const QString& fragment) const;
    int count(QtMsgType type, const QString& category, const QString& fragment) const
    {
        return int(matching(type, category, fragment).size());
    }
    bool contains(QtMsgType type, const QString& category, const QString& fragment) const
    {
        return count(type, category, fragment) > 0;
    }
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    mutable QMutex m_mutex;
    QList<Entry> m_entries;
    QtMessageHandler m_previousHandler = nullptr;
    LogCapture* m_previousCapture = nullptr;
};

} // namespace velorin::test
