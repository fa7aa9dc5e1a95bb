// Linked into the threaded tests of a ThreadSanitizer build only (velorinox_threaded_tests).
//
// Debian's Qt is not built with ThreadSanitizer: the hand-overs inside it (the event
// queue's lock, the futex under QMutex and QSemaphore, a thread's end, a future's state)
// are invisible to it, so every queued call across threads would look like a race. This
// file tells it about those hand-overs at the points where Qt makes them, the way Qt's
// own annotations (QtTsan) would in a Qt built with the sanitizer:
// - a posted event: released with the event when Qt allocates it or our code posts it, and
//   on the receiving thread's GLib context when Qt wakes that thread up for it (after the
//   call's arguments are copied in); acquired when the event is delivered on that thread;
// - a futex (QMutex's and QSemaphore's slow paths, GLib's locks): released before the
//   call, acquired after it, as Qt's own futex helper does under the sanitizer;
// - a functor run on another thread by invokeMethod: its run, before Qt frees it;
// - a wait on a condition: the mutex it lets go of and takes again;
// - a thread's end: released when its event dispatcher goes, acquired when
//   QThread::wait() returns true;
// - a pool task: released when it is started, acquired when it asks whether it was
//   cancelled, which it does first when it runs;
// - a future: released when its task reports it finished or drops its reference,
//   acquired when a waiter sees it finished or drops its own reference.
// Nothing here changes what the program does; what remains to report is either a race in
// our code or one inside Qt and the libraries under it (tests/sanitizers/tsan.supp).

#include <QCoreApplication>
#include <QFutureInterfaceBase>
#include <QThread>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <linux/futex.h>
#include <new>
#include <sys/syscall.h>
#include <type_traits>

namespace {

template<typename Function>
Function real(const char* name)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found)
        __builtin_trap();
    Function function;
    std::memcpy(&function, &found, sizeof function);
    return function;
}

// The GLib context of the thread that runs this code: the one its event dispatcher
// pushed as the thread's default.
thread_local void* t_threadContext = nullptr;

bool acquireOnDelivery(void** parameters /*receiver, event, result*/)
{
    __tsan_acquire(parameters[1]);
    if (t_threadContext)
        __tsan_acquire(t_threadContext);
    return false;
}

// Where a library's code lies, to tell who called.
struct CodeRange {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;

    bool contains(const void* address) const
    {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        return at >= begin && at < end;
    }
};

// The code of the first library whose file name holds the text, or with an empty text that of
// the program itself.
CodeRange codeOf(const char* library)
{
    struct Search {
        const char* library;
        CodeRange range;
    } search {library, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* found = static_cast<Search*>(data);
            const char* name = info->dlpi_name ? info->dlpi_name : "";
            if (*found->library ? !std::strstr(name, found->library) : *name != '\0')
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& header = info->dlpi_phdr[i];
                if (header.p_type == PT_LOAD && (header.p_flags & PF_X)) {
                    found->range.begin = info->dlpi_addr + header.p_vaddr;
                    found->range.end = found->range.begin + header.p_memsz;
                }
            }
            return 1;
        },
        &search);
    return search.range;
}

const CodeRange& programCode()
{
    static const CodeRange program = codeOf("");
    return program;
}

// Registered before main, before any thread or event exists.
[[maybe_unused]] const bool g_registered
    = QInternal::registerCallback(QInternal::EventNotifyCallback, acquireOnDelivery);

// QFutureInterfaceBase holds its shared state behind one pointer after its table of
// virtual functions; the copies of a future share that state, not the interface object.
static_assert(std::is_polymorphic_v<QFutureInterfaceBase> && sizeof(QFutureInterfaceBase) == 2 * sizeof(void*));
const void* sharedState(const QFutureInterfaceBase* future)
{
    const void* state = nullptr;
    std::memcpy(&state, reinterpret_cast<const char*>(future) + sizeof(void*), sizeof state);
    return state;
}

} // namespace

// An event that Qt makes for a queued call or a deferred deletion is allocated here, before
// it is filled and posted: what the posting thread did until then is handed over with it,
// and acquired when the event is delivered.
void* operator new(std::size_t size)
{
    static const CodeRange qtCore = codeOf("libQt6Core.so");
    void* block = nullptr;
    while (!(block = std::malloc(size ? size : 1))) {
        const std::new_handler handler = std::get_new_handler();
        if (!handler)
            throw std::bad_alloc();
        handler();
    }
    if (qtCore.contains(__builtin_return_address(0)))
        __tsan_release(block);
    return block;
}

extern "C" {

void g_main_context_push_thread_default(void* context)
{
    static const auto push = real<void (*)(void*)>("g_main_context_push_thread_default");
    t_threadContext = context;
    push(context);
    // Qt publishes the thread's dispatcher, and with it this context, to the threads that
    // post to it.
    __tsan_release(context);
}

void g_main_context_pop_thread_default(void* context)
{
    static const auto pop = real<void (*)(void*)>("g_main_context_pop_thread_default");
    // A Qt thread's dispatcher goes last in its end, after its deferred deletions.
    __tsan_release(QThread::currentThread());
    pop(context);
}

void g_main_context_wakeup(void* context)
{
    static const auto wakeup = real<void (*)(void*)>("g_main_context_wakeup");
    // As the receiving thread's list of posted events, under its lock.
    __tsan_acquire(context);
    __tsan_release(context);
    wakeup(context);
}

long syscall(long number, ...)
{
    static const auto call = real<long (*)(long, long, long, long, long, long, long)>("syscall");
    va_list list;
    va_start(list, number);
    long arguments[6];
    for (long& argument : arguments)
        argument = va_arg(list, long);
    va_end(list);
    if (number != SYS_futex)
        return call(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
    const int operation = int(arguments[1]) & FUTEX_CMD_MASK;
    const bool second = operation == FUTEX_WAKE_OP || operation == FUTEX_REQUEUE || operation == FUTEX_CMP_REQUEUE;
    auto* address = reinterpret_cast<void*>(arguments[0]);
    auto* secondAddress = reinterpret_cast<void*>(arguments[4]);
    __tsan_release(address);
    if (second)
        __tsan_release(secondAddress);
    const long result = call(number, arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]);
    const int error = errno;
    __tsan_acquire(address);
    if (second)
        __tsan_acquire(secondAddress);
    errno = error;
    return result;
}

} // extern "C"

// The wait lets go of the mutex and takes it again inside Qt, where the sanitizer does not
// see it; our code's own lock and unlock it sees (Qt's mutex is annotated in its header).
// Qt's other libraries call these too, on mutexes whose locking the sanitizer never saw.
namespace {
template<typename Deadline>
bool waitUnlocked(QWaitCondition* condition, QMutex* mutex, Deadline deadline,
                  bool (*wait)(QWaitCondition*, QMutex*, Deadline), const void* caller)
{
    if (!programCode().contains(caller))
        return wait(condition, mutex, deadline);
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
    const bool woken = wait(condition, mutex, deadline);
    __tsan_mutex_pre_lock(mutex, 0);
    __tsan_mutex_post_lock(mutex, 0, 0);
    return woken;
}
} // namespace

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto wait = real<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>(
        "_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    return waitUnlocked(this, lockedMutex, deadline, wait, __builtin_return_address(0));
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto wait = real<bool (*)(QWaitCondition*, QMutex*, unsigned long)>(
        "_ZN14QWaitCondition4waitEP6QMutexm");
    return waitUnlocked(this, lockedMutex, time, wait, __builtin_return_address(0));
}

// A functor handed to another thread with invokeMethod: Qt counts its references inside
// itself, so whichever thread drops the last one may free it right after the other ran it.
// The functor goes in a wrapper whose run releases and whose end acquires.
namespace {
class HandedOverCall final : public QtPrivate::QSlotObjectBase {
public:
    explicit HandedOverCall(QtPrivate::QSlotObjectBase* call) : QSlotObjectBase(&impl), m_call(call) {}

private:
    static void impl(int which, QSlotObjectBase* self, QObject* receiver, void** arguments, bool* result)
    {
        auto* handedOver = static_cast<HandedOverCall*>(self);
        switch (which) {
        case Call:
            handedOver->m_call->call(receiver, arguments);
            __tsan_release(handedOver);
            break;
        case Compare:
            *result = handedOver->m_call->compare(arguments);
            break;
        case Destroy:
            __tsan_acquire(handedOver);
            handedOver->m_call->destroyIfLastRef();
            delete handedOver;
            break;
        }
    }

    QtPrivate::QSlotObjectBase* m_call;
};
} // namespace

bool QMetaObject::invokeMethodImpl(QObject* object, QtPrivate::QSlotObjectBase* slot, Qt::ConnectionType type,
                                   void* ret)
{
    static const auto invoke = real<bool (*)(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, void*)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    return invoke(object, new HandedOverCall(slot), type, ret);
}

// An event our code posts itself carries what it was made with, also to a thread whose
// dispatcher is not there yet (so no wake-up).
void QCoreApplication::postEvent(QObject* receiver, QEvent* event, int priority)
{
    static const auto post
        = real<void (*)(QObject*, QEvent*, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(event);
    post(receiver, event, priority);
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto wait = real<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool finished = wait(this, deadline);
    if (finished)
        __tsan_acquire(this);
    return finished;
}

// A task handed to the thread pool: what its caller made it with, up to the start.
void QFutureInterfaceBase::reportStarted()
{
    static const auto report
        = real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase13reportStartedEv");
    __tsan_release(this);
    report(this);
}

// The first thing a pool task asks when it runs.
bool QFutureInterfaceBase::isCanceled() const
{
    static const auto canceled
        = real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isCanceledEv");
    __tsan_acquire(const_cast<QFutureInterfaceBase*>(this));
    return canceled(this);
}

void QFutureInterfaceBase::reportFinished()
{
    static const auto report
        = real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(const_cast<void*>(sharedState(this)));
    report(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto wait
        = real<void (*)(QFutureInterfaceBase*)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    wait(this);
    __tsan_acquire(const_cast<void*>(sharedState(this)));
}

void QFutureInterfaceBase::waitForResult(int resultIndex)
{
    static const auto wait
        = real<void (*)(QFutureInterfaceBase*, int)>("_ZN20QFutureInterfaceBase13waitForResultEi");
    wait(this, resultIndex);
    __tsan_acquire(const_cast<void*>(sharedState(this)));
}

bool QFutureInterfaceBase::isFinished() const
{
    static const auto finished
        = real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool result = finished(this);
    if (result)
        __tsan_acquire(const_cast<void*>(sharedState(this)));
    return result;
}

bool QFutureInterfaceBase::derefT() const noexcept
{
    static const auto deref
        = real<bool (*)(const QFutureInterfaceBase*)>("_ZNK20QFutureInterfaceBase6derefTEv");
    void* state = const_cast<void*>(sharedState(this));
    __tsan_release(state);
    const bool referenced = deref(this);
    __tsan_acquire(state);
    return referenced;
}
