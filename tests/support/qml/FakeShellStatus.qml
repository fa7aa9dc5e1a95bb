// The shell status backend as the home page reads it: riders online and the failed-uploads
// notice. A retry disables the button at once, as the real one does, until the test ends the
// upload run with uploadRunEnded.
import QtQuick

QtObject {
    property int ridersOnline: 0
    property int ridersRiding: 0
    property bool retryUploadsVisible: false
    property bool retryUploadsEnabled: true
    property int retries: 0

    function retryFailedUploads() {
        ++retries
        retryUploadsEnabled = false
    }
    function uploadRunEnded(stillWaiting) {
        retryUploadsEnabled = true
        retryUploadsVisible = stillWaiting
    }
}
