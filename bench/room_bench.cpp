// The room with 12, 100 and 500 pets, each under a bubble, for 600 frames:
// the frame's update (behaviours, physics, paths, tweens, skeletons), our
// side of drawing it (Renderer::PrepareFrame) and the frame rasterised by
// SDL's software renderer at the window's 540 x 960, in milliseconds a frame.
// The 12 pets stand in the camera's view, as a player sees them; 100 and 500
// spread over the whole room. The pets walk and idle as they do in play;
// their bubbles stay up all along. Prints the 60 Hz budget share of the whole
// frame with 12 pets, the cost of one pet at 500, whose growth over the
// 100-pet figure shows whether the work stays linear, one rescan of the walk
// grid after a piece of furniture is placed, and one scan of the whole grid.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/app/EngineModules.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/pathfinding/GridPathfinder.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"
#include "game/data/StaticDataManager.h"
#include "game/ui/PoolController.h"
#include "game/world/Character.h"
#include "game/world/CharacterManager.h"

namespace {

constexpr int kFrames = 600;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

class Runner : public eng::Behaviour {};

struct Figures {
    double updateMs = 0;   // a frame, on average
    double prepareMs = 0;  // a frame, on average
    double drawMs = 0;     // a frame, on average
    double rescanMs = 0;   // one walk-grid rescan after a piece is placed
    double fullScanMs = 0; // one scan of the whole grid, as the room widening asks
};

// The home scene's room without its screens, its catalogues loaded.
game::StaticDataManager* BuildRoom() {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<eng::Camera>();

    auto* data = eng::GameObject::Create("StaticDataManager")->AddComponent<game::StaticDataManager>();
    eng::GameObject::Create("DynamicDataManager")->AddComponent<game::DynamicDataManager>()->LoadData();
    auto* runner = eng::GameObject::Create("Runner")->AddComponent<Runner>();
    runner->StartCoroutine(data->LoadData());
    for (int i = 0; i < 60 && !data->IsDataLoaded; ++i) eng::HeadlessDriver::Step();
    if (!data->IsDataLoaded) return nullptr;

    auto* manager = eng::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    manager->SetEnabled(false);  // its fields only: no loading screen, no watchdog
    manager->Cam = camera;
    manager->Map = eng::GameObject::Create("Map");

    eng::GameObject* pools = eng::GameObject::Create("PoolController");
    pools->SetActive(false);
    auto* pool = pools->AddComponent<game::PoolController>();
    pool->touchPointTemplate = {eng::AssetKind::Prefab, "world/TouchPoint"};
    pool->speakingBoxTemplate = {eng::AssetKind::Prefab, "world/SpeakingBox"};
    pools->SetActive(true);
    if (!eng::Assets::Instantiate({eng::AssetKind::Prefab, "world/Room"}, &manager->Map->transform()))
        return nullptr;
    eng::HeadlessDriver::Step();
    eng::GridPathfinder::active()->Scan();
    // Bubbles outlive the run.
    data->staticGameData.timeSpeakBoxEmoji = 1e6f;
    return data;
}

Figures Run(int pets) {
    eng::World::Reset();
    eng::Tweens::KillAll();
    eng::Random::InitState(7);
    game::StaticDataManager* data = BuildRoom();
    game::CharacterManager* roster = game::CharacterManager::Ins();
    if (!data || !roster) return {};
    const char* kinds[] = {"cat", "dog", "bunny", "bear", "panda", "fox"};
    const char* pads[] = {"hearts", "dots", "flowers", "stars", "stripes", "rainbow"};
    const auto& moods = data->serviceData.EmojiList;
    // The camera shows about x -5.4..5.4 around 0.
    const float spread = pets <= 12 ? 9.0f : 50.0f;
    for (int i = 0; i < pets; ++i) {
        float x = -spread / 2 + spread * static_cast<float>(i) / static_cast<float>(pets);
        float y = -8.5f + 2.5f * static_cast<float>(i % 5) / 4.0f;
        game::Character* pet = roster->CreateCharacter({x, y, 0});
        pet->SetupSkin({kinds[i % 6], pads[i % 6]});
        pet->Init();
        pet->CallSpeaking(true, &moods[size_t(i) % moods.size()]);
    }
    for (int i = 0; i < 60; ++i) eng::HeadlessDriver::Step();  // bubbles in, pools grown

    Figures f;
    for (int i = 0; i < kFrames; ++i) {
        auto t = Clock::now();
        eng::HeadlessDriver::Step();
        f.updateMs += MsSince(t);
        t = Clock::now();
        eng::Renderer::PrepareFrame();
        f.prepareMs += MsSince(t);
        t = Clock::now();
        eng::Renderer::SubmitFrame();
        f.drawMs += MsSince(t);
    }
    f.drawMs /= kFrames;
    f.updateMs /= kFrames;
    f.prepareMs /= kFrames;
    constexpr int kRescans = 20;
    eng::GridPathfinder* grid = eng::GridPathfinder::active();
    // A sofa-sized piece set down in turn at two places on the floor.
    eng::GameObject* piece = eng::GameObject::Create("Piece");
    piece->SetLayer(eng::Layers::kObstacle);
    piece->AddComponent<eng::BoxCollider2D>()->size = {3, 1.2f};
    grid->Scan();
    auto t = Clock::now();
    for (int i = 0; i < kRescans; ++i) {
        piece->transform().SetPosition({i % 2 ? 2.5f : -2.5f, -7.5f, 0});
        grid->Scan();
    }
    f.rescanMs = MsSince(t) / kRescans;
    const eng::Vec2 centre = grid->centre;
    t = Clock::now();
    for (int i = 0; i < kRescans; ++i) grid->SetShape(centre, grid->width, grid->height);
    f.fullScanMs = MsSince(t) / kRescans;
    return f;
}

}  // namespace

int main() {
    eng::Log::SetStderrEnabled(false);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "pawhaven-room-bench";
    std::filesystem::remove_all(dir);
    game::DynamicDataManager::OpenDataFolder(dir.string());
    eng::EngineModules::RegisterComponents();
    eng::EngineModules::InstallHooks();
    game::RegisterGameModule();
    if (!eng::Renderer::Init({.headless = true, .width = 540, .height = 960})) return 1;
    if (!eng::Atlas::LoadDefault()) return 1;

    Figures small = Run(12);
    Figures medium = Run(100);
    Figures large = Run(500);
    if (small.updateMs <= 0 || large.updateMs <= 0) return 1;

    double perPet100 = (medium.updateMs + medium.prepareMs) / 100;
    double perPet500 = (large.updateMs + large.prepareMs) / 500;
    std::printf("update_ms_12=%.4f\n", small.updateMs);
    std::printf("update_ms_100=%.4f\n", medium.updateMs);
    std::printf("update_ms_500=%.4f\n", large.updateMs);
    std::printf("prepare_ms_12=%.4f\n", small.prepareMs);
    std::printf("prepare_ms_100=%.4f\n", medium.prepareMs);
    std::printf("prepare_ms_500=%.4f\n", large.prepareMs);
    std::printf("draw_ms_12=%.4f\n", small.drawMs);
    std::printf("draw_ms_500=%.4f\n", large.drawMs);
    std::printf("grid_rescan_ms_12=%.4f\n", small.rescanMs);
    std::printf("grid_rescan_ms_500=%.4f\n", large.rescanMs);
    std::printf("grid_full_scan_ms_12=%.4f\n", small.fullScanMs);
    std::printf("grid_full_scan_ms_500=%.4f\n", large.fullScanMs);
    std::printf("us_per_pet=%.3f\n", perPet500 * 1000);
    std::printf("per_pet_500_over_100_ratio=%.3f\n", perPet500 / perPet100);
    std::printf("update_budget_share_12=%.4f\n", (small.updateMs + small.prepareMs) / kFrameBudgetMs);
    std::printf("frame_budget_share_12=%.4f\n", (small.updateMs + small.prepareMs + small.drawMs) / kFrameBudgetMs);
    std::printf("frame_budget_share_500=%.4f\n", (large.updateMs + large.prepareMs) / kFrameBudgetMs);

    eng::World::Reset();
    eng::Renderer::Shutdown();
    game::DynamicDataManager::CloseDataFolder();
    std::filesystem::remove_all(dir);
    return 0;
}
