// A plan of the catalogue as a card: its category, level and whether it is the rider's, name,
// summary, the weekly load as bars, its facts, and the way into the plan.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "StyledText.js" as StyledText
import "TrainingRecords.js" as Records

AbstractButton {
    id: card

    required property var modelData
    property color categoryColor: "#667382"
    property string categoryName: ""
    property var t: null
    // The rider's own plan, if any: its card is edged and tagged.
    property var riderPlan: ({})
    property bool riderHasPlan: false
    readonly property var m: modelData
    readonly property var load: m.weeklyTss ? m.weeklyTss : []
    readonly property real loadMax: load.reduce((most, value) => Math.max(most, Records.numberOf(value)), 0)
    readonly property bool mine: card.riderHasPlan && card.riderPlan.completed !== true && card.riderPlan.planID === m.planID

    readonly property bool dark: look.pal.window.hslLightness < 0.5

    // The plan's length and rides a week in bold, and its hours as the service words them.
    function factsOf(plan) {
        const perWeek = Records.numberOf(plan.ridesPerWeek)
        const rides = qsTranslate("TrainingPage", "%1 ride(s) / week", "", perWeek)
                          .arg(plan.ridesPerWeek === 1 ? "1" : "<b>" + perWeek + "</b>")
        const parts = [qsTranslate("TrainingPage", "%1 week(s)", "", Records.numberOf(plan.weeks)).arg("<b>" + Records.numberOf(plan.weeks) + "</b>"), rides]
        if (Records.textOf(plan.hoursText).length > 0)
            parts.push(StyledText.escaped(plan.hoursText))
        return parts.join("  ·  ")
    }

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    implicitHeight: pcColumn.implicitHeight + 20 + 18
    padding: 0
    Accessible.name: Records.textOf(m.name)
    contentItem: Item {}
    onClicked: card.t.openPlan(Records.textOf(m.slug))

    PageLook {
        id: look
    }

    // A small pill over the card's top, in a colour of its own.
    component GlassTag: Label {
        id: glass

        property color fill: Qt.rgba(0, 0, 0, card.dark ? 0.45 : 0.55)

        textFormat: Text.PlainText
        leftPadding: 9
        rightPadding: 9
        topPadding: 3
        bottomPadding: 3
        color: "white"
        font.weight: Font.DemiBold
        font.pointSize: look.pt - 2
        background: Rectangle {
            radius: height / 2
            color: glass.fill
        }
    }

    background: Rectangle {
        objectName: "planCardBackground"
        radius: 16
        clip: true
        color: card.hovered ? look.ink(0.07) : look.surface
        border.width: card.mine || card.visualFocus ? 2 : 0
        border.color: look.pal.highlight

        RoundedRect {
            objectName: "planCardStrip"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: card.mine ? 2 : 0
            height: 4
            topLeftRadius: 16
            topRightRadius: 16
            bottomLeftRadius: 0
            bottomRightRadius: 0
            color: card.categoryColor
        }
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.PointingHandCursor
    }

    ColumnLayout {
        id: pcColumn
        anchors.fill: parent
        anchors.leftMargin: 18
        anchors.rightMargin: 18
        anchors.bottomMargin: 18
        anchors.topMargin: 20
        spacing: 6

        Flow {
            Layout.fillWidth: true
            spacing: 6

            GlassTag {
                objectName: "categoryTag"
                // The category's name from the service, of any length: a tag's width at most.
                width: Math.min(implicitWidth, 160)
                text: card.categoryName
                fill: card.categoryColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            GlassTag {
                objectName: "levelTag"
                visible: text.length > 0
                text: Records.textOf(card.m.levelName)
                fill: look.surface2
                color: look.pal.windowText
            }
            GlassTag {
                objectName: "mineTag"
                visible: card.mine
                text: qsTranslate("TrainingPage", "Your plan · week %1").arg(Records.numberOf(card.riderPlan.currentWeek) || 1)
                fill: look.pal.highlight
                color: look.pal.highlightedText
            }
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: 6
            text: Records.textOf(card.m.name)
            textFormat: Text.PlainText
            font.pointSize: look.pt + 3
            font.weight: Font.DemiBold
            color: look.pal.windowText
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            text: Records.textOf(card.m.summary)
            textFormat: Text.PlainText
            color: look.mutedText
            wrapMode: Text.WordWrap
            lineHeight: 1.1
        }
        Row {
            id: loadBars
            objectName: "loadBars"
            // As wide as the card: a plan of more weeks than it has room for shows the bars of
            // its first weeks that fit, not a row thousands of pixels wide.
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.preferredHeight: 34
            height: 34
            spacing: 5
            visible: card.load.length > 0
            readonly property int barWidth: card.load.length > 10 ? 10 : 14

            Repeater {
                model: card.load.slice(0, Math.max(0, Math.floor((loadBars.width + loadBars.spacing)
                                                                  / (loadBars.barWidth + loadBars.spacing))))

                RoundedRect {
                    objectName: "loadBar"
                    required property var modelData
                    readonly property real value: Records.numberOf(modelData)
                    width: loadBars.barWidth
                    height: card.loadMax > 0 ? Math.max(4, value / card.loadMax * 34) : 4
                    y: 34 - height
                    topLeftRadius: 3
                    topRightRadius: 3
                    bottomLeftRadius: 1
                    bottomRightRadius: 1
                    color: Qt.rgba(card.categoryColor.r, card.categoryColor.g, card.categoryColor.b,
                                   value < card.loadMax / 2 ? 0.35 : 0.7)
                }
            }
        }
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 4
        }
        Label {
            objectName: "factsLine"
            Layout.fillWidth: true
            textFormat: Text.StyledText
            text: card.factsOf(card.m)
            color: look.mutedText
            font.pointSize: look.pt - 0.5
            wrapMode: Text.WordWrap
        }
        SoftButton {
            objectName: "viewPlanButton"
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: qsTranslate("TrainingPage", "View plan")
            onClicked: card.clicked()
        }
    }
}
