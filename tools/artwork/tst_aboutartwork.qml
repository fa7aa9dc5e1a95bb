import QtQuick
import QtTest

// Draws the About pane's pictures, our own placeholders: the product's logo (a rounded tile
// with a V, 1024 x 1024) and the "Compatible with Strava" badge in its two looks (437 x 37:
// dark words with an orange mark for light windows, all white for dark ones), and saves them
// where the program's resources take them from. Run it by hand when the look changes:
//   tests/support/display-launcher /usr/lib/qt6/bin/qmltestrunner -input tools/artwork/tst_aboutartwork.qml
// from the repository's top folder.
TestCase {
    id: test
    name: "AboutArtwork"
    when: windowShown
    visible: true
    width: 1024
    height: 1200

    Rectangle {
        id: logo
        width: 1024
        height: 1024
        color: "transparent"

        Rectangle {
            anchors.fill: parent
            anchors.margins: 32
            radius: 220
            gradient: Gradient {
                GradientStop { position: 0.0; color: "#2f7de1" }
                GradientStop { position: 1.0; color: "#1b4f9c" }
            }
        }
        Text {
            anchors.centerIn: parent
            text: "V"
            color: "white"
            font.pixelSize: 700
            font.bold: true
        }
    }

    component Badge: Rectangle {
        property color ink: "#242424"
        property color mark: "#fc4c02"

        width: 437
        height: 37
        color: "transparent"

        Rectangle {
            x: 2
            y: 4
            width: 29
            height: 29
            radius: 6
            color: parent.mark
        }
        Text {
            x: 40
            anchors.verticalCenter: parent.verticalCenter
            text: "COMPATIBLE WITH STRAVA"
            color: parent.ink
            font.pixelSize: 24
            font.bold: true
            font.letterSpacing: 1
        }
    }

    Badge {
        id: colourBadge
        y: 1030
    }
    Badge {
        id: whiteBadge
        y: 1080
        ink: "white"
        mark: "white"
    }

    // Around the drawings the pictures stay transparent.
    function test_save() {
        test.Window.window.color = "transparent"
        waitForRendering(logo)
        grabImage(logo).save("qt/res/velorin-logo.png")
        grabImage(colourBadge).save("qt/res/logos/strava-compatible.png")
        grabImage(whiteBadge).save("qt/res/logos/strava-compatible-white.png")
    }
}
