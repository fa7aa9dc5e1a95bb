// The summary of a queue ridden without power: Time alone under Rides, one ride to rate.
import QtQuick
import "parts"

QueueSummaryScene {
    power: false
    rides: [{rideId: 1013, name: "Lake Garda shore", favorite: false, rating: 2}]
}
