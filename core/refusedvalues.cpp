/*
 * Warns about refused outside values one time per category and kind, using a process-wide set of
 * keys behind one mutex. The list and address filters hand an acceptable value back unchanged;
 * they reach the log step when they cut or drop something.
 */
#include "core/refusedvalues.h"

#include "core/networkaccessmanager.h"
#include "core/webendpoints.h"

#include <QByteArray>
#include <QMutex>
#include <QSet>
#include <QUrl>

namespace velorin::util {

namespace {

QMutex loggedMutex;
QSet<QByteArray>& logged()
{
    static QSet<QByteArray> kinds;
    return kinds;
}

} // namespace

void logRefusedOnce(const QLoggingCategory& category, const char* kind, const QString& detail)
{
    {
        // The block releases the lock before the warning is written, so a message handler that
        // logs a refusal itself does not wait on a mutex its own thread holds.
        QMutexLocker lock(&loggedMutex);
        // Two categories with the same kind are logged separately; a new detail under a known key
        // stays silent.
        const QByteArray key = QByteArray(category.categoryName()) + '/' + kind;
        if (logged().contains(key))
            return;
        logged().insert(key);
    }
    qCWarning(category).noquote() << "Refused" << kind << "from outside:" << detail
                                  << "(further ones of this kind are refused without a word)";
}

QJsonArray boundedEntries(const QJsonArray& list, qsizetype limit, const QLoggingCategory& category, const char* kind)
{
    if (list.size() <= limit)
        return list;
    logRefusedOnce(category, kind, QStringLiteral("%1 entries, of which the first %2 are kept").arg(list.size()).arg(limit));
    QJsonArray kept;
    for (qsizetype i = 0; i < limit; ++i)
        kept.append(list.at(i));
    return kept;
}

QString followableAddressOrNone(const QString& address, const QLoggingCategory& category, const char* kind)
{
    if (address.isEmpty() || network::isFollowableAddress(QUrl(address)))
        return address;
    logRefusedOnce(category, kind, network::urlForLog(QUrl(address)));
    return {};
}

namespace detail {
void resetRefusedOnce()
{
    QMutexLocker lock(&loggedMutex);
    logged().clear();
}
} // namespace detail

} // namespace velorin::util
