// Writes one workout beep as a WAVE file: a sine tone, 48000 Hz, 2 channels, 16-bit PCM.
//
//     makebeep <output.wav> <frequency in Hz> <length in ms>
//
// The build runs it for the low and the high beep, so the sounds are made by us and can
// be changed here in one place.

#include "ride/beeps/wavelayout.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace wave = velorin::ride::wave;

constexpr std::uint32_t sampleRate = 48000;
constexpr std::uint16_t channels = 2;
constexpr std::uint16_t bitsPerSample = 16;
constexpr std::uint16_t bytesPerFrame = channels * bitsPerSample / 8;
// Half of full scale: clearly heard over the ride without clipping the mix.
constexpr double amplitude = 0.5 * 32767.0;
// A tone that starts or stops at full level clicks; a short fade at each end avoids it.
constexpr double fadeSeconds = 0.005;

void put16(std::vector<char>& out, std::uint16_t value)
{
    out.push_back(char(value & 0xff));
    out.push_back(char(value >> 8));
}

void put32(std::vector<char>& out, std::uint32_t value)
{
    put16(out, std::uint16_t(value & 0xffff));
    put16(out, std::uint16_t(value >> 16));
}

void putTag(std::vector<char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

std::vector<char> sineWave(double frequency, std::uint32_t frames)
{
    const std::uint32_t dataSize = frames * bytesPerFrame;
    std::vector<char> out;
    out.reserve(wave::pcmHeaderSize + dataSize);
    putTag(out, "RIFF");
    // The size counts what follows it: the whole file but the "RIFF" tag and the size itself.
    put32(out, std::uint32_t(wave::pcmHeaderSize - wave::chunkHeaderSize) + dataSize);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, std::uint32_t(wave::pcmFormatSize));
    put16(out, wave::formatTagPcm);
    put16(out, channels);
    put32(out, sampleRate);
    put32(out, sampleRate * bytesPerFrame);
    put16(out, bytesPerFrame);
    put16(out, bitsPerSample);
    putTag(out, "data");
    put32(out, dataSize);

    const double length = double(frames) / sampleRate;
    for (std::uint32_t frame = 0; frame < frames; ++frame) {
        const double t = double(frame) / sampleRate;
        const double edge = std::min(t, length - t);
        const double fade = edge < fadeSeconds ? 0.5 - 0.5 * std::cos(std::numbers::pi * edge / fadeSeconds) : 1.0;
        const auto sample = std::int16_t(std::lround(amplitude * fade * std::sin(2.0 * std::numbers::pi * frequency * t)));
        for (std::uint16_t channel = 0; channel < channels; ++channel)
            put16(out, std::uint16_t(sample));
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <output.wav> <frequency Hz> <length ms>\n", argv[0]);
        return 2;
    }
    const double frequency = std::atof(argv[2]);
    const long milliseconds = std::atol(argv[3]);
    if (frequency <= 0.0 || frequency >= sampleRate / 2.0 || milliseconds <= 0 || milliseconds > 60000) {
        std::fprintf(stderr, "makebeep: frequency or length out of range\n");
        return 2;
    }
    const auto frames = std::uint32_t(std::int64_t(sampleRate) * milliseconds / 1000);
    const std::vector<char> wave = sineWave(frequency, frames);
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file.write(wave.data(), std::streamsize(wave.size()));
    if (!file.flush()) {
        std::fprintf(stderr, "makebeep: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
