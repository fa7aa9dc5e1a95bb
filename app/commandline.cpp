/*
 * Turns the arguments into two start flags, using a parser that may end the process itself, so a
 * caller gets a result only when the options were valid. The windowed flag can then be passed on
 * to the shell's context.
 */
#include "app/commandline.h"

#include "core/logging.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QQmlContext>

namespace velorin::maingui {

namespace {

// A real access fault, so the crash handler is tested by what riders' crashes look
// like; the sanitizers are kept out, or their own report would end the process first.
Q_NEVER_INLINE __attribute__((no_sanitize("address", "undefined"))) void writeToAddressZero()
{
    // The pointer itself is volatile, so the compiler must read it back and cannot use its null
    // value to drop or replace the store.
    volatile int* volatile target = nullptr;
    *target = 1;
}

} // namespace

CommandLineResult parseCommandLine(const QCoreApplication& application)
{
    return parseCommandLine(application.arguments());
}

CommandLineResult parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Velorin Virtual Riding"));
    parser.addVersionOption();

    const QCommandLineOption staging(QStringLiteral("staging"),
                                     QCoreApplication::translate("main", "Use staging server"));
    const QCommandLineOption windowed(QStringList{QStringLiteral("w"), QStringLiteral("windowed")},
                                      QCoreApplication::translate("main", "Start windowed"));
    const QCommandLineOption testCrash(QStringLiteral("test-crash"),
                                       QCoreApplication::translate("main", "Crash deliberately (tests the crash handler)"));
    parser.addOption(staging);
    parser.addOption(windowed);
    parser.addOption(testCrash);

    // The first entry is skipped as the program's path, so a list without it would lose its first
    // option. Positional arguments raise no error and are not read.
    parser.process(arguments);

    // Tested after process(), so "--version --test-crash" prints the version and exits without
    // crashing.
    if (parser.isSet(testCrash)) {
        qCCritical(lcGui) << "--test-crash: dereferencing a null pointer on purpose NOW";
        writeToAddressZero();
    }

    CommandLineResult result;
    result.staging = parser.isSet(staging);
    if (result.staging)
        qCDebug(lcGui) << "Using staging API";
    result.windowed = parser.isSet(windowed);
    return result;
}

void publishShellStartWindowed(QQmlContext& context, bool windowed)
{
    // Setting a context property makes expressions already bound in that context evaluate again,
    // so this belongs before loading.
    context.setContextProperty(QString::fromLatin1(shellStartWindowedProperty), windowed);
}

} // namespace velorin::maingui
