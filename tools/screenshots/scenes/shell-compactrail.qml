// The shell at its minimum size: too short for every rail entry at full size with five
// sensor lights, so the rail turns compact.
import QtQuick
import "parts"

ShellScene {
    shellWidth: 1024
    shellHeight: 700
    shellProperties: ({ normalPage: 3 })
}
