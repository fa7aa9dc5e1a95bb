// A challenge's status as a white word on a pill of its status colour: green while it runs,
// blue before it starts, a dark wash once it has ended. Its user gives the word, in its own
// translation context.
import QtQuick
import QtQuick.Controls

Label {
    id: pill

    property bool live: false
    property bool upcoming: false

    leftPadding: 10
    rightPadding: 10
    topPadding: 3
    bottomPadding: 3
    textFormat: Text.PlainText
    color: "white"
    font.pointSize: look.pt - 2
    font.weight: live ? Font.Bold : Font.DemiBold
    font.letterSpacing: live ? 0.4 : 0
    background: Rectangle {
        radius: height / 2
        color: pill.live ? look.green : pill.upcoming ? look.blue : Qt.rgba(0, 0, 0, 0.45)
    }

    ChallengeLook {
        id: look
    }
}
