/*
 * Opens and closes SDL_mixer and holds the sound state shared by the whole program. Init begins on
 * the null device and leaves it only as its last step, once the mixer is open and the limiter
 * hooked in, so a failure on the way returns with silent playback in place. Other code asks IsNull
 * before it touches a mixer channel.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MixLimiter.h"
#include "engine/core/Log.h"

namespace eng {
namespace {
bool g_open = false;
bool g_null = true;
bool g_paused = false;
std::string g_folder = std::string(PH_CONTENT_DIR) + "/sounds";
MixLimiter* g_limiter = nullptr;

// Runs on the sound thread after every channel has been added in.
void LimitMix(void*, Uint8* stream, int bytes) {
    // The stream's size comes in bytes: 1024 stereo frames are 8192 bytes, or 2048 floats.
    g_limiter->Process(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}
}  // namespace

void AudioDevice::Init(bool nullDevice) {
    if (g_open) return;
    g_open = true;
    g_null = true;
    if (nullDevice) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound device, playing silently: ") + SDL_GetError());
        return;
    }
    // Float samples, so the headroom every clip gets costs no precision.
    if (Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Cannot open the sound device, playing silently: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(32);
    // Built at the first successful open and kept from then on. g_limiter has to be set before the
    // hook, as LimitMix uses it unchecked on the sound thread.
    static MixLimiter limiter(44100, 2);
    g_limiter = &limiter;
    Mix_SetPostMix(LimitMix, nullptr);
    g_null = false;
}

void AudioDevice::Shutdown() {
    if (!g_open) return;
    AudioClip::UnloadAll();
    if (!g_null) {
        Mix_HaltChannel(-1);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_open = false;
    g_null = true;
}

void AudioDevice::SetPaused(bool paused) {
    if (g_paused == paused) return;
    // Remembered on the null device too, so paused() answers alike with and without sound.
    g_paused = paused;
    if (g_null) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}
bool AudioDevice::paused() { return g_paused; }

bool AudioDevice::IsNull() { return g_null; }
bool AudioDevice::IsOpen() { return g_open; }
void AudioDevice::SetSoundFolder(std::string folder) { g_folder = std::move(folder); }
const std::string& AudioDevice::soundFolder() { return g_folder; }

}  // namespace eng
