// The demo service's catalogue as the catalogue scenes list it: its dozen rides with their
// pictures and flags, a ride with a 4K video and one with a long name, or the same rides as
// the rider's own route files; each starts where the ride is, for the map.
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

    function routes(local) {
        const rides = [
            [2, "Passo dello Stelvio", "Italy", 1650, 980, 4.9, 24000, 1800, 46.53, 10.45],
            [3, "Col du Galibier", "France", 1300, 760, 4.7, 18000, 1200, 45.06, 6.41],
            [14, "Mont Ventoux from Bédoin", "France", 1500, 1240, 4.8, 21000, 1610, 44.17, 5.28],
            [4, "Strade Bianche: Monte Sante Marie", "Italy", 800, 640, 4.5, 12000, 300, 43.20, 11.50],
            [15, "Around the lakes and over the passes of the Engadin valley, from St. Moritz to Maloja and back",
             "Switzerland", 900, 0, 0, 52000, 900, 46.50, 9.84],
            [5, "Côte de la Redoute", "Belgium", 700, 1, 4.1, 2000, 150, 50.50, 5.70],
            [6, "Lac d'Annecy loop", "France", 300, 350, 0, 40000, 250, 45.86, 6.17],
            [7, "Forêt du Banco trail", "Côte d'Ivoire", 650, 85, 3.6, 9000, 220, 5.38, -4.05],
            [9, "Alto de l'Angliru", "Spain", 1750, 700, 4.8, 12500, 1250, 43.22, -5.93],
            [13, "Short sprint", "Netherlands", 50, 0, 0, 1000, 2, 52.30, 4.90],
        ]
        return rides.map(r => ({
            id: r[0], name: r[1], country: r[2], difficulty: r[3], popularity: r[4], rating: r[5],
            length: r[6], elevationGain: r[7], lat: r[8], lon: r[9], imageUrl: local ? "" : picture(r[0]),
            fourK: r[0] === 14, favorite: r[0] === 2, scheduled: r[0] === 3, local: local
        }))
    }
}
