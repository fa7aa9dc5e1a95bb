// A workout chosen: its power graph with the FTP line, its facts and tags, the description,
// and the Coach tab disabled while the workout is set.
import QtQuick
import "parts"

RideStartScene {
    readonly property var blocks: [[600, 125], [300, 200], [180, 300], [180, 150], [180, 300], [180, 150], [180, 300],
                                   [180, 150], [300, 260], [300, 125]]

    values: {
        const samples = []
        let t = 0
        for (const block of blocks) {
            for (let s = 0; s < block[0]; ++s)
                samples.push({ t: t++, p: block[1] })
        }
        return { workoutName: "Over-unders on the pass", workoutDurationSeconds: t, workoutPowerSamples: samples,
                 workoutMaxPowerWatts: 300, coachEnabled: false,
                 workoutInfo: { author: "Velorinox Coaching", typeName: "Threshold", durationSec: t, tss: 62,
                                ifText: "0.84", tags: ["Threshold", "Climbing"],
                                description: "Three hard minutes over your threshold, three easy ones under it, "
                                             + "three times, then a steady block to the top." } }
    }
}
