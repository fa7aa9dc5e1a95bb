// The main window's shell on the training section: the rail with the section lit, the sensors
// reporting and the uploads' badge on Home.
// (TrainingPage inside its ShellPageSlot, built as the section first shows.)
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 5 })
}
