// The page without a backend: its defaults, Start disabled, the ride time "—".
import QtQuick
import "parts"

RideStartScene {
    withBackend: false
}
