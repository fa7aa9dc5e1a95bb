// The route's photo still on its way: the hero's placeholder with "Loading…".
import QtQuick
import "parts"

RideStartScene {
    values: ({ heroImageSource: "image://held/stelvio" })
}
