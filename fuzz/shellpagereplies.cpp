// The home feed, its posts, the challenge list and one challenge come from the web service
// and are read into the home and challenges pages' rows; any bytes at all may arrive. The
// first byte picks the body ("0" feed, "1" post, "2" list, "3" challenge), the rest is it.
#include "dadozarev/challenges/challengerecords.h"
#include "dadozarev/home/homerecords.h"
#include "services/jsonreplies.h"

#include <QDate>
#include <QSet>

#include <cstddef>
#include <cstdint>

namespace home = velorin::dadozarev::home;
namespace challenges = velorin::dadozarev::challenges;

namespace {

// One valid web route, under any id the body names.
RealLifeVideo catalogueRoute(int id)
{
    RideInformation information(QStringLiteral("fuzz.vlrt"), QStringLiteral("Fuzz"), QString(), RideTypeWeb);
    information.id = id;
    information.country = QStringLiteral("Italy");
    information.difficulty = id;
    information.rating = 4.5f;
    information.popularity = 100;
    information.releaseDate = QDate(2026, 3, 1);
    return RealLifeVideo(information, {VideoInformation::fromUrlRateAndSize(QUrl(QStringLiteral("https://v.invalid/1.mp4")), 30.0, 1000)},
                         {}, {DistanceMappingEntry(0.0, 0, 0.3)},
                         Profile(1, {ProfileEntry(0.0, 1.0, 100.0), ProfileEntry(1000.0, 0.0, 110.0)}), {}, {}, {});
}

QSet<int> rideIds(const QVariantList& rows)
{
    QSet<int> ids;
    for (const QVariant& row : rows)
        ids.insert(row.toMap().value(QStringLiteral("rideID")).toInt());
    return ids;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QDate today(2026, 3, 16);
    switch (data[0] % 4) {
    case 0: {
        home::Feed feed = home::feedFrom(velorin::network::HomeReply::parse(body));
        // The rows' ride ids pick routes out of the catalogue and keep them off the top list.
        const QSet<int> ridden = rideIds(feed.recentRides);
        std::vector<RealLifeVideo> catalogue;
        for (const int id : ridden + rideIds(feed.posts)) {
            if (catalogue.size() < 8)
                catalogue.push_back(catalogueRoute(id));
        }
        const home::CatalogueLists lists = home::catalogueLists(catalogue, ridden, ridden);
        for (QVariant& row : feed.recentRides) {
            QVariantMap map = row.toMap();
            const auto found = lists.routes.constFind(map.value(QStringLiteral("rideID")).toInt());
            home::addCatalogueFacts(map, found == lists.routes.constEnd() ? nullptr : &found.value());
        }
        break;
    }
    case 1:
        home::articleMap(velorin::network::PostReply::parse(body));
        break;
    case 2:
        challenges::bandsFrom(velorin::network::JsonReply::parse(body).value(QStringLiteral("challenges")).toObject(),
                              today);
        break;
    case 3:
        challenges::detailFrom(velorin::network::JsonReply::parse(body).value(QStringLiteral("challenge")).toObject(),
                               today, [](int rideId) { return rideId % 2 ? catalogueRoute(rideId) : RealLifeVideo(); });
        break;
    }
    return 0;
}
