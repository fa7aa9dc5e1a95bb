// The shell window with stand-ins for the backends it reads, each recording what the shell
// asked of it. open() makes a shell with every backend, or with those named; close() takes
// the window and the stand-ins away again.
import QtQuick
import velorinox.test 1.0
import velorinox.shelltest 1.0

QtObject {
    id: rig

    property var shell: null
    // The stand-ins of the open shell, by context name.
    property var fakes: ({})
    property var made: []
    // The presets the open shell's web backend applied, as [show option, sort] each.
    property var webPresets: []

    readonly property Component rideStartFake: Component {
        FakeRideDetailsBackend {
            rideName: ""
        }
    }
    readonly property Component homeFake: Component {
        QtObject {
            property bool articleOpen: false
            property int articleCloses: 0
            property var actives: []
            signal openRideRequested(var ride)
            signal openRideInRidesRequested(var ride)
            function closeArticle() {
                ++articleCloses
                articleOpen = false
            }
            function setActive(active) {
                actives.push(active)
            }
        }
    }
    readonly property Component challengesFake: Component {
        QtObject {
            property bool detailOpen: false
            property int detailCloses: 0
            property var opened: []
            property var actives: []
            signal openRideRequested(var ride)
            function openChallenge(challengeId) {
                opened.push(challengeId)
                detailOpen = true
            }
            function closeChallenge() {
                ++detailCloses
                detailOpen = false
            }
            function setActive(active) {
                actives.push(active)
            }
        }
    }
    readonly property Component trainingFake: Component {
        QtObject {
            property string pendingTitle: ""
            property bool planOpen: false
            property int planCloses: 0
            property int cancels: 0
            property var actives: []
            property var homeActives: []
            signal rideWorkoutRequested()
            function cancelPendingRide() {
                ++cancels
                pendingTitle = ""
            }
            function closePlan() {
                ++planCloses
                planOpen = false
            }
            function setActive(active) {
                actives.push(active)
            }
            function setHomeActive(active) {
                homeActives.push(active)
            }
            // What the training page and its plan view read of any backend.
            function isoDate(offsetDays) {
                return ""
            }
            function dateLabel(offsetDays) {
                return ""
            }
            function dayNames() {
                return ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
            }
        }
    }
    readonly property Component lightFake: Component {
        QtObject {
            property string kind: ""
            property bool visible: true
            property bool active: false
            property string valueText: ""
        }
    }
    readonly property Component statusFake: Component {
        QtObject {
            property bool retryUploadsVisible: false
            property string notice: ""
            property int dismissals: 0
            function dismissNotice() {
                ++dismissals
                notice = ""
            }
            property QtObject powerSensor: null
            property QtObject hrSensor: null
            property QtObject cadenceSensor: null
            property QtObject speedSensor: null
            property QtObject trainerSensor: null
        }
    }
    // What the rail's avatar and the Account pane read.
    readonly property Component accountFake: Component {
        FakeAccountPaneBackend {
            userName: "Ann Rider"
        }
    }
    // The light and dark slate themes of the rail's menu, and what the General pane reads.
    readonly property Component generalFake: Component {
        FakeGeneralPaneBackend {
        }
    }
    readonly property Component settingsHostFake: Component {
        QtObject {
            property bool canCheckForUpdates: true
            property int updateChecks: 0
            property int refreshes: 0
            property int flushes: 0
            function checkForUpdates() {
                ++updateChecks
            }
            function refreshPanes() {
                ++refreshes
            }
            function flushSettings() {
                ++flushes
            }
        }
    }
    readonly property Component holderFake: Component {
        QtObject {}
    }

    readonly property var allBackends: ["detailsBackend", "backend", "homeBackend", "challengesBackend",
                                        "trainingBackend", "shellStatus", "account", "general", "settingsHost",
                                        "webBackend"]

    function makeFake(name) {
        const makers = { detailsBackend: null, backend: rideStartFake, homeBackend: homeFake,
                         challengesBackend: challengesFake, trainingBackend: trainingFake, shellStatus: statusFake,
                         account: accountFake, general: generalFake, settingsHost: settingsHostFake,
                         webBackend: null }
        if (name === "webBackend") {
            // The rides page takes the real catalogue backend, over an empty catalogue; it goes
            // with its holder.
            const holder = holderFake.createObject(rig)
            made.push(holder)
            const web = ShellKit.webCatalogue(holder)
            web.presetApplied.connect((option, sort) => rig.webPresets.push([option, sort]))
            return web
        }
        if (name === "detailsBackend") {
            // The shared fake of the details pane, showing a ride that can be ridden; it goes
            // with its holder.
            const holder = holderFake.createObject(rig)
            made.push(holder)
            const details = ShellKit.detailsPane(holder)
            details.showRide({ name: "Shell ride" })
            details.put("selectRideEnabled", true)
            return details
        }
        const fake = makers[name].createObject(rig)
        if (name === "shellStatus") {
            fake.powerSensor = light("pow")
            fake.hrSensor = light("hr")
            fake.cadenceSensor = light("cad")
            fake.speedSensor = light("spd")
            fake.trainerSensor = light("train")
        }
        made.push(fake)
        return fake
    }

    function light(kind) {
        const made = lightFake.createObject(rig, { kind: kind })
        rig.made.push(made)
        return made
    }

    // The shell with the named backends (all of them when none are named), windowed unless
    // the values say otherwise; values add context values or stand in for a backend.
    function open(properties, names, values) {
        close()
        const context = { shellStartWindowed: true }
        fakes = {}
        webPresets = []
        for (const name of (names === undefined ? allBackends : names)) {
            fakes[name] = makeFake(name)
            context[name] = fakes[name]
        }
        Object.assign(context, values || {})
        shell = PageHarness.createPage(PageHarness.document("MainWindowShell.qml"), null, properties || {}, context)
        return shell
    }

    function close() {
        if (shell) {
            shell.destroy()
            shell = null
        }
        for (const one of made)
            one.destroy()
        made = []
        fakes = {}
    }
}
