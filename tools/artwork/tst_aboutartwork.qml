import QtQuick
import QtTest

// Draws the About pane's pictures, our own placeholders: the product's logo (a rounded tile
// with a V, 1024 x 1024) and the "Compatible with Strava" badge in its two looks (437 x 37:
// dark words with an orange mark for light windows, all white for dark ones), on transparent
// ground, and saves them where the program's resources take them from. Run it by hand when
// the look changes:
//   tests/support/display-launcher /usr/lib/qt6/bin/qmltestrunner -input tools/artwork/tst_aboutartwork.qml
// from the repository's top folder.
TestCase {
    id: test
    name: "AboutArtwork"
    when: windowShown
    visible: true
    width: 1024
    height: 1200

    function roundedRect(ctx, x, y, w, h, r) {
        ctx.beginPath()
        ctx.moveTo(x + r, y)
        ctx.arcTo(x + w, y, x + w, y + h, r)
        ctx.arcTo(x + w, y + h, x, y + h, r)
        ctx.arcTo(x, y + h, x, y, r)
        ctx.arcTo(x, y, x + w, y, r)
        ctx.closePath()
    }

    Canvas {
        id: logo
        width: 1024
        height: 1024
        renderStrategy: Canvas.Immediate
        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            const fill = ctx.createLinearGradient(0, 0, 0, height)
            fill.addColorStop(0, "#2f7de1")
            fill.addColorStop(1, "#1b4f9c")
            test.roundedRect(ctx, 32, 32, 960, 960, 220)
            ctx.fillStyle = fill
            ctx.fill()
            ctx.fillStyle = "white"
            ctx.font = "bold 700px sans-serif"
            ctx.textAlign = "center"
            ctx.textBaseline = "middle"
            ctx.fillText("V", 512, 540)
        }
    }

    component Badge: Canvas {
        property color ink: "#242424"
        property color mark: "#fc4c02"

        width: 437
        height: 37
        renderStrategy: Canvas.Immediate
        onPaint: {
            const ctx = getContext("2d")
            ctx.clearRect(0, 0, width, height)
            test.roundedRect(ctx, 2, 4, 29, 29, 6)
            ctx.fillStyle = mark
            ctx.fill()
            // Two peaks cut out of the tile, so it reads as a mark and not as an empty square.
            ctx.globalCompositeOperation = "destination-out"
            ctx.beginPath()
            ctx.moveTo(7, 28)
            ctx.lineTo(14, 11)
            ctx.lineTo(21, 28)
            ctx.closePath()
            ctx.fill()
            ctx.beginPath()
            ctx.moveTo(17, 28)
            ctx.lineTo(22, 17)
            ctx.lineTo(27, 28)
            ctx.closePath()
            ctx.fill()
            ctx.globalCompositeOperation = "source-over"
            ctx.fillStyle = ink
            ctx.font = "bold 24px sans-serif"
            ctx.textBaseline = "middle"
            ctx.fillText("COMPATIBLE WITH STRAVA", 40, 19)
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

    function test_save() {
        for (const canvas of [logo, colourBadge, whiteBadge])
            tryVerify(() => canvas.available)
        logo.requestPaint()
        colourBadge.requestPaint()
        whiteBadge.requestPaint()
        wait(200)
        verify(logo.save("qt/res/velorin-logo.png"))
        verify(colourBadge.save("qt/res/logos/strava-compatible.png"))
        verify(whiteBadge.save("qt/res/logos/strava-compatible-white.png"))
    }
}
