// The terms at start-up on a machine without a browser, after a link of them was clicked: the
// notice with the address to open by hand and its copy button, over the terms.
import QtQuick
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    width: 600
    height: 700

    TermsAndConditionsDialog {
        anchors.fill: parent
    }

    Component.onCompleted: {
        tac.agreed = true
        PageHarness.setBrowserStarts(false)
        LinkOpener.open("https://www.example.org/legal/privacy-policy?section=data-we-keep&lang=en")
    }
    // The next scenes show no notice and open their links.
    Component.onDestruction: {
        LinkOpener.dismissUnopened()
        PageHarness.setBrowserStarts(true)
    }
}
