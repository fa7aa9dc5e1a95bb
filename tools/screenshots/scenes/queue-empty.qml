// The ride queue pane before any ride is queued: the hint, the empty list, both actions off.
import QtQuick
import "parts"

QueuePaneScene {
}
