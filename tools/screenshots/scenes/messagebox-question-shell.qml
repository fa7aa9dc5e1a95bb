// A message box of a question with the queue's four long choices, as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: true
    iconType: 4
    title: "Stop the queue?"
    text: "The ride queue has two more rides. What should happen to this one?"
    informativeText: ""
    richText: false
    buttons: [{ "text": "Save and continue", "value": 0, "isDefault": true }, { "text": "Save and end queue", "value": 1, "isDefault": false }, { "text": "Discard and end queue", "value": 2, "isDefault": false }, { "text": "Cancel", "value": 3, "isDefault": false }]
}
