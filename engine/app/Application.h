#pragma once
// Brings the engine up from the command line and runs the loop headless or
// in real time. The game hands in what it builds on top.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/LaunchOptions.h"

namespace eng {

class Application {
public:
    // Returns the process exit code. registerCommands fills the script
    // runner's table (--help lists it, without starting the game).
    static int Run(const std::vector<std::string>& args,
                   const std::function<void(const LaunchOptions&)>& registerCommands,
                   const std::function<bool(const LaunchOptions&)>& startGame);
};

}  // namespace eng
