// The navigation rail at the left edge of the shell: the sections at the top; the sensor
// lights, the pinned entries and the rider's avatar at the bottom; the Feedback and Theme
// menus. It only reports what the rider clicked: the shell owns pages, panes and themes and
// feeds the rail back what to light.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQml.Models
import Qt5Compat.GraphicalEffects

Rectangle {
    id: rail

    property var items: []
    property var bottomItems: []
    property int currentPage: -1
    property int settingsPageIndex: -1
    property bool accountShown: false
    property var sensorLights: []
    property bool userSignedIn: false
    property string userName: ""
    property string userPicture: ""
    property var themes: []
    property string currentThemeId: ""

    readonly property int fullItemHeight: 64
    readonly property int compactItemHeight: 44
    readonly property int sensorRowHeight: 24
    readonly property color mutedText: Qt.rgba(pal.windowText.r, pal.windowText.g, pal.windowText.b, 0.65)
    readonly property bool lightRail: 0.299 * pal.alternateBase.r + 0.587 * pal.alternateBase.g
                                      + 0.114 * pal.alternateBase.b > 0.5
    // Green means data is flowing, in every theme; the mint nearly vanishes on a light rail.
    readonly property color sensorActiveColor: lightRail ? "#2FB344" : "#7FFF7F"
    readonly property int visibleSensorCount: {
        let count = 0
        for (const light of (sensorLights || [])) {
            if (light && light.visible)
                ++count
        }
        return count
    }
    readonly property int entryCount: (items ? items.length : 0) + (bottomItems ? bottomItems.length : 0)
    // Every entry at full height with its spacing, both margins, the gap between the groups,
    // the lights one to a row and the avatar: a rail shorter than that turns compact. A rail
    // not laid out yet (height 0) never is.
    readonly property bool compact: height > 0
                                    && height < entryCount * (fullItemHeight + 4) + 20 + 24
                                       + (visibleSensorCount > 0 ? visibleSensorCount * sensorRowHeight + 16 : 0) + 52
    // The tallest compact entry, up to 44, that keeps 12 px between the groups, never below 32.
    readonly property int compactFitHeight: {
        if (entryCount === 0)
            return compactItemHeight
        const lightRows = Math.ceil(visibleSensorCount / 2)
        const overhead = 20 + 40 + (visibleSensorCount > 0 ? lightRows * sensorRowHeight + 12 : 0)
                         + (entryCount + 2) * 4 + 12
        return Math.max(32, Math.min(compactItemHeight, Math.floor((height - overhead) / entryCount)))
    }
    readonly property int itemHeight: compact ? compactFitHeight : fullItemHeight
    // The application font's size, which the rail's labels step down from. Held untyped:
    // the linter takes Qt.application for the QtQml one, which has no font.
    readonly property var application: Qt.application
    readonly property real applicationPointSize: application.font.pointSize
    // The menus, null until built.
    property CalmMenu feedbackMenu: null
    property CalmMenu themeMenu: null
    readonly property bool menusBuilt: menuSlot.status === Loader.Ready
    // Whether the menus' background build may start; its host holds it until the window has
    // drawn its first frame.
    property bool backgroundBuilds: true

    signal pageSelected(int page)
    signal sensorsRequested()
    signal accountRequested()
    signal feedbackRequested(string which)
    signal themeSelected(string themeId)
    signal actionTriggered(string action)

    // The first letters of the first and the last word of the name, upper case; empty for a
    // name of blanks only.
    function initialsOf(name) {
        const words = String(name).trim().split(/\s+/).filter(word => word.length > 0)
        if (words.length === 0)
            return ""
        const first = word => String.fromCodePoint(word.codePointAt(0))
        return (first(words[0]) + (words.length > 1 ? first(words[words.length - 1]) : "")).toUpperCase()
    }

    // A click on an entry: its menu, else its action, else its page (also when it is lit).
    function activate(entry, item) {
        if (item.menu === "feedback" || item.menu === "theme")
            buildMenus()
        if (item.menu === "feedback")
            feedbackMenu.popup(entry, entry.width - 4, 0)
        else if (item.menu === "theme")
            themeMenu.popup(entry, entry.width - 4, 0)
        else if (typeof item.action === "string" && item.action.length > 0)
            actionTriggered(item.action)
        else
            pageSelected(item.page)
    }

    // The menus, finished now if their background build has not yet.
    function buildMenus() {
        menuSlot.asynchronous = false
    }

    function tint(base, alpha) {
        return Qt.rgba(base.r, base.g, base.b, alpha)
    }

    implicitWidth: compact ? 60 : 84
    color: pal.alternateBase

    palette.window: pal.window
    palette.windowText: pal.windowText
    palette.base: pal.base
    palette.alternateBase: pal.alternateBase
    palette.text: pal.text
    palette.button: pal.button
    palette.buttonText: pal.buttonText
    palette.highlight: pal.highlight
    palette.highlightedText: pal.highlightedText
    palette.mid: pal.mid

    SystemPalette {
        id: pal
        colorGroup: SystemPalette.Active
    }

    // The separator on the right edge; both columns keep clear of it.
    Rectangle {
        objectName: "railSeparator"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: 1
        color: pal.mid
    }

    ColumnLayout {
        id: topColumn
        objectName: "railTopColumn"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.topMargin: 10
        anchors.rightMargin: 1
        spacing: 4

        Repeater {
            model: rail.items
            delegate: RailEntry {
                navRail: rail
            }
        }
    }

    ColumnLayout {
        id: bottomColumn
        objectName: "railBottomColumn"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottomMargin: 10
        anchors.rightMargin: 1
        spacing: 4

        Item {
            id: lights
            objectName: "lights"
            readonly property string toolTipText: qsTr("Your sensors — green while data is coming in. Click to open Settings → Sensors.")
            readonly property bool toolTipShown: lightsTip.shown

            visible: rail.visibleSensorCount > 0
            Layout.fillWidth: true
            Layout.preferredHeight: lightsGrid.height + 12

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Sensors")

            Rectangle {
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                radius: 8
                color: lightsArea.containsMouse ? rail.tint(pal.windowText, 0.06) : "transparent"
            }
            Grid {
                id: lightsGrid
                objectName: "lightsGrid"
                anchors.centerIn: parent
                columns: rail.compact ? 2 : 1
                columnSpacing: 6
                rowSpacing: 0

                Repeater {
                    model: rail.sensorLights
                    delegate: Row {
                        id: light
                        required property var modelData
                        objectName: "sensorLight"
                        visible: !!modelData && modelData.visible === true
                        height: rail.sensorRowHeight
                        spacing: 4

                        SensorIcon {
                            objectName: "sensorIcon"
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            kind: light.modelData ? light.modelData.kind : ""
                            active: !!light.modelData && light.modelData.active === true
                            activeColor: rail.sensorActiveColor
                            inactiveColor: rail.mutedText
                        }
                        Label {
                            objectName: "sensorReading"
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !rail.compact && text.length > 0
                            text: light.modelData && light.modelData.valueText ? light.modelData.valueText : ""
                            textFormat: Text.PlainText
                            font.pointSize: rail.applicationPointSize - 2
                            color: rail.mutedText
                        }
                    }
                }
            }
            MouseArea {
                id: lightsArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: rail.sensorsRequested()
            }
            HoverDelay {
                id: lightsTip
                hovered: lightsArea.containsMouse
            }
            ToolTip.visible: lightsTip.shown
            ToolTip.delay: 0
            ToolTip.text: toolTipText
        }

        Repeater {
            model: rail.bottomItems
            delegate: RailEntry {
                navRail: rail
            }
        }

        Item {
            id: avatar
            objectName: "avatar"
            readonly property string initials: rail.initialsOf(rail.userName)
            readonly property bool lit: rail.accountShown
            readonly property bool pictureShown: rail.userPicture.length > 0 && picture.status === Image.Ready
            readonly property string toolTipText: rail.userSignedIn && rail.userName.length > 0
                                                  ? qsTr("Signed in as %1 — Account").arg(rail.userName)
                                                  : qsTr("Not signed in — Account")
            readonly property bool toolTipShown: avatarTip.shown

            Layout.fillWidth: true
            Layout.preferredHeight: rail.compact ? 40 : 48

            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Account")

            Rectangle {
                objectName: "avatarTile"
                anchors.fill: parent
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                radius: 8
                color: avatar.lit ? rail.tint(pal.highlight, 0.18)
                                  : avatarArea.containsMouse ? rail.tint(pal.windowText, 0.06) : "transparent"
            }
            Rectangle {
                objectName: "avatarBar"
                visible: avatar.lit
                x: 0
                anchors.verticalCenter: parent.verticalCenter
                width: 3
                height: rail.compact ? 24 : 32
                radius: 1.5
                color: pal.highlight
            }
            Item {
                id: face
                objectName: "avatarFace"
                anchors.centerIn: parent
                width: rail.compact ? 30 : 36
                height: width

                Rectangle {
                    objectName: "avatarDisc"
                    anchors.fill: parent
                    radius: width / 2
                    visible: !avatar.pictureShown
                    color: rail.userSignedIn ? pal.highlight : rail.tint(pal.windowText, 0.25)

                    Label {
                        objectName: "avatarInitials"
                        anchors.centerIn: parent
                        text: rail.userSignedIn && avatar.initials.length > 0 ? avatar.initials : "?"
                        textFormat: Text.PlainText
                        color: rail.userSignedIn ? pal.highlightedText : pal.windowText
                        font.bold: true
                        font.pointSize: rail.applicationPointSize - (rail.compact ? 1 : 0)
                    }
                }
                Image {
                    id: picture
                    objectName: "avatarPicture"
                    anchors.fill: parent
                    visible: false
                    source: rail.userPicture
                    sourceSize.width: 96
                    sourceSize.height: 96
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
                // The circle the picture is cut to; its layer is made only while a picture shows.
                Rectangle {
                    id: faceMask
                    objectName: "avatarMask"
                    anchors.fill: parent
                    radius: width / 2
                    color: "black"
                    visible: false
                    layer.enabled: avatar.pictureShown
                }
                OpacityMask {
                    objectName: "avatarMaskedPicture"
                    anchors.fill: parent
                    visible: avatar.pictureShown
                    source: picture
                    maskSource: faceMask
                }
            }
            MouseArea {
                id: avatarArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: rail.accountRequested()
            }
            HoverDelay {
                id: avatarTip
                hovered: avatarArea.containsMouse
            }
            ToolTip.visible: avatarTip.shown
            ToolTip.delay: 0
            ToolTip.text: toolTipText
        }
    }

    // One entry of either group, lit, hovered and clicked as its item says; it reads the rail
    // it stands in.
    component RailEntry: Item {
        id: entry

        required property var modelData
        required property var navRail
        readonly property bool selected: modelData.page === navRail.currentPage
                                         && !(navRail.accountShown && modelData.page === navRail.settingsPageIndex)
        readonly property bool badgeShown: modelData.badge === true
        readonly property string toolTipText: modelData.label !== undefined ? String(modelData.label) : ""
        readonly property bool toolTipShown: entryTip.shown

        objectName: "railEntry"
        Layout.fillWidth: true
        Layout.preferredHeight: entry.navRail.itemHeight

        Accessible.role: Accessible.PageTab
        Accessible.name: toolTipText

        // The rail's colours: the same system palette the rail binds its own roles to.
        SystemPalette {
            id: entryPal
            colorGroup: SystemPalette.Active
        }
        Rectangle {
            objectName: "entryTile"
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            radius: 8
            color: entry.selected ? entry.navRail.tint(entryPal.highlight, 0.18)
                                  : entryArea.containsMouse ? entry.navRail.tint(entryPal.windowText, 0.06) : "transparent"
        }
        Rectangle {
            objectName: "entryBar"
            visible: entry.selected
            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: 3
            height: entry.navRail.compact ? 24 : 32
            radius: 1.5
            color: entryPal.highlight
        }
        Column {
            anchors.centerIn: parent
            spacing: 3

            NavRailIcon {
                id: entryIcon
                objectName: "entryIcon"
                anchors.horizontalCenter: parent.horizontalCenter
                kind: entry.modelData.kind !== undefined ? String(entry.modelData.kind) : ""
                color: entry.selected ? entryPal.highlight : entry.navRail.mutedText

                Rectangle {
                    objectName: "entryBadge"
                    visible: entry.badgeShown
                    x: entryIcon.width - 6
                    y: -2
                    width: 9
                    height: 9
                    radius: 4.5
                    color: "#FFB22E"
                    border.width: 1.5
                    border.color: entry.navRail.color
                }
            }
            Label {
                objectName: "entryLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                textFormat: Text.PlainText
                // A long translation ("Einstellungen", "Impostazioni") shrinks to the tile
                // rather than being cut; only past that is it cut, never spilling over the
                // separator.
                width: Math.min(implicitWidth, entry.width - 12)
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: entry.navRail.applicationPointSize - 3
                elide: Text.ElideRight
                visible: !entry.navRail.compact
                text: entry.toolTipText
                font.pointSize: entry.navRail.applicationPointSize - 1
                font.bold: entry.selected
                color: entry.selected ? entryPal.windowText : entry.navRail.mutedText
            }
        }
        MouseArea {
            id: entryArea
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: entry.navRail.activate(entry, entry.modelData)
        }
        // The label is the tooltip only while labels are hidden.
        HoverDelay {
            id: entryTip
            hovered: entryArea.containsMouse && entry.navRail.compact
        }
        ToolTip.visible: entryTip.shown
        ToolTip.delay: 0
        ToolTip.text: toolTipText
    }

    // The rail's own pieces of its calm menus.
    component CalmMenuItem: MenuItem {
        id: calmItem

        implicitHeight: 34
        leftPadding: 12

        SystemPalette {
            id: itemPal
            colorGroup: SystemPalette.Active
        }

        background: Rectangle {
            radius: 8
            color: calmItem.highlighted ? Qt.rgba(itemPal.windowText.r, itemPal.windowText.g, itemPal.windowText.b, 0.08)
                                        : "transparent"
        }
        contentItem: Label {
            text: calmItem.text
            textFormat: Text.PlainText
            font: calmItem.font
            color: itemPal.windowText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
    }

    component CalmSeparator: MenuSeparator {
        topPadding: 4
        bottomPadding: 4

        SystemPalette {
            id: separatorPal
            colorGroup: SystemPalette.Active
        }

        contentItem: Rectangle {
            implicitHeight: 1
            color: Qt.rgba(separatorPal.windowText.r, separatorPal.windowText.g, separatorPal.windowText.b, 0.10)
        }
    }

    component ThemeSectionHeader: MenuItem {
        id: header

        enabled: false
        implicitHeight: 28

        SystemPalette {
            id: headerPal
            colorGroup: SystemPalette.Active
        }

        background: Item {}
        contentItem: Label {
            text: header.text
            textFormat: Text.PlainText
            leftPadding: 4
            font.weight: Font.DemiBold
            font.letterSpacing: 1
            // The menu's font, two points smaller.
            font.pointSize: header.font.pointSize - 2
            color: Qt.rgba(headerPal.windowText.r, headerPal.windowText.g, headerPal.windowText.b, 0.55)
            verticalAlignment: Text.AlignVCenter
        }
    }

    // The menus open only on a click, so they are built in the background from the rail's
    // start; a click before that finishes them at once.
    Loader {
        id: menuSlot
        objectName: "menuSlot"
        asynchronous: true
        active: rail.backgroundBuilds || !asynchronous
        sourceComponent: Component {
            Item {
                Component.onCompleted: {
                    rail.feedbackMenu = feedbackMenu
                    rail.themeMenu = themeMenu
                }

                CalmMenu {
                    id: feedbackMenu
                    objectName: "feedbackMenu"

                    CalmMenuItem {
                        objectName: "giveFeedback"
                        text: qsTr("Give Feedback")
                        onTriggered: rail.feedbackRequested("feedback")
                    }
                    CalmMenuItem {
                        objectName: "reportIssue"
                        text: qsTr("Report an Issue")
                        onTriggered: rail.feedbackRequested("issue")
                    }
                }

                CalmMenu {
                    id: themeMenu
                    objectName: "themeMenu"

                    // Rows are inserted after their header; the menu's own items keep their order.
                    function indexOf(item) {
                        for (let i = 0; i < count; ++i) {
                            if (itemAt(i) === item)
                                return i
                        }
                        return -1
                    }
                    // In the order of their list, whatever order they are made in: built in
                    // the background, later rows may be done first.
                    function insertRow(header, rows, index, row) {
                        let at = indexOf(header) + 1
                        for (let i = 0; i < index; ++i) {
                            if (indexOf(rows.objectAt(i)) >= 0)
                                ++at
                        }
                        insertItem(at, row)
                    }

                    ThemeSectionHeader {
                        id: lightHeader
                        objectName: "lightHeader"
                        text: qsTr("LIGHT")
                    }
                    CalmSeparator {
                        objectName: "themeSeparator"
                    }
                    ThemeSectionHeader {
                        id: darkHeader
                        objectName: "darkHeader"
                        text: qsTr("DARK")
                    }
                }

                Instantiator {
                    id: lightThemeRows
                    model: (rail.themes || []).filter(theme => theme && theme.isDark !== true)
                    delegate: themeRow
                    onObjectAdded: (index, object) => themeMenu.insertRow(lightHeader, lightThemeRows, index, object)
                    onObjectRemoved: (index, object) => themeMenu.takeItem(themeMenu.indexOf(object))
                }
                Instantiator {
                    id: darkThemeRows
                    model: (rail.themes || []).filter(theme => theme && theme.isDark === true)
                    delegate: themeRow
                    onObjectAdded: (index, object) => themeMenu.insertRow(darkHeader, darkThemeRows, index, object)
                    onObjectRemoved: (index, object) => themeMenu.takeItem(themeMenu.indexOf(object))
                }
            }
        }
    }

    Component {
        id: themeRow

        ThemeMenuItem {
            required property var modelData

            objectName: "themeRow"
            themeId: modelData.id !== undefined ? String(modelData.id) : ""
            displayName: modelData.displayName !== undefined ? String(modelData.displayName) : ""
            swatchColor: modelData.swatch ? modelData.swatch : "transparent"
            currentId: rail.currentThemeId
            onPickTheme: themeId => rail.themeSelected(themeId)
        }
    }
}
