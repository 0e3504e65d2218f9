#pragma once
// The first scene's controller: 1.5 s after it starts, it loads
// the loading scene on top of itself.
#include "engine/core/Behaviour.h"

namespace game {

class IdleScene : public eng::Behaviour {
public:
    static constexpr const char* kTypeName = "IdleScene";
    const char* TypeName() const override { return kTypeName; }

    static constexpr float kDelaySeconds = 1.5f;
    static constexpr const char* kNextScene = "Loading";

protected:
    void Start() override;

private:
    void LoadNextScene();
};

}  // namespace game
