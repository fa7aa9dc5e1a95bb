#include "tests/support/pagetest.h"

#include <QApplication>
#include <QQmlEngine>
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

private:
    PageHarness& m_harness;
};

} // namespace

int runPageTests(int argc, char** argv, const char* name, const char* sourceDir,
                 const std::function<void(PageHarness&)>& setUp)
{
    PageHarness harness;
    QApplication application(argc, argv);
    harness.applicationAvailable();
    if (setUp)
        setUp(harness);
    PageTestSetup setup(harness);
    const int status = quick_test_main_with_setup(argc, argv, name, sourceDir, &setup);
    harness.finish();
    return status;
}

} // namespace velorin::test

#include "pagetest.moc"
