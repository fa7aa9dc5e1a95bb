// The ride start page of a web ride on a desktop window: the course card with the ride time,
// the workout tab empty, the route's photo with rounded corners, the recorded rides of the
// demo service with two picked and the demo rider's own row tinted, Back and Start Ride.
// (RecordedCompetitorsTable inside RideDetails.)
import QtQuick
import "parts"

RideStartScene {
}
