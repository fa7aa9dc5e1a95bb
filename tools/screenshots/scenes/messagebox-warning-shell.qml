// A message box of warning, Cancel the default, as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: true
    iconType: 2
    title: "Really discard?"
    text: "Do you really want to discard this ride?"
    informativeText: ""
    richText: false
    buttons: [{ "text": "Discard", "value": 8388608, "isDefault": false }, { "text": "Cancel", "value": 4194304, "isDefault": true }]
}
