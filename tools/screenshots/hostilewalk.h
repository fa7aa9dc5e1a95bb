#pragma once

// The hostile walk's judge: the walk of the whole program against the hostile demo service, with
// hostile route and workout files among the rider's own, runs in a child process of this tool,
// which the judge watches from outside. The child judges what only the program's process can see
// (how long the GUI thread takes to answer, the requests it sends, the addresses its pages show
// and hands to the browser, whether every text stays within its place, whether the ride on a
// local route was ridden); the judge what only outside can (a crash or a sanitizer report, the
// process's memory, the files written outside the program's own folders, with a fresh home of
// its own and the rest of the disk listed before and after). Each judgement says passed or
// failed; any failure fails the run.
//
// A planted case (--plant) does one wrong thing at the walk's first step, of the kind one judge
// is there to find, and the walk ends there: the run must fail, and the judge of that kind must
// say so.

#include <QString>
#include <QStringList>

class QQuickWindow;

namespace velorin::test {
class TempEnvironment;
}

namespace hostilewalk {

// The walk's process under the sanitizers, which hold two to three times what the program does:
// the first ride peaks at 1.6 GiB, the hostile walks at 2.2 to 3.0 GiB (their files' million
// points, the service's lists at their bounds).
constexpr qint64 memoryBoundBytes = qint64(4) * 1024 * 1024 * 1024;
// The longest a step's work may keep the GUI thread from answering the rider.
constexpr int answerBoundMs = 2000;

struct Run {
    quint32 seed = 1;
    // Empty: none.
    QString plant;
    QString out;
    QString language;
};

// The folders of the fresh home the program may write in and read files from: its own
// (settings, data, cache, run-time, documents, the rider's routes and workouts among them, and
// temporary files) and those the libraries under it keep their caches in (the fonts', the
// OpenGL driver's shaders).
QStringList ownFolders(const velorin::test::TempEnvironment& home, const QString& temporary);

// The cases that can be planted, each named after what it does.
QStringList plantNames();

// Runs the walk (this program with childArguments) in a child process and judges it; the status
// to exit with.
int judge(const Run& run, const QString& program, const QStringList& childArguments);

// In the child: does the planted case on the window of the walk's first step; called again until
// it is done.
bool plant(const QString& name, QQuickWindow* window);
// The file the case "write-outside" writes, outside the fresh home and its scratch folder;
// the judge removes it once it has judged it.
QString plantedOutsideFile(const QString& scratch);

} // namespace hostilewalk
