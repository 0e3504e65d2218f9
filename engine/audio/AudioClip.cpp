/*
 * Loads WAV sound clips by name and keeps them for reuse. The plain Get reads the file for
 * duration and peak, then has the mixer decode it when there is a real device. The pitched Get
 * builds on that clip and caches a resampled copy. Names that failed are remembered, so they are
 * neither retried nor logged again until UnloadAll.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/MixLimiter.h"
#include "engine/audio/Resample.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// The cache owns the clips, so pointers from Get stay good as it grows and end with UnloadAll.
std::map<std::string, std::unique_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::unique_ptr<AudioClip>> cache;
    return cache;
}

std::set<std::string>& Missing() {
    static std::set<std::string> missing;
    return missing;
}

bool SafeName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '/')) return false;
    return true;
}

}  // namespace

AudioClip::~AudioClip() {
    // For a pitched clip this frees only the chunk's header, since SDL_mixer does not own samples
    // given to Mix_QuickLoad_RAW. ownSamples_ is destroyed after this body, so the chunk never
    // outlives its samples.
    if (chunk_) Mix_FreeChunk(chunk_);
}

const AudioClip* AudioClip::Get(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    if (Missing().count(name)) return nullptr;
    auto fail = [&](const std::string& why) -> const AudioClip* {
        Log::Error("Sound clip '" + name + "': " + why);
        Missing().insert(name);
        return nullptr;
    };
    if (!SafeName(name)) return fail("not a valid clip name");
    std::string path = AudioDevice::soundFolder() + "/" + name + ".wav";

    // The WAV header gives the duration even with no sound device open.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return fail(std::string("cannot read ") + path + ": " + SDL_GetError());
    int bytesPerSample = SDL_AUDIO_BITSIZE(spec.format) / 8;
    // Bytes divided by bytes per second: 88200 bytes of 16-bit mono at 44100 Hz last 1 second.
    float duration = static_cast<float>(length) / static_cast<float>(spec.freq * spec.channels * bytesPerSample);
    // Stays 0 for formats other than the 16-bit ones below.
    float peak = 0;
    if (spec.format == AUDIO_S16LSB || spec.format == AUDIO_S16SYS) {
        const auto* samples = reinterpret_cast<const int16_t*>(buffer);
        for (Uint32 i = 0; i < length / 2; ++i) peak = std::max(peak, std::abs(samples[i]) / 32768.0f);
    }
    SDL_FreeWAV(buffer);

    Mix_Chunk* chunk = nullptr;
    // With a null device the clip has no chunk, but its duration and peak are still usable.
    if (!AudioDevice::IsNull()) {
        chunk = Mix_LoadWAV(path.c_str());
        if (!chunk) return fail(std::string("cannot decode ") + path + ": " + Mix_GetError());
        // The device mixes float samples; the limiter gives the level back.
        auto* samples = reinterpret_cast<float*>(chunk->abuf);
        for (Uint32 i = 0; i < chunk->alen / sizeof(float); ++i) samples[i] *= MixLimiter::kHeadroom;
    }
    auto clip = std::make_unique<AudioClip>(name, duration, peak, chunk);
    const AudioClip* raw = clip.get();
    cache[name] = std::move(clip);
    return raw;
}

const AudioClip* AudioClip::Get(const std::string& name, float pitch) {
    if (pitch == 1) return Get(name);
    const AudioClip* base = Get(name);
    if (!base || pitch <= 0) return base;
    auto& cache = Cache();
    // A plain name cannot contain '@', so this key never meets one. to_string keeps six decimals,
    // so pitches equal to that precision share a clip.
    std::string key = name + "@" + std::to_string(pitch);
    if (auto it = cache.find(key); it != cache.end()) return it->second.get();

    // Pitch 2 halves the duration, pitch 0.5 doubles it.
    auto clip = std::make_unique<AudioClip>(name, base->duration() / pitch, base->peak(), nullptr);
    if (Mix_Chunk* chunk = base->chunk()) {
        int channels = 2;
        Mix_QuerySpec(nullptr, nullptr, &channels);
        clip->ownSamples_ = Resample(reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float),
                                     channels, pitch);
        // The chunk points straight into ownSamples_, which must not be resized from here on.
        clip->chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(clip->ownSamples_.data()),
                                         static_cast<Uint32>(clip->ownSamples_.size() * sizeof(float)));
    }
    const AudioClip* raw = clip.get();
    cache[key] = std::move(clip);
    return raw;
}

// Tests only that the file opens. It neither decodes nor touches the caches, so Get may still fail
// for the name.
bool AudioClip::Exists(const std::string& name) {
    if (!SafeName(name)) return false;
    std::string path = AudioDevice::soundFolder() + "/" + name + ".wav";
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

void AudioClip::UnloadAll() {
    Cache().clear();
    // Lets names that failed before be tried again.
    Missing().clear();
}

}  // namespace eng
