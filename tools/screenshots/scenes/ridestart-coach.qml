// The Coach tab: the pacer on at 230 W with the rider's watts per kilogram and its ride time.
import QtQuick
import "parts"

RideStartScene {
    coachTab: true
    values: ({ usePacer: true, pacerPower: 230, pacerEstimatedRideTimeText: "~1:58" })
}
