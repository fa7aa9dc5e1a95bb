// The main window's shell on the challenges section: the rail with the section lit, the sensors
// reporting, the uploads' badge on Home, and the section's list as the demo service has it.
import QtQuick
import "parts"

ShellScene {
    shellProperties: ({ normalPage: 4 })
    onShell: shell => challengeScenes.showList(shell.challenges)
}
