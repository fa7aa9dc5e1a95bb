// The heading row of the workout list: a sortable heading over each column of the rows.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Item {
    id: headingRow

    property string sortKey: ""
    // What the heading of the sorted column ends in: the sort's direction.
    property string sortMark: ""
    property bool showThumbs: true
    property bool showType: true
    property int colThumb: 0
    property int colType: 0
    property int colTime: 0
    property int colTss: 0
    property int colIf: 0

    readonly property color faintText: ink(0.45)
    readonly property color hairline: ink(0.09)
    readonly property var application: Qt.application
    readonly property real points: application.font.pointSize

    signal sortRequested(string key)

    function ink(alpha) {
        return Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, alpha)
    }

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // A sortable column heading.
    component Heading: Label {
        id: heading

        property string key: ""
        property string title: ""

        text: title + (headingRow.sortKey === key ? headingRow.sortMark : "")
        textFormat: Text.PlainText
        color: headingRow.sortKey === key ? pal.windowText : headingRow.faintText
        font.pointSize: headingRow.points - 0.5
        elide: Text.ElideRight

        TapHandler {
            onTapped: headingRow.sortRequested(heading.key)
        }
        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: 16

        Label {
            objectName: "profileHeading"
            Layout.preferredWidth: headingRow.colThumb
            visible: headingRow.showThumbs
            text: qsTranslate("TrainingWorkoutsPane", "Profile")
            color: headingRow.faintText
            font.pointSize: headingRow.points - 0.5
        }
        Heading {
            objectName: "nameHeading"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            key: "name"
            title: qsTranslate("TrainingWorkoutsPane", "Name")
        }
        Heading {
            objectName: "typeHeading"
            Layout.preferredWidth: headingRow.colType
            visible: headingRow.showType
            key: "type"
            title: qsTranslate("TrainingWorkoutsPane", "Type")
        }
        Heading {
            objectName: "timeHeading"
            Layout.preferredWidth: headingRow.colTime
            horizontalAlignment: Text.AlignRight
            key: "duration"
            title: qsTranslate("TrainingWorkoutsPane", "Time")
        }
        Heading {
            objectName: "tssHeading"
            Layout.preferredWidth: headingRow.colTss
            horizontalAlignment: Text.AlignRight
            key: "tss"
            title: qsTranslate("TrainingWorkoutsPane", "TSS")
        }
        Heading {
            objectName: "ifHeading"
            Layout.preferredWidth: headingRow.colIf
            horizontalAlignment: Text.AlignRight
            key: "if"
            title: qsTranslate("TrainingWorkoutsPane", "IF")
        }
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: headingRow.hairline
    }
}
