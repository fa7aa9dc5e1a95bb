// The Live tab opened as riders appear on the route: their names and distances, no picks.
// (LiveCompetitorsTable inside RideDetails.)
import QtQuick
import "parts"

RideStartScene {
    liveRiders: [{ name: outside.text("Anna Keller"), distance: 12450 }, { name: outside.text("Marco Bianchi"), distance: 3120 },
                 { name: outside.text("Léa Dubois"), distance: 20870 }]
    liveTab: true
}
