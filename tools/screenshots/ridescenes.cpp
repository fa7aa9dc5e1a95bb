#include "tools/screenshots/ridescenes.h"

#include "dadozarev/rideguicontrol.h"
#include "tests/support/madeworkouts.h"

QObject* RideScenes::guiControl(const QVariantMap& displaySettings)
{
    velorin::test::storeDisplaySettings(displaySettings);
    return new velorin::dadozarev::RideGuiControl(this);
}

QObject* RideScenes::workoutPlayer(const QVariantList& intervals, int ftp, int atSecond)
{
    auto* player = velorin::test::workoutPlayerOf(intervals, ftp, this, QStringLiteral("Sweet spot"));
    velorin::test::rideWorkoutTo(*player, atSecond);
    return player;
}

#include "moc_ridescenes.cpp"
