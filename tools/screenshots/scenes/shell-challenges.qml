// The main window's shell on the challenges section: the rail with the section lit, the sensors
// reporting and the uploads' badge on Home.
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 4 })
}
