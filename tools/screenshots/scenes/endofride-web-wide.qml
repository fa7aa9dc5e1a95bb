// The end of a catalogue ride while riding, in the default 1180 px window: the feedback and
// the four buttons on one line, the results in two columns, the riders' leaderboard.
import QtQuick
import "parts"

EndOfRideScene {
}
