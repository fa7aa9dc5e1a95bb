// What the catalogue scenes share beside the demo's rides (which demoScenes.catalogueTab
// gives, as the program imports them): where a ride's picture is, and an item by its name.
import QtQuick

QtObject {
    id: demo

    // The address of the demo service's picture of a ride.
    function picture(id) {
        return demoService + "/Images/lowres/velorinox-demo-ride-" + id + ".jpg"
    }

    // An item of a scene by its object name.
    function find(item, name) {
        if (item.objectName === name)
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found)
                return found
        }
        return null
    }
}
