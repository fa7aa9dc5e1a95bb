#pragma once

#include "core/clock.h"
#include "dadozarev/ridescreen/rideguicontrol.h"
#include "dadozarev/ridescreen/ridewrapper.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItemGrabResult;

namespace velorin::dadozarev {

// Writes a grab of the ride screen as a JPEG into the rider's screenshot folder and tells
// the rider how it went in the ride screen's top banner. The file is written by a job on
// the shared thread pool, so the ride screen never waits for the disk, and the program's
// exit waits for a save in flight instead of cutting the file.
class ScreenshotSaver : public QObject {
    Q_OBJECT
    Q_PROPERTY(velorin::dadozarev::RideGuiControl* rideGuiControl READ rideGuiControl WRITE setRideGuiControl
                   NOTIFY rideGuiControlChanged)

public:
    explicit ScreenshotSaver(QObject* parent = nullptr, const util::time::Clock& clock = util::time::currentClock());

    RideGuiControl* rideGuiControl() const { return m_rideGuiControl; }

    // "<route name>_<local time>.jpg" in the screenshot folder, which is made when it is
    // missing. The route's name becomes one safe file-name part, so the file always lands
    // directly in the folder. A save takes the next free "-2", "-3", ... before ".jpg" when
    // that name is on disk or being written already.
    static QString screenshotPath(const RealLifeVideo& rlv, const util::time::Clock& clock);
    // The route's name with every character a file name cannot hold on any desktop (path
    // separators, <>:"|?* and control characters) turned into "_", cut in whole letters to
    // at most 120 bytes of file name.
    static QString fileNamePart(const QString& name);

signals:
    void rideGuiControlChanged(velorin::dadozarev::RideGuiControl* rideGuiControl);

public slots:
    // Returns at once; the banner follows when the file is written or has failed. A ride
    // that ends meanwhile takes its banner with it.
    void saveScreenshot(QQuickItemGrabResult* result, velorin::dadozarev::RideWrapper* rideWrapper);
    void setRideGuiControl(velorin::dadozarev::RideGuiControl* rideGuiControl);

private:
    const util::time::Clock& m_clock;
    QPointer<RideGuiControl> m_rideGuiControl;
};

} // namespace velorin::dadozarev
