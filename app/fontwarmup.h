#pragma once

#include <QFont>
#include <QList>
#include <QObject>

namespace velorin::maingui {

// Loads the font engines the shell's pages draw their texts with (the application's family and
// the pages' own, in the sizes around the application's size and the weights they use), so
// that the main window, made once the start-up reports ready, finds them made: a font's first
// use asks the platform's font matching for it and reads its face, a cost each of the shell's
// first texts would otherwise pay before the frame that shows the rider the catalogue. Font
// engines are cached per thread, so this runs on the GUI thread, one family and size a turn of
// the event loop, to leave the splash's animation and the start-up's replies their turns. The
// fonts are held for as long as this lives: an engine no font holds goes once the cache
// grows past a few hundred, which loading them all would do.
class FontWarmup : public QObject {
    Q_OBJECT

public:
    explicit FontWarmup(QObject* parent = nullptr);

    // The fonts it loads, in the order it loads them.
    static QList<QFont> fonts();

    // Loads them, beginning on the next turn of the event loop; once.
    void start();
    // Loads no more; what is loaded stays held.
    void stop();

signals:
    void fontsLoaded();

private:
    void loadNext();

    QList<QFont> m_fonts;
    qsizetype m_next = 0;
    bool m_started = false;
    bool m_stopped = false;
};

} // namespace velorin::maingui
