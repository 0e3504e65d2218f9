/*
 * Turns clip indexes and the three player settings into calls on audio sources. LoadDataAudio
 * fills the clip lists, which the index overloads search through Clip, and sends the stored
 * settings through the same Control methods that a toggle uses. Effects end in PlayOn, which holds
 * the last mute check before a source starts. Music goes through PlayBGMusic and StartTrack, with
 * musicFade_ holding whichever half of a track change is running.
 */
#include "game/audio/AudioManager.h"

#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/audio/Vibrator.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/services/UIManager.h"

namespace game {

void AudioManager::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("BGSource", BGSource);
    r.Field("SFXSource", SFXSource);
    r.Field("BGClip", BGClip, eng::AssetKind::Clip);
    r.Field("SFXClip", SFXClip, eng::AssetKind::Clip);
    r.Field("listAudioSourceSFX", listAudioSourceSFX);
    r.State("isMuteBGM", isMuteBGM);
    r.State("isMuteSFX", isMuteSFX);
    r.State("isOffVibration", isOffVibration);
    // For the three events the state holds how many listeners they have, so a listener that is
    // added but not removed shows up as a growing number.
    r.State("MuteBGM", MuteBGM.Count());
    r.State("MuteSFX", MuteSFX.Count());
    r.State("OffVibration", OffVibration.Count());
    r.State("musicFade", musicFade_.IsActive());
}

void AudioManager::LoadDataAudio() {
    if (StaticDataManager* data = StaticDataManager::Ins()) {
        // Copies of the names: the data asset never changes once loaded.
        BGClip = data->audioData.listAudioBGM;
        SFXClip = data->audioData.listAudioSFX;
    } else {
        eng::Log::Error("AudioManager: no StaticDataManager to take the clip lists from");
    }
    // Lists that are too short are only reported and loading goes on; Clip later refuses each
    // index that is not there.
    if (static_cast<int>(BGClip.size()) < kMinMusicTracks || static_cast<int>(SFXClip.size()) < kMinSoundEffects)
        eng::Log::Error("AudioManager: the audio data holds " + std::to_string(BGClip.size()) + " music tracks and " +
                        std::to_string(SFXClip.size()) + " sound effects; the game needs " +
                        std::to_string(kMinMusicTracks) + " and " + std::to_string(kMinSoundEffects));

    DynamicDataManager* store = DynamicDataManager::Ins();
    // A missing store or key counts as 0, so the setting starts as not muted, or vibration on. Any
    // value other than 0 counts as set.
    auto stored = [store](const std::string& key) { return store && store->LoadDataPrefs(key) != 0; };
    // Going through the Control methods sets the source's mute, writes the value back and tells
    // listeners, so buttons already on screen pick up the loaded state.
    ControlBGM(stored(BGMString));
    ControlSFX(stored(SFXString));
    ControlVibration(stored(VibString));
}

const eng::AssetRef* AudioManager::Clip(const std::vector<eng::AssetRef>& list, int index,
                                        const char* listName) const {
    // With 39 clips, indexes 0 to 38 pass while -1 and 39 are logged and give null. The pointer
    // leads into the list itself, so it must not be kept across a LoadDataAudio, which assigns the
    // lists anew.
    if (index >= 0 && index < static_cast<int>(list.size())) return &list[static_cast<size_t>(index)];
    eng::Log::Error(std::string("AudioManager: no ") + listName + " clip at index " + std::to_string(index) + " (" +
                    std::to_string(list.size()) + " in the list)");
    return nullptr;
}

void AudioManager::SetMusicVolume(float v) {
    if (BGSource) BGSource->SetVolume(v);
}

void AudioManager::StartTrack(const eng::AssetRef& clip) {
    if (!BGSource) return;
    BGSource->clip = clip;
    BGSource->loop = true;
    // Starts silent because the fade-in of PlayBGMusic raises the volume from wherever it finds
    // it.
    BGSource->SetVolume(0);
    BGSource->Play();
}

void AudioManager::PlayBGMusic(const eng::AssetRef& clip) {
    if (!BGSource) {
        eng::Log::Error("AudioManager: no BGSource to play " + clip.name + " on");
        return;
    }
    // The fade starts from where the volume is, so a change asked for in the
    // middle of another one does not jump back to full volume first.
    musicFade_.Kill();
    // The tween callbacks outlive this call, so they hold a handle and test it before touching the
    // source, rather than trusting a pointer.
    eng::Handle source = BGSource->handle();
    auto volume = [this] { return BGSource ? BGSource->volume() : 0.0f; };
    auto setVolume = [this, source](float v) {
        if (eng::IsAlive(source)) SetMusicVolume(v);
    };
    // Two tweens in a row: the first takes the volume to 0, and its completion swaps the clip and
    // starts the second, up to 1. Called at volume 0.4, the first runs from 0.4 to 0 over the full
    // second. The clip is captured by value because the caller's reference may be gone by then.
    musicFade_ = eng::Tweens::To(volume, setVolume, 0.0f, kFadeSeconds)
                     .SetLink(handle())
                     .OnComplete([this, clip, source, volume, setVolume] {
                         if (!eng::IsAlive(source)) return;
                         StartTrack(clip);
                         // Stored in the same handle, so a new PlayBGMusic during the fade-in
                         // kills this half as well.
                         musicFade_ = eng::Tweens::To(volume, setVolume, 1.0f, kFadeSeconds).SetLink(handle());
                     });
}

void AudioManager::PlayBGMusic(int index) {
    if (const eng::AssetRef* clip = Clip(BGClip, index, "music")) PlayBGMusic(*clip);
}

eng::AudioSource* AudioManager::GetAudioSource() {
    // The source is not reserved: it counts as busy only once it plays. A caller must start it
    // before asking again, or it may get the same one twice.
    for (eng::AudioSource* s : listAudioSourceSFX)
        if (s && !s->isPlaying()) return s;
    auto* fresh = gameObject().AddComponent<eng::AudioSource>();
    listAudioSourceSFX.push_back(fresh);
    return fresh;
}

void AudioManager::PlayOn(eng::AudioSource* source, const eng::AssetRef& clip) {
    if (!source || isMuteSFX) return;
    source->clip = clip;
    source->loop = false;
    source->Play();
}

void AudioManager::PlaySFX(const eng::AssetRef& clip, float pitch) {
    // Checked before GetAudioSource, so a muted effect does not add a source to the pool.
    if (isMuteSFX) return;
    eng::AudioSource* source = GetAudioSource();
    source->pitch = pitch;  // a reused source keeps no pitch of its last effect
    PlayOn(source, clip);
}

void AudioManager::PlaySFX(int index, float pitch) {
    if (isMuteSFX) return;
    if (const eng::AssetRef* clip = Clip(SFXClip, index, "sound effect")) PlaySFX(*clip, pitch);
}

bool AudioManager::GamePlayOverlayOpen() const {
    UIManager* ui = UIManager::Ins();
    return ui && ui->isGamePlayUI;
}

void AudioManager::PlaySFXWithAudioSource(eng::AudioSource* source, const eng::AssetRef& clip) {
    // The overlay is checked first, so outside the room view a wrong index is not even logged.
    // Without a UIManager the overlay counts as closed.
    if (GamePlayOverlayOpen()) PlayOn(source, clip);
}

void AudioManager::PlaySFXWithAudioSource(eng::AudioSource* source, int index) {
    if (GamePlayOverlayOpen()) PlaySFXOn(source, index);
}

void AudioManager::PlaySFXOn(eng::AudioSource* source, int index) {
    if (!source || isMuteSFX) return;
    if (const eng::AssetRef* clip = Clip(SFXClip, index, "sound effect")) PlayOn(source, *clip);
}

float AudioManager::SFXSeconds(int index) const {
    const eng::AssetRef* clip = Clip(SFXClip, index, "sound effect");
    // The list holds only references to clips; the length comes from the clip found under that
    // name.
    const eng::AudioClip* loaded = clip ? eng::AudioClip::Get(clip->name) : nullptr;
    return loaded ? loaded->duration() : 0;
}

namespace {
void Store(const std::string& key, bool on) {
    if (DynamicDataManager* store = DynamicDataManager::Ins())
        store->SaveDataPrefs(key, on ? 1 : 0);
    else
        eng::Log::Error("AudioManager: no DynamicDataManager to store \"" + key + "\" in");
}
}  // namespace

void AudioManager::ControlBGM(bool mute) {
    // Mute is separate from volume, so a running fade can go on changing the volume without making
    // muted music heard.
    if (BGSource) BGSource->SetMute(mute);
    isMuteBGM = mute;
    Store(BGMString, mute);
    // Announced last: listeners such as ButtonAudio read the flag again when called, and must find
    // the new value.
    MuteBGM.InvokeIfAny();
}

void AudioManager::ControlSFX(bool mute) {
    isMuteSFX = mute;
    Store(SFXString, mute);
    MuteSFX.InvokeIfAny();
}

void AudioManager::ControlVibration(bool off) {
    isOffVibration = off;
    Store(VibString, off);
    OffVibration.InvokeIfAny();
}

void AudioManager::PlayVibrate() {
    if (!isOffVibration) Vibrator::Pulse(kVibrateMilliseconds);
}

void AudioManager::LogTime() const {
    std::ostringstream text;
    text << "time = " << (BGSource ? BGSource->time() : 0.0f);
    eng::Log::Info(text.str());
}

}  // namespace game
