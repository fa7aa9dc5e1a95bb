// The terms and conditions the rider agrees to before the program can be used: the terms on a
// soft card that scrolls, the agree box and the footer, which never scroll away. Only the
// start-up sequence shows it, in a window of its own: no card look, no Esc (the window's close
// box ends it) and no stand-in backend (without one the page shows nothing and writes nothing).
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: root

    // The backend, or null: a defined but null one counts as none.
    readonly property var m: typeof tac !== "undefined" && tac ? tac : null

    // The one place the page hands a link on.
    function openLink(link) {
        LinkOpener.open(link)
    }

    objectName: "TermsAndConditionsDialog"
    width: 600
    height: 700
    color: palette.window

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.link: ThemeColors.link
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    Pane {
        anchors.fill: parent
        padding: 0
        font.family: "Inter"
        background: Item {}

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 22
            spacing: 14

            ScrollView {
                id: termsScroll
                objectName: "termsScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                // The terms wrap at the visible width and scroll only up and down.
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                background: Rectangle {
                    objectName: "termsCard"
                    radius: 14
                    color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.045)
                }

                Label {
                    objectName: "terms"
                    width: termsScroll.availableWidth
                    padding: 16
                    text: root.m ? ThemeColors.links(root.m.termsHtml, ThemeColors.link) : ""
                    textFormat: Text.RichText
                    wrapMode: Text.WordWrap
                    color: root.palette.text
                    onLinkActivated: link => root.openLink(link)

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            PrefCheckBox {
                id: agreeCheckBox
                objectName: "agree"
                text: qsTr("I agree with these terms and conditions")
                font.bold: true
                checked: root.m ? root.m.agreed : false
                // Without a backend the box only ticks and unticks.
                onToggled: {
                    if (!root.m)
                        return
                    root.m.agreed = checked
                    // A click sets the box by hand; keep following the backend afterwards.
                    checked = Qt.binding(() => root.m ? root.m.agreed : false)
                }
            }

            RowLayout {
                objectName: "footer"
                Layout.fillWidth: true
                spacing: 8

                Item {
                    Layout.fillWidth: true
                }
                SettingsButton {
                    objectName: "cancel"
                    text: qsTr("Cancel")
                    onClicked: {
                        if (root.m)
                            root.m.requestReject()
                    }
                }
                SettingsButton {
                    objectName: "ok"
                    text: qsTr("OK")
                    enabled: root.m !== null && root.m.agreed === true
                    accent: enabled
                    onClicked: {
                        if (root.m)
                            root.m.accept()
                    }
                }
            }
        }
    }

    // A link of the terms no browser could be opened at.
    UnopenedLinkNotice {
    }
}
