// The splash screen during the start-up, at its fixed 960 x 480: the road, the wordmark with
// the major version, the step the start-up is at over the shimmer, the footer and the badge.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    readonly property QtObject host: QtObject {
        readonly property string message: "Loading ride catalog\u2026"
        readonly property string version: "8.0.1.300"
        readonly property bool is64Bit: true
    }

    width: 960
    height: 480

    Component.onCompleted: PageHarness.createPage(PageHarness.document("SplashScreen.qml"), scene, {}, { splash: host })
}
