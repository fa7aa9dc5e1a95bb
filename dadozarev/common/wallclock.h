#pragma once

#include <QDateTime>
#include <QObject>

namespace velorin::dadozarev {

// Wall time for the pages, as the UI module's singleton "WallClock": the time of day a page
// shows comes from the program's clock, so a test's manual clock moves it, never the
// platform's.
class WallClock : public QObject {
    Q_OBJECT
public:
    explicit WallClock(QObject* parent = nullptr);

    // The local date and time now.
    Q_INVOKABLE QDateTime now() const;
};

} // namespace velorin::dadozarev
