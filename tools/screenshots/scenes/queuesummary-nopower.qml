// The summary of a queue ridden without power: Time alone under Rides, one ride to rate.
import QtQuick
import "parts"

QueueSummaryScene {
    power: false
    rideIds: [12]
    ratings: [2]
}
