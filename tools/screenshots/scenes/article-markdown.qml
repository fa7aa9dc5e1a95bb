// A news post in Markdown read in place, with its lead and the ride it names.
import "parts"

HomeScene {
    width: 1280
    height: 1300
    article: "spring-news"
}
