// A new personal best on a catalogue ride: the good news above the big numbers, the rider's
// row first on the leaderboard, a favourite route.
import QtQuick
import "parts"

EndOfRideScene {
    personalBest: true
}
