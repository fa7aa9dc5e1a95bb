// One row of the rail's theme menu: a check on the theme in use, the theme's swatch and its
// name. The row never changes the theme: it asks, and the check follows currentId.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

MenuItem {
    id: row

    property string themeId: ""
    property string displayName: ""
    property color swatchColor: "transparent"
    property string currentId: ""
    readonly property bool isCurrent: themeId === currentId

    signal pickTheme(string themeId)

    text: displayName
    checkable: false
    implicitHeight: 34

    onTriggered: pickTheme(themeId)

    SystemPalette {
        id: rowPal
        colorGroup: SystemPalette.Active
    }

    background: Rectangle {
        objectName: "themeRowBackground"
        radius: 8
        color: row.isCurrent ? Qt.rgba(rowPal.highlight.r, rowPal.highlight.g, rowPal.highlight.b, 0.16)
                             : row.highlighted ? Qt.rgba(rowPal.windowText.r, rowPal.windowText.g, rowPal.windowText.b, 0.08)
                                               : "transparent"
    }

    contentItem: RowLayout {
        spacing: 8

        Label {
            objectName: "themeCheck"
            Layout.preferredWidth: 16
            Layout.alignment: Qt.AlignVCenter
            text: row.isCurrent ? "✓" : ""
            textFormat: Text.PlainText
            color: rowPal.highlight
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Rectangle {
            objectName: "themeSwatch"
            Layout.preferredWidth: 14
            Layout.preferredHeight: 14
            Layout.alignment: Qt.AlignVCenter
            radius: 7
            color: row.swatchColor
            border.width: 1
            border.color: Qt.rgba(0, 0, 0, 0.25)
        }
        Label {
            objectName: "themeName"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: row.displayName
            textFormat: Text.PlainText
            color: rowPal.windowText
            font.weight: row.isCurrent ? Font.DemiBold : Font.Normal
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }
}
