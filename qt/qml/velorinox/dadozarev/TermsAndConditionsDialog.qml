// The terms and conditions the rider must agree to before the first ride.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

Page {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true

            Label {
                objectName: "terms"
                width: root.width - 48
                text: tac.termsHtml
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                onLinkActivated: link => Qt.openUrlExternally(link)
            }
        }

        CheckBox {
            objectName: "agree"
            text: qsTr("I agree with these terms and conditions")
            checked: tac.agreed
            onToggled: {
                tac.agreed = checked
                // A click sets the box by hand; keep following the backend afterwards.
                checked = Qt.binding(() => tac.agreed)
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Button {
                objectName: "cancel"
                text: qsTr("Cancel")
                onClicked: tac.requestReject()
            }
            Button {
                objectName: "ok"
                text: qsTr("OK")
                enabled: tac.agreed
                highlighted: true
                onClicked: tac.accept()
            }
        }
    }
}
