#pragma once

// The layout of a PCM WAVE file, shared by the beep generator that writes one at build
// time and the reader that loads it: a RIFF header, then chunks of an id, a little-endian
// size and the data. Standard C++ only, so the generator builds without Qt; sizes are
// signed, as the reader counts what is left of a file by subtracting.

#include <cstddef>
#include <cstdint>

namespace velorin::ride::wave {

// "RIFF", the size of what follows, "WAVE".
inline constexpr std::ptrdiff_t riffHeaderSize = 12;
// A chunk's four-letter id and the size of its data.
inline constexpr std::ptrdiff_t chunkHeaderSize = 8;

inline constexpr std::uint16_t formatTagPcm = 1;
inline constexpr std::uint16_t formatTagExtensible = 65534;

// The "fmt " chunk of plain PCM and where its fields lie in it.
inline constexpr std::ptrdiff_t pcmFormatSize = 16;
inline constexpr std::ptrdiff_t formatTagOffset = 0;
inline constexpr std::ptrdiff_t channelsOffset = 2;
inline constexpr std::ptrdiff_t sampleRateOffset = 4;
inline constexpr std::ptrdiff_t bitsPerSampleOffset = 14;

// Everything before the samples of a file with one "fmt " chunk and one "data" chunk.
inline constexpr std::ptrdiff_t pcmHeaderSize = riffHeaderSize + chunkHeaderSize + pcmFormatSize + chunkHeaderSize;

} // namespace velorin::ride::wave
