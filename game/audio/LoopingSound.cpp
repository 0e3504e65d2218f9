/*
 * Repeats one effect from a coroutine, on a small set of sources added to the owner as overlaps
 * require. Play starts the coroutine, and each round takes an idle source and lets AudioManager
 * apply the mute setting and start the clip. Stop ends the repeats and fades what still sounds,
 * while Halt cuts everything at once.
 */
#include "game/audio/LoopingSound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

namespace game {

void LoopingSound::Reflect(eng::Reflector& r) {
    r.State("clip", clip);
    r.State("every", every);
    r.State("isPlaying", isPlaying);
    if (!r.IsReading()) r.State("fading", fade_.IsActive());
}

LoopingSound& LoopingSound::On(eng::GameObject& owner) {
    if (auto* existing = owner.GetComponent<LoopingSound>()) return *existing;
    return *owner.AddComponent<LoopingSound>();
}

void LoopingSound::Play(int sfxIndex, float everySeconds) {
    // Runs before the checks, so the old sound ends even when the new one cannot start.
    Halt();
    AudioManager* audio = AudioManager::Ins();
    if (!audio || !gameObject().activeInHierarchy()) return;
    clip = sfxIndex;
    every = everySeconds > 0 ? everySeconds : audio->SFXSeconds(sfxIndex);
    if (every <= 0) return;  // no such clip: logged by the audio manager
    every = std::max(every, kShortestRepeat);
    isPlaying = true;
    routine_ = StartCoroutine(Repeat());
}

eng::Routine LoopingSound::Repeat() {
    while (true) {
        // Plays before waiting, so the first sound is immediate. A 1.2 s clip repeated every 0.5 s
        // starts at 0, 0.5 and 1.0 on three sources; at 1.5 the first is idle again and is reused.
        PlayOnce();
        co_await eng::WaitForSeconds(every);
    }
}

eng::AudioSource* LoopingSound::FreeSource() {
    for (eng::AudioSource* s : sources_)
        if (!s->isPlaying()) return s;
    sources_.push_back(gameObject().AddComponent<eng::AudioSource>());
    return sources_.back();
}

void LoopingSound::PlayOnce() {
    AudioManager* audio = AudioManager::Ins();
    if (!audio) return;
    eng::AudioSource* source = FreeSource();
    // A fade cut short by Halt can leave a source quiet, so the volume is restored at each start.
    source->SetVolume(1);
    audio->PlaySFXOn(source, clip);
}

void LoopingSound::Stop() {
    // Also keeps a second Stop from restarting the fade.
    if (!isPlaying) return;
    StopCoroutine(routine_);
    isPlaying = false;
    clip = -1;
    // What is still sounding fades rather than clicks off.
    fade_ = eng::Tweens::To([] { return 1.0f; },
                            [this](float v) {
                                for (eng::AudioSource* s : sources_) s->SetVolume(v);
                            },
                            0.0f, kStopFadeSeconds)
                .SetEase(eng::Ease::Linear)
                .SetLink(handle())
                .OnComplete([this] {
                    for (eng::AudioSource* s : sources_) s->Stop();
                });
}

void LoopingSound::Halt() {
    StopCoroutine(routine_);
    fade_.Kill();
    for (eng::AudioSource* s : sources_) s->Stop();
    isPlaying = false;
    clip = -1;
}

void LoopingSound::OnDisable() { Halt(); }

}  // namespace game
