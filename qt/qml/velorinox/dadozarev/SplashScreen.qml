// The first window the rider sees, from the start of the start-up until the main window
// stands: a mountain road on the right, a navy panel fading into it on the left with the
// wordmark, the major version and a tagline, the start-up's step over a sliding shimmer (the
// start-up reports steps, not a percentage), the copyright and the full version. It reads
// "splash" (its host) and handles no input.
import QtQuick
import velorinox 1.0

Item {
    id: root

    readonly property color navy: "#0c1422"
    readonly property color accent: "#4c8dff"
    readonly property string fullVersion: typeof splash !== "undefined" && splash ? String(splash.version) : ""
    // The first two fields: "8.0.1.300" shows 8.0; a version without a dot shows whole.
    readonly property string majorVersion: fullVersion.split(".").slice(0, 2).join(".")

    width: 960
    height: 480

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: root.navy
    }

    // Drawn at 480/508 of its own size, never enlarged.
    Image {
        objectName: "photograph"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Math.round(root.height * 760 / 508)
        source: "qrc:/res/splash-screen.jpg"
        fillMode: Image.PreserveAspectCrop
        asynchronous: false
        smooth: true
    }

    // Solid navy up to a quarter of the width, then clear from two thirds on.
    Rectangle {
        objectName: "panel"
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: root.navy }
            GradientStop { position: 0.27; color: root.navy }
            GradientStop { position: 0.37; color: Qt.rgba(0.047, 0.078, 0.133, 0.88) }
            GradientStop { position: 0.50; color: Qt.rgba(0.047, 0.078, 0.133, 0.45) }
            GradientStop { position: 0.64; color: Qt.rgba(0.047, 0.078, 0.133, 0.0) }
        }
    }

    // Drawn at under a third of its size, so it is mipmapped.
    Image {
        id: wordmark
        objectName: "wordmark"
        x: 48
        y: 140
        width: 250
        height: Math.round(250 * 212 / 800)
        source: "qrc:/res/velorin-full-logo-white.png"
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        smooth: true
        mipmap: true
    }

    Text {
        objectName: "majorVersion"
        x: 51
        y: wordmark.y + wordmark.height + 8
        text: root.majorVersion
        textFormat: Text.PlainText
        color: root.accent
        font.family: "Inter"
        font.pixelSize: 18
        font.letterSpacing: 2
    }

    Text {
        objectName: "tagline"
        x: 51
        y: wordmark.y + wordmark.height + 44
        //: The splash screen's one-line tagline.
        text: qsTr("Real roads, for your smart trainer.")
        color: Qt.rgba(0.85, 0.886, 0.941, 0.70)
        font.family: "Inter"
        font.pixelSize: 13
    }

    // Its bottom edge stays put: a taller text grows upwards.
    Text {
        id: status
        objectName: "status"
        x: 50
        y: root.height - 84 - height
        width: 300
        text: typeof splash !== "undefined" && splash ? String(splash.message) : ""
        color: Qt.rgba(1, 1, 1, 0.85)
        font.family: "Inter"
        font.pixelSize: 11
        font.weight: Font.Medium
        font.letterSpacing: 1.8
        font.capitalization: Font.AllUppercase
        elide: Text.ElideRight
        // The start-up's own texts, shown as written.
        textFormat: Text.PlainText
    }

    Rectangle {
        id: track
        objectName: "track"
        x: 50
        y: root.height - 76
        width: 220
        height: 2
        radius: 1
        color: Qt.rgba(1, 1, 1, 0.12)
        clip: true

        Rectangle {
            id: shimmer
            objectName: "shimmer"
            width: 70
            height: track.height
            radius: 1
            color: root.accent

            // From just left of the track to just past its end, for as long as the page lives.
            NumberAnimation on x {
                from: -70
                to: track.width
                duration: 1600
                easing.type: Easing.InOutSine
                loops: Animation.Infinite
                running: true
            }
        }
    }

    Text {
        objectName: "footer"
        x: 50
        y: root.height - 28 - height
        width: 380
        // The year of the program's clock when the splash is made; it is not refreshed.
        text: qsTr("© %1 Velorin Motion Labs. All rights reserved.").arg(WallClock.now().getFullYear()) + "\n"
              + qsTr("Version %1").arg(root.fullVersion)
        color: Qt.rgba(0.85, 0.886, 0.941, 0.42)
        font.family: "Inter"
        font.pixelSize: 10
        font.letterSpacing: 0.3
        font.capitalization: Font.AllUppercase
        lineHeightMode: Text.ProportionalHeight
        lineHeight: 1.35
        textFormat: Text.PlainText
    }

    Image {
        objectName: "badge"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: 26
        anchors.bottomMargin: 22
        width: 56
        height: 50
        source: "qrc:/res/symbols/4kuhd.png"
        fillMode: Image.PreserveAspectFit
        asynchronous: false
        smooth: true
    }
}
