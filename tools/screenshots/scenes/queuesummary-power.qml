// The summary of a queue ridden with power: six tiles, two catalogue rides, one rated and a
// favourite.
import QtQuick
import "parts"

QueueSummaryScene {
    rideIds: [2, 12]
    ratings: [4, 0]
}
