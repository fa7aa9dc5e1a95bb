// A message box of information, as a card over the dimmed shell (rounded, the title as its heading).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: true
    iconType: 1
    title: "Uploads completed"
    text: "Activities that failed to upload have now been uploaded"
    informativeText: "Completed uploads:\nPasso dello Stelvio ridden on 2 May 2026.\nCol du Galibier ridden on 28 April 2026."
    richText: false
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]
}
