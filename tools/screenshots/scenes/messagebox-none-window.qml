// A message box without an icon, in a window of its own (square, the title in the title bar).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: false
    iconType: 0
    title: "Velorinox"
    text: "The ride queue is empty. Add rides from the catalogue to build one."
    informativeText: ""
    richText: false
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]
}
