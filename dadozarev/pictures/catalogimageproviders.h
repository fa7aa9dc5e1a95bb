#pragma once

#include <QMutex>
#include <QPixmap>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>

class QQmlEngine;

// The "image://" sources of the shell's pages: route pictures ("rides"), country flags
// ("flags"), coloured map pins ("mappin") and the details panes' one hero picture ("hero").
// The engine may ask them on its image-loading threads.
namespace velorin::dadozarev {

// How long an image-loading thread waits for the GUI thread to answer. The engine waits for
// its image threads when it is destroyed, so an unbounded wait on a GUI thread that is
// itself busy destroying the engine would hang the program.
inline constexpr std::chrono::milliseconds imageThreadWaitBound{2000};

// A provider that hands the pictures of one of the program's picture sources to the
// pages. The source lives on the GUI thread and is reached there.
class PictureSourceQmlProvider : public QQuickImageProvider {
protected:
    explicit PictureSourceQmlProvider(std::chrono::milliseconds waitBound);
    // The source's picture (fetch run on the source's thread), its size reported before it
    // is fitted into the requested box. announceLate tells the pages of a picture found
    // after this thread stopped waiting.
    QPixmap pictureFrom(QObject* source, const std::function<QPixmap()>& fetch,
                        const std::function<void()>& announceLate, QSize* size, const QSize& requestedSize) const;

private:
    std::chrono::milliseconds m_waitBound;
};

// Route pictures: the id is the picture's address, percent-encoded as a whole.
class RideImageQmlProvider : public PictureSourceQmlProvider {
public:
    explicit RideImageQmlProvider(std::chrono::milliseconds waitBound = imageThreadWaitBound);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Country flags: the id is the route's country text.
class FlagQmlProvider : public PictureSourceQmlProvider {
public:
    explicit FlagQmlProvider(std::chrono::milliseconds waitBound = imageThreadWaitBound);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// Teardrop map pins: the id is a colour as six hexadecimal digits without "#", followed by
// "/sel" for the selected pin. Drawn once per colour and state; the engine's own image
// cache shares them among the pins.
class MapPinQmlProvider : public QQuickImageProvider {
public:
    static constexpr QSize defaultSize{44, 68};

    MapPinQmlProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

// The pictures of the details panes, set by the backend that shows one. The backend puts
// the picture's cache key into its "image://hero/<key>" address so that the page loads each
// new picture. The route details pane and the start page share the provider, so each address
// is served its own picture while it is among the last few set; an address of none of them
// gets the last one.
class HeroImageQmlProvider : public QQuickImageProvider {
public:
    static constexpr int keptPictures = 6;

    HeroImageQmlProvider();
    void setPixmap(const QPixmap& pixmap);
    QPixmap requestPixmap(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QMutex m_mutex;
    // The last picture set at the back.
    QList<QPixmap> m_pictures;
};

// Adds the "rides", "flags" and "mappin" providers to the engine, which owns them; a null
// engine is ignored.
void registerImageProviders(QQmlEngine* engine);
// Adds the "hero" provider to the engine, which owns it, and returns it for setting its
// picture; null for a null engine.
HeroImageQmlProvider* registerHeroImageProvider(QQmlEngine* engine);

// The picture fitted into the requested box (aspect kept) when a box of positive width and
// height is asked for and differs from the picture's size; the picture itself otherwise.
QPixmap scaleToRequested(const QPixmap& picture, const QSize& requestedSize);

// Runs fetch on the thread of the object and returns its picture. Called from another
// thread, the call is queued there and waited for at most waitBound; then a null picture
// is returned, and when the late answer comes with a picture, announceLate runs on the
// object's thread in its place, so that the page can ask again.
QPixmap fetchOnProviderThread(QObject* provider, const std::function<QPixmap()>& fetch,
                              std::chrono::milliseconds waitBound = imageThreadWaitBound,
                              const std::function<void()>& announceLate = {});

} // namespace velorin::dadozarev
