// A headless screenshot as the e2e suite and the gallery take them: the room
// with 12 pets at 540 x 960, drawn with the blending shots are compared by,
// read back, PNG-encoded and written, a frame of play between shots. Prints
// the milliseconds a shot takes and the share of it spent encoding the PNG.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Renderer.h"
#include "game/app/GameStartup.h"

namespace {

constexpr int kShots = 40;

using Clock = std::chrono::steady_clock;
double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

}  // namespace

int main() {
    const std::filesystem::path work = std::filesystem::temp_directory_path() / "pawhaven-screenshot-bench";
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const std::filesystem::path script = work / "room.script";
    std::ofstream(script) << "wait-until screen HomeUI 30\nwait 1\n"
                             "tap-node Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn\n"
                             "wait-until screen GamePlayUI 5\nwait 2.5\n";
    std::vector<std::string> args = {"--headless", "--seed", "7", "--data-dir", (work / "data").string(),
                                     "--script", script.string()};
    for (const char* kind : {"cat", "dog", "bunny", "bear", "panda", "fox"})
        args.insert(args.end(), {"--pref", std::string("pet_") + kind + "=2"});
    eng::Log::SetStderrEnabled(false);
    if (eng::Application::Run(args, game::GameStartup::Register, game::GameStartup::Start) != 0) {
        std::printf("screenshot_error=the room did not open\n");
        game::GameStartup::Shutdown();
        return 1;
    }

    const std::string shot = (work / "shot.png").string();
    double shotMs = 0, encodeMs = 0;
    eng::PixelBuffer frame;
    for (int i = 0; i < kShots; ++i) {
        eng::HeadlessDriver::Step();
        auto t = Clock::now();
        eng::Renderer::RequestScreenshot(shot);
        eng::Renderer::RenderNow();
        shotMs += MsSince(t);
        // The same frame once more, its encoding alone.
        eng::Renderer::ReadPixels(frame);
        t = Clock::now();
        frame.WritePng(shot);
        encodeMs += MsSince(t);
    }
    game::GameStartup::Shutdown();
    std::filesystem::remove_all(work);
    if (frame.width != 540 || frame.height != 960) {
        std::printf("screenshot_error=the frame is %dx%d, not 540x960\n", frame.width, frame.height);
        return 1;
    }
    std::printf("screenshot_ms=%.2f\n", shotMs / kShots);
    std::printf("screenshot_encode_share=%.3f\n", encodeMs / shotMs);
    return 0;
}
