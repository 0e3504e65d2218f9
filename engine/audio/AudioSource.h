#pragma once
// Plays clips on an object: once, looping, with volume and mute. The music
// is an ordinary source that loops. Timing comes from real time, so a
// source's play position and is-playing are the same with or without a device.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
public:
    static constexpr const char* kTypeName = "AudioSource";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(Reflector& r) override;

    AssetRef clip{AssetKind::Clip, ""};
    bool loop = false;
    bool playOnAwake = false;
    float pitch = 1;  // speed and pitch of what it plays; 2 is an octave up

    void Play();
    void Stop();
    bool isPlaying() const;
    float time() const;  // seconds into the clip
    float volume() const { return volume_; }
    void SetVolume(float v);
    bool mute() const { return mute_; }
    void SetMute(bool m);
    const AudioClip* currentClip() const { return playing_; }

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();
    float volume_ = 1;
    bool mute_ = false;
    int channel_ = -1;
    const AudioClip* playing_ = nullptr;
    double startedAt_ = 0;
    bool looping_ = false;
};

}  // namespace eng
