// A picture of the service's image host on the home, challenge and article pages: a cached
// thumbnail through the "rides" provider, or with fullSize the picture itself. Its own colour
// is the placeholder; cornerRadius rounds the picture and whatever a page lays over it.
import QtQuick
import Qt5Compat.GraphicalEffects

Rectangle {
    id: root

    property string url: ""
    property int fillMode: Image.PreserveAspectCrop
    property bool fullSize: false
    property real cornerRadius: 0
    property bool topCornersOnly: false
    readonly property bool laidOut: width > 0 && height > 0
    readonly property alias image: image

    // Only a web address is a picture of the image host: one of another scheme (a file, data,
    // ftp) or a relative one, as a service's answer may give, would be read or asked for as it
    // came. It shows the placeholder.
    readonly property bool webAddress: /^https?:\/\/[^\/]/i.test(url)

    // The whole address becomes the provider's image id, slashes, colon and query included.
    function providerSource() {
        if (!webAddress)
            return ""
        if (fullSize)
            return url
        return "image://rides/" + encodeURIComponent(url)
    }

    // A network picture loads again on every change of its requested size: steps keep layout
    // jitter and small resizes from downloading it again.
    function sizeStep(v) {
        return v <= 512 ? 512 : v <= 1024 ? 1024 : 2048
    }

    function boundSource() {
        return fullSize && !laidOut ? "" : providerSource()
    }

    radius: cornerRadius > 0 ? cornerRadius : 4
    clip: true
    color: Qt.rgba(0.5, 0.5, 0.5, 0.15)

    // The component with everything a page put in it, cut by the corner mask.
    layer.enabled: cornerRadius > 0
    layer.effect: OpacityMask {
        maskSource: cornerMask
    }

    Image {
        id: image
        objectName: "homeImagePicture"
        anchors.fill: parent
        fillMode: root.fillMode
        asynchronous: true
        cache: true
        sourceSize.width: root.fullSize ? root.sizeStep(2 * root.width) : 2 * root.width
        sourceSize.height: root.fullSize ? root.sizeStep(2 * root.height) : 2 * root.height
        source: root.boundSource()
    }

    Item {
        id: cornerMask
        objectName: "homeImageMask"
        anchors.fill: parent
        visible: false
        layer.enabled: root.cornerRadius > 0

        Rectangle {
            anchors.fill: parent
            radius: root.cornerRadius
            color: "black"
        }
        // Squares the bottom corners again; nothing without topCornersOnly.
        Rectangle {
            objectName: "homeImageMaskBottom"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: root.topCornersOnly ? parent.height / 2 : 0
            color: "black"
        }
    }

    // A thumbnail the provider had to fetch is asked for again when it lands. Outside the
    // shell's engine there is no home backend and nothing to hear.
    Connections {
        target: typeof homeBackend !== "undefined" ? homeBackend : null
        ignoreUnknownSignals: true

        function onImageReady(readyUrl) {
            if (root.fullSize || root.url.length === 0 || String(readyUrl) !== root.url)
                return
            // Cleared first, so that the same address counts as a new source.
            image.source = ""
            image.source = Qt.binding(() => root.boundSource())
        }
    }
}
