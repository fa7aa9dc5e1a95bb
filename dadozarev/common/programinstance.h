#pragma once

#include <QCoreApplication>
#include <QMutex>
#include <QObject>

namespace velorin::util {

// The one instance of a service the whole program shares, made on first use. It lives on
// the application's thread whichever thread asked first, since its replies, timers and
// signals must arrive there, and it is deleted with the application object.
template <typename T>
class ProgramInstance {
public:
    template <typename Make>
    static T* get(Make make)
    {
        QMutexLocker lock(&mutex());
        if (!slot())
            install(make());
        return slot();
    }

    // Puts another instance in place of the current one, which is deleted.
    static void replace(T* instance)
    {
        QMutexLocker lock(&mutex());
        delete slot();
        slot() = nullptr;
        install(instance);
    }

private:
    static QMutex& mutex()
    {
        static QMutex instanceMutex;
        return instanceMutex;
    }
    static T*& slot()
    {
        static T* instance = nullptr;
        return instance;
    }
    static void install(T* instance)
    {
        if (QCoreApplication* application = QCoreApplication::instance();
            application && instance->thread() != application->thread())
            instance->moveToThread(application->thread());
        slot() = instance;
        [[maybe_unused]] static const bool cleanupAdded = (qAddPostRoutine(&cleanUp), true);
    }
    static void cleanUp()
    {
        QMutexLocker lock(&mutex());
        delete slot();
        slot() = nullptr;
    }
};

} // namespace velorin::util
