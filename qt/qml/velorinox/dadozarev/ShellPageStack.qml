// The main window's pages, one on screen at a time: the rides page, the ride start, the ride
// scene (2) and the sections, each section built the first time it is shown. Where the rider
// goes from a page is the window's to decide: the stack only tells it what was asked.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

StackLayout {
    id: pageStack

    property bool rideActive: false
    property string rideSceneSource: ""
    // The section the ride start page was opened from, and the sections' places in the stack.
    property int originPage: 0
    property int pageHome: -1
    property int pageChallenges: -1
    property int pageTraining: -1
    property int pageSettings: -1
    // The settings page once its slot has built it; null before.
    property SettingsPage settingsPage: null
    property alias catalogPage: catalogPage
    property alias rideLoader: rideLoader
    // The parts built in the background after the shell's start are all there.
    readonly property bool backgroundBuilt: rideStartSlot.status === Loader.Ready && catalogPage.backgroundBuilt
    // Whether the pages' background builds may start; the shell holds them until its first
    // frame is drawn, which each slice of them would otherwise delay.
    property bool backgroundBuilds: true

    signal sceneLoaded(Item scene)
    signal pageRequested(int page)
    signal ridesRequested(string preset)
    signal challengesRequested(int challengeId)
    signal settingsRequested(string key)

    function buildSettings() {
        settingsSlot.build()
    }

    // The ride start page, finished now if its background build has not yet.
    function buildRideStart() {
        rideStartSlot.asynchronous = false
        return rideStartSlot.item
    }

    CatalogPage {
        id: catalogPage
        objectName: "catalogPage"
        backgroundBuilds: pageStack.backgroundBuilds

        onSettingsRequested: (key) => pageStack.settingsRequested(key)
    }
    // Built in the background from the shell's start, which does not show it; finished at
    // once when it shows, or when the main window hands a ride to the
    // page's backend, which it does before the page is switched to: the page must be there
    // to hear what the backend asks of it then (the Live tab when riders are on the road).
    Loader {
        id: rideStartSlot
        objectName: "rideStartSlot"
        // Its place in the stack, read off the index: Qt 6.4's StackLayout attached object
        // has no parent and outlives the page, which the leak check of the tests reports.
        asynchronous: pageStack.currentIndex !== 1
        active: pageStack.backgroundBuilds || !asynchronous
        sourceComponent: Component {
            RideDetails {
                objectName: "rideDetails"
                backText: pageStack.originPage === pageStack.pageHome ? qsTranslate("MainWindowShell", "Back to Home")
                        : pageStack.originPage === pageStack.pageChallenges ? qsTranslate("MainWindowShell", "Back to Challenges")
                        : pageStack.originPage === pageStack.pageTraining ? qsTranslate("MainWindowShell", "Back to Training")
                        : qsTranslate("MainWindowShell", "Back to Rides")
            }
        }
    }
    Loader {
        id: rideLoader
        objectName: "rideLoader"
        // Unloaded in the same pass that ends the ride, before the main window
        // frees what the scene binds to.
        active: pageStack.rideActive
        source: pageStack.rideActive ? pageStack.rideSceneSource : ""

        onLoaded: pageStack.sceneLoaded(item)
    }
    ShellPageSlot {
        id: homeSlot
        objectName: "homePageSlot"
        shown: pageStack.currentIndex === pageStack.pageHome
        sourceComponent: Component {
            HomePage {
                objectName: "homePage"
                active: homeSlot.ready && homeSlot.shown

                onBrowseRidesRequested: pageStack.ridesRequested("")
                onRidesRequested: (preset) => pageStack.ridesRequested(preset)
                onChallengesRequested: (challengeId) => pageStack.challengesRequested(challengeId)
                onTrainingRequested: pageStack.pageRequested(pageStack.pageTraining)
            }
        }
    }
    ShellPageSlot {
        id: challengesSlot
        objectName: "challengesPageSlot"
        shown: pageStack.currentIndex === pageStack.pageChallenges
        sourceComponent: Component {
            ChallengesPage {
                objectName: "challengesPage"
                active: challengesSlot.ready && challengesSlot.shown

                onSettingsRequested: (key) => pageStack.settingsRequested(key)
            }
        }
    }
    ShellPageSlot {
        id: trainingSlot
        objectName: "trainingPageSlot"
        shown: pageStack.currentIndex === pageStack.pageTraining
        sourceComponent: Component {
            TrainingPage {
                objectName: "trainingPage"
                active: trainingSlot.ready && trainingSlot.shown

                onSettingsRequested: (key) => pageStack.settingsRequested(key)
            }
        }
    }
    ShellPageSlot {
        id: settingsSlot
        objectName: "settingsPageSlot"
        shown: pageStack.currentIndex === pageStack.pageSettings
        sourceComponent: Component {
            SettingsPage {
                objectName: "settingsPage"
                active: settingsSlot.ready && settingsSlot.shown

                Component.onCompleted: pageStack.settingsPage = this
            }
        }
    }
}
