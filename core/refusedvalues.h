#pragma once

#include <QJsonArray>
#include <QLoggingCategory>
#include <QString>

// What the program refuses of the values it is handed from outside (a reply, a file), and
// how it says so.
namespace velorin::util {

// Logs a warning that a value from outside was refused, once in a run for each kind: an
// answer of a hundred thousand broken entries names itself once, not a hundred thousand
// times. The detail goes into the one line; it must hold no token, key or query.
void logRefusedOnce(const QLoggingCategory& category, const char* kind, const QString& detail);

// The first `limit` entries of a list from outside; a longer one is cut there, and that is
// logged once for its kind.
QJsonArray boundedEntries(const QJsonArray& list, qsizetype limit, const QLoggingCategory& category, const char* kind);

// The address as it came when the program may fetch from it (network::isFollowableAddress),
// else none (empty), logged once for its kind; an empty address stays empty unlogged.
QString followableAddressOrNone(const QString& address, const QLoggingCategory& category, const char* kind);

namespace detail {
// Forgets what was logged, for tests that look for the line again.
void resetRefusedOnce();
} // namespace detail

} // namespace velorin::util
