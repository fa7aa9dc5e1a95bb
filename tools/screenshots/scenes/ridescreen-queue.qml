// The ride screen between two segments of a ride queue: the badge and the segment-end card.
import QtQuick
import "parts"

RideScreenScene {
    queueText: "Segment 2 of 3"
    setUp: (scene, control) => control.showQueueBoundary("Segment 2 done: Col du Galibier", "21.4 km  \u00b7  1:12:05",
                                                         "Next: Alpe d'Huez", 4, true)
}
