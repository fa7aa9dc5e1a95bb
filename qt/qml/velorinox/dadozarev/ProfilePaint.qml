// Every paint value of the route profile and of the workout strip's frame, from two inputs:
// the rider's HUD theme (how the profile looks when opaque) and whether it floats over the
// moving video. Over the video the profile is see-through and its labels are outlined
// whatever the theme, since an opaque ground would hide the road; the label face and the
// rider's marker colour stay the theme's in both placements. Without a theme it gives the
// classic opaque look.
import QtQuick
import velorinox 1.0

QtObject {
    id: paint

    property RideHudTheme hudTheme: null
    property bool overVideo: true

    readonly property bool themed: hudTheme !== null

    readonly property color groundColor: overVideo ? "transparent"
                                                   : (themed ? hudTheme.profileGroundColor : "skyblue")
    readonly property real groundOpacity: overVideo ? 0.65 : 1
    readonly property color borderColor: overVideo ? "transparent"
                                                   : (themed ? hudTheme.profileBorderColor : "#353839")
    readonly property int borderWidth: overVideo ? 8 : (themed ? hudTheme.profileBorderWidth : 2)
    readonly property int inset: overVideo ? 8 : (themed ? hudTheme.profileInset : 2)
    readonly property color labelColor: overVideo ? "#F2F2F2" : (themed ? hudTheme.profileLabelColor : "#353839")
    // The style name always travels with its family: a family asked for a style it lacks is
    // silently replaced by another face.
    readonly property string labelFontFamily: themed ? hudTheme.profileLabelFontFamily : "Roboto"
    readonly property string labelFontStyleName: themed ? hudTheme.profileLabelFontStyleName : "Medium"
    readonly property real labelFontScale: themed ? hudTheme.profileLabelFontScale : 1.0
    readonly property bool labelOutlined: overVideo
    // A fully transparent strong line leaves only the minor lines.
    readonly property color gridlineColor: overVideo ? "#F2F2F2"
                                                     : (themed ? hudTheme.profileGridlineColor : "transparent")
    readonly property color minorGridlineColor: themed ? hudTheme.profileMinorGridlineColor : "dimgray"
    // Logical pixels on the desktop, at any scale.
    readonly property real gridlineWidth: 2
    readonly property real minorGridlineWidth: 1
    // Never black on black: light over the video and on a dark ground.
    readonly property bool markerOutlineDark: overVideo ? false : (themed ? hudTheme.profileMarkerOutlineDark : true)
    readonly property color riderMarkerColor: themed ? hudTheme.riderMarkerColor : "black"
}
