// The ride start page's right column: the ride's picture over the tabs of its recorded and
// live competitors. The backend asks for the live tab when live riders join.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects

ColumnLayout {
    id: section

    // The ride start backend; null without one (the section then shows its defaults).
    property var b: null
    // A short window or a phone: smaller floors.
    property bool compact: false

    objectName: "rightColumn"
    spacing: 12

    Image {
        id: heroImage
        objectName: "heroImage"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.round(width * 9 / 16)
        Layout.maximumHeight: section.compact ? 160 : 420
        Layout.minimumHeight: section.compact ? 110 : 220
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
        objectName: "competitorsArea"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: section.compact ? 320 : 240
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
