// A dial cell showing one of the ride's measures: its current value, and below it the
// workout's cadence target, the queue's, the lap's or the ride's average of the same measure.
import QtQuick
import velorinox 1.0

Item {
    id: cell

    property Measure measure: Measure {}
    property bool showLap: false
    property bool showQueue: false
    property real queueAverage: 0
    property RideHudTheme hudTheme: null
    property bool overVideo: false
    property int targetValue: 0
    property int targetWarning: 0

    readonly property bool _hasTarget: cell.targetValue > 0
    // A measure reads -1 until its first reading: the rider sees 0 then, never -1.
    readonly property real _averageShown: !cell.measure ? 0
                                          : Math.max(cell.showQueue ? cell.queueAverage
                                                     : cell.showLap ? cell.measure.lapAverageValue
                                                     : cell.measure.averageValue, 0)

    objectName: "measureDialItem"
    width: 375 * 0.75
    height: 130 * 0.75

    DialItem {
        id: dial
        objectName: "measureDial"
        anchors.fill: parent
        hudTheme: cell.hudTheme
        overVideo: cell.overVideo
        // The warning colours only ever colour a target row.
        secondaryWarning: cell._hasTarget ? cell.targetWarning : 0
        dialBackend: backend
    }

    // No primary name: the backend names the value after its quantity ("SPD", "PWR", ...).
    DialBackend {
        id: backend
        objectName: "measureDialBackend"
        primaryQuantity: cell.measure ? cell.measure.quantity : Quantities.None
        secondaryQuantity: cell.measure ? cell.measure.quantity : Quantities.None
        // The values name their quantity, so that they are formatted again once the quantity
        // has arrived, whatever order the bindings run in at creation.
        primaryValue: (backend.primaryQuantity === Quantities.None || !cell.measure) ? 0
                      : Math.max(cell.measure.currentValue, 0)
        //: The workout's cadence target on a dial; display space is tight, about three characters.
        secondaryName: cell._hasTarget ? qsTr("TGT")
                       //: The average over the whole ride queue; display space is tight.
                       : cell.showQueue ? qsTr("Q AVG")
                       //: The average of this lap only; display space is tight, about three characters.
                       : cell.showLap ? qsTr("LAP")
                       //: The ride's average; display space is tight, about three characters.
                       : qsTr("AVG")
        secondaryValue: backend.secondaryQuantity === Quantities.None ? 0
                        : cell._hasTarget ? cell.targetValue : cell._averageShown
    }
}
