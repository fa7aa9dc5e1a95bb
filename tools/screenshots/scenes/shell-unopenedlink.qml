// Home at the size of a laptop's screen after Give Feedback on a machine without a browser: the
// notice at the bottom of the window with the feedback page's address and its copy button.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "parts"

ShellScene {
    shellHeight: 720
    shellProperties: ({ normalPage: 3 })
    onShell: shell => {
        PageHarness.setBrowserStarts(false)
        LinkOpener.open("https://www.example.org/feedback?from=app&version=1.0")
    }

    // The next scenes show no notice and open their links.
    Component.onDestruction: {
        LinkOpener.dismissUnopened()
        PageHarness.setBrowserStarts(true)
    }
}
