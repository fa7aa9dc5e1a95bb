#pragma once

#include "tests/support/manualanimationclock.h"
#include "tests/support/manualclock.h"
#include "tests/support/tempenvironment.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickItem;
class QTranslator;

namespace velorin::util::time {
class ClockOverride;
}

namespace velorin::test {

class LogCapture;

// What a page test (and the screenshot tool) runs the UI pages in, as the program would but
// with nothing real outside: the program's framework set-up (the Fusion style among it), a
// private home (TempEnvironment) and a fixed locale (English, United States), the program's
// fonts, a theme, every registration of the UI module, a manual
// clock installed as the current one and driving the QML animations (ManualAnimationClock), and
// links recorded instead of opened (also the in-app links LinkOpener hands the main window).
// Pages are made in a child context of the engine holding the named fakes, each page with
// fresh ones.
//
// Build it before the application object (it sets the environment), then call
// applicationAvailable() once the application exists. QML tests reach it as the singleton
// "PageHarness" of the module "velorinox.test", together with "PageTestCase" (a TestCase that
// fails on any warning the test did not expect), "SeamTimer" (a timer on the clock seam) and
// the dialogs' backends' fakes (dialogfakes.h).
class PageHarness : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList openedLinks READ openedLinks NOTIFY linkOpened)

public:
    // Makes one fake of a name for a page; the context is the fake's parent.
    using FakeMaker = std::function<QObject*(QObject* parent)>;

    // How the pages' windows draw their frames and run their animations: on the basic render
    // loop with the manual animation clock, which a test drives; or as the program draws
    // them, on the platform's own render loop (a render thread of its own where the platform
    // has one) with animations in real time, for a benchmark of a page as a rider sees it.
    enum class Frames { Manual, AsInTheProgram };

    explicit PageHarness(Frames frames = Frames::Manual);
    ~PageHarness() override;

    static PageHarness* instance();

    // Fonts, theme, registrations, clocks and the link recorder; once the application exists.
    void applicationAvailable();
    // The QML test's engine.
    void engineAvailable(QQmlEngine* engine);
    // Before the application object goes: the clocks and the link handlers go first.
    void finish();

    // Named fakes every page's context holds: made afresh for each page.
    void addFake(const QString& name, FakeMaker maker);
    // A plain value every page's context holds.
    void addValue(const QString& name, const QVariant& value);
    // Runs on the QML test's engine once it exists (image providers, for one).
    void addEngineSetup(std::function<void(QQmlEngine&)> setUp);

    // Makes the document in a new child context of the engine's root context, holding the
    // named fakes and then the context values (which stand in for fakes of the same name),
    // with the initial properties; the page belongs to the parent item (and shows in it)
    // when one is given. Null, with the document's errors as warnings, when it cannot be made.
    // A script's page without a parent item stays until the script destroys it or the
    // engine's root context goes (a sweep of the script heap never takes it, nor the script
    // state of its objects); the engine's page belongs to the caller.
    Q_INVOKABLE QObject* createPage(const QUrl& url, QQuickItem* parent = nullptr,
                                    const QVariantMap& properties = {}, const QVariantMap& contextValues = {});
    QObject* createPage(QQmlEngine& engine, const QUrl& url, QQuickItem* parent = nullptr,
                        const QVariantMap& properties = {}, const QVariantMap& contextValues = {});
    // Deletes the page at once, as a view does when its scene goes (the ride screen's window,
    // the screenshot tool): unlike a script's destroy(), which marks the whole tree as going
    // before anything of it goes, the page's objects go one by one, and bindings on what is
    // still there see what went before them.
    Q_INVOKABLE void deletePage(QObject* page);
    // The URL of a document of the UI module by its file name.
    Q_INVOKABLE static QUrl document(const QString& fileName);
    // The file names of every document of the UI module, in name order, and a document's source.
    Q_INVOKABLE static QStringList documents();
    Q_INVOKABLE static QString documentSource(const QString& fileName);
    // The module's files whose names match the filters, in name order ("*.js": its scripts).
    static QStringList documents(const QStringList& nameFilters);
    // What a page's context holds under that name.
    Q_INVOKABLE QVariant contextValue(QObject* page, const QString& name) const;

    // Moves the manual clock and the QML animations forward together (only the manual clock
    // when the frames are the program's).
    Q_INVOKABLE void advance(int milliseconds);
    // Holds a key down over the item's window: the press, that many automatic repeats (as a
    // held key sends them, which a test case's key presses cannot) and the release.
    Q_INVOKABLE void holdKey(QQuickItem* item, int key, int repeats);
    // The theme every page shows (the theme table's key, "light" to start with).
    Q_INVOKABLE void setTheme(const QString& key);
    // What a rider would see wrong inside the item (tests/support/fitcheck.h), one line a
    // breach; empty when everything of it fits.
    Q_INVOKABLE QStringList fitBreaches(QQuickItem* frame) const;
    // Where the letters of the texts shown under the item lie, all together, in its window's
    // coordinates (tests/support/fitcheck.h); an empty rectangle when it shows none.
    Q_INVOKABLE QRectF shownTextBounds(QQuickItem* item) const;
    // The items of the item's tree (itself among them) that ask to hear of every move of the
    // view they are in, by object name or else type: each keeps every move of a list walking
    // the path down to it.
    Q_INVOKABLE QStringList itemsFollowingEveryMove(QQuickItem* root) const;
    // The program's own catalogue of the language ("velorinox_<language>" in ":/i18n", which the
    // app library holds: the test program links it), installed as the program installs it,
    // and the engine's texts retranslated, with the language's dates and numbers as the
    // program's start sets them on an English system (for the pages made afterwards); ""
    // speaks English again. False when the program has no catalogue of the language.
    Q_INVOKABLE bool speak(const QString& language);

    QStringList openedLinks() const { return m_links; }
    Q_INVOKABLE void clearLinks() { m_links.clear(); }
    // False: the pages' links find no browser to start (nothing recorded), as on a machine
    // without one; true again for the next test.
    Q_INVOKABLE void setBrowserStarts(bool starts) { m_browserStarts = starts; }

    // The log lines written from now on (console output of the pages among them) are kept
    // until stopCapturingLogs(); a new capture starts empty.
    Q_INVOKABLE void captureLogs();
    Q_INVOKABLE void stopCapturingLogs();
    // The kept lines whose text contains the fragment, in the order written, each as
    // {"type": "debug", "info", "warning", "critical" or "fatal", "category", "message"}.
    Q_INVOKABLE QVariantList loggedLines(const QString& fragment = {}) const;

    ManualClock& clock() { return m_clock; }
    // Manual frames only.
    ManualAnimationClock& animationClock() { return *m_animationClock; }
    const TempEnvironment& environment() const { return m_environment; }

public slots:
    // The handler of every link scheme: the link is recorded, never opened.
    void openLink(const QUrl& url);

signals:
    void linkOpened(const QUrl& url);

private:
    Frames m_frames;
    TempEnvironment m_environment;
    ManualClock m_clock;
    std::unique_ptr<util::time::ClockOverride> m_clockOverride;
    std::unique_ptr<ManualAnimationClock> m_animationClock;
    QList<QPair<QString, FakeMaker>> m_fakes;
    QList<QPair<QString, QVariant>> m_values;
    QList<std::function<void(QQmlEngine&)>> m_engineSetUps;
    QStringList m_links;
    bool m_browserStarts = true;
    std::unique_ptr<LogCapture> m_logs;
    QQmlEngine* m_engine = nullptr;
    std::unique_ptr<QTranslator> m_catalogue;
    // The owner of the pages a script makes without a parent item, for the engine's life.
    QObject* m_scriptPages = nullptr;
};

} // namespace velorin::test
