// The update notice in a window of its own (over a modal window or a ride) on a machine
// without a browser, after its website link was clicked: the notice with the address to open
// by hand below the box's button, the window grown to hold it.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"

MessageBoxScene {
    inShell: false
    iconType: 1
    title: "Update available"
    text: "<p>Velorinox 4.2.0 is available. You are running version 4.1.3.</p>"
          + "<p>You can download the new version from the <a href=\"https://www.example.org/download?platform=linux\">"
          + "Velorinox website</a>.</p>"
    informativeText: ""
    richText: true
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]

    Component.onCompleted: {
        PageHarness.setBrowserStarts(false)
        LinkOpener.open("https://www.example.org/download?platform=linux")
    }
    // The next scenes show no notice and open their links.
    Component.onDestruction: {
        LinkOpener.dismissUnopened()
        PageHarness.setBrowserStarts(true)
    }
}
