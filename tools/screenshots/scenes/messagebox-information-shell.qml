// A message box of information, as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: true
    iconType: 1
    title: "Uploads completed"
    text: "Activities that failed to upload have now been uploaded"
    // The rides' names are outside text, in the box as the program builds its text.
    readonly property var shown: outside.box("Completed uploads:\n%1 ridden on 2 May 2026.\n%2 ridden on 28 April 2026.",
                                             ["Passo dello Stelvio", "Col du Galibier"])
    informativeText: shown.text
    richText: shown.richText
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]
}
