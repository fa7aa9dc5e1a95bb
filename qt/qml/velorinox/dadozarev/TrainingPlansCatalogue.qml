// The catalogue of plans: a chip for each category (or all of them), then each category's band
// and its plans as cards in a grid as wide as the window allows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "TrainingRecords.js" as Records

ColumnLayout {
    id: catalogue
    objectName: "plansCatalogue"

    property var t: null
    // The catalogue is the section shown: the categories are made only then.
    property bool shown: false
    // The category picked, or -1 for all.
    property int category: -1
    property var riderPlan: ({})
    property bool riderHasPlan: false
    // The width the grid is laid out for: the page's column, which the cards must not widen.
    property real contentWidth: width

    signal categoryPicked(int category)

    visible: shown
    spacing: 16

    PageLook {
        id: look
    }

    // A category's filter, with its colour as a dot.
    component CategoryChip: AbstractButton {
        id: chip

        property bool selected: false
        property color dot: "transparent"

        hoverEnabled: true
        focusPolicy: Qt.StrongFocus
        implicitHeight: 36
        // A category's name from outside is cut within the row of chips, not run past the page.
        implicitWidth: Math.min(chipRow.implicitWidth + 28, catalogue.contentWidth)
        contentItem: Item {}
        background: Rectangle {
            radius: 12
            color: chip.selected ? Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.16)
                 : chip.hovered ? look.surface2 : look.surface
            border.width: chip.selected || chip.visualFocus ? 1 : 0
            border.color: Qt.rgba(look.pal.highlight.r, look.pal.highlight.g, look.pal.highlight.b, 0.55)
        }
        Row {
            id: chipRow
            anchors.centerIn: parent
            spacing: 8

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                visible: chip.dot.a > 0
                width: 8
                height: 8
                radius: 4
                color: chip.dot
            }
            Label {
                objectName: "chipName"
                width: Math.min(implicitWidth, catalogue.contentWidth - 28 - (chip.dot.a > 0 ? 16 : 0))
                text: chip.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: chip.selected ? look.pal.windowText : look.mutedText
            }
        }
    }

    QtObject {
        id: plansGrid
        objectName: "plansGrid"

        readonly property int columns: catalogue.contentWidth >= 1000 ? 3 : catalogue.contentWidth >= 640 ? 2 : 1
        readonly property int spacing: 20
        readonly property real cardWidth: (catalogue.contentWidth - (columns - 1) * spacing) / columns
    }
    Flow {
        objectName: "chipRow"
        Layout.fillWidth: true
        spacing: 8
        visible: catalogue.shown && !!catalogue.t && !!catalogue.t.categories && catalogue.t.categories.length > 0

        CategoryChip {
            objectName: "chipAll"
            text: qsTranslate("TrainingPage", "All plans")
            selected: catalogue.category < 0
            onClicked: catalogue.categoryPicked(-1)
        }
        Repeater {
            model: catalogue.t && catalogue.t.categories ? catalogue.t.categories : []

            CategoryChip {
                required property var modelData
                objectName: "chip" + modelData.id
                text: Records.lineTextOf(modelData.name)
                dot: Records.textOf(modelData.color) || "transparent"
                selected: catalogue.category === modelData.id
                onClicked: catalogue.categoryPicked(modelData.id)
            }
        }
    }
    Repeater {
        objectName: "planCategories"
        model: catalogue.shown && catalogue.t && catalogue.t.categories
               ? catalogue.t.categories.filter(c => catalogue.category < 0 || c.id === catalogue.category) : []

        ColumnLayout {
            id: catBlock
            objectName: "catBlock" + modelData.id

            required property var modelData

            Layout.fillWidth: true
            Layout.topMargin: 14
            spacing: 14

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 52
                radius: 14
                color: look.surface
                clip: true

                RoundedRect {
                    width: 5
                    height: parent.height
                    topLeftRadius: 14
                    bottomLeftRadius: 14
                    topRightRadius: 0
                    bottomRightRadius: 0
                    color: Records.textOf(catBlock.modelData.color) || look.faintText
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 22
                    anchors.rightMargin: 18
                    spacing: 14

                    Label {
                        objectName: "categoryName"
                        // Within the band, the blurb beside it giving way first.
                        Layout.maximumWidth: Math.max(0, catalogue.contentWidth - 40)
                        text: Records.lineTextOf(catBlock.modelData.name).toUpperCase()
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.bold: true
                        font.letterSpacing: 1
                        font.pointSize: look.pt + 2
                        color: Records.textOf(catBlock.modelData.color) || look.mutedText
                    }
                    Label {
                        objectName: "blurb"
                        Layout.fillWidth: true
                        visible: catalogue.contentWidth > 700
                        text: Records.lineTextOf(catBlock.modelData.blurb)
                        textFormat: Text.PlainText
                        color: look.mutedText
                        elide: Text.ElideRight
                    }
                }
            }
            GridLayout {
                objectName: "planGrid"
                Layout.fillWidth: true
                columns: plansGrid.columns
                columnSpacing: plansGrid.spacing
                rowSpacing: plansGrid.spacing

                Repeater {
                    model: catBlock.modelData.plans || []

                    TrainingPlanCard {
                        objectName: "planCard_" + Records.textOf(modelData.slug)
                        Layout.preferredWidth: plansGrid.cardWidth
                        Layout.fillHeight: true
                        t: catalogue.t
                        riderPlan: catalogue.riderPlan
                        riderHasPlan: catalogue.riderHasPlan
                        categoryColor: Records.textOf(catBlock.modelData.color) || "#667382"
                        categoryName: Records.lineTextOf(catBlock.modelData.name)
                    }
                }
            }
        }
    }
    Label {
        objectName: "emptyCatalogue"
        visible: catalogue.shown && !!catalogue.t && (!catalogue.t.categories || catalogue.t.categories.length === 0)
                 && !catalogue.t.loading
        text: qsTranslate("TrainingPage", "Training plans are on their way.")
        color: look.mutedText
    }
}
