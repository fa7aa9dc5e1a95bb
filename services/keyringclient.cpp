#include "services/keyringclient.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace velorin::services {

namespace {

std::atomic_bool keyringTimedOut{false};

// QtKeychain runs its jobs one after another through an executor that stays on the
// thread where the first job started. Every job of the run therefore starts on this
// one thread, which lives until the application object goes.
class KeyringThread {
public:
    static QObject* context()
    {
        if (!s_instance) {
            s_instance = new KeyringThread;
            qAddPostRoutine([] {
                // A thread that would not end is left to the process's exit.
                if (s_instance->stop())
                    delete s_instance;
                s_instance = nullptr;
            });
        }
        return s_instance->m_context;
    }

private:
    KeyringThread()
    {
        m_thread.setObjectName(QStringLiteral("VlNxKeyringThread"));
        m_context = new QObject;
        m_context->moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::finished, m_context, &QObject::deleteLater);
        m_thread.start();
    }

    bool stop()
    {
        m_thread.quit();
        // A job stuck inside the keyring library does not block the thread (its calls
        // are asynchronous), so the loop ends promptly; the bound is for safety only.
        if (m_thread.wait(QDeadlineTimer(2000)))
            return true;
        qCWarning(lcConfig) << "Keyring thread did not end in time";
        return false;
    }

    static inline KeyringThread* s_instance = nullptr;
    QThread m_thread;
    QObject* m_context = nullptr;
};

struct PendingAnswer {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    KeyringClient::Answer answer;
};

KeyringClient::Answer answerOf(const QKeychain::Job& job, const QString& value)
{
    switch (job.error()) {
    case QKeychain::NoError:
        return {KeyringClient::Outcome::Done, value, {}};
    case QKeychain::EntryNotFound:
        return {KeyringClient::Outcome::NotFound, {}, {}};
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return {KeyringClient::Outcome::Refused, {}, job.errorString()};
    default:
        return {KeyringClient::Outcome::Unavailable, {}, job.errorString()};
    }
}

} // namespace

KeyringClient::KeyringClient(QString service, std::chrono::milliseconds wait)
    : m_service(std::move(service))
    , m_wait(wait)
{
}

KeyringClient::Answer KeyringClient::read(const QString& key) const
{
    return run(Operation::Read, key, {});
}

KeyringClient::Answer KeyringClient::write(const QString& key, const QString& value) const
{
    return run(Operation::Write, key, value);
}

KeyringClient::Answer KeyringClient::remove(const QString& key) const
{
    return run(Operation::Remove, key, {});
}

bool KeyringClient::hasTimedOut()
{
    return keyringTimedOut.load();
}

KeyringClient::Answer KeyringClient::run(Operation operation, const QString& key, const QString& value) const
{
    if (keyringTimedOut.load())
        return {Outcome::Unavailable, {}, QStringLiteral("the keyring did not answer earlier in this run")};
    if (!QCoreApplication::instance())
        return {Outcome::Unavailable, {}, QStringLiteral("no application object")};

    auto pending = std::make_shared<PendingAnswer>();
    const QString service = m_service;
    QMetaObject::invokeMethod(
        KeyringThread::context(),
        [pending, operation, service, key, value] {
            QKeychain::Job* job = nullptr;
            switch (operation) {
            case Operation::Read:
                job = new QKeychain::ReadPasswordJob(service);
                break;
            case Operation::Write: {
                auto* write = new QKeychain::WritePasswordJob(service);
                write->setTextData(value);
                job = write;
                break;
            }
            case Operation::Remove:
                job = new QKeychain::DeletePasswordJob(service);
                break;
            }
            // Never the library's plain settings file: that is exactly what the sealed
            // file exists to avoid.
            job->setInsecureFallback(false);
            job->setAutoDelete(true);
            job->setKey(key);
            QObject::connect(job, &QKeychain::Job::finished, [pending, operation](QKeychain::Job* finished) {
                const QString text = operation == Operation::Read
                    ? static_cast<QKeychain::ReadPasswordJob*>(finished)->textData()
                    : QString();
                std::lock_guard lock(pending->mutex);
                pending->answer = answerOf(*finished, text);
                pending->done = true;
                pending->answered.notify_all();
            });
            job->start();
        },
        Qt::QueuedConnection);

    // A real wait: the keyring is another process, which no test clock can hurry. A wait
    // of nothing gives it no chance at all, even when its thread happens to be quick.
    std::unique_lock lock(pending->mutex);
    if (m_wait <= std::chrono::milliseconds(0) || !pending->answered.wait_for(lock, m_wait, [&] { return pending->done; })) {
        keyringTimedOut.store(true);
        qCWarning(lcConfig) << "The desktop keyring did not answer within" << m_wait.count()
                            << "ms; credentials go to the sealed file for the rest of this run";
        return {Outcome::Unavailable, {}, QStringLiteral("the keyring did not answer in time")};
    }
    return pending->answer;
}

} // namespace velorin::services
