// The work of start-up without its paced waits (the first scene's 1.5 s, the
// loading bars): the textures, the home scene with its room and first frame,
// then the data wait as the loading screen runs it: the eight catalogues one
// a frame, then the player's progress. Prints CPU milliseconds of each part,
// the frames the data wait takes (its floor: one per asset plus its two
// waits) and the peak resident memory of the whole run.
// Then the game itself in a window (Xvfb when there is no display) with 12
// pets: wall seconds from process start to the home screen, of them the part
// before the first frame and the game thread's CPU (the rest is the paced
// waits), and the window's peak resident memory.
#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

extern "C" char** environ;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env(extraEnv);
    for (char** e = environ; *e; ++e) env.emplace_back(*e);  // the first of a name wins
    auto pointers = [](std::vector<std::string>& v) {
        std::vector<char*> p;
        for (std::string& s : v) p.push_back(s.data());
        p.push_back(nullptr);
        return p;
    };
    std::vector<std::string> argv(args);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    auto a = pointers(argv), e = pointers(env);
    if (posix_spawnp(&pid, a[0], &quiet, nullptr, a.data(), e.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A field of /proc/PID/status in kilobytes; 0 when gone.
double StatusKb(pid_t pid, const std::string& key) {
    std::istringstream status(ReadAll("/proc/" + std::to_string(pid) + "/status"));
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":")) return std::stod(line.substr(key.size() + 1));
    return 0;
}

// The game thread's CPU seconds (user and system) from /proc/PID/stat.
double MainThreadCpuS(pid_t pid) {
    const std::string stat = ReadAll("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The game clock's seconds at the home screen's opening, or a negative number
// while it has not opened.
double HomeOpenedAt(const std::filesystem::path& events) {
    std::istringstream lines(ReadAll(events));
    for (std::string line; std::getline(lines, line);) {
        if (line.find("\"screen_open\"") == std::string::npos || line.find("\"HomeUI\"") == std::string::npos) continue;
        const std::size_t t = line.find("\"t\":");
        return t == std::string::npos ? 0 : std::stod(line.substr(t + 4));
    }
    return -1;
}

int Window(const std::filesystem::path& work) {
    using Clock = std::chrono::steady_clock;
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    pid_t xvfb = -1;
    if (!getenv("DISPLAY")) {
        const std::string display = ":" + std::to_string(150 + getpid() % 100);
        xvfb = Spawn({"Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {});
        const std::string socket = "/tmp/.X11-unix/X" + display.substr(1);
        for (int i = 0; i < 500 && xvfb > 0 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (xvfb <= 0 || !std::filesystem::exists(socket)) {
            std::printf("window_error=no display and no Xvfb\n");
            if (xvfb > 0) kill(xvfb, SIGTERM);
            return 1;
        }
        env.push_back("DISPLAY=" + display);
    }
    const std::string game = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "pawhaven").string();
    const std::filesystem::path events = work / "events";
    std::vector<std::string> args = {game, "--seed", "1", "--data-dir", (work / "window").string(), "--seconds", "60",
                                     "--events", events.string()};
    for (const char* kind : {"cat", "dog", "bunny", "bear", "panda", "fox"})
        args.insert(args.end(), {"--pref", std::string("pet_") + kind + "=2"});
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(args, env);
    double homeAt = -1, wallS = 0, cpuS = 0;
    while (pid > 0 && Clock::now() - start < std::chrono::seconds(40)) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) break;
        if ((homeAt = HomeOpenedAt(events)) >= 0) {
            wallS = std::chrono::duration<double>(Clock::now() - start).count();
            cpuS = MainThreadCpuS(pid);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The home screen a few seconds on, for the peak of a screen in use.
    if (homeAt >= 0) std::this_thread::sleep_for(std::chrono::seconds(3));
    const double peakKb = pid > 0 ? StatusKb(pid, "VmHWM") : 0;
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    if (homeAt < 0) {
        std::printf("window_error=the home screen did not open\n");
        return 1;
    }
    std::printf("window_first_home_frame_s=%.2f\n", wallS);
    std::printf("window_before_first_frame_s=%.2f\n", wallS - homeAt);
    std::printf("window_main_thread_cpu_s=%.2f\n", cpuS);
    std::printf("window_peak_rss_12_mb=%.1f\n", peakKb / 1024);
    std::printf("window_peak_rss_goal_mb=150\n");
    return 0;
}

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
    const int window = Window(data);
    std::filesystem::remove_all(data);
    return window;
}
