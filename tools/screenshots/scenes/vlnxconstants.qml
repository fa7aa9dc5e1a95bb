// The head-up display's shared constants: each colour as a labelled swatch, each font name set
// in its own face, read from an instance of the document as the ride scene's pages do.
import QtQuick
import QtQuick.Controls
// The UI module by its folder: the program loads its documents by address, not by name.
import "qrc:/qt/qml/velorinox/dadozarev"

Pane {
    id: root
    width: column.implicitWidth + 2 * padding
    height: column.implicitHeight + 2 * padding
    padding: 16
    // As the pages do: the controls follow the theme through the application's palette.
    palette.window: system.window
    palette.windowText: system.windowText

    readonly property VlNxConstants constants: VlNxConstants {}

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    Column {
        id: column
        spacing: 12

        Repeater {
            model: [{ name: "smokeWhite", value: root.constants.smokeWhite },
                    { name: "onyx", value: root.constants.onyx },
                    { name: "almostBlack", value: root.constants.almostBlack }]
            Row {
                required property var modelData
                spacing: 12
                Rectangle {
                    width: 96
                    height: 40
                    color: parent.modelData.value
                    // A frame of the theme's text colour, so the swatch near the page's own
                    // colour still shows its edge.
                    border.color: root.palette.windowText
                    border.width: 1
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData.name + "  " + parent.modelData.value
                }
            }
        }

        Repeater {
            model: [{ name: "fontFamily", family: root.constants.fontFamily, style: "" },
                    { name: "fontFamilyNxxDisplay", family: root.constants.fontFamilyNxxDisplay, style: "" },
                    { name: "fontFamilyAlt, fontStyleAlt", family: root.constants.fontFamilyAlt,
                      style: root.constants.fontStyleAlt }]
            Column {
                required property var modelData
                spacing: 2
                Label {
                    text: parent.modelData.name
                    opacity: 0.7
                }
                Label {
                    text: parent.modelData.family + (parent.modelData.style ? " " + parent.modelData.style : "")
                          + "  10:58  123.4"
                    font.family: parent.modelData.family
                    font.styleName: parent.modelData.style
                    font.pixelSize: 28
                }
            }
        }
    }
}
