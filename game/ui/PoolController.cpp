/*
 * Lends out copies of five prefab templates, each kept in its own pool, and counts a copy as
 * returned once its user deactivates it. Start fills the pools with inactive copies. Later
 * requests go through Get, which forgets destroyed copies, hands out the first inactive one, and
 * has Make build another when none is free. A copy's active flag is the sole record of whether it
 * is in use.
 */
#include "game/ui/PoolController.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {
// Indexes into pools_, so the order must match that member's initialiser; a swap would hand out
// copies of the wrong template.
enum PoolIndex { kParticle, kStar, kTrash, kTouch, kSpeaking };
}

void PoolController::Reflect(eng::Reflector& r) {
    Singleton::Reflect(r);
    r.Field("particleEffectTemplate", particleEffectTemplate);
    r.State("parEffectPool", PoolSize(particleEffectTemplate));
    r.Field("starEffectTemplate", starEffectTemplate);
    r.State("starEffectPool", PoolSize(starEffectTemplate));
    r.Field("trashItemTemplate", trashItemTemplate);
    r.State("trashItemPool", PoolSize(trashItemTemplate));
    r.Field("touchPointTemplate", touchPointTemplate);
    r.State("touchPointPool", PoolSize(touchPointTemplate));
    r.Field("speakingBoxTemplate", speakingBoxTemplate);
    r.State("speakingBoxPool", PoolSize(speakingBoxTemplate));
}

void PoolController::Start() {
    for (Pool& pool : pools_) {
        if (pool.templ->empty()) continue;
        for (int i = 0; i < pool.initial; ++i)
            if (eng::GameObject* copy = Make(pool)) copy->SetActive(false);
    }
}

// The new copy becomes a child of this object. Its handle is stored beside the pointer because a
// user may destroy the copy, and only the handle can then tell that the pointer must not be
// followed.
eng::GameObject* PoolController::Make(Pool& pool) {
    eng::GameObject* copy = eng::Assets::Instantiate(*pool.templ, &transform());
    if (!copy) return nullptr;  // the loader logged why
    copy->transform().SetPosition({0, 0, 0});
    pool.copies.push_back({copy, copy->handle()});
    return copy;
}

eng::GameObject* PoolController::Get(Pool& pool, bool activate) {
    if (pool.templ->empty()) {
        eng::Log::Error(std::string("PoolController: ") + pool.name + " has no template");
        return nullptr;
    }
    // Users may destroy what they took; those copies are gone from the pool.
    std::erase_if(pool.copies, [](const Copy& c) { return !eng::IsAlive(c.handle) || c.object->isDestroying(); });
    // Runs after the erase above, so each pointer followed here belongs to a live copy.
    for (const Copy& c : pool.copies)
        if (!c.object->activeSelf()) {
            if (activate) c.object->SetActive(true);
            return c.object;
        }
    eng::GameObject* copy = Make(pool);
    if (copy && !activate) copy->SetActive(false);
    return copy;
}

eng::GameObject* PoolController::GetParticleEffect() { return Get(pools_[kParticle], true); }
eng::GameObject* PoolController::GetStarEffect() { return Get(pools_[kStar], true); }
eng::GameObject* PoolController::GetTrashItem() { return Get(pools_[kTrash], true); }
eng::GameObject* PoolController::GetTouchPoint() { return Get(pools_[kTouch], true); }
// An inactive copy still counts as free, so a second request made before the first user activates
// its bubble returns the same one.
eng::GameObject* PoolController::GetSpeakingBox() { return Get(pools_[kSpeaking], false); }

void PoolController::DisableAllTouch() {
    // Copies destroyed since the last Get are still listed, hence the check.
    for (const Copy& c : pools_[kTouch].copies)
        if (eng::IsAlive(c.handle)) c.object->SetActive(false);
}

const PoolController::Pool* PoolController::PoolOf(const eng::AssetRef& poolTemplate) const {
    // Matches by address, not by value: an equal copy of a template finds no pool, and PoolSize
    // then gives 0.
    for (const Pool& pool : pools_)
        if (pool.templ == &poolTemplate) return &pool;
    return nullptr;
}

int PoolController::PoolSize(const eng::AssetRef& poolTemplate) const {
    const Pool* pool = PoolOf(poolTemplate);
    if (!pool) return 0;
    return static_cast<int>(std::count_if(pool->copies.begin(), pool->copies.end(),
                                          [](const Copy& c) { return eng::IsAlive(c.handle); }));
}

}  // namespace game
