// A narrow desktop window: the recorded table in its short form, rank, rider and finish time
// with a detail line under each rider.
import QtQuick
import "parts"

RideStartScene {
    width: 900
    height: 860
}
