#pragma once

#include "model/reallifevideo.h"

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace velorin::demo {
class DemoService;
}

namespace velorin::test {
class CatalogueScene;
}

class OutsideText;

// The demo rides as the program imports them: each catalogue entry read by the web importer's
// own parser, its track and profile built from the ride's control file by the importer's
// build step, its videos as the catalogue lists them, and for a web ride the courses shared
// on the service, read by the service client's parser. Nothing for a ride the service lacks.
// Its outside texts (the ride's name, country, description and courses) marked as `outside` marks them.
RealLifeVideo demoRoute(
    const velorin::demo::DemoService& service, const OutsideText& outside, int rideId, bool local = false);
// Every ride of the catalogue, in the service's order; with `local`, as rides installed on
// the rider's computer (no photo of the service).
std::vector<RealLifeVideo> demoRoutes(
    const velorin::demo::DemoService& service, const OutsideText& outside, bool local = false);
// The demo workout library's rows as the workouts pane reads them, at that FTP, made by the
// training backend's own row builder.
QVariantList demoWorkoutRows(velorin::demo::DemoService& service, const OutsideText& outside, int ftp);

// What the scenes on the pages' fakes take from the demo service, one adapter for all of
// them (the value "demoScenes" of the scenes): the catalogue's rides in the tabs the
// catalogue scenes make, and the workout library in the fakes of the workouts' backends.
class DemoScenes : public QObject {
    Q_OBJECT

public:
    DemoScenes(velorin::demo::DemoService& service, const OutsideText& outside,
        velorin::test::CatalogueScene& catalogue, QObject* parent = nullptr);

    // A catalogue tab (web or local) over the demo's rides, owned by `owner`.
    Q_INVOKABLE QObject* catalogueTab(QObject* owner, bool web) const;
    // One ride (a RealLifeVideo), web or local, for a details pane to show.
    Q_INVOKABLE QVariant route(int rideId, bool local) const;
    // The ride screen's ride over that demo ride's whole course, owned by `owner`.
    Q_INVOKABLE QObject* ride(QObject* owner, int rideId) const;
    // A demo ride's track as the program imports it, each point [latitude, longitude].
    Q_INVOKABLE QVariantList track(int rideId) const;
    // The catalogue's rides of those ids, in that order, as {rideId, name, favorite}.
    Q_INVOKABLE QVariantList rides(const QList<int>& rideIds) const;
    // The demo rider as the account pane shows them: {userEmail, userName}.
    Q_INVOKABLE QVariantMap rider() const;
    // A player of the library's workout of that id at that FTP, owned by `owner`; none for an
    // id the library lacks.
    Q_INVOKABLE QObject* workoutPlayer(QObject* owner, int workoutId, int ftp) const;
    // The library's rows at that FTP.
    Q_INVOKABLE QVariantList workouts(int ftp) const;

private:
    velorin::demo::DemoService& m_service;
    const OutsideText& m_outside;
    velorin::test::CatalogueScene& m_catalogue;
};
