// The power graph of one session record of the training backend, scaled to the rider's FTP.
import QtQuick
import "TrainingRecords.js" as Records

WorkoutPowerGraph {
    property var row: ({})
    property var backend: null

    powerSamples: row && row.samples ? row.samples : []
    maxPowerWatts: row && Records.numberOf(row.maxPower) > 0 ? row.maxPower : 1
    workoutDurationSeconds: row && Records.numberOf(row.graphSeconds) > 0 ? row.graphSeconds : 1
    ftp: backend ? Records.numberOf(backend.ftp) : 200
}
