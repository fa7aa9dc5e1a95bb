// The summary of a queue of three rides, one of which could not be saved: the subtitle says how
// many were saved and how many not.
import QtQuick
import "parts"

QueueSummaryScene {
    rideIds: [2, 4]
    ratings: [4, 0]
    unsavedSegments: 1
}
