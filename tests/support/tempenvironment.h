#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velorin::test {

// A private home for one test: HOME, the XDG config, data, cache and runtime
// folders, Documents and Desktop all point into a fresh temporary folder, the
// settings store writes there, and the locale is C. Everything is put back when
// the object goes away. Qt's own test mode does not move Documents or Desktop,
// which is why tests use this instead.
//
// A child process (ChildProcess) started with sharedRootVariable set to a test's root()
// works in that test's folders instead of fresh ones, and leaves them to the test.
class TempEnvironment {
public:
    static constexpr char sharedRootVariable[] = "VELORINOX_TEST_SHARED_ROOT";

    TempEnvironment();
    ~TempEnvironment();
    TempEnvironment(const TempEnvironment&) = delete;
    TempEnvironment& operator=(const TempEnvironment&) = delete;

    bool isValid() const;
    QString root() const { return m_root; }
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

    // None when the folders are a parent test's.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    QHash<QByteArray, QByteArray> m_savedVariables;
    QHash<QByteArray, bool> m_wasSet;
};

} // namespace velorin::test
