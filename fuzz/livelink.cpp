// The live server's frames are outside input: the frame dispatch with the time response,
// and every record read from a frame's JSON. The first byte picks the reader, the rest
// is the frame's text.
#include "core/timeformat.h"
#include "model/liveserversample.h"
#include "model/livesession.h"
#include "services/liveframe.h"

#include <QJsonDocument>

#include <chrono>
#include <cstddef>
#include <cstdint>

using namespace velorin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const auto now = util::time::timestampFromTicks(17'700'000'000'000'000);
    switch (data[0] % 4) {
    case 0: {
        const network::LiveFrame frame = network::readLiveFrame(QString::fromUtf8(body));
        if (frame.kind == network::LiveFrame::Kind::TimeResponse)
            network::serverTimeOffset(frame.message, now);
        break;
    }
    case 1: model::LiveSession::fromJson(QJsonDocument::fromJson(body).object()).isValid(); break;
    case 2: model::LiveSession::listFromJson(QJsonDocument::fromJson(body).array()); break;
    case 3: {
        // A measured offset, then every sample of an update read with it.
        const QJsonObject update = QJsonDocument::fromJson(body).object();
        const auto offset
            = network::serverTimeOffset(update, now).value_or(std::chrono::milliseconds(data[0]));
        const auto base = util::time::isoDateTimeStringToTicks(update.value(QLatin1String("timestamp")).toString());
        for (const QJsonValue& sample : update.value(QLatin1String("samples")).toArray())
            model::LiveServerSample::fromJson(sample.toObject(), base, offset).isValid();
        break;
    }
    }
    return 0;
}
