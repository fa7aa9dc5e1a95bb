#pragma once

#include <QStringList>

class QCoreApplication;
class QQmlContext;

// The program's options: "--staging" (the service's staging endpoints), "-w" or
// "--windowed" (the shell starts as a normal window instead of maximized) and
// "--test-crash" (crashes on purpose, to prove the crash handler), besides the
// parser's version option. There is no help option.
namespace velorin::maingui {

struct CommandLineResult {
    bool windowed = false;
    bool staging = false;
};

// Parses the application's arguments. The version option prints the version and ends
// the process, an unknown option ends it with the parser's error text; "--test-crash"
// logs its critical line and then writes to address zero, for the crash handler.
CommandLineResult parseCommandLine(const QCoreApplication& application);
// The same for a list of arguments, the program's path first.
CommandLineResult parseCommandLine(const QStringList& arguments);

// The name under which the shell document reads the windowed start.
inline constexpr char shellStartWindowedProperty[] = "shellStartWindowed";

// Hands the windowed start to the shell document before it is loaded.
void publishShellStartWindowed(QQmlContext& context, bool windowed);

} // namespace velorin::maingui
