// A message box of an error, with a settings link, in a window of its own (square, the title in the title bar).
import QtQuick
import "parts"

MessageBoxScene {
    inShell: false
    iconType: 3
    title: "Error uploading activity"
    text: "Could not upload the activity to: Strava, Intervals.icu.<br><br>Your ride is saved locally. These uploads will be retried automatically the next time Velorinox starts. If a service keeps failing, try re-connecting it in <a href=\"velorinox:settings/integrations\">Settings → Integrations</a>."
    informativeText: ""
    richText: true
    buttons: [{ "text": "OK", "value": 1024, "isDefault": true }]
}
