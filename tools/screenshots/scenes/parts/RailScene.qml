// What the shell hands the rail in the rail's scenes: its entries, five sensor lights and the
// theme list.
import QtQml

QtObject {
    readonly property var items: [{ page: 3, label: qsTr("Home"), kind: "home", badge: true },
                                  { page: 0, label: qsTr("Rides"), kind: "rides" },
                                  { page: 4, label: qsTr("Challenges"), kind: "challenges" },
                                  { page: 5, label: qsTr("Training"), kind: "training" }]
    readonly property var bottomItems: [{ page: -3, label: qsTr("Theme"), kind: "theme", menu: "theme" },
                                        { page: -4, label: qsTr("Updates"), kind: "updates", action: "updates" },
                                        { page: -2, label: qsTr("Feedback"), kind: "feedback", menu: "feedback" },
                                        { page: 6, label: qsTr("Settings"), kind: "settings" }]
    readonly property var lights: [power, heartRate, cadence, speed, trainer]
    readonly property var themes: [{ id: "light", displayName: "Light", swatch: "#fff5f5f5", isDark: false },
                                   { id: "light_forest", displayName: "Light forest", swatch: "#ff2f7d4f", isDark: false },
                                   { id: "alpine", displayName: "Alpine", swatch: "#ff4a90d9", isDark: false },
                                   { id: "sunrise", displayName: "Sunrise", swatch: "#ffff9f43", isDark: false },
                                   { id: "dark_slate", displayName: "Dark slate", swatch: "#ff2b3035", isDark: true },
                                   { id: "midnight_blue", displayName: "Midnight blue", swatch: "#ff1b2a4a", isDark: true },
                                   { id: "dark_carbon", displayName: "Dark carbon", swatch: "#ff1a1a1a", isDark: true },
                                   { id: "adrenaline", displayName: "Adrenaline", swatch: "#ffd7263d", isDark: true },
                                   { id: "trailblazer", displayName: "Trailblazer", isDark: true }]

    readonly property QtObject power: QtObject {
        readonly property string kind: "pow"
        readonly property bool visible: true
        readonly property bool active: true
        readonly property string valueText: "212 W"
    }
    readonly property QtObject heartRate: QtObject {
        readonly property string kind: "hr"
        readonly property bool visible: true
        readonly property bool active: true
        readonly property string valueText: "138 bpm"
    }
    readonly property QtObject cadence: QtObject {
        readonly property string kind: "cad"
        readonly property bool visible: true
        readonly property bool active: true
        readonly property string valueText: "91 rpm"
    }
    readonly property QtObject speed: QtObject {
        readonly property string kind: "spd"
        readonly property bool visible: true
        readonly property bool active: false
        readonly property string valueText: ""
    }
    readonly property QtObject trainer: QtObject {
        readonly property string kind: "train"
        readonly property bool visible: true
        readonly property bool active: false
        readonly property string valueText: ""
    }
}
