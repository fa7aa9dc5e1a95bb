#pragma once

// The demo catalogue's rides, shared by the service and the program that makes their videos,
// which is built with nothing else so that a first start can make them while the rest builds.

#include <QString>

namespace velorin::demo {

// One ride of the demo catalogue: what the ride search says of it and the shape of its track.
struct DemoRide {
    int id;
    const char16_t* name;
    const char16_t* country;
    int difficulty;          // score, 0 to 1800
    const char* releaseDate; // empty: none
    int popularity;
    double rating;
    int bikeKind;            // "ride_type": 0 road, 1 mountain, 2 gravel
    bool loop;
    bool favorite;
    bool scheduled;
    // The shape the track is drawn to; what the service states of the ride is read from the
    // track (DemoService::route).
    double length;           // m
    double climb;            // m
    double latitude;         // start
    double longitude;
    double heading;          // degrees
    // Seconds of video: the six rides a newcomer is shown first have a few minutes filmed
    // at a riding pace; the others a short clip that covers them faster.
    int videoSeconds = 30;
    // What the description says of the ride beyond its name and country.
    const char16_t* story = nullptr;
};

// Every difficulty level, short and long, road, gravel and mountain, two loops, one ride
// without a release date, a country with an apostrophe, names that punctuation and accents
// make hard to search, a ride with a 4K video and a name too long for one line. Six short
// rides show a newcomer the kinds of ride there are: a filmed route streamed in segments (1),
// one to pre-download (5), a GPS-only route (16), a loop course (17), one with points of
// interest (18) and one made for a workout (19).
inline constexpr DemoRide demoRides[] = {
    {1, u"Demo Ride", u"Switzerland", 2, "2024-03-01", 120, 4.2, 0, false, false, false, 2000, 60, 46.3, 8.4, 0,
     150, u"Filmed along the lake and up to the village, it streams in segments as you ride: no download needed."},
    {2, u"Passo dello Stelvio", u"Italy", 1650, "2025-06-14", 980, 4.9, 0, false, true, false, 24000, 1800,
     46.53, 10.45, 40},
    {3, u"Col du Galibier", u"France", 1300, "2023-07-20", 760, 4.7, 0, false, false, false, 18000, 1200,
     45.06, 6.41, 120},
    {4, u"Strade Bianche: Monte Sante Marie", u"Italy", 800, "2025-03-08", 640, 4.5, 2, false, false, false,
     12000, 300, 43.23, 11.5, 200},
    {5, u"C\u00f4te de la Redoute", u"Belgium", 700, "2022-04-24", 410, 4.1, 0, false, false, false, 2000,
     150, 50.5, 5.7, 300, 150,
     u"The famous wall of Li\u00e8ge-Bastogne-Li\u00e8ge. Download it from the details pane to ride it offline, "
     u"from the copy on your computer."},
    {6, u"Lac d'Annecy loop", u"France", 300, "2024-09-01", 350, 4.0, 0, true, false, true, 40000, 250,
     45.85, 6.17, 0},
    {7, u"For\u00eat du Banco trail", u"C\u00f4te d'Ivoire", 650, "2021-11-11", 85, 3.6, 1, false, false,
     false, 9000, 220, 5.38, -4.05, 90},
    {8, u"Z\u00fcrichsee Ufer", u"Switzerland", 150, "2020-05-15", 300, 3.9, 0, false, false, false, 30000, 80, 47.3, 8.6, 150},
    {9, u"Alto de l'Angliru", u"Spain", 1750, "2025-09-03", 700, 4.8, 0, false, false, false, 12500, 1250,
     43.22, -5.93, 180},
    {10, u"Flanders Fields (Part 2)", u"Belgium", 450, "2019-10-10", 150, 3.4, 0, false, false, false, 20000, 90, 50.85, 2.88, 270},
    {11, u"Hochtor / Gro\u00dfglockner", u"Austria", 1200, "2026-05-02", 820, 4.6, 0, false, true, false, 26000, 1600, 47.08, 12.84, 10},
    {12, u"Gravel Rando Vercors", u"France", 1000, "2023-05-05", 260, 4.3, 2, false, false, false, 28000,
     700, 44.9, 5.4, 60},
    {13, u"Short sprint", u"Netherlands", 50, "", 40, 2.5, 0, false, false, false, 1000, 2, 52.1, 5.1, 90},
    {14, u"Mont Ventoux from B\u00e9doin", u"France", 1500, "2026-07-01", 1240, 4.8, 0, false, false, false, 21000, 1610, 44.17, 5.28, 20},
    {15, u"Around the lakes and over the passes of the Engadin valley, from St. Moritz to Maloja and back",
     u"Switzerland", 900, "2024-08-15", 0, 0.0, 0, false, false, false, 52000, 900, 46.49, 9.84, 230},
    {16, u"Veluwe heath track", u"Netherlands", 250, "2025-10-02", 95, 3.8, 2, false, false, false, 1800, 35,
     52.05, 5.83, 60, 150,
     u"A GPS-only route: drawn from a rider's GPS recording over the heath, with a rendered picture of the track in "
     u"place of a film. The map and the profile follow the recorded positions."},
    {17, u"Parco di Monza circuit", u"Italy", 200, "2025-04-12", 210, 4.0, 0, true, false, false, 2400, 40,
     45.6, 9.28, 0, 180,
     u"A loop course around the park: it ends where it starts, so ride it for as many laps as you like."},
    {18, u"Muur van Geraardsbergen", u"Belgium", 750, "2024-04-06", 530, 4.6, 0, false, false, false, 1600,
     90, 50.77, 3.87, 180, 150,
     u"Cobbles up to the chapel. Points of interest mark the foot and the top of the climb and the market square on "
     u"the way."},
    {19, u"Sweet spot on the Vercors", u"France", 500, "2025-11-20", 180, 4.4, 2, false, false, false, 2000,
     70, 44.95, 5.45, 90, 150,
     u"Made for a workout: choose the workout \"Sweet spot 3x10\" in the details pane and the trainer follows "
     u"its power targets while the road goes by."},
};

inline QString videoFileName(int rideId)
{
    return QStringLiteral("velorinox-demo-ride-%1.mp4").arg(rideId);
}

} // namespace velorin::demo
