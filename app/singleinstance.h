#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One running program per rider: a second start would share the settings, the database
// and the log with the first. A lock file in the runtime folder marks the running
// instance; unlike a shared-memory segment it never outlives the process that holds it,
// so a crashed or killed instance does not block the next start.
namespace velorin::maingui {

inline constexpr char singleInstanceKey[] = "Velorinox-instance";

class SingleInstanceGuard {
public:
    // The lock file "Velorinox-instance" in the folder.
    explicit SingleInstanceGuard(const QString& folder);
    ~SingleInstanceGuard();
    SingleInstanceGuard(const SingleInstanceGuard&) = delete;
    SingleInstanceGuard& operator=(const SingleInstanceGuard&) = delete;

    // False only while another live process holds the lock. A lock left behind by a
    // process that is gone is taken over. Where no lock file can be made at all (a
    // folder without write access), the start goes on: a rider kept out of the program
    // by a broken runtime folder is worse than a second instance.
    bool tryAcquire();
    bool isHeld() const;
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
};

// The platform's runtime folder for this user, created when missing.
QString runtimeFolder();

// Claims the single instance in the folder. When another instance runs, tells the rider
// so ("Already started") in the language and theme of the rider's settings and returns null
// once the box is closed; the caller then leaves without touching the log or the settings.
// The guard releases the claim when destroyed.
std::unique_ptr<SingleInstanceGuard> claimSingleInstance(const QString& folder = runtimeFolder());

} // namespace velorin::maingui
