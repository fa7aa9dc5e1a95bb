// The slider of the settings panes: an 18 px handle on a 6 px groove filled with the accent up
// to the handle. Only the groove and the handle differ from the style's Slider; keyboard focus
// shows on the handle's border. Horizontal only: no page uses a vertical one.
import QtQuick
import QtQuick.Controls

Slider {
    id: control

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "sliderGroove"
        implicitWidth: 200
        implicitHeight: 6
        x: control.leftPadding
        y: control.topPadding + control.availableHeight / 2 - height / 2
        width: control.availableWidth
        height: implicitHeight
        radius: 3
        color: pal.mid

        Rectangle {
            objectName: "sliderFill"
            width: control.visualPosition * parent.width
            height: parent.height
            radius: 3
            color: pal.highlight
        }
    }

    handle: Rectangle {
        objectName: "sliderHandle"
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + control.availableHeight / 2 - height / 2
        radius: 9
        color: control.pressed ? Qt.darker(pal.button, 1.15) : pal.button
        border.width: control.visualFocus ? 2 : 1
        border.color: control.visualFocus ? pal.highlight : pal.mid
    }
}
