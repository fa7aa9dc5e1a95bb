// The Challenges section on the demo service's data: its list loaded, empty or failed, or
// one of its challenges opened in place over the list.
import QtQuick
import "qrc:/qt/qml/velorinox/dadozarev"

ChallengesPage {
    id: scene

    // "loaded", "empty" or "failed".
    property string list: "loaded"
    // Above 0: the challenge opened.
    property int challengeId: 0

    active: true

    Component.onCompleted: {
        if (list === "failed") {
            challengesBackend.refresh()
            challengesBackend.failList()
        } else if (list === "empty") {
            challengesBackend.showLists([], [], [])
        } else {
            challengeScenes.showList(challengesBackend)
        }
        if (challengeId > 0)
            challengeScenes.showChallenge(challengesBackend, challengeId)
    }
}
