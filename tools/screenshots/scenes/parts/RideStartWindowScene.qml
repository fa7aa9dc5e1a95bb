// One of the ride start page's windows at the size it opens with, its page over the real
// backend a scene makes from a demo ride (`cnc` or `ltcx`, by the document).
import QtQuick
import velorinox.test 1.0

Item {
    id: scene

    property string document: ""
    property QtObject backend: null

    Component.onCompleted: {
        const name = scene.document === "CreateNewCourseDialog.qml" ? "cnc" : "ltcx"
        const values = {}
        values[name] = scene.backend
        PageHarness.createPage(PageHarness.document(scene.document), scene,
                               { width: scene.width, height: scene.height }, values)
    }
}
