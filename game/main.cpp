#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/EngineCommands.h"
#include "engine/app/EngineModules.h"
#include "game/GameModule.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return eng::Application::Run(args, [](const eng::LaunchOptions&) {
        eng::EngineModules::RegisterComponents();
        eng::EngineModules::InstallHooks();
        eng::RegisterEngineCommands();
        game::RegisterGameModule();
        return true;
    });
}
