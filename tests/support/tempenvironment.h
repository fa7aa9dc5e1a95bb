#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

namespace velorin::test {

// A private home for one test: HOME, the XDG config, data, cache and runtime
// folders, Documents and Desktop all point into a fresh temporary folder, the
// settings store writes there, and the locale is C. Everything is put back when
// the object goes away. Qt's own test mode does not move Documents or Desktop,
// which is why tests use this instead.
class TempEnvironment {
public:
    TempEnvironment();
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString root() const { return m_dir.path(); }
    QString home() const;
    QString configHome() const;
    QString dataHome() const;
    QString cacheHome() const;
    QString runtimeDir() const;
    QString documents() const;
    QString desktop() const;

    // A path below the root; folders on the way are created.
    QString filePath(const QString& relativePath) const;
    // Writes a file below the root and returns its full path.
    QString writeFile(const QString& relativePath, const QByteArray& content) const;

private:
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_dir;
    QHash<QByteArray, QByteArray> m_savedVariables;
    QHash<QByteArray, bool> m_wasSet;
};

} // namespace velorin::test
