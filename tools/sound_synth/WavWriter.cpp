/*
 * Builds the whole WAV file in memory, a 44-byte header followed by the samples, and hands it to
 * the atomic file writer in one piece.
 */
#include "tools/sound_synth/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/sound_synth/AtomicFile.h"

namespace synth {

namespace {

// WAV is little-endian whatever the machine is.
void Put(std::string& out, uint32_t value, int bytes) {
    // Lowest byte first: 0x1234 in two bytes becomes 0x34, 0x12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string EncodeWav(const Clip& clip) {
    constexpr uint32_t kBytesPerSample = 2;
    auto channels = static_cast<uint32_t>(clip.channels);
    auto rate = static_cast<uint32_t>(clip.sampleRate);
    auto dataBytes = static_cast<uint32_t>(clip.samples.size() * kBytesPerSample);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The size leaves out the 8 bytes up to and including itself, hence 36 and not 44.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // size of the format chunk
    Put(out, 1, 2);   // PCM
    Put(out, channels, 2);
    Put(out, rate, 4);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    Put(out, rate * channels * kBytesPerSample, 4);
    Put(out, channels * kBytesPerSample, 2);
    Put(out, 8 * kBytesPerSample, 2);
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : clip.samples) {
        // Clamping first keeps the result within -32767..32767, so the cast cannot overflow; 0.5
        // becomes 16384.
        auto value = static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
        Put(out, static_cast<uint16_t>(value), 2);
    }
    return out;
}

void WriteWav(const std::filesystem::path& path, const Clip& clip) {
    WriteFileAtomically(path, EncodeWav(clip));
}

}  // namespace synth
