// The video settings test as a card over the shell, after a test.
import QtQuick
import velorinox.test 1.0
import "parts"

DialogShell {
    id: shell

    readonly property QtObject backend: FakeDownloadTestBackend {
    }

    width: 720
    height: 900
    document: "DownloadTestDialog.qml"
    contextValues: ({ downloadTest: backend })

    Component.onCompleted: backend.finished()
}
