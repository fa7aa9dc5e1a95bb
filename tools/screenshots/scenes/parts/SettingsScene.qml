// The settings page at one of its panes on the demo rider's values, as the shell shows it.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property string pane: "general"
    // Members of the sensors backend changed as the backend would (a stale sensor).
    property var sensorValues: ({})

    readonly property FakeGeneralPaneBackend general: FakeGeneralPaneBackend {
        uploadStatusText: "Logs uploaded. Reference: VX-2026-0412"
    }
    readonly property FakeRiderProfilePaneBackend rider: FakeRiderProfilePaneBackend {
        pacerSlopeSliderValue: 3
        pacerSlopeLabel: "Slope multiplier: 1.5 times"
    }
    readonly property FakeSensorsPaneBackend sensors: FakeSensorsPaneBackend {
    }
    readonly property SpySettingsHost host: SpySettingsHost {
    }
    readonly property QtObject about: QtObject {
        readonly property string appVersion: "1.4.2.310"
    }

    width: 1280
    height: 900

    Component.onCompleted: {
        sensors.put(sensorValues)
        const page = PageHarness.createPage(PageHarness.document("SettingsPage.qml"), scene,
                                            { width: scene.width, height: scene.height },
                                            { general: general, rider: rider, sensors: sensors, settingsHost: host,
                                              aboutInfo: about })
        page.openPane(pane)
        page.active = true
    }
}
