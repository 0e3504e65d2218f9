#pragma once
// A sound effect looped for the length of a long tool action (a scrub, a
// wipe) and stopped with it. It plays on an audio source of the object that
// owns the action, so when that object goes (the screen closes in the middle)
// the sound goes with it.
namespace eng {
class GameObject;
}

namespace game {

class ActionSound {
public:
    // Loops effect `index` of the audio list on `owner` until Stop; nothing while effects are muted.
    static void Start(eng::GameObject& owner, int index);
    // The same, stopping by itself after `seconds` unless stopped earlier.
    static void StartFor(eng::GameObject& owner, int index, float seconds);
    static void Stop(eng::GameObject& owner);
    static bool IsPlaying(const eng::GameObject& owner);
};

}  // namespace game
