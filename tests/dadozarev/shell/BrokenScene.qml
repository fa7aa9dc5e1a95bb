// A ride scene that fails to load: it names a type that does not exist.
import QtQuick

Item {
    NoSuchRideElement {
    }
}
