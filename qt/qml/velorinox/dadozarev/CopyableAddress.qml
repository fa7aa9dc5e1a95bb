// An address for the rider to open by hand where no browser could be opened at it: selectable
// in a read-only field that wraps anywhere, with the button that copies it ("Copied" once it
// did) and, at the row's far end, whatever buttons its user adds. The sign-in window and the
// notice of an unopened link both show theirs with it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ColumnLayout {
    id: root

    property string address: ""
    property bool copied: false
    property string accessibleName: qsTr("Address")
    // The field and the copy button, for their object names and fonts.
    property alias field: field
    property alias copyButton: copyButton
    // Buttons at the far end of the copy button's row.
    default property alias actions: actionRow.data

    signal copyRequested()

    spacing: 8

    TextArea {
        id: field
        Layout.fillWidth: true
        Layout.minimumWidth: 0
        text: root.address
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.WrapAnywhere
        Accessible.name: root.accessibleName
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 8

        SettingsButton {
            id: copyButton
            text: root.copied ? qsTr("Copied") : qsTr("Copy address")
            onClicked: root.copyRequested()
        }
        Item {
            Layout.fillWidth: true
        }
        RowLayout {
            id: actionRow
            spacing: 8
        }
    }
}
