#include "app/shellpreload.h"

#include "app/fontwarmup.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include <utility>

namespace velorin::maingui {

ShellPreload::ShellPreload(const QUrl& document, QObject* parent)
    : QObject(parent)
    , m_engine(new QQmlApplicationEngine(this))
    , m_component(new QQmlComponent(m_engine, document, QQmlComponent::Asynchronous, m_engine))
    , m_fonts(new FontWarmup(this))
{
    // Once the documents are compiled, which takes the type loader's thread most of the
    // start-up and its hold, the fonts take the GUI thread's idle turns.
    // The warm-up, not this, is the context: the engine, going with this preload's children,
    // reports its component's end after this preload's own destructor has run.
    connect(m_component, &QQmlComponent::statusChanged, m_fonts, [fonts = m_fonts](QQmlComponent::Status status) {
        if (status != QQmlComponent::Loading)
            fonts->start();
    });
    if (!m_component->isLoading())
        m_fonts->start();
}

ShellPreload::~ShellPreload() = default;

QQmlApplicationEngine* ShellPreload::takeEngine()
{
    // The engine's type loader keeps what was compiled; the component was only its reason to.
    delete m_component;
    m_component = nullptr;
    // The shell loads what it draws with itself now; more would take its first frame's turns.
    // What is loaded stays held for it.
    m_fonts->stop();
    if (m_engine)
        m_engine->setParent(nullptr);
    return std::exchange(m_engine, nullptr);
}

} // namespace velorin::maingui

#include "moc_shellpreload.cpp"
