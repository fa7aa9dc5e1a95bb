// The first-run wizard on one of its pages, as a card over the shell or in a window of its own
// at the size its window opens with.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

Item {
    id: scene

    property int page: 0
    property bool card: true

    width: card ? 800 : 640
    height: card ? 780 : 560

    Loader {
        anchors.fill: parent
        sourceComponent: scene.card ? overShell : ownWindow
    }

    Component {
        id: overShell
        DialogShell {
            dialog: Component {
                FirstRunWizard {
                    currentPage: scene.page
                }
            }
        }
    }

    Component {
        id: ownWindow
        FirstRunWizard {
            currentPage: scene.page
        }
    }
}
