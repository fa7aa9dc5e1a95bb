// The web service's answers are outside input: every reply reader, the user object and
// the login token. The first byte picks the reader, the rest is the body.
#include "services/activitiesforridereply.h"
#include "services/activityreplies.h"
#include "services/cataloguereplies.h"
#include "services/customcoursereplies.h"
#include "services/jsonreplies.h"
#include "services/userprofile.h"
#include "services/userreply.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace velorin::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // An empty input has no byte to pick the reader with; returning here also keeps size - 1 below
    // from wrapping around.
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // Built on the first run and kept for the later ones; the video file reader gets it beside the
    // body.
    static const VideoInformation requested
        = VideoInformation::fromVideoFile(901, 1920, QStringLiteral("h264"), 30.0, 8000, 1000, 100);
    // The remainder maps every byte value onto one of the cases: a first byte of 20 gives 20 % 18
    // = 2 and picks PostReply.
    switch (data[0] % 18) {
    case 0: JsonReply::parse(body); break;
    case 1: HomeReply::parse(body); break;
    case 2: PostReply::parse(body); break;
    case 3: WebRidesReply::parse(body); break;
    case 4: ControlFilesReply::parse(body); break;
    case 5: DownloadsServerReply::parse(body); break;
    case 6: DownloadsReply::parse(body); break;
    case 7: VideoFileReply::parse(body, requested); break;
    case 8: ResumeRideReply::parse(body, 5000.0); break;
    case 9: PoiReply::parse(body); break;
    case 10: CustomCourseGetReply::parse(body); break;
    case 11: UserReply::parse(body); break;
    case 12: ActivityReply::parse(body, 100.0); break;
    case 13: SaveActivityMetaDataReply::parse(body); break;
    case 14: ActivityStatsReply::parse(body); break;
    // This reader takes an object, not bytes; a body that is no JSON object reaches it as an empty
    // one.
    case 15: velorin::services::ApiUserProfile::fromJson(QJsonDocument::fromJson(body).object()); break;
    // Bytes that are not valid UTF-8 become replacement characters before the token reader sees
    // them.
    case 16: velorin::services::parseLoginToken(QString::fromUtf8(body)); break;
    case 17: {
        static const RealLifeVideo route;
        ActivitiesForRideReply::parse(body, route, velorin::model::Course::part(0.0, 1000.0));
        break;
    }
    }
    return 0;
}
