// The edge of a scrolling region fading into what lies behind it, while more of its content
// goes on beyond that edge: a cut line then reads as cut, not as the end.
import QtQuick

Rectangle {
    id: fade

    // What the content fades into at the edge: the ground the region stands on.
    property color ground: "white"
    // At the region's top edge (solid at the top); else at its bottom edge.
    property bool atTop: false

    // The gradient draws it. Its own colour is the gradient's mean: a fade covers half of what
    // lies under it. Qt draws no rectangle whose colour is fully transparent, gradient or not.
    color: Qt.rgba(ground.r, ground.g, ground.b, 0.5)
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.rgba(fade.ground.r, fade.ground.g, fade.ground.b, fade.atTop ? 1 : 0)
        }
        GradientStop {
            position: 1
            color: Qt.rgba(fade.ground.r, fade.ground.g, fade.ground.b, fade.atTop ? 0 : 1)
        }
    }
}
