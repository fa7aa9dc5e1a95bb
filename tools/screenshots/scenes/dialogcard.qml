// The dialog card on its own, as the settings host shows it over the shell: a title in the
// body, a text long enough to wrap, and the footer's buttons that stay below the body.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "qrc:/qt/qml/velorinox/dadozarev"
import "parts"

DialogShell {
    width: 640
    height: 480
    dialog: Component {
        DialogCard {
            implicitWidth: 520
            implicitHeight: bodyImplicitHeight + footerImplicitHeight + 60

            Label {
                text: "A dialog on the card"
                font.bold: true
                font.pointSize: 16
            }
            Label {
                Layout.fillWidth: true
                text: "The card gives the dialog the system's colours, the Inter face and a body that scrolls above a footer that stays put."
                wrapMode: Text.Wrap
            }

            footerContent: [
                Button { text: "Cancel" },
                Button { text: "Save"; highlighted: true }
            ]
        }
    }
}
