// Outside texts (a device's or a ride's name, a service's text, the rider's own titles) that
// go into styled text: their markup characters are shown as written, never taken as formatting.
.pragma library

function escaped(text) {
    const s = text === undefined || text === null ? "" : String(text)
    return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}
