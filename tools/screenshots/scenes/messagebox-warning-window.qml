// A message box of warning, Cancel the default, in a window of its own (square, the title in the title bar).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: false
    iconType: 2
    title: "Really discard?"
    text: "Do you really want to discard this ride?"
    informativeText: ""
    richText: false
    buttons: [{ "text": "Discard", "value": 8388608, "isDefault": false }, { "text": "Cancel", "value": 4194304, "isDefault": true }]
}
