// A rider who has never ridden and follows no plan: the welcome card under the hero.
import "parts"

HomeScene {
    width: 1280
    height: 1900
    newRider: true
}
