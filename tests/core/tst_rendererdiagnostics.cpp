#include "core/rendererdiagnostics.h"
#include "tests/support/logcapture.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTest>

#include <optional>

using velorin::test::LogCapture;

class RendererDiagnosticsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void graphicsApiNames_data();
    void graphicsApiNames();
    void reportsOncePerProcess();

private:
    QStringList guiLines() const { return m_log->messages(QStringLiteral("velorinox.gui")); }

    std::optional<LogCapture> m_log;
};

void RendererDiagnosticsTest::initTestCase()
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    m_log.emplace();
}

void RendererDiagnosticsTest::graphicsApiNames_data()
{
    QTest::addColumn<int>("api");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "Unknown";
    QTest::newRow("software") << 1 << "Software";
    QTest::newRow("openvg") << 2 << "OpenVG";
    QTest::newRow("opengl") << 3 << "OpenGL";
    QTest::newRow("d3d11") << 4 << "Direct3D11";
    QTest::newRow("vulkan") << 5 << "Vulkan";
    QTest::newRow("metal") << 6 << "Metal";
    QTest::newRow("null") << 7 << "Null";
    QTest::newRow("d3d12 by number") << 8 << "Direct3D12";
    QTest::newRow("beyond") << 9 << "Unknown";
}

void RendererDiagnosticsTest::graphicsApiNames()
{
    QFETCH(int, api);
    QFETCH(QString, name);
    QCOMPARE(velorin::util::graphicsApiName(QSGRendererInterface::GraphicsApi(api)), name);
}

void RendererDiagnosticsTest::reportsOncePerProcess()
{
    velorin::util::installRendererDiagnostics(nullptr, "nothing");

    QQuickWindow shell;
    shell.resize(200, 100);
    velorin::util::installRendererDiagnostics(&shell, "shell");
    shell.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shell));
    QTRY_COMPARE(guiLines(), QStringList{"Rendering on: Software, GPU not identifiable [shell window]"});

    // A second window, and a second initialisation, write nothing more.
    QQuickWindow ride;
    ride.resize(200, 100);
    velorin::util::installRendererDiagnostics(&ride, "ride");
    ride.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ride));
    velorin::util::logRendererInfo(&shell, "shell");
    QTest::qWait(50);
    QCOMPARE(guiLines().size(), 1);
}

QTEST_MAIN(RendererDiagnosticsTest)
#include "tst_rendererdiagnostics.moc"
