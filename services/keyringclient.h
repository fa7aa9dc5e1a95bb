#pragma once

#include <QString>

#include <chrono>

namespace velorin::services {

// The desktop keyring (the Secret Service through QtKeychain), asked from one thread of
// its own so that a keyring that is slow to answer, or waits for the rider to unlock it,
// never stalls the caller's event loop or runs a nested one. The caller waits a bounded
// time; once the keyring has let one call run out of time it is not asked again in this
// run, since a keyring that hangs once tends to hang every time.
class KeyringClient {
public:
    enum class Outcome {
        Done,
        NotFound,
        // The rider or the keyring refused access: a failure, not a reason to write the
        // secret elsewhere.
        Refused,
        // No keyring answered: no session bus, no Secret Service, or the wait ran out.
        Unavailable,
    };

    struct Answer {
        Outcome outcome = Outcome::Unavailable;
        QString value;
        // The keyring's own description of a failure; never holds a secret.
        QString reason;
    };

    // Entries are filed under the service name (the application's name for the program).
    explicit KeyringClient(QString service, std::chrono::milliseconds wait = std::chrono::milliseconds(5000));

    Answer read(const QString& key) const;
    Answer write(const QString& key, const QString& value) const;
    Answer remove(const QString& key) const;

    // True once a call ran out of time in this run.
    static bool hasTimedOut();

private:
    enum class Operation { Read, Write, Remove };
    Answer run(Operation operation, const QString& key, const QString& value) const;

    QString m_service;
    std::chrono::milliseconds m_wait;
};

} // namespace velorin::services
