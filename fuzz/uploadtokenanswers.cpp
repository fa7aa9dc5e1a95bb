// The token answers of Strava and TrainingPeaks are outside input. The first byte picks
// the reader, the rest is the answer's body.
#include "services/upload/stravaapiclient.h"
#include "services/upload/trainingpeaksclient.h"

#include <QJsonDocument>

#include <cstddef>
#include <cstdint>

using namespace velorin::network;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QJsonObject answer = QJsonDocument::fromJson(body).object();
    // A clock near the end of what the ticks hold, so a long lifetime would overflow.
    static const auto now = velorin::util::time::timestampFromTicks(std::int64_t(9'000'000'000'000'000'000));
    const TokenReply reply = data[0] % 2 == 0 ? StravaApiClient::readTokenAnswer(answer)
                                              : TrainingPeaksClient::readTokenAnswer(answer, now);
    if (reply.error.isEmpty() && (reply.tokens.accessToken.isEmpty() || reply.tokens.accessTokenExpiry <= 0))
        __builtin_trap();
    return 0;
}
