// The ride start page's right column: the ride's picture over the tabs of its recorded and
// live competitors. The backend asks for the live tab when live riders join.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects

// A column by hand rather than a column layout: Qt 6.4's layouts lose a child's new height
// hint when it comes while the layout is already marked for a new pass, and never arrange a
// nested layout again whose own size stayed the same. The page, shown for the first time
// after it was laid out hidden, then kept the picture at the height of that hidden pass.
Item {
    id: section

    // The ride start backend; null without one (the section then shows its defaults).
    property var b: null
    // A short window or a phone: smaller floors.
    property bool compact: false
    // The width the picture's height is fitted to: the column's width before the page's
    // scroll bar takes its lane. Whether the page scrolls depends on this height, so it must
    // not follow the lane.
    property real fitWidth: width
    readonly property int spacing: 12
    // The picture at 16:9 of the column, within its bounds; it never takes more.
    readonly property int heroHeight: Math.max(compact ? 110 : 220, Math.min(compact ? 160 : 420,
                                                                              Math.round(fitWidth * 9 / 16)))
    // The competitors' tables need room for real rows: where the page scrolls anyway, more.
    readonly property int competitorsMinimumHeight: compact ? 320 : 240

    objectName: "rightColumn"
    implicitHeight: heroHeight + spacing + Math.max(competitorsMinimumHeight, competitorsArea.implicitHeight)

    Image {
        id: heroImage
        objectName: "heroImage"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: section.heroHeight
        source: section.b ? section.b.heroImageSource : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        cache: true
        layer.enabled: true
        layer.effect: OpacityMask {
            maskSource: heroMask
        }

        Rectangle {
            objectName: "heroPlaceholder"
            anchors.fill: parent
            visible: heroImage.status !== Image.Ready
            color: look.surface
            Label {
                objectName: "heroLoading"
                anchors.centerIn: parent
                visible: heroImage.status === Image.Loading
                text: qsTranslate("RideDetails", "Loading\u2026")
                color: look.mutedText
                font.pointSize: 14
            }
        }
        Item {
            id: heroMask
            anchors.fill: parent
            visible: false
            layer.enabled: true
            Rectangle {
                anchors.fill: parent
                radius: 16
                color: "black"
            }
        }
    }

    ColumnLayout {
        id: competitorsArea
        objectName: "competitorsArea"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: heroImage.bottom
        anchors.topMargin: section.spacing
        anchors.bottom: parent.bottom
        spacing: 8

        RideStartTabRow {
            id: competitorsTabBar
            objectName: "competitorsTabBar"
            property int currentIndex: 0
            Layout.fillWidth: true

            PageTab {
                objectName: "recordedCompetitorsTabButton"
                text: qsTranslate("RideDetails", "Recorded Competitors")
                current: competitorsTabBar.currentIndex === 0
                onClicked: competitorsTabBar.currentIndex = 0
            }
            PageTab {
                objectName: "liveCompetitorsTabButton"
                text: qsTranslate("RideDetails", "Live Competitors")
                enabled: section.b ? section.b.hasLiveCompetitors : false
                current: competitorsTabBar.currentIndex === 1
                onClicked: competitorsTabBar.currentIndex = 1
                onEnabledChanged: {
                    if (!enabled && competitorsTabBar.currentIndex === 1)
                        competitorsTabBar.currentIndex = 0
                }
            }
        }

        Rectangle {
            objectName: "competitorsCard"
            Layout.fillWidth: true
            Layout.fillHeight: true
            radius: 16
            color: look.surface

            StackLayout {
                id: competitorsStack
                objectName: "competitorsStack"
                anchors.fill: parent
                anchors.topMargin: 12
                anchors.bottomMargin: 8
                anchors.leftMargin: 6
                anchors.rightMargin: 6
                currentIndex: competitorsTabBar.currentIndex

                RecordedCompetitorsTable {
                    objectName: "recordedCompetitorsTable"
                    competitorsModel: section.b ? section.b.recordedCompetitorsModel : null
                    filterChecked: section.b ? section.b.showOnlyMyActivities : false
                    filterEnabled: section.b ? section.b.showOnlyMyActivitiesEnabled : false
                    selectionBackend: section.b
                    tcxButtonVisible: section.b ? section.b.tcxButtonVisible : false
                    onFilterToggled: (checked) => {
                        if (section.b)
                            section.b.showOnlyMyActivities = checked
                    }
                    onTcxRequested: {
                        if (section.b)
                            section.b.requestLoadCompetitorFromTcx()
                    }
                }
                LiveCompetitorsTable {
                    objectName: "liveCompetitorsTable"
                    competitorsModel: section.b ? section.b.liveCompetitorsModel : null
                }
            }
        }
    }

    PageLook {
        id: look
    }

    Connections {
        target: section.b
        ignoreUnknownSignals: true
        function onLiveCompetitorsTabRequested() {
            competitorsTabBar.currentIndex = 1
        }
    }
}
