// A post migrated from the older news store, its body in HTML.
import "parts"

HomeScene {
    width: 1280
    height: 1300
    article: "group-ride"
}
