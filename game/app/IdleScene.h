#pragma once
// The first scene's controller: 1.5 s after it starts, it loads
// the loading scene on top of itself. That scene covers it, so its own
// picture (cover) goes then: what lies beneath the loading scene when it
// fades out is the home scene's loading screen alone.
#include "engine/core/Behaviour.h"

namespace game {

class IdleScene : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "IdleScene";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    static constexpr float kDelaySeconds = 1.5f;
    static constexpr const char* kNextScene = "Loading";

    eng::GameObject* cover = nullptr;

protected:
    void Start() override;

private:
    void LoadNextScene();
};

}  // namespace game
