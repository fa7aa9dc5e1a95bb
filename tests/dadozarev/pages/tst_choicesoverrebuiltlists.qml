import QtQuick
import QtTest
import velorinox.test 1.0
import "../workouts/workoutsupport.js" as Workouts

// Every control of the program that shows a choice from a list its backend can rebuild: the
// rider chooses, the list comes anew with the choice in it (at another row), then without it.
// While listed the control stays on the choice and calls nothing; once it is gone the choice
// goes with it, and the control reads its "none" (All, Any, no configuration, no folder).
// The plans' category chips, whose choice the Training page keeps, have their row in the
// Training page's tests; the catalogue's country over the real backend in the filter bar's.
PageTestCase {
    id: test
    name: "ChoicesOverRebuiltLists"
    visible: true
    width: 1300
    height: 1000

    Item {
        id: holder
        width: 1300
        height: 1000
    }

    // The country list of a catalogue tab as the filter reads it, and its rule: a filter by a
    // country the new list lacks is dropped (the real backend's, checked on its own).
    Component {
        id: countryBackend
        QtObject {
            property var countries: ["All", "France", "Italy"]
            property var countryNames: countries
            property string applied: ""
            property int countryIndex: 0
            property var completedOptions: [{ text: "All rides", value: 0 }]
            property int ridesFound: 3
            property bool syncStatusVisible: false
            property string syncStatusText: ""
            property var calls: []

            function applyCountryFilter(country) {
                calls.push("applyCountryFilter(" + country + ")")
                applied = country
                countryIndex = Math.max(0, countries.indexOf(country))
            }
            function rebuild(list) {
                if (applied !== "" && list.indexOf(applied) < 0)
                    applied = ""
                countries = ["All"].concat(list)
                countryIndex = applied === "" ? 0 : countries.indexOf(applied)
            }
        }
    }
    Component {
        id: sensorsBackend
        FakeSensorsPaneBackend {}
    }
    Component {
        id: videosBackend
        FakeVideosPaneBackend {}
    }
    Component {
        id: workoutsBackend
        FakeWorkoutChooser {}
    }

    property var made: []

    function cleanupPage() {
        for (const object of made)
            object.destroy()
        made = []
    }
    function keep(object) {
        made.unshift(object)
        return object
    }
    function part(item, name) {
        const found = findChild(item, name)
        verify(found, name)
        return found
    }
    function pickInCombo(combo, text) {
        combo.popup.open()
        tryVerify(() => combo.popup.opened)
        const item = combo.popup.contentItem.itemAtIndex(combo.find(text))
        verify(item, text)
        mouseClick(item)
        tryVerify(() => !combo.popup.visible)
    }
    function pickInChip(chip, text) {
        mouseClick(chip)
        const menu = findChild(chip, "chipMenu")
        tryVerify(() => menu.opened)
        for (let i = 0; i < menu.count; ++i) {
            if (menu.itemAt(i).text === text) {
                mouseClick(menu.itemAt(i))
                tryVerify(() => !menu.visible)
                return
            }
        }
        fail("no option " + text)
    }

    function workoutRows(types, tags) {
        return types.map((type, i) => Workouts.row({ name: "W" + i, typeName: type, tags: [tags[i]] }))
    }
    function workoutsPane() {
        const backend = keep(workoutsBackend.createObject(holder))
        backend.put("workouts", workoutRows(["Endurance", "Tempo"], ["base", "spot"]))
        const pane = keep(PageHarness.createPage(PageHarness.document("TrainingWorkoutsPane.qml"), holder,
                                                 { width: 1300, height: 800, t: backend }))
        verify(pane)
        waitForRendering(pane)
        return { backend: backend, pane: pane }
    }

    // Each row: make() gives the control's world, choose(world) makes the choice,
    // rebuild(world, keepIt) brings a new list with the choice or without it, shown(world)
    // is what the control reads and applied(world) the choice in force.
    readonly property var controls: ({
        "catalogue country": {
            make: () => {
                const backend = keep(countryBackend.createObject(holder))
                const page = keep(PageHarness.createPage(PageHarness.document("CatalogFilterChoices.qml"), holder,
                                                         { m: backend, hasBackend: true, web: true, formWidth: 800,
                                                           width: 800 }))
                return { backend: backend, control: part(page, "countryCombo") }
            },
            choose: world => pickInCombo(world.control, "Italy"),
            rebuild: (world, keepIt) => world.backend.rebuild(keepIt ? ["Belgium", "France", "Italy"] : ["Belgium", "France"]),
            shown: world => world.control.displayText,
            applied: world => world.backend.applied,
            calls: world => world.backend.calls,
            choice: "Italy", none: "All", noneApplied: ""
        },
        "sensor configuration": {
            make: () => {
                const backend = keep(sensorsBackend.createObject(holder))
                const page = keep(PageHarness.createPage(PageHarness.document("SettingsSensorsPane.qml"), holder,
                                                         { width: 860, height: 1000 }, { sensors: backend }))
                return { backend: backend, control: part(page, "configCombo") }
            },
            choose: world => pickInCombo(world.control, "Living room"),
            // The backend names no configuration once the chosen one is deleted.
            rebuild: (world, keepIt) => world.backend.put(keepIt
                ? { availableConfigurations: ["Attic", "Garage trainer", "Living room"] }
                : { availableConfigurations: ["Attic", "Garage trainer"], currentConfigurationName: "" }),
            shown: world => world.control.displayText,
            applied: world => world.backend.currentConfigurationName,
            calls: world => world.backend.record,
            choice: "Living room", none: "-- No Configuration Set --", noneApplied: ""
        },
        "video folder": {
            make: () => {
                const backend = keep(videosBackend.createObject(holder))
                const page = keep(PageHarness.createPage(PageHarness.document("SettingsVideosPane.qml"), holder,
                                                         { width: 860, height: 1000 }, { videos: backend }))
                waitForRendering(page)
                return { backend: backend, control: part(page, "folderList"), page: page }
            },
            choose: world => mouseClick(part(world.control, "folder1")),
            rebuild: (world, keepIt) => world.backend.put({ localVideoFolders: keepIt
                ? ["/home/rider/Videos/New", "/home/rider/Videos/Own rides", "/media/usb/Alps"]
                : ["/home/rider/Videos/New", "/home/rider/Videos/Own rides"] }),
            shown: world => world.control.currentIndex < 0 ? "" : world.backend.localVideoFolders[world.control.currentIndex],
            applied: world => part(world.page, "removeFolderButton").enabled ? world.backend.localVideoFolders[world.control.currentIndex] : "",
            calls: world => world.backend.record,
            choice: "/media/usb/Alps", none: "", noneApplied: ""
        },
        "workout type": {
            make: () => {
                const world = workoutsPane()
                world.control = part(world.pane, "typeChip")
                return world
            },
            choose: world => pickInChip(world.control, "Tempo"),
            rebuild: (world, keepIt) => world.backend.put("workouts", keepIt
                ? workoutRows(["Endurance", "Sweet Spot", "Tempo"], ["base", "sweet", "spot"])
                : workoutRows(["Endurance", "Sweet Spot"], ["base", "sweet"])),
            shown: world => findChild(world.control, "chipValue").text,
            applied: world => world.pane.typeFilter,
            calls: world => [],
            choice: "Tempo", none: "All", noneApplied: ""
        },
        "workout tag": {
            make: () => {
                const world = workoutsPane()
                world.control = part(world.pane, "tagChip")
                return world
            },
            choose: world => pickInChip(world.control, "spot"),
            rebuild: (world, keepIt) => world.backend.put("workouts", keepIt
                ? workoutRows(["Endurance", "Sweet Spot", "Tempo"], ["base", "aero", "spot"])
                : workoutRows(["Endurance", "Sweet Spot"], ["base", "aero"])),
            shown: world => findChild(world.control, "chipValue").text,
            applied: world => world.pane.tagFilter,
            calls: world => [],
            choice: "spot", none: "Any", noneApplied: ""
        }
    })

    function test_choiceOverARebuiltList_data() {
        const rows = []
        for (const name in controls) {
            rows.push({ tag: name + ": still listed", control: name, kept: true })
            rows.push({ tag: name + ": gone", control: name, kept: false })
        }
        return rows
    }

    function test_choiceOverARebuiltList(data) {
        const row = controls[data.control]
        const world = row.make()
        row.choose(world)
        compare(row.shown(world), row.choice)
        compare(row.applied(world), row.choice)
        const callsBefore = JSON.stringify(row.calls(world))
        row.rebuild(world, data.kept)
        compare(row.shown(world), data.kept ? row.choice : row.none)
        compare(row.applied(world), data.kept ? row.choice : row.noneApplied)
        // The control sent nothing of its own over the new list.
        compare(JSON.stringify(row.calls(world)), callsBefore)
    }
}
