#pragma once

#include "services/keyringclient.h"
#include "services/sealedcredentialfile.h"

#include <QObject>
#include <QString>

#include <optional>

namespace velorin::services {

// The rider's credentials for other services (refresh tokens, API keys), one entry per
// profile e-mail and key name. The desktop keyring holds them; while no keyring answers
// they wait in the sealed file and move into the keyring the next time one answers.
// Values never reach a log line.
class CredentialStore : public QObject {
    Q_OBJECT
public:
    // The sealed file and its key live in the folder (beside the settings file).
    CredentialStore(const QString& sealedFolder, QObject* parent = nullptr,
                    std::chrono::milliseconds keyringWait = std::chrono::milliseconds(5000));

    // The folder of the program's settings file.
    static QString defaultFolder();

    // The value, an empty text when none is stored; nothing when it could not be read
    // (the keyring refused, the sealed file is damaged).
    std::optional<QString> read(const QString& email, const QString& keyName);
    // False when the value could not be stored anywhere; it is then not stored at all.
    // An empty value removes the entry.
    bool write(const QString& email, const QString& keyName, const QString& value);
    // Removes the entry from the keyring and the sealed file; an absent entry counts as removed.
    bool remove(const QString& email, const QString& keyName);

    const SealedCredentialFile& sealedFile() const { return m_sealed; }

private:
    static QString entryName(const QString& email, const QString& keyName);
    std::optional<QString> readSealed(const QString& email, const QString& keyName);
    bool writeSealed(const QString& email, const QString& keyName, const QString& value);
    bool removeSealed(const QString& email, const QString& keyName);
    void reportKeyringFailure(const char* operation, const QString& keyName, const KeyringClient::Answer& answer);

    KeyringClient m_keyring;
    SealedCredentialFile m_sealed;
};

} // namespace velorin::services
