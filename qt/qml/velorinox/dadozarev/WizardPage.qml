// A page of the first-run wizard: it scrolls up and down only, when its column is taller than
// the page stack it lies in.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ScrollView {
    id: wp

    default property alias pageContent: wpColumn.data
    property alias columnSpacing: wpColumn.spacing
    // The wizard's side margin.
    property real pad: 32
    // The page stack's width, which the pages fill.
    readonly property real stackWidth: parent ? parent.width : 0

    clip: true
    contentWidth: stackWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    ColumnLayout {
        id: wpColumn
        x: wp.pad
        width: wp.stackWidth - 2 * wp.pad
        spacing: 14
    }
}
