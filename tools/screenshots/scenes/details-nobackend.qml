// The pane without a backend: empty figures under their captions, the photo's placeholder,
// disabled course buttons and a disabled Select ride.
import QtQuick
import "parts"

VideoDetailsScene {
    withBackend: false
}
