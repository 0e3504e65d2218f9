#include "engine/app/EngineModules.h"

#include "engine/app/HitDepth.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioComponents.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderComponents.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleComponents.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/pathfinding/PathfindingComponents.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonCache.h"
#include "engine/skeleton/SkeletonComponents.h"
#include "engine/tween/Tweens.h"

namespace eng {

void EngineModules::RegisterComponents() {
    Assets::Init();
    Assets::SetResolver(AssetKind::Clip, [](const std::string& name) { return AudioClip::Exists(name); });
    Assets::SetResolver(AssetKind::Skeleton, [](const std::string& name) { return SkeletonCache::Exists(name); });
    Assets::SetResolver(AssetKind::Sprite, [](const std::string& name) {
        // Layouts may load before anything drew: read the baked atlas on demand.
        static bool triedDefault = false;
        if (!Atlas::FindSprite(name) && !triedDefault) {
            triedDefault = true;
            Atlas::LoadDefault();
        }
        return Atlas::FindSprite(name) != nullptr;
    });
    // A raw image's texture: a sprite repeated whole, or one made in code.
    Assets::SetResolver(AssetKind::Texture, [](const std::string& name) {
        return Assets::CheckAsset({AssetKind::Sprite, name}).empty() || Atlas::FindTexture(name) != nullptr;
    });
    RegisterRenderComponents();
    RegisterCanvasComponents();
    RegisterPhysicsComponents();
    RegisterAudioComponents();
    RegisterParticleComponents();
    RegisterSkeletonComponents();
    RegisterPathfindingComponents();
}

void EngineModules::InstallHooks() {
    // Set on every call: a shutdown (or a test) may have cleared them.
    Physics2D::Init();
    Physics2D::SetDepthProvider(HitDepth::Of);
    static bool installed = false;
    if (installed) return;
    installed = true;
    // Paths asked for during a frame are answered as the next one begins.
    Loop::AddHook(Loop::Stage::Input, [] { GridPathfinder::ProcessAll(); });
    Loop::AddHook(Loop::Stage::Tweens, [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Loop::AddHook(Loop::Stage::Animation, [] { SkeletonAnimation::AdvanceAll(); });
    // A hidden or minimised game stands still, and so does its sound.
    Input::onApplicationPause() += [](bool paused) {
        Loop::SetSuspended(paused);
        AudioDevice::SetPaused(paused);
    };
}

}  // namespace eng
