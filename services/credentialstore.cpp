#include "services/credentialstore.h"

#include "core/appidentity.h"
#include "core/errorreporting.h"
#include "core/logging.h"

#include <QFileInfo>
#include <QSettings>

namespace velorin::services {

CredentialStore::CredentialStore(const QString& sealedFolder, QObject* parent, std::chrono::milliseconds keyringWait)
    : QObject(parent)
    , m_keyring(QString::fromLatin1(config::applicationName), keyringWait)
    , m_sealed(sealedFolder)
{
}

QString CredentialStore::defaultFolder()
{
    return QFileInfo(QSettings().fileName()).absolutePath();
}

QString CredentialStore::entryName(const QString& email, const QString& keyName)
{
    return email + QLatin1Char('/') + keyName;
}

void CredentialStore::reportKeyringFailure(const char* operation, const QString& keyName,
                                           const KeyringClient::Answer& answer)
{
    qCWarning(lcConfig).noquote() << "Credential store: the keyring refused to" << operation << keyName << "--"
                                  << answer.reason;
}

std::optional<QString> CredentialStore::read(const QString& email, const QString& keyName)
{
    const QString name = entryName(email, keyName);
    const KeyringClient::Answer answer = m_keyring.read(name);
    switch (answer.outcome) {
    case KeyringClient::Outcome::Done:
        // A copy left in the sealed file from a time without keyring is stale now.
        removeSealed(email, keyName);
        return answer.value;
    case KeyringClient::Outcome::Refused:
        reportKeyringFailure("read", keyName, answer);
        return std::nullopt;
    case KeyringClient::Outcome::Unavailable:
        return readSealed(email, keyName);
    case KeyringClient::Outcome::NotFound:
        break;
    }

    const std::optional<QString> waiting = readSealed(email, keyName);
    if (!waiting || waiting->isEmpty())
        return waiting;
    // Written while no keyring answered: the keyring is the better home.
    const KeyringClient::Answer moved = m_keyring.write(name, *waiting);
    if (moved.outcome == KeyringClient::Outcome::Done) {
        removeSealed(email, keyName);
        qCDebug(lcConfig).noquote() << "Credential store: moved" << keyName << "of" << util::maskEmailAddress(email)
                                    << "from the sealed file into the keyring";
    }
    return waiting;
}

bool CredentialStore::write(const QString& email, const QString& keyName, const QString& value)
{
    if (value.isEmpty())
        return remove(email, keyName);
    const KeyringClient::Answer answer = m_keyring.write(entryName(email, keyName), value);
    switch (answer.outcome) {
    case KeyringClient::Outcome::Done:
        return removeSealed(email, keyName);
    case KeyringClient::Outcome::Refused:
        reportKeyringFailure("store", keyName, answer);
        return false;
    case KeyringClient::Outcome::NotFound:
    case KeyringClient::Outcome::Unavailable:
        break;
    }
    return writeSealed(email, keyName, value);
}

bool CredentialStore::remove(const QString& email, const QString& keyName)
{
    const KeyringClient::Answer answer = m_keyring.remove(entryName(email, keyName));
    if (answer.outcome == KeyringClient::Outcome::Refused) {
        reportKeyringFailure("remove", keyName, answer);
        removeSealed(email, keyName);
        return false;
    }
    return removeSealed(email, keyName);
}

std::optional<QString> CredentialStore::readSealed(const QString& email, const QString& keyName)
{
    const std::optional<SealedCredentialFile::Entries> entries = m_sealed.load();
    if (!entries)
        return std::nullopt;
    const auto found = entries->find({email, keyName});
    return found == entries->end() ? QString() : found->second;
}

bool CredentialStore::writeSealed(const QString& email, const QString& keyName, const QString& value)
{
    // A damaged file cannot be merged with; store() moves it aside and starts anew.
    SealedCredentialFile::Entries entries = m_sealed.load().value_or(SealedCredentialFile::Entries{});
    entries[{email, keyName}] = value;
    return m_sealed.store(entries);
}

bool CredentialStore::removeSealed(const QString& email, const QString& keyName)
{
    std::optional<SealedCredentialFile::Entries> entries = m_sealed.load();
    // What a damaged file holds is out of reach already.
    if (!entries || entries->erase({email, keyName}) == 0)
        return true;
    return m_sealed.store(*entries);
}

} // namespace velorin::services

#include "moc_credentialstore.cpp"
