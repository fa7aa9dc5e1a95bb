// A loop ride from the rider's own route file: laps offered and chosen, no picture yet (the
// hero's placeholder), no recorded rides (the file button to add one), no ride time known,
// and Start waiting for the video's download.
import QtQuick
import "parts"

RideStartScene {
    selectedRows: []
    rideId: 6
    values: ({ estimatedRideTimeText: "", heroImageSource: "",
               multipleLapsVisible: true, multipleLapsEnabled: true, multipleLapsChecked: true,
               multipleLapsTooltip: "Select to ride multiple laps of the course", recordedCompetitorsModel: null,
               showOnlyMyActivitiesEnabled: false, tcxButtonVisible: true,
               startButtonText: "\u2B07\uFE0E  Download in progress", startButtonEnabled: false,
               startButtonTooltip: "Lac d'Annecy loop is still downloading. Wait for it to finish, or go back and pause or delete the download." })
}
