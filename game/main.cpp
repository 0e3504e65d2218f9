/*
 * Runs the application with the arguments after the program name, then shuts down before returning
 * its code.
 */
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "game/app/GameStartup.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = eng::Application::Run(args, game::GameStartup::Register, game::GameStartup::Start);
    game::GameStartup::Shutdown();
    return code;
}
