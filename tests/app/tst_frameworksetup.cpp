/*
 * Checks what prepareFramework() sets, in a child process, because the settings must be made
 * before an application object exists and the test process already has one. The test first
 * confirms the defaults in its own process, then runs this same program again as the child and
 * compares the lines runChild() prints with the expected values.
 */
#include "app/frameworksetup.h"

#include "tests/support/childprocess.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QTest>

#include <cstdio>

using velorin::test::ChildProcess;
namespace maingui = velorin::maingui;

namespace {

// The child prepares the framework as the program does, makes its application object
// and prints what it finds, one fact a line.
int runChild(int argc, char** argv)
{
    maingui::prepareFramework();
    QGuiApplication app(argc, argv);
    std::printf("media=%s\n", qgetenv("QT_MEDIA_BACKEND").constData());
    std::printf("decoders=%s\n", qgetenv("QT_FFMPEG_DECODING_HW_DEVICE_TYPES").constData());
    std::printf("rounding=%d\n", int(QGuiApplication::highDpiScaleFactorRoundingPolicy()));
    std::printf("sharedContexts=%d\n", int(QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts)));
    std::printf("style=%s\n", qPrintable(QQuickStyle::name()));
    return 0;
}

} // namespace

class FrameworkSetupTest : public QObject {
    Q_OBJECT

private slots:
    void preparedBeforeTheApplicationObject();
};

void FrameworkSetupTest::preparedBeforeTheApplicationObject()
{
    // Without the preparation the framework rounds nothing and shares no contexts.
    QCOMPARE(QGuiApplication::highDpiScaleFactorRoundingPolicy(), Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts));

    ChildProcess child(QStringLiteral("prepared"));
    // A different value set beforehand shows that the preparation replaces it: the child must
    // still print ffmpeg.
    child.setEnvironmentVariable(QStringLiteral("QT_MEDIA_BACKEND"), QStringLiteral("gstreamer"));
    QVERIFY2(child.run(), qPrintable(child.description()));
    QCOMPARE(child.exitCode(), 0);
    const QList<QByteArray> lines = child.standardOutput().trimmed().split('\n');
    // One line for each printf in runChild(), in the same order. trimmed() drops the last newline,
    // which would otherwise give a sixth, empty entry.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines.at(0), QByteArray("media=ffmpeg"));
    QCOMPARE(lines.at(1), QByteArray("decoders=vaapi,cuda"));
    QCOMPARE(lines.at(2), "rounding=" + QByteArray::number(int(Qt::HighDpiScaleFactorRoundingPolicy::Floor)));
    QCOMPARE(lines.at(3), QByteArray("sharedContexts=1"));
    QCOMPARE(lines.at(4), QByteArray("style=Fusion"));
}

int main(int argc, char** argv)
{
    // This must be decided before the application object below is made, since the child has to
    // prepare the framework first.
    if (const QString mode = ChildProcess::currentMode(); !mode.isEmpty())
        return runChild(argc, argv);
    QGuiApplication app(argc, argv);
    FrameworkSetupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_frameworksetup.moc"
