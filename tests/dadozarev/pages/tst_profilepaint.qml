import QtQuick
import QtTest
import velorinox.test 1.0

PageTestCase {
    id: test
    name: "ProfilePaint"

    QtObject {
        id: owner
    }

    function paintFor(themeId, overVideo) {
        const hudTheme = themeId === "" ? null : RideScene.theme(owner, themeId)
        return PageHarness.createPage(PageHarness.document("ProfilePaint.qml"), null,
                                      { "hudTheme": hudTheme, "overVideo": overVideo })
    }

    function compareColor(actual, expected, what) {
        verify(Qt.colorEqual(actual, expected), what + ": " + actual + " is not " + expected)
    }

    // Every result per theme and placement; without a theme, the classic opaque look.
    function test_results_data() {
        const docked = {
            "modern": { ground: "#4E6E8A", border: "transparent", borderWidth: 8, inset: 8, label: "#F2F2F2",
                        family: "Roboto", style: "Medium", grid: "#F2F2F2", minor: "#353839", dark: false },
            "classic": { ground: "skyblue", border: "#353839", borderWidth: 2, inset: 2, label: "#353839",
                         family: "Roboto", style: "Medium", grid: "transparent", minor: "dimgray", dark: true },
            "daylight": { ground: "#D5DEE6", border: "transparent", borderWidth: 8, inset: 8, label: "#353839",
                          family: "Roboto Mono", style: "Bold", grid: "#6B7680", minor: "#A9B4BE", dark: true }
        }
        docked[""] = docked["classic"]
        const rows = []
        for (const id of ["modern", "classic", "daylight", ""]) {
            const d = docked[id]
            const name = id === "" ? "no theme" : id
            rows.push({ tag: name + ", docked", theme: id, overVideo: false, ground: d.ground, opacity: 1,
                        border: d.border, borderWidth: d.borderWidth, inset: d.inset, label: d.label,
                        family: d.family, style: d.style, outlined: false, grid: d.grid, minor: d.minor,
                        dark: d.dark })
            rows.push({ tag: name + ", over the video", theme: id, overVideo: true, ground: "transparent",
                        opacity: 0.65, border: "transparent", borderWidth: 8, inset: 8, label: "#F2F2F2",
                        family: d.family, style: d.style, outlined: true, grid: "#F2F2F2", minor: d.minor,
                        dark: false })
        }
        return rows
    }
    function test_results(data) {
        const paint = paintFor(data.theme, data.overVideo)
        verify(paint)
        compareColor(paint.groundColor, data.ground, "ground")
        compare(paint.groundOpacity, data.opacity)
        compareColor(paint.borderColor, data.border, "border")
        compare(paint.borderWidth, data.borderWidth)
        compare(paint.inset, data.inset)
        compareColor(paint.labelColor, data.label, "label")
        compare(paint.labelFontFamily, data.family)
        compare(paint.labelFontStyleName, data.style)
        compare(paint.labelFontScale, 1.0)
        compare(paint.labelOutlined, data.outlined)
        compareColor(paint.gridlineColor, data.grid, "gridline")
        compareColor(paint.minorGridlineColor, data.minor, "minor gridline")
        // The desktop's widths in every theme and placement.
        compare(paint.gridlineWidth, 2)
        compare(paint.minorGridlineWidth, 1)
        compare(paint.markerOutlineDark, data.dark)
        compareColor(paint.riderMarkerColor, "black", "rider marker")
        paint.destroy()
    }

    // The rider flips the placement during the ride: every result follows at once.
    function test_placementFollowsLive() {
        const paint = paintFor("classic", true)
        compare(paint.groundOpacity, 0.65)
        compare(paint.labelOutlined, true)
        paint.overVideo = false
        compare(paint.groundOpacity, 1)
        compare(paint.labelOutlined, false)
        compareColor(paint.groundColor, "skyblue", "ground")
        compare(paint.markerOutlineDark, true)
        paint.overVideo = true
        compareColor(paint.groundColor, "transparent", "ground")
        compare(paint.markerOutlineDark, false)
        paint.destroy()
    }
}
