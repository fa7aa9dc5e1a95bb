// The route's altitude profile with the riders standing on it: the rider's pin, one pin per
// competitor, distance labels along the top with vertical gridlines and altitude labels at
// both ends of horizontal gridlines. The painted item draws the silhouette and works out
// every position; this document draws the frame, the pins, the labels and the lines on
// those positions, in the looks of its profile paint. With `moving` it shows a window of
// the course that travels with the rider, otherwise the whole course.
import QtQuick
import velorinox 1.0

Item {
    id: root

    property Ride ride: Ride {}
    property ActivityMetrics activityMetrics: ActivityMetrics {}
    property RaceCompetitors raceCompetitors: RaceCompetitors {}
    property bool moving: false
    property bool overVideo: true
    property RideHudTheme hudTheme: null
    // Spanning the whole row gives the distance labels a finer spacing.
    property alias fullWidth: profileItem.fullWidth
    property alias guiScale: _guiState.guiScale

    VlNxConstants {
        id: _constants
    }

    ProfilePaint {
        id: _paint

        hudTheme: root.hudTheme
        overVideo: root.overVideo
    }

    QtObject {
        id: _guiState

        property real guiScale: 0.5
        readonly property real fontSize: 24 * guiScale
        // The face of the three label texts.
        readonly property font labelFont: Qt.font({
            family: _paint.labelFontFamily,
            styleName: _paint.labelFontStyleName,
            pixelSize: Math.round(fontSize * _paint.labelFontScale)
        })
    }

    // The opacity dims the silhouette, the pins, the labels and the lines together.
    Rectangle {
        id: frame

        objectName: "profileFrame"
        anchors.fill: parent
        border.color: _paint.borderColor
        border.width: _paint.borderWidth
        color: _paint.groundColor
        opacity: _paint.groundOpacity

        CombinedProfileItem {
            id: profileItem

            // Named apart when it is the zoomed window, whose labels scroll through its sides.
            objectName: root.moving ? "zoomedProfileChart" : "profileChart"
            anchors.fill: parent
            anchors.margins: _paint.inset
            clip: true
            moving: root.moving
            ride: root.ride
            riderDistance: root.activityMetrics ? root.activityMetrics.distanceOnTrack : 0
            riderAltitude: root.activityMetrics ? root.activityMetrics.elevation : 0
            raceCompetitors: root.raceCompetitors
            // The zoomed chart's top edge is nearly flat and shows pixel steps without
            // multisampling; the layer keeps that cost to this strip (OpenGL only).
            layer.enabled: root.moving
            layer.samples: 4

            // Every pin stands on its point and is as deep as its point's x: a rider further
            // along draws over those behind, the rider's own pin included.
            GeoMarker {
                id: riderMarker

                objectName: "riderMarker"
                height: profileItem.height / 4
                width: height / 1.67
                pinPointX: profileItem.riderPosition.x
                pinPointY: profileItem.riderPosition.y
                fillColor: _paint.riderMarkerColor
                outlineDark: _paint.markerOutlineDark
                z: pinPointX
            }

            Repeater {
                id: competitorRepeater

                model: profileItem.competitorsModel

                delegate: GeoMarker {
                    required property var model

                    objectName: "competitorMarker"
                    height: profileItem.height / 5
                    width: height / 1.67
                    pinPointX: model.pos.x
                    pinPointY: model.pos.y
                    fillColor: model.color
                    opacity: model.opacity
                    outlineDark: true
                    z: pinPointX
                    // The zoomed chart keeps a pin that is partly in view and hides the rest.
                    visible: !root.moving || (pinPointX >= -20 && pinPointX <= profileItem.width + 20)
                }
            }

            Repeater {
                id: distanceRepeater

                model: profileItem.distanceTextModel

                delegate: Item {
                    id: distanceLine

                    required property var model
                    readonly property point pos: model.pos

                    objectName: "distanceLine"

                    Text {
                        objectName: "distanceLabel"
                        font: _guiState.labelFont
                        color: _paint.labelColor
                        style: _paint.labelOutlined ? Text.Outline : Text.Normal
                        styleColor: _constants.onyx
                        text: distanceLine.model.text
                        textFormat: Text.PlainText
                        y: distanceLine.pos.y
                        // A label that would pass the right edge hangs left of its line on
                        // the whole route; the zoomed chart's labels scroll in from the
                        // right, and flipping there would make each jump sides.
                        x: root.moving || distanceLine.pos.x + 5 + width <= profileItem.width
                           ? distanceLine.pos.x + 5 : Math.max(0, distanceLine.pos.x - width - 5)
                    }
                    Rectangle {
                        objectName: "distanceGridline"
                        x: distanceLine.pos.x
                        width: _paint.gridlineWidth
                        height: profileItem.height
                        color: _paint.gridlineColor
                        visible: _paint.gridlineColor.a > 0
                    }
                    Rectangle {
                        objectName: "distanceMinorGridline"
                        x: distanceLine.pos.x
                        width: _paint.minorGridlineWidth
                        height: profileItem.height
                        color: _paint.minorGridlineColor
                    }
                }
            }

            Repeater {
                id: altitudeRepeater

                model: profileItem.altitudeTextModel

                delegate: Item {
                    id: altitudeLine

                    required property var model
                    property string text: model.text
                    property real yPos: model.pos.y
                    // A first line below the floor names nothing on the chart.
                    readonly property bool onChart: yPos <= profileItem.height

                    objectName: "altitudeLine"

                    // Each label stands 2 px above its line, pulled up where it would
                    // overhang the chart's bottom edge.
                    Text {
                        objectName: "altitudeLabelLeft"
                        font: _guiState.labelFont
                        color: _paint.labelColor
                        style: _paint.labelOutlined ? Text.Outline : Text.Normal
                        styleColor: _constants.onyx
                        text: altitudeLine.text
                        textFormat: Text.PlainText
                        x: 5
                        y: Math.min(altitudeLine.yPos - baselineOffset - 2, profileItem.height - height)
                        visible: altitudeLine.onChart
                    }
                    Text {
                        objectName: "altitudeLabelRight"
                        font: _guiState.labelFont
                        color: _paint.labelColor
                        style: _paint.labelOutlined ? Text.Outline : Text.Normal
                        styleColor: _constants.onyx
                        text: altitudeLine.text
                        textFormat: Text.PlainText
                        x: profileItem.width - width - 5
                        y: Math.min(altitudeLine.yPos - baselineOffset - 2, profileItem.height - height)
                        visible: altitudeLine.onChart
                    }
                    Rectangle {
                        objectName: "altitudeGridline"
                        y: altitudeLine.yPos
                        width: profileItem.width
                        height: _paint.gridlineWidth
                        color: _paint.gridlineColor
                        visible: _paint.gridlineColor.a > 0
                    }
                    Rectangle {
                        objectName: "altitudeMinorGridline"
                        y: altitudeLine.yPos
                        width: profileItem.width
                        height: _paint.minorGridlineWidth
                        color: _paint.minorGridlineColor
                    }
                }
            }
        }
    }
}
