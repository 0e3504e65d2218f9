/*
 * Play asks the sound manager for a looping source and files it with its remaining time in a
 * component on the owner, added on first use; Update counts the times down and ends the loops that
 * run out.
 */
#include "game/audio/SoundLoop.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/audio/AudioManager.h"

namespace game {

void SoundLoop::Play(eng::GameObject& owner, int index, float seconds) {
    AudioManager* audio = AudioManager::Ins();
    eng::AudioSource* source = audio ? audio->PlaySFXLooping(index) : nullptr;
    if (!source) return;
    SoundLoop* loops = owner.GetComponent<SoundLoop>();
    if (!loops) loops = owner.AddComponent<SoundLoop>();
    loops->loops_.push_back({source, source->gameObject().handle(), seconds});
}

void SoundLoop::Stop(const Loop& loop) {
    // The pointer may only be followed while its object lives; otherwise there is nothing left to
    // stop.
    if (eng::IsAlive(loop.sourceObject)) loop.source->Stop();
}

void SoundLoop::Update() {
    const float dt = eng::Time::deltaTime();
    std::erase_if(loops_, [dt](Loop& loop) {
        loop.left -= dt;
        if (loop.left > 0) return false;
        Stop(loop);
        return true;
    });
}

void SoundLoop::OnDisable() {
    for (const Loop& loop : loops_) Stop(loop);
    loops_.clear();
}

}  // namespace game
