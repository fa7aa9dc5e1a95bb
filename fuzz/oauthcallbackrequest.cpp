// What a browser (or anything else on this machine) sends to the loopback listener of an
// OAuth sign-in, and the page written back.
#include "services/upload/oauthcallback.h"

#include <cstddef>
#include <cstdint>

using namespace velorin::network::oauth;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView received(reinterpret_cast<const char*>(data), qsizetype(size));
    const CallbackRequest request = readCallbackRequest(received);
    if (request.kind == CallbackRequest::Kind::Target) {
        request.query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        request.query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    }
    if (requestLineForLog(request.requestLine).contains(QLatin1Char('?')))
        __builtin_trap();
    callbackAnswer(received.toByteArray());
    return 0;
}
