import QtQuick
import QtTest

// Draws the Integrations pane's two connect buttons, our own placeholders at the sizes the
// pane draws at half: "Connect with Strava" (474 x 96, white words on orange) and "Connect
// with TrainingPeaks" (386 x 95, white words on blue), and saves them where the program's
// resources take them from. Run it by hand when the look changes:
//   tests/support/display-launcher /usr/lib/qt6/bin/qmltestrunner -input tools/artwork/tst_partnerartwork.qml
// from the repository's top folder.
TestCase {
    id: test
    name: "PartnerArtwork"
    when: windowShown
    visible: true
    width: 480
    height: 200

    component ConnectButton: Canvas {
        property color fill
        property string words
        property int textSize: 30

        renderStrategy: Canvas.Immediate
        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            const r = 10
            ctx.beginPath()
            ctx.moveTo(r, 0)
            ctx.arcTo(width, 0, width, height, r)
            ctx.arcTo(width, height, 0, height, r)
            ctx.arcTo(0, height, 0, 0, r)
            ctx.arcTo(0, 0, width, 0, r)
            ctx.closePath()
            ctx.fillStyle = fill
            ctx.fill()
            ctx.fillStyle = "white"
            ctx.font = "bold " + textSize + "px sans-serif"
            ctx.textAlign = "center"
            ctx.textBaseline = "middle"
            ctx.fillText(words, width / 2, height / 2)
        }
    }

    ConnectButton {
        id: strava
        width: 474
        height: 96
        fill: "#fc4c02"
        words: "CONNECT WITH STRAVA"
    }
    ConnectButton {
        id: trainingPeaks
        y: 100
        width: 386
        height: 95
        fill: "#1e63b4"
        words: "Connect with TrainingPeaks"
        textSize: 22
    }

    function test_save() {
        for (const canvas of [strava, trainingPeaks])
            tryVerify(() => canvas.available)
        strava.requestPaint()
        trainingPeaks.requestPaint()
        wait(200)
        verify(strava.save("qt/res/logos/strava-connect.png"))
        verify(trainingPeaks.save("qt/res/logos/trainingpeaks-connect.png"))
    }
}
