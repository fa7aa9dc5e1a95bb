#pragma once

#include <QString>

#include <optional>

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

// For a test of a folder that takes files and of one that takes none in one table: the
// folder is read-only as by ReadOnlyFolder while the object lives, when `readOnly`; as it
// was otherwise, or after reset(). isValid() is false only when it was to be read-only and
// could not be made so; the test should skip then.
class OptionalReadOnlyFolder {
public:
    OptionalReadOnlyFolder(const QString& path, bool readOnly)
    {
        if (readOnly)
            m_folder.emplace(path);
    }

    bool isValid() const { return !m_folder || m_folder->isValid(); }
    // Lets the folder take files again from now on.
    void reset() { m_folder.reset(); }

private:
    std::optional<ReadOnlyFolder> m_folder;
};

} // namespace velorin::test
