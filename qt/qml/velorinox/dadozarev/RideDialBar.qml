// The ride screen's metrics panel: a row (over the video optionally a column) of at most seven
// dial cells. Which cells show, and in which order, is data: the rider's metrics preset in a
// free ride, a fixed order in a workout ride, and the heart-rate, cadence and balance cells
// only once their sensor has reported. Floating over the video the panel hugs its cells in a
// centred pill; docked below it the cells stretch across the strip. The bar also owns the ride
// screen's global HUD scale. Where it stands is the host's business: it lays out and feeds its
// cells.
import QtQuick
import QtQuick.Shapes
import velorinox 1.0
import "MetricsPresets.js" as MetricsPresets

Item {
    id: bar

    property ActivityMetrics activityMetrics: ActivityMetrics {}
    property RideGuiControl guiControl: RideGuiControl {}
    property WorkoutPlayer workoutPlayer: null
    property bool fillWidth: false
    property real maxHeight: 0
    property bool showLap: false

    readonly property real scaleFactor: bar._baseGuiScale
    readonly property int activeCount: bar.activeCells.length
    readonly property real renderedHeight: bar.height * bar._dialZoom
    // The cells' own height as if seven spanned the strip, which the docked profile is made
    // from; and the bar's height then, with the room its figures reach beyond the cells, the
    // least the host's cap may be. Read from the inputs, never from the height: the host's
    // cap, which the height follows, is made from these.
    readonly property real sevenCellHeight: bar.fillWidth
                                            ? bar._rowHeight * (bar.width - 30) / Math.max(1, bar._designCellWidth * 7)
                                            : bar._rowHeight * bar.width / 2800
    readonly property real sevenCellBarHeight: bar.sevenCellHeight * bar._slotHeight / bar._rowHeight
    // One cell's own height at the bar's scale, without the room a column keeps around it for
    // its figures: what the profile beside a column is made from.
    readonly property real cellHeight: bar._designCellHeight * bar._rowScale
    readonly property bool showQueue: bar.guiControl.queueTotalsShown && bar.activityMetrics.queueActive
    readonly property var activeCells: bar._presetCells.filter(cellId => (cellId !== "hr" || bar._hrPresent)
                                                                         && (cellId !== "cadence" || bar._cadPresent)
                                                                         && (cellId !== "balance" || bar._balPresent))
    readonly property real cellWidth: bar.fillWidth
                                      ? (bar.width - 30) / Math.max(0.0001, bar._rowScale) / Math.max(1, bar.activeCount)
                                      : bar._designCellWidth

    // The only orders the bar ever shows. In a workout the target sits right after the power,
    // so the rider's power and what it should be stand together.
    readonly property var _canonSim: ["speed", "power", "balance", "cadence", "hr", "slope", "distance", "time"]
    readonly property var _canonWorkout: ["speedToGo", "power", "workoutTargets", "cadence", "hr", "workoutOverview", "time"]
    readonly property real _designCellWidth: 375 * 0.75
    readonly property real _designCellHeight: 130 * 0.75

    // -1 means no reading yet.
    readonly property bool _hrPresent: bar.activityMetrics.heartRateMeasure.currentValue > -1
    readonly property bool _cadPresent: bar.activityMetrics.cadenceMeasure.currentValue > -1
    readonly property bool _balPresent: bar.activityMetrics.balanceMeasure.currentValue > -1

    readonly property var _presetCells: bar.workoutPlayer
                                        ? bar._canonWorkout
                                        : bar._canonSim.filter(cellId => MetricsPresets.has(bar.guiControl.metricsPresetVal, cellId))
    readonly property int _presetCount: bar._presetCells.length
    // Late heart-rate and cadence sensors count from the first frame, so the digits keep one
    // size while their cells pop in; a balance cell that has not reported does not, so a rider
    // without a two-sided meter gets the smaller preset's zoom.
    readonly property int _zoomCount: bar._presetCount
                                      - ((bar._presetCells.indexOf("balance") >= 0 && !bar._balPresent) ? 1 : 0)
    // Docked, the cells already grow by stretching across the strip.
    readonly property real _dialZoom: bar.fillWidth ? 1.0 : Math.min(1.5, Math.max(1.0, 7 / Math.max(1, bar._zoomCount)))

    // The seven-cell reference, whatever the preset, the sensors and the zoom, so the rest of the
    // HUD keeps its size when a sensor reports or the placement flips.
    readonly property real _baseGuiScale: bar.width / 2800
    readonly property real _fillRowScale: (bar.width - 30) / Math.max(1, bar._designCellWidth * Math.max(1, bar.activeCount))
    readonly property bool _horizontal: bar.guiControl.metricsHorizontally
    // A column stacks its cells one slot apart; each slot holds its cell's figures, which reach
    // beyond the cell, so a value never rises into the second line of the cell above.
    readonly property real _cellPitch: bar._horizontal ? bar._designCellHeight
                                                       : bar._designCellHeight + bar._overhangAbove + bar._overhangBelow
    readonly property real _rowHeight: bar._horizontal ? bar._designCellHeight : bar._cellPitch * bar.activeCount
    // Docked, where the profile strip or the frame's edge touches the bar and would hide the
    // figures the cells set beyond their boxes, the bar holds that room within its own height;
    // over the video the host keeps them clear.
    // Above, the value's rise; below, the second line's drop and a unit under that line (the p
    // of rpm, the slash of km/h) as far again as its letters reach deeper than the figures' face
    // descends. From the faces at the cells' sizes, never from a laid-out cell.
    readonly property real _overhangAbove: _paint.valueRise
    readonly property real _overhangBelow: {
        void _unitMetrics.font
        const ink = _unitMetrics.tightBoundingRect("/gjpqy")
        return _paint.secondaryDrop + Math.max(0, ink.y + ink.height - _secondaryValueMetrics.descent)
    }
    readonly property real _slotHeight: bar._rowHeight + (bar.fillWidth ? bar._overhangAbove + bar._overhangBelow : 0)
    readonly property real _rowScale: !bar.fillWidth ? bar.width / 2800
                                      : bar.maxHeight > 0 ? Math.min(bar._fillRowScale, bar.maxHeight / bar._slotHeight)
                                      : bar._fillRowScale

    readonly property RideHudTheme _theme: bar.guiControl.hudTheme
    readonly property bool _boxed: bar._theme ? bar._theme.metricsCellBoxed : false
    readonly property color _panelOpacityColor: bar.guiControl.metricsBackgroundColorVal
    readonly property color _panelTint: bar._theme ? bar._theme.metricsPanelTintColor : "#353839"
    // Over the video the rider's opacity always applies; docked, a theme may ask for a solid panel.
    readonly property color _panelColor: Qt.rgba(bar._panelTint.r, bar._panelTint.g, bar._panelTint.b,
                                                 (bar._theme && bar._theme.metricsPanelOpaqueWhenDocked
                                                  && !bar.guiControl.showTransparentProfile)
                                                 ? 1.0 : bar._panelOpacityColor.a)
    readonly property bool _overVideo: bar.guiControl.showTransparentProfile
    readonly property real _targetWatts: bar.workoutPlayer ? workoutTargetsItem.targetWatts : 0

    function slot(cellId) {
        return bar.activeCells.indexOf(cellId)
    }

    // A cell's place in the row: the cells after a missing one move up by one slot.
    function _cellX(cellId) {
        return bar._horizontal ? bar.cellWidth * Math.max(0, bar.slot(cellId)) : 0
    }
    function _cellY(cellId) {
        return bar._horizontal ? 0 : bar._cellPitch * Math.max(0, bar.slot(cellId)) + bar._overhangAbove
    }

    objectName: "rideDialBar"
    width: 0
    height: bar._slotHeight * bar._rowScale

    // A workout is one lap, so a workout ride starts on lap figures and a free ride on the
    // ride's; after that only the host changes it.
    onWorkoutPlayerChanged: bar.showLap = bar.workoutPlayer !== null
    Component.onCompleted: {
        if (bar.workoutPlayer)
            bar.showLap = true
    }

    // The cells' look, for the room their figures reach beyond them.
    DialPaint {
        id: _paint
        hudTheme: bar._theme
        overVideo: bar._overVideo
    }
    FontMetrics {
        id: _secondaryValueMetrics
        font.family: _paint.fontFamilyDisplay
        font.bold: true
        font.pixelSize: _paint.secondaryValueSize
    }
    FontMetrics {
        id: _unitMetrics
        font.family: _paint.fontFamilyLabel
        font.pixelSize: _paint.secondaryUnitSize
    }

    Item {
        id: row

        objectName: "row"
        // A horizontal bar hangs from the bar's bottom edge and zooms upward from there; a
        // vertical one hangs from the top of the picture, so it zooms downward from its top
        // edge and stays inside the picture.
        anchors.bottom: bar._horizontal ? parent.bottom : undefined
        anchors.bottomMargin: bar.fillWidth ? bar._overhangBelow * bar._rowScale : 0
        anchors.top: bar._horizontal ? undefined : parent.top
        anchors.left: parent.left
        anchors.leftMargin: 15
        width: (bar.width - 30) / rowScale.xScale
        height: bar._rowHeight
        transform: Scale {
            id: rowScale
            origin.x: 0
            origin.y: bar._horizontal ? row.height : 0
            xScale: bar._rowScale * bar._dialZoom
            yScale: bar._rowScale * bar._dialZoom
        }

        Rectangle {
            id: panel

            objectName: "panel"
            x: bar._horizontal ? (row.width - panel.width) / 2 : 0
            y: bar._horizontal ? 0 : 15 / rowScale.yScale
            width: bar._horizontal ? bar.cellWidth * bar.activeCount : bar.cellWidth
            height: bar._horizontal ? bar._designCellHeight : bar._cellPitch * bar.activeCount
            radius: bar._theme ? bar._theme.metricsPanelRadius : 0
            color: bar._boxed ? "transparent" : bar._panelColor

            Repeater {
                model: 7
                delegate: Rectangle {
                    required property int index
                    objectName: "box" + index
                    visible: bar._boxed && index < bar.activeCount
                    x: bar._horizontal ? bar.cellWidth * index : 0
                    y: bar._horizontal ? 0 : bar._cellPitch * index
                    width: bar.cellWidth
                    height: bar._cellPitch
                    color: bar._overVideo ? bar._panelColor : (bar._theme ? bar._theme.metricsCellGroundColor : "transparent")
                    border.color: bar._theme ? bar._theme.metricsCellBorderColor : "transparent"
                    border.width: bar._theme ? bar._theme.metricsCellBorderWidth : 0
                }
            }

            // Six lines cover the seven-cell footprint.
            Repeater {
                model: 6
                delegate: Rectangle {
                    required property int index
                    readonly property int boundary: index + 1
                    objectName: "separator" + boundary
                    visible: boundary < bar.activeCount
                    x: bar._horizontal ? bar.cellWidth * boundary - 1 : (panel.width - width) / 2
                    y: bar._horizontal ? (panel.height - height) / 2 : bar._cellPitch * boundary - 1
                    width: bar._horizontal ? 2 : panel.width - 40
                    height: bar._horizontal ? panel.height - 40 : 2
                    color: bar._theme ? bar._theme.metricsSeparatorColor : "#30FFFFFF"
                }
            }

            DialItem {
                id: speedToGoItem
                objectName: "speedToGoItem"
                x: bar._cellX("speedToGo")
                y: bar._cellY("speedToGo")
                width: bar.cellWidth
                visible: bar.slot("speedToGo") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                dialBackend: DialBackend {
                    id: speedToGoBackend
                    //: Speed on a dial; display space is tight, about three characters.
                    primaryName: speedToGoBackend.primaryQuantity === Quantities.None ? "" : qsTr("SPD")
                    primaryQuantity: Quantities.Speed
                    // The -1 of no reading yet shows as 0, as on the measure cells.
                    primaryValue: speedToGoBackend.primaryQuantity === Quantities.None ? 0
                                  : Math.max(bar.activityMetrics.speedMeasure.currentValue, 0)
                    //: The distance still to ride; display space is tight, about three characters.
                    secondaryName: qsTr("TO GO")
                    secondaryQuantity: Quantities.Distance
                    secondaryValue: speedToGoBackend.secondaryQuantity === Quantities.None ? 0
                                    : bar.activityMetrics.distanceToGo
                }
            }

            MeasureDialItem {
                id: speedItem
                objectName: "speedItem"
                x: bar._cellX("speed")
                y: bar._cellY("speed")
                width: bar.cellWidth
                visible: bar.slot("speed") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                measure: bar.activityMetrics.speedMeasure
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueAverage: bar.showQueue ? bar.activityMetrics.queueAverageSpeed : 0
            }

            MeasureDialItem {
                id: powerItem
                objectName: "powerItem"
                x: bar._cellX("power")
                y: bar._cellY("power")
                width: bar.cellWidth
                visible: bar.slot("power") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                measure: bar.activityMetrics.powerMeasure
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueAverage: bar.showQueue ? bar.activityMetrics.queueAveragePower : 0

                // The rider's power against FTP: at twice FTP it fills the cell's height, and
                // more colours show as it grows.
                Rectangle {
                    id: powerZoneIndicator

                    readonly property real baseHeight: powerItem.height - 3 - 3

                    objectName: "powerZoneIndicator"
                    anchors.right: parent.right
                    anchors.rightMargin: 5
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 3
                    width: powerItem.width / 10
                    height: Math.max(0, bar.activityMetrics.relativePowerValue / 2 * powerZoneIndicator.baseHeight)
                    color: "transparent"
                    clip: true

                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 5
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 3
                        width: powerZoneIndicator.width
                        height: powerZoneIndicator.baseHeight
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#800080" }
                            GradientStop { position: 0.325; color: "#800080" }
                            GradientStop { position: 0.435; color: "#FF3111" }
                            GradientStop { position: 0.51; color: "#FF6738" }
                            GradientStop { position: 0.59; color: "#FFCC3F" }
                            GradientStop { position: 0.675; color: "#59C057" }
                            GradientStop { position: 0.775; color: "#328BFF" }
                            GradientStop { position: 1; color: "#328BFF" }
                        }
                    }
                }
            }

            BalanceDialItem {
                id: balanceItem
                objectName: "balanceItem"
                x: bar._cellX("balance")
                y: bar._cellY("balance")
                width: bar.cellWidth
                visible: bar.slot("balance") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                measure: bar.activityMetrics.balanceMeasure
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueAverage: bar.showQueue ? bar.activityMetrics.queueAverageBalance : 0
            }

            MeasureDialItem {
                id: cadenceItem
                objectName: "cadenceItem"
                x: bar._cellX("cadence")
                y: bar._cellY("cadence")
                width: bar.cellWidth
                visible: bar.slot("cadence") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                measure: bar.activityMetrics.cadenceMeasure
                targetValue: bar.workoutPlayer ? workoutTargetsItem.targetCadence : 0
                targetWarning: workoutTargetsItem.cadenceWarning
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueAverage: bar.showQueue ? bar.activityMetrics.queueAverageCadence : 0
            }

            MeasureDialItem {
                id: hrItem
                objectName: "hrItem"
                x: bar._cellX("hr")
                y: bar._cellY("hr")
                width: bar.cellWidth
                visible: bar.slot("hr") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                measure: bar.activityMetrics.heartRateMeasure
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueAverage: bar.showQueue ? bar.activityMetrics.queueAverageHeartRate : 0
            }

            // In free rides too, hidden: the cadence and time cells read from the two workout cells.
            WorkoutTargetsDialItem {
                id: workoutTargetsItem
                objectName: "workoutTargetsItem"
                x: bar._cellX("workoutTargets")
                y: bar._cellY("workoutTargets")
                width: bar.cellWidth
                visible: bar.slot("workoutTargets") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                workoutPlayer: bar.workoutPlayer
                activityMetrics: bar.activityMetrics

                // Push or ease off: nothing within 5 % of the target, yellow up to 10 % off,
                // orangered beyond. A drawn shape, since not every HUD face has the triangles.
                Shape {
                    id: powerTargetArrow

                    readonly property real power: bar.activityMetrics.powerMeasure.currentValue
                    readonly property int direction: (bar._targetWatts <= 0 || powerTargetArrow.power <= 0) ? 0
                                                     : powerTargetArrow.power < 0.95 * bar._targetWatts ? 1
                                                     : powerTargetArrow.power > 1.05 * bar._targetWatts ? -1 : 0
                    readonly property int level: powerTargetArrow.direction === 0 ? 0
                                                 : Math.abs(powerTargetArrow.power - bar._targetWatts) > 0.10 * bar._targetWatts ? 2 : 1
                    readonly property real _base: powerTargetArrow.direction < 0 ? 0 : 22
                    readonly property real _apex: powerTargetArrow.direction < 0 ? 22 : 0

                    objectName: "powerTargetArrow"
                    x: bar._theme ? bar._theme.metricsLabelInset : 8
                    y: (workoutTargetsItem.height - powerTargetArrow.height) / 2 - 0.06 * workoutTargetsItem.height
                    width: 26
                    height: 22
                    visible: powerTargetArrow.direction !== 0
                    // The default renderer draws smooth edges only when multisampled.
                    layer.enabled: powerTargetArrow.visible
                    layer.samples: 4

                    ShapePath {
                        fillColor: powerTargetArrow.level === 2 ? "orangered" : "yellow"
                        // Dark edge so the yellow reads on the light themes too.
                        strokeColor: "#99000000"
                        strokeWidth: 1.5
                        startX: 0
                        startY: powerTargetArrow._base
                        PathLine { x: 26; y: powerTargetArrow._base }
                        PathLine { x: 13; y: powerTargetArrow._apex }
                        PathLine { x: 0; y: powerTargetArrow._base }
                    }
                }
            }

            DialItem {
                id: slopeItem
                objectName: "slopeItem"
                x: bar._cellX("slope")
                y: bar._cellY("slope")
                width: bar.cellWidth
                visible: bar.slot("slope") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                primaryAttention: bar.guiControl.usingVirtualSpeed
                dialBackend: DialBackend {
                    id: slopeBackend
                    //: Gradient on a dial; display space is tight, about three characters.
                    primaryName: slopeBackend.primaryQuantity === Quantities.None ? "" : qsTr("SLP")
                    primaryQuantity: Quantities.Grade
                    primaryValue: slopeBackend.primaryQuantity === Quantities.None ? 0 : bar.activityMetrics.slope
                    secondaryName: bar.activityMetrics.showElevationGain
                                   //: Elevation gained over the whole ride queue; display space is tight.
                                   ? (bar.showQueue ? qsTr("Q GAIN")
                                      //: Cumulative elevation gain so far; display space is tight, about three characters.
                                      : qsTr("GAIN"))
                                   //: Current altitude; display space is tight, about three characters.
                                   : qsTr("ALT")
                    secondaryQuantity: Quantities.Altitude
                    // Gained over still to climb, shown as one pair; -1 gives a single value.
                    tertiaryValue: !bar.activityMetrics.showElevationGain ? -1.0
                                   : bar.showQueue ? bar.activityMetrics.queueElevationToGo : bar.activityMetrics.elevationToGo
                    secondaryValue: slopeBackend.secondaryQuantity === Quantities.None ? 0
                                    : !bar.activityMetrics.showElevationGain ? bar.activityMetrics.elevation
                                    : bar.showQueue ? bar.activityMetrics.queueElevationGain : bar.activityMetrics.elevationGain
                }
            }

            WorkoutOverviewDialItem {
                id: workoutOverviewItem
                objectName: "workoutOverviewItem"
                x: bar._cellX("workoutOverview")
                y: bar._cellY("workoutOverview")
                width: bar.cellWidth
                visible: bar.slot("workoutOverview") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                workoutPlayer: bar.workoutPlayer
            }

            DialItem {
                id: distanceItem
                objectName: "distanceItem"
                x: bar._cellX("distance")
                y: bar._cellY("distance")
                width: bar.cellWidth
                visible: bar.slot("distance") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                dialBackend: DialBackend {
                    id: distanceBackend
                    //: Distance travelled on a dial; display space is tight, about three characters.
                    primaryName: distanceBackend.primaryQuantity === Quantities.None ? "" : qsTr("DST")
                    primaryQuantity: Quantities.Distance
                    primaryValue: distanceBackend.primaryQuantity === Quantities.None ? 0
                                  : bar.showQueue ? bar.activityMetrics.queueDistanceTravelled
                                  : bar.activityMetrics.distanceTravelled
                    //: The distance of this lap; display space is tight, about three characters.
                    secondaryName: bar.showLap ? qsTr("LAP")
                                   //: The distance still to ride; display space is tight, about three characters.
                                   : qsTr("TO GO")
                    secondaryQuantity: Quantities.Distance
                    secondaryValue: distanceBackend.secondaryQuantity === Quantities.None ? 0
                                    : bar.showLap ? bar.activityMetrics.lapDistanceTravelled
                                    : bar.showQueue ? bar.activityMetrics.queueDistanceToGo
                                    : bar.activityMetrics.distanceToGo
                }
            }

            TimeDialItem {
                id: timeItem
                objectName: "timeItem"
                x: bar._cellX("time")
                y: bar._cellY("time")
                width: bar.cellWidth
                visible: bar.slot("time") >= 0
                hudTheme: bar._theme
                overVideo: bar._overVideo
                activityMetrics: bar.activityMetrics
                showLap: bar.showLap
                showQueue: bar.showQueue
                queueTag: bar.guiControl.queueShortText
                workoutLeft: bar.workoutPlayer ? workoutOverviewItem.totalTimeToGo : ""
            }
        }
    }
}
