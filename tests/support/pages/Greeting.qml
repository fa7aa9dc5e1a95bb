import QtQuick

Item {
    property string text: greeting + " from " + greeter.objectName
    property QtObject fake: greeter
}
