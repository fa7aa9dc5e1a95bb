#pragma once

#include <QString>

namespace velorin::test {

// Keeps one file from being removed for as long as the object lives, so a test can
// make a folder that cannot be deleted. As root (where permissions do not stop a
// removal) the file is marked immutable; otherwise its folder is made read-only.
class UndeletableFile {
public:
    explicit UndeletableFile(const QString& path);
    ~UndeletableFile();
    UndeletableFile(const UndeletableFile&) = delete;
    UndeletableFile& operator=(const UndeletableFile&) = delete;

    // False when the file system offers neither way; the test should skip then.
    bool isValid() const { return m_valid; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_valid = false;
};

// Keeps anything from being created in, or removed from, a folder for as long as the
// object lives. As root the folder itself is marked immutable; otherwise it is made
// read-only.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isValid() const { return m_valid; }

private:
    QString m_path;
    bool m_immutable = false;
    bool m_valid = false;
};

} // namespace velorin::test
