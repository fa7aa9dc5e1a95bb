// A calm card of the training pages: a soft surface with rounded corners whose children go into
// one padded column in the order declared.
import QtQuick
import QtQuick.Layouts

Rectangle {
    id: card

    default property alias content: ccBody.data
    property int pad: 22
    property alias spacing: ccBody.spacing

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    Layout.fillWidth: true
    implicitHeight: ccBody.implicitHeight + 2 * pad
    radius: 18
    color: ink(0.045)

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    ColumnLayout {
        id: ccBody
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: card.pad
        spacing: 10
    }
}
