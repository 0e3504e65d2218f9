// The injection screen's erase mask at its busiest: 2,000 stamps already laid
// over a 1080 x 1920 erase texture, and a finger laying 20 more every frame.
// Prints our side of such a frame (the new stamps, the frame's update, and
// building the erase camera's and the screen's draw lists) as a share of the
// 60 Hz budget, and, apart, SDL's software rasteriser filling the texture.
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/app/EngineModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/GameModule.h"
#include "game/services/injection/GameControl.h"

namespace {

constexpr int kStampsLaid = 2000;
constexpr int kNewPerFrame = 20;
constexpr int kFrames = 120;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// A rubbing finger: round and round the spot, a little over a stamp's
// spacing a step (0.14 rad at the smallest radius, 1.5, is 0.21), so every
// step lays one.
eng::Vec3 Along(int step) {
    const float angle = static_cast<float>(step) * 0.14f;
    const float radius = 1.5f + 2.5f * std::fmod(static_cast<float>(step) * 0.0007f, 1.0f);
    return {radius * std::cos(angle), radius * std::sin(angle) - 2, 0};
}

game::GameControl* BuildMask() {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>();

    eng::GameObject* root = eng::GameObject::Create("GameControl");
    root->SetActive(false);
    eng::GameObject* eraseCam = eng::GameObject::Create("EraseCam", &root->transform());
    auto* camera = eraseCam->AddComponent<eng::Camera>();
    camera->SetEnabled(false);
    camera->backgroundColor = {1, 1, 1, 1};
    camera->cullingMask = 1 << 14;
    auto* control = root->AddComponent<game::GameControl>();
    control->EraseCam = camera;
    control->ToolLineParent = eng::GameObject::Create("Stamps", &root->transform());
    control->ToolTemplate = {eng::AssetKind::Prefab, "services/injection/Stamp"};
    control->isDrawing = true;
    root->SetActive(true);
    eng::HeadlessDriver::Step();  // Start: the erase texture
    return control;
}

}  // namespace

int main() {
    eng::Random::InitState(7);
    eng::EngineModules::RegisterComponents();
    eng::EngineModules::InstallHooks();
    game::RegisterGameModule();
    if (!eng::Renderer::Init({.headless = true, .width = 1080, .height = 1920})) return 1;
    if (!eng::Atlas::LoadDefault()) return 1;
    game::GameControl* control = BuildMask();
    if (!control || !control->eraseTexture || control->eraseTexture->width() != 1080) {
        std::fprintf(stderr, "mask_bench: no 1080 px wide erase texture\n");
        return 1;
    }

    int step = 0;
    for (; step < kStampsLaid; ++step) control->PlayDraw(Along(step));
    if (control->ToolLineParent->transform().childCount() != kStampsLaid) {
        std::fprintf(stderr, "mask_bench: %d stamps laid of %d\n",
                     static_cast<int>(control->ToolLineParent->transform().childCount()), kStampsLaid);
        return 1;
    }

    double ourMs = 0, rasterMs = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        Clock::time_point t = Clock::now();
        for (int i = 0; i < kNewPerFrame; ++i, ++step) control->PlayDraw(Along(step));
        eng::HeadlessDriver::Step();
        eng::Renderer::PrepareFrame();
        ourMs += MsSince(t);
        t = Clock::now();
        eng::Renderer::SubmitFrame();
        rasterMs += MsSince(t);
    }
    ourMs /= kFrames;
    rasterMs /= kFrames;
    std::printf("stamps=%d\n", static_cast<int>(control->ToolLineParent->transform().childCount()));
    std::printf("our_frame_ms=%.4f\n", ourMs);
    std::printf("software_raster_ms=%.4f\n", rasterMs);
    std::printf("frame_budget_share=%.4f\n", ourMs / kFrameBudgetMs);

    eng::World::Reset();
    eng::Renderer::Shutdown();
    return 0;
}
