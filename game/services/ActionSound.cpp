/*
 * Loops an effect on a private audio source that is added to the owner on first use and reused
 * after that. Start sets the clip and plays it, StartFor adds a timer that calls Stop, and both
 * Start and Stop kill that timer.
 */
#include "game/services/ActionSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

namespace game {
namespace {

// The one source an owner loops on, kept apart from any source the layout gave it.
class ActionSoundSource : public eng::AudioSource {
public:
    static constexpr const char* kTypeName = "ActionSoundSource";
    const char* TypeName() const override { return kTypeName; }
    eng::SequenceHandle timer;
};

ActionSoundSource* SourceOf(const eng::GameObject& owner) { return owner.GetComponent<ActionSoundSource>(); }

}  // namespace

void ActionSound::Start(eng::GameObject& owner, int index) {
    AudioManager* audio = AudioManager::Ins();
    if (!audio || audio->isMuteSFX || index < 0 || index >= static_cast<int>(audio->SFXClip.size())) return;
    ActionSoundSource* source = SourceOf(owner);
    if (!source) source = owner.AddComponent<ActionSoundSource>();
    // A timer left from an earlier StartFor would otherwise cut this new loop short.
    source->timer.Kill();
    source->clip = audio->SFXClip[static_cast<size_t>(index)];
    source->loop = true;
    source->Play();
}

void ActionSound::StartFor(eng::GameObject& owner, int index, float seconds) {
    Start(owner, index);
    ActionSoundSource* source = SourceOf(owner);
    // Start refuses when effects are muted or the index is outside the list, and may then have
    // left no source to time.
    if (!source || !source->isPlaying()) return;
    eng::Handle handle = owner.handle();
    source->timer = eng::Tweens::Sequence();
    // The handle is tested before the captured reference is used, because the owner may be gone
    // when the time is up.
    source->timer.SetLink(handle).InsertCallback(seconds, [&owner, handle] {
        if (eng::IsAlive(handle)) Stop(owner);
    });
}

void ActionSound::Stop(eng::GameObject& owner) {
    if (ActionSoundSource* source = SourceOf(owner)) {
        source->timer.Kill();
        source->Stop();
    }
}

bool ActionSound::IsPlaying(const eng::GameObject& owner) {
    const ActionSoundSource* source = SourceOf(owner);
    return source && source->isPlaying();
}

}  // namespace game
