#pragma once
// Ready-made copies of the small objects the room makes often (gift-box
// bursts, pickup stars, dropped items, touch points, speech bubbles). A copy
// is handed out instead of a new object and goes back to its pool when its
// user deactivates it. Pools grow when every copy is in use and never shrink.
//
// The templates are prefabs set in the scene; a pool without one stays empty
// and every request for it logs an error and yields null.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Reflect.h"
#include "game/app/Singleton.h"

namespace eng {
class GameObject;
}

namespace game {

class PoolController : public Singleton<PoolController> {
public:
    static constexpr const char* kTypeName = "PoolController";
    const char* TypeName() const override { return kTypeName; }
    void Reflect(eng::Reflector& r) override;

    eng::AssetRef particleEffectTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef starEffectTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef trashItemTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef touchPointTemplate{eng::AssetKind::Prefab, ""};
    eng::AssetRef speakingBoxTemplate{eng::AssetKind::Prefab, ""};

    // An inactive copy, activated; a new one when all are in use.
    eng::GameObject* GetParticleEffect();
    eng::GameObject* GetStarEffect();
    eng::GameObject* GetTrashItem();
    eng::GameObject* GetTouchPoint();
    // The same, but left inactive: a bubble shows itself.
    eng::GameObject* GetSpeakingBox();
    void DisableAllTouch();

    // Live copies in a pool, for the debug dump and tests.
    int PoolSize(const eng::AssetRef& poolTemplate) const;

protected:
    void Start() override;

private:
    struct Copy {
        eng::GameObject* object;
        eng::Handle handle;
    };
    struct Pool {
        const char* name;
        const eng::AssetRef* templ;
        int initial;
        std::vector<Copy> copies;
    };

    eng::GameObject* Make(Pool& pool);
    eng::GameObject* Get(Pool& pool, bool activate);
    const Pool* PoolOf(const eng::AssetRef& poolTemplate) const;

    // In the order they are filled at start.
    std::vector<Pool> pools_{{"parEffectPool", &particleEffectTemplate, 3, {}},
                             {"starEffectPool", &starEffectTemplate, 3, {}},
                             {"trashItemPool", &trashItemTemplate, 8, {}},
                             {"touchPointPool", &touchPointTemplate, 5, {}},
                             {"speakingBoxPool", &speakingBoxTemplate, 4, {}}};
};

}  // namespace game
