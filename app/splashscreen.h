#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QQuickView;

namespace velorin::maingui {

// The frameless window that shows the start-up's progress while the program gets ready.
// The document reads "splash": its message and the program's version.
class SplashScreen : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    Q_PROPERTY(QString version READ version CONSTANT)
    Q_PROPERTY(bool is64Bit READ is64Bit CONSTANT)
public:
    static constexpr int width = 960;
    static constexpr int height = 480;
    static constexpr char documentUrl[] = "qrc:/qt/qml/velorinox/dadozarev/SplashScreen.qml";

    // The window is made and centred on the primary screen, not shown.
    explicit SplashScreen(QObject* parent = nullptr);
    ~SplashScreen() override;

    QString message() const { return m_message; }
    QString version() const;
    bool is64Bit() const { return true; }

    void show();
    void close();
    void setTitle(const QString& title);
    QQuickView* window() const { return m_view.get(); }

signals:
    void messageChanged();

public slots:
    void showVersion() {}
    void showMessage(const QString& message);

private:
    QString m_message;
    std::unique_ptr<QQuickView> m_view;
};

} // namespace velorin::maingui
