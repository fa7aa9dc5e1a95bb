/*
 * Answers requests for video information from a test's script. Each request is logged and given to
 * the script at once; its answer is then delivered through the event loop, or queued until the
 * test calls answerHeld.
 */
#include "tests/support/fakevideourlchooser.h"

#include "services/videourlchooserreply.h"

#include <QMetaObject>

namespace velorin::test {

FakeVideoUrlChooser::FakeVideoUrlChooser(Script script)
    : m_script(std::move(script))
{
}

network::VideoUrlChooserReply* FakeVideoUrlChooser::retrieveDefinitiveVideoInformation(const RealLifeVideo& rlv,
                                                                                        int maxNrOfTries,
                                                                                        bool preferLowestResolution,
                                                                                        bool ignoreCache)
{
    const Request request{rlv, maxNrOfTries, preferLowestResolution, ignoreCache};
    m_requests.append(request);
    const Answer answer = m_script(request);
    // The script may replace the route the reply carries; otherwise it is the one asked for.
    auto* reply = new network::VideoUrlChooserReply(answer.rlv.value_or(rlv));
    if (answer.held) {
        m_held.append({reply, answer});
        return reply;
    }
    // Delivery waits for the event loop so that the caller can connect to the reply first. A reply
    // deleted before then is skipped.
    QPointer<network::VideoUrlChooserReply> guarded(reply);
    QMetaObject::invokeMethod(
        reply, [guarded, answer] { deliver(guarded.data(), answer); }, Qt::QueuedConnection);
    return reply;
}

std::optional<network::ResolutionMismatch> FakeVideoUrlChooser::preDownloadResolutionMismatch(const RealLifeVideo&) const
{
    return m_mismatch;
}

int FakeVideoUrlChooser::heldCount() const
{
    return int(m_held.size());
}

bool FakeVideoUrlChooser::answerHeld()
{
    if (m_held.isEmpty())
        return false;
    // Oldest first. The entry leaves the queue before delivery, and one whose reply is gone still
    // counts as answered.
    const HeldAnswer held = m_held.takeFirst();
    if (held.reply)
        deliver(held.reply.data(), held.answer);
    return true;
}

void FakeVideoUrlChooser::deliver(network::VideoUrlChooserReply* reply, const Answer& answer)
{
    if (!reply)
        return;
    // Invalid information means failure, even when the error text is empty.
    if (answer.videoInformation.isValid())
        reply->setVideoInformation(answer.videoInformation);
    else
        reply->setError(answer.errorString);
}

} // namespace velorin::test
