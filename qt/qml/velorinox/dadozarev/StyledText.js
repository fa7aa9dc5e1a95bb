// Outside texts (a device's or a ride's name, a service's text, the rider's own titles) that
// go into styled text: their markup characters are shown as written, never taken as formatting.
.pragma library

function escaped(text) {
    const s = text === undefined || text === null ? "" : String(text)
    return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
}

// Markdown from outside (a post's body, a plan's or a workout's description) keeps its own
// formatting (headings, emphasis, lists, links, code), while the HTML it holds shows as written
// and a picture it names shows as a link to it: nothing is fetched because the text asks for it.
// Code spans and fenced code blocks stay as they are; Markdown shows them as written anyway.
// A text longer than its place holds is cut there, with an ellipsis: a description (of a
// workout, a plan, a session) at a few pages, an article, which the rider opens on its own, at a
// long article's length. Laid out whole, a service's or a file's 100,000 characters kept a page
// from answering for half a minute, and a description of 20,000 laid out again as its list
// changed for seconds.
const longestDescription = 5000
const longestArticle = 20000

function markdown(text, longest) {
    const whole = text === undefined || text === null ? "" : String(text)
    const most = longest === undefined ? longestDescription : longest
    const s = whole.length > most ? whole.slice(0, most) + "\u2026" : whole
    const punctuation = /[!-\/:-@\[-`{-~]/
    let out = ""
    let i = 0
    let lineStart = true
    while (i < s.length) {
        if (lineStart) {
            const fence = /^ {0,3}(`{3,}|~{3,})[^\n]*(?:\n|$)/.exec(s.slice(i))
            if (fence) {
                const closing = new RegExp("^ {0,3}" + (fence[1][0] === "`" ? "`" : "~") + "{" + fence[1].length
                                           + ",}[ \\t]*(?:\\n|$)")
                let end = i + fence[0].length
                while (end < s.length) {
                    const lineEnd = s.indexOf("\n", end) < 0 ? s.length : s.indexOf("\n", end) + 1
                    const closed = closing.test(s.slice(end, lineEnd))
                    end = lineEnd
                    if (closed)
                        break
                }
                out += s.slice(i, end)
                i = end
                continue
            }
        }
        const c = s[i]
        lineStart = c === "\n"
        if (c === "\\" && i + 1 < s.length && punctuation.test(s[i + 1])) {
            out += s.slice(i, i + 2)
            i += 2
        } else if (c === "`") {
            let n = 1
            while (s[i + n] === "`")
                ++n
            // A span ends at the next run of exactly as many backticks; without one the run is text.
            let close = s.indexOf("`".repeat(n), i + n)
            while (close >= 0 && s[close + n] === "`") {
                while (s[close] === "`")
                    ++close
                close = s.indexOf("`".repeat(n), close)
            }
            const end = close >= 0 ? close + n : i + n
            out += s.slice(i, end)
            i = end
        } else if (c === "<" || c === "&" || (c === "!" && s[i + 1] === "[")) {
            out += "\\" + c
            ++i
        } else {
            out += c
            ++i
        }
    }
    return out
}
