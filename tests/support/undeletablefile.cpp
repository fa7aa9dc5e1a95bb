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
        flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(descriptor);
    return ok;
}

constexpr QFile::Permissions readOnlyFolder = QFile::ReadOwner | QFile::ExeOwner;
constexpr QFile::Permissions writableFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

} // namespace

UndeletableFile::UndeletableFile(const QString& path)
    : m_path(path)
{
    if (::geteuid() == 0) {
        m_immutable = setImmutable(path, true);
        m_valid = m_immutable;
    } else {
        m_valid = QFile::setPermissions(QFileInfo(path).absolutePath(), readOnlyFolder);
    }
}

UndeletableFile::~UndeletableFile()
{
    if (m_immutable)
        setImmutable(m_path, false);
    else if (m_valid)
        QFile::setPermissions(QFileInfo(m_path).absolutePath(), writableFolder);
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path)
{
    if (::geteuid() == 0) {
        m_immutable = setImmutable(path, true);
        m_valid = m_immutable;
    } else {
        m_valid = QFile::setPermissions(path, readOnlyFolder);
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (m_immutable)
        setImmutable(m_path, false);
    else if (m_valid)
        QFile::setPermissions(m_path, writableFolder);
}

} // namespace velorin::test
