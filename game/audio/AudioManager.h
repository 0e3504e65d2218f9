#pragma once
// The home scene's sound: music on one looping source with a cross-fade
// between tracks, effects on a pool of sources that only grows, and the three
// player settings (music muted, effects muted, vibration off), each stored in
// the preference store and announced after every change.
//
// Callers name clips by their index in BGClip (music) or SFXClip (effects);
// an index outside a list is logged as an error and plays nothing.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Reflect.h"
#include "engine/tween/TweenHandle.h"
#include "game/app/Singleton.h"

namespace eng {
class AudioSource;
}

namespace game {

class AudioManager : public Singleton<AudioManager> {
public:
    static constexpr const char* kTypeName = "AudioManager";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    // Preference keys: 1 = muted (or vibration off), 0 or absent = on.
    inline static const std::string BGMString = "bgsound";
    inline static const std::string SFXString = "sfxsound";
    inline static const std::string VibString = "vibration";

    // What the game's code needs from the data asset.
    static constexpr int kMinMusicTracks = 2;
    static constexpr int kMinSoundEffects = 39;
    // The button press, played by every button of the game.
    static constexpr int kButtonSound = 3;
    // Each half of a music change (fade out, then fade in).
    static constexpr float kFadeSeconds = 1;
    static constexpr int kVibrateMilliseconds = 40;

    eng::AudioSource* BGSource = nullptr;   // the music; set in the scene
    eng::AudioSource* SFXSource = nullptr;  // set in the scene; effects use the pool
    std::vector<eng::AssetRef> BGClip;
    std::vector<eng::AssetRef> SFXClip;
    std::vector<eng::AudioSource*> listAudioSourceSFX;
    bool isMuteBGM = false;
    bool isMuteSFX = false;
    bool isOffVibration = false;
    eng::Event<> MuteBGM;
    eng::Event<> MuteSFX;
    eng::Event<> OffVibration;

    // Takes the clip lists from the audio data asset and applies (and stores
    // again) the three stored settings. Called when the player's data loads.
    void LoadDataAudio();

    // Fades the music out over 1 s, then starts `clip` looping from its
    // beginning and fades it in over 1 s. A call during a fade replaces it.
    void PlayBGMusic(const eng::AssetRef& clip);
    void PlayBGMusic(int index);
    // Once, on the first idle pooled source (a new one when all are busy);
    // nothing while effects are muted. `pitch` plays it faster and higher
    // (2 is an octave up).
    void PlaySFX(const eng::AssetRef& clip, float pitch = 1);
    void PlaySFX(int index, float pitch = 1);
    // Once on a pet's own source, only while the gameplay overlay is open
    // and effects are not muted: pets are heard only in the room view.
    void PlaySFXWithAudioSource(eng::AudioSource* source, const eng::AssetRef& clip);
    void PlaySFXWithAudioSource(eng::AudioSource* source, int index);
    // Once on a source of the caller's, wherever the player is; nothing
    // while effects are muted.
    void PlaySFXOn(eng::AudioSource* source, int index);
    // The length of an effect in seconds, 0 when it has none.
    float SFXSeconds(int index) const;


    // Change, store and announce a setting. Muting the music keeps the track
    // running silently; muting effects leaves sounds already playing alone.
    void ControlBGM(bool mute);
    void ControlSFX(bool mute);
    void ControlVibration(bool off);

    // A short buzz unless vibration is off (see Vibrator).
    void PlayVibrate();
    // "time = <seconds>" of the music's play position, to the debug log.
    void LogTime() const;

    // An idle pooled source, or a new one appended to the pool.
    eng::AudioSource* GetAudioSource();

private:
    const eng::AssetRef* Clip(const std::vector<eng::AssetRef>& list, int index, const char* listName) const;
    void SetMusicVolume(float v);
    void StartTrack(const eng::AssetRef& clip);
    bool GamePlayOverlayOpen() const;
    void PlayOn(eng::AudioSource* source, const eng::AssetRef& clip);

    eng::TweenHandle musicFade_;
};

}  // namespace game
