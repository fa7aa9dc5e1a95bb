// The summary of a queue ridden with power: six tiles, two catalogue rides, one rated and a
// favourite.
import QtQuick
import "parts"

QueueSummaryScene {
    rides: [{rideId: 1012, name: "Passo dello Stelvio", favorite: true, rating: 4},
            {rideId: 1013, name: "Lake Garda shore", favorite: false, rating: 0}]
}
