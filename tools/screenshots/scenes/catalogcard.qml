// Ride cards on their own, outside the list: at the width where the profile takes the larger
// share and just below it, selected, under the pointer and plain, a local route (no photo
// address, no flags), the 4K tag, a long name cut short and riders on the route now; and a
// card without a backend, which shows what its role values give.
import QtQuick
import QtQuick.Controls
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

Pane {
    id: root
    width: 1360
    height: 640
    padding: 12
    palette.window: system.window

    SystemPalette {
        id: system
        colorGroup: SystemPalette.Active
    }

    CatalogueDemo {
        id: demo
    }

    readonly property var web: {
        catalogue.setFourKEnabled(true)
        const made = demoScenes.catalogueTab(root, true)
        made.applySortField(1)
        catalogue.setLiveRiders(made, 2, 4)
        return made
    }
    readonly property var local: demoScenes.catalogueTab(root, false)

    Component.onCompleted: web.selectRow(2)

    component Caption: Label {
        font.pixelSize: 12
        color: palette.windowText
    }

    Row {
        spacing: 24

        Column {
            spacing: 6
            Caption { text: "560 px, selected / hovered / plain" }
            Repeater {
                model: [2, 4, 6]
                CatalogCard {
                    required property int modelData
                    width: 560
                    backend: root.web
                    index: modelData
                    rlv: root.web.rlvAt(modelData)
                    nrOfLiveRiders: 0
                    isHovered: modelData === 4
                }
            }
            Caption { text: "local route, 560 px (its tab selects its first row)" }
            CatalogCard {
                width: 560
                backend: root.local
                index: 0
                rlv: root.local.rlvAt(0)
                nrOfLiveRiders: 0
            }
        }

        Column {
            spacing: 6
            Caption { text: "740 px: long name, riders now, 4K" }
            Repeater {
                model: [1, 2, 6]
                CatalogCard {
                    required property int modelData
                    width: 740
                    backend: root.web
                    index: modelData
                    rlv: root.web.rlvAt(modelData)
                    nrOfLiveRiders: 0
                }
            }
            Caption { text: "no backend: the role values only" }
            CatalogCard {
                width: 740
                index: -1
                rlv: root.web.rlvAt(3)
                nrOfLiveRiders: 5
            }
        }
    }
}
