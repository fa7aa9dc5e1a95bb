// The summary of a long queue: eight rides to rate, six in view, the list scrolled to the end.
import QtQuick
import "parts"

QueueSummaryScene {
    rides: [{rideId: 2001, name: "Passo dello Stelvio", favorite: true, rating: 5},
            {rideId: 2002, name: "Lake Garda shore", favorite: false, rating: 3},
            {rideId: 2003, name: "Col de la Madeleine from La Chambre by the old road past the chapel", favorite: false, rating: 0},
            {rideId: 2004, name: "Alpe d'Huez", favorite: true, rating: 1},
            {rideId: 2005, name: "Mont Ventoux from Bédoin", favorite: false, rating: 0},
            {rideId: 2006, name: "Harbour loop", favorite: false, rating: 0},
            {rideId: 2007, name: "Tourmalet", favorite: false, rating: 4},
            {rideId: 2008, name: "Passo Giau", favorite: true, rating: 0}]

    scrolledToEnd: true
}
