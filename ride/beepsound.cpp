/*
 * Loads a WAVE file into memory and turns it into samples for the audio output. The walk over the
 * chunks only collects fields, and readWaveFile() judges them afterwards, so a missing, short or
 * damaged chunk shows up as a field left at zero or empty. What passes is cut to whole frames and
 * moved into the result.
 */
#include "ride/beepsound.h"

#include "core/logging.h"
#include "ride/beeps/wavelayout.h"

#include <QFile>
#include <QtEndian>

#include <cstdint>
#include <limits>

namespace velorin::ride {

namespace {

constexpr quint16 bitsPerSample = 16;
constexpr int bytesPerSample = bitsPerSample / 8;

// The zero defaults matter: a file without a usable format chunk keeps them and is then refused.
struct WaveFields {
    quint16 formatTag = 0;
    quint16 channels = 0;
    quint32 sampleRate = 0;
    quint16 bitsPerSample = 0;
    QByteArray data;
};

quint16 read16(const char* at)
{
    return qFromLittleEndian<quint16>(at);
}

quint32 read32(const char* at)
{
    return qFromLittleEndian<quint32>(at);
}

// Every chunk's size is checked against what is left of the file before it is read:
// a damaged header ends the walk instead of reading past the end.
WaveFields walkChunks(const QByteArray& file)
{
    WaveFields fields;
    const qsizetype size = file.size();
    qsizetype position = wave::riffHeaderSize;
    // Signed arithmetic is needed here: the pad byte after a last odd chunk can put position one
    // past the end, which gives -1 and ends the loop.
    while (size - position >= wave::chunkHeaderSize) {
        const char* header = file.constData() + position;
        const QByteArrayView id(header, 4);
        const quint32 chunkSize = read32(header + 4);
        const qsizetype dataStart = position + wave::chunkHeaderSize;
        // The loop condition keeps dataStart within the file, so the difference is never negative
        // and the cast can't wrap.
        if (chunkSize > quint64(size - dataStart))
            break;
        const char* data = file.constData() + dataStart;
        // A longer format chunk is accepted, but only its first 16 bytes are read.
        if (id == "fmt " && chunkSize >= wave::pcmFormatSize) {
            fields.formatTag = read16(data + wave::formatTagOffset);
            fields.channels = read16(data + wave::channelsOffset);
            fields.sampleRate = read32(data + wave::sampleRateOffset);
            fields.bitsPerSample = read16(data + wave::bitsPerSampleOffset);
        } else if (id == "data") {
            fields.data = file.mid(dataStart, qsizetype(chunkSize));
        }
        // Chunks are laid out on even offsets: an odd-sized one is followed by a pad byte.
        position = dataStart + qsizetype(chunkSize) + qsizetype(chunkSize % 2);
    }
    return fields;
}

} // namespace

std::optional<BeepSound> readWaveFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcQml) << "BEEP-SINK cannot open" << path;
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    // The size test comes first and guarantees that the four bytes at offset 8 exist.
    if (content.size() < wave::riffHeaderSize || !content.startsWith("RIFF") || content.mid(8, 4) != "WAVE") {
        qCWarning(lcQml) << "BEEP-SINK not a WAVE file" << path;
        return std::nullopt;
    }

    WaveFields fields = walkChunks(content);
    const bool knownTag = fields.formatTag == wave::formatTagPcm || fields.formatTag == wave::formatTagExtensible;
    const qsizetype frameSize = qsizetype(fields.channels) * bytesPerSample;
    // A rate beyond what the audio format holds is as unplayable as a rate of 0.
    const bool playableRate = fields.sampleRate != 0 && fields.sampleRate <= quint32(std::numeric_limits<int>::max());
    // Refusing 0 channels also keeps frameSize from being 0, by which the data size is divided
    // further down.
    if (!knownTag || fields.bitsPerSample != bitsPerSample || fields.channels == 0 || !playableRate
        || fields.data.size() < frameSize) {
        qCWarning(lcQml) << "BEEP-SINK unsupported WAVE" << path << "tag" << fields.formatTag << "bits"
                         << fields.bitsPerSample << "channels" << fields.channels << "rate" << fields.sampleRate
                         << "bytes" << fields.data.size();
        return std::nullopt;
    }

    BeepSound sound;
    sound.format.setSampleFormat(QAudioFormat::Int16);
    sound.format.setChannelCount(fields.channels);
    sound.format.setSampleRate(int(fields.sampleRate));
    // Drops a partial frame at the end: in stereo a frame is 4 bytes, so 10 bytes are cut to 8.
    fields.data.truncate(fields.data.size() - fields.data.size() % frameSize);
    sound.pcm = std::move(fields.data);
    return sound;
}

} // namespace velorin::ride
