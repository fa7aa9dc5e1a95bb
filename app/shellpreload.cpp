#include "app/shellpreload.h"

#include <QQmlApplicationEngine>
#include <QQmlComponent>

#include <utility>

namespace velorin::maingui {

ShellPreload::ShellPreload(const QUrl& document, QObject* parent)
    : QObject(parent)
    , m_engine(new QQmlApplicationEngine(this))
    , m_component(new QQmlComponent(m_engine, document, QQmlComponent::Asynchronous, m_engine))
{
}

ShellPreload::~ShellPreload() = default;

QQmlApplicationEngine* ShellPreload::takeEngine()
{
    // The engine's type loader keeps what was compiled; the component was only its reason to.
    delete m_component;
    m_component = nullptr;
    if (m_engine)
        m_engine->setParent(nullptr);
    return std::exchange(m_engine, nullptr);
}

} // namespace velorin::maingui

#include "moc_shellpreload.cpp"
