// A queue of six rides: two runs that follow each other (green, then blue, each with its
// bracket), a lone ride, a ride that joins nothing at the end, and a declined ride's notice.
import QtQuick
import "parts"

QueuePaneScene {
    rows: [
        {displayName: "Passo dello Stelvio — Prato to Trafoi", distanceText: " 8.12 km", elevationText: "612 m",
         joinsPrevious: false, joinsNext: true, runParity: 0},
        {displayName: "Passo dello Stelvio — Trafoi to the pass", distanceText: "16.30 km", elevationText: "1 190 m",
         joinsPrevious: true, joinsNext: false, runParity: 0},
        {displayName: "Lake Garda shore — Riva to Malcesine", distanceText: "17.95 km", elevationText: "48 m",
         joinsPrevious: false, joinsNext: true, runParity: 1},
        {displayName: "Lake Garda shore — Malcesine to Garda", distanceText: " 9.40 km", elevationText: "22 m",
         joinsPrevious: true, joinsNext: false, runParity: 1},
        {displayName: "Harbour loop", distanceText: " 4.10 km", elevationText: "18 m",
         joinsPrevious: false, joinsNext: false, runParity: -1},
        {displayName: "Col de la Madeleine from La Chambre, by the old road past the chapel", distanceText: " 2.55 km",
         elevationText: "22 m", joinsPrevious: false, joinsNext: false, runParity: -1}
    ]
    rejection: "Mont Ventoux cannot be queued: its video is not on this computer yet."
}
