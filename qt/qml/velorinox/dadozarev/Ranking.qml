// The in-ride leaderboard: the race's ranking under a one-line header, two lines per rider,
// white outlined texts on a translucent box so that it stays legible over the video. When the
// list would run into the route profile, only a window of rows around the rider's own shows.
import QtQuick
import QtQuick.Shapes
import velorinox 1.0

Item {
    id: root

    property RaceCompetitors competitors: RaceCompetitors {}
    property RideGuiControl guiControl: RideGuiControl {}
    property alias guiScale: _guiState.guiScale
    property real maxHeight: 0

    readonly property color _riderMarkerColor: root.guiControl && root.guiControl.hudTheme
                                               ? root.guiControl.hudTheme.riderMarkerColor : "black"
    readonly property color _accent: systemPalette.highlight
    readonly property real _numberColumnWidth: measure.advanceWidth("99") * 0.75 + 2
    readonly property int _rowCount: rows.count
    readonly property int _riderIndex: {
        void _guiState.rowsRevision
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i)
            if (row && row.isRider)
                return i
        }
        return -1
    }
    readonly property real _rowHeight: {
        void _guiState.rowsRevision
        const first = rows.count > 0 ? rows.itemAt(0) : null
        return first ? first.height : 0
    }
    readonly property int _rowsThatFit: root.maxHeight > 0 && root._rowHeight > 0
                                        ? Math.max(1, Math.floor((root.maxHeight - header.height) / root._rowHeight))
                                        : root._rowCount
    readonly property int _firstShownRow: {
        const fit = root._rowsThatFit
        const n = root._rowCount
        if (fit >= n)
            return 0
        const centre = root._riderIndex >= 0 ? root._riderIndex : 0
        return Math.max(0, Math.min(n - fit, centre - Math.floor((fit - 1) / 2)))
    }

    // The race clock's gap ("+ 1h02m15s", "- 0m38s") in the short form of a stopwatch; any
    // other text (a distance) as it comes.
    function compactGap(s) {
        const text = s === undefined || s === null ? "" : String(s)
        const m = text.trim().match(/^([+-]?)\s*(?:(\d+)h)?(\d+)m(\d+)s$/)
        if (!m)
            return text
        const sign = m[1]
        if (m[2] !== undefined)
            return sign + m[2] + ":" + m[3].padStart(2, "0") + ":" + m[4]
        return sign + parseInt(m[3], 10) + ":" + m[4]
    }

    objectName: "ranking"
    width: contentRect.width
    implicitHeight: contentRect.height
    height: root.implicitHeight

    // Outlined white on whatever the video shows. Each text holds the colours and fonts it
    // reads: a row the repeater lets go (when its race goes first, as a host taking its scene
    // apart deletes it) lives on until the event loop deletes it, past the page and anything
    // shared on it, and a shared kit gone would run these bindings once more, on null.
    component RankingText: Text {
        readonly property VlNxConstants kit: VlNxConstants {}
        required property real baseSize
        property real sizeFactor: 1

        color: kit.smokeWhite
        style: Text.Outline
        styleColor: kit.onyx
        textFormat: Text.PlainText
        font.family: kit.fontFamilyAlt
        font.styleName: kit.fontStyleAlt
        font.pixelSize: Math.round(baseSize * sizeFactor)
    }

    // A small pin: a round head with a short point, its sides tangent to the head.
    component MiniPin: Item {
        id: pin

        property color fill: "orangered"

        width: pin.height * 0.7

        Shape {
            anchors.fill: parent
            antialiasing: true
            vendorExtensionsEnabled: false

            ShapePath {
                id: pinPath

                readonly property real r: pin.width / 2
                readonly property real d: Math.max(pinPath.r + 0.01, pin.height - pinPath.r)
                readonly property real sinA: Math.sqrt(Math.max(0, 1 - pinPath.r * pinPath.r / (pinPath.d * pinPath.d)))
                readonly property real cosA: pinPath.r / pinPath.d

                strokeColor: "#99000000"
                strokeWidth: 1
                fillColor: pin.fill
                startX: pinPath.r
                startY: pin.height

                PathLine {
                    x: pinPath.r - pinPath.r * pinPath.sinA
                    y: pinPath.r + pinPath.r * pinPath.cosA
                }
                PathArc {
                    x: pinPath.r + pinPath.r * pinPath.sinA
                    y: pinPath.r + pinPath.r * pinPath.cosA
                    radiusX: pinPath.r
                    radiusY: pinPath.r
                    useLargeArc: true
                }
                PathLine {
                    x: pinPath.r
                    y: pin.height
                }
            }
        }
    }

    QtObject {
        id: _guiState

        property real guiScale: 0.5
        readonly property real fontSize: 25 * _guiState.guiScale
        // Bumped whenever the delegates or who is the rider change.
        property int rowsRevision: 0

        // The measuring font takes the new size before anything is measured with it.
        onFontSizeChanged: {
            measure.font.pixelSize = Math.trunc(_guiState.fontSize)
            contentRect.width = contentRect.determineWidth()
        }
    }

    VlNxConstants {
        id: constants
    }

    SystemPalette {
        id: systemPalette
        colorGroup: SystemPalette.Active
    }

    FontMetrics {
        id: measure
        font.family: constants.fontFamilyAlt
        font.styleName: constants.fontStyleAlt
        font.pixelSize: Math.trunc(_guiState.fontSize)
    }

    // The height of one line of the ranking font: every row is 2.4 of it.
    RankingText {
        id: lineProbe
        baseSize: _guiState.fontSize
        visible: false
        text: "0"
    }

    // A count of rows changed: a rider joined or left, and the longest name may be another.
    Connections {
        target: root.competitors
        function onRankingAvailableChanged(available) {
            if (root.competitors && root.competitors.rankingAvailable)
                contentRect.width = contentRect.determineWidth()
        }
    }

    Rectangle {
        id: contentRect

        function w(text) {
            return measure.boundingRect(text).width
        }
        function determineWidth() {
            const longest = root.competitors ? root.competitors.rankingListModel.longestName() : ""
            // Other riders choose their names: the room is that of a long name at most, and a
            // longer one is cut on its row rather than widen the table across the video.
            const nameRoom = Math.min(w(longest), w("MMMMMMMMMMMMMMMM"))
            const line1 = (nameRoom + w("-1:00:00")) * 1.15 + 8
            const line2 = (w("0.0 W/kg  ·  00.0 km/h") + w("+ 9.99 km")) * 0.85 + 8
            return Math.max(line1, line2) + 16 + 4 + root._numberColumnWidth + 4
                    + (measure.ascent + measure.descent) * 0.56 + 6
        }

        objectName: "rankingBox"
        visible: root.competitors !== null && root.competitors.rankingAvailable
        height: column.height
        color: root.guiControl ? root.guiControl.metricsBackgroundColorVal : "transparent"
        radius: 15

        Component.onCompleted: contentRect.width = contentRect.determineWidth()

        Column {
            id: column
            objectName: "rankingColumn"
            width: contentRect.width
            spacing: 0

            Item {
                id: header
                objectName: "rankingHeader"
                width: column.width
                height: headerText.height + 12

                RankingText {
                    id: headerText
                    objectName: "rankingHeaderText"
                    baseSize: _guiState.fontSize
                    anchors.centerIn: parent
                    font.bold: true
                    text: root.competitors && root.competitors.raceFinished ? qsTr("Final Ranking") : qsTr("Live Ranking")
                }
            }

            Repeater {
                id: rows
                model: root.competitors ? root.competitors.rankingListModel : null
                onItemAdded: _guiState.rowsRevision++
                onItemRemoved: _guiState.rowsRevision++

                // Transparent, so the box shows through; only the rider's band is filled.
                Item {
                    id: row

                    required property int index
                    required property string name
                    required property color color
                    required property int rank
                    required property string wpkg
                    required property string speed
                    required property string timeDifference
                    required property string distDifference
                    required property bool thisRider
                    // The row of the rider at this screen.
                    readonly property bool isRider: thisRider
                    readonly property bool lastShown: row.index === Math.min(root._rowCount, root._firstShownRow + root._rowsThatFit) - 1

                    objectName: "rankingRow" + row.index
                    width: column.width
                    height: 2.4 * lineProbe.height
                    visible: row.index >= root._firstShownRow && row.index < root._firstShownRow + root._rowsThatFit

                    onIsRiderChanged: _guiState.rowsRevision++
                    onHeightChanged: _guiState.rowsRevision++

                    // The rider's band; on the last shown row its bottom corners follow the box's.
                    Shape {
                        id: band

                        readonly property real topRadius: 6
                        readonly property real bottomRadius: row.lastShown ? contentRect.radius - 2 : 6

                        objectName: "riderBand"
                        visible: row.isRider
                        x: 2
                        y: 2
                        width: row.width - 4
                        height: row.height - 3
                        antialiasing: true
                        vendorExtensionsEnabled: false

                        ShapePath {
                            strokeWidth: -1
                            fillColor: Qt.rgba(root._accent.r, root._accent.g, root._accent.b, 0.75)
                            startX: band.topRadius
                            startY: 0

                            PathLine { x: band.width - band.topRadius; y: 0 }
                            PathArc { x: band.width; y: band.topRadius; radiusX: band.topRadius; radiusY: band.topRadius }
                            PathLine { x: band.width; y: band.height - band.bottomRadius }
                            PathArc { x: band.width - band.bottomRadius; y: band.height; radiusX: band.bottomRadius; radiusY: band.bottomRadius }
                            PathLine { x: band.bottomRadius; y: band.height }
                            PathArc { x: 0; y: band.height - band.bottomRadius; radiusX: band.bottomRadius; radiusY: band.bottomRadius }
                            PathLine { x: 0; y: band.topRadius }
                            PathArc { x: band.topRadius; y: 0; radiusX: band.topRadius; radiusY: band.topRadius }
                        }
                    }

                    Rectangle {
                        width: row.width - 40
                        height: 1
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.top: parent.top
                        color: "#30FFFFFF"
                    }

                    Item {
                        id: line1
                        y: 2
                        width: row.width
                        height: (row.height - 4) * 0.55
                    }
                    Item {
                        id: line2
                        y: line1.y + line1.height
                        width: row.width
                        height: row.height - 3 - line2.y
                    }

                    RankingText {
                        id: position
                        objectName: "rankingPosition"
                        baseSize: _guiState.fontSize
                        sizeFactor: 0.75
                        x: 4
                        width: root._numberColumnWidth
                        anchors.verticalCenter: line1.verticalCenter
                        horizontalAlignment: Text.AlignRight
                        opacity: 0.75
                        visible: row.rank > 0
                        text: String(row.rank)
                    }

                    MiniPin {
                        id: pin
                        objectName: "rankingPin"
                        x: 4 + root._numberColumnWidth + 4
                        height: Math.round(lineProbe.height * 0.8)
                        anchors.verticalCenter: line1.verticalCenter
                        // The rider's own record carries plain black; the theme's colour marks the rider.
                        fill: row.isRider ? root._riderMarkerColor : row.color
                    }

                    // Other riders choose their names: shown as written, never as markup.
                    RankingText {
                        id: nameText
                        objectName: "rankingName"
                        baseSize: _guiState.fontSize
                        sizeFactor: 1.15
                        anchors.left: pin.right
                        anchors.leftMargin: 6
                        anchors.right: timeGap.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: line1.verticalCenter
                        font.bold: true
                        elide: Text.ElideRight
                        text: row.name
                    }

                    // Hidden on the rider's row but keeping its place, so every name stops alike.
                    RankingText {
                        id: timeGap
                        objectName: "rankingTimeGap"
                        baseSize: _guiState.fontSize
                        sizeFactor: 1.15
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: line1.verticalCenter
                        font.bold: true
                        visible: !row.isRider
                        text: root.compactGap(row.timeDifference)
                    }

                    RankingText {
                        id: performance
                        objectName: "rankingPerformance"
                        baseSize: _guiState.fontSize
                        sizeFactor: 0.85
                        anchors.left: nameText.left
                        anchors.right: distanceGap.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: line2.verticalCenter
                        opacity: 0.85
                        elide: Text.ElideRight
                        text: {
                            const parts = []
                            if (Number(row.wpkg) >= 0)
                                parts.push(row.wpkg + " W/kg")
                            if (!row.isRider && row.speed.length > 0)
                                parts.push(row.speed)
                            return parts.join("  ·  ")
                        }
                    }

                    RankingText {
                        id: distanceGap
                        objectName: "rankingDistanceGap"
                        baseSize: _guiState.fontSize
                        sizeFactor: 0.85
                        anchors.right: parent.right
                        anchors.rightMargin: 8
                        anchors.verticalCenter: line2.verticalCenter
                        opacity: 0.85
                        visible: !row.isRider
                        text: row.distDifference
                    }
                }
            }
        }
    }
}
