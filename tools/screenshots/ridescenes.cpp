/*
 * Stores the display settings a scene asks for, then constructs a ride-view controller, in that
 * order.
 */
#include "tools/screenshots/ridescenes.h"

#include "dadozarev/ridescreen/rideguicontrol.h"
#include "tests/support/madeworkouts.h"

QObject* RideScenes::guiControl(const QVariantMap& displaySettings)
{
    velorin::test::storeDisplaySettings(displaySettings);
    return new velorin::dadozarev::RideGuiControl(this);
}

#include "moc_ridescenes.cpp"
