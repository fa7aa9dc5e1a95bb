/*
 * Tests the display launcher by having it run this same program a second time. main() chooses the
 * role: the parent runs the Qt test, while the child, on the launcher's display, prints what it
 * finds there and exits with a fixed status. The parent reads those lines back by name and then
 * checks that the X server is gone.
 */
#include "tests/support/childprocess.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextStream>

#include <cerrno>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

using velorin::test::ChildProcess;

namespace {

constexpr char childMode[] = "on-the-display";
// The launcher hands the program's own status back.
constexpr int childStatus = 3;

// The X server the launcher started: its other child, beside this program.
qint64 serverBesideThisProgram()
{
    // This works only while the launcher stays this program's direct parent, so it is called from
    // the child, before it exits.
    const qint64 launcher = getppid();
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(launcher));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    // The kernel lists the ids on one line with spaces between them, and ends a process name with
    // a newline, hence the trimming.
    for (const QByteArray& id : children.readAll().trimmed().split(' ')) {
        QFile name(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(id)));
        if (id.toLongLong() != QCoreApplication::applicationPid() && name.open(QIODevice::ReadOnly)
            && name.readAll().trimmed() == "Xvfb")
            return id.toLongLong();
    }
    return 0;
}

// On the launcher's display: tells what it sees, one "name value" line each.
int runChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString display = qEnvironmentVariable("DISPLAY");
    QTextStream out(stdout);
    out << "display " << display << '\n';
    out << "platform " << QGuiApplication::platformName() << '\n';
    // Without a screen the size is invalid and prints as "-1x-1", which fails the parent's
    // comparison.
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    out << "screen " << screen.width() << 'x' << screen.height() << '\n';
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    // glGetString() needs a current context. If there is none the line is left out, and the parent
    // reads an empty value and fails with the whole output.
    if (context.create() && context.makeCurrent(&surface))
        out << "opengl " << reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)) << '\n';
    out << "server " << serverBesideThisProgram() << '\n';
    out.flush();
    return childStatus;
}

// The space after the name keeps a name from matching a longer one that starts with it. A missing
// line and an empty value both give an empty string.
QString valueOf(const QByteArray& output, const QString& name)
{
    for (const QByteArray& line : output.split('\n')) {
        const QString text = QString::fromUtf8(line);
        if (text.startsWith(name + QLatin1Char(' ')))
            return text.mid(name.size() + 1);
    }
    return {};
}

} // namespace

// The launcher that runs the pixel tests: a virtual display of their own with OpenGL,
// gone again when they end.
class DisplayLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void runsTheProgramOnADisplayOfItsOwn_data();
    void runsTheProgramOnADisplayOfItsOwn();
};

void DisplayLauncherTest::runsTheProgramOnADisplayOfItsOwn_data()
{
    QTest::addColumn<QString>("sizeAsked");
    QTest::addColumn<QString>("screen");
    // An empty size stands for none asked, so this row checks the launcher's default.
    QTest::newRow("the usual size") << QString() << QStringLiteral("1920x1200");
    QTest::newRow("a laptop's screen") << QStringLiteral("1280x720") << QStringLiteral("1280x720");
}

void DisplayLauncherTest::runsTheProgramOnADisplayOfItsOwn()
{
    QFETCH(QString, sizeAsked);
    QFETCH(QString, screen);

    ChildProcess child(QString::fromLatin1(childMode));
    child.setEnvironmentVariable(QStringLiteral("VELORINOX_DISPLAY_SIZE"), sizeAsked);
    child.setProgram(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/tests/support/display-launcher"));
    // The launcher gets this program's own path as the command to run.
    QVERIFY2(child.run({QCoreApplication::applicationFilePath()}), qPrintable(child.description()));
    QVERIFY2(!child.crashed(), qPrintable(child.description()));
    QCOMPARE(child.exitCode(), childStatus);

    const QByteArray output = child.standardOutput();
    const QString display = valueOf(output, QStringLiteral("display"));
    // A local display such as ":99" passes; one with a host or a screen number, such as ":99.0",
    // does not.
    QVERIFY2(QRegularExpression(QStringLiteral("^:[0-9]+$")).match(display).hasMatch(), output.constData());
    QCOMPARE(valueOf(output, QStringLiteral("platform")), QStringLiteral("xcb"));
    QCOMPARE(valueOf(output, QStringLiteral("screen")), screen);
    QVERIFY2(!valueOf(output, QStringLiteral("opengl")).isEmpty(), output.constData());

    // Afterwards the server is gone.
    bool numeric = false;
    const qint64 server = valueOf(output, QStringLiteral("server")).toLongLong(&numeric);
    // Zero means the child found no server. It must not reach kill(), where 0 addresses the
    // caller's own process group.
    QVERIFY2(numeric && server > 0, output.constData());
    // Signal 0 sends nothing and only asks whether the process exists; ESRCH means it does not. A
    // server that ended but was not yet reaped would still count as existing.
    QCOMPARE(::kill(pid_t(server), 0), -1);
    QCOMPARE(errno, ESRCH);
}

int main(int argc, char** argv)
{
    // The role is settled before any application object exists, since the child needs a
    // QGuiApplication and a process may have only one. The parent makes do with QCoreApplication
    // and needs no display itself.
    if (ChildProcess::currentMode() == QLatin1String(childMode))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    DisplayLauncherTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displaylauncher.moc"
