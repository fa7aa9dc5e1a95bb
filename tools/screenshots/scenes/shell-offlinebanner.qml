// The shell without a network: the offline banner across the top, over Rides.
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 0, offline: true })
}
