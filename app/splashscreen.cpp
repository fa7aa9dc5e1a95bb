/*
 * Prepares a hidden QQuickView in the constructor, so that show() has only to reveal it. New
 * messages reach the loaded document through the change signal of the "splash" object.
 */
#include "app/splashscreen.h"

#include "core/buildversion.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickView>
#include <QScreen>

namespace velorin::maingui {

SplashScreen::SplashScreen(QObject* parent)
    : QObject(parent)
    , m_view(std::make_unique<QQuickView>())
{
    m_view->setResizeMode(QQuickView::SizeRootObjectToView);
    m_view->setFlags(Qt::FramelessWindowHint);
    m_view->resize(width, height);
    // Set before the source: the document's bindings look up "splash" as soon as it loads.
    m_view->rootContext()->setContextProperty(QStringLiteral("splash"), this);
    // A document that does not load leaves the window empty; the start goes on.
    m_view->setSource(QUrl(QString::fromLatin1(documentUrl)));
    // On a 1920x1080 screen at the origin the centre is (959, 539), which puts the window's corner
    // at (479, 299).
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_view->setPosition(screen->geometry().center() - QPoint(width / 2, height / 2));
}

SplashScreen::~SplashScreen() = default;

QString SplashScreen::version() const
{
    const BuildVersion& current = BuildVersion::current();
    return QStringLiteral("%1.%2.%3.%4").arg(current.major()).arg(current.minor()).arg(current.patch()).arg(current.build());
}

void SplashScreen::show()
{
    m_view->show();
}

void SplashScreen::close()
{
    m_view->close();
}

void SplashScreen::setTitle(const QString& title)
{
    m_view->setTitle(title);
}

void SplashScreen::showMessage(const QString& message)
{
    // A repeated message emits nothing, so the document's bindings are not evaluated again.
    if (message == m_message)
        return;
    m_message = message;
    emit messageChanged();
}

} // namespace velorin::maingui

#include "moc_splashscreen.cpp"
