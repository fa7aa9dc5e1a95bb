// The settings page at one of its panes on the demo rider's values, as the shell shows it.
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property string pane: "general"
    // Members of the sensors backend changed as the backend would (a stale sensor).
    property var sensorValues: ({})
    // Members of the other panes' backends changed as the backend would, by context name.
    property var paneValues: ({})
    // The backends, made without a parent so they outlast the page when the scene goes.
    property var backends: null

    width: 1280
    height: 900

    Component {
        id: generalMaker
        FakeGeneralPaneBackend {
            uploadStatusText: "Logs uploaded. Reference: VX-2026-0412"
        }
    }
    Component {
        id: riderMaker
        FakeRiderProfilePaneBackend {
            pacerSlopeSliderValue: 3
            pacerSlopeLabel: "Slope multiplier: 1.5 times"
        }
    }
    Component {
        id: sensorsMaker
        FakeSensorsPaneBackend {
        }
    }
    Component {
        id: trainerMaker
        FakeTrainerPaneBackend {
        }
    }
    Component {
        id: rideExperienceMaker
        FakeRideExperiencePaneBackend {
        }
    }
    Component {
        id: accountMaker
        FakeAccountPaneBackend {
        }
    }
    Component {
        id: videosMaker
        FakeVideosPaneBackend {
        }
    }
    Component {
        id: integrationsMaker
        FakeIntegrationsPaneBackend {
        }
    }
    Component {
        id: hostMaker
        SpySettingsHost {
        }
    }

    Component.onCompleted: {
        const sensors = sensorsMaker.createObject(null)
        // The sensors' names and the rider's own names for configurations are outside texts.
        sensors.put({ availableConfigurations: outside.texts(sensors.availableConfigurations),
                      currentConfigurationName: outside.text(sensors.currentConfigurationName),
                      heartRateSensorLabel: outside.text(sensors.heartRateSensorLabel),
                      powerSensorLabel: outside.text(sensors.powerSensorLabel),
                      smartTrainerSensorLabel: outside.text(sensors.smartTrainerSensorLabel) })
        sensors.put(sensorValues)
        backends = { general: generalMaker.createObject(null), rider: riderMaker.createObject(null), sensors: sensors,
                     settingsHost: hostMaker.createObject(null), aboutInfo: { appVersion: "1.4.2.310" },
                     trainer: trainerMaker.createObject(null), rideExperience: rideExperienceMaker.createObject(null),
                     account: accountMaker.createObject(null), videos: videosMaker.createObject(null),
                     integrations: integrationsMaker.createObject(null) }
        // The demo rider signed in, another account saved on this computer beside.
        const rider = demoScenes.rider()
        const others = backends.account.availableProfiles.slice(1).map(profile => ({ email: outside.text(profile.email) }))
        backends.account.put({ userEmail: rider.userEmail, userName: rider.userName,
                               availableProfiles: [{ email: rider.userEmail }].concat(others) })
        // The rider's folders.
        backends.general.put({ tcxFolder: outside.text(backends.general.tcxFolder) })
        backends.videos.put({ downloadLocationPath: outside.text(backends.videos.downloadLocationPath),
                              localVideoFolders: outside.texts(backends.videos.localVideoFolders) })
        for (const name in paneValues)
            backends[name].put(paneValues[name])
        const page = PageHarness.createPage(PageHarness.document("SettingsPage.qml"), scene,
                                            { width: scene.width, height: scene.height }, backends)
        page.openPane(pane)
        page.active = true
    }
}
