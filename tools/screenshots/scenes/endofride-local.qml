// A local route's end after the finish: no rating or favourite, no Cancel or Cool down, the
// key hint without Esc, the course-only note and the rider's own rides as the leaderboard.
import QtQuick
import "parts"

EndOfRideScene {
    web: false
    stage: 2
}
