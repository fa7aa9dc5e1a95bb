// The shell status backend as the home page and the shell read it: riders online, the
// failed-uploads notice and the shell's notice of what has just happened. A retry disables the
// button at once, as the real one does, until the test ends the upload run with uploadRunEnded.
import QtQuick

QtObject {
    property int ridersOnline: 0
    property int ridersRiding: 0
    property bool retryUploadsVisible: false
    property bool retryUploadsEnabled: true
    property int retries: 0
    property string notice: ""

    function retryFailedUploads() {
        ++retries
        retryUploadsEnabled = false
    }
    function dismissNotice() {
        notice = ""
    }
    function uploadRunEnded(stillWaiting) {
        retryUploadsEnabled = true
        retryUploadsVisible = stillWaiting
    }
}
