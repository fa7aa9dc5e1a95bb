// The band of the ride screen that shows the route profile, the workout strip, or two of them
// side by side. Its mode, one of five, decides which children show and how wide each is; the
// rider steps through the modes with P, and the controller remembers the choice separately
// for rides with and without a workout. The strip exists only while the ride has a workout
// player, and stays (recording) while a mode hides it.
import QtQuick
import velorinox 1.0

Item {
    id: row

    property RideGuiControl guiControl: rideGuiControl
    property Ride ride: Ride {}
    property ActivityMetrics activityMetrics: ActivityMetrics {}
    property RaceCompetitors competitors: RaceCompetitors {}
    property WorkoutPlayer workoutPlayer: null
    property real guiScale: 1
    property bool overVideo: true
    property RideHudTheme hudTheme: guiControl ? guiControl.hudTheme : null

    // One step in the cycle of the ride's kind; a mode outside that cycle stays. From the
    // first step on the row drives its mode alone: the state no longer follows the controller.
    function nextState() {
        const cycle = workoutPlayer !== null
                ? { "workout": "workoutAndCompleteProfile", "workoutAndCompleteProfile": "onlyComplete",
                    "onlyComplete": "workout" }
                : { "default": "onlyZoomed", "onlyZoomed": "onlyComplete", "onlyComplete": "default" }
        const next = cycle.hasOwnProperty(profileRow.state) ? cycle[profileRow.state] : profileRow.state
        profileRow.state = next
        if (guiControl)
            guiControl.setProfileModeAsString(next)
    }

    ProfilePaint {
        id: _paint

        hudTheme: row.hudTheme
        overVideo: row.overVideo
    }

    Row {
        id: profileRow

        objectName: "profileRow"
        width: row.width
        height: row.height
        state: row.guiControl ? row.guiControl.profileModeVal : "default"

        Loader {
            id: workoutProfileLoader

            objectName: "workoutProfileLoader"
            width: row.width
            height: row.height
            visible: false
            active: row.workoutPlayer !== null

            // The frame's own opacity stays 1: over the video the strip dims its labels and
            // lines itself, at the route profile's 0.65, so the halves of a split row match.
            sourceComponent: Rectangle {
                id: stripFrame

                property WorkoutPlayer workoutPlayer: null

                objectName: "workoutStripFrame"
                border.color: _paint.borderColor
                border.width: _paint.borderWidth
                color: _paint.groundColor
                opacity: 1

                WorkoutStrip {
                    objectName: "workoutStrip"
                    anchors.fill: parent
                    anchors.margins: _paint.inset
                    workoutPlayer: stripFrame.workoutPlayer
                    activityMetrics: row.activityMetrics
                    guiScale: row.guiScale
                    paint: _paint
                    overlayOpacity: _paint.groundOpacity
                    blockOpacity: row.overVideo ? 0.85 : 1
                    bandColor: row.overVideo ? "#0b0f15" : _paint.groundColor
                }
            }

            // Handed over once, not bound: the strip reads the player through its frame.
            onLoaded: {
                console.debug("Workout profile item loaded")
                item.workoutPlayer = row.workoutPlayer
            }
        }

        RidersAndProfileItem {
            id: completeProfile

            objectName: "completeProfile"
            width: row.width / 2
            height: row.height
            clip: true
            moving: false
            guiScale: row.guiScale
            overVideo: row.overVideo
            hudTheme: row.hudTheme
            ride: row.ride
            activityMetrics: row.activityMetrics
            raceCompetitors: row.competitors
        }

        RidersAndProfileItem {
            id: movingProfile

            objectName: "movingProfile"
            width: row.width / 2
            height: row.height
            clip: true
            moving: true
            guiScale: row.guiScale
            overVideo: row.overVideo
            hudTheme: row.hudTheme
            ride: row.ride
            activityMetrics: row.activityMetrics
            raceCompetitors: row.competitors
        }

        states: [
            State {
                name: "default"
                PropertyChanges {
                    target: workoutProfileLoader
                    visible: false
                }
                PropertyChanges {
                    target: completeProfile
                    visible: true
                    width: row.width / 2
                    fullWidth: false
                }
                PropertyChanges {
                    target: movingProfile
                    visible: true
                    width: row.width / 2
                    fullWidth: false
                }
            },
            State {
                name: "onlyZoomed"
                PropertyChanges {
                    target: workoutProfileLoader
                    visible: false
                }
                PropertyChanges {
                    target: completeProfile
                    visible: false
                }
                PropertyChanges {
                    target: movingProfile
                    visible: true
                    width: row.width
                    fullWidth: true
                }
            },
            State {
                name: "onlyComplete"
                PropertyChanges {
                    target: workoutProfileLoader
                    visible: false
                }
                PropertyChanges {
                    target: completeProfile
                    visible: true
                    width: row.width
                    fullWidth: true
                }
                PropertyChanges {
                    target: movingProfile
                    visible: false
                }
            },
            State {
                name: "workout"
                PropertyChanges {
                    target: workoutProfileLoader
                    visible: true
                    width: row.width
                }
                PropertyChanges {
                    target: completeProfile
                    visible: false
                }
                PropertyChanges {
                    target: movingProfile
                    visible: false
                }
            },
            State {
                name: "workoutAndCompleteProfile"
                PropertyChanges {
                    target: workoutProfileLoader
                    visible: true
                    width: row.width / 2
                }
                PropertyChanges {
                    target: completeProfile
                    visible: true
                    width: row.width / 2
                    fullWidth: false
                }
                PropertyChanges {
                    target: movingProfile
                    visible: false
                }
            }
        ]
    }
}
