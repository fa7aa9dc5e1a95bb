// The summary of a long queue: eight rides to rate, six in view, the list scrolled to the end.
import QtQuick
import "parts"

QueueSummaryScene {
    rideIds: [2, 4, 15, 11, 14, 6, 3, 9]
    ratings: [5, 3, 0, 1, 0, 0, 4, 0]

    scrolledToEnd: true
}
