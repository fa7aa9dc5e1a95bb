/*
 * Blocks removal in a folder by one of two means, chosen by the effective user, and undoes it on
 * destruction. Both classes go through protect() and release(); they differ only in whether the
 * path itself or its parent is the folder.
 */
#include "tests/support/undeletablefile.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace velorin::test {

namespace {

bool setImmutable(const QString& path, bool immutable)
{
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // The flags were read first so that only the immutable bit changes and the file's other
        // attributes stay.
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return ok;
}

constexpr QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions writableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

// As root, where permissions stop nothing, the path itself is marked immutable; otherwise
// the folder is made read-only. False when neither works.
bool protect(const QString& path, const QString& folder, bool& immutable)
{
    if (::geteuid() == 0) {
        immutable = setImmutable(path, true);
        return immutable;
    }
    return QFile::setPermissions(folder, readOnlyFolder);
}

void release(const QString& path, const QString& folder, bool immutable, bool valid)
{
    // After a failed protect() both flags are false and nothing is touched.
    if (immutable)
        setImmutable(path, false);
    else if (valid)
        QFile::setPermissions(folder, writableFolder);
}

} // namespace

// protect() writes m_immutable while m_valid is being initialised. This relies on m_immutable
// being declared before m_valid; in the other order its default of false would overwrite the
// result, and the destructor would leave the file immutable.
UndeletableFile::UndeletableFile(const QString& path)
    : m_path(path)
    , m_valid(protect(path, QFileInfo(path).absolutePath(), m_immutable))
{
}

UndeletableFile::~UndeletableFile()
{
    release(m_path, QFileInfo(m_path).absolutePath(), m_immutable, m_valid);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path)
    , m_valid(protect(path, path, m_immutable))
{
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    release(m_path, m_path, m_immutable, m_valid);
}

} // namespace velorin::test
