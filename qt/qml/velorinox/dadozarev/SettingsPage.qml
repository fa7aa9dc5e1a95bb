// The shell's Settings page: the nine panes listed on the left, the chosen one on the right
// under its name. A pane is made the first time it is shown and kept from then on, so the
// shell's start pays for no pane nobody opens and a pane left keeps its state. The panes
// write through at once; on the way in the page has the settings host bring every pane's
// backend up to date, on the way out write the settings store to disk.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import velorinox 1.0

Rectangle {
    id: page

    // On screen; the shell binds it to its stack showing this page.
    property bool active: false
    property string currentKey: "general"
    readonly property var panes: [
        { key: "general", label: qsTr("General") },
        { key: "rideExperience", label: qsTr("Ride Experience") },
        { key: "account", label: qsTr("Account") },
        { key: "rider", label: qsTr("Rider Profile") },
        { key: "videos", label: qsTr("Videos") },
        { key: "sensors", label: qsTr("Sensors") },
        { key: "trainer", label: qsTr("Trainer") },
        { key: "integrations", label: qsTr("Integrations") },
        { key: "about", label: qsTr("About") }
    ]
    readonly property int currentIndex: indexOfKey(currentKey)
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    // The documents in the slots, row by row.
    readonly property var paneComponents: [generalPane, rideExperiencePane, accountPane, riderPane, videosPane,
                                           sensorsPane, trainerPane, integrationsPane, aboutPane]

    // A key no row has (a mistyped link, another letter case, no text at all) opens General.
    function openPane(key) {
        currentKey = rowOfKey(key) >= 0 ? key : "general"
    }

    function rowOfKey(key) {
        for (let i = 0; i < panes.length; ++i) {
            if (panes[i].key === key)
                return i
        }
        return -1
    }

    function indexOfKey(key) {
        return Math.max(0, rowOfKey(key))
    }

    function hostPresent() {
        return typeof settingsHost !== "undefined" && settingsHost !== null
    }

    // The slot of that row makes its pane now, if it has not yet. A pane opened again shows
    // its top: it keeps what the rider set in it, not where it was scrolled to, so its first
    // rows are where the rider looks for them.
    function visit(index) {
        const slot = slots.itemAt(index)
        if (!slot)
            return
        slot.visited = true
        const scroll = slot.item ? slot.item.scrollView : null
        if (scroll)
            (scroll.contentItem as Flickable).contentY = 0
    }

    color: pal.window

    // Qt 6.4's system palette has no bright text, link or visited link: the link colour comes
    // from the application palette through ThemeColors, the other two are inherited.
    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.light: pal.light
    palette.midlight: pal.midlight
    palette.mid: pal.mid
    palette.dark: pal.dark
    palette.shadow: pal.shadow
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.link: ThemeColors.link

    // The refresh is asked for before the pane this visit makes exists; that pane asks for
    // one more once it is there.
    onActiveChanged: {
        if (hostPresent()) {
            if (active)
                settingsHost.refreshPanes()
            else
                settingsHost.flushSettings()
        }
        if (active)
            visit(currentIndex)
    }
    onCurrentIndexChanged: visit(currentIndex)

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The application's font, which the headings follow; held untyped: the linter takes
    // Qt.application for the QtQml one, which has no font.
    QtObject {
        id: defaults
        readonly property var application: Qt.application
    }

    Component {
        id: generalPane
        SettingsGeneralPane {
        }
    }
    Component {
        id: rideExperiencePane
        SettingsRideExperiencePane {
        }
    }
    Component {
        id: accountPane
        SettingsAccountPane {
        }
    }
    Component {
        id: riderPane
        SettingsRiderProfilePane {
        }
    }
    Component {
        id: videosPane
        SettingsVideosPane {
        }
    }
    Component {
        id: sensorsPane
        SettingsSensorsPane {
        }
    }
    Component {
        id: trainerPane
        SettingsTrainerPane {
        }
    }
    Component {
        id: integrationsPane
        SettingsIntegrationsPane {
        }
    }
    Component {
        id: aboutPane
        SettingsAboutPane {
        }
    }

    component PaneSlot: Loader {
        id: paneSlot

        required property int slot
        property bool visited: false

        // Looks for the host again: it may have gone since the pane was asked for.
        function refreshAfterLoad() {
            if (page.hostPresent())
                settingsHost.refreshPanes()
        }

        active: visited
        asynchronous: false
        onLoaded: Qt.callLater(paneSlot.refreshAfterLoad)
        Component.onCompleted: {
            if (page.active && page.currentIndex === slot)
                visited = true
        }
    }

    Pane {
        anchors.fill: parent
        padding: 0
        background: null
        font.family: "Inter"

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Rectangle {
                id: paneList
                objectName: "paneList"
                Layout.preferredWidth: 220
                Layout.fillHeight: true
                color: pal.window

                Flickable {
                    id: listFlick
                    objectName: "paneListFlick"
                    anchors.left: parent.left
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: parent.width - 1
                    contentWidth: width
                    contentHeight: entries.implicitHeight + 48
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    ScrollBar.vertical: ScrollBar {
                        objectName: "paneListScrollBar"
                        policy: listFlick.contentHeight > listFlick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
                    }

                    ColumnLayout {
                        id: entries
                        objectName: "paneEntries"
                        x: 14
                        y: 24
                        width: listFlick.width - 28
                        spacing: 2

                        Label {
                            objectName: "settingsHeading"
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.bottomMargin: 14
                            text: qsTr("Settings")
                            elide: Text.ElideRight
                            font.pointSize: defaults.application.font.pointSize + 8
                            font.weight: Font.Bold
                            color: pal.windowText
                        }

                        Repeater {
                            model: page.panes

                            delegate: Item {
                                id: entry

                                required property var modelData
                                required property int index
                                readonly property bool selected: page.currentIndex === index

                                objectName: "paneEntry_" + modelData.key
                                Layout.fillWidth: true
                                implicitHeight: entryLabel.implicitHeight + 20
                                activeFocusOnTab: true
                                Accessible.role: Accessible.PageTab
                                Accessible.name: modelData.label
                                Keys.onReturnPressed: page.openPane(modelData.key)
                                Keys.onEnterPressed: page.openPane(modelData.key)
                                Keys.onSpacePressed: page.openPane(modelData.key)

                                Rectangle {
                                    objectName: "entryBackground"
                                    anchors.fill: parent
                                    radius: 10
                                    color: entry.selected ? Qt.rgba(pal.highlight.r, pal.highlight.g, pal.highlight.b, 0.18)
                                         : entryMouse.containsMouse ? Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.06)
                                         : "transparent"
                                    border.width: entry.activeFocus ? 1 : 0
                                    border.color: pal.highlight
                                }
                                Rectangle {
                                    objectName: "accentBar"
                                    visible: entry.selected
                                    anchors.left: parent.left
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 3
                                    height: entry.height - 12
                                    radius: 1.5
                                    color: pal.highlight
                                }
                                Label {
                                    id: entryLabel
                                    objectName: "entryLabel"
                                    anchors.left: parent.left
                                    anchors.leftMargin: 12
                                    anchors.right: parent.right
                                    anchors.rightMargin: 8
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.label
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.weight: entry.selected ? Font.DemiBold : Font.Normal
                                    color: entry.selected ? pal.windowText : page.mutedText
                                }
                                MouseArea {
                                    id: entryMouse
                                    objectName: "entryMouse"
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: page.openPane(entry.modelData.key)
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    objectName: "listHairline"
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    width: 1
                    color: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.09)
                }
            }

            Item {
                id: paneArea
                objectName: "paneArea"
                Layout.fillWidth: true
                Layout.fillHeight: true

                Label {
                    id: paneTitle
                    objectName: "paneTitle"
                    x: 32
                    y: 24
                    width: Math.max(0, paneArea.width - 56)
                    text: page.panes[page.currentIndex].label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pointSize: defaults.application.font.pointSize + 10
                    font.weight: Font.Bold
                    color: pal.windowText
                }

                // Left-aligned at no more than 900 px, so form rows never stretch across a
                // wide page; clipped, so a scrolled pane never draws over the title.
                StackLayout {
                    id: stack
                    objectName: "paneStack"
                    x: 24
                    y: paneTitle.y + paneTitle.height
                    width: Math.min(paneArea.width - 48, 900)
                    height: paneArea.height - y
                    currentIndex: page.currentIndex
                    clip: true

                    Repeater {
                        id: slots
                        model: page.panes.length

                        delegate: PaneSlot {
                            required property int index
                            objectName: "paneSlot_" + page.panes[index].key
                            slot: index
                            sourceComponent: page.paneComponents[index]
                        }
                    }
                }
            }
        }
    }
}
