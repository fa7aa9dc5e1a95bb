// The demo rider on a training plan: the hero ride, the failed uploads, progress, today's
// training, news, up next, challenges beside the recent rides and the top rated rides.
import "parts"

HomeScene {
    width: 1280
    height: 2700
    uploadsWaiting: true
}
