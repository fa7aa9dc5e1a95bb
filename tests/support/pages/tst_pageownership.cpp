#include "tests/support/logcapture.h"
#include "tests/support/pageharness.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using velorin::test::LogCapture;
using velorin::test::PageHarness;

// Who owns the pages the harness makes for C++ callers (the UI module's test, the screenshot
// tool, the benchmarks), which hold them in their own pointers.
class PageOwnershipTest : public QObject {
    Q_OBJECT

public:
    explicit PageOwnershipTest(PageHarness& harness) : m_harness(harness) {}

private slots:
    void callersPageOutlivesTheScriptHeapsSweep();

private:
    PageHarness& m_harness;
};

// A page without a parent that the script heap took for its own went at the heap's next sweep
// (a deferred delete, then the caller's own: a double free), and the script state of its
// objects (their declared properties) went with it first.
void PageOwnershipTest::callersPageOutlivesTheScriptHeapsSweep()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile document(folder.filePath(QStringLiteral("Held.qml")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    document.write("import QtQuick\n"
                   "Item {\n"
                   "    property string word: \"held\"\n"
                   "    Item { objectName: \"inner\"; property int count: 3 }\n"
                   "}\n");
    document.close();

    QQmlEngine engine;
    LogCapture logs;
    std::unique_ptr<QObject> page(m_harness.createPage(engine, QUrl::fromLocalFile(document.fileName())));
    QVERIFY(page);
    QPointer<QObject> held(page.get());
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!held)
        (void)page.release();
    QVERIFY(held);
    QCOMPARE(page->property("word").toString(), QStringLiteral("held"));
    QObject* inner = page->findChild<QObject*>(QStringLiteral("inner"));
    QVERIFY(inner);
    QCOMPARE(inner->property("count").toInt(), 3);
    page.reset();
    QCOMPARE(logs.warnings(), QStringList());
}

int main(int argc, char** argv)
{
    PageHarness harness;
    QApplication application(argc, argv);
    harness.applicationAvailable();
    PageOwnershipTest test(harness);
    const int status = QTest::qExec(&test, argc, argv);
    harness.finish();
    return status;
}

#include "tst_pageownership.moc"
