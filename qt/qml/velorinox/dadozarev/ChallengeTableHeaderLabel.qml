// A quiet column heading of the challenge view's tables.
import QtQuick
import QtQuick.Controls

Label {
    textFormat: Text.PlainText
    color: look.faintText
    font.pointSize: look.pt - 1
    elide: Text.ElideRight

    ChallengeLook {
        id: look
    }
}
