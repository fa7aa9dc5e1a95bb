// The ride screen's debug bar: how the route video plays and the road surface under the rider,
// on one line. It only shows what the ride keeps in its debug object.
import QtQuick
import velorinox 1.0

Item {
    id: root

    property DebugItemObject debugItemObject: DebugItemObject {}

    objectName: "debugItem"
    height: row.height

    // Width samples of the slots whose digits change: the bar does not jump as they do.
    TextMetrics {
        id: percentTextMetrics
        font: codecText.font
        text: "download buffer: 100%"
    }
    TextMetrics {
        id: bitrateTextMetrics
        font: codecText.font
        text: "play (avg): 99999 kb/s"
    }
    TextMetrics {
        id: frameRateTextMetrics
        font: codecText.font
        text: "fr: 99 fps"
    }

    Rectangle {
        id: strip
        objectName: "debugStrip"
        width: root.width
        height: row.height
        color: "white"
        opacity: 0.8

        Row {
            id: row
            objectName: "debugRow"
            width: root.width
            height: codecText.height
            spacing: 10

            Text {
                id: codecText
                objectName: "codecText"
                text: root.debugItemObject ? root.debugItemObject.codec : ""
                textFormat: Text.PlainText
            }
            Text {
                objectName: "serverText"
                text: root.debugItemObject ? root.debugItemObject.serverName : ""
                textFormat: Text.PlainText
            }
            Text {
                objectName: "downloadBufferText"
                width: percentTextMetrics.boundingRect.width
                horizontalAlignment: Text.AlignRight
                text: "download buffer: %1 %".arg(root.debugItemObject ? root.debugItemObject.downloadBuffer : 0)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "playingBufferText"
                width: percentTextMetrics.boundingRect.width
                horizontalAlignment: Text.AlignRight
                text: "playing buffer: %1 %".arg(root.debugItemObject ? root.debugItemObject.frameBuffer : 0)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "downloadRateText"
                width: bitrateTextMetrics.boundingRect.width
                horizontalAlignment: Text.AlignRight
                text: "download: %1 kb/s".arg(root.debugItemObject ? root.debugItemObject.downloadKbps : 0)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "playingRateText"
                width: bitrateTextMetrics.boundingRect.width
                horizontalAlignment: Text.AlignRight
                text: "play (avg): %1 kb/s".arg(root.debugItemObject ? root.debugItemObject.playingKbps : 0)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "frameRateText"
                width: frameRateTextMetrics.boundingRect.width
                horizontalAlignment: Text.AlignRight
                text: "fr: %1 fps".arg(root.debugItemObject ? root.debugItemObject.frameRate : 0)
                textFormat: Text.PlainText
            }
            Text {
                objectName: "roadSurfaceText"
                horizontalAlignment: Text.AlignRight
                text: "rs: %1".arg(root.debugItemObject ? root.debugItemObject.roadSurface : "")
                textFormat: Text.PlainText
            }
        }
    }
}
