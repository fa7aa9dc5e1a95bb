#pragma once

#include <QObject>
#include <QUrl>

class QQmlApplicationEngine;
class QQmlComponent;

namespace velorin::maingui {

class FontWarmup;

// The main window's engine, made as the start-up begins, with the shell's document and the
// documents it uses read and compiled by the engine's type loader while the start-up sequence
// runs and holds, so that the main window, made once the start-up reports ready, has only to
// create the shell; then the font engines its pages draw with are loaded. Nothing of the shell
// is created here.
class ShellPreload : public QObject {
    Q_OBJECT

public:
    explicit ShellPreload(const QUrl& document, QObject* parent = nullptr);
    ~ShellPreload() override;

    // The engine, for the main window to own; null once taken.
    QQmlApplicationEngine* takeEngine();

private:
    QQmlApplicationEngine* m_engine = nullptr;
    QQmlComponent* m_component = nullptr;
    FontWarmup* m_fonts = nullptr;
};

} // namespace velorin::maingui
