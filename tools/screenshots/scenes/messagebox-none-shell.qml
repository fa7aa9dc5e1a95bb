// A message box without an icon, as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: true
    iconType: 0
    title: "Velorinox"
    text: "The ride queue is empty. Add rides from the catalogue to build one."
    informativeText: ""
    richText: false
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]
}
