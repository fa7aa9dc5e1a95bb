// The load-competitor window over the real backend as it opens on a demo ride, with a rider
// name typed: no file chosen yet, so OK stays disabled.
import QtQuick
import "parts"

RideStartWindowScene {
    id: shown
    document: "LoadCompetitorFromTcxDialog.qml"
    width: 520
    height: 420
    backend: rideStartScenes.loadCompetitor(shown, 3, outside.text("Anna Keller"))
}
