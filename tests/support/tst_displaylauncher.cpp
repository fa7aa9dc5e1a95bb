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

using velorin::test::ChildProcess;

namespace {

constexpr char childMode[] = "on-the-display";
// The launcher hands the program's own status back.
constexpr int childStatus = 3;

QString lockFileOf(const QString& display)
{
    return QStringLiteral("/tmp/.X%1-lock").arg(display.mid(1));
}

// On the launcher's display: tells what it sees, one "name value" line each.
int runChild(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString display = qEnvironmentVariable("DISPLAY");
    QTextStream out(stdout);
    out << "display " << display << '\n';
    out << "platform " << QGuiApplication::platformName() << '\n';
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    out << "screen " << screen.width() << 'x' << screen.height() << '\n';
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.create();
    if (context.create() && context.makeCurrent(&surface))
        out << "opengl " << reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER)) << '\n';
    // The X server writes its process id into the display's lock file.
    QFile lock(lockFileOf(display));
    if (lock.open(QIODevice::ReadOnly))
        out << "server " << lock.readAll().trimmed() << '\n';
    out.flush();
    return childStatus;
}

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
    void runsTheProgramOnADisplayOfItsOwn();
};

void DisplayLauncherTest::runsTheProgramOnADisplayOfItsOwn()
{
    ChildProcess child(QString::fromLatin1(childMode));
    child.setProgram(qEnvironmentVariable("VELORINOX_SOURCE_DIR") + QStringLiteral("/tests/support/display-launcher"));
    // The child's X connection keeps libdbus buffers to its end.
    child.setEnvironmentVariable(QStringLiteral("ASAN_OPTIONS"),
                                 qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
    QVERIFY2(child.run({QCoreApplication::applicationFilePath()}), qPrintable(child.description()));
    QVERIFY2(!child.crashed(), qPrintable(child.description()));
    QCOMPARE(child.exitCode(), childStatus);

    const QByteArray output = child.standardOutput();
    const QString display = valueOf(output, QStringLiteral("display"));
    QVERIFY2(QRegularExpression(QStringLiteral("^:[0-9]+$")).match(display).hasMatch(), output.constData());
    QCOMPARE(valueOf(output, QStringLiteral("platform")), QStringLiteral("xcb"));
    QCOMPARE(valueOf(output, QStringLiteral("screen")), QStringLiteral("1920x1200"));
    QVERIFY2(!valueOf(output, QStringLiteral("opengl")).isEmpty(), output.constData());

    // Afterwards the server is gone, with its lock and its socket.
    bool numeric = false;
    const qint64 server = valueOf(output, QStringLiteral("server")).toLongLong(&numeric);
    QVERIFY2(numeric && server > 0, output.constData());
    QCOMPARE(::kill(pid_t(server), 0), -1);
    QCOMPARE(errno, ESRCH);
    QVERIFY(!QFile::exists(lockFileOf(display)));
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(display.mid(1))));
}

int main(int argc, char** argv)
{
    if (ChildProcess::currentMode() == QLatin1String(childMode))
        return runChild(argc, argv);
    QCoreApplication app(argc, argv);
    DisplayLauncherTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_displaylauncher.moc"
