/*
 * Runs a folder's QML tests inside the page harness and drops picture textures as a test file
 * completes. runPageTests uses one PageTestSetup in two roles: as Qt Quick Test's setup object it
 * hands the engine to the harness, and as an application-wide event filter it notices a view being
 * shown. From there the root item's completedChanged signal leads to the texture release.
 */
#include "tests/support/pagetest.h"

#include "tests/support/quickpicturetextures.h"

#include <QApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSet>
#include <QtQuickTest/quicktest.h>

namespace velorin::test {

namespace {

// Qt Quick Test's hooks, by name.
class PageTestSetup : public QObject {
    Q_OBJECT
public:
    explicit PageTestSetup(PageHarness& harness) : m_harness(harness) {}

public slots:
    void qmlEngineAvailable(QQmlEngine* engine) { m_harness.engineAvailable(engine); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* view = qobject_cast<QQuickView*>(watched))
                watchTestCase(view->rootObject());
        return false;
    }

private slots:
    // Frees the pictures' textures while the test file's window still renders.
    void releasePictureTextures() { releaseQuickPictureTextures(); }

private:
    void watchTestCase(QQuickItem* testCase)
    {
        // A view that loaded nothing has no root, a root without `completed` has no such signal to
        // connect, and one shown again must not be connected twice.
        if (!testCase || testCase->metaObject()->indexOfProperty("completed") < 0 || m_testCases.contains(testCase))
            return;
        m_testCases.insert(testCase);
        connect(testCase, SIGNAL(completedChanged()), this, SLOT(releasePictureTextures()));
    }

    PageHarness& m_harness;
    QSet<QObject*> m_testCases;
};

} // namespace

int runPageTests(int argc, char** argv, const char* name, const char* sourceDir,
                 const std::function<void(PageHarness&)>& setUp)
{
    // Declared before the application, so it is destroyed after it; finish() still runs while the
    // application exists.
    PageHarness harness;
    QApplication application(argc, argv);
    harness.applicationAvailable();
    if (setUp)
        setUp(harness);
    PageTestSetup setup(harness);
    application.installEventFilter(&setup);
    const int status = quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
    harness.finish();
    return status;
}

} // namespace velorin::test

#include "pagetest.moc"
