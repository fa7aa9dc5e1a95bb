// The decision at the end of a ride, always on screen: the rating and the favourite, then
// the buttons. On one line when the room the page gives holds the feedback and the buttons;
// the grid's own width would always seem to hold them.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GridLayout {
    id: footer

    property var m: null
    property bool feedbackShown
    // The width the page has for the decision.
    property real room
    property bool dark
    property color textColor
    property color text2
    property color text3
    property color gold
    property color accent
    property color accentText
    readonly property bool oneRow: room >= (feedbackShown ? feedbackRow.implicitWidth + 10 : 0)
                                          + buttonsRow.implicitWidth + 20

    function ink(alpha) {
        return Qt.rgba(textColor.r, textColor.g, textColor.b, alpha)
    }

    columns: oneRow ? 3 : 1
    columnSpacing: 10
    rowSpacing: 8

    // A dialog button: 0 the one accent-filled button, 1 secondary, 2 quiet text.
    component ActionButton: Button {
        id: action

        property int kind: 1
        readonly property color fill: !enabled ? footer.ink(0.04)
                                      : kind === 0 ? (down ? Qt.darker(footer.accent, 1.15) : footer.accent)
                                      : kind === 1 ? footer.ink(down || hovered ? 0.12 : 0.07)
                                      : (down || hovered ? footer.ink(0.06) : "transparent")

        implicitHeight: 42
        leftPadding: kind === 0 ? 26 : 20
        rightPadding: kind === 0 ? 26 : 20
        font.pointSize: 10.5
        font.weight: Font.DemiBold

        background: Rectangle {
            objectName: "actionBackground"
            radius: 10
            color: action.fill
            // A ring, not a colour change, for the keyboard's focus.
            border.width: action.visualFocus ? 2 : 0
            border.color: footer.dark ? "white" : "#1d273b"
        }
        contentItem: Label {
            objectName: "actionLabel"
            text: action.text
            textFormat: Text.PlainText
            font: action.font
            color: !action.enabled ? footer.ink(0.4)
                                   : action.kind === 0 ? footer.accentText
                                                       : action.kind === 1 ? footer.textColor : footer.text2
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
    }

    RowLayout {
        id: feedbackRow
        objectName: "feedbackRow"
        // On a line of its own it spans the dialog, so the buttons below it find
        // the right edge: a layout grows no wider than its parts by itself.
        Layout.fillWidth: !footer.oneRow
        Layout.maximumWidth: Infinity
        visible: footer.feedbackShown
        spacing: 14

        Label {
            text: qsTranslate("EndRunDialog", "Rate this ride")
            color: footer.text2
            font.pointSize: 10
        }
        Row {
            objectName: "stars"
            spacing: 2

            Repeater {
                model: 5

                Item {
                    id: star
                    required property int index
                    readonly property bool filled: footer.m !== null && footer.m.rating > index

                    objectName: "star" + index
                    width: 30
                    height: 30

                    Rectangle {
                        anchors.fill: parent
                        radius: 8
                        color: starArea.pressed ? footer.ink(0.10) : starArea.containsMouse ? footer.ink(0.06)
                                                                                          : "transparent"
                    }
                    Text {
                        objectName: "starGlyph"
                        anchors.centerIn: parent
                        text: star.filled ? "★" : "☆"
                        textFormat: Text.PlainText
                        color: star.filled ? footer.gold : footer.text3
                        font.pointSize: 18
                    }
                    MouseArea {
                        id: starArea
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (footer.m)
                                footer.m.rating = star.index + 1
                        }
                    }
                }
            }
        }
        // Takes what the line leaves over, so the parts before it stay together.
        Item {
            Layout.fillWidth: true
            implicitWidth: favoriteToggle.implicitWidth
            implicitHeight: favoriteToggle.implicitHeight

            Item {
                id: favoriteToggle
                objectName: "favoriteToggle"
                width: implicitWidth
                height: parent.height
                implicitWidth: favRow.implicitWidth + 12
                implicitHeight: 30

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: favArea.pressed ? footer.ink(0.10) : favArea.containsMouse ? footer.ink(0.06) : "transparent"
                }
                Row {
                    id: favRow
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6

                    Label {
                        objectName: "heart"
                        text: footer.m && footer.m.favorite ? "♥" : "♡"
                        textFormat: Text.PlainText
                        color: footer.m && footer.m.favorite ? "#FFC107" : footer.text2
                        font.pointSize: 14
                    }
                    Label {
                        objectName: "favoriteWords"
                        anchors.verticalCenter: parent.verticalCenter
                        text: footer.m && footer.m.favorite ? qsTranslate("EndRunDialog", "In your favourites")
                                                            : qsTranslate("EndRunDialog", "Add to favourites")
                        textFormat: Text.PlainText
                        color: footer.text2
                        font.pointSize: 10
                    }
                }
                MouseArea {
                    id: favArea
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        if (footer.m)
                            footer.m.favorite = !footer.m.favorite
                    }
                }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        visible: footer.oneRow
    }
    RowLayout {
        id: buttonsRow
        objectName: "buttonsRow"
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 10

        ActionButton {
            objectName: "cancel"
            kind: 2
            visible: footer.m !== null && footer.m.showCancel === true
            text: qsTranslate("EndRunDialog", "Cancel")
            onClicked: {
                if (footer.m)
                    footer.m.requestContinue()
            }
        }
        ActionButton {
            objectName: "discard"
            kind: 2
            text: qsTranslate("EndRunDialog", "Discard")
            onClicked: {
                if (footer.m)
                    footer.m.requestDiscard()
            }
        }
        ActionButton {
            objectName: "coolDown"
            kind: 1
            visible: footer.m !== null && footer.m.showCoolDown === true
            text: qsTranslate("EndRunDialog", "Cool down")
            onClicked: {
                if (footer.m)
                    footer.m.requestCoolDown()
            }
        }
        ActionButton {
            objectName: "saveRide"
            kind: 0
            focus: true
            text: qsTranslate("EndRunDialog", "Save ride")
            onClicked: {
                if (footer.m)
                    footer.m.requestSave()
            }
        }
    }
}
