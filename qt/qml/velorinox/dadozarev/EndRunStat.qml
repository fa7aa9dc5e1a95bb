// One big number of the end of a ride: the number large, its unit small beside it, a label
// above and a quiet line below.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "EndRunValues.js" as EndRunValues

ColumnLayout {
    id: stat

    property string k
    property string v
    property string sub
    property real valueSize: 26
    property color textColor
    property color text2
    property color text3

    spacing: 2
    Layout.minimumWidth: 0

    Label {
        objectName: "statLabel"
        Layout.fillWidth: true
        text: stat.k
        textFormat: Text.PlainText
        color: stat.text2
        font.pointSize: 9.5
        elide: Text.ElideRight
    }
    RowLayout {
        spacing: 4

        Label {
            objectName: "statNumber"
            Layout.alignment: Qt.AlignBaseline
            text: EndRunValues.numberOf(stat.v)
            textFormat: Text.PlainText
            color: stat.textColor
            font.pointSize: stat.valueSize
            font.weight: Font.Light
        }
        Label {
            objectName: "statUnit"
            Layout.alignment: Qt.AlignBaseline
            text: EndRunValues.unitOf(stat.v)
            textFormat: Text.PlainText
            color: stat.text2
            font.pointSize: stat.valueSize * 0.45
            font.weight: Font.Medium
        }
    }
    Label {
        objectName: "statSub"
        Layout.fillWidth: true
        visible: stat.sub !== ""
        text: stat.sub
        textFormat: Text.PlainText
        color: stat.text3
        font.pointSize: 9
        elide: Text.ElideRight
    }
}
