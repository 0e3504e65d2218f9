// The work of start-up without its paced waits (the first scene's 1.5 s, the
// loading bars): the textures, the home scene with its room and first frame,
// then the data wait as the loading screen runs it: the eight catalogues one
// a frame, then the player's progress. Prints CPU milliseconds of each part,
// the frames the data wait takes (its floor: one per asset plus its two
// waits) and the peak resident memory of the whole run.
#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/app/AppServices.h"
#include "engine/app/EngineModules.h"
#include "engine/core/GameObject.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "game/GameModule.h"
#include "game/app/GameManager.h"
#include "game/data/DynamicDataManager.h"

namespace {

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;  // kilobytes on Linux
}

// Runs a routine on an object of its own, as the loading screen runs the data wait.
class Runner : public eng::Behaviour {};

}  // namespace

int main() {
    eng::Log::SetStderrEnabled(false);
    std::filesystem::path data = std::filesystem::temp_directory_path() / "pawhaven-startup-bench";
    std::filesystem::remove_all(data);
    eng::LaunchOptions options;
    options.headless = true;
    options.dataDir = data.string();
    eng::AppServices::Init(options);
    game::DynamicDataManager::OpenDataFolder(data.string());
    eng::EngineModules::RegisterComponents();
    eng::EngineModules::InstallHooks();
    game::RegisterGameModule();
    if (!eng::Renderer::Init({.headless = true, .width = 540, .height = 960})) return 1;

    double t0 = CpuMs();
    if (!eng::Atlas::LoadDefault()) return 1;
    double texturesMs = CpuMs() - t0;

    t0 = CpuMs();
    if (!eng::SceneManager::LoadSceneAdditive("Home")) return 1;
    eng::HeadlessDriver::Step();  // the home scene's first frame opens the loading screen
    double roomMs = CpuMs() - t0;
    game::GameManager* manager = game::GameManager::Ins();
    if (!manager) return 1;

    t0 = CpuMs();
    auto* runner = eng::GameObject::Create("Runner")->AddComponent<Runner>();
    runner->StartCoroutine(manager->WaitLoadData());
    int frames = 0;
    while (!manager->isDataLoaded && frames < 600) {
        eng::HeadlessDriver::Step();
        ++frames;
    }
    double dataMs = CpuMs() - t0;
    if (!manager->isDataLoaded) return 1;

    std::printf("textures_ms=%.2f\n", texturesMs);
    std::printf("room_ms=%.2f\n", roomMs);
    std::printf("data_ms=%.2f\n", dataMs);
    std::printf("data_load_ms=%.2f\n", texturesMs + roomMs + dataMs);
    std::printf("load_frames=%d\n", frames);
    std::printf("load_frames_floor=%d\n", 8 + 2);
    std::printf("peak_rss_mb=%.1f\n", PeakRssMb());

    eng::World::Reset();
    eng::Renderer::Shutdown();
    game::DynamicDataManager::CloseDataFolder();
    std::filesystem::remove_all(data);
    return 0;
}
