// Road-picking for a waiting workout from Training: Rides with the pick banner, Training lit;
// the workout's title holds characters that are shown as typed.
import QtQuick
import "parts"

ShellScene {
    readonly property QtObject training: QtObject {
        readonly property string pendingTitle: outside.text("Sweet spot 3×12 <FTP> & cadence drills")
        function setActive(active) {
        }
        function setHomeActive(active) {
        }
        // What the training page and its plan view read on any backend.
        function isoDate(offsetDays) {
            return ""
        }
        function dateLabel(offsetDays) {
            return ""
        }
        function dayNames() {
            return ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
        }
    }

    shellProperties: ({ normalPage: 0, trainingPick: true, trainingPickOrigin: 5 })
    contextValues: ({ trainingBackend: training })
}
