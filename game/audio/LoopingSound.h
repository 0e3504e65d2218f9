#pragma once
// A sound that lasts as long as an action: one effect played again and again
// (every `every` seconds of game time, or back to back) on sources of its own
// object, until Stop, which fades the last of it out in a moment. Hiding or
// destroying the object ends it too, so a screen closed mid-action goes quiet.
//
// Tools reach it through InteractiveObjectUI::LoopSound; their Complete stops it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/tween/TweenHandle.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

class LoopingSound : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "LoopingSound";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kStopFadeSeconds = 0.15f;
    // A repeat closer than this would stack sources without being heard as more.
    static constexpr float kShortestRepeat = 0.05f;

    int clip = -1;       // index in the sound-effect list; -1 while silent
    float every = 0;     // seconds between starts; 0 = the clip's own length
    bool isPlaying = false;

    // The component on `owner`, added the first time.
    static LoopingSound& On(eng::GameObject& owner);

    // Starts `sfxIndex` now and then every `everySeconds` (back to back when
    // 0; shorter than the clip, the repeats overlap and hide the joins).
    // A sound already running is replaced.
    void Play(int sfxIndex, float everySeconds = 0);
    void Stop();

protected:
    void OnDisable() override;

private:
    eng::Routine Repeat();
    void PlayOnce();
    eng::AudioSource* FreeSource();
    void Halt();

    std::vector<eng::AudioSource*> sources_;
    eng::RoutineHandle routine_;
    eng::TweenHandle fade_;
};

}  // namespace game
