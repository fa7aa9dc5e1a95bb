import QtQuick
import QtTest
import velorinox 1.0
import velorinox.test 1.0
import "qrc:/qt/qml/velorinox/dadozarev/DialRounding.js" as DialRounding

// The dial paint, the dial base, the generic metric cell, the measure cell and the pedal
// balance cell, made from the UI module's documents with the rider's themes as the ride-view
// controller builds them (dialRig writes the display settings it reads).
PageTestCase {
    id: test
    name: "DialCells"
    visible: true
    width: 800
    height: 300

    Item {
        id: holder
        width: 800
        height: 300
    }

    property var made: []
    property var dialRig: null

    Component {
        id: controlMaker
        RideGuiControl {}
    }
    Component {
        id: backendMaker
        DialBackend {}
    }
    Component {
        id: measureMaker
        Measure {}
    }
    Component {
        id: metricsMaker
        TextMetrics {}
    }

    function make(document, properties) {
        const page = PageHarness.createPage(PageHarness.document(document), holder, properties || {})
        verify(page, document)
        made.push(page)
        return page
    }
    function keep(object) {
        made.push(object)
        return object
    }
    // The theme a ride of the rider's setting gets; null for no theme.
    function theme(id) {
        if (id === "")
            return null
        dialRig.setDisplaySettings({ "rideHudTheme": id })
        return keep(controlMaker.createObject(test)).hudTheme
    }
    function child(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function measured(text, family, size, bold) {
        const metrics = keep(metricsMaker.createObject(test, { "text": text, "font.family": family,
                                                               "font.pixelSize": size, "font.bold": bold }))
        return metrics.advanceWidth
    }

    function initPage() {
        dialRig = PageHarness.contextValue(make("VlNxConstants.qml"), "dialRig")
        verify(dialRig)
    }
    function cleanupPage() {
        PageHarness.speak("")
        for (const object of made.reverse())
            object.destroy()
        made = []
        dialRig.setDisplaySettings({})
    }

    function test_rounding_data() {
        return [
            { tag: "2.5", value: 2.5, up: 3, away: 3, cut: 2 },
            { tag: "-2.5", value: -2.5, up: -2, away: -3, cut: -2 },
            { tag: "-0.5", value: -0.5, up: 0, away: -1, cut: 0 },
            { tag: "0.49", value: 0.49, up: 0, away: 0, cut: 0 },
            { tag: "17.28 (24 x 0.72)", value: 24 * 0.72, up: 17, away: 17, cut: 17 },
            { tag: "44.499", value: 72 / 1.618, up: 44, away: 44, cut: 44 },
            { tag: "-1.5", value: -1.5, up: -1, away: -2, cut: -1 },
            { tag: "NaN", value: NaN, up: 0, away: 0, cut: 0 },
            { tag: "infinite", value: Infinity, up: 0, away: 0, cut: 0 }
        ]
    }
    function test_rounding(data) {
        compare(DialRounding.halfUp(data.value), data.up)
        compare(DialRounding.halfAwayFromZero(data.value), data.away)
        compare(DialRounding.truncated(data.value), data.cut)
    }

    function test_paintPerTheme_data() {
        return [
            { tag: "none", theme: "", font: "#f5f5f5", style: "#353839", display: "Digital-7 Mono",
              label: "Digital-7 Mono", docked: Text.Outline, inset: 15, ratio: 0.5, scale: 1 },
            { tag: "modern", theme: "modern", font: "#f5f5f5", style: "#353839", display: "Digital-7 Mono",
              label: "Digital-7 Mono", docked: Text.Outline, inset: 15, ratio: 0.5, scale: 1 },
            { tag: "unknown id is modern", theme: "neon", font: "#f5f5f5", style: "#353839", display: "Digital-7 Mono",
              label: "Digital-7 Mono", docked: Text.Outline, inset: 15, ratio: 0.5, scale: 1 },
            { tag: "classic", theme: "classic", font: "#f5f5f5", style: "#353839", display: "Roboto Mono",
              label: "Roboto Mono", docked: Text.Normal, inset: 3, ratio: 0.6180469715698392, scale: 0.72 },
            { tag: "daylight", theme: "daylight", font: "#14171a", style: "#f5f5f5", display: "Velorin Seven",
              label: "Roboto Mono", docked: Text.Normal, inset: 15, ratio: 0.5, scale: 1 }
        ]
    }
    function test_paintPerTheme(data) {
        const paint = make("DialPaint.qml", { "hudTheme": theme(data.theme) })
        compare(paint.fontColor, Qt.color(data.font))
        compare(paint.styleColor, Qt.color(data.style))
        compare(paint.fontFamilyDisplay, data.display)
        compare(paint.fontFamilyLabel, data.label)
        compare(paint.textStyle, data.docked)
        compare(paint.labelInset, data.inset)
        compare(paint.valueColumnRatio, data.ratio)
        compare(paint.fontScale, data.scale)
        // Over the video every theme outlines, and the flag follows a flip at once.
        paint.overVideo = true
        compare(paint.textStyle, Text.Outline)
        paint.overVideo = false
        compare(paint.textStyle, data.docked)

        // The base hands the same paint on under its own names, at exactly the design size.
        const base = make("AbstractDialItem.qml", { "hudTheme": paint.hudTheme })
        compare(base.width, 281.25)
        compare(base.height, 97.5)
        compare(base.color, Qt.color("transparent"))
        compare(base.border.width, 0)
        compare(base.fontColor, paint.fontColor)
        compare(base.styleColor, paint.styleColor)
        compare(base.fontFamilyDisplay, paint.fontFamilyDisplay)
        compare(base.fontFamilyLabel, paint.fontFamilyLabel)
        compare(base.textStyle, paint.textStyle)
        compare(base.labelInset, paint.labelInset)
        compare(base.fontScale, paint.fontScale)
        verify(base.valueColumnRatio === undefined)
        base.overVideo = true
        compare(base.textStyle, Text.Outline)
    }

    function test_dialSizes_data() {
        return [
            { tag: "modern", theme: "modern", label: 24, value: 72, secondary: 44, unit: 20,
              nameRight: 85.3125, valueRight: 225.9375 },
            { tag: "classic", theme: "classic", label: 17, value: 52, secondary: 32, unit: 14,
              nameRight: 3 + (281.25 - 281.25 * 0.6180469715698392) / 2,
              valueRight: 3 + (281.25 - 281.25 * 0.6180469715698392) / 2 + 281.25 * 0.6180469715698392 }
        ]
    }
    function test_dialSizes(data) {
        const backend = keep(backendMaker.createObject(test, { "primaryQuantity": Quantities.Power,
                                                               "secondaryQuantity": Quantities.Power }))
        backend.primaryValue = 250
        backend.secondaryValue = 240
        const dial = make("DialItem.qml", { "hudTheme": theme(data.theme), "dialBackend": backend })
        compare(child(dial, "primaryName").font.pixelSize, data.label)
        compare(child(dial, "primaryUnit").font.pixelSize, data.label)
        compare(child(dial, "secondaryName").font.pixelSize, data.label)
        compare(child(dial, "secondaryNameMetrics").font.pixelSize, data.label)
        compare(child(dial, "primaryValue").font.pixelSize, data.value)
        compare(child(dial, "secondaryValue").font.pixelSize, data.secondary)
        compare(child(dial, "secondaryValueMetrics").font.pixelSize, data.secondary)
        // A figure that fits is drawn at its size.
        compare(child(dial, "secondaryValueFit").scale, 1)
        compare(child(dial, "secondaryUnit").font.pixelSize, data.unit)
        fuzzyCompare(child(dial, "primaryValue").x, data.nameRight, 1e-9)
        fuzzyCompare(child(dial, "primaryUnit").x, data.valueRight, 1e-9)
        // The value reaches 9 pixels above the cell, the second value 3 below it.
        compare(child(dial, "primaryValue").y, -9)
        compare(child(dial, "secondaryValue").y + child(dial, "secondaryValue").height, 97.5 + 3)
        fuzzyCompare(child(dial, "secondaryName").y, 97.5 / 1.618, 1e-9)
        compare(child(dial, "primaryValue").text, "     250")
        compare(child(dial, "primaryUnit").text, "W   ")
        compare(child(dial, "secondaryValue").text, "     240")

        // A wider cell widens the columns, keeps the inset and every size.
        dial.width = 400
        const inset = data.theme === "classic" ? 3 : 15
        compare(child(dial, "primaryName").x, inset)
        fuzzyCompare(child(dial, "primaryValue").x, inset + (400 - 400 * (data.theme === "classic" ? 0.6180469715698392 : 0.5)) / 2, 1e-9)
        compare(child(dial, "primaryValue").font.pixelSize, data.value)
        compare(child(dial, "secondaryValue").font.pixelSize, data.secondary)
        compare(child(dial, "primaryName").font.pixelSize, data.label)
    }

    function test_dialWithoutBackend() {
        const dial = make("DialItem.qml")
        compare(child(dial, "primaryName").text, "PWR")
        compare(child(dial, "primaryName").color, Qt.color("#f5f5f5"))
        for (const name of ["primaryValue", "primaryUnit", "secondaryName", "secondaryValue", "secondaryUnit"])
            compare(child(dial, name).text, "", name)
        compare(dial.width, 281.25)
        compare(dial.height, 97.5)
    }

    function test_dialColours_data() {
        return [
            { tag: "0", warning: 0, colour: "#f5f5f5" },
            { tag: "1 yellow", warning: 1, colour: "yellow" },
            { tag: "2 orangered", warning: 2, colour: "orangered" },
            { tag: "3 is plain", warning: 3, colour: "#f5f5f5" },
            { tag: "-1 is plain", warning: -1, colour: "#f5f5f5" }
        ]
    }
    function test_dialColours(data) {
        const dial = make("DialItem.qml", { "secondaryWarning": data.warning })
        for (const name of ["secondaryName", "secondaryValue", "secondaryUnit"])
            compare(child(dial, name).color, Qt.color(data.colour), name)
        compare(child(dial, "primaryValue").color, Qt.color("#f5f5f5"))
        dial.primaryAttention = true
        compare(child(dial, "primaryValue").color, Qt.color("orangered"))
        compare(child(dial, "primaryName").color, Qt.color("#f5f5f5"))
        compare(child(dial, "primaryUnit").color, Qt.color("#f5f5f5"))
    }

    // The first text of digits in the display face whose width at the secondary size lies in
    // (low, high]: pairs "n / m" joined with hair spaces, or single numbers, each padded with
    // leading spaces as the dial backend pads its texts.
    function textWithin(low, high, pair) {
        const hair = "\u200A"
        for (let spaces = 0; spaces <= 4; ++spaces) {
            for (let left = 1; left <= 6; ++left) {
                for (const digit of ["1", "8"]) {
                    for (let right = 1; right <= (pair ? 5 : 1); ++right) {
                        const text = " ".repeat(spaces) + digit.repeat(left) + (pair ? hair + "/" + hair + "4".repeat(right) : "")
                        const width = measured(text, "Digital-7 Mono", 44, true)
                        if (width > low && width <= high)
                            return text
                    }
                }
            }
        }
        return null
    }

    function test_secondaryPlacement_data() {
        return [
            { tag: "pair in the value column", name: "GAIN", pair: true, where: "column" },
            { tag: "pair beside a short label", name: "UP", pair: true, where: "beside" },
            { tag: "pair too wide", name: "GAIN", pair: true, where: "too wide" },
            { tag: "long label beside a pair", name: "Q GAIN", pair: true, where: "long label" },
            { tag: "long single value", name: "AVG", pair: false, where: "too wide" }
        ]
    }
    // The label always stays; the value keeps to the value column while it fits there, else
    // starts a gap (half the label size) after the label's last letter, and its digits shrink
    // before they come closer to the label than that.
    function test_secondaryPlacement(data) {
        const backend = keep(backendMaker.createObject(test))
        backend.secondaryName = data.name
        const dial = make("DialItem.qml", { "dialBackend": backend })
        const valueColumn = 140.625 - 2
        const name = keep(metricsMaker.createObject(test, { "text": data.name, "font.family": "Digital-7 Mono",
                                                            "font.pixelSize": 24 }))
        const labelEnd = 15 + name.tightBoundingRect.x + name.tightBoundingRect.width + 12
        const room = 225.9375 - labelEnd
        let text = null
        if (data.where === "column")
            text = textWithin(0, Math.min(valueColumn, room), true)
        else if (data.where === "beside")
            text = textWithin(valueColumn, room, true)
        else if (data.where === "long label")
            text = textWithin(room, valueColumn, true)
        else
            text = textWithin(Math.max(room, valueColumn) + 10, 1000, data.pair)
        verify(text !== null, "no text of that width in the face")
        backend.setSecondaryValueString(text)

        const value = child(dial, "secondaryValue")
        const fit = child(dial, "secondaryValueFit")
        verify(child(dial, "secondaryName").visible)
        if (data.where === "column" || data.where === "long label")
            compare(value.x, 85.3125)
        else
            fuzzyCompare(value.x, labelEnd, 1e-6)
        compare(value.x + value.width, 225.9375)
        if (data.where === "column" || data.where === "beside")
            compare(fit.scale, 1)
        else
            verify(fit.scale < 1, "the digits shrink: " + fit.scale)
        // The digits' first ink, at the scale they are drawn at, stands clear of the label.
        const digits = keep(metricsMaker.createObject(test, { "text": value.text.trim(), "font": value.font }))
        const inkLeft = 225.9375 - (digits.advanceWidth - digits.tightBoundingRect.x) * fit.scale
        verify(inkLeft >= labelEnd - 1e-6, "the digits start at " + inkLeft + ", the label's gap ends at " + labelEnd)
    }

    function test_measureDial_data() {
        return [
            { tag: "no reading yet", current: -1, average: 0, lap: 0, queue: 0, showLap: false, showQueue: false,
              target: 0, warning: 0, primary: 0, label: "AVG", secondary: 0, shownWarning: 0 },
            { tag: "ride average", current: 250.4, average: 230, lap: 260, queue: 240, showLap: false, showQueue: false,
              target: 0, warning: 2, primary: 250.4, label: "AVG", secondary: 230, shownWarning: 0 },
            { tag: "lap", current: 250, average: 230, lap: 260, queue: 240, showLap: true, showQueue: false,
              target: 0, warning: 0, primary: 250, label: "LAP", secondary: 260, shownWarning: 0 },
            { tag: "queue wins over lap", current: 250, average: 230, lap: 260, queue: 240, showLap: true, showQueue: true,
              target: 0, warning: 0, primary: 250, label: "Q AVG", secondary: 240, shownWarning: 0 },
            { tag: "target wins over queue", current: 88, average: 80, lap: 85, queue: 82, showLap: false, showQueue: true,
              target: 90, warning: 2, primary: 88, label: "TGT", secondary: 90, shownWarning: 2 },
            { tag: "target in yellow", current: 80, average: 80, lap: 85, queue: 82, showLap: false, showQueue: false,
              target: 90, warning: 1, primary: 80, label: "TGT", secondary: 90, shownWarning: 1 },
            { tag: "negative averages read 0", current: 5, average: -3, lap: -2, queue: -1, showLap: true, showQueue: false,
              target: 0, warning: 0, primary: 5, label: "LAP", secondary: 0, shownWarning: 0 },
            { tag: "negative queue average reads 0", current: 5, average: -3, lap: -2, queue: -1, showLap: false, showQueue: true,
              target: 0, warning: 0, primary: 5, label: "Q AVG", secondary: 0, shownWarning: 0 },
            { tag: "no target, warning ignored", current: 5, average: 4, lap: 3, queue: 2, showLap: false, showQueue: false,
              target: -5, warning: 2, primary: 5, label: "AVG", secondary: 4, shownWarning: 0 }
        ]
    }
    function test_measureDial(data) {
        const metrics = keep(Qt.createQmlObject("import velorinox 1.0; ActivityMetrics {}", test))
        const measure = metrics.cadenceMeasure
        measure.currentValue = data.current
        measure.averageValue = data.average
        measure.lapAverageValue = data.lap
        const cell = make("MeasureDialItem.qml", { "measure": measure, "showLap": data.showLap, "showQueue": data.showQueue,
                                                   "queueAverage": data.queue, "targetValue": data.target,
                                                   "targetWarning": data.warning })
        const backend = child(cell, "measureDialBackend")
        compare(backend.primaryValue, data.primary)
        compare(backend.secondaryName, data.label)
        compare(backend.secondaryValue, data.secondary)
        compare(child(cell, "measureDial").secondaryWarning, data.shownWarning)
        compare(child(cell, "primaryName").text, "CAD")
        compare(child(cell, "secondaryName").text, data.label)
        compare(child(cell, "primaryUnit").text.trim(), "rpm")
    }

    function test_measureDialOnItsOwnReadsZero() {
        const power = keep(Qt.createQmlObject("import velorinox 1.0; ActivityMetrics {}", test)).powerMeasure
        const cell = make("MeasureDialItem.qml", { "measure": power })
        compare(child(cell, "primaryName").text, "PWR")
        compare(child(cell, "primaryValue").text.trim(), "0")
        compare(child(cell, "primaryUnit").text.trim(), "W")
        compare(child(cell, "secondaryName").text, "AVG")
        compare(child(cell, "secondaryValue").text.trim(), "0")
        // The label was right from the first frame: a value written later changes only the value.
        power.currentValue = 180
        compare(child(cell, "primaryValue").text.trim(), "180")
    }

    function test_balanceDial_data() {
        return [
            { tag: "no reading", current: -1, average: 0, text: "0/100", left: 0, avgText: "0/100" },
            { tag: "all left", current: 100, average: 50, text: "100/0", left: 1, avgText: "50/50" },
            { tag: "all right", current: 0, average: 49.5, text: "0/100", left: 0, avgText: "50/50" },
            { tag: "even", current: 50, average: 50.5, text: "50/50", left: 0.5, avgText: "51/49" },
            { tag: "half up", current: 49.5, average: 49.49, text: "50/50", left: 0.5, avgText: "49/51" },
            { tag: "a third", current: 33, average: 7, text: "33/67", left: 0.33, avgText: "7/93" },
            { tag: "average of 0", current: 52, average: 0, text: "52/48", left: 0.52, avgText: "0/100" },
            { tag: "negative average", current: 52, average: -4, text: "52/48", left: 0.52, avgText: "0/100" }
        ]
    }
    function test_balanceDial(data) {
        const measure = keep(measureMaker.createObject(test))
        measure.currentValue = data.current
        measure.averageValue = data.average
        const cell = make("BalanceDialItem.qml", { "measure": measure })
        compare(child(cell, "primaryName").text, "L/R")
        compare(child(cell, "primaryValue").text, data.text)
        compare(child(cell, "secondaryName").text, "AVG")
        compare(child(cell, "secondaryValue").text, data.avgText)
        const band = child(cell, "band")
        fuzzyCompare(child(cell, "leftBar").width, band.width * data.left, 1e-9)
        fuzzyCompare(child(cell, "leftBar").width + child(cell, "rightBar").width, band.width, 1e-9)
        // The tick stands on the band's centre: an even split has its seam under it.
        const tick = child(cell, "centreTick")
        fuzzyCompare(tick.x + tick.width / 2, band.width / 2, 1e-9)
        compare(tick.width, 2)
        compare(tick.color, Qt.color("#C0FFFFFF"))
        compare(child(cell, "leftBar").color, Qt.color("#8C328BFF"))
        compare(child(cell, "rightBar").color, Qt.color("#8CFF6738"))
    }

    function test_balanceDialAverages() {
        const measure = keep(measureMaker.createObject(test))
        measure.currentValue = 52
        measure.averageValue = 51
        measure.lapAverageValue = 48
        const cell = make("BalanceDialItem.qml", { "measure": measure, "queueAverage": 0 })
        compare(child(cell, "secondaryValue").text, "51/49")
        cell.showLap = true
        compare(child(cell, "secondaryName").text, "LAP")
        compare(child(cell, "secondaryValue").text, "48/52")
        cell.showQueue = true
        compare(child(cell, "secondaryName").text, "Q AVG")
        compare(child(cell, "secondaryValue").text, "0/100")
        cell.queueAverage = 53.5
        compare(child(cell, "secondaryValue").text, "54/46")
    }

    function test_balanceDialInsetAndSizes_data() {
        return [
            { tag: "none", theme: "", inset: 15, label: 24, pair: 52, pairMin: 32, avg: 32, avgMin: 20 },
            { tag: "classic", theme: "classic", inset: 3, label: 17, pair: 37, pairMin: 23, avg: 23, avgMin: 14 }
        ]
    }
    function test_balanceDialInsetAndSizes(data) {
        const cell = make("BalanceDialItem.qml", { "hudTheme": theme(data.theme) })
        const band = child(cell, "band")
        compare(child(cell, "primaryName").x, data.inset)
        compare(band.x, data.inset)
        compare(band.x + band.width, 281.25 - data.inset)
        const pair = child(cell, "primaryValue")
        compare(pair.x + pair.width, 281.25 - data.inset)
        compare(pair.y, -9)
        compare(child(cell, "primaryName").font.pixelSize, data.label)
        compare(child(cell, "secondaryName").font.pixelSize, data.label)
        compare(pair.font.pixelSize, data.pair)
        compare(pair.minimumPixelSize, data.pairMin)
        compare(child(cell, "secondaryValue").font.pixelSize, data.avg)
        compare(child(cell, "secondaryValue").minimumPixelSize, data.avgMin)
        fuzzyCompare(band.y, 97.5 / 1.618, 1e-9)
        fuzzyCompare(band.y + band.height, 93.5, 1e-9)
        // A wide pair never slides under its label.
        compare(child(cell, "secondaryValue").x, child(cell, "secondaryName").x + child(cell, "secondaryName").width + 6)
    }

    // The cells' labels in each language the program speaks, from its own catalogues; back in
    // English once the catalogue goes.
    function test_labelsInEveryLanguage_data() {
        return [
            { tag: "de", avg: "Ø", lap: "RUNDE", queue: "Σ Ø", target: "ZIEL", balance: "L/R" },
            { tag: "es", avg: "MED", lap: "VUELTA", queue: "C MED", target: "OBJ", balance: "I/D" },
            { tag: "fr", avg: "MOY", lap: "TOUR", queue: "F MOY", target: "OBJ", balance: "G/D" },
            { tag: "it", avg: "MED", lap: "GIRO", queue: "MED C", target: "OBI", balance: "S/D" },
            { tag: "nl", avg: "GEM", lap: "RONDE", queue: "WR GEM", target: "DOEL", balance: "L/R" }
        ]
    }
    function test_labelsInEveryLanguage(data) {
        const measure = keep(measureMaker.createObject(test))
        const balance = make("BalanceDialItem.qml", { "measure": measure })
        const metrics = keep(Qt.createQmlObject("import velorinox 1.0; ActivityMetrics {}", test))
        const cadence = make("MeasureDialItem.qml", { "measure": metrics.cadenceMeasure, "targetValue": 90 })
        const power = make("MeasureDialItem.qml", { "measure": metrics.powerMeasure })
        verify(PageHarness.speak(data.tag))
        compare(child(cadence, "secondaryName").text, data.target)
        compare(child(power, "secondaryName").text, data.avg)
        compare(child(balance, "primaryName").text, data.balance)
        compare(child(balance, "secondaryName").text, data.avg)
        power.showLap = true
        balance.showLap = true
        compare(child(power, "secondaryName").text, data.lap)
        compare(child(balance, "secondaryName").text, data.lap)
        power.showQueue = true
        balance.showQueue = true
        compare(child(power, "secondaryName").text, data.queue)
        compare(child(balance, "secondaryName").text, data.queue)
        verify(PageHarness.speak(""))
        compare(child(cadence, "secondaryName").text, "TGT")
        compare(child(power, "secondaryName").text, "Q AVG")
        compare(child(balance, "primaryName").text, "L/R")
    }
}
