// A country's flag from the flags provider; it takes no room until its picture is there.
import QtQuick
import QtQuick.Layouts

Image {
    id: flag

    property string country: ""
    property real flagHeight: 13
    // The home backend, which names a flag the provider has fetched in the background.
    property var home: null

    function flagSource() {
        return country.length > 0 ? "image://flags/" + country : ""
    }

    source: flagSource()
    asynchronous: true
    cache: true
    fillMode: Image.PreserveAspectFit
    visible: status === Image.Ready
    Layout.alignment: Qt.AlignVCenter
    Layout.preferredHeight: flagHeight
    Layout.preferredWidth: visible && sourceSize.height > 0
                           ? Math.floor(flagHeight * sourceSize.width / sourceSize.height + 0.5) : 0

    Connections {
        target: flag.home
        ignoreUnknownSignals: true

        function onFlagReady(readyCountry) {
            if (String(readyCountry) !== flag.country)
                return
            flag.source = ""
            flag.source = Qt.binding(() => flag.flagSource())
        }
    }
}
