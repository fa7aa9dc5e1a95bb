// The Live tab opened as riders appear on the route: their names and distances, no picks.
// (LiveCompetitorsTable inside RideDetails.)
import QtQuick
import "parts"

RideStartScene {
    liveRiders: [{ name: "Anna Keller", distance: 12450 }, { name: "Marco Bianchi", distance: 3120 },
                 { name: "Léa Dubois", distance: 20870 }]
    liveTab: true
}
