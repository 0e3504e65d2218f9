/*
 * Plays one clip at a time on a mixer channel, but reads its position and its end from the clock.
 * Play gets the shared clip, notes the start time and takes a channel if the clip has a chunk;
 * Stop lets go of both. playing_ stays set when a clip runs out, so isPlaying compares the elapsed
 * time with the duration.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"

namespace eng {

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip, AssetKind::Clip);
    r.Field("loop", loop);
    r.Field("playOnAwake", playOnAwake);
    r.Field("pitch", pitch);
    r.Field("volume", volume_);
    r.Field("mute", mute_);
    r.State("isPlaying", isPlaying());
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // Comes first, so a clip that fails to load leaves the source stopped.
    Stop();
    const AudioClip* c = AudioClip::Get(clip.name, pitch);
    if (!c) return;
    playing_ = c;
    // Kept apart from loop, so changing loop during play does not alter what the mixer was told.
    looping_ = loop;
    startedAt_ = Time::unscaledTimeAsDouble();
    if (c->chunk()) {
        // With every channel busy this gives -1: the source then runs its time unheard.
        channel_ = Mix_PlayChannel(-1, c->chunk(), loop ? -1 : 0);
        Apply();
    }
}

void AudioSource::Stop() {
    // The mixer hands finished channels to other sounds; stop only our own,
    // with a fade a few milliseconds long: cut mid-wave, a sound clicks.
    constexpr int kStopFadeMs = 15;
    if (channel_ >= 0 && !AudioDevice::IsNull() && playing_ && Mix_Playing(channel_) &&
        Mix_GetChunk(channel_) == playing_->chunk())
        Mix_FadeOutChannel(channel_, kStopFadeMs);
    channel_ = -1;
    playing_ = nullptr;
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (looping_) return true;
    return Time::unscaledTimeAsDouble() - startedAt_ < playing_->duration();
}

float AudioSource::time() const {
    if (!playing_) return 0;
    double t = Time::unscaledTimeAsDouble() - startedAt_;
    // A 2 second loop started 5 seconds ago is at 1.
    if (looping_ && playing_->duration() > 0) t = std::fmod(t, playing_->duration());
    return static_cast<float>(std::min<double>(t, playing_->duration()));
}

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    Apply();
}

void AudioSource::SetMute(bool m) {
    mute_ = m;
    Apply();
}

void AudioSource::Apply() {
    if (channel_ < 0 || AudioDevice::IsNull()) return;
    // A volume of 0.5 becomes 64 of the mixer's 128.
    Mix_Volume(channel_, mute_ ? 0 : static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
