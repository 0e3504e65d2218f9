#pragma once
// The sound of a long action (a wipe, a drink, a scan): an effect that
// repeats for exactly as long as the action lasts and then stops. It lives
// on the object that owns the action (a care screen), so closing that
// object silences whatever is still looping.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
class GameObject;
}  // namespace eng

namespace game {

class SoundLoop : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "SoundLoop";
    const char* TypeName() const override { return kTypeName; }

    // Effect `index` looping for `seconds` of game time, owned by `owner`.
    static void Play(eng::GameObject& owner, int index, float seconds);
    int Playing() const { return static_cast<int>(loops_.size()); }

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct Loop {
        eng::AudioSource* source;
        eng::Handle sourceObject;  // the source goes with its object (the sound manager)
        float left;
    };
    static void Stop(const Loop& loop);
    std::vector<Loop> loops_;
};

}  // namespace game
