// What the tests of the settings page and its panes share; items are found with the sensor
// dialogs' helpers (dialogsupport.js).
.pragma library

// The fake's record as text, for one comparison of the whole sequence.
function recorded(fake) {
    return JSON.stringify(fake.record)
}
