// The air-brake setting that suits the road just ahead, for a rider on a Wattbike: the mean
// gradient of the next 100 m, 1 to 10. The outline flashes red for a rise and green for a fall.
import QtQuick
import velorinox 1.0

Item {
    id: root

    property Ride ride: null
    property real riderDistance: 0
    property alias guiScale: _guiState.guiScale

    objectName: "wattBikeIndicatorItem"
    implicitWidth: _contentRect.width
    implicitHeight: _contentRect.height

    QtObject {
        id: _guiState

        property real guiScale: 0.5
        readonly property real fontSize: 72 * _guiState.guiScale
    }

    VlNxConstants {
        id: constants
    }

    WattBikeIndicator {
        id: _wattBikeIndicator

        property int previous: 1

        ride: root.ride
        riderDistance: root.riderDistance
        onValueChanged: {
            _contentRect.showAttention(_wattBikeIndicator.value > _wattBikeIndicator.previous ? "red" : "green")
            _wattBikeIndicator.previous = _wattBikeIndicator.value
        }
    }

    // The rider's distance changes all the time; the number follows only every 2 s, and only
    // while someone can see it.
    Timer {
        id: _updateTimer
        interval: 2000
        repeat: true
        running: root.visible
        onTriggered: _wattBikeIndicator.updateValue()
    }

    TextMetrics {
        id: _textMetrics
        text: "10"
        font.family: constants.fontFamily
        font.pixelSize: Math.trunc(_guiState.fontSize)
    }

    Rectangle {
        id: _contentRect
        objectName: "wattBikeBox"

        function showAttention(attention) {
            _contentRect.border.color = attention
            _outlineRemoveTimer.restart()
        }

        width: _wattBikeIndicatorTextValue.width
        height: _wattBikeIndicatorTextValue.height
        color: constants.almostBlack
        border.color: constants.onyx
        border.width: _contentRect.width / 20

        Timer {
            id: _outlineRemoveTimer
            interval: 2000
            repeat: false
            onTriggered: _contentRect.border.color = constants.onyx
        }

        Text {
            id: _wattBikeIndicatorTextValue
            objectName: "wattBikeValue"
            width: 1.5 * _textMetrics.boundingRect.width
            height: _textMetrics.boundingRect.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: constants.smokeWhite
            font: _textMetrics.font
            text: String(_wattBikeIndicator.value)
            textFormat: Text.PlainText
        }
    }
}
