#include "tests/support/pageharness.h"

#include "app/frameworksetup.h"
#include "app/translations.h"
#include "app/uiregistrations.h"
#include "core/applicationthemes.h"
#include "core/browseropener.h"
#include "core/clock.h"
#include "dadozarev/common/linkopener.h"
#include "tests/support/dialogfakes.h"
#include "tests/support/faketrainingbackend.h"
#include "tests/support/fitcheck.h"
#include "tests/support/logcapture.h"
#include "tests/support/queuefakes.h"
#include "tests/support/ridescene.h"
#include "tests/support/seamtimer.h"
#include "tests/support/workoutfakes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>

#include <vector>

namespace velorin::test {

namespace {

PageHarness* current = nullptr;

constexpr char testModule[] = "velorinox.test";
constexpr const char* linkSchemes[] = {"http", "https", "mailto", "file", "velorinox"};

} // namespace

PageHarness::PageHarness(Frames frames)
    : m_frames(frames)
{
    current = this;
    // As the program starts: the controls' style (which follows the theme's palette), the
    // scaling rules and the media back end.
    maingui::prepareFramework();
    // A window shown later would otherwise install its render loop's own animation driver
    // over the manual one.
    if (m_frames == Frames::Manual)
        qputenv("QSG_RENDER_LOOP", "basic");
    // Touch moves reach the handlers as the test sends them, not merged and held for a frame.
    qputenv("QML_NO_TOUCH_COMPRESSION", "1");
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

PageHarness::~PageHarness()
{
    finish();
    current = nullptr;
}

void PageHarness::finish()
{
    m_logs.reset();
    // Not through speak(): the engine may be gone by now.
    if (m_catalogue) {
        QCoreApplication::removeTranslator(m_catalogue.get());
        m_catalogue.reset();
    }
    if (!m_clockOverride)
        return;
    for (const char* scheme : linkSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    dadozarev::LinkOpener::uninstall();
    m_animationClock.reset();
    m_clockOverride.reset();
}

PageHarness* PageHarness::instance()
{
    return current;
}

void PageHarness::applicationAvailable()
{
    maingui::registerQuantitiesQmlType();
    maingui::registerUiSingletons();
    maingui::registerRideViewTypes();
    maingui::registerFonts();
    setTheme(QStringLiteral("light"));
    m_clockOverride = std::make_unique<util::time::ClockOverride>(m_clock);
    if (m_frames == Frames::Manual)
        m_animationClock = std::make_unique<ManualAnimationClock>(m_clock);
    for (const char* scheme : linkSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openLink");
    // The pages' links as the program's main window takes them, recorded like the rest: its
    // in-app links, and the rest through the check to the system's opener.
    dadozarev::BackendServices services;
    services.openBrowser = [this](const QUrl& url) { return m_browserStarts && network::systemBrowser()(url); };
    dadozarev::LinkOpener::install(services, [this](const QUrl& url) { openLink(url); });

    qmlRegisterSingletonType<PageHarness>(testModule, 1, 0, "PageHarness", [](QQmlEngine*, QJSEngine*) -> QObject* {
        QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
        return current;
    });
    qmlRegisterType<SeamTimer>(testModule, 1, 0, "SeamTimer");
    qmlRegisterSingletonType<RideScene>(testModule, 1, 0, "RideScene",
                                        [](QQmlEngine*, QJSEngine*) -> QObject* { return new RideScene; });
    qmlRegisterType(QUrl(QStringLiteral("qrc:/velorinox/test/PageTestCase.qml")), testModule, 1, 0, "PageTestCase");
    qmlRegisterType(QUrl(QStringLiteral("qrc:/velorinox/test/KeyboardTaker.qml")), testModule, 1, 0, "KeyboardTaker");
    // The settings panes' backends and host, for the pages' tests and the screenshot scenes.
    for (const char* name : {"FakeGeneralPaneBackend", "FakeRiderProfilePaneBackend", "FakeSensorsPaneBackend",
                             "SpySettingsHost", "FakeTrainerPaneBackend",
                             "FakeRideExperiencePaneBackend", "FakeAccountPaneBackend",
                             "FakeVideosPaneBackend", "FakeIntegrationsPaneBackend",
                             "FakeDownloadTestBackend"})
        qmlRegisterType(QUrl(QStringLiteral("qrc:/velorinox/test/%1.qml").arg(QLatin1String(name))), testModule, 1, 0, name);
    qmlRegisterType<FakeEndRunBackend>(testModule, 1, 0, "FakeEndRunBackend");
    qmlRegisterType<FakeSaveRideBackend>(testModule, 1, 0, "FakeSaveRideBackend");
    qmlRegisterType<FakeMessageBox>(testModule, 1, 0, "FakeMessageBox");
    qmlRegisterType<FakeTrainingBackend>(testModule, 1, 0, "FakeTrainingBackend");
    for (const char* fake : {"FakeHomeBackend", "FakeShellStatus", "FakeRideDetailsBackend"}) {
        qmlRegisterType(QUrl(QStringLiteral("qrc:/velorinox/test/%1.qml").arg(QLatin1String(fake))), testModule, 1, 0,
                        fake);
    }
    qmlRegisterType<FakeQueueBuilder>(testModule, 1, 0, "FakeQueueBuilder");
    qmlRegisterType<FakeQueueSummary>(testModule, 1, 0, "FakeQueueSummary");
    qmlRegisterType<FakeWorkoutChooser>(testModule, 1, 0, "FakeWorkoutChooser");
}

void PageHarness::engineAvailable(QQmlEngine* engine)
{
    m_engine = engine;
    // A sweep keeps an object alive only when the top of its parent chain is the engine's
    // to keep; a parentless page the script heap owns kept neither itself nor its objects,
    // and a sweep stripped their script state while the page was still in use (and freed it
    // twice later). Their owner is held for the engine and goes with its root context, while
    // the heap can still see the pages go.
    m_scriptPages = new QObject;
    QQmlEngine::setObjectOwnership(m_scriptPages, QQmlEngine::CppOwnership);
    QObject::connect(engine->rootContext(), &QObject::destroyed, this,
                     [this, pages = m_scriptPages] {
                         delete pages;
                         if (m_scriptPages == pages)
                             m_scriptPages = nullptr;
                     });
    for (const auto& setUp : m_engineSetUps)
        setUp(*engine);
}

bool PageHarness::speak(const QString& language)
{
    if (m_catalogue) {
        QCoreApplication::removeTranslator(m_catalogue.get());
        m_catalogue.reset();
    }
    bool found = true;
    if (!language.isEmpty()) {
        m_catalogue = std::make_unique<QTranslator>();
        found = m_catalogue->load(QStringLiteral("velorinox_") + language, QStringLiteral(":/i18n"));
        QCoreApplication::installTranslator(m_catalogue.get());
    }
    // The language's dates and numbers with it, as the program's start sets them on a system
    // that speaks English; the pages made afterwards follow them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(language.isEmpty() ? english : maingui::formatsLocale(language, english));
    if (m_engine)
        m_engine->retranslate();
    return found;
}

void PageHarness::addEngineSetup(std::function<void(QQmlEngine&)> setUp)
{
    m_engineSetUps.append(std::move(setUp));
}

void PageHarness::addFake(const QString& name, FakeMaker maker)
{
    m_fakes.append({name, std::move(maker)});
}

void PageHarness::addValue(const QString& name, const QVariant& value)
{
    m_values.append({name, value});
}

QUrl PageHarness::document(const QString& fileName)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/velorinox/dadozarev/") + fileName);
}

QStringList PageHarness::documents()
{
    return documents({QStringLiteral("*.qml")});
}

QStringList PageHarness::documents(const QStringList& nameFilters)
{
    return QDir(QStringLiteral(":/qt/qml/velorinox/dadozarev")).entryList(nameFilters, QDir::Files, QDir::Name);
}

QString PageHarness::documentSource(const QString& fileName)
{
    QFile file(QStringLiteral(":/qt/qml/velorinox/dadozarev/") + fileName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QObject* PageHarness::createPage(const QUrl& url, QQuickItem* parent, const QVariantMap& properties,
                                 const QVariantMap& contextValues)
{
    QQmlEngine* engine = parent ? qmlEngine(parent) : m_engine;
    if (!engine) {
        qWarning("PageHarness: no engine to make %s in", qPrintable(url.toString()));
        return nullptr;
    }
    QObject* page = createPage(*engine, url, parent, properties, contextValues);
    if (!page)
        return nullptr;
    // The script may destroy() its page; until then the parent item, or the owner the engine
    // keeps, holds it.
    QQmlEngine::setObjectOwnership(page, QQmlEngine::JavaScriptOwnership);
    if (!parent && engine == m_engine && m_scriptPages)
        page->setParent(m_scriptPages);
    return page;
}

QObject* PageHarness::createPage(QQmlEngine& engine, const QUrl& url, QQuickItem* parent,
                                 const QVariantMap& properties, const QVariantMap& contextValues)
{
    auto* context = new QQmlContext(engine.rootContext());
    for (const auto& [name, maker] : std::as_const(m_fakes))
        context->setContextProperty(name, maker(context));
    for (const auto& [name, value] : std::as_const(m_values))
        context->setContextProperty(name, value);
    for (auto value = contextValues.cbegin(); value != contextValues.cend(); ++value)
        context->setContextProperty(value.key(), value.value());

    QQmlComponent component(&engine, url);
    // A document that does not compile is not made at all: making it would only add a
    // warning that the component is not ready.
    QObject* page = component.isError() ? nullptr : component.createWithInitialProperties(properties, context);
    if (!page) {
        for (const QQmlError& error : component.errors())
            qWarning().noquote() << error.toString();
        delete context;
        return nullptr;
    }
    // The context and its fakes go with the page.
    context->setParent(page);
    if (parent) {
        page->setParent(parent);
        if (auto* item = qobject_cast<QQuickItem*>(page))
            item->setParentItem(parent);
    }
    return page;
}

void PageHarness::deletePage(QObject* page)
{
    delete page;
}

QVariant PageHarness::contextValue(QObject* page, const QString& name) const
{
    QQmlContext* context = page ? qmlContext(page) : nullptr;
    // The page's own context is the document's; the fakes are in its parent.
    for (; context; context = context->parentContext()) {
        const QVariant value = context->contextProperty(name);
        if (value.isValid())
            return value;
    }
    return {};
}

void PageHarness::advance(int milliseconds)
{
    if (m_animationClock)
        m_animationClock->advance(milliseconds);
    else
        m_clock.advanceMs(milliseconds);
}

void PageHarness::setTheme(const QString& key)
{
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance()))
        ui::applyApplicationTheme(*application, key.toUtf8());
}

void PageHarness::captureLogs()
{
    // The capture ends before the next begins: captures nest, and this one holds no other.
    m_logs.reset();
    m_logs = std::make_unique<LogCapture>();
}

void PageHarness::stopCapturingLogs()
{
    m_logs.reset();
}

QVariantList PageHarness::loggedLines(const QString& fragment) const
{
    static const QHash<QtMsgType, QString> typeNames {{QtDebugMsg, QStringLiteral("debug")},
                                                      {QtInfoMsg, QStringLiteral("info")},
                                                      {QtWarningMsg, QStringLiteral("warning")},
                                                      {QtCriticalMsg, QStringLiteral("critical")},
                                                      {QtFatalMsg, QStringLiteral("fatal")}};
    QVariantList lines;
    if (!m_logs)
        return lines;
    for (const LogCapture::Entry& entry : m_logs->entries()) {
        if (!entry.message.contains(fragment))
            continue;
        lines.append(QVariantMap {{QStringLiteral("type"), typeNames.value(entry.type)},
                                  {QStringLiteral("category"), entry.category},
                                  {QStringLiteral("message"), entry.message}});
    }
    return lines;
}

QStringList PageHarness::itemsFollowingEveryMove(QQuickItem* root) const
{
    QStringList names;
    std::vector<QQuickItem*> open{root};
    while (!open.empty()) {
        QQuickItem* item = open.back();
        open.pop_back();
        if (!item)
            continue;
        if (item->flags().testFlag(QQuickItem::ItemObservesViewport))
            names.append(item->objectName().isEmpty() ? QString::fromLatin1(item->metaObject()->className())
                                                      : item->objectName());
        const QList<QQuickItem*> children = item->childItems();
        open.insert(open.end(), children.begin(), children.end());
    }
    return names;
}

QStringList PageHarness::fitBreaches(QQuickItem* frame) const
{
    QStringList lines;
    if (frame) {
        for (const FitBreach& breach : itemFitBreaches(*frame))
            lines.append(breach.toString());
    }
    return lines;
}

QRectF PageHarness::shownTextBounds(QQuickItem* item) const
{
    return item ? velorin::test::shownTextBounds(*item) : QRectF();
}

void PageHarness::holdKey(QQuickItem* item, int key, int repeats)
{
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window) {
        qWarning("PageHarness: no window to hold a key down in");
        return;
    }
    const auto send = [window, key](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(window, &event);
    };
    send(QEvent::KeyPress, false);
    for (int i = 0; i < repeats; ++i) {
        send(QEvent::KeyRelease, true);
        send(QEvent::KeyPress, true);
    }
    send(QEvent::KeyRelease, false);
}

void PageHarness::openLink(const QUrl& url)
{
    m_links.append(url.toString());
    emit linkOpened(url);
}

} // namespace velorin::test

#include "moc_pageharness.cpp"
