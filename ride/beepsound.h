#pragma once

#include <QAudioFormat>
#include <QByteArray>
#include <QString>

#include <optional>

namespace velorin::ride {

// A short sound ready for the audio output: 16-bit signed samples in the format's
// channel count and rate, cut to whole frames.
struct BeepSound {
    QAudioFormat format;
    QByteArray pcm;
};

// Reads a 16-bit PCM WAVE file. Anything else, or a damaged file, gives nothing and a
// warning that names the file.
std::optional<BeepSound> readWaveFile(const QString& path);

} // namespace velorin::ride
