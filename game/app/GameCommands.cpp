#include "game/app/GameCommands.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/app/ScriptRunner.h"
#include "engine/render/Renderer.h"
#include "game/ui/CanvasManager.h"

namespace game {
namespace {

using Args = std::vector<std::string>;

std::optional<eng::ScriptRunner::Task> Screenshot(const Args& a, const std::string&, std::string* err) {
    if (a.size() != 1 || !GameCommands::IsPlainName(a[0])) {
        *err = "screenshot NAME (letters, digits, '_', '-', '.')";
        return std::nullopt;
    }
    std::string file = a[0].ends_with(".png") ? a[0] : a[0] + ".png";
    std::filesystem::path path = std::filesystem::path(eng::Application::options().screenshotDir) / file;
    return [path](int frame) {
        if (!eng::Renderer::initialized()) return eng::ScriptStatus::Fail("no renderer to take a screenshot with");
        if (frame == 0) {
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            std::filesystem::remove(path, ec);
            eng::Renderer::RequestScreenshot(path.string());
            return eng::ScriptStatus::Run();
        }
        if (eng::Renderer::screenshotPending()) return eng::ScriptStatus::Run();
        if (!std::filesystem::exists(path)) return eng::ScriptStatus::Fail("could not write " + path.string());
        return eng::ScriptStatus::Ok();
    };
}

}  // namespace

bool GameCommands::IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '.') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '_' && c != '-' && c != '.') return false;
    return true;
}

void GameCommands::Register() {
    // Replaces the engine's plainer one: this one makes the folder and waits for the file.
    eng::ScriptRunner::Register("screenshot", Screenshot);
    eng::ScriptRunner::SetScreenQuery([](const std::string& id) {
        CanvasManager* canvas = CanvasManager::Ins();
        return canvas && canvas->IsScreenActive(id);
    });
}

}  // namespace game
