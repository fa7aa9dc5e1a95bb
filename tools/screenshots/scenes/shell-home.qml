// The main window's shell on the home section: the rail with the section lit, the sensors
// reporting and the uploads' badge on Home.
// (HomePage inside its ShellPageSlot, built as the section first shows.)
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 3 })
}
