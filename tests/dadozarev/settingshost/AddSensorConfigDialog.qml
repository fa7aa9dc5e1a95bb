// Stands in for the page the settings host shows, so that the host's own rules are tested apart
// from the page (tst_settingshostpages runs the real one): the card or window a test finds,
// holding what the host put on its context.
import QtQuick

Item {
    property QtObject backend: addSensorConfig
    property string title: addSensorConfigTitle
    objectName: "AddSensorConfigDialog"
    implicitWidth: 540
    implicitHeight: 620
}
