#pragma once

#include "tests/support/tempenvironment.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

// Reading what a run left in its log folder, for the tests of the log and the crash
// handler.
namespace velorin::test {

inline QString logFolder(const TempEnvironment& environment)
{
    return environment.documents() + QStringLiteral("/Velo-Rin");
}

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines of a text, without the empty one after its last line feed.
inline QStringList linesOf(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QStringList logLines(const TempEnvironment& environment)
{
    return linesOf(readFile(logFolder(environment) + QStringLiteral("/velorinox.log")));
}

} // namespace velorin::test
