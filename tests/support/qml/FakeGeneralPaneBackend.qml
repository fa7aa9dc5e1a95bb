// The General pane's backend as the pane sees it: its members at a demo rider's values, which
// a test or a scene changes as the backend would (put), and every write and call of the pane
// in order (record).
import QtQuick

QtObject {
    id: fake

    property var record: []
    property bool putting: false

    property string unitSystem: "Metric"
    property string currentThemeId: "light"
    property var availableThemes: [{ id: "light", displayName: "Light", swatch: "#fff5f5f5", isDark: false },
                                   { id: "dark_slate", displayName: "Dark slate", swatch: "#ff2b3035", isDark: true }]
    property string currentLanguageCode: "en"
    property var availableLanguages: [{ code: "en", displayName: "English" }, { code: "de", displayName: "Deutsch" }]
    property string startScreen: "home"
    property string tcxFolder: "/home/rider/Documents/Velorinox"
    property bool saveTcxAlongsideFit: false
    property bool uploadInProgress: false
    property string uploadStatusText: ""

    signal uploadFinished(bool success, string summary)

    // Sets members as the backend would, recording nothing.
    function put(values) {
        putting = true
        for (const name in values)
            fake[name] = values[name]
        putting = false
    }
    function note(entry) {
        if (!putting)
            record.push(entry)
    }

    function pickTcxFolder() {
        note({ call: "pickTcxFolder" })
    }
    function uploadLogs(description) {
        note({ call: "uploadLogs", value: description })
    }
    function saveLogsToFile(description) {
        note({ call: "saveLogsToFile", value: description })
    }
    function rerunSetupWizard() {
        note({ call: "rerunSetupWizard" })
    }

    onUnitSystemChanged: note({ write: "unitSystem", value: unitSystem })
    onCurrentThemeIdChanged: note({ write: "currentThemeId", value: currentThemeId })
    onCurrentLanguageCodeChanged: note({ write: "currentLanguageCode", value: currentLanguageCode })
    onStartScreenChanged: note({ write: "startScreen", value: startScreen })
    onSaveTcxAlongsideFitChanged: note({ write: "saveTcxAlongsideFit", value: saveTcxAlongsideFit })
}
