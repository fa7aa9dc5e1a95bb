#pragma once

#include "model/reallifevideo.h"
#include "model/videoinformation.h"
#include "services/abstractvideourlchooser.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace velorin::network {
class VideoUrlChooserReply;
}

namespace velorin::test {

// A video source chooser that answers as the test says, on the next turn of the event
// loop like the real one, or only when the test releases the answer. It records what it
// was asked.
class FakeVideoUrlChooser final : public network::AbstractVideoUrlChooser {
public:
    struct Request {
        RealLifeVideo rlv;
        int maxNrOfTries = 0;
        bool preferLowestResolution = false;
        bool ignoreCache = false;
    };
    struct Answer {
        // The video file; an invalid one makes the reply an error with the text below.
        VideoInformation videoInformation;
        QString errorString;
        // The route the reply says it is about; the one asked about when not given.
        std::optional<RealLifeVideo> rlv;
        // Kept back until answerHeld().
        bool held = false;
    };
    using Script = std::function<Answer(const Request&)>;

    explicit FakeVideoUrlChooser(Script script);

    network::VideoUrlChooserReply* retrieveDefinitiveVideoInformation(const RealLifeVideo& rlv, int maxNrOfTries,
                                                                      bool preferLowestResolution,
                                                                      bool ignoreCache) override;
    std::optional<network::ResolutionMismatch> preDownloadResolutionMismatch(const RealLifeVideo& rlv) const override;

    void setScript(Script script) { m_script = std::move(script); }
    void setResolutionMismatch(std::optional<network::ResolutionMismatch> mismatch) { m_mismatch = mismatch; }
    QList<Request> requests() const { return m_requests; }
    int heldCount() const;
    // Delivers the oldest answer kept back, if its reply still exists; false when none is kept.
    bool answerHeld();

private:
    struct HeldAnswer {
        QPointer<network::VideoUrlChooserReply> reply;
        Answer answer;
    };
    static void deliver(network::VideoUrlChooserReply* reply, const Answer& answer);

    Script m_script;
    std::optional<network::ResolutionMismatch> m_mismatch;
    QList<Request> m_requests;
    QList<HeldAnswer> m_held;
};

} // namespace velorin::test
