// The wizard's profile page: the units and the rider's and bike's weights for the ride
// physics, each change sent to the backend at once.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

WizardPage {
    id: section

    // The wizard's backend, or its stand-in; null alone (the page then shows no values).
    property var m: null
    readonly property color bodyText: look.ink(0.82)

    objectName: "profilePage"

    Label {
        Layout.fillWidth: true
        text: qsTranslate("FirstRunWizard", "Roughly accurate is fine; you can refine later.")
        wrapMode: Text.WordWrap
        color: section.bodyText
    }
    Rectangle {
        objectName: "profileCard"
        Layout.fillWidth: true
        implicitHeight: profileGrid.implicitHeight + 36
        radius: 16
        color: look.surface

        GridLayout {
            id: profileGrid
            objectName: "profileGrid"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 18
            anchors.rightMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            columns: 2
            columnSpacing: 16
            rowSpacing: 12

            Label {
                Layout.preferredWidth: 150
                text: qsTranslate("FirstRunWizard", "Units")
                color: look.mutedText
                elide: Text.ElideRight
            }
            SettingsSegmented {
                id: unitsCombo
                objectName: "unitsCombo"
                options: [qsTranslate("FirstRunWizard", "Metric (kg)"), qsTranslate("FirstRunWizard", "Imperial (lbs)")]
                currentIndex: section.m && section.m.unitSystem === "Imperial" ? 1 : 0
                onActivated: index => section.m.unitSystem = index === 1 ? "Imperial" : "Metric"
            }
            Label {
                Layout.preferredWidth: 150
                text: qsTranslate("FirstRunWizard", "Rider weight")
                color: look.mutedText
                elide: Text.ElideRight
            }
            WeightField {
                id: riderWeightSb
                objectName: "riderWeightSb"
                Layout.fillWidth: true
                weight: section.m ? section.m.riderWeight : 0
                minimum: section.m ? section.m.riderWeightMin : 0
                maximum: section.m ? section.m.riderWeightMax : 0
                unitSuffix: section.m ? section.m.weightSuffix : ""
                readsSign: true
                onWeightEdited: weight => section.m.riderWeight = weight
            }
            Label {
                Layout.preferredWidth: 150
                text: qsTranslate("FirstRunWizard", "Road bike weight")
                color: look.mutedText
                elide: Text.ElideRight
            }
            WeightField {
                id: bikeWeightSb
                objectName: "bikeWeightSb"
                Layout.fillWidth: true
                weight: section.m ? section.m.bikeWeight : 0
                minimum: section.m ? section.m.bikeWeightMin : 0
                maximum: section.m ? section.m.bikeWeightMax : 0
                unitSuffix: section.m ? section.m.weightSuffix : ""
                readsSign: true
                onWeightEdited: weight => section.m.bikeWeight = weight
            }
        }
    }

    // A unit switch shows the held weights in the new unit; nothing is written.
    Connections {
        target: section.m
        function onUnitSystemChanged() {
            riderWeightSb.reset()
            bikeWeightSb.reset()
        }
    }

    PageLook {
        id: look
    }
}
