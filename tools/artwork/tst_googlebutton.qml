import QtQuick
import QtQuick.Shapes
import QtTest

// Draws the sign-in dialog's Google button (our own drawing of a dark "Sign in with Google"
// button: a white tile with a four-colour G, the words in white on blue) at 382 x 92 and saves
// it where the program's resources take it from. Run it by hand when the look changes, on a
// display (the offscreen platform draws no shapes):
//   tests/support/display-launcher /usr/lib/qt6/bin/qmltestrunner -input tools/artwork/tst_googlebutton.qml
// from the repository's top folder.
TestCase {
    id: test
    name: "GoogleButtonArtwork"
    when: windowShown
    visible: true
    width: 382
    height: 92

    Rectangle {
        id: art
        width: 382
        height: 92
        color: "transparent"

        Rectangle {
            id: face
            anchors.fill: parent
            anchors.margins: 4
            radius: 6
            color: "#4285F4"

            Rectangle {
                id: tile
                x: 3
                y: 3
                width: parent.height - 6
                height: parent.height - 6
                radius: 4
                color: "white"

                // The G: three quarters of a ring in four colours and its bar.
                Shape {
                    id: g
                    anchors.centerIn: parent
                    width: 40
                    height: 40
                    readonly property real r: 15
                    readonly property real w: 8
                    component Arc: ShapePath {
                        id: arcPath
                        property real from: 0
                        property real sweep: 90
                        fillColor: "transparent"
                        strokeWidth: g.w
                        capStyle: ShapePath.FlatCap
                        startX: 20 + g.r * Math.cos(from * Math.PI / 180)
                        startY: 20 + g.r * Math.sin(from * Math.PI / 180)
                        PathAngleArc {
                            centerX: 20
                            centerY: 20
                            radiusX: g.r
                            radiusY: g.r
                            startAngle: arcPath.from
                            sweepAngle: arcPath.sweep
                        }
                    }
                    Arc { strokeColor: "#EA4335"; from: 205; sweep: 110 }
                    Arc { strokeColor: "#FBBC05"; from: 150; sweep: 56 }
                    Arc { strokeColor: "#34A853"; from: 45; sweep: 106 }
                    Arc { strokeColor: "#4285F4"; from: 0; sweep: 46 }
                    ShapePath {
                        strokeWidth: 0
                        strokeColor: "transparent"
                        fillColor: "#4285F4"
                        startX: 20
                        startY: 16
                        PathLine { x: 20 + g.r + g.w / 2; y: 16 }
                        PathLine { x: 20 + g.r + g.w / 2; y: 24 }
                        PathLine { x: 20; y: 24 }
                        PathLine { x: 20; y: 16 }
                    }
                }
            }

            Text {
                anchors.left: tile.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                text: "Sign in with Google"
                color: "white"
                font.family: "Inter"
                font.weight: Font.DemiBold
                font.pixelSize: 28
            }
        }
    }

    function test_save() {
        waitForRendering(art)
        const image = grabImage(art)
        image.save("qt/res/btn_google_signin_dark_normal_web@2x.png")
    }
}
